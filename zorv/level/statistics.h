// The level designers' reports in the map log: how many level objects of each kind a level holds,
// and how often each tile code occurs.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

void PrintMapStats();
void PrintTileStats();

}  // namespace zorv
