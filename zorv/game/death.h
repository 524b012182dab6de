// The death sequence and the high-score table.
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"
#include "state/scores.h"

namespace zorv {

// The local player's death: the camera, a life taken, and the restart or the game over.
void Died();
// The circling camera may be used: the player died as ash or in pieces, with room around him.
boolean ZoomDeathOkay();
// The direction of the sky window beside a tile.
int32_t FindAngleToWindow(int32_t tx, int32_t ty);

// Shows the table and, for a score that earns a place, lets the player type a name. `map` is
// the map counted from 1; `inmenu` when the menu board is already set up.
void CheckHighScore(int32_t score, int32_t map, boolean inmenu);
// Draws the table into the menu board.
void DrawHighScores();
// The area within its episode of map `map` (counted from 1).
uint16_t CompletedArea(int32_t map, int32_t episode);
// Where a result goes in the table, moving the lower entries down; -1 when it earns no place.
int32_t InsertHighScore(std::array<HighScore, MAXHIGHSCORES>& table, int32_t score,
                        uint16_t completed, uint16_t episode);
// The area's text in the table: its number, or B, S, C and D for the boss, secret, chase and
// last areas.
void AreaText(uint16_t completed, char* out, int32_t size);

}  // namespace zorv
