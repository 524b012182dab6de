// The battle game's part of the status bar: the two leading teams in the top bar and the kill
// row along the bottom.
#pragma once

#include "base/types.h"

namespace zorv {

void DrawKills(boolean bufferofsonly);

}  // namespace zorv
