// What the battle set-up pages share: the modes' names, the description line at the top of the
// board, the options of the mode being set up and the options page.
#pragma once

#include <cstdint>

#include "battle/battle.h"

namespace zorv {

constexpr int32_t kBattleModes = 9;
extern const char* const BattleModeNames[kBattleModes];

// One line of text in the tiny font, centred under the board's title.
void DrawDescriptionLine(const char* text);
// The options of the battle mode being set up.
battle_type& ModeOptions();
// DAZO-DAR OPTIONS: the page of option pages of the chosen mode.
void CP_BattleOptions(int32_t);

}  // namespace zorv
