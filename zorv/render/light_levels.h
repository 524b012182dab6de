// Light levels: the level's darkness, fog and light sourcing, read from the map's icons at
// level start, and the general light of the area the player stands in.
#pragma once

#include <cstdint>

namespace zorv {

void SetupLightLevels();
void UpdateLightLevel(int32_t area);
// A battle game's light level option.
void SetModemLightLevel(int32_t type);

}  // namespace zorv
