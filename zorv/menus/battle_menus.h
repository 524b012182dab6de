// The battle set-up menus.
#pragma once

#include <cstdint>

#include "base/types.h"

#include <cstdint>

namespace zorv {

// DAZO-DAR GAME: the battle mode pages; a player other than the master only sets up his player.
void CP_BattleModes(int32_t);
void BattleGamePlayerSetup(int32_t);
// The battle mode's name at the top of the board.
void DrawBattleModeName(int32_t mode);

// The error pages of a team game that cannot start.
void CP_CaptureTheMorvekError();
void CP_TeamPlayErrorMessage();
// The level list of the level file in use; the chosen line, or a negative value.
int32_t CP_LevelSelectionMenu();
// The two-column summary of the battle options, into the menu buffer or onto the screen.
void ShowBattleOptions(boolean inmenu, int32_t PosX, int32_t PosY);

}  // namespace zorv
