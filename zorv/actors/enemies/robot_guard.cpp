/*
 * Holds the robot guard's states and those of his throwing star. His living states all use one set
 * of sixteen views, so they look alike and differ in their function, duration and successor. Most
 * of them repeat themselves and wait for a state change; firing is the exception and passes on to
 * realigning by its own successor.
 */
#include "actors/enemies/enemy_states.h"
#include "actors/missiles.h"
#include "state/sprites.h"

namespace zorv {

using namespace enemy_states;

// The robot guard rolls its track in sixteen views. Idle guards wait without a think until
// another guard of the area starts them.
const statetype s_robogrdstand = Turning16(SPR_ROBOGRD, 0, nullptr, &s_robogrdstand);
const statetype s_robogrdpath1 = Turning16(SPR_ROBOGRD, 0, T_AutoPath, &s_robogrdpath1);
// Aligning repeats itself rather than naming s_robogrdshoot1, so the shot does not start after a
// fixed time.
const statetype s_roboalign = Turning16(SPR_ROBOGRD, 0, T_AutoShootAlign, &s_roboalign);
// Lasts 20 tics, then moves to s_roborealign, so no second shot follows directly through the
// links.
const statetype s_robogrdshoot1 = Turning16(SPR_ROBOGRD, 20, A_MissileWeapon, &s_roborealign);
const statetype s_roborealign = Turning16(SPR_ROBOGRD, 0, T_AutoRealign, &s_roborealign);
const statetype s_robowait = Turning16(SPR_ROBOGRD, 0, nullptr, &s_robowait);
// These two records have equal contents but separate addresses, so code that compares state
// pointers can still tell them apart.
const statetype s_robogrdcollide = Turning16(SPR_ROBOGRD, 0, T_Collide, &s_robogrdcollide);
const statetype s_robogrdcollide2 = Turning16(SPR_ROBOGRD, 0, T_Collide, &s_robogrdcollide2);

const statetype s_robogrddie1 = Still(ROBOGRDDIE1, 6, T_Collide, &s_robogrddie2);
const statetype s_robogrddie2 = Still(ROBOGRDDIE1 + 1, 6, T_Collide, &s_robogrddie3);
const statetype s_robogrddie3 = Still(ROBOGRDDIE1 + 2, 6, T_Collide, &s_robogrddie4);
const statetype s_robogrddie4 = Still(ROBOGRDDIE1 + 3, 6, T_Collide, &s_robogrddie5);
const statetype s_robogrddie5 = Still(ROBOGRDDIE1 + 4, 6, T_Collide, &s_robogrddie6);
const statetype s_robogrddie6 = Still(ROBOGRDDIE1 + 5, 6, T_Collide, &s_robogrddie7);
const statetype s_robogrddie7 = Still(ROBOGRDDIE1 + 6, 6, T_Collide, &s_robogrddie8);
const statetype s_robogrddie8 = Still(ROBOGRDDIE1 + 7, 6, T_Collide, &s_robogrddie9);
// Ninth frame of 6 tics: the wreck appears after 54 tics, with no longer first frame as the
// walking guards have.
const statetype s_robogrddie9 = Still(ROBOGRDDIE1 + 8, 6, T_Collide, &s_robogrddead);
const statetype s_robogrddead = Dead(SPR_ROBOGRD_DEAD, &s_robogrddead);

// Its throwing star.
const statetype s_robogrdshuriken1 = Still(SPR_SHURIKEN, 2, T_Projectile, &s_robogrdshuriken2);
const statetype s_robogrdshuriken2 = Still(SPR_SHURIKEN + 1, 2, T_Projectile, &s_robogrdshuriken3);
const statetype s_robogrdshuriken3 = Still(SPR_SHURIKEN + 2, 2, T_Projectile, &s_robogrdshuriken4);
const statetype s_robogrdshuriken4 = Still(SPR_SHURIKEN + 3, 2, T_Projectile, &s_robogrdshuriken1);
const statetype s_shurikenhit1 = Still(SPR_SHURIKEN_HIT, 4, nullptr, &s_shurikenhit2);
const statetype s_shurikenhit2 = Still(SPR_SHURIKEN_HIT + 1, 4, nullptr, &s_shurikenhit3);
const statetype s_shurikenhit3 = Still(SPR_SHURIKEN_HIT + 2, 4, nullptr, nullptr);

}  // namespace zorv
