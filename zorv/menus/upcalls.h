// The calls that the menus make of the game above them; the game defines them.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

// A screenshot of the frame: LBM when `saveLBM`, else PCX.
void SaveScreen(boolean saveLBM);
// Offers the high-score table for a score reached on map `map`; in menu mode when `inmenu`.
void CheckHighScore(int32_t score, int32_t map, boolean inmenu);

}  // namespace zorv
