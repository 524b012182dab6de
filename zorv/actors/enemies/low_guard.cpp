/*
 * Defines the low guard's linked states and the extra ones of the sneaky guard, who shares his
 * chase. Patrol and chase are closed rings over the same walking sprites, and a shot is a single
 * pass that returns to the chase. The sneaky guard has only a hiding frame and a four-frame rise
 * of his own; after that he runs on low guard records, so a change to the chase affects both.
 */
#include "actors/enemies/enemy_states.h"
#include "state/sprites.h"

namespace zorv {

using namespace enemy_states;

const statetype s_lowgrdstand = Standing(SPR_LOWGRD_STAND, &s_lowgrdstand);

const statetype s_lowgrdpath1 = Walking(SPR_LOWGRD_WALK, 0, T_Path, &s_lowgrdpath2);
const statetype s_lowgrdpath2 = Walking(SPR_LOWGRD_WALK, 1, T_Path, &s_lowgrdpath3);
const statetype s_lowgrdpath3 = Walking(SPR_LOWGRD_WALK, 2, T_Path, &s_lowgrdpath4);
const statetype s_lowgrdpath4 = Walking(SPR_LOWGRD_WALK, 3, T_Path, &s_lowgrdpath1);

const statetype s_lowgrdcollide = Pain(SPR_LOWGRD_PAIN, 0, &s_lowgrdcollide);
const statetype s_lowgrdcollide2 = Pain(SPR_LOWGRD_PAIN, 1, &s_lowgrdcollide2);

const statetype s_lowgrdshoot1 = Shooting(SPR_LOWGRD_SHOOT, 0, ActorMovement, &s_lowgrdshoot2);
const statetype s_lowgrdshoot2 = Shooting(SPR_LOWGRD_SHOOT, 1, ActorMovement, &s_lowgrdshoot3);
const statetype s_lowgrdshoot3 = Shooting(SPR_LOWGRD_SHOOT, 2, A_Shoot, &s_lowgrdshoot4);
// Recovery leads to the chase, so one pass through 6 + 20 + 5 + 8 = 39 tics gives one turn of
// A_Shoot.
const statetype s_lowgrdshoot4 = Shooting(SPR_LOWGRD_SHOOT, 3, ActorMovement, &s_lowgrdchase1);

const statetype s_lowgrdchase1 = Walking(SPR_LOWGRD_WALK, 0, T_Chase, &s_lowgrdchase2);
const statetype s_lowgrdchase2 = Walking(SPR_LOWGRD_WALK, 1, T_Chase, &s_lowgrdchase3);
const statetype s_lowgrdchase3 = Walking(SPR_LOWGRD_WALK, 2, T_Chase, &s_lowgrdchase4);
const statetype s_lowgrdchase4 = Walking(SPR_LOWGRD_WALK, 3, T_Chase, &s_lowgrdchase1);

const statetype s_lowgrddie1 = Dying(SPR_LOWGRD_DIE, 0, &s_lowgrddie2);
const statetype s_lowgrddie2 = Dying(SPR_LOWGRD_DIE, 1, &s_lowgrddie3);
const statetype s_lowgrddie3 = Dying(SPR_LOWGRD_DIE, 2, &s_lowgrddie4);
const statetype s_lowgrddie4 = Dying(SPR_LOWGRD_DIE, 3, &s_lowgrddead);
const statetype s_lowgrddead = Dead(SPR_LOWGRD_DEAD, &s_lowgrddead);

const statetype s_lowgrdcrushed1 = Crushed(SPR_LOWGRD_DIE, 0, &s_lowgrdcrushed2);
const statetype s_lowgrdcrushed2 = Crushed(SPR_LOWGRD_DIE, 1, &s_lowgrddead);

// The sneaky guard lies in hiding and springs up to chase.
const statetype s_sneakydown = Still(SPR_LOWGRD_RISE, 0, T_Stand, &s_sneakydown);
// Shows the same sprite as the hiding frame, so the first visible movement comes 6 tics later. The
// rising frames have no function to run, and nothing in s_sneakydown leads here by itself.
const statetype s_sneakyrise1 = Still(SPR_LOWGRD_RISE, 6, nullptr, &s_sneakyrise2);
const statetype s_sneakyrise2 = Still(SPR_LOWGRD_RISE + 1, 6, nullptr, &s_sneakyrise3);
const statetype s_sneakyrise3 = Still(SPR_LOWGRD_RISE + 2, 6, nullptr, &s_sneakyrise4);
// After 4 * 6 = 24 tics the rise joins the low guard's chase ring at its first frame.
const statetype s_sneakyrise4 = Still(SPR_LOWGRD_RISE + 3, 6, nullptr, &s_lowgrdchase1);

}  // namespace zorv
