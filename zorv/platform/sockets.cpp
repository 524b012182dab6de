// UDP sockets through the system's socket calls; nothing of SDL is needed for them.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "platform/platform.h"

namespace zorv::platform {

namespace {

// Host 0 and port 0 become the system's any address and any port, as zero is the same in either
// byte order.
sockaddr_in ToSockaddr(const NetAddress& address) {
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(address.host);
    sa.sin_port = htons(address.port);
    return sa;
}

}  // namespace

// Takes the first IPv4 result and writes the host alone; the port stays as the caller had it, and
// a failed lookup leaves address untouched.
bool ResolveHost(const char* name, NetAddress& address) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &found) != 0 || found == nullptr) return false;
    address.host = ntohl(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
    freeaddrinfo(found);
    return true;
}

int OpenSocket(const NetAddress& address) {
    int s = socket(AF_INET, SOCK_DGRAM, 0);
    if (s < 0) return -1;
    sockaddr_in sa = ToSockaddr(address);
    // The old flags are read first so that O_NONBLOCK is added to them. Without it, a loop that
    // reads until nothing waits would hang on the empty socket.
    if (bind(s, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) != 0 ||
        fcntl(s, F_SETFL, fcntl(s, F_GETFL) | O_NONBLOCK) != 0) {
        close(s);
        return -1;
    }
    return s;
}

void CloseSocket(int socket) {
    if (socket >= 0) close(socket);
}

bool SendDatagram(int socket, const NetAddress& to, const uint8_t* data, int length) {
    sockaddr_in sa = ToSockaddr(to);
    return sendto(socket, data, static_cast<size_t>(length), 0,
                  reinterpret_cast<const sockaddr*>(&sa), sizeof sa) == length;
}

int ReceiveDatagram(int socket, NetAddress& from, uint8_t* buffer, int size) {
    sockaddr_in sa{};
    socklen_t salen = sizeof sa;
    // MSG_TRUNC makes recvfrom return the datagram's full length even when the buffer was too
    // small. With size 2054, a datagram of 3000 bytes gives 2055, which tells the caller it was
    // cut.
    ssize_t n = recvfrom(socket, buffer, static_cast<size_t>(size), MSG_TRUNC,
                         reinterpret_cast<sockaddr*>(&sa), &salen);
    if (n < 0) return -1;
    from.host = ntohl(sa.sin_addr.s_addr);
    from.port = ntohs(sa.sin_port);
    return n > size ? size + 1 : static_cast<int>(n);
}

}  // namespace zorv::platform
