// The column-post pictures and the drawers that scale them into the view: sprites clipped per
// column against the wall posts, and the single columns that doors and masked walls draw.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

// A picture of column posts: each column is a run of posts (top row, length, pixels) ended by
// a top row of 255.
struct patch_t {
    int16_t origsize;  // the frame it was cut from: 64 or 128
    int16_t width;
    int16_t height;
    int16_t leftoffset;
    int16_t topoffset;
    uint16_t collumnofs[];  // byte offset of each column from the lump's start
};
// The same with translucent runs, whose third byte is 254 instead of pixels.
struct transpatch_t {
    int16_t origsize;
    int16_t width;
    int16_t height;
    int16_t leftoffset;
    int16_t topoffset;
    int16_t translevel;
    uint16_t collumnofs[];
};

// The drawers' shared state.
extern int32_t dc_invscale;  // 16.16 screen rows per picture row
extern int32_t dc_iscale;    // picture rows per screen row
extern fixed dc_texturemid;
extern fixed sprtopoffset;  // 16.16 screen row of the picture's row 0
extern int32_t dc_yl, dc_yh;
extern byte* dc_source;
extern byte* shadingtable;  // the colour-map row in use

void ScaleMaskedPost(byte* column, byte* dest);
void ScaleTransparentPost(byte* column, byte* dest, int32_t level);

// An unscaled, unshaded 2-D picture placed by its offsets.
void DrawNormalSprite(int32_t x, int32_t y, int32_t lump);

}  // namespace zorv
