// The think functions of a player object: walking and standing, dying, and what every player
// think does each tic (height codes, special sounds, power-up timers).
#pragma once

#include "actors/actor.h"
#include "player/player_state.h"

namespace zorv {

void T_Player(objtype* ob);
void CheckPlayerSpecials(objtype* ob);

void CheckSpecialSounds(objtype* ob, playertype* pstate);
void CheckRemoteRecording(objtype* ob, playertype* pstate);
// The use button: doors, switches, elevators, push walls and columns, jumping.
void Cmd_Use(objtype* ob);
// Whether holding use makes a player jump. The setting is this machine's own, so where every
// machine or a replay must see the same world (a multiplayer game, a demo) nobody jumps.
bool UseJumps();

}  // namespace zorv
