// The scripted host speaks through the machine's real sockets: the tests that use them bind
// 127.0.0.1 only.
#include "../../../zorv/platform/sockets.cpp"
