// One frame of the game: the 3-D view from the player's eyes, the weapon and overlays, the
// messages, and the page flip.
#pragma once

namespace zorv {

void ThreeDRefresh();

}  // namespace zorv
