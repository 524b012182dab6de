/*
 * Lays out the high guard's states as linked constant records: standing, patrol, pain, gun burst,
 * chase, death and crush. Patrol and chase share the walking sprites and differ in the function
 * they run. The burst cycles between firing and recovering, and both ways of dying end on the one
 * body frame, which repeats itself.
 */
#include "actors/enemies/enemy_states.h"
#include "state/sprites.h"

namespace zorv {

using namespace enemy_states;

const statetype s_highgrdstand = Standing(SPR_HIGHGRD_STAND, &s_highgrdstand);

const statetype s_highgrdpath1 = Walking(SPR_HIGHGRD_WALK, 0, T_Path, &s_highgrdpath2);
const statetype s_highgrdpath2 = Walking(SPR_HIGHGRD_WALK, 1, T_Path, &s_highgrdpath3);
const statetype s_highgrdpath3 = Walking(SPR_HIGHGRD_WALK, 2, T_Path, &s_highgrdpath4);
const statetype s_highgrdpath4 = Walking(SPR_HIGHGRD_WALK, 3, T_Path, &s_highgrdpath1);

const statetype s_highgrdcollide = Pain(SPR_HIGHGRD_PAIN, 0, &s_highgrdcollide);
const statetype s_highgrdcollide2 = Pain(SPR_HIGHGRD_PAIN, 1, &s_highgrdcollide2);

const statetype s_highgrdshoot1 = Shooting(SPR_HIGHGRD_SHOOT, 0, ActorMovement, &s_highgrdshoot2);
const statetype s_highgrdshoot2 = Shooting(SPR_HIGHGRD_SHOOT, 1, ActorMovement, &s_highgrdshoot3);
const statetype s_highgrdshoot3 = Shooting(SPR_HIGHGRD_SHOOT, 2, A_Shoot, &s_highgrdshoot4);
// A_Repeat runs here and the successor is the firing frame, not the chase, so shots repeat without
// aiming again until the state is changed from outside the chain.
const statetype s_highgrdshoot4 = Shooting(SPR_HIGHGRD_SHOOT, 3, A_Repeat, &s_highgrdshoot3);

const statetype s_highgrdchase1 = Walking(SPR_HIGHGRD_WALK, 0, T_Chase, &s_highgrdchase2);
const statetype s_highgrdchase2 = Walking(SPR_HIGHGRD_WALK, 1, T_Chase, &s_highgrdchase3);
const statetype s_highgrdchase3 = Walking(SPR_HIGHGRD_WALK, 2, T_Chase, &s_highgrdchase4);
const statetype s_highgrdchase4 = Walking(SPR_HIGHGRD_WALK, 3, T_Chase, &s_highgrdchase1);

const statetype s_highgrddie1 = Dying(SPR_HIGHGRD_DIE, 0, &s_highgrddie2);
const statetype s_highgrddie2 = Dying(SPR_HIGHGRD_DIE, 1, &s_highgrddie3);
const statetype s_highgrddie3 = Dying(SPR_HIGHGRD_DIE, 2, &s_highgrddie4);
const statetype s_highgrddie4 = Dying(SPR_HIGHGRD_DIE, 3, &s_highgrddie5);
// A fifth dying frame makes this run 15 + 4 * 8 = 47 tics long, against 39 for a four-frame death.
const statetype s_highgrddie5 = Dying(SPR_HIGHGRD_DIE, 4, &s_highgrddead);
const statetype s_highgrddead = Dead(SPR_HIGHGRD_DEAD, &s_highgrddead);

const statetype s_highgrdcrushed1 = Crushed(SPR_HIGHGRD_DIE, 0, &s_highgrdcrushed2);
// Uses dying sprite 2, since the crush steps by two, and then rests on the normal body.
const statetype s_highgrdcrushed2 = Crushed(SPR_HIGHGRD_DIE, 1, &s_highgrddead);

}  // namespace zorv
