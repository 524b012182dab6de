// The control panel and its main menu: opening and closing the panel around the game, the main
// menu, new game, end game, quit, help, the score table and the ordering pages.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "menus/menu_loop.h"

namespace zorv {

// Sets the game state's episode from a map number.
void GetEpisode(int32_t level);

// Set while the control panel runs.
extern boolean inmenu;
// Set by any page that starts, loads or resumes play; ends the main menu.
extern boolean StartGame;
// Pages drawn since the panel opened.
extern int32_t numdone;
// The view when the panel opened: 160 columns of 100 pixels, column by column.
extern byte* savedscreen;
constexpr int32_t SAVEDSCREENWIDTH = 160;
constexpr int32_t SAVEDSCREENHEIGHT = 100;

// The main menu's items.
enum menuitems : int32_t {
    newgame,
    battlemode,
    loadgame,
    savegame,
    control,
    orderinfo,
    viewscores,
    backtodemo,
    quit,
};
extern CP_itemtype MainMenu[quit + 1];
extern CP_iteminfo MainItems;

// Runs the control panel opened by the key `scancode`; leaves the next state in playstate.
void ControlPanel(int32_t scancode);
// Runs the main menu; returns the last value of its loop.
int32_t CP_MainMenu();
// True when `scancode` opens the control panel during play; sets inmenu then.
boolean CP_CheckQuick(int32_t scancode);
void SetUpControlPanel();
void CleanUpControlPanel();
// No game: VIEW SCORES, and nothing to save.
void AdjustMenuStruct();
// A game runs: END GAME, and SAVE GAME offered.
void MenuFixup();
void AllocateSavedScreenPtr();
void FreeSavedScreenPtr();
void DrawMainMenu();
void DoMainMenu();
void EndGameStuff();
void CP_EndGame(int32_t);
void CP_Quit(int32_t which);
void CP_ViewScores(int32_t);
void CP_F1Help();
void CP_OrderInfo(int32_t);
void DrawOrderInfo(int32_t page);

// The first page of a visit by hot key during play is drawn into the page already shown and
// refreshed, not spun in. BeginMenuPage starts a page (or not) and says which; ShowMenuPage
// then spins or refreshes.
boolean BeginMenuPage();
void ShowMenuPage(boolean inplace);

// The new-game pages.
void CP_NewGame(int32_t);
void DrawPlayerMenu();
// Runs the player page that DrawPlayerMenu drew: the character chosen, or a negative value
// after Escape.
int32_t ChoosePlayerCharacter();
void DrawNewPlayerDiff(int32_t item);
void DrawNewGameDiff(int32_t item);

}  // namespace zorv
