// Gun emplacements, push columns, disks and wind.
#pragma once

#include <cstdint>

#include "actors/actor.h"

namespace zorv {

// The disk standing on the tile, or null.
objtype* DiskAt(int32_t tilex, int32_t tiley);

// Silences the wind of the level.
void StopWind();

}  // namespace zorv
