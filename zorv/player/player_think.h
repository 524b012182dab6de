// The think functions of a player object: walking and standing, dying, and what every player
// think does each tic (height codes, special sounds, power-up timers).
#pragma once

#include "actors/actor.h"
#include "player/player_state.h"

namespace zorv {

void T_Player(objtype* ob);
void CheckPlayerSpecials(objtype* ob);
// Once dead: the view sinks, then the level restarts or, in a battle, a respawn is awaited.
void T_DeadWait(objtype* ob);
// The hand of the tag game reaching out and back.
void T_Tag(objtype* ob);
// A netted player cutting free with the knife.
void T_Free(objtype* ob);
// The dog's scratch (which uses what it faces) and its lick.
void T_DogUse(objtype* ob);
void T_DogLick(objtype* ob);
// The local player's "no way" sound, by character.
void PlayNoWaySound();
// Two players touched in a tag game: "it" passes on while holding use.
void CheckTagGame(objtype* actor1, objtype* actor2);
void Switch_Who_Is_It_For_Tag(objtype* tagger, objtype* victim);

// The player number holding the live-voice recording, -1 none.
extern int32_t PlayerRecording;
// Volume of the low-health heartbeat.
extern int32_t dyingvolume;
// A jump by holding use is under way, from this height.
extern boolean AreJumping;
extern int32_t oldzval;

void CheckSpecialSounds(objtype* ob, playertype* pstate);
void CheckRemoteRecording(objtype* ob, playertype* pstate);
// The use button: doors, switches, elevators, push walls and columns, jumping.
void Cmd_Use(objtype* ob);
// Whether holding use makes a player jump. The setting is this machine's own, so where every
// machine or a replay must see the same world (a multiplayer game, a demo) nobody jumps.
bool UseJumps();

}  // namespace zorv
