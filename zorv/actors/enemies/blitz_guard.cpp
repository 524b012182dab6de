/*
 * Defines the blitz guard's animation as linked states, each naming its picture, its think and the
 * state that follows. Stealing, working a switch, getting up and shooting all lead back into the
 * chase loop, while the deaths run to a state that leads to itself, where ActorDeath can turn the
 * guard into a body. The begging and faking marks on some states are what BeginEnemyFatality reads
 * to choose a matching death.
 */
#include "actors/enemies/enemy_states.h"
#include "state/sprites.h"

namespace zorv {

using namespace enemy_states;

const statetype s_blitzstand = Standing(SPR_BLITZ_STAND, &s_blitzstand);

const statetype s_blitzpath1 = Walking(SPR_BLITZ_WALK, 0, T_Path, &s_blitzpath2);
const statetype s_blitzpath2 = Walking(SPR_BLITZ_WALK, 1, T_Path, &s_blitzpath3);
const statetype s_blitzpath3 = Walking(SPR_BLITZ_WALK, 2, T_Path, &s_blitzpath4);
const statetype s_blitzpath4 = Walking(SPR_BLITZ_WALK, 3, T_Path, &s_blitzpath1);

// Both pain frames lead to themselves, so the chain alone never ends the pain; a call of NewState
// has to.
const statetype s_blitzcollide = Pain(SPR_BLITZ_PAIN, 0, &s_blitzcollide);
const statetype s_blitzcollide2 = Pain(SPR_BLITZ_PAIN, 1, &s_blitzcollide2);

const statetype s_blitzshoot1 = Shooting(SPR_BLITZ_SHOOT, 0, ActorMovement, &s_blitzshoot2);
const statetype s_blitzshoot2 = Shooting(SPR_BLITZ_SHOOT, 1, ActorMovement, &s_blitzshoot3);
// The third frame alone fires, so one pass through the four gives one shot before the chase
// resumes.
const statetype s_blitzshoot3 = Shooting(SPR_BLITZ_SHOOT, 2, A_Shoot, &s_blitzshoot4);
const statetype s_blitzshoot4 = Shooting(SPR_BLITZ_SHOOT, 3, ActorMovement, &s_blitzchase1);

const statetype s_blitzchase1 = Walking(SPR_BLITZ_WALK, 0, T_Chase, &s_blitzchase2);
const statetype s_blitzchase2 = Walking(SPR_BLITZ_WALK, 1, T_Chase, &s_blitzchase3);
const statetype s_blitzchase3 = Walking(SPR_BLITZ_WALK, 2, T_Chase, &s_blitzchase4);
const statetype s_blitzchase4 = Walking(SPR_BLITZ_WALK, 3, T_Chase, &s_blitzchase1);

const statetype s_blitzdie1 = Dying(SPR_BLITZ_DIE, 0, &s_blitzdie2);
const statetype s_blitzdie2 = Dying(SPR_BLITZ_DIE, 1, &s_blitzdie3);
const statetype s_blitzdie3 = Dying(SPR_BLITZ_DIE, 2, &s_blitzdie4);
const statetype s_blitzdie4 = Dying(SPR_BLITZ_DIE, 3, &s_blitzdead);
// Shown once on the way to s_blitzdead2; as it does not lead to itself, ActorDeath lets it pass
// and the body keeps the second picture.
const statetype s_blitzdead = Dead(SPR_BLITZ_DEAD, &s_blitzdead2);
const statetype s_blitzdead2 = Dead(SPR_BLITZ_DEAD + 1, &s_blitzdead2);

// Shows just the first two pictures of the ordinary death, then joins its final state directly.
const statetype s_blitzcrushed1 = Crushed(SPR_BLITZ_DIE, 0, &s_blitzcrushed2);
const statetype s_blitzcrushed2 = Crushed(SPR_BLITZ_DIE, 1, &s_blitzdead2);

// Getting up from playing dead.
const statetype s_blitzrise1 = Still(SPR_BLITZ_RISE, 6, ActorMovement, &s_blitzrise2);
const statetype s_blitzrise2 = Still(SPR_BLITZ_RISE + 1, 6, ActorMovement, &s_blitzrise3);
const statetype s_blitzrise3 = Still(SPR_BLITZ_RISE + 2, 6, ActorMovement, &s_blitzrise4);
const statetype s_blitzrise4 = Still(SPR_BLITZ_RISE + 3, 6, ActorMovement, &s_blitzchase1);
// Working a switch.
const statetype s_blitzuse = Turning(SPR_BLITZ_USE, 10, ActorMovement, &s_blitzchase1);
// Snatching a weapon or protection from the player; the second frame takes it.
const statetype s_blitzsteal1 = Still(SPR_BLITZ_STEAL, 10, ActorMovement, &s_blitzsteal2);
const statetype s_blitzsteal2 = Still(SPR_BLITZ_STEAL + 1, 10, A_Steal, &s_blitzchase1);

// Begging on its knees: frames 1 to 6, then rocking between 5 and 4 until it falls to playing
// dead. Killed while begging it dies through frames 7 to 11.
const statetype s_blitzplead1 = Still(SPR_BLITZ_PLEAD, 8, T_Plead, &s_blitzplead2, SF_BEGGING);
const statetype s_blitzplead2 = Still(SPR_BLITZ_PLEAD + 1, 8, T_Plead, &s_blitzplead3, SF_BEGGING);
const statetype s_blitzplead3 = Still(SPR_BLITZ_PLEAD + 2, 8, T_Plead, &s_blitzplead4, SF_BEGGING);
const statetype s_blitzplead4 = Still(SPR_BLITZ_PLEAD + 3, 8, T_Plead, &s_blitzplead5, SF_BEGGING);
const statetype s_blitzplead5 = Still(SPR_BLITZ_PLEAD + 4, 8, T_Plead, &s_blitzplead6, SF_BEGGING);
const statetype s_blitzplead6 = Still(SPR_BLITZ_PLEAD + 5, 8, T_Plead, &s_blitzaplead5, SF_BEGGING);
// The rocking needs its own copies of frames 5 and 4, because s_blitzplead5 leads on to 6. They
// keep SF_BEGGING, so a guard killed here still dies through s_blitzplead7.
const statetype s_blitzaplead5 =
    Still(SPR_BLITZ_PLEAD + 4, 8, T_Plead, &s_blitzaplead4, SF_BEGGING);
const statetype s_blitzaplead4 =
    Still(SPR_BLITZ_PLEAD + 3, 8, T_Plead, &s_blitzaplead5, SF_BEGGING);
// From here on the guard is dying and SF_BEGGING is gone. The chain ends in s_blitzplead11, which
// leads to itself as ActorDeath requires.
const statetype s_blitzplead7 = Still(SPR_BLITZ_PLEAD + 6, 15, T_Collide, &s_blitzplead8);
const statetype s_blitzplead8 = Still(SPR_BLITZ_PLEAD + 7, 8, T_Collide, &s_blitzplead9);
const statetype s_blitzplead9 = Still(SPR_BLITZ_PLEAD + 8, 8, T_Collide, &s_blitzplead10);
const statetype s_blitzplead10 = Still(SPR_BLITZ_PLEAD + 9, 8, T_Collide, &s_blitzplead11);
const statetype s_blitzplead11 = Still(SPR_BLITZ_PLEAD + 10, 0, T_Collide, &s_blitzplead11);

// Playing dead: it falls, lies still while watched, and struggles to death when shot there.
const statetype s_blitzfakedie1 =
    Still(SPR_BLITZ_FAKEDIE, 8, ActorMovement, &s_blitzfakedie2, SF_FAKING);
const statetype s_blitzfakedie2 =
    Still(SPR_BLITZ_FAKEDIE + 1, 8, ActorMovement, &s_blitzfakedie3, SF_FAKING);
const statetype s_blitzfakedie3 =
    Still(SPR_BLITZ_FAKEDIE + 2, 8, ActorMovement, &s_blitzfakedead, SF_FAKING);
// This also leads to itself, yet it is no finished death: FL_DYING is unset while the guard
// pretends, so ActorDeath leaves it alone. T_PlayDead has to move it on.
const statetype s_blitzfakedead =
    Still(SPR_BLITZ_FAKEDEAD, 0, T_PlayDead, &s_blitzfakedead, SF_FAKING);
const statetype s_blitzstruggledie1 =
    Still(SPR_BLITZ_STRUGGLE, 20, T_ReallyDead, &s_blitzstruggledead);
const statetype s_blitzstruggledead = Dead(SPR_BLITZ_STRUGGLE + 1, &s_blitzstruggledead);

}  // namespace zorv
