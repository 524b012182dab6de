// The automap: a top-down view of the tiles the player has seen, at five zoom levels (64 to 4
// pixels a tile) and a sixth that shows the whole map at a pixel a tile.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

extern int32_t mapscale;  // 0..5
extern int32_t mapcolor;  // EGA colour of the background, 0..15

// Runs the map centred on the tile until Tab or Escape.
void DoMap(int32_t tilex, int32_t tiley);
// Keeps the centre of the view while the scale changes; nothing for a scale outside 0..5.
void ChangeMapScale(int32_t* x, int32_t* y, int32_t newscale);
// Marks the corners of seen walls as seen, so that the map has no gaps where no ray hit.
void FixMapSeen();
// Every object and tile of the level counts as seen.
void CheatMap();
void DrawMap(int32_t x, int32_t y);
void DrawFullMap();

}  // namespace zorv
