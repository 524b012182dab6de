// Calls that the battle rules make to the floors above them; the upper floors define them.
#pragma once

#include "base/types.h"

namespace zorv {

// Redraws the battle kill display.
void DrawKills(boolean bufferofsonly);
// The status bar shows the battle's scores (the top bar or the kill row).
bool ScoresOnScreen();

}  // namespace zorv
