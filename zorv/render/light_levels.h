// Light levels: the level's darkness, fog and light sourcing, read from the map's icons at
// level start, and the general light of the area the player stands in.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

struct wallcast_t;

void SetupLightLevels();
void UpdateLightLevel(int32_t area);
// A battle game's light level option.
void SetModemLightLevel(int32_t type);

// Choose shadingtable for a wall post, and for a door or masked-wall column of that height.
void SetWallLightLevel(wallcast_t* post);
byte* SetLightLevel(int32_t height);

// The level's colour maps, once at start-up.
void LoadColorMap();
// Each tic: periodic light, lightning and thunder.
void UpdateLightning();

}  // namespace zorv
