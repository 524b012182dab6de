// Spawning actors: the common primitive that places a new actor at a tile centre.
#pragma once

#include <cstdint>

#include "actors/actor.h"

namespace zorv {

struct statetype;

void SpawnNewObj(int32_t tilex, int32_t tiley, const statetype* state, classtype which);

// The level's enemies: standing (dir 0..3, ambush 0 or 1) and patrolling, and the low guard
// that pops up from hiding.
void SpawnStand(classtype which, int32_t tilex, int32_t tiley, int32_t dir, int32_t ambush);
void SpawnPatrol(classtype which, int32_t tilex, int32_t tiley, int32_t dir);
void SpawnSneaky(int32_t tilex, int32_t tiley);

}  // namespace zorv
