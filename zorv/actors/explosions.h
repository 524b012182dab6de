// Explosions and fire walls: the blast of an explosion's third frame, the fire bomb's chains of
// explosions, and the line of flames that the fire-wall weapon lays.
#pragma once

#include <cstdint>

#include "actors/actor.h"

namespace zorv {

void T_Explosion(objtype* ob);
// which > 0: a fire bomb bursts in that many directions; 0: one chain goes a tile further.
void SpawnFirebomb(objtype* ob, int32_t damage, int32_t which);
// A fire-wall shot lands at height `newz`.
void StartFirewall(objtype* ob, int32_t newz);
// which 2: the first three flames; 0: one flame spreading on.
void SpawnFirewall(objtype* ob, int32_t which, int32_t newz);
void T_Firethink(objtype* ob);

}  // namespace zorv
