/*
 * Builds the status bar and the overlays around the play view, mostly from pictures that
 * SetupPlayScreen caches, so that call has to come before the bar is drawn. DrawPlayScreen lays
 * down the frames and then calls the piece drawers over them; the same drawers can also be called
 * alone to refresh one value. Picture drawing mostly funnels into DrawPlanes, which clips and
 * turns four-plane data into linear pixels. Where it lands depends on the global bufferofs, which
 * Target or a subtraction of screenofs changes for one call and then puts back.
 */
#include "hud/status_bar.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

#include "base/converters.h"
#include "base/errors.h"
#include "base/random.h"
#include "base/wad.h"
#include "base/zone.h"
#include "battle/battle.h"
#include "gfx/bars.h"
#include "gfx/fonts.h"
#include "gfx/resolution.h"
#include "gfx/text.h"
#include "gfx/video.h"
#include "hud/battle_display.h"
#include "net/game_kind.h"
#include "player/items.h"
#include "player/player_state.h"
#include "player/weapons.h"
#include "render/frame.h"
#include "render/light_levels.h"
#include "render/view.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/switches.h"
#include "world/statics.h"

namespace zorv {

pic_t* erase = nullptr;
pic_t* eraseb = nullptr;
std::array<pic_t*, 10> timenums{}, lifeptnums{}, lifenums{}, scorenums{};
std::array<pic_t*, 6> health{};
std::array<pic_t*, 4> keys{};
// Indexed by weapon for the bottom bar (0 to 12) and by 13 + weapon for the full-screen view, so
// weapon 4 uses entries 4 and 17.
std::array<pic_t*, 26> ammo{};
// SetupPlayScreen fills only the entries of characters in play, so only those may be drawn.
std::array<pic_t*, 8> men{};
int32_t powerpics = 0;

// DrawTime clamps its seconds to zero or more, so -1 never matches and forces the next clock
// redraw.
int32_t oldsec = -1;
int32_t oldplayerhealth = -1, oldpercenthealth = -1;
int32_t playeruniformcolor = 0;
int32_t poweruptime = 0, powerupheight = 0, protectiontime = 0, protectionheight = 0,
        poweradjust = 0;
// True while the border shows a flash colour, so that DoBorderShifts resets it once and not on
// every call.
boolean borderset = false;

namespace {

constexpr int32_t kCell = 8;  // a bar segment's width
constexpr int32_t kSmallCell = 6;
constexpr int32_t kSegments = 10;
constexpr int32_t kKillRowShift = 24;
constexpr int32_t kPowerupSlotX = 184;
constexpr int32_t kProtectionSlotX = 200;
constexpr int32_t kPowerupIcons = 8;
constexpr int32_t kPowerAdjustStart = 131;
constexpr int32_t kTicsPerSecond = 35;
constexpr int32_t kClockWrap = 35999;
constexpr int32_t kClockX = 88;
constexpr int32_t kColouredRow = 16 * 256;  // the uniform colour map's row for pictures
constexpr int32_t kTransparent = TRANSPARENTCOLOR;

constexpr const char* Names[] = {"Halvard", "Sel", "Rafe", "Maeve", "Corin Abel"};
constexpr const char* LastNames[] = {"Quenby", "Dunmore", "Tolland", "Oro", "Strand"};

// Icons of the power-up slot and of the protection slot, by the flag that shows each.
struct Icon {
    uint32_t flag;
    int32_t offset;  // from powerpics
};
// The order is the priority: IconFor stops at the first flag that is set, so a player with both
// FL_GODMODE and FL_MERCURY shows the icon at offset 0.
constexpr Icon kPowerupIconOrder[] = {
    {FL_GODMODE, 0}, {FL_DOGMODE, 1}, {FL_MERCURY, 2}, {FL_ELASTO, 3}, {FL_SHROOMS, 4}};
// The offsets name the lumps and the order again ranks them: FL_BULLETPROOF at offset 6 wins over
// FL_GASMASK at offset 5.
constexpr Icon kProtectionIconOrder[] = {{FL_BULLETPROOF, 6}, {FL_GASMASK, 5}, {FL_ASBESTOS, 7}};

// Drawing goes to bufferofs, or with the flag false through the page starts so that it shows
// at once; the page starts all share one page.
class Target {
public:
    // With the flag true bufferofs stays as it is, so a piece called with true inside another
    // Target draws wherever the outer one points. DrawPlayScreen(false) relies on this to send all
    // its pieces to the page starts.
    explicit Target(boolean bufferofsonly) : saved(bufferofs) {
        if (!bufferofsonly) bufferofs = page1start;
    }
    ~Target() { bufferofs = saved; }
    // A copy would put bufferofs back a second time, when the copy dies.
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

private:
    byte* saved;
};

// A picture checked against its lump's length once, when cached: drawing trusts its size.
pic_t* CachePic(int32_t lump, int32_t tag) {
    auto* pic = W_CacheLumpNum<pic_t>(lump, tag, Cvt_pic_t, 1);
    const int32_t length = W_LumpLength(lump);
    // The header's own size is tested first, since width and height may only be trusted once it is
    // there. The width counts pixels of one plane, so a picture of width 10 and height 16 is 40
    // pixels wide and needs 640 bytes after its header.
    if (length < PICHEADERSIZE || length < PICHEADERSIZE + 4 * pic->width * pic->height)
        Error("Picture %.8s is %d bytes, too short for %dx%d", W_GetNameForNum(lump), length,
              4 * pic->width, pic->height);
    return pic;
}

pic_t* CachePic(const char* name, int32_t tag) {
    return CachePic(W_GetNumForName(name), tag);
}

// Planar data of `width` x 4 pixels: `height` rows of each plane, skipping `heightmod` rows of
// the source after each. Pixels of 255 (after `remap`, when given) stay unchanged.
void DrawPlanes(int32_t x, int32_t y, int32_t width, int32_t height, int32_t heightmod,
                const byte* src, bool transparent, const byte* remap = nullptr) {
    if (src == nullptr || height <= 0 || width <= 0) return;
    // frame.left and frame.top are the columns and rows cut off the picture, and frame.origin is
    // where its first visible pixel goes. That is why the source is indexed with them and the
    // target has them subtracted.
    const FrameRect frame = ClipToFrame(x, y, 4 * width, height);
    if (frame.width == 0) return;
    // The skipped rows still count in the plane's size, or planes 1 to 3 would be read from the
    // wrong place.
    const int32_t planesize = width * (height + heightmod);
    for (int32_t plane = 0; plane < 4; plane++) {
        // Pixel column plane + 4 * k comes from byte k of a plane, so this rounds up to the first
        // k at or right of the clipped edge. With frame.left 5, plane 0 starts at k = 2 (column 8)
        // and plane 1 at k = 1 (column 5). The exclusive end is found the same way.
        const int32_t first = (frame.left - plane + 3) / 4;
        const int32_t end = (frame.left + frame.width - plane + 3) / 4;
        for (int32_t row = frame.top; row < frame.top + frame.height; row++) {
            const byte* from = src + plane * planesize + row * width;
            byte* to = frame.origin + (row - frame.top) * linewidth;
            for (int32_t k = first; k < end; k++) {
                byte pixel = from[k];
                if (remap != nullptr) pixel = remap[pixel];
                if (!transparent || pixel != kTransparent) to[plane + 4 * k - frame.left] = pixel;
            }
        }
    }
}

// The top `rows` rows of a picture.
void DrawPlanar(int32_t x, int32_t y, const pic_t* pic, int32_t rows, bool transparent,
                const byte* remap = nullptr) {
    if (pic == nullptr || rows <= 0) return;
    rows = std::min<int32_t>(rows, pic->height);
    // The rows left out become heightmod, which keeps the plane stride at the full height: 10 rows
    // of a 16-row picture pass 10 and 6.
    DrawPlanes(x, y, pic->width, rows, pic->height - rows, pic->data, transparent, remap);
}

const byte* UniformMap(int32_t color) {
    return playermaps[color] + kColouredRow;
}

void DrawOpaque(int32_t x, int32_t y, const pic_t* pic) {
    if (pic != nullptr) DrawPlanar(x, y, pic, pic->height, false);
}

void DrawClear(int32_t x, int32_t y, const pic_t* pic) {
    if (pic != nullptr) DrawPlanar(x, y, pic, pic->height, true);
}

// Segments of one picture from x, every step pixels (negative: to the left).
void DrawSegments(int32_t x, int32_t y, const pic_t* pic, int32_t count, int32_t step) {
    for (int32_t i = 0; i < count; i++) DrawClear(x + i * step, y, pic);
}

const pic_t* Digit(const std::array<pic_t*, 10>& digits, int32_t n) {
    // Anything outside 0 to 9 gives null, which the drawing helpers take as nothing to draw.
    return n >= 0 && n <= 9 ? digits[n] : nullptr;
}

bool TopBar() {
    return (StatusBar & STATUS_TOPBAR) != 0;
}

bool BottomBar() {
    return (StatusBar & STATUS_BOTTOMBAR) != 0;
}

int32_t KillRowShift() {
    return (StatusBar & STATUS_KILLROW) ? kKillRowShift : 0;
}

const objtype* LocalObject() {
    return player;
}

int32_t SegmentCount(int32_t hp) {
    // At least 1, so that the division below can't be by zero.
    const int32_t most = std::max(MaxHitpointsForCharacter(locplayerstate), 1);
    // The extra 1 keeps a segment lit for a nearly dead player. With a maximum of 100, 29 points
    // give 3, 30 give 4 and 99 give 10; full health gives 11, so callers must cap the result at
    // kSegments.
    return hp * kSegments / most + 1;
}

// Infinite ammunition: the bullet weapons, the god hand, or a battle's unlimited option.
bool InfiniteAmmo(int32_t weapon) {
    return weapon < wp_bazooka || weapon == wp_godhand ||
           (BATTLEMODE && gamestate.BattleOptions.Ammo == 2);
}

bool Unarmed() {
    return BATTLEMODE && !gamestate.PlayerHasGun[consoleplayer];
}

// The icon of the first flag that the local player carries, or -1.
template <size_t N>
int32_t IconFor(const Icon (&order)[N]) {
    const objtype* ob = LocalObject();
    if (ob == nullptr) return -1;
    for (const Icon& icon : order)
        if (ob->flags & icon.flag) return powerpics + icon.offset;
    return -1;
}

void DrawIconSlot(int32_t x, int32_t lump, int32_t height) {
    // The slot is blanked first because the sunken picture no longer covers its top rows. A
    // negative lump, meaning no flag is set, leaves it blank.
    DrawOpaque(x, 0, eraseb);
    if (lump < 0) return;
    const pic_t* pic = CachePic(lump, PU_CACHE);
    // The picture starts `height` rows down and loses as many rows at its bottom, so it seems to
    // sink out of the slot. At height 4 a 16-row icon shows its first 12 rows on rows 4 to 15;
    // once height reaches the picture's own height nothing is drawn.
    DrawPlanar(x, height, pic, pic->height - height, true);
}

void DrawTimeNumber(int32_t x, int32_t y, int32_t n, bool two) {
    n = std::max(n, 0);
    if (n < 10) {
        if (two) DrawClear(x, y, timenums[0]);
        // A single digit goes into the right-hand cell, so 7 stands where the 7 of 17 would. The
        // left cell gets a zero only when `two` is set.
        DrawClear(x + kCell, y, Digit(timenums, n));
    } else {
        DrawClear(x, y, Digit(timenums, n / 10 % 10));
        DrawClear(x + kCell, y, Digit(timenums, n % 10));
    }
}

void DrawTopFrame() {
    const auto* bottbar = CachePic("bottbar", PU_CACHE);
    switch (iGLOBAL_SCREENWIDTH) {
        case 320:
            break;
        case 640:
            DrawOpaque(320, 0, bottbar);
            DrawSegments(323, 1, erase, 2, kCell);
            DrawSegments(620, 1, erase, 2, kCell);
            break;
        case 800:
            DrawOpaque(0, 0, bottbar);
            DrawOpaque(260, 0, bottbar);
            DrawOpaque(480, 0, bottbar);
            DrawSegments(483, 1, erase, 2, kCell);
            DrawSegments(780, 1, erase, 2, kCell);
            break;
        default:
            return;
    }
    // Drawn last so that it covers whatever tiles lie beneath it. Widths other than 320, 640 and
    // 800 have already returned without a frame.
    DrawOpaque(0, 0, CachePic("stat_bar", PU_CACHE));
}

void DrawBottomFrame() {
    const auto* bottbar = CachePic("bottbar", PU_CACHE);
    // The kill row takes the bottom 24 rows and pushes the bar up: at 640 wide its top moves from
    // 464 to 440.
    const int32_t shift = KillRowShift();
    switch (iGLOBAL_SCREENWIDTH) {
        case 640: {
            const int32_t y = 464 - shift;
            DrawOpaque(320, y, bottbar);
            DrawOpaque(0, y, bottbar);
            DrawSegments(310, y + 1, erase, 2, kCell);
            DrawSegments(324, y + 1, erase, 2, kCell);
            break;
        }
        case 800: {
            const int32_t y = 584 - shift;
            DrawOpaque(480, y, bottbar);
            DrawOpaque(300, y, bottbar);
            DrawOpaque(0, y, bottbar);
            DrawSegments(305, y + 1, erase, 2, kCell);
            DrawSegments(610, y + 1, erase, 2, kCell);
            break;
        }
        default:
            DrawOpaque(0, 184, bottbar);
            break;
    }
}

void DrawDemoMark() {
    const auto* demo = CachePic("demo", PU_CACHE);
    switch (iGLOBAL_SCREENWIDTH) {
        case 640:
            DrawClear(296, 465, demo);
            break;
        case 800:
            DrawClear(380, 585, demo);
            break;
        default:
            DrawClear(148, 185, demo);
            break;
    }
}

void DrawPortraitAndName() {
    // Names and LastNames have five entries, so the character must be 0 to 4 here.
    const int32_t character = locplayerstate->player;
    DrawOpaque(216, 0, men[character]);
    // The font must be set before the last name is measured below, and it stays the current font
    // after the return.
    CurrentFont = tinyfont;
    DrawGameString(219, 2, Names[character], true);
    int32_t width = 0, height = 0;
    VW_MeasurePropString(LastNames[character], width, height);
    // Right-aligned to end at column 260: a name 30 pixels wide starts at 230.
    DrawGameString(260 - width, 8, LastNames[character], true);
}

}  // namespace

void CacheLumpGroup(const char* startlump, std::span<pic_t*> array) {
    // Only the first lump is looked up by name; the rest must follow it in the WAD without gaps,
    // as many as the array has entries.
    const int32_t start = W_GetNumForName(startlump);
    for (size_t i = 0; i < array.size(); i++)
        array[i] = CachePic(start + static_cast<int32_t>(i), PU_LEVEL);
}

void SetupPlayScreen() {
    erase = CachePic("erase", PU_LEVEL);
    eraseb = CachePic("eraseb", PU_LEVEL);
    CacheLumpGroup("tmnum0", timenums);
    CacheLumpGroup("lfnum0", lifeptnums);
    CacheLumpGroup("lvnum0", lifenums);
    CacheLumpGroup("health1b", health);
    CacheLumpGroup("key1", keys);
    if (BATTLEMODE) {
        CacheLumpGroup("kilnum0", scorenums);
        const int32_t first = W_GetNumForName("man1");
        // Players who share a character fill the same entry again, which does no harm.
        for (int32_t p = 0; p < numplayers; p++) {
            const int32_t character = PLAYERSTATE[p].player;
            men[character] = CachePic(first + character, PU_LEVEL);
        }
    } else {
        CacheLumpGroup("scnum0", scorenums);
        const int32_t character = locplayerstate->player;
        men[character] = CachePic(W_GetNumForName("MAN1") + character, PU_LEVEL);
    }
    powerpics = W_GetNumForName("GDMODEP");
    // Only the lump number is kept for these, not the pointers. DrawIconSlot asks the cache again
    // at each draw, so this loop just loads and checks them early.
    for (int32_t i = 0; i < kPowerupIcons; i++) CachePic(powerpics + i, PU_CACHE);
    poweradjust = kPowerAdjustStart;
    const int32_t inf = W_GetNumForName("INF_B");
    // Weapons 0 to 2 share the infinite picture, and weapons 3 to 12 take the ten lumps after it.
    // The in-view set repeats the pattern 13 entries on: weapon 3 is inf + 1 in the bar and, at
    // ammo[16], inf + 12 in the view.
    for (int32_t i = 0; i < 3; i++) ammo[i] = CachePic(inf, PU_LEVEL);
    for (int32_t i = 3; i <= 12; i++) ammo[i] = CachePic(inf + i - 2, PU_LEVEL);
    for (int32_t i = 13; i <= 15; i++) ammo[i] = CachePic(inf + 11, PU_LEVEL);
    for (int32_t i = 16; i <= 25; i++) ammo[i] = CachePic(inf + i - 4, PU_LEVEL);
    // No living player has -1 health, so the first DrawStats of the level works out its segment
    // count afresh.
    oldplayerhealth = oldpercenthealth = -1;
}

void DrawNumber(int32_t x, int32_t y, int32_t width, int32_t which, boolean bufferofsonly) {
    const STR* text = nullptr;
    const std::array<pic_t*, 10>* digits = nullptr;
    int32_t cell = kCell;
    bool coloured = false;
    switch (which) {
        case 1:
            text = &ScoreStr, digits = &scorenums;
            break;
        case 2:
            text = &LivesStr, digits = &lifenums;
            break;
        case 3:
            text = &MorvekStr, digits = &lifeptnums, cell = kSmallCell;
            break;
        case 4:
            text = &KillStr, digits = &scorenums, coloured = true;
            break;
        case 5:
            text = &KillStr, digits = &lifeptnums, cell = kSmallCell;
            break;
        case 6:
            text = &KillStr, digits = &lifenums;
            break;
        default:
            return;
    }
    // The digits come from the text chosen above and not from the game's counters, so that text
    // must be up to date before the call.
    Target target(bufferofsonly);
    // The stored length is held within the text's buffer before it is used as an index.
    const int32_t length =
        std::clamp<int32_t>(text->length, 0, static_cast<int32_t>(sizeof text->str) - 1);
    auto draw = [&](int32_t at, int32_t digit) {
        const pic_t* pic = Digit(*digits, digit);
        if (pic == nullptr) return;  // a cell that holds no digit stays empty
        if (coloured)
            DrawPlanar(at, y, pic, pic->height, true, UniformMap(playeruniformcolor));
        else
            DrawClear(at, y, pic);
    };
    int32_t cellx = x;
    // Leading zeros fill the cells that the text doesn't reach: "1250" in 10 cells gets six of
    // them.
    for (int32_t i = length; i < width; i++, cellx += cell) draw(cellx, 0);
    // A text longer than the field keeps its last digits: 12 characters in 10 cells start at index
    // 2.
    for (int32_t i = std::max(length - width, 0); i < length; i++, cellx += cell)
        draw(cellx, text->str[i] - '0');
}

void DrawTimeXY(int32_t x, int32_t y, int32_t sec) {
    while (sec > kClockWrap) sec -= kClockWrap;
    // For example, 3725 seconds give 1 hour, 62 - 60 = 2 minutes and 5 seconds, shown as 1:02:05.
    // The wrap above keeps the hours to one digit, with 35999 shown as 9:59:59.
    const int32_t hours = sec / 3600;
    DrawTimeNumber(x + 7, y, hours, false);
    DrawTimeNumber(x + 26, y, sec / 60 - 60 * hours, true);
    DrawTimeNumber(x + 45, y, sec % 60, true);
}

void V_ReDrawBkgnd(int32_t x, int32_t y, int32_t width, int32_t height, boolean shade) {
    constexpr int32_t kBackWidth = 320, kBackHeight = 200, kPlaneBytes = 16000;
    constexpr int32_t kShadeRow = 26 * 256;
    // No Target is made here: the pixels go wherever the caller's bufferofs points.
    if (!VW_MarkUpdateBlock(x, y, x + width - 1, y + height - 1) || BkPic == nullptr) return;
    // Only the part that lies on the background picture and on the screen.
    const int32_t left = std::max(x, 0), top = std::max(y, 0);
    const int32_t right = std::min(x + width, kBackWidth);
    const int32_t bottom = std::min(y + height, kBackHeight);
    if (right <= left || bottom <= top) return;
    // This may clip further, so frame.left and frame.top are added back below to find the matching
    // background pixel.
    const FrameRect frame = ClipToFrame(left, top, right - left, bottom - top);
    for (int32_t row = 0; row < frame.height; row++) {
        const int32_t by = top + frame.top + row;
        byte* to = frame.origin + row * linewidth;
        for (int32_t col = 0; col < frame.width; col++) {
            const int32_t bx = left + frame.left + col;
            // The background is four planes of 80 x 200 bytes. Pixel (5, 2) lies in plane 1, at
            // 16000 + 2 * 80 + 1 = 16161.
            const byte pixel = BkPic->data[(bx & 3) * kPlaneBytes + by * (kBackWidth / 4) + bx / 4];
            to[col] = shade ? colormap[kShadeRow + pixel] : pixel;
        }
    }
}

void DrawTime(boolean bufferofsonly) {
    if (!TopBar()) return;
    // Both counters are in tics, 35 to the second. With a limit the clock counts down: a limit of
    // 2100 with 1050 tics played shows 30 seconds.
    int32_t sec = timelimitenabled ? (timelimit - gamestate.TimeCount) / kTicsPerSecond
                                   : gamestate.TimeCount / kTicsPerSecond;
    // After the limit has ended the game the clock shows 0:00:00, never a minus sign.
    sec = std::max(sec, 0);
    // One remembered second serves both targets, so a draw into the frame being built also
    // suppresses a direct one for that second. Set oldsec to -1 first when the clock must be drawn
    // again.
    if (sec == oldsec) return;
    oldsec = sec;
    Target target(bufferofsonly);
    DrawTimeXY(kClockX, 0, sec);
}

void DrawLives(boolean bufferofsonly) {
    if (TopBar() && !EndLevelStuff) DrawNumber(288, 0, 2, 2, bufferofsonly);
}

void DrawScore(boolean bufferofsonly) {
    if (TopBar() && !BATTLEMODE) DrawNumber(4, 0, 10, 1, bufferofsonly);
}

void DrawMorveks(boolean bufferofsonly) {
    if (TopBar() && !EndLevelStuff) DrawNumber(308, 6, 2, 3, bufferofsonly);
}

void DrawKeys(boolean bufferofsonly) {
    if (!TopBar()) return;
    Target target(bufferofsonly);
    // Bit i of keys stands for picture i. Nothing is erased for a missing key, so a lost one stays
    // visible until the bar beneath is redrawn.
    for (int32_t i = 0; i < 4; i++)
        if (locplayerstate->keys & (1 << i)) DrawOpaque(152 + kCell * i, 0, keys[i]);
}

void DrawBarHealth(boolean bufferofsonly) {
    if (!BottomBar()) return;
    Target target(bufferofsonly);
    const int32_t x = iGLOBAL_HEALTH_X;
    const int32_t y = iGLOBAL_HEALTH_Y - KillRowShift();
    const int32_t hp = locplayerstate->health;
    int32_t count = SegmentCount(hp);
    // DrawStats reuses this count as long as the health it last saw hasn't changed, so each path
    // below leaves a value it can draw.
    oldpercenthealth = count;
    if (playstate == ex_died || hp <= 0) {
        if (hp <= 0) oldpercenthealth = 0;
        DrawSegments(x, y, erase, kSegments, kCell);
        return;
    }
    // Only full health or more gets here, since SegmentCount gives 11 for it.
    if (count > kSegments) {
        oldpercenthealth = kSegments;
        DrawSegments(x, y, health[2], kSegments, kCell);
        return;
    }
    // With a maximum of 100, the low picture lasts up to 29 points, the middle one covers 30 to 39
    // and the high one starts at 40.
    const pic_t* segment = count <= 3 ? health[0] : count == 4 ? health[1] : health[2];
    DrawSegments(x, y, segment, count, kCell);
    // The pictures are drawn transparently and don't clear old segments, so the unused cells are
    // blanked explicitly.
    DrawSegments(x + count * kCell, y, erase, kSegments - count, kCell);
}

void DrawBarAmmo(boolean bufferofsonly) {
    if (!BottomBar() || playstate == ex_died) return;
    Target target(bufferofsonly);
    const int32_t x = iGLOBAL_AMMO_X;
    const int32_t y = iGLOBAL_AMMO_Y - KillRowShift();
    // The ammunition bar grows leftwards from x, so its cells lie at x, x - 8, down to x - 72. All
    // are blanked first, which leaves an unarmed player an empty bar.
    DrawSegments(x, y + 1, erase, kSegments, -kCell);
    if (Unarmed()) return;
    const int32_t weapon = locplayerstate->new_weapon;
    // The dog is tested again inside because a battle's unlimited option makes InfiniteAmmo true
    // for it too, and it must still get its own picture.
    if (InfiniteAmmo(weapon) || weapon == wp_dog) {
        DrawClear(x - 16, y, ammo[weapon == wp_dog ? 12 : 0]);
        DrawSegments(x - 32, y + 1, erase, 2, kCell);
        return;
    }
    // The bar holds ten shots; a count below zero draws none.
    const int32_t shots = std::clamp<int32_t>(locplayerstate->ammo, 0, kSegments);
    DrawSegments(x, y + 1, ammo[weapon], shots, -kCell);
}

void DrawStats() {
    if (!(StatusBar & STATUS_STATSINVIEW) || playstate == ex_died) return;
    const int32_t hp = locplayerstate->health;
    if (hp <= 0) return;
    // Called with bufferofs at the view's corner; these are screen positions.
    byte* const saved = bufferofs;
    // Taking screenofs away turns the view's corner into the screen's corner. The saved value must
    // come back before the return, or later view drawing would be displaced.
    bufferofs -= screenofs;
    const int32_t shift = KillRowShift();
    // The count is worked out again only when health has changed; otherwise the one left by the
    // last draw here or in DrawBarHealth is used.
    int32_t count = oldpercenthealth;
    if (hp != oldplayerhealth) {
        count = SegmentCount(hp);
        oldplayerhealth = hp;
        oldpercenthealth = count;
    }
    const int32_t hx = iGLOBAL_HEALTH_X - 16, hy = iGLOBAL_HEALTH_Y - shift;
    if (count > kSegments) {
        oldpercenthealth = kSegments;
        count = kSegments;
    }
    // Entries 3 to 5 are the in-view versions of the bar's three pictures. Empty cells aren't
    // erased, so the view has to be redrawn beneath them.
    const pic_t* segment = count <= 3 ? health[3] : count == 4 ? health[4] : health[5];
    DrawSegments(hx, hy, segment, std::max(count, 0), kCell);
    if (!Unarmed()) {
        const int32_t weapon = locplayerstate->new_weapon;
        const int32_t ax = iGLOBAL_AMMO_X, ay = iGLOBAL_AMMO_Y - shift;
        if (InfiniteAmmo(weapon)) {
            DrawClear(ax - 16, ay, ammo[13]);
        } else if (weapon == wp_dog) {
            DrawClear(ax - 16, ay + 1, ammo[25]);
        } else {
            const int32_t shots = std::clamp<int32_t>(locplayerstate->ammo, 0, kSegments);
            DrawSegments(ax, ay + 1, ammo[13 + weapon], shots, -kCell);
        }
    }
    bufferofs = saved;
}

void DrawPlayScreen(boolean bufferofsonly) {
    // The bar's pictures are the level's, freed with it: with no level there is no bar.
    if (!levelinmemory) return;
    // The target is chosen once here, and the pieces below are passed true so that they keep it.
    Target target(bufferofsonly);
    if (TopBar()) DrawTopFrame();
    if (BATTLEMODE) DrawKills(true);
    if (BottomBar()) {
        // The frame is opaque and would wipe out the bars, so it comes before them.
        DrawBottomFrame();
        DrawBarAmmo(true);
        DrawBarHealth(true);
        if (demoplayback) DrawDemoMark();
    }
    if (TopBar()) {
        // The frame has just covered the clock, so DrawTime must not skip an unchanged second.
        oldsec = -1;
        DrawTime(true);
        if (BATTLEMODE) {
            DrawKeys(true);
        } else {
            DrawPortraitAndName();
            // DrawLives and DrawScore print LivesStr and ScoreStr, so the counters are handed over
            // before those two run.
            UpdateLives(locplayerstate->lives);
            UpdateScore(gamestate.score);
            DrawMorveks(true);
            DrawLives(true);
            DrawScore(true);
            DrawKeys(true);
        }
        if (locplayerstate->poweruptime != 0)
            DrawIconSlot(kPowerupSlotX, IconFor(kPowerupIconOrder), powerupheight);
        if (locplayerstate->protectiontime != 0)
            DrawIconSlot(kProtectionSlotX, IconFor(kProtectionIconOrder), protectionheight);
    }
}

void DrawGameString(int32_t x, int32_t y, const char* str, boolean bufferofsonly) {
    Target target(bufferofsonly);
    // The text routine takes its position from the globals px and py, which are not restored
    // afterwards.
    px = x;
    py = y;
    VW_DrawPropString(str);
}

void DrawMPPic(int32_t x, int32_t y, int32_t width, int32_t height, int32_t heightmod,
               const byte* src, boolean bufferofsonly) {
    Target target(bufferofsonly);
    DrawPlanes(x, y, width, height, heightmod, src, true);
}

void DrawColoredMPPic(int32_t x, int32_t y, int32_t width, int32_t height, int32_t heightmod,
                      const byte* src, boolean bufferofsonly, int32_t color) {
    Target target(bufferofsonly);
    DrawPlanes(x, y, width, height, heightmod, src, true, UniformMap(color));
}

void DrawPPic(int32_t x, int32_t y, int32_t width, int32_t height, const byte* src, int32_t num,
              boolean up, boolean bufferofsonly) {
    Target target(bufferofsonly);
    // Copies overlap when the picture is wider than 8 pixels. From x = 100 with three copies and
    // `up` false, they start at 100, 92 and 84.
    for (int32_t n = 0; n < num; n++)
        DrawPlanes(x + (up ? kCell : -kCell) * n, y, width, height, 0, src, true);
}

void SingleDrawPPic(int32_t x, int32_t y, int32_t width, int32_t height, const byte* src,
                    int32_t num, boolean up) {
    // Expects bufferofs at the view's corner and moves it to the screen's for this call. DrawPPic
    // gets true so that it doesn't replace the adjusted value.
    bufferofs -= screenofs;
    DrawPPic(x, y, width, height, src, num, up, true);
    bufferofs += screenofs;
}

void Drawpic(int32_t x, int32_t y, int32_t width, int32_t height, const byte* src) {
    DrawPlanes(x, y, width, height, 0, src, true);
}

void GM_MemToScreen(const byte* src, int32_t width, int32_t height, int32_t x, int32_t y) {
    Target target(false);
    DrawPlanes(x, y, width, height, 0, src, false);
}

void GameMemToScreen(const pic_t* pic, int32_t x, int32_t y, boolean bufferofsonly) {
    if (bufferofsonly)
        VL_MemToScreen(pic->data, pic->width, pic->height, x, y);
    else
        GM_MemToScreen(pic->data, pic->width, pic->height, x, y);
}

void StatusDrawPic(int32_t x, int32_t y, const pic_t* pic, boolean bufferofsonly) {
    DrawMPPic(x, y, pic->width, pic->height, 0, pic->data, bufferofsonly);
}

void StatusDrawColoredPic(int32_t x, int32_t y, const pic_t* pic, boolean bufferofsonly,
                          int32_t color) {
    DrawColoredMPPic(x, y, pic->width, pic->height, 0, pic->data, bufferofsonly, color);
}

void StatusDrawTime(int32_t x, int32_t y, int32_t digit, boolean bufferofsonly) {
    if (const pic_t* pic = Digit(timenums, digit)) StatusDrawPic(x, y, pic, bufferofsonly);
}

void GetShortCodeName(char* dest, const char* source, int32_t maxwidth) {
    std::strcpy(dest, source);
    // Drops one character at a time and measures again, since widths vary in a proportional font.
    // If not even one character fits, the result is an empty string.
    for (size_t length = std::strlen(dest); length > 0; dest[--length] = '\0') {
        int32_t width = 0, height = 0;
        VW_MeasurePropString(dest, width, height);
        if (width <= maxwidth) return;
    }
}

void GM_DrawBonus(int32_t itemnumber) {
    const int32_t time = GetBonusTimeForItem(itemnumber);
    // Item numbers up to stat_mushroom use the power-up slot and the rest the protection slot, so
    // the order of those numbers matters.
    const bool powerup = itemnumber <= stat_mushroom;
    if (powerup) {
        powerupheight = 0;
        poweruptime = time;
    } else {
        protectionheight = 0;
        protectiontime = time;
    }
    // One row of sinking stands for a sixteenth of the item's time. Both slots share the step, so
    // the item taken last sets it for both.
    poweradjust = time >> 4;
    // Passes a time just below the threshold so that the icon appears at once. For 1600 tics the
    // step is 100, and 1499 < 1600 - 100 makes GM_UpdateBonus draw it, one row down. The player's
    // flag must already be set, because IconFor picks the icon by it.
    GM_UpdateBonus(time - poweradjust - 1, powerup ? 1 : 0);
}

void GM_UpdateBonus(int32_t time, int32_t powerup) {
    int32_t& stored = powerup ? poweruptime : protectiontime;
    int32_t& height = powerup ? powerupheight : protectionheight;
    const int32_t slot = powerup ? kPowerupSlotX : kProtectionSlotX;
    // `stored` is the time at the last sinking, not the time at the last call, so small steps add
    // up until they pass poweradjust.
    const bool sinks = time < stored - poweradjust;
    // Counted even while the top bar is hidden, so that DrawPlayScreen finds the right depth when
    // the bar returns.
    if (sinks) height++;
    if (!TopBar()) {
        if (sinks) stored = time;
        return;
    }
    Target target(false);
    // Time that has run out clears the slot even when no further row was due.
    if (time == 0) {
        DrawOpaque(slot, 0, eraseb);
        return;
    }
    if (!sinks) return;
    const int32_t lump = powerup ? IconFor(kPowerupIconOrder) : IconFor(kProtectionIconOrder);
    stored = time;
    DrawIconSlot(slot, lump, height);
}

void DrawPause() {
    const bool paused = GamePaused == 1;
    const auto* pic = CachePic(paused ? "paused" : "wait", PU_CACHE);
    // The width counts pixels of one plane, hence the factor 4: a width of 40 on a 320 screen
    // gives (320 - 160) / 2 = 80.
    const int32_t x = (iGLOBAL_SCREENWIDTH - 4 * pic->width) / 2;
    const int32_t y = (iGLOBAL_SCREENHEIGHT - pic->height) / 2;
    if (paused) {
        DrawPauseXY(x, y);
        return;
    }
    // The wait picture is drawn with bufferofs at the view's corner, so it is moved to the
    // screen's corner for the call; the paused picture uses bufferofs unchanged.
    bufferofs -= screenofs;
    DrawPauseXY(x, y);
    bufferofs += screenofs;
}

void DrawPauseXY(int32_t x, int32_t y) {
    if (GamePaused == 1) {
        DrawOpaque(x, y, CachePic("paused", PU_CACHE));
        DrawEpisodeLevel(x, y);
    } else {
        DrawClear(x, y, CachePic("wait", PU_CACHE));
    }
}

void DrawEpisodeLevel(int32_t x, int32_t y) {
    int32_t n = 0;
    if (BATTLEMODE) {
        DrawClear(x + 16, y + 15, CachePic("battp", PU_CACHE));
        n = std::abs(gamestate.mapon + 1);
    } else {
        DrawClear(x + 29, y + 16, Digit(timenums, gamestate.episode));
        // These maps show the tnumb picture and their place in the list in place of a level
        // number: map 14 shows 2 and map 33 shows 5.
        constexpr int32_t kBossMaps[] = {6, 14, 22, 32, 33};
        for (int32_t boss = 0; boss < 5; boss++) {
            if (gamestate.mapon != kBossMaps[boss]) continue;
            DrawClear(x + 40, y + 16, CachePic("tnumb", PU_CACHE));
            DrawClear(x + 49, y + 16, Digit(timenums, boss + 1));
            return;
        }
        // Counts from 1 within an episode of eight maps: map 10 in episode 2 gives 10 - 16 + 9 =
        // 3.
        n = std::abs(gamestate.mapon - 8 * gamestate.episode + 9);
    }
    char digits[12];
    std::snprintf(digits, sizeof digits, "%d", n);
    DrawClear(x + 49, y + 16, Digit(timenums, digits[0] - '0'));
    // Only the first two digits have room, so the second is drawn just when there is one.
    if (n >= 10) DrawClear(x + 57, y + 16, Digit(timenums, digits[1] - '0'));
}

void ScreenShake() {
    if (SHAKETICS == NOSHAKE) return;
    SHAKETICS = static_cast<uint16_t>(SHAKETICS - tics);
    // The subtraction wraps in 16 bits when more tics have passed than were left: 3 - 5 becomes
    // 65534. Values from 0xFF00 up therefore count as run out.
    if (SHAKETICS >= 0xFF00) SHAKETICS = NOSHAKE;
    switch (RNG() & 3) {
        case 0:
            displayofs += 1;
            MoveScreenUpLeft();
            break;
        case 1:
            displayofs -= 1;
            MoveScreenUpRight();
            break;
        case 2:
            displayofs += 3 * iGLOBAL_SCREENBWIDE;
            MoveScreenDownLeft();
            break;
        default:
            displayofs -= 3 * iGLOBAL_SCREENBWIDE;
            MoveScreenDownRight();
            break;
    }
    // The whole bar is redrawn into the current frame after each shift of the display.
    DrawPlayScreen(true);
}

void DoBorderShifts() {
    constexpr int32_t kFlashEntry = 48;
    int32_t lightrow = 0;
    if (damagecount == 0) {
        if (borderset) {
            SetBorderColor(0);
            borderset = false;
        }
        return;
    }
    if (damagecount > 100) {
        // A large count is cut to 94 at once, so heavy damage always fades over the same number of
        // calls.
        damagecount = 94;
        lightrow = 1;
    } else if (damagecount <= 5) {
        damagecount = 0;
        lightrow = 25;
    } else {
        // The row rises as the count falls: 94 gives (106 - 94) >> 2 = 3, 88 gives 4 and 10 gives
        // 24. The step of 6 then leaves 4, which takes the branch above with row 25, and the call
        // after that resets the border.
        lightrow = (106 - damagecount) >> 2;
        damagecount -= 6;
    }
    // Each colour map row has 256 entries, so the flash keeps one palette entry and only changes
    // its light row.
    SetBorderColor(colormap[lightrow * 256 + kFlashEntry]);
    borderset = true;
}

}  // namespace zorv
