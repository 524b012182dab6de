/*
 * Turns, zooms and moves a still copy of the screen for transitions, the screen saver, a
 * mouse-driven toy and the zoom after loading a game. StartupRotateBuffer copies the finished
 * frame into RotatedImage, DrawRotatedScreen samples that copy into the work buffer, and
 * ShutdownRotateBuffer frees it; drawing without the copy does nothing. The animations advance by
 * tics from CalcTics and show each frame with Present. The loading zoom keeps its own buffer and
 * uses DrawScaledScreen, which does not rotate.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/converters.h"
#include "base/fixed.h"
#include "base/random.h"
#include "base/wad.h"
#include "base/zone.h"
#include "gfx/pictures.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "hud/status_bar.h"
#include "input/clock.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "net/commands.h"
#include "net/upcalls.h"
#include "render/effects.h"
#include "render/frame.h"
#include "render/view.h"
#include "state/play_state.h"
#include "state/trig_tables.h"

namespace zorv {

byte* RotatedImage = nullptr;
boolean RotateBufferStarted = false;
int32_t iG_masked = 0;
screensaver_t* ScreenSaver = nullptr;
boolean ScreenSaverStarted = false;
int32_t hp_srcstep = 0x10000;
int32_t hp_startfrac = 0;

namespace {

// Where the copy of the screen sits in the buffer at each resolution, and which samples are
// valid; a sample outside reads the buffer's first byte.
struct RotateLayout {
    // The centre is the copy's corner plus half the screen: at 320 x 200, column 99 + 160 = 259
    // and row 28 + 100 = 128.
    int32_t width, rows;  // of the buffer
    int32_t copycolumn;   // of the copy's top-left; its row is always 28
    int32_t centrecolumn, centrerow;
    int32_t lastcolumn, lastrow;  // of the valid samples
};
constexpr RotateLayout kLayout320 = {512, 256, 99, 259, 128, 511, 255};
constexpr RotateLayout kLayout640 = {1024, 512, 0, 320, 268, 921, 511};
constexpr RotateLayout kLayout800 = {1024, 1024, 0, 400, 328, 1023, 639};
constexpr int32_t COPYROW = 28;
constexpr byte MASKCOLOR = 255;

const RotateLayout* LayoutFor(int32_t width, int32_t masked) {
    // A masked value of 1 selects the 320 layout whatever the screen width. A width with no layout
    // gives null, and the callers then return without doing anything.
    if (masked == 1 || width == 320) return &kLayout320;
    if (width == 640) return &kLayout640;
    if (width == 800) return &kLayout800;
    return nullptr;
}

constexpr int32_t LOADZOOMBUFFER = 512000;

void Present() {
    FlipPage();
}

void RestorePlayBackground() {
    const auto* tile = W_CacheLumpName<pic_t>("backtile", PU_CACHE, Cvt_pic_t, 1);
    DrawTiledRegion(0, 16, iGLOBAL_SCREENWIDTH, iGLOBAL_SCREENHEIGHT - 32, 0, 16, tile);
}

// How far the pause sign may be placed, by screen width.
void PauseSignRange(int32_t& xrange, int32_t& yrange) {
    if (iGLOBAL_SCREENWIDTH == 640) {
        xrange = 480;
        yrange = 403;
    } else if (iGLOBAL_SCREENWIDTH == 800) {
        xrange = 600;
        yrange = 504;
    } else {
        xrange = 240;
        yrange = 168;
    }
}

}  // namespace

void StartupRotateBuffer(int32_t masked) {
    // Set even when a copy is already held; in that case only this flag changes and the held
    // picture stays.
    iG_masked = masked;
    if (RotateBufferStarted) return;
    const int32_t width = iGLOBAL_SCREENWIDTH;
    // Passing 0 sizes the buffer for the real width; a masked copy in the 320 layout needs 512 *
    // 256 bytes and fits in each of the sizes.
    const RotateLayout* layout = LayoutFor(width, 0);
    if (layout == nullptr) return;
    const int32_t size = layout->width * layout->rows;
    RotatedImage = static_cast<byte*>(Z_Malloc(size, PU_STATIC, nullptr));
    RotateBufferStarted = true;
    // The border gets the mask colour or 0. The first byte lies above row 28, outside the copy, so
    // DrawRotatedScreen can use it for samples beyond the valid area.
    std::memset(RotatedImage, masked ? MASKCOLOR : 0, size);

    if (width == 320 || masked == 1) {
        for (int32_t row = 0; row < 200; row++)
            std::memcpy(RotatedImage + kLayout320.copycolumn + (row + COPYROW) * kLayout320.width,
                        bufferofs + ylookup[row], 320);
        return;
    }
    // The frame just drawn is in the work buffer, which stretching may have kept off the screen
    // until now; it is the copy, not the screen behind it.
    const byte* const drawn = bufferofs;
    DisableScreenStretch();
    for (int32_t row = 0; row < iGLOBAL_SCREENHEIGHT; row++)
        std::memcpy(RotatedImage + layout->copycolumn + (row + COPYROW) * layout->width,
                    drawn + ylookup[row], width);
}

void ShutdownRotateBuffer() {
    if (!RotateBufferStarted) return;
    Z_Free(RotatedImage);
    RotatedImage = nullptr;
    RotateBufferStarted = false;
}

// Goes over the screen pixels and finds the source of each, stepping in 16.16 along the turned
// axes, so enlarging leaves no holes. Screen point (cx, cy) shows the layout's centre. scale
// counts source pixels per screen pixel in units of 1/2048: 2048 is life size and 4096 half size.
// angle indexes the tables directly, so callers keep it within 0 to 0x7FF.
void DrawRotatedScreen(int32_t cx, int32_t cy, byte* dest, int32_t angle, int32_t scale,
                       int32_t masked) {
    const RotateLayout* layout = LayoutFor(iGLOBAL_SCREENWIDTH, masked);
    if (!RotateBufferStarted || layout == nullptr) return;
    const byte* const image = RotatedImage;
    const int32_t c = FixedMulShift(scale, costable[angle], 11);
    const int32_t s = FixedMulShift(scale, sintable[angle], 11);
    const int32_t width = iGLOBAL_SCREENWIDTH, height = iGLOBAL_SCREENHEIGHT;
    const int32_t stride = layout->width;
    const int32_t lastcol = layout->lastcolumn, lastrow = layout->lastrow;
    for (int32_t i = 0; i < height; i++) {
        int32_t r = (layout->centrerow << 16) - cx * s - cy * c + i * c;
        int32_t q = (layout->centrecolumn << 16) - cx * c + cy * s - i * s;
        byte* out = dest + ylookup[i];
        for (int32_t j = 0; j < width; j++, r += s, q += c) {
            const int32_t col = q >> 16, row = r >> 16;
            const bool inside = col >= 0 && row >= 0 && col <= lastcol && row <= lastrow;
            const byte pixel = inside ? image[col + row * stride] : image[0];
            // Skipped pixels leave what dest already holds, so a masked picture lies over the
            // existing background.
            if (masked && pixel == MASKCOLOR) continue;
            out[j] = pixel;
        }
    }
}

void ScaleAndRotateBuffer(int32_t startangle, int32_t endangle, int32_t startscale,
                          int32_t endscale, int32_t time) {
    DisableScreenStretch();
    if (time <= 0) time = 1;
    // The angle carries 16 fraction bits and the scale 6, so that slow changes survive the
    // division. A full turn in 35 tics is 2048 * 65536 / 35 = 3834792 a tic.
    const int32_t anglestep = ((endangle - startangle) << 16) / time;
    const int32_t scalestep = ((endscale - startscale) << 6) / time;
    CalcTics();
    CalcTics();
    const int32_t cx = iGLOBAL_SCREENWIDTH >> 1, cy = iGLOBAL_SCREENHEIGHT >> 1;
    int32_t a = startangle << 16, s = startscale << 6;
    for (int32_t t = 0; t < time; t += tics) {
        DrawRotatedScreen(cx, cy, bufferofs, (a >> 16) & 0x7FF, s >> 6, iG_masked);
        Present();
        CalcTics();
        a += anglestep * tics;
        s += scalestep * tics;
    }
    // Truncated steps and the tics of the last frame can miss the end values, so the end picture
    // is drawn from them exactly. The third drawing stays in bufferofs without being presented.
    for (int32_t k = 0; k < 3; k++) {
        DrawRotatedScreen(cx, cy, bufferofs, endangle & 0x7FF, endscale, iG_masked);
        if (k < 2) Present();
    }
    CalcTics();
    CalcTics();
    if (playstate == ex_stillplaying) {
        RestorePlayBackground();
        DisableScreenStretch();
        DrawPlayScreen(true);
    }
}

void RotateBuffer(int32_t startangle, int32_t endangle, int32_t startscale, int32_t endscale,
                  int32_t time) {
    // The counter is put back to this value afterwards, so the time spent on the effect does not
    // count.
    const int32_t fast = GetFastTics();
    StartupRotateBuffer(0);
    ScaleAndRotateBuffer(startangle, endangle, startscale, endscale, time);
    ShutdownRotateBuffer();
    SetFastTics(fast);
}

void SetupScreenSaverPhase() {
    screensaver_t& ss = *ScreenSaver;
    // Both phases start about the middle of the screen (160, 100 at 320 x 200).
    if (ss.phase == 0) {
        ss.x = iGLOBAL_SCREENWIDTH >> 1;
        ss.y = iGLOBAL_SCREENHEIGHT >> 1;
        ss.angle = 0;
        ss.scale = 2048;
        ss.dx = ss.dy = 0;
        // In 35 tics these steps reach angle 2030 and scale 2048 + 35 * 175 = 8173, close to the
        // full turn and the scale of 0x2000 with which phase 1 begins.
        ss.dangle = 58;
        ss.dscale = 175;
        ss.time = 35;
    } else if (ss.phase == 1) {
        ss.x = iGLOBAL_SCREENWIDTH >> 1;
        ss.y = iGLOBAL_SCREENHEIGHT >> 1;
        ss.angle = 0;
        ss.scale = 0x2000;
        ss.dangle = 58;
        ss.dx = RNG() >> 5;
        ss.dy = RNG() >> 5;
        ss.dscale = 0;
        // A time of -1 means no limit: UpdateScreenSaver no longer counts down and the phase
        // stays.
        ss.time = -1;
    }
}

void StartupScreenSaver() {
    if (ScreenSaverStarted) return;
    StartupRotateBuffer(0);
    ScreenSaver = static_cast<screensaver_t*>(Z_Malloc(sizeof(screensaver_t), PU_STATIC, nullptr));
    *ScreenSaver = {};
    ScreenSaver->phase = 0;
    ScreenSaver->pausetime = 70;
    ScreenSaver->pausex = 120;
    ScreenSaver->pausey = 84;
    ScreenSaverStarted = true;
    SetupScreenSaverPhase();
}

void UpdateScreenSaver() {
    if (!ScreenSaverStarted) return;
    screensaver_t& ss = *ScreenSaver;
    if (ss.time != -1) {
        ss.time -= tics;
        if (ss.time < 0) {
            ss.phase++;
            SetupScreenSaverPhase();
        }
    }
    ss.x += tics * ss.dx;
    ss.y += tics * ss.dy;
    ss.scale += tics * ss.dscale;
    ss.angle = (ss.angle + tics * ss.dangle) & 0x7FF;
    const int32_t width = iGLOBAL_SCREENWIDTH, height = iGLOBAL_SCREENHEIGHT;
    // The picture's centre is held 40 pixels inside the edges: at width 320, x runs from 40 to
    // 280. abs sets the direction instead of flipping it, so the centre is sent inward whichever
    // way it was moving. The random change on the other axis varies the path.
    if (ss.x < 40) {
        ss.x = 40;
        ss.dx = std::abs(ss.dx);
        ss.dy += (RNG() >> 6) - 2;
    } else if (ss.x >= width - 39) {
        ss.x = width - 40;
        ss.dx = -std::abs(ss.dx);
        ss.dy += (RNG() >> 6) - 2;
    }
    if (ss.y < 40) {
        ss.y = 40;
        ss.dy = std::abs(ss.dy);
        ss.dx += (RNG() >> 6) - 2;
    } else if (ss.y >= height - 39) {
        ss.y = height - 40;
        ss.dy = -std::abs(ss.dy);
        ss.dx += (RNG() >> 6) - 2;
    }
    // Nudges from repeated bounces add up; this holds the speed to 8 pixels a tic on each axis.
    ss.dx = std::clamp(ss.dx, -8, 8);
    ss.dy = std::clamp(ss.dy, -8, 8);
    DrawRotatedScreen(ss.x, ss.y, bufferofs, ss.angle, ss.scale, 0);
    ss.pausetime -= tics;
    if (ss.pausetime <= 0) {
        ss.pausetime = 70;
        int32_t xrange = 0, yrange = 0;
        PauseSignRange(xrange, yrange);
        ss.pausex = RNG() % xrange;
        ss.pausey = RNG() % yrange;
    }
    // Drawn after the rotated picture, which would otherwise cover the sign.
    DrawPauseXY(ss.pausex, ss.pausey);
    Present();
}

void ShutdownScreenSaver() {
    if (!ScreenSaverStarted) return;
    ShutdownRotateBuffer();
    Z_Free(ScreenSaver);
    ScreenSaver = nullptr;
    ScreenSaverStarted = false;
    StartupClientControls();
}

void RotationFun() {
    StartupRotateBuffer(0);
    CalcTics();
    CalcTics();
    int32_t angle = 0, scale = 2048;
    // About the middle of the screen, so that the toy starts with the screen as it was.
    const int32_t cx = iGLOBAL_SCREENWIDTH >> 1, cy = iGLOBAL_SCREENHEIGHT >> 1;
    while (!Keyboard[sc_Escape]) {
        IN_UpdateKeyboard();
        DrawRotatedScreen(cx, cy, bufferofs, angle, scale, 0);
        Present();
        CalcTics();
        int32_t mx = 0, my = 0;
        INL_GetMouseDelta(&mx, &my);
        angle = (angle - mx) & 0x7FF;
        const uint32_t buttons = IN_GetMouseButtons();
        // A smaller scale enlarges the picture. The change is made once per drawn frame and does
        // not depend on tics.
        if ((buttons & 1) && scale > 0) scale -= 30;
        if (buttons & 2) scale += 30;
    }
    CalcTics();
    CalcTics();
    // The Escape that ends the toy is spent: it must not go on to open the menu.
    Keyboard[sc_Escape] = 0;
    if (LastScan == sc_Escape) LastScan = 0;
    ShutdownRotateBuffer();
}

// step is source pixels per screen pixel in 16.16: 0x20000 halves the picture and 0x10000 copies
// it one to one. src holds rows of the screen's width without gaps. A corner off the screen, or a
// step of 0 or less, draws nothing.
void DrawScaledScreen(int32_t x, int32_t y, int32_t step, const byte* src) {
    const int32_t width = iGLOBAL_SCREENWIDTH, height = iGLOBAL_SCREENHEIGHT;
    if (step <= 0 || x < 0 || y < 0 || x >= width || y >= height) return;
    // The picture never reaches past the screen's right or bottom edge.
    const int32_t w = std::min({int32_t((int64_t(width) << 16) / step), width, width - x});
    const int32_t h = std::min({int32_t((int64_t(height) << 16) / step), height, height - y});
    for (int32_t r = 0; r < h; r++) {
        const byte* row = src + width * int32_t((int64_t(r) * step) >> 16);
        byte* out = bufferofs + ylookup[y + r] + x;
        for (int32_t i = 0; i < w; i++) out[i] = row[(int64_t(i) * step) >> 16];
    }
}

void DoLoadGameSequence() {
    fizzlein = false;
    byte* buffer = static_cast<byte*>(Z_Malloc(LOADZOOMBUFFER, PU_STATIC, nullptr));
    SetupScreen(false);
    ThreeDRefresh();
    Present();
    Present();
    // A screen of 800 x 600 takes 480000 bytes and fits; the limit keeps a larger one from
    // overrunning the buffer.
    const int32_t size = std::min(screensize, LOADZOOMBUFFER);
    std::memcpy(buffer, bufferofs, size);
    VL_CopyDisplayToHidden();
    CalcTics();

    // The zoom goes from half size at (36, 48) to full size at (0, 0) in 35 tics: 36 * 65536 / 35
    // gives the 67408 below. k has 8 more fraction bits than the step it becomes, and falls from
    // 0x2000000 to about 0x1000000.
    int32_t x = 0x240000, y = 0x300000, k = 0x2000000;
    for (int32_t t = 0; t <= 34; t += tics) {
        CalcTics();
        DrawScaledScreen(x >> 16, y >> 16, k >> 8, buffer);
        Present();
        // A slow frame can carry the corner past 0, and DrawScaledScreen would draw nothing for a
        // negative one.
        x = std::max(x - 67408 * tics, 0);
        y = std::max(y - 89877 * tics, 0);
        k -= 479349 * tics;
    }
    DrawScaledScreen(0, 0, 0x10000, buffer);
    Present();
    VL_CopyDisplayToHidden();
    Z_Free(buffer);
    CalcTics();
    CalcTics();
    RestorePlayBackground();
    DrawPlayScreen(false);
    DisableScreenStretch();
    SHAKETICS = NOSHAKE;
}

// Row i reads src[(hp_startfrac + i * hp_srcstep) >> 16], so a step of 0x8000 draws each source
// pixel twice. The caller sets both globals beforehand and must choose height so that the index
// stays inside src.
void DrawMenuPost(int32_t height, const byte* src, byte* dest) {
    int32_t frac = hp_startfrac;
    for (int32_t i = 0; i < height; i++, frac += hp_srcstep, dest += linewidth)
        *dest = src[frac >> 16];
}

// Like DrawMenuPost, but it starts at the first source pixel whatever hp_startfrac holds.
void DrawMapPost(int32_t height, const byte* src, byte* dest) {
    int32_t frac = 0;
    for (int32_t i = 0; i < height; i++, frac += hp_srcstep, dest += linewidth)
        *dest = src[frac >> 16];
}

}  // namespace zorv
