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

extern int32_t centeryclipped;  // the centre row of the clipped drawers

struct visobj_t;

// A picture cached and checked: every column offset lies in the lump and every run of posts
// ends inside it, so the drawers need no tests. A damaged picture is a fatal error.
const patch_t* CachePatch(int32_t lump, int32_t tag);
const transpatch_t* CacheTransPatch(int32_t lump, int32_t tag);

// The 3-D sprites, clipped per column against the wall posts.
void ScaleShape(visobj_t* sprite);
void ScaleTransparentShape(visobj_t* sprite);
void ScaleSolidShape(visobj_t* sprite);

// One column of posts, shaded and clipped to the view's rows.
void ScaleMaskedPost(byte* column, byte* dest);
void ScaleTransparentPost(byte* column, byte* dest, int32_t level);
void ScaleSolidMaskedPost(int32_t colour, byte* column, byte* dest);
// The same for pictures drawn over everything, about centeryclipped.
void ScaleClippedPost(byte* column, byte* dest);
void ScaleTransparentClippedPost(byte* column, byte* dest, int32_t level);

// Rows dc_yl .. dc_yh inclusive of dest's column.
void R_DrawColumn(byte* dest);
void R_TransColumn(byte* dest);
void R_DrawClippedColumn(byte* dest);

// The weapon overlay and screen sprites, placed on a 320 x 200 layout and scaled by
// weaponscale; DrawScreenSprite(x, y) is ScaleWeapon(x - 160, y - 200).
void ScaleWeapon(int32_t xoff, int32_t y, int32_t lump);
void DrawScreenSprite(int32_t x, int32_t y, int32_t lump);
// A picture stretched across the view (the net, the gas mask).
void DrawScreenSizedSprite(int32_t lump);
void DrawUnScaledSprite(int32_t x, int32_t y, int32_t lump, int32_t shade);
// type 1: translucent
void DrawPositionedScaledSprite(int32_t x, int32_t y, int32_t lump, int32_t height, int32_t type);
// The local player's weapon.
void DrawPlayerWeapon();

// An unscaled, unshaded 2-D picture placed by its offsets.
void DrawNormalSprite(int32_t x, int32_t y, int32_t lump);

}  // namespace zorv
