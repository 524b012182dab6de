// The battle set-up menus.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

// DAZO-DAR GAME: the battle mode pages; a player other than the master only sets up his player.
void CP_BattleModes(int32_t);
void BattleGamePlayerSetup(int32_t);
// The battle mode's name at the top of the board.
void DrawBattleModeName(int32_t mode);

// The error pages of a team game that cannot start.
void CP_CaptureTheMorvekError();
void CP_TeamPlayErrorMessage();
// The two-column summary of the battle options, into the menu buffer or onto the screen.
void ShowBattleOptions(boolean inmenu, int32_t PosX, int32_t PosY);
// The level list of the level file in use; the chosen line, or a negative value.
int32_t CP_LevelSelectionMenu();
// The page of the chosen battle mode: play, play as teams, or edit its options.
void DrawBattleMenu();
// The code name of the local player; true when accepted.
boolean CP_EnterCodeNameMenu();
// The uniform colour page and its choice; true when a colour was accepted.
void DrawColorMenu();
boolean ColorMenu();
// The page shown while the game is prepared, for local player `player`.
void CP_ModemGameMessage(int32_t player);

}  // namespace zorv
