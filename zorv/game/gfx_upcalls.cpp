// The drawing foundation's calls upward.
#include "gfx/upcalls.h"

#include "player/player_move.h"

namespace zorv {

void SetTopPitchLimit(int32_t limit) {
    dTopYZANGLELIMIT = limit;
}

}  // namespace zorv
