/*
 * Links the enforcer's animation frames into chains of constant state records, each holding a
 * sprite, a duration, a function to run and a successor. Patrol and chase are rings of four, the
 * pain frames and the body hold on themselves, and a throw plays once and returns to the chase.
 * The gun burst loops between its last two frames. Records point at others defined further down,
 * so they need earlier declarations, and sprite offsets need the sprite list to stay consecutive.
 */
#include "actors/enemies/enemy_states.h"
#include "actors/missiles.h"
#include "state/sprites.h"

namespace zorv {

using namespace enemy_states;

const statetype s_enforcerstand = Standing(SPR_ENFORCER_STAND, &s_enforcerstand);

const statetype s_enforcerpath1 = Walking(SPR_ENFORCER_WALK, 0, T_Path, &s_enforcerpath2);
const statetype s_enforcerpath2 = Walking(SPR_ENFORCER_WALK, 1, T_Path, &s_enforcerpath3);
const statetype s_enforcerpath3 = Walking(SPR_ENFORCER_WALK, 2, T_Path, &s_enforcerpath4);
const statetype s_enforcerpath4 = Walking(SPR_ENFORCER_WALK, 3, T_Path, &s_enforcerpath1);

// Each pain frame is its own successor with a duration of 0, so the first never leads to the
// second; picking one, and leaving it, takes a state change from outside this chain.
const statetype s_enforcercollide = Pain(SPR_ENFORCER_PAIN, 0, &s_enforcercollide);
const statetype s_enforcercollide2 = Pain(SPR_ENFORCER_PAIN, 1, &s_enforcercollide2);

const statetype s_enforcershoot1 =
    Shooting(SPR_ENFORCER_SHOOT, 0, ActorMovement, &s_enforcershoot2);
const statetype s_enforcershoot2 =
    Shooting(SPR_ENFORCER_SHOOT, 1, ActorMovement, &s_enforcershoot3);
// Firing and recovering name each other, so the aim (6 + 20) is taken once and further shots come
// every 5 + 8 = 13. No successor leads back to the chase; ending the burst depends on a state
// change made elsewhere.
const statetype s_enforcershoot3 = Shooting(SPR_ENFORCER_SHOOT, 2, A_Shoot, &s_enforcershoot4);
const statetype s_enforcershoot4 = Shooting(SPR_ENFORCER_SHOOT, 3, A_Repeat, &s_enforcershoot3);

const statetype s_enforcerchase1 = Walking(SPR_ENFORCER_WALK, 0, T_Chase, &s_enforcerchase2);
const statetype s_enforcerchase2 = Walking(SPR_ENFORCER_WALK, 1, T_Chase, &s_enforcerchase3);
const statetype s_enforcerchase3 = Walking(SPR_ENFORCER_WALK, 2, T_Chase, &s_enforcerchase4);
const statetype s_enforcerchase4 = Walking(SPR_ENFORCER_WALK, 3, T_Chase, &s_enforcerchase1);

const statetype s_enforcerdie1 = Dying(SPR_ENFORCER_DIE, 0, &s_enforcerdie2);
const statetype s_enforcerdie2 = Dying(SPR_ENFORCER_DIE, 1, &s_enforcerdie3);
const statetype s_enforcerdie3 = Dying(SPR_ENFORCER_DIE, 2, &s_enforcerdie4);
const statetype s_enforcerdie4 = Dying(SPR_ENFORCER_DIE, 3, &s_enforcerdead);
const statetype s_enforcerdead = Dead(SPR_ENFORCER_DEAD, &s_enforcerdead);

// A crush shows dying sprites 0 and 2 for 2 tics each, then joins the ordinary death on its body
// frame.
const statetype s_enforcercrushed1 = Crushed(SPR_ENFORCER_DIE, 0, &s_enforcercrushed2);
const statetype s_enforcercrushed2 = Crushed(SPR_ENFORCER_DIE, 1, &s_enforcerdead);

// Throwing a grenade; the grenade flies, falls and bursts.
const statetype s_enforcerthrow1 = Still(SPR_ENFORCER_THROW, 4, ActorMovement, &s_enforcerthrow2);
const statetype s_enforcerthrow2 =
    Still(SPR_ENFORCER_THROW + 1, 4, ActorMovement, &s_enforcerthrow3);
const statetype s_enforcerthrow3 =
    Still(SPR_ENFORCER_THROW + 2, 4, ActorMovement, &s_enforcerthrow4);
const statetype s_enforcerthrow4 =
    Still(SPR_ENFORCER_THROW + 3, 4, ActorMovement, &s_enforcerthrow5);
// The release sits on the fifth frame, after 4 * 4 = 16 tics of wind-up; moving the action to
// another record changes when the grenade leaves the hand.
const statetype s_enforcerthrow5 =
    Still(SPR_ENFORCER_THROW + 4, 4, A_MissileWeapon, &s_enforcerthrow6);
const statetype s_enforcerthrow6 =
    Still(SPR_ENFORCER_THROW + 5, 4, ActorMovement, &s_enforcerthrow7);
const statetype s_enforcerthrow7 =
    Still(SPR_ENFORCER_THROW + 6, 4, ActorMovement, &s_enforcerthrow8);
const statetype s_enforcerthrow8 =
    Still(SPR_ENFORCER_THROW + 7, 4, ActorMovement, &s_enforcerchase1);
const statetype s_grenade1 = Still(SPR_GRENADE, 2, T_Projectile, &s_grenade2);
const statetype s_grenade2 = Still(SPR_GRENADE + 1, 2, T_Projectile, &s_grenade3);
const statetype s_grenade3 = Still(SPR_GRENADE + 2, 2, T_Projectile, &s_grenade4);
const statetype s_grenade4 = Still(SPR_GRENADE + 3, 2, T_Projectile, &s_grenade5);
const statetype s_grenade5 = Still(SPR_GRENADE + 4, 2, T_Projectile, &s_grenade6);
const statetype s_grenade6 = Still(SPR_GRENADE + 5, 2, T_Projectile, &s_grenade7);
const statetype s_grenade7 = Still(SPR_GRENADE + 6, 2, T_Projectile, &s_grenade8);
const statetype s_grenade8 = Still(SPR_GRENADE + 7, 2, T_Projectile, &s_grenade9);
const statetype s_grenade9 = Still(SPR_GRENADE + 8, 2, T_Projectile, &s_grenade10);
// Closes the flight ring of ten frames, 20 tics a turn, so the grenade can tumble for as long as
// it flies.
const statetype s_grenade10 = Still(SPR_GRENADE + 9, 2, T_Projectile, &s_grenade1);
const statetype s_grenade_fall1 = Still(SPR_GRENADE_FALL, 4, T_Projectile, &s_grenade_fall2);
const statetype s_grenade_fall2 = Still(SPR_GRENADE_FALL + 1, 4, T_Projectile, &s_grenade_fall3);
const statetype s_grenade_fall3 = Still(SPR_GRENADE_FALL + 2, 4, T_Projectile, &s_grenade_fall4);
const statetype s_grenade_fall4 = Still(SPR_GRENADE_FALL + 3, 4, T_Projectile, &s_grenade_fall5);
const statetype s_grenade_fall5 = Still(SPR_GRENADE_FALL + 4, 4, T_Projectile, &s_grenade_fall6);
// The fall does not loop like the flight: its last frame repeats until something else changes the
// state.
const statetype s_grenade_fall6 = Still(SPR_GRENADE_FALL + 5, 4, T_Projectile, &s_grenade_fall6);
const statetype s_grenadehit1 = Still(SPR_FIREBALL_HIT, 4, nullptr, &s_grenadehit2);
const statetype s_grenadehit2 = Still(SPR_FIREBALL_HIT + 1, 4, nullptr, &s_grenadehit3);
// The burst borrows the fireball's hit sprites and ends on a null successor instead of a loop.
const statetype s_grenadehit3 = Still(SPR_FIREBALL_HIT + 2, 4, nullptr, nullptr);

}  // namespace zorv
