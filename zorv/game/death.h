// The death sequence and the high-score table.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

// The local player's death: the camera, a life taken, and the restart or the game over.
void Died();
// Shows the table and, for a score that earns a place, lets the player type a name. `map` is
// the map counted from 1; `inmenu` when the menu board is already set up.
void CheckHighScore(int32_t score, int32_t map, boolean inmenu);

}  // namespace zorv
