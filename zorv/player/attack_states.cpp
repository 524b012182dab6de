// The player's attack states: the weapon script (T_Attack) runs in them, and the charged bat
// swing (T_BatBlast). The sprites are character 0's; the actor's shapeoffset picks the character.
#include "actors/state_builders.h"
#include "actors/states.h"
#include "player/weapons.h"
#include "state/sprites.h"

namespace zorv {

using namespace state_builders;

const statetype s_pgunattack1 = Turning(SPR_PLAYER0_SHOOT, 10, T_Attack, &s_pgunattack2);
const statetype s_pgunattack2 = Turning(SPR_PLAYER0_SHOOT + 8, 0, T_Attack, &s_pgunattack2);
const statetype s_pmissattack1 = Turning(SPR_PLAYER0_MISSILE, 10, T_Attack, &s_pmissattack2);
const statetype s_pmissattack2 = Turning(SPR_PLAYER0_MISSILE + 8, 0, T_Attack, &s_pmissattack2);
const statetype s_pbatblast = Turning(SPR_PLAYER0_MISSILE + 8, 0, T_BatBlast, &s_pbatblast);

}  // namespace zorv
