// The load and save menus and the quick save: fourteen slots on one page for loading and one
// for saving, each with its name and, under the cursor, the thumbnail of the saved view; the
// quick save with its one-step undo, the quick load, and deleting a slot.
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"
#include "menus/menu_loop.h"

namespace zorv {

constexpr int32_t NUMSAVEGAMES = 14;
constexpr int32_t SAVEGAMENAMELENGTH = 32;

// The slot of the quick save, -1 until one was chosen.
extern int32_t quicksaveslot;
// A load started by F9 begins with the select sound.
extern boolean loadsavesound;
extern std::array<boolean, NUMSAVEGAMES> SaveGamesAvail;
extern std::array<std::array<char, SAVEGAMENAMELENGTH>, NUMSAVEGAMES> SaveGameNames;
// The slot page; its cursor is the last slot used on either page and the quick load's slot.
extern CP_iteminfo LSItems;

// Loads a game: the quick-save slot when `quick`, after a death when `dieload`. True when a
// game was loaded.
boolean CP_LoadGame(int32_t quick, int32_t dieload);
// The save page; true when a game was saved.
boolean CP_SaveGame();
// Loads one slot; a slot that fails is offered for deletion.
boolean DoLoad(int32_t slot);
// Rebuilds the slots' occupancy and names from the directory.
void ScanForSavedGames();
// The Delete key on a load or save page: erases slot `slot` after a question.
void DeleteSavedGameSlot(int32_t slot);
// The view in the frame buffer as a thumbnail (THUMBNAILSIZE bytes, column by column): every
// second pixel of every second row at 320 wide, every fourth at the wider screens.
void SampleThumbnail(byte* picture);
// F6: saves over the quick-save slot, keeping its old file for the undo.
void QuickSaveGame();
// Puts the quick save's backup back in its place.
void UndoQuickSaveGame();

void DrawLoadSaveScreen(boolean saving);
// The same page drawn into the board already shown.
void DrawLoadSaveScreenAlt(boolean saving);
void PrintLSEntry(int32_t slot);
void DrawStoredGame(const byte* picture, int32_t episode, int32_t area);
// The thumbnail, episode and area of the slot, or nothing for an empty slot.
void CP_DrawSelectedGame(int32_t slot);

}  // namespace zorv
