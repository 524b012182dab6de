#include "actors/states.h"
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

}  // namespace zorv
