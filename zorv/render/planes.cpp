/*
 * Prepares a level's floor, ceiling and sky from icons in the first map row, then paints what the
 * wall posts leave uncovered. SetPlaneViewSize comes first: it sets floor and either ceiling or
 * the skydata block with skysegs pointing into it. DrawPlanes turns the clip rows in posts into
 * horizontal spans for DrawHLine; under a sky, DrawSky fills the part above the walls with
 * vertical posts instead. DrawRow and DrawSkyPost read colours through shadingtable, so the light
 * is chosen before they run.
 */
#include "render/planes.h"

#include <algorithm>
#include <cstdio>

#include "actors/actor.h"
#include "base/errors.h"
#include "base/fixed.h"
#include "base/wad.h"
#include "base/zone.h"
#include "gfx/bars.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "render/light_levels.h"
#include "render/scalers.h"
#include "render/view.h"
#include "render/walls.h"
#include "world/map.h"

namespace zorv {

int32_t sky;
int32_t oldsky = -1;
int32_t horizonheight;
int32_t centerskypost;
byte* skydata;
byte* skysegs[FINEANGLES];
const byte* floor;
const byte* ceiling;

namespace {

constexpr int32_t kMapRowBytes = 256;
constexpr int32_t kDarkestRow = 31;
constexpr int32_t kFlatHeader = 8;
constexpr int32_t kFlatSize = 128;
constexpr int32_t kFlatBytes = kFlatSize * kFlatSize;
constexpr int32_t kFlats = 16;
constexpr int32_t kSkyHalfRows = 200;
constexpr int32_t kSkyHalfBytes = SKYCOLUMNS * kSkyHalfRows;
constexpr int32_t kSkyBytes = SKYCOLUMNS * SKYROWS;
constexpr int32_t kSkyBlock = 2 * kSkyBytes;
constexpr int32_t kSkyLayoutRows = 200;  // the sky is drawn as if the screen had this many

// Level icons in the first map row.
constexpr word kFloorFirst = 180;
constexpr word kCeilingFirst = 198;
constexpr word kSkyFirst = 234;
constexpr int32_t kSkies = 6;
constexpr word kHorizonLow = 90, kHorizonLowLast = 97;
constexpr word kHorizonHigh = 450, kHorizonHighLast = 457;
constexpr word kLightningIcon = 377;
constexpr int32_t kSkyPostBase = 148;
constexpr int32_t kSkyPostStep = 6;

// Where each floor and ceiling row's span began.
int32_t xstarts[MAXSCREENHEIGHT];

const byte* FlatPixels(int32_t number) {
    if (number < 1 || number > kFlats) Error("Illegal Floor/Ceiling Tile = %d\n", number);
    const int32_t lump = GetFloorCeilingLump(number);
    if (W_LumpLength(lump) < kFlatHeader + kFlatBytes) {
        Error("Floor picture %.8s holds %d bytes; it needs %d.", W_GetNameForNum(lump),
              W_LumpLength(lump), kFlatHeader + kFlatBytes);
    }
    return W_CacheLumpNum<const byte>(lump, PU_LEVELSTRUCT) + kFlatHeader;
}

int32_t HorizonHeight(word icon) {
    // The two icon ranges form one scale: 90 to 97 give heights 1 to 8, and 450 to 457 give 9 to
    // 16.
    if (icon >= kHorizonLow && icon <= kHorizonLowLast) return icon - 89;
    if (icon >= kHorizonHigh && icon <= kHorizonHighLast) return icon - 441;
    Error(
        "Put a valid horizon height icon (%d-%d or %d-%d) in plane 1 at (1,0) over the sky; "
        "it holds %d.",
        kHorizonLow, kHorizonLowLast, kHorizonHigh, kHorizonHighLast, icon);
}

int32_t SkyLump(int32_t offset) {
    // Sky n uses two lumps after SKYSTART, 2n - 1 for its lower half and 2n for its upper, so sky
    // 1 takes offsets 1 and 2.
    const int32_t lump = W_GetNumForName("SKYSTART") + offset;
    if (lump >= W_NumLumps() || W_LumpLength(lump) < kSkyHalfBytes)
        Error("Sky picture %d needs %d bytes.", lump, kSkyHalfBytes);
    return lump;
}

byte* ShadeRow(int32_t row) {
    return colormap + std::clamp(row, 0, kDarkestRow) * kMapRowBytes;
}

// The first sky row of the columns: the sky's 400 rows hold what any view shows of them.
int32_t FirstSkyRow(int32_t c, int32_t shown) {
    if (centerskypost < c) return 0;
    // The upper bound leaves room for the rows shown: with 200 shown the start is at most row 199,
    // which keeps the post inside its 400-row column.
    return std::clamp(centerskypost - c, 0, std::max(SKYROWS - 1 - shown, 0));
}

void DrawSkyPost(byte* dest, const byte* src, int32_t height) {
    const int32_t screen = std::max(iGLOBAL_SCREENHEIGHT, 1);
    const byte* const shades = shadingtable;
    const int32_t pitch = linewidth;
    // Sky rows are counted as on a 200-row screen: at 400 rows each is drawn twice, and screen row
    // 399 reads src[199].
    for (int32_t k = 0; k < height; k++, dest += pitch) *dest = shades[src[k * 200 / screen]];
}

void DrawRow(int32_t count, byte* dest, const byte* picture, uint32_t f, uint32_t step) {
    // f packs both coordinates, v in the high half and u in the low. The top seven bits of each
    // pick the texel, so a position past 127 wraps to 0 without a test; u chooses the run of 128
    // bytes and v the byte within it.
    const byte* const shades = shadingtable;
    // Unrolled: in this short loop, counting is as much work as the pixel.
#pragma GCC unroll 4
    for (int32_t i = 0; i < count; i++, f += step)
        dest[i] = shades[picture[((f >> 9) & 0x7F) * kFlatSize + (f >> 25)]];
}

}  // namespace

int32_t GetFloorCeilingLump(int32_t num) {
    char name[9];
    std::snprintf(name, sizeof name, "FLRCL%d", num);
    return W_GetNumForName(name);
}

boolean SkyExists() {
    return MapSpot(1, 0, PLANE_WALLS) >= kSkyFirst;
}

void MakeSkyData() {
    // Joins the two halves into columns of 400 contiguous rows, upper half first, so that a sky
    // post can run across the seam. skydata must already be allocated and sky must not be 0.
    const byte* upper = W_CacheLumpNum<const byte>(SkyLump(2 * sky), PU_STATIC);
    const byte* lower = W_CacheLumpNum<const byte>(SkyLump(2 * sky - 1), PU_STATIC);
    for (int32_t c = 0; c < SKYCOLUMNS; c++) {
        std::copy_n(upper + c * kSkyHalfRows, kSkyHalfRows, skydata + c * SKYROWS);
        std::copy_n(lower + c * kSkyHalfRows, kSkyHalfRows, skydata + c * SKYROWS + kSkyHalfRows);
    }
}

void SetPlaneViewSize() {
    // An oldsky above 0 means skydata is still held from an earlier call, so it is freed before a
    // new sky is chosen.
    if (oldsky > 0) {
        Z_Free(skydata);
        skydata = nullptr;
        oldsky = -1;
    }
    sky = 0;
    lightning = false;

    const word c = MapSpot(1, 0, PLANE_WALLS);
    int32_t ceilingnumber = 0;
    if (c < kSkyFirst) {
        ceilingnumber = c - kCeilingFirst + 1;
    } else {
        sky = c - kSkyFirst + 1;
        if (sky > kSkies) Error("Illegal Sky Tile = %d\n", sky);
        horizonheight = HorizonHeight(MapSpot(1, 0, PLANE_OBJECTS));
        if (MapSpot(4, 0, PLANE_OBJECTS) == kLightningIcon) lightning = true;
    }

    floor = FlatPixels(MapSpot(0, 0, PLANE_WALLS) - kFloorFirst + 1);
    ceiling = sky != 0 ? nullptr : FlatPixels(ceilingnumber);

    W_GetNumForName("SKYSTART");
    if (sky == 0) return;
    const int32_t a = SkyLump(2 * sky - 1);
    const int32_t b = SkyLump(2 * sky);
    // Both halves stay PU_STATIC until the copy is done, so allocating the block cannot purge
    // them.
    W_CacheLumpNum<const byte>(a, PU_STATIC);
    W_CacheLumpNum<const byte>(b, PU_STATIC);
    centerskypost = kSkyPostBase - kSkyPostStep * horizonheight;
    oldsky = sky;
    Z_MallocOwned<byte>(kSkyBlock, PU_STATIC, skydata);
    MakeSkyData();
    W_CacheLumpNum<const byte>(a, PU_CACHE);
    W_CacheLumpNum<const byte>(b, PU_CACHE);
    for (int32_t angle = 0; angle < FINEANGLES; angle++) {
        // The sky repeats every 512 of the 2048 fine angles, with two angles to a column and the
        // columns running backwards: angle 0 takes column 255 and angle 511 column 0. Each pointer
        // includes centerskypost, which DrawSky and DrawFullSky subtract again.
        const int32_t x = 511 - (angle & 511);
        skysegs[angle] = skydata + centerskypost + (x >> 1) * SKYROWS;
    }
}

void SetFCLightLevel(int32_t height) {
    SetLightLevel(height);
}

void DrawHLine(int32_t xleft, int32_t xright, int32_t y) {
    if (y == centery) return;
    const byte* picture;
    int32_t d;
    if (y > centery) {
        picture = floor;
        // d grows with nearness. For 50 rows below centery and a divisor of 32 it is 50 * 8192 /
        // 32 = 12800; half of that, 6400, is the height of a wall storey covering 100 rows, the
        // scale SetLightLevel is given for walls too.
        d = ((y - centery) << 13) / std::max(maxheight - pheight + 32, 1);
    } else {
        picture = ceiling;
        if (picture == nullptr) return;
        d = ((centery - y) << 13) / std::max(pheight, 1);
    }
    d = std::max(d, 1);
    SetFCLightLevel(d >> 1);
    int32_t sx = viewsin * 256 / d;
    int32_t sy = viewcos * 256 / d;
    // Starts at the point straight ahead and steps back centerx - xleft pixels to the span's left
    // end. u and v hold half the map position in 16 bits, so the picture repeats every 0x20000
    // units of viewx.
    const int32_t u =
        (viewx >> 1) + FixedMulShift(sy, scale, 2) - FixedMulShift(sx, centerx - xleft, 2);
    const int32_t v =
        (viewy >> 1) - FixedMulShift(sx, scale, 2) - FixedMulShift(sy, centerx - xleft, 2);
    sx >>= 2;
    sy >>= 2;
    const uint32_t f = (static_cast<uint32_t>(v) << 16) + (static_cast<uint32_t>(u) & 0xFFFF);
    const uint32_t step = (static_cast<uint32_t>(sy) << 16) + (static_cast<uint32_t>(sx) & 0xFFFF);
    DrawRow(xright - xleft + 1, bufferofs + ylookup[y] + xleft, picture, f, step);
}

void DrawPlanes() {
    const int32_t width = viewwidth;
    const int32_t height = viewheight;
    if (sky != 0) {
        DrawSky();
    } else {
        int32_t p = 0;
        int32_t e = 0;
        for (int32_t x = 0; x < width; x++, p = e) {
            // Rows 0 to e - 1 are ceiling in column x. A row that appears records its start, and
            // one that ends is drawn up to x - 1: clips of 5, 5, 3 draw rows 4 and 3 from column 0
            // to 1 when x is 2, and leave rows 0 to 2 open.
            e = posts[x].ceilingclip;
            for (int32_t row = p; row < e; row++) xstarts[row] = x;
            for (int32_t row = p - 1; row >= e; row--) DrawHLine(xstarts[row], x - 1, row);
        }
        for (int32_t row = e - 1; row >= 0; row--) DrawHLine(xstarts[row], width - 1, row);
    }
    // The floor works the same way from below: floorclip is the last row that is not floor, so
    // starting at height - 1 means no row is open yet.
    int32_t p = height - 1;
    int32_t e = height - 1;
    for (int32_t x = 0; x < width; x++, p = e) {
        e = posts[x].floorclip;
        for (int32_t row = e + 1; row <= p; row++) xstarts[row] = x;
        for (int32_t row = p + 1; row <= e; row++) DrawHLine(xstarts[row], x - 1, row);
    }
    for (int32_t row = e + 1; row < height; row++) DrawHLine(xstarts[row], width - 1, row);
}

void DrawSky() {
    shadingtable =
        fog || !lightning ? ShadeRow(NORMALLIGHTROW) : ShadeRow(basemaxshade - 6 - lightninglevel);
    const int32_t screen = std::max(iGLOBAL_SCREENHEIGHT, 1);
    const int32_t shown = viewheight * kSkyLayoutRows / screen;
    const int32_t c =
        centery * kSkyLayoutRows / screen - (shown >> 1) + ((maxheight - player->z) >> 3);
    const int32_t r = FirstSkyRow(c, shown);
    byte* const view = bufferofs;
    for (int32_t x = 0; x < viewwidth; x++) {
        const int32_t h = posts[x].ceilingclip;
        if (h <= 0) continue;
        const byte* src =
            skysegs[(pixelangle[x] + viewangle) & (FINEANGLES - 1)] - centerskypost + r;
        DrawSkyPost(view + x, src, h);
    }
}

void DrawFullSky() {
    if (skydata == nullptr) return;
    shadingtable =
        fog || !lightning ? ShadeRow(NORMALLIGHTROW) : ShadeRow(basemaxshade - 5 - lightninglevel);
    byte* const saved = bufferofs;
    // The shift is for this function alone; bufferofs is shared with the other drawers and is put
    // back at the end.
    bufferofs += screenofs;
    const int32_t screen = std::max(iGLOBAL_SCREENHEIGHT, 1);
    const int32_t c = centery + ((maxheight - player->z) >> 3) - (viewheight >> 1);
    const int32_t r = FirstSkyRow(c, viewheight * kSkyLayoutRows / screen);
    for (int32_t x = 0; x < viewwidth; x++) {
        const byte* src =
            skysegs[(pixelangle[x] + viewangle) & (FINEANGLES - 1)] - centerskypost + r;
        DrawSkyPost(bufferofs + x, src, viewheight);
    }
    bufferofs = saved;
}

void MakeSkyTile(byte* tile) {
    if (skydata == nullptr) return;
    // Takes every second sky column, and since 204800 / 65536 is 3.125, the 64 rows span 200 rows
    // of sky from centerskypost down.
    for (int32_t i = 0; i < 64; i++)
        for (int32_t j = 0; j < 64; j++) tile[i * 64 + j] = skysegs[4 * i][(j * kSkyBlock) >> 16];
}

}  // namespace zorv
