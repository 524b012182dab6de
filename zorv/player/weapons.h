// The player's weapons: firing, choosing and raising them, and their pictures' motion.
#pragma once

#include <array>
#include <cstdint>

#include "actors/actor.h"
#include "player/player_state.h"

namespace zorv {

// The attack button starts an attack with the weapon in hand.
void Cmd_Fire(objtype* ob);
// The weapon selection buttons.
void CheckWeaponChange(objtype* ob);
// Moves the weapon picture down or up.
void CheckWeaponStates(objtype* ob);
// The weapon has just come fully down: the next one comes up.
void BringUpNextWeapon(objtype* ob, playertype* pstate);
// Height in pixels of a weapon's picture; it comes up 8 a tic.
int32_t WeaponScreenHeight(int32_t weapon);

// The battle rules changed who may carry guns.
void SetWhoHaveWeapons();

struct statobj_t;
// The ring of bullet holes on walls; MISCVARS->BulletHoleNum is its next slot.
constexpr int MAXBULLETS = 64;
extern std::array<statobj_t*, MAXBULLETS> BulletHoles;
// Puts a restored bullet hole back in its slot of the ring.
void SetupBulletHoleLink(int32_t num, statobj_t* item);

}  // namespace zorv
