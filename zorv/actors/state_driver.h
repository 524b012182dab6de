// The state driver: entering a state, and one tic of one actor (gravity, waiting at a door, a
// boss's sound and red flash, the player's command, the think and the state's clock).
#pragma once

#include "actors/actor.h"
#include "actors/states.h"

namespace zorv {

void NewState(objtype* ob, const statetype* newstate);
// The first frame of an explosion: an actor that has just started to explode.
bool FirstExplosionState(const statetype* state);
// The state low-memory mode enters instead of `state`.
const statetype* ExplosionReplacement(const statetype* state);
void DoActor(objtype* ob);
void ApplyGravity(objtype* ob);

}  // namespace zorv
