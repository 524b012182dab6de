// The input foundation's calls upward.
#include "input/upcalls.h"

#include "gfx/video.h"

namespace zorv {

void IN_FullScreenToggled() {
    sdl_fullscreen = !sdl_fullscreen;
}

}  // namespace zorv
