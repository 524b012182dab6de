// Pictures drawn into the frame buffer: planar pictures, the run-length compressed full-screen
// pictures with their palettes, and the tiled background fill.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

// A planar picture lump: 4 x width pixels by height rows, stored as four planes one after
// another; plane p holds, row by row, the pixels of columns p, p + 4, p + 8 ...
struct pic_t {
    byte width;  // in units of 4 pixels
    byte height;
    byte data[];
};
constexpr int32_t PICHEADERSIZE = 2;

// A compressed picture lump: rows packed in byte runs, after the picture's own palette.
struct lbm_t {
    int16_t width;
    int16_t height;
    byte palette[768];  // eight-bit
    byte data[];
};
constexpr int32_t LBMHEADERSIZE = 772;

// The value that VL_MemToScreenClipped leaves transparent.
constexpr byte TRANSPARENTCOLOR = 255;

void VL_MemToScreen(const byte* source, int32_t width, int32_t height, int32_t x, int32_t y);
void VL_MemToScreenClipped(const byte* source, int32_t width, int32_t height, int32_t x, int32_t y);
// Skips a picture that lies off a 320x224 screen when the screen is 320 wide or stretched.
void VWB_DrawPic(int32_t x, int32_t y, const pic_t* pic);
// Caches lump `shapenum` as a picture and draws it; it must lie inside 320x200.
void DrawXYPic(int32_t x, int32_t y, int32_t shapenum);
void VL_DrawPostPic(int32_t lump);

// Decodes a compressed picture of `lumpsize` bytes at bufferofs in stretch mode, shows it when
// `flip` is set, and fades its palette in. Decoding stops where the lump or the buffer ends.
void VL_DecompressLBM(const lbm_t* lbm, int32_t lumpsize, boolean flip);

// Fills a rectangle with a repeating picture; (offx, offy) is the tile's pixel at the
// rectangle's top-left, offx in units of 4 pixels.
void DrawTiledRegion(int32_t x, int32_t y, int32_t width, int32_t height, int32_t offx,
                     int32_t offy, const pic_t* tile);

}  // namespace zorv
