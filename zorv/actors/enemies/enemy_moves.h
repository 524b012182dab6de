// How enemies move: chasing, dodging and choosing directions.
#pragma once

#include <array>
#include <cstdint>

#include "actors/actor.h"

namespace zorv {

// A strike guard rolls aside from a player's missile coming at it.
void AvoidPlayerMissile(objtype* ob);

// The fine angle of each direction (nodir 2048), of the sixteen directions, the steps between
// two directions and the opposite direction.
extern const std::array<int32_t, 9> dirangle8;
extern const std::array<int32_t, 16> dirangle16;
extern const std::array<std::array<int32_t, 8>, 8> dirdiff;
extern const std::array<std::array<int32_t, 16>, 16> dirdiff16;
extern const std::array<dirtype, 9> opposite;

void T_Path(objtype* ob);
void T_Chase(objtype* ob);
void A_MissileWeapon(objtype* ob);
void SelectPathDir(objtype* ob);
void SelectChaseDir(objtype* ob);
boolean NextToDoor(objtype* ob);

// The next of the sixteen directions, a sixteenth turn counter-clockwise.
int32_t NextDir16(int32_t dir);

// Thinks and actions of the enemies' states.
void T_AutoPath(objtype* ob);
void T_AutoShootAlign(objtype* ob);
void T_AutoRealign(objtype* ob);
void T_Roll(objtype* ob);
void T_Reset(objtype* ob);
void A_Shoot(objtype* ob);
void A_Repeat(objtype* ob);
void A_Steal(objtype* ob);
void A_Drain(objtype* ob);
// A strike guard hurt by the player looks for room to roll aside; dirchoosetime 0: none.
void SelectRollDir(objtype* ob);

}  // namespace zorv
