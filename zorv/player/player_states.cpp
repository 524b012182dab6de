#include "actors/states.h"
#include "player/player_think.h"
#include "state/sprites.h"

namespace zorv {

// Standing and walking. The sprites are character 0's; the actor's shapeoffset picks the
// character.
const statetype s_player = {1, SPR_PLAYER0_STAND, 0, T_Player, 0, &s_player};
const statetype s_remotemove1 = {1, SPR_PLAYER0_WALK, 10, T_Player, SF_WALKING, &s_remotemove2};
const statetype s_remotemove2 = {1, SPR_PLAYER0_WALK + 8, 10, T_Player, SF_WALKING, &s_remotemove3};
const statetype s_remotemove3 = {1,          SPR_PLAYER0_WALK + 16, 10, T_Player,
                                 SF_WALKING, &s_remotemove4};
const statetype s_remotemove4 = {1,          SPR_PLAYER0_WALK + 24, 10, T_Player,
                                 SF_WALKING, &s_remotemove1};

// The tag touch, the dog's lick, scratch and wait, the elevator ride and cutting free of a net.
const statetype s_tag = {0, SPR_PLAYER0_STAND, 20, T_Tag, 0, &s_player};
const statetype s_doglick = {1, SPR_DOG_WALK, 0, T_DogLick, SF_DOGSTATE, &s_doglick};
const statetype s_doguse = {1, SPR_DOG_WALK, 140, T_DogUse, SF_DOGSTATE, &s_serialdog};
const statetype s_dogwait = {1, SPR_DOG_WALK, 50, T_Player, SF_DOGSTATE, &s_serialdog};
const statetype s_inelevator = {0, 0, 420, T_Player, 0, &s_player};
const statetype s_free = {0, 0, 0, T_Free, 0, &s_free};

}  // namespace zorv
