// The level designers' reports in the map log: how many level objects of each kind a level holds,
// and how often each tile code occurs.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

void PrintMapStats();
void PrintTileStats();

// Plane-1 weapon codes and their names, padded to 14 characters.
boolean IsWeapon(int32_t tile);
const char* WeaponName(int32_t tile);

}  // namespace zorv
