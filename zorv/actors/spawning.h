// Spawning actors: the common primitive that places a new actor at a tile centre.
#pragma once

#include <array>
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

// Starting hit points by difficulty and class 0..17.
extern const std::array<std::array<int16_t, 18>, 4> starthitpoints;
// Adds the actor's speed along `angle` to its momentum.
void ParseMomentum(objtype* ob, int32_t angle);
// The momentum of `magnitude` that pushes `target` away from `source`.
void GetMomenta(objtype* target, objtype* source, int32_t* momx, int32_t* momy, int32_t* momz,
                int32_t magnitude);

}  // namespace zorv
