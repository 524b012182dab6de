// Bodies of calls whose modules are not written yet. Each is removed when its module exists.
#include "game/startup.h"

namespace zorv {

int ZorvMain(int, char*[]) { return 0; }

}  // namespace zorv
