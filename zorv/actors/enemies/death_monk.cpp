/*
 * Wires up the state graph of the death monk, where each state names its sprite and its successor.
 * The stand, path and chase states repeat until other code, such as T_Chase, moves the monk
 * elsewhere. Grab enters the drain loop at s_dmonkshoot1, and A_Drain breaks it off once the
 * player is out of reach.
 */
#include "actors/enemies/enemy_states.h"
#include "state/sprites.h"

namespace zorv {

using namespace enemy_states;

const statetype s_dmonkstand = Standing(SPR_DMONK_STAND, &s_dmonkstand);

const statetype s_dmonkpath1 = Walking(SPR_DMONK_WALK, 0, T_Path, &s_dmonkpath2);
const statetype s_dmonkpath2 = Walking(SPR_DMONK_WALK, 1, T_Path, &s_dmonkpath3);
const statetype s_dmonkpath3 = Walking(SPR_DMONK_WALK, 2, T_Path, &s_dmonkpath4);
const statetype s_dmonkpath4 = Walking(SPR_DMONK_WALK, 3, T_Path, &s_dmonkpath1);

// Each pain state follows itself, so the monk stays in it until code outside this table sets
// another state.
const statetype s_dmonkcollide = Pain(SPR_DMONK_PAIN, 0, &s_dmonkcollide);
const statetype s_dmonkcollide2 = Pain(SPR_DMONK_PAIN, 1, &s_dmonkcollide2);

// Holding the player and draining life; the fifth frame lets go.
const statetype s_dmonkshoot1 = Still(SPR_DMONK_DRAIN, 10, A_Drain, &s_dmonkshoot2);
const statetype s_dmonkshoot2 = Still(SPR_DMONK_DRAIN + 1, 10, ActorMovement, &s_dmonkshoot3);
// Only the first and third frames call A_Drain, so one round of the four-frame loop drains twice.
const statetype s_dmonkshoot3 = Still(SPR_DMONK_DRAIN + 2, 10, A_Drain, &s_dmonkshoot4);
const statetype s_dmonkshoot4 = Still(SPR_DMONK_DRAIN + 3, 10, ActorMovement, &s_dmonkshoot1);
// Nothing in the loop above leads here; A_Drain jumps in, and after two frames the chase resumes.
const statetype s_dmonkshoot5 = Still(SPR_DMONK_DRAIN + 4, 10, ActorMovement, &s_dmonkshoot6);
const statetype s_dmonkshoot6 = Still(SPR_DMONK_DRAIN + 5, 10, ActorMovement, &s_dmonkchase1);

const statetype s_dmonkchase1 = Walking(SPR_DMONK_WALK, 0, T_Chase, &s_dmonkchase2);
const statetype s_dmonkchase2 = Walking(SPR_DMONK_WALK, 1, T_Chase, &s_dmonkchase3);
const statetype s_dmonkchase3 = Walking(SPR_DMONK_WALK, 2, T_Chase, &s_dmonkchase4);
const statetype s_dmonkchase4 = Walking(SPR_DMONK_WALK, 3, T_Chase, &s_dmonkchase1);

const statetype s_dmonkdie1 = Dying(SPR_DMONK_DIE, 0, &s_dmonkdie2);
const statetype s_dmonkdie2 = Dying(SPR_DMONK_DIE, 1, &s_dmonkdie3);
const statetype s_dmonkdie3 = Dying(SPR_DMONK_DIE, 2, &s_dmonkdie4);
const statetype s_dmonkdie4 = Dying(SPR_DMONK_DIE, 3, &s_dmonkdead);
const statetype s_dmonkdead = Dead(SPR_DMONK_DEAD, &s_dmonkdead);

// Borrows the first two death frames, then ends in the same corpse state as an ordinary death.
const statetype s_dmonkcrushed1 = Crushed(SPR_DMONK_DIE, 0, &s_dmonkcrushed2);
const statetype s_dmonkcrushed2 = Crushed(SPR_DMONK_DIE, 1, &s_dmonkdead);

}  // namespace zorv
