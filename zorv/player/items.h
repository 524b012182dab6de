// What the player picks up: items, power-ups and protections.
#pragma once

#include "actors/actor.h"
#include "player/player_state.h"

namespace zorv {

struct statobj_t;

// The player takes the item.
void GetBonus(objtype* ob, statobj_t* check);
// Counts the power-up and protection timers down and ends them.
void CheckProtectionsAndPowerups(objtype* ob, playertype* pstate);

}  // namespace zorv
