/*
 * Sets up the wall gun's states, which all draw the same sixteen views and differ in what they
 * run, along with a four-frame spinning star.
 */
#include "actors/enemies/enemy_states.h"
#include "actors/missiles.h"
#include "state/sprites.h"

namespace zorv {

using namespace enemy_states;

// The wall gun flies its path in sixteen views and turns to fire missiles and throwing stars.
const statetype s_wallstand = Turning16(SPR_WALLOP, 0, T_Stand, &s_wallstand);
const statetype s_wallpath = Turning16(SPR_WALLOP, 0, T_AutoPath, &s_wallpath);
const statetype s_wallalign = Turning16(SPR_WALLOP, 0, T_AutoShootAlign, &s_wallalign);
// Names itself as successor, where the robot guard's shot names its realign state; reaching
// s_wallrestore therefore takes an explicit state change.
const statetype s_wallshoot = Turning16(SPR_WALLOP, 20, A_MissileWeapon, &s_wallshoot);
const statetype s_wallrestore = Turning16(SPR_WALLOP, 0, T_AutoRealign, &s_wallrestore);
const statetype s_wallwait = Turning16(SPR_WALLOP, 0, nullptr, &s_wallwait);
const statetype s_wallcollide = Turning16(SPR_WALLOP, 0, T_Collide, &s_wallcollide);

const statetype s_bstar1 = Still(SPR_BSTAR, 2, T_Projectile, &s_bstar2);
const statetype s_bstar2 = Still(SPR_BSTAR + 1, 2, T_Projectile, &s_bstar3);
const statetype s_bstar3 = Still(SPR_BSTAR + 2, 2, T_Projectile, &s_bstar4);
// Returns to the first star frame, so one spin takes 4 * 2 = 8 tics.
const statetype s_bstar4 = Still(SPR_BSTAR + 3, 2, T_Projectile, &s_bstar1);

}  // namespace zorv
