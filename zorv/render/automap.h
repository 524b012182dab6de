// The automap.
#pragma once

#include <cstdint>

namespace zorv {

// Runs the map centred on the tile until Tab or Escape.
void DoMap(int32_t tilex, int32_t tiley);

}  // namespace zorv
