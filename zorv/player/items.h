// What the player picks up: items, power-ups and protections.
#pragma once

#include <cstdint>

#include "actors/actor.h"
#include "player/player_state.h"

#include "state/game_state.h"

namespace zorv {

struct statobj_t;

// Power-up durations and respawn times outside battle games, in tics; a battle game takes
// gamestate.SpecialsTimes.
extern const specials CurrentSpecialsTimes;

// The player takes the item.
void GetBonus(objtype* ob, statobj_t* check);
// Counts the power-up and protection timers down and ends them.
void CheckProtectionsAndPowerups(objtype* ob, playertype* pstate);
// How long the power-up or protection of an item lasts, -1 for other items.
int32_t GetBonusTimeForItem(int32_t itemnumber);
// Tics before a taken item comes back in a battle game with item respawn.
int32_t GetRespawnTimeForItem(int32_t itemnumber);

}  // namespace zorv
