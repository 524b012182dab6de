// The load and save menus and the quick save.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

// The slot of the quick save, -1 until one was chosen.
extern int32_t quicksaveslot;

// Loads a game: the quick-save slot when `quick`, after a death when `dieload`. True when a
// game was loaded.
boolean CP_LoadGame(int32_t quick, int32_t dieload);
// The save page; true when a game was saved.
boolean CP_SaveGame();
// Rebuilds the slots' occupancy and names from the directory.
void ScanForSavedGames();
// The Delete key on a load or save page: erases slot `slot` after a question.
void DeleteSavedGameSlot(int32_t slot);
void QuickSaveGame();
// Puts the quick save's backup back in its place.
void UndoQuickSaveGame();

}  // namespace zorv
