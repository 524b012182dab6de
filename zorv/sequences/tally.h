// The level-end tally and the battle statistics.
#pragma once

#include <cstdint>

#include "state/play_state.h"

namespace zorv {

// The tally of the level just left in the way `how`.
void LevelCompleted(exit_t how);
void BattleLevelCompleted(int32_t localplayer);

}  // namespace zorv
