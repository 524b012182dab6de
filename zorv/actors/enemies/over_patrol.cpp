/*
 * Describes the over patrol's behaviour as linked state records, with two attacks: a single
 * gunshot and a thrown net. Both attacks run once and rejoin the chase at its first frame, while
 * the net itself spins in a separate ring of four frames. Dying and being crushed meet on one
 * self-repeating body frame.
 */
#include "actors/enemies/enemy_states.h"
#include "actors/missiles.h"
#include "state/sprites.h"

namespace zorv {

using namespace enemy_states;

const statetype s_opstand = Standing(SPR_OP_STAND, &s_opstand);

const statetype s_oppath1 = Walking(SPR_OP_WALK, 0, T_Path, &s_oppath2);
const statetype s_oppath2 = Walking(SPR_OP_WALK, 1, T_Path, &s_oppath3);
const statetype s_oppath3 = Walking(SPR_OP_WALK, 2, T_Path, &s_oppath4);
const statetype s_oppath4 = Walking(SPR_OP_WALK, 3, T_Path, &s_oppath1);

const statetype s_opcollide = Pain(SPR_OP_PAIN, 0, &s_opcollide);
const statetype s_opcollide2 = Pain(SPR_OP_PAIN, 1, &s_opcollide2);

const statetype s_opshoot1 = Shooting(SPR_OP_SHOOT, 0, ActorMovement, &s_opshoot2);
const statetype s_opshoot2 = Shooting(SPR_OP_SHOOT, 1, ActorMovement, &s_opshoot3);
const statetype s_opshoot3 = Shooting(SPR_OP_SHOOT, 2, A_Shoot, &s_opshoot4);
// The successor is the chase and not the firing frame, so another shot has to start over from the
// aim.
const statetype s_opshoot4 = Shooting(SPR_OP_SHOOT, 3, ActorMovement, &s_opchase1);

const statetype s_opchase1 = Walking(SPR_OP_WALK, 0, T_Chase, &s_opchase2);
const statetype s_opchase2 = Walking(SPR_OP_WALK, 1, T_Chase, &s_opchase3);
const statetype s_opchase3 = Walking(SPR_OP_WALK, 2, T_Chase, &s_opchase4);
const statetype s_opchase4 = Walking(SPR_OP_WALK, 3, T_Chase, &s_opchase1);

const statetype s_opdie1 = Dying(SPR_OP_DIE, 0, &s_opdie2);
const statetype s_opdie2 = Dying(SPR_OP_DIE, 1, &s_opdie3);
const statetype s_opdie3 = Dying(SPR_OP_DIE, 2, &s_opdie4);
const statetype s_opdie4 = Dying(SPR_OP_DIE, 3, &s_opdie5);
// Last of five dying frames; the longer first frame brings the run to 15 + 4 * 8 = 47 tics.
const statetype s_opdie5 = Dying(SPR_OP_DIE, 4, &s_opdead);
const statetype s_opdead = Dead(SPR_OP_DEAD, &s_opdead);

const statetype s_opcrushed1 = Crushed(SPR_OP_DIE, 0, &s_opcrushed2);
const statetype s_opcrushed2 = Crushed(SPR_OP_DIE, 1, &s_opdead);

// Throwing the net, and the net in flight.
const statetype s_opbolo1 = Still(SPR_OP_BOLO, 6, ActorMovement, &s_opbolo2);
const statetype s_opbolo2 = Still(SPR_OP_BOLO + 1, 6, ActorMovement, &s_opbolo3);
// The net is released on the middle frame, after 2 * 6 = 12 tics; the two frames that follow only
// finish the throw before the chase resumes.
const statetype s_opbolo3 = Still(SPR_OP_BOLO + 2, 6, A_MissileWeapon, &s_opbolo4);
const statetype s_opbolo4 = Still(SPR_OP_BOLO + 3, 6, ActorMovement, &s_opbolo5);
const statetype s_opbolo5 = Still(SPR_OP_BOLO + 4, 6, ActorMovement, &s_opchase1);
const statetype s_bolocast1 = Still(SPR_BOLO, 6, T_Projectile, &s_bolocast2);
const statetype s_bolocast2 = Still(SPR_BOLO + 1, 6, T_Projectile, &s_bolocast3);
const statetype s_bolocast3 = Still(SPR_BOLO + 2, 6, T_Projectile, &s_bolocast4);
// Closes the ring at 4 * 6 = 24 tics a turn. No successor leaves it, so the end of the flight has
// to come from outside these links.
const statetype s_bolocast4 = Still(SPR_BOLO + 3, 6, T_Projectile, &s_bolocast1);

}  // namespace zorv
