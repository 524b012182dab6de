// Spawning actors: the common primitive that places a new actor at a tile centre, the
// positionless inert actor, the walking enemies' set-up and the momentum helpers.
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
// An active inert actor at (x, y, z) without a state: the caller sets one.
void SpawnInertActor(int32_t x, int32_t y, int32_t z);
void StandardEnemyInit(objtype* ob, int32_t dir);
// Half of the enemies of a class with an alternate look wear it.
void ConsiderAlternateActor(objtype* ob, classtype which);
// A blitz guard may carry a bazooka at the higher difficulties.
void ConsiderOutfittingBlitzguard(objtype* ob);

// Starting hit points by difficulty and class 0..17.
extern const std::array<std::array<int16_t, 18>, 4> starthitpoints;
// Adds the actor's speed along `angle` to its momentum.
void ParseMomentum(objtype* ob, int32_t angle);
// Momentum of `speed` along the fine angles theta (heading) and phi (pitch).
void Set_3D_Momenta(objtype* ob, int32_t speed, int32_t theta, int32_t phi);
// The fine angle from `source` toward `target`.
int32_t AngleBetween(const objtype* source, const objtype* target);
// -1 or 1.
int32_t RandomSign();
// The momentum of `magnitude` along the line from `source` to `target`.
void GetMomenta(objtype* target, objtype* source, int32_t* momx, int32_t* momy, int32_t* momz,
                int32_t magnitude);

}  // namespace zorv
