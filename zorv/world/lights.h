// Light sources: a lit light static writes light ramps into the light words of its tile and its
// eight neighbours, and counts towards its area's brightness.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "actors/actor.h"

namespace zorv {

struct statobj_t;

// One 32-bit word per tile, index x * 128 + y; a level block, present only with light sourcing.
extern uint32_t* lights;
extern boolean lightsource;
// Lit lights in each area.
extern std::array<int32_t, NUMAREAS> LightsInArea;

void TurnOnLight(int32_t x, int32_t y);
void TurnOffLight(int32_t x, int32_t y);
// Clears the light words around (x, y) that no other light source touches.
void DoLights(int32_t x, int32_t y);
// Touchplate actions on a light static: it lights (its picture one on) or goes dark.
void ActivateLight(intptr_t light);
void DeactivateLight(intptr_t light);

}  // namespace zorv
