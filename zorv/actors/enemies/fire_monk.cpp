/*
 * Builds the fire monk's state chains, together with those of the fireball he throws and its
 * burst. He has no gun frames: his attack is a cast of seven frames that releases the missile on
 * the fifth and falls through to the chase. The fireball's flight is a ring, while its burst runs
 * once to a null successor. Death goes on through a run of seven body frames, and only the last of
 * them holds.
 */
#include "actors/enemies/enemy_states.h"
#include "actors/missiles.h"
#include "state/sprites.h"

namespace zorv {

using namespace enemy_states;

const statetype s_firemonkstand = Standing(SPR_FIREMONK_STAND, &s_firemonkstand);

const statetype s_firemonkpath1 = Walking(SPR_FIREMONK_WALK, 0, T_Path, &s_firemonkpath2);
const statetype s_firemonkpath2 = Walking(SPR_FIREMONK_WALK, 1, T_Path, &s_firemonkpath3);
const statetype s_firemonkpath3 = Walking(SPR_FIREMONK_WALK, 2, T_Path, &s_firemonkpath4);
const statetype s_firemonkpath4 = Walking(SPR_FIREMONK_WALK, 3, T_Path, &s_firemonkpath1);

// The two pain records differ in sprite and each repeats itself, so they are alternatives and not
// a sequence.
const statetype s_firemonkcollide = Pain(SPR_FIREMONK_PAIN, 0, &s_firemonkcollide);
const statetype s_firemonkcollide2 = Pain(SPR_FIREMONK_PAIN, 1, &s_firemonkcollide2);

// Casting a fireball, and the fireball.
const statetype s_firemonkcast1 = Still(SPR_FIREMONK_CAST, 5, ActorMovement, &s_firemonkcast2);
const statetype s_firemonkcast2 = Still(SPR_FIREMONK_CAST + 1, 5, ActorMovement, &s_firemonkcast3);
const statetype s_firemonkcast3 = Still(SPR_FIREMONK_CAST + 2, 5, ActorMovement, &s_firemonkcast4);
const statetype s_firemonkcast4 = Still(SPR_FIREMONK_CAST + 3, 5, ActorMovement, &s_firemonkcast5);
// Four frames of 5 tics come before this one, so the release falls 20 tics into a cast of 7 * 5 =
// 35. The other cast frames run plain ActorMovement.
const statetype s_firemonkcast5 =
    Still(SPR_FIREMONK_CAST + 4, 5, A_MissileWeapon, &s_firemonkcast6);
const statetype s_firemonkcast6 = Still(SPR_FIREMONK_CAST + 5, 5, ActorMovement, &s_firemonkcast7);
const statetype s_firemonkcast7 = Still(SPR_FIREMONK_CAST + 6, 5, ActorMovement, &s_firemonkchase1);
const statetype s_monkfire1 = Still(SPR_MONKFIRE, 3, T_Projectile, &s_monkfire2);
const statetype s_monkfire2 = Still(SPR_MONKFIRE + 1, 3, T_Projectile, &s_monkfire3);
const statetype s_monkfire3 = Still(SPR_MONKFIRE + 2, 3, T_Projectile, &s_monkfire4);
// Leads back to the first flight frame, making a cycle of 4 * 3 = 12 tics with T_Projectile on
// every frame.
const statetype s_monkfire4 = Still(SPR_MONKFIRE + 3, 3, T_Projectile, &s_monkfire1);
const statetype s_fireballhit1 = Still(SPR_FIREBALL_HIT, 4, nullptr, &s_fireballhit2);
const statetype s_fireballhit2 = Still(SPR_FIREBALL_HIT + 1, 4, nullptr, &s_fireballhit3);
// A null successor ends the burst; looping it would leave the hit effect in the world.
const statetype s_fireballhit3 = Still(SPR_FIREBALL_HIT + 2, 4, nullptr, nullptr);

const statetype s_firemonkchase1 = Walking(SPR_FIREMONK_WALK, 0, T_Chase, &s_firemonkchase2);
const statetype s_firemonkchase2 = Walking(SPR_FIREMONK_WALK, 1, T_Chase, &s_firemonkchase3);
const statetype s_firemonkchase3 = Walking(SPR_FIREMONK_WALK, 2, T_Chase, &s_firemonkchase4);
const statetype s_firemonkchase4 = Walking(SPR_FIREMONK_WALK, 3, T_Chase, &s_firemonkchase1);

const statetype s_firemonkdie1 = Dying(SPR_FIREMONK_DIE, 0, &s_firemonkdie2);
const statetype s_firemonkdie2 = Dying(SPR_FIREMONK_DIE, 1, &s_firemonkdie3);
const statetype s_firemonkdie3 = Dying(SPR_FIREMONK_DIE, 2, &s_firemonkdie4);
const statetype s_firemonkdie4 = Dying(SPR_FIREMONK_DIE, 3, &s_firemonkdead);
// Unlike a guard's single body frame, this one names a further frame, and so on through sprite
// offset 6, where s_firemonkdead7 names itself.
const statetype s_firemonkdead = Dead(SPR_FIREMONK_DEAD, &s_firemonkdead2);
const statetype s_firemonkdead2 = Dead(SPR_FIREMONK_DEAD + 1, &s_firemonkdead3);
const statetype s_firemonkdead3 = Dead(SPR_FIREMONK_DEAD + 2, &s_firemonkdead4);
const statetype s_firemonkdead4 = Dead(SPR_FIREMONK_DEAD + 3, &s_firemonkdead5);
const statetype s_firemonkdead5 = Dead(SPR_FIREMONK_DEAD + 4, &s_firemonkdead6);
const statetype s_firemonkdead6 = Dead(SPR_FIREMONK_DEAD + 5, &s_firemonkdead7);
const statetype s_firemonkdead7 = Dead(SPR_FIREMONK_DEAD + 6, &s_firemonkdead7);

const statetype s_firemonkcrushed1 = Crushed(SPR_FIREMONK_DIE, 0, &s_firemonkcrushed2);
// Skips the six earlier body frames and goes straight to the final one, so a crushed monk ends in
// the same state as one who died normally.
const statetype s_firemonkcrushed2 = Crushed(SPR_FIREMONK_DIE, 1, &s_firemonkdead7);

}  // namespace zorv
