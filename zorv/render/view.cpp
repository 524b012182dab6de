/*
 * Works out the geometry of the 3-D view from the screen's resolution and the chosen view size,
 * and keeps it in globals for the drawers. SetViewSize picks a size table, lays out the bars,
 * places the window, and then calls SetViewDelta and CalcProjection, which both need the new
 * centerx. SetupScreen runs it first and then paints what surrounds the view. The focal width can
 * change between size changes without the column angles being rebuilt.
 */
#include "render/view.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>

#include "base/errors.h"
#include "base/wad.h"
#include "base/zone.h"
#include "gfx/fonts.h"
#include "gfx/pictures.h"
#include "gfx/resolution.h"
#include "gfx/text.h"
#include "hud/status_bar.h"
#include "render/frame.h"
#include "state/trig_tables.h"

namespace zorv {

int16_t pixelangle[MAXVIEWWIDTH];

int32_t centerx;
int32_t centery;
fixed centeryfrac;
int32_t screenofs;
int32_t focalwidth;
int32_t scale;
uint32_t heightnumerator;
fixed weaponscale;
int32_t yzangleconverter;
int32_t StatusBar;
int32_t netlump, gmasklump, G_gmasklump;
int32_t preindex;
int32_t pretics[3];

fixed viewx, viewy;
int32_t viewangle;
fixed viewsin, viewcos;
int32_t c_startx, c_starty;
int32_t pheight, nonbobpheight;
int32_t doublestep;

namespace {

using ViewSizeTable = std::array<int32_t, NUMVIEWSIZES * 2>;

constexpr ViewSizeTable kViewSizes320 = {
    80,  48,  128, 72,  160, 88,  192, 104, 224, 120, 256,
    136, 288, 152, 320, 168, 320, 184, 320, 200, 320, 200,
};
constexpr ViewSizeTable kViewSizes640 = {
    380, 336, 428, 352, 460, 368, 492, 384, 524, 400, 556,
    416, 588, 432, 640, 448, 640, 464, 640, 480, 640, 480,
};
constexpr ViewSizeTable kViewSizes800 = {
    556, 488, 588, 504, 620, 520, 652, 536, 684, 552, 716,
    568, 748, 584, 800, 600, 800, 600, 800, 600, 800, 600,
};

constexpr int32_t kDefaultViewSize = 8;
constexpr int32_t kLargestFramedSize = 7;  // sizes up to this show both bars round the view
constexpr int32_t kTopBarHeight = 16;
constexpr int32_t kBottomBarHeight = 16;
constexpr int32_t kKillRowHeight = 24;
// The weapon overlay is drawn for a 200-row screen, 168 rows above the bottom bar.
constexpr int32_t kWeaponRows = 168;
constexpr int32_t kLayoutRows = 200;
// 16.16 horizon rows per fine angle of look on a 200-row screen.
constexpr int32_t kLookRowsFactor = 44933;
constexpr int32_t kNominalFocal = 160;

const char* const kTablesLump = "tables";
const char* const kCPUJape = "Buy a 486! :)";
constexpr int32_t kCPUJapeX = 160;
constexpr int32_t kCPUJapeY = 126;

// The span points into the cached lump and owns nothing, so callers read it under PU_STATIC and
// change the tag only when they are done.
std::span<const uint8_t> CachedTables(int32_t tag) {
    const int32_t lump = W_GetNumForName(kTablesLump);
    const auto* data = W_CacheLumpNum<const uint8_t>(lump, tag);
    return {data, static_cast<size_t>(W_LumpLength(lump))};
}

}  // namespace

std::array<int32_t, NUMVIEWSIZES* 2> viewsizes = kViewSizes320;

void BuildTables() {
    ReadTrigTables(CachedTables(PU_STATIC));
    W_CacheLumpName(kTablesLump, PU_CACHE, CvtNull, 1);

    netlump = W_GetNumForName("net1");
    gmasklump = W_GetNumForName("p_gmask");
    G_gmasklump = gmasklump;

    preindex = 0;
    // One whole tic in each slot gives readers a usable time before three frames have been
    // measured.
    std::fill(std::begin(pretics), std::end(pretics), FRACUNIT);

    if (!quiet) std::printf("ZV_DRAW: Tables Initialized\n");
}

void SetViewSize(int32_t size) {
    const int32_t width = iGLOBAL_SCREENWIDTH;
    const int32_t height = iGLOBAL_SCREENHEIGHT;
    // Every width takes its own table, so that a return to 320 does not keep a wider one.
    viewsizes = width == 640 ? kViewSizes640 : width == 800 ? kViewSizes800 : kViewSizes320;

    // The cast turns a negative size into a huge one, so one comparison rejects both ends: -1 and
    // 11 both become 8. viewsize is corrected too, since SetupScreen reads it again after this
    // call.
    if (static_cast<uint32_t>(size) >= NUMVIEWSIZES) {
        std::printf("Illegal screen size = %d\n", size);
        size = kDefaultViewSize;
        viewsize = kDefaultViewSize;
    }

    viewwidth = viewsizes[size * 2];
    viewheight = viewsizes[size * 2 + 1];
    // Kept apart because viewheight may be cut below, while the horizon and the weapon scale use
    // the table's figure. At 320 x 200, size 8 with the kill row is cut from 184 rows to 160, yet
    // centery stays 92.
    const int32_t tableheight = viewheight;

    int32_t maxheight = height;
    if (StatusBar & STATUS_KILLROW) maxheight -= kKillRowHeight;
    StatusBar &= ~(STATUS_STATSINVIEW | STATUS_BOTTOMBAR | STATUS_TOPBAR);
    int32_t top = 0;
    if (size <= kLargestFramedSize) {
        StatusBar |= STATUS_BOTTOMBAR | STATUS_TOPBAR;
        maxheight -= kTopBarHeight + kBottomBarHeight;
        top = kTopBarHeight;
    } else if (size == kDefaultViewSize) {
        StatusBar |= STATUS_STATSINVIEW | STATUS_TOPBAR;
        maxheight -= kTopBarHeight;
        top = kTopBarHeight;
    } else if (size == kDefaultViewSize + 1) {
        StatusBar |= STATUS_STATSINVIEW;
    }

    // On a 200-row screen, size 0 gives (48 << 16) / 168 = 18724, about 0.29; from size 7 up the
    // minimum is 168 and the scale is exactly 65536.
    weaponscale = (std::min(height * kWeaponRows / kLayoutRows, tableheight) << 16) / kWeaponRows;

    centerx = viewwidth >> 1;
    centery = tableheight >> 1;
    centeryfrac = centery << 16;
    yzangleconverter = tableheight * kLookRowsFactor / height;

    if (maxheight > tableheight) {
        // Centres a short view between the bars: size 0 at 320 x 200 has 168 rows free for 48, so
        // top becomes 16 + 60 = 76.
        top += (maxheight - tableheight) >> 1;
    } else {
        viewheight = maxheight;
    }
    screenofs = ((width - viewwidth) >> 1) + ylookup[top];

    // Any bend from ChangeFocalWidth is dropped here, so a size change restores the normal
    // projection.
    focalwidth = iGLOBAL_FOCALWIDTH;
    SetViewDelta();
    CalcProjection();
}

void SetViewDelta() {
    const int32_t width = iGLOBAL_SCREENWIDTH;
    if (width == 320 || width == 640 || width == 800) scale = centerx * focalwidth / kNominalFocal;
    // The product is made unsigned before the shift. With focalwidth 160 and centerx 160 it is
    // 2560 << 18 = 671088640, so a depth of one tile (65536) projects to 10240.
    heightnumerator = static_cast<uint32_t>((focalwidth / 10) * centerx) << 18;
}

void ResetFocalWidth() {
    focalwidth = iGLOBAL_FOCALWIDTH;
    SetViewDelta();
}

void ChangeFocalWidth(int32_t amount) {
    // The amount is added to the resolution's own focal width, not to the current one, so repeated
    // calls do not add up.
    focalwidth = iGLOBAL_FOCALWIDTH + amount;
    SetViewDelta();
}

void CalcProjection() {
    const std::vector<int32_t> angles = ReadProjectionAngles(CachedTables(PU_STATIC));
    W_CacheLumpName(kTablesLump, PU_CACHE, CvtNull, 1);

    const int32_t count = static_cast<int32_t>(angles.size());
    // The half view takes its angles from the middle of equal steps through the table. With 4
    // angles and centerx 2, step is 2.0 and the entries read are 1 and 3; the index stays below
    // count.
    const int32_t step = (count << 16) / centerx;
    int32_t frac = step >> 1;
    for (int32_t i = 0; i < centerx; i++) {
        const auto a = static_cast<int16_t>(angles[frac >> 16]);
        // Works outwards from the centre, mirroring each angle: the left column gets it positive,
        // the right one negative.
        pixelangle[centerx - 1 - i] = a;
        pixelangle[centerx + i] = static_cast<int16_t>(-a);
        frac += step;
    }
}

void SetupScreen(boolean flip) {
    // Comes first because the tests below rely on viewsize having been brought into range.
    SetViewSize(viewsize);
    // Views narrower than the screen stand on the tiled background.
    if (viewsize < kLargestFramedSize) {
        const auto* tile = W_CacheLumpName<const pic_t>("backtile", PU_CACHE, Cvt_pic_t, 1);
        DrawTiledRegion(0, kTopBarHeight, iGLOBAL_SCREENWIDTH,
                        iGLOBAL_SCREENHEIGHT - kTopBarHeight - kBottomBarHeight, 0, kTopBarHeight,
                        tile);
        if (viewsize == 0) DrawCPUJape();
    }
    DrawPlayScreen(true);
    if (flip) ThreeDRefresh();
}

void DrawCPUJape() {
    CurrentFont = tinyfont;
    int32_t width = 0;
    int32_t height = 0;
    VW_MeasurePropString(kCPUJape, width, height);
    // Centred on column 160. At 320 x 200 without the kill row the smallest view covers rows 76 to
    // 123, so row 126 falls just under it.
    DrawGameString(kCPUJapeX - width / 2, kCPUJapeY, kCPUJape, true);
}

}  // namespace zorv
