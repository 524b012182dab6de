// What the player picks up: items, power-ups and protections.
#pragma once

#include <cstdint>

#include "actors/actor.h"
#include "player/player_state.h"

namespace zorv {

struct statobj_t;

// The player takes the item.
void GetBonus(objtype* ob, statobj_t* check);
// Counts the power-up and protection timers down and ends them.
void CheckProtectionsAndPowerups(objtype* ob, playertype* pstate);
// Tics before a taken item comes back in a battle game with item respawn.
int32_t GetRespawnTimeForItem(int32_t itemnumber);

}  // namespace zorv
