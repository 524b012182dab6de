// Bars and lines in the frame buffer, solid or translucent through the colour map; the view
// border; and the view shifts of the screen shake. The VWB_ forms skip what lies off a 320x224
// screen; the VL_ forms draw what lies inside the buffer.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

// The renderer's colour map, 256 bytes a light level; it points it at the level's map.
extern byte* colormap;
constexpr int32_t DARKENROW = 27;   // translucent panels and lines
constexpr int32_t LIGHTENROW = 13;  // the "up" form of the translucent lines

// 0 when the rectangle lies off a 320x224 screen, else 1.
int32_t VW_MarkUpdateBlock(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

void VL_Bar(int32_t x, int32_t y, int32_t width, int32_t height, int32_t color);
void VWB_Bar(int32_t x, int32_t y, int32_t width, int32_t height, int32_t color);
void VL_TBar(int32_t x, int32_t y, int32_t width, int32_t height);
void VWB_TBar(int32_t x, int32_t y, int32_t width, int32_t height);

void VL_Hlin(int32_t x, int32_t y, int32_t width, int32_t color);
void VL_Vlin(int32_t x, int32_t y, int32_t height, int32_t color);
// Inclusive end points.
void VWB_Hlin(int32_t x1, int32_t x2, int32_t y, int32_t color);
void VWB_Vlin(int32_t y1, int32_t y2, int32_t x, int32_t color);

void VL_THlin(int32_t x, int32_t y, int32_t width, boolean up);
void VL_TVlin(int32_t x, int32_t y, int32_t height, boolean up);
void VWB_THlin(int32_t x1, int32_t x2, int32_t y, boolean up);
void VWB_TVlin(int32_t y1, int32_t y2, int32_t x, boolean up);

// From (x1, y1) towards (x2, y2); the end point itself is not plotted.
void VL_DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color);

// A frame 5 pixels thick around the view-sized rectangle at the buffer's top-left.
void SetBorderColor(int32_t color);
void SetBorderColorInterrupt(int32_t color);

// Shift the view's picture 3 pixels diagonally.
void MoveScreenUpLeft();
void MoveScreenUpRight();
void MoveScreenDownLeft();
void MoveScreenDownRight();

}  // namespace zorv
