/*
 * Draws menu pages into two off-screen buffers and projects one of them, as the face of a thin
 * four-sided board, onto the frame buffer. SetupMenuBuf comes first; a page change is
 * SetAlternateMenuBuf, then the drawing calls, then FlipMenuBuf, and until that last call
 * RefreshMenuBuf draws nothing. For a frame, PositionMenuBuf turns the planes into one BoardColumn
 * per screen column, keeps the tallest, and scales the columns into place. The primitives and the
 * renderer share menubuf, which FlipMenuBuf points back at the old page for the first half of a
 * turn.
 */
#include "menus/menu_board.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "base/errors.h"
#include "base/fixed.h"
#include "base/wad.h"
#include "base/zone.h"
#include "gfx/bars.h"
#include "gfx/fonts.h"
#include "gfx/pictures.h"
#include "gfx/text.h"
#include "gfx/video.h"
#include "input/clock.h"
#include "menus/menu_loop.h"
#include "render/frame.h"
#include "render/light_levels.h"
#include "render/scalers.h"
#include "render/view.h"
#include "state/play_state.h"
#include "state/settings.h"
#include "state/trig_tables.h"

namespace zorv {

// The page that the primitives write to and that a frame shows; null until SetupMenuBuf and after
// ShutdownMenuBuf.
byte* menubuf = nullptr;
int32_t alternatemenubuf = 0;
// 1 from SetAlternateMenuBuf to FlipMenuBuf. While it is set RefreshMenuBuf returns at once, so it
// does not show a half-drawn page.
int32_t readytoflip = 0;
boolean MenuBufStarted = false;
int32_t titleyoffset = 0;
char titlestring[MENUTITLELENGTH] = "";

namespace {

std::array<std::array<byte, MENUBUFSIZE>, 2> menubuffers;
// One title per page. titlestring is the copy on show, replaced in ShowBuffer together with the
// page so that both change in the same frame.
char menutitles[2][MENUTITLELENGTH];
boolean BackgroundDrawn = false;

constexpr int32_t kBlankBoardOffset = 8;  // the blank board's pixels in the lump "plane"
constexpr int32_t kEdgeTextureOffset = 2;
constexpr int32_t kBoardTexture = -1;  // a plane that shows menubuf
constexpr int32_t kScreenWidth = 320;
constexpr int32_t kScreenHeight = 200;
constexpr int32_t kCenterRow = 100;
constexpr int32_t kMinDepth = 9984;
constexpr int32_t kProjection = 241;
// Divided by the depth this gives a height in quarter pixels. From MENUBOARDDISTANCE the front
// face is 0x40400 - 0x4000 = 246784 away, and 156000000 / 246784 = 632 quarter pixels are 158
// rows, one for each row of a page.
constexpr int32_t kHeightNumerator = 156000000;
constexpr int32_t kBoardDrop = 2560;  // the board sits 10 pixels below the screen's centre
constexpr int32_t kShadeRow = 16;
constexpr int32_t kTabWidth = 20;
constexpr int32_t kCPrintLimit = 128;
constexpr byte kUpRow = 13;
constexpr byte kDownRow = 25;

// One side of the board seen from above, a line from (x1, y1) to (x2, y2). texture is a lump
// number or kBoardTexture.
struct plane_t {
    int32_t x1, y1, x2, y2;
    int32_t texturewidth;
    int32_t texture;
    int32_t origheight;
};

constexpr int32_t kBoardHalfWidth = 0x4000;
constexpr int32_t kBoardTop = -0x24000;
constexpr int32_t kBoardBottom = 0x23fff;
// The last page column with 10 fraction bits: 0x47fff >> 10 = 287, which is MENUBUFWIDTH - 1.
constexpr int32_t kBoardTextureWidth = 0x47fff;
constexpr int32_t kMaxPlanes = 10;
std::array<plane_t, kMaxPlanes> planelist;
int32_t planeptr = 0;  // planelist[0] up to here are in use

// A plane as seen from the viewer, nearest first by its greater height.
struct ViewPlane {
    // Screen columns and heights of the left and right ends; InterpolatePlane draws nothing when
    // x1 is greater than x2.
    int32_t x1, x2, h1, h2;
    int32_t texturestart, textureend;
    int32_t texture, origheight;
    int32_t key;
};

// One screen column of the board: its height and where its texture column starts.
struct BoardColumn {
    // -1 loses against the height of a plane and is skipped by DrawPlanePosts, so an uncovered
    // column keeps the background.
    int32_t wallheight = -1;
    int32_t offset = 0;
    int32_t texture = kBoardTexture;
    int32_t origheight = MENUBUFHEIGHT;
};
std::array<BoardColumn, kScreenWidth> columns;

void RequireStarted(const char* name) {
    if (!MenuBufStarted) Error("Called %s without menubuf started\n", name);
}

// The length is checked here so that callers may read a whole page from the result. The lump is
// cached as PU_CACHE, so use the pointer at once and do not keep it.
const byte* BlankBoard() {
    const int32_t lump = W_GetNumForName("plane");
    if (W_LumpLength(lump) < kBlankBoardOffset + MENUBUFSIZE)
        Error("The blank menu board is too short\n");
    return W_CacheLumpNum<byte>(lump, PU_CACHE) + kBlankBoardOffset;
}

void CheckRect(const char* name, int32_t x, int32_t y, int32_t w, int32_t h) {
    // x + w may reach 287 at most, so a rectangle from column 0 can be no wider than 287; the row
    // limit works the same way with 157.
    if (x < 0 || x + w > MENUBUFWIDTH - 1) Error("%s: x is out of range\n", name);
    if (y < 0 || y + h > MENUBUFHEIGHT - 1) Error("%s: y is out of range\n", name);
}

byte* Pixel(int32_t x, int32_t y) {
    return menubuf + x * MENUBUFHEIGHT + y;
}

bool Inside(int32_t x, int32_t y) {
    return x >= 0 && x < MENUBUFWIDTH && y >= 0 && y < MENUBUFHEIGHT;
}

// The patch's posts drawn through `paint` (pixel in, pixel out) after the bounds check.
template <typename Paint>
void DrawPatch(const char* name, int32_t x, int32_t y, int32_t lump, Paint paint) {
    const patch_t* p = CachePatch(lump, PU_CACHE);
    const int32_t left = x - p->leftoffset;
    const int32_t top = y - p->topoffset;
    if (left < 0 || left + p->width > MENUBUFWIDTH - 1) Error("%s: x is out of range\n", name);
    if (top < 0 || top + p->height > MENUBUFHEIGHT - 1) Error("%s: y is out of range\n", name);
    const byte* base = reinterpret_cast<const byte*>(p);
    for (int32_t c = 0; c < p->width; c++) {
        // A post is a start row, a count and that many pixels; a start row of 0xff ends the
        // column.
        for (const byte* post = base + p->collumnofs[c]; post[0] != 0xff; post += 2 + post[1]) {
            const int32_t row = top + post[0];
            // A post's length need not agree with the height in the patch header, which is all the
            // check above saw. Pixels past the page's foot would land in the next column.
            const int32_t rows = std::min<int32_t>(post[1], MENUBUFHEIGHT - row);
            byte* dest = Pixel(left + c, row);
            for (int32_t i = 0; i < rows; i++) dest[i] = paint(post[2 + i]);
        }
    }
}

// Shades the pixels already on the page through one 256-byte row of the colormap, so going over a
// pixel twice shades it twice.
void ShadeLine(int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t n, boolean up) {
    const byte* shade = colormap + (up ? kUpRow : kDownRow) * 256;
    for (int32_t i = 0; i < n; i++) {
        byte* p = Pixel(x + i * dx, y + i * dy);
        *p = shade[*p];
    }
}

// Draws the glyph columns of one character at (x, y) through `paint`; pixels outside the page
// are skipped. Returns the glyph's width.
template <typename Font, typename Paint>
int32_t DrawGlyph(const Font& font, char c, int32_t x, int32_t y, Paint paint) {
    const int32_t width = GlyphWidth(font, c);
    if (width <= 0) return 0;
    const byte* source = GlyphColumns(font, c);
    for (int32_t col = 0; col < width; col++, source += font.height)
        for (int32_t row = 0; row < font.height; row++)
            if (Inside(x + col, y + row)) paint(Pixel(x + col, y + row), source[row]);
    // The full width, even when part of the glyph was clipped, so the next character's place does
    // not depend on clipping.
    return width;
}

// A point exactly on the line counts as 1. The products need 64 bits: for the front face 0x47fff *
// 246784 is already far beyond 32.
int32_t SideOfLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t px, int32_t py) {
    const int64_t side = int64_t(y2 - y1) * int64_t(px - x1) - int64_t(x2 - x1) * int64_t(py - y1);
    return side < 0 ? -1 : 1;
}

struct Viewer {
    fixed x, y, sin, cos;
};

// Turns a map point into a screen column and a height. The depth floor of 9984 keeps the divisor
// from zero and caps the height at 15625. Seen straight on, the front face's ends y = -0x24000 and
// y = 0x23fff land on columns 304 and 17, which makes 288 screen columns for the 288 of a page.
void GetPoint(const Viewer& v, int32_t x, int32_t y, int32_t& column, int32_t& height) {
    const fixed dx = x - v.x;
    const fixed dy = y - v.y;
    const int32_t depth = std::max(FixedMul(dx, v.cos) - FixedMul(dy, v.sin), kMinDepth);
    const int32_t lateral = FixedMul(dx, v.sin) + FixedMul(dy, v.cos);
    column = std::max<int32_t>(int32_t(int64_t(lateral) * kProjection / depth) + 160, 0);
    height = kHeightNumerator / depth;
}

int32_t CalcPlanes(const Viewer& v, std::array<ViewPlane, kMaxPlanes>& out) {
    for (int32_t i = 0; i < planeptr; i++) {
        const plane_t& pl = planelist[i];
        ViewPlane& vp = out[i];
        // The viewer's side decides which end is on the left. The ends and the texture's direction
        // swap together, so each end of the plane keeps its own texture column.
        if (SideOfLine(pl.x1, pl.y1, pl.x2, pl.y2, v.x, v.y) < 0) {
            GetPoint(v, pl.x1, pl.y1, vp.x1, vp.h1);
            GetPoint(v, pl.x2, pl.y2, vp.x2, vp.h2);
            vp.texturestart = pl.texturewidth;
            vp.textureend = 0;
        } else {
            GetPoint(v, pl.x2, pl.y2, vp.x1, vp.h1);
            GetPoint(v, pl.x1, pl.y1, vp.x2, vp.h2);
            vp.texturestart = 0;
            vp.textureend = pl.texturewidth;
        }
        vp.texture = pl.texture;
        vp.origheight = pl.origheight;
        vp.key = std::max(vp.h1, vp.h2);
    }
    return planeptr;
}

// Walks the plane from left to right. The height changes in even steps, but the texture column is
// a quotient of two linear terms, because even steps on the screen are not even steps along a
// slanted plane. With both ends 632 high, ih1 and ih2 are both 103 and cancel out; step 144 of 288
// then gives 9215 >> 6 = column 143.
void InterpolatePlane(const ViewPlane& p) {
    if (p.h1 < 1 || p.h2 < 1 || p.x1 >= kScreenWidth || p.x1 > p.x2) return;
    const int32_t n = p.x2 - p.x1 + 1;
    const int32_t ih1 = 65536 / p.h1;
    const int32_t ih2 = 65536 / p.h2;
    int32_t height = p.h1 * 256;
    const int32_t dh = ((p.h2 - p.h1) * 256) / n;
    int32_t numerator = 0;
    // The >> 4 keeps the numerator within 32 bits: 18431 * 103 over 288 columns reaches about 547
    // million. A greater viewing distance makes ih1 larger and uses up that room.
    const int32_t dnum = ((p.textureend - p.texturestart) >> 4) * ih1;
    int32_t denominator = n * ih2;
    const int32_t dden = ih1 - ih2;
    const int32_t maxcolumn = (kBoardTextureWidth >> 10);  // the last texture column
    for (int32_t c = p.x1; c <= p.x2; c++) {
        // Only a taller plane replaces a column, so on a tie the plane drawn earlier stays.
        if (c >= 0 && c < kScreenWidth && columns[c].wallheight < height / 256 &&
            denominator != 0) {
            const int32_t texcol =
                std::clamp((numerator / denominator + (p.texturestart >> 4)) >> 6, 0, maxcolumn);
            columns[c] = {height / 256, texcol * p.origheight, p.texture, p.origheight};
        }
        height += dh;
        numerator += dnum;
        denominator += dden;
    }
}

// Nearest first, so that nearer columns hide farther ones; the first of equals wins.
void DrawTransformedPlanes(std::array<ViewPlane, kMaxPlanes>& planes, int32_t n) {
    for (int32_t done = 0; done < n; done++) {
        ViewPlane* nearest = &planes[0];
        for (int32_t i = 1; i < n; i++)
            if (planes[i].key > nearest->key) nearest = &planes[i];
        InterpolatePlane(*nearest);
        // Key 0 marks a plane as done; the keys still waiting are positive because GetPoint's
        // heights are at menu distances.
        nearest->key = 0;
    }
}

// Scales a column of origheight texels to height / 4 pixels. At height 632 the step is (158 << 18)
// / 632 = 65536, one texel a row, and top is 25600 - 20224 + 2560 = 7936, so the page's first row
// appears on screen row 31. A height of zero would divide by zero.
void DrawRotPost(int32_t height, const byte* source, int32_t column, int32_t origheight) {
    const int64_t step = (int64_t(origheight) << 18) / height;
    const int32_t top = centery * 256 - height * 32 + kBoardDrop;
    const int32_t bottom = (top + height * 64) / 256;
    if (top / 256 >= kScreenHeight || bottom < 0) return;
    int64_t frac;
    int32_t row;
    // A column that begins above the screen starts at row 0 and skips the texels that would lie
    // above it.
    if (top < 0) {
        frac = (int64_t(-top) * step) / 256;
        row = 0;
    } else {
        frac = (int64_t(255 - (top % 256)) * step) / 256;
        row = top / 256;
    }
    const int32_t last = std::min(bottom, kScreenHeight - 1);
    byte* dest = bufferofs + ylookup[row] + column;
    for (; row <= last; row++, dest += linewidth, frac += step) {
        // The bottom row is drawn as well, so at height 632 rows 31 to 189 are 159 rows for 158
        // texels; the clamp repeats the last texel instead of reading on.
        const int64_t texel = std::min<int64_t>(frac >> 16, origheight - 1);
        *dest = shadingtable[source[texel]];
    }
}

void DrawPlanePosts() {
    shadingtable = colormap + (kShadeRow << 8);
    for (int32_t c = 0; c < kScreenWidth; c++) {
        const BoardColumn& col = columns[c];
        // Four quarter pixels are one row. The test also drops uncovered columns, whose -1 must
        // not reach DrawRotPost.
        if (col.wallheight <= 4) continue;
        const byte* source;
        if (col.texture == kBoardTexture) {
            source = menubuf + col.offset;
        } else {
            const byte* lump = W_CacheLumpNum<byte>(col.texture, PU_CACHE);
            // The last offset from which origheight bytes still lie in the lump.
            const int32_t room = W_LumpLength(col.texture) - kEdgeTextureOffset - col.origheight;
            source = lump + kEdgeTextureOffset + std::clamp(col.offset, 0, std::max(room, 0));
        }
        DrawRotPost(col.wallheight, source, c, col.origheight);
    }
}

void DrawTitle() {
    // The title has its own font; the caller's is put back so that a refresh between two text
    // calls does not change the second one.
    font_t* const saved = CurrentFont;
    CurrentFont = CacheFont("newfnt1", PU_CACHE);
    int32_t w = 0, h = 0;
    VW_MeasurePropString(titlestring, w, h);
    VW_DrawClippedString((kScreenWidth - w) / 2, 10 - titleyoffset, titlestring);
    CurrentFont = saved;
}

// The two faces show menubuf and the two edges a lump. The front is listed first because, seen
// straight on, the near ends of the edges are just as tall, and the earlier plane wins a tie.
void SetBoardPlanes() {
    const int32_t edge = W_GetNumForName("plane");
    const plane_t board[] = {
        {kBoardHalfWidth, kBoardTop, kBoardHalfWidth, kBoardBottom, kBoardTextureWidth,
         kBoardTexture, MENUBUFHEIGHT},
        {-kBoardHalfWidth, kBoardTop, -kBoardHalfWidth, kBoardBottom, kBoardTextureWidth,
         kBoardTexture, MENUBUFHEIGHT},
        {kBoardHalfWidth, kBoardTop, -kBoardHalfWidth, kBoardTop, kBoardTextureWidth, edge,
         MENUBUFHEIGHT},
        {kBoardHalfWidth, kBoardBottom, -kBoardHalfWidth, kBoardBottom, kBoardTextureWidth, edge,
         MENUBUFHEIGHT},
    };
    planeptr = 0;
    for (const plane_t& p : board) planelist[planeptr++] = p;
}

void ShowBuffer(int32_t which) {
    menubuf = menubuffers[which].data();
    std::memcpy(titlestring, menutitles[which], MENUTITLELENGTH);
}

}  // namespace

// Takes over the shared view variables for the full screen. MenuBufStarted and menubuf must be set
// before ClearMenuBuf, which checks the one and writes through the other. Only page 0 is cleared;
// page 1 keeps what was last drawn on it.
void SetupMenuBuf() {
    if (MenuBufStarted) return;
    MenuBufStarted = true;
    centery = kCenterRow;
    centeryfrac = kCenterRow << 16;
    screenofs = 0;
    viewwidth = kScreenWidth;
    viewheight = kScreenHeight;
    std::memcpy(titlestring, menutitles[0], MENUTITLELENGTH);
    alternatemenubuf = 0;
    readytoflip = 0;
    SetBoardPlanes();
    menubuf = menubuffers[0].data();
    ClearMenuBuf();
    BackgroundDrawn = false;
}

void ShutdownMenuBuf() {
    if (!MenuBufStarted) return;
    MenuBufStarted = false;
    menubuf = nullptr;
    // SetupMenuBuf has overwritten centery, viewwidth and their like, so the view is set up again
    // from viewsize, except when loadedgame is set.
    if (!loadedgame) SetViewSize(viewsize);
}

void ClearMenuBuf() {
    RequireStarted("ClearMenuBuf");
    std::memcpy(menubuf, BlankBoard(), MENUBUFSIZE);
}

// Sends drawing to the other page, which still holds its old contents, so follow this with
// ClearMenuBuf for an empty one. Each call toggles: a second call before the flip returns to the
// page on show.
void SetAlternateMenuBuf() {
    RequireStarted("SetAlternateMenuBuf");
    readytoflip = 1;
    alternatemenubuf ^= 1;
    menubuf = menubuffers[alternatemenubuf].data();
}

void SetMenuTitle(const char* title) {
    RequireStarted("SetMenuTitle");
    std::snprintf(menutitles[alternatemenubuf], MENUTITLELENGTH, "%s", title);
    // With a flip pending the new title waits in menutitles until ShowBuffer copies it, so the old
    // page keeps its own.
    if (!readytoflip) std::memcpy(titlestring, menutitles[alternatemenubuf], MENUTITLELENGTH);
}

// Draws and shows one complete frame. The viewer circles the board's centre at `distance` and
// looks back at it, so `look` is half a circle on from `angle`; angle 0 faces the front.
void PositionMenuBuf(int32_t angle, int32_t distance, boolean drawbackground) {
    RequireStarted("PositionMenuBuf");
    columns.fill(BoardColumn{});
    if (drawbackground || !BackgroundDrawn) DrawNormalSprite(0, 0, W_GetNumForName("mvklogo"));
    // The mask wraps any angle into the tables, which needs FINEANGLES to be a power of two.
    angle &= FINEANGLES - 1;
    const int32_t look = (angle + FINEANGLES / 2) & (FINEANGLES - 1);
    const Viewer v{FixedMul(distance, costable[angle]), -FixedMul(distance, sintable[angle]),
                   sintable[look], costable[look]};
    std::array<ViewPlane, kMaxPlanes> planes;
    DrawTransformedPlanes(planes, CalcPlanes(v, planes));
    DrawPlanePosts();
    DrawTitle();
    FlipPage();
    if (!BackgroundDrawn) BackgroundDrawn = true;
}

// With time 5 and frames of 2 tics this draws three frames, at 2, 4 and 6 tics elapsed. Without a
// board it only calls CalcTics, so waiting loops can call it either way.
void RefreshMenuBuf(int32_t time) {
    if (!MenuBufStarted) {
        CalcTics();
        return;
    }
    if (readytoflip || time < 0) return;
    int32_t elapsed = 0;
    do {
        CalcTics();
        PositionMenuBuf(0, MENUBOARDDISTANCE, true);
        elapsed += tics;
    } while (elapsed <= time && time > 0);
}

// Brings up the page just drawn, in one frame when Menuflipspeed is 5 or less, otherwise by a turn
// of about Menuflipspeed - 5 tics. menubuf stays on the new page, so later drawing changes the
// board on show.
void FlipMenuBuf() {
    RequireStarted("FlipMenuBuf");
    if (!readytoflip) Error("FlipMenuBuf called without SetAlternateMenuBuf beforehand\n");
    readytoflip = 0;
    const int32_t newbuf = alternatemenubuf;
    if (Menuflipspeed <= 5) {
        ShowBuffer(newbuf);
        CalcTics();
        PositionMenuBuf(0, MENUBOARDDISTANCE, true);
        titleyoffset = 0;
        BackgroundDrawn = false;
        return;
    }
    const int32_t n = Menuflipspeed - 5;
    // Drawing had moved menubuf to the new page; the first half of the turn needs the old one.
    ShowBuffer(newbuf ^ 1);
    int32_t angleacc = 0, titleacc = 0, titledir = 1, total = 0;
    bool swapped = false;
    CalcTics();
    while (total < n) {
        PositionMenuBuf(angleacc / 256, MENUBOARDDISTANCE, true);
        CalcTics();
        total += tics;
        // Both sums carry 8 fraction bits and grow with tics, so slow frames do not lengthen the
        // turn. With n = 30 and one tic a frame the angle gains 8738 a frame and passes 0x1FFFF on
        // the 16th, when the title has risen 16 * 512 / 256 = 32 pixels.
        angleacc += (0x40000 / n) * tics;
        titleacc += titledir * (0x3C00 / n) * tics;
        titleyoffset = std::max(titleacc / 256, 0);
        if (!swapped && angleacc > 0x1FFFF) {
            swapped = true;
            // The table angle jumps from about 512 to 1536 and goes on towards 2048. With 2048
            // fine angles to the circle, that is from one edge-on view to the opposite one, and
            // the front face stays towards the viewer.
            angleacc = 0x60000;
            titledir = -1;
            MN_PlayMenuSnd(MENUSND_FLIP);
            ShowBuffer(newbuf);
        }
    }
    // A turn that ends short of the half-way mark must still leave the new page in menubuf.
    if (!swapped) ShowBuffer(newbuf);
    titleyoffset = 0;
    PositionMenuBuf(0, MENUBOARDDISTANCE, true);
    BackgroundDrawn = false;
}

void DrawMenuBufPicture(int32_t x, int32_t y, const byte* pic, int32_t w, int32_t h) {
    RequireStarted("DrawMenuBufPictoure");
    CheckRect("DrawMenuBufPicture", x, y, w, h);
    for (int32_t c = 0; c < w; c++) std::memcpy(Pixel(x + c, y), pic + c * h, h);
}

void DrawMenuBufItem(int32_t x, int32_t y, int32_t lump) {
    RequireStarted("DrawMenuBufItem");
    DrawPatch("DrawMenuBufItem", x, y, lump, [](byte p) { return p; });
}

void DrawIMenuBufItem(int32_t x, int32_t y, int32_t lump, int32_t color) {
    RequireStarted("DrawIMenuBufItem");
    if (color < 0 || color > 255) Error("Intensity Color out of range\n");
    // The table is indexed by intensity * 256 + colour, so with the colour added first a pixel's
    // intensity picks the row.
    const byte* row = intensitytable + color;
    DrawPatch("DrawIMenuBufItem", x, y, lump, [row](byte p) { return row[p * 256]; });
}

void DrawColoredMenuBufItem(int32_t x, int32_t y, int32_t lump, int32_t color) {
    RequireStarted("DrawColoredMenuBufItem");
    // 4096 is 16 rows of 256, the same row number as kShadeRow. A colour out of range is clamped
    // here, while DrawIMenuBufItem raises an error.
    const byte* map = playermaps[std::clamp<int32_t>(color, 0, NUMUNIFORMCOLORS - 1)] + 4096;
    DrawPatch("DrawColoredMenuBufItem", x, y, lump, [map](byte p) { return map[p]; });
}

void DrawMenuBufPic(int32_t x, int32_t y, int32_t lump) {
    RequireStarted("DrawMenuBufPic");
    const pic_t* pic = W_CacheLumpNum<pic_t>(lump, PU_CACHE);
    const int32_t width = pic->width * 4;
    const int32_t height = pic->height;
    if (W_LumpLength(lump) < PICHEADERSIZE + width * height)
        Error("DrawTMenuBufPic: picture %d is too short\n", lump);
    if (x < 0 || x + width > MENUBUFWIDTH - 1) Error("DrawTMenuBufPic: x is out of range\n");
    if (y < 0 || y + height > MENUBUFHEIGHT - 1) Error("DrawTMenuBufPic: y is out of range\n");
    // The picture is stored as four planes, each holding every fourth column, row by row. With a
    // width field of 2 and height 3, pixel (5, 1) is in plane 1 at i = 1, byte 1 * 6 + 1 * 2 + 1 =
    // 9.
    const int32_t planesize = pic->width * height;
    for (int32_t plane = 0; plane < 4; plane++)
        for (int32_t row = 0; row < height; row++)
            for (int32_t i = 0; i < pic->width; i++)
                *Pixel(x + i * 4 + plane, y + row) =
                    pic->data[plane * planesize + row * pic->width + i];
}

void EraseMenuBufRegion(int32_t x, int32_t y, int32_t w, int32_t h) {
    RequireStarted("EraseMenuBufRegion");
    CheckRect("EraseMenuBufRegion", x, y, w, h);
    // The blank is copied from the same place as the region, so the board's pattern runs on
    // without a seam.
    const byte* blank = BlankBoard();
    for (int32_t c = x; c < x + w; c++) std::memcpy(Pixel(c, y), blank + c * MENUBUFHEIGHT + y, h);
}

void DrawTMenuBufBox(int32_t x, int32_t y, int32_t w, int32_t h) {
    RequireStarted("DrawTMenuBufBox");
    CheckRect("DrawTMenuBar ", x, y, w, h);
    const byte* shade = colormap + kDownRow * 256;
    for (int32_t c = x; c < x + w; c++)
        for (int32_t r = y; r < y + h; r++) *Pixel(c, r) = shade[*Pixel(c, r)];
}

void DrawTMenuBufHLine(int32_t x, int32_t y, int32_t w, boolean up) {
    if (x < 0 || x + w > MENUBUFWIDTH - 1) Error("DrawTMenuBufBox: x is out of range\n");
    if (y < 0 || y >= MENUBUFHEIGHT) Error("DrawTMenuBufBox: y is out of range\n");
    ShadeLine(x, y, 1, 0, w, up);
}

void DrawTMenuBufVLine(int32_t x, int32_t y, int32_t h, boolean up) {
    if (x < 0 || x >= MENUBUFWIDTH) Error("DrawTMenuBufBox: x is out of range\n");
    if (y < 0 || y + h > MENUBUFHEIGHT - 1) Error("DrawTMenuBufBox: y is out of range\n");
    ShadeLine(x, y, 0, 1, h, up);
}

// The frame covers w + 1 by h + 1 pixels. The vertical lines leave out the corner rows, since a
// corner shaded twice would differ from the rest of its line.
void DrawSTMenuBuf(int32_t x, int32_t y, int32_t w, int32_t h, boolean up) {
    DrawTMenuBufHLine(x, y, w + 1, up);
    DrawTMenuBufVLine(x, y + 1, h - 1, up);
    DrawTMenuBufHLine(x, y + h, w + 1, !up);
    DrawTMenuBufVLine(x + w, y + 1, h - 1, !up);
}

void DrawMenuBufPropString(int32_t x, int32_t y, const char* s) {
    RequireStarted("DrawMenuBufPropString");
    PrintX = x;
    for (; *s; s++)
        PrintX += DrawGlyph(*CurrentFont, *s, PrintX, y, [](byte* dest, byte v) {
            if (v != 0) *dest = v;
        });
}

void DrawMenuBufIString(int32_t x, int32_t y, const char* s, int32_t color) {
    RequireStarted("DrawMenuBufPropString");
    if (color < 0 || color > 255) Error("Intensity Color out of range\n");
    const byte* row = intensitytable + color;
    PrintX = x;
    PrintY = y;
    for (; *s; s++) {
        if (*s == '\t') {
            // Tab stops count from x, not from the page's edge, and a tab always moves on: 25
            // pixels in goes to 40, and so does exactly 20.
            PrintX = x + ((PrintX - x) / kTabWidth + 1) * kTabWidth;
            continue;
        }
        PrintX += DrawGlyph(*IFont, *s, PrintX, y, [row](byte* dest, byte v) {
            if (v != INTENSITY_TRANSPARENT) *dest = row[v * 256];
        });
    }
}

void MenuBufCPrintLine(const char* s) {
    int32_t w = 0, h = 0;
    USL_MeasureString(s, w, h);
    if (w > WindowW) Error("MenuBufCPrintLine() - String exceeds width\n");
    DrawMenuBufPropString(WindowX + (WindowW - w) / 2, PrintY, s);
    PrintY += h;
}

// Works on a copy because each newline is overwritten to end its line. A text of 128 characters or
// more is dropped whole, and a trailing newline gives one more, empty line.
void MenuBufCPrint(const char* s) {
    if (std::strlen(s) >= kCPrintLimit) {
        std::fputs("buffer overflow!\n", stderr);
        return;
    }
    char copy[kCPrintLimit];
    std::snprintf(copy, sizeof copy, "%s", s);
    char* line = copy;
    for (;;) {
        char* brk = std::strchr(line, '\n');
        if (brk) *brk = '\0';
        MenuBufCPrintLine(line);
        if (!brk) break;
        line = brk + 1;
    }
}

}  // namespace zorv
