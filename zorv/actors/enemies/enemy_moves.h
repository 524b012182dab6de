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

}  // namespace zorv
