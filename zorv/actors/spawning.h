// Spawning actors: the common primitive that places a new actor at a tile centre.
#pragma once

#include <cstdint>

#include "actors/actor.h"

namespace zorv {

struct statetype;

void SpawnNewObj(int32_t tilex, int32_t tiley, const statetype* state, classtype which);

}  // namespace zorv
