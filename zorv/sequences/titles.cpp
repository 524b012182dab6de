/*
 * Shows full-screen title sequences and text cards, and moves strings over a saved background. The
 * animations share one pattern: draw into the hidden page at bufferofs, flip, call CalcTics, then
 * advance by `tics`, which keeps their speed independent of the frame rate. A key is noticed
 * through LastScan, which has to be cleared before a sequence starts. The moving text needs a
 * buffer from AllocateBackground, filled by PrepareBackground before use and released with
 * FreeBackground.
 */
#include "sequences/titles.h"

#include <cstring>

#include "audiolib/music.h"
#include "base/fixed.h"
#include "base/wad.h"
#include "base/zone.h"
#include "gfx/bars.h"
#include "gfx/fonts.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "gfx/text.h"
#include "gfx/video.h"
#include "input/clock.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "render/effects.h"
#include "render/frame.h"
#include "render/scalers.h"
#include "render/upcalls.h"
#include "sound/songs.h"
#include "sound/sound_numbers.h"
#include "sound/sounds.h"
#include "state/trig_tables.h"

namespace zorv {
namespace {

constexpr int32_t BACKGROUNDROWS = 800;
constexpr int32_t SAVEDROWS = 200;
constexpr int32_t NORMALSHADEROW = 16;
constexpr int32_t TITLETICS = 123;
constexpr int32_t STORYCOLOR = 241;

constexpr const char* MicroStory[] = {
    "You are a member of VARN, the",
    "Volunteer Armed Response Network.",
    "Stranded on an island in the",
    "Pacific, you must battle a master",
    "of pyrotechnics, hundreds of",
    "members of a death cult, and their",
    "leader, El Vazizo.",
    "",
    "You must reach the transmitter",
    "that is signalling the systematic",
    "destruction of Los Angeles.",
    "",
    "If you fail, millions will die",
    "and you will be tortured.",
    "",
    "So, you know, don't fail.",
};

// Does not clear LastScan, so after a key press it keeps returning true until something else
// resets it.
bool Interrupted() {
    IN_PumpEvents();
    return LastScan != 0 || IN_GetMouseButtons() != 0;
}

// Moves the clock base to now, so the next CalcTics does not count the time spent on setup.
void ResetClockBase() {
    oldtime = GetTicCount();
}

}  // namespace

byte* AllocateBackground() {
    return static_cast<byte*>(Z_Malloc(linewidth * BACKGROUNDROWS, PU_STATIC, nullptr));
}

void FreeBackground(byte* background) {
    Z_Free(background);
}

// Saves the first 200 rows of the hidden page; DrawBackground copies the same rows back.
void PrepareBackground(byte* background) {
    std::memcpy(background, bufferofs, linewidth * SAVEDROWS);
}

void DrawBackground(const byte* background) {
    std::memcpy(bufferofs, background, linewidth * SAVEDROWS);
}

void VelmarTitle() {
    // Called twice so that time already passed is used up and does not make the first animation
    // step too large.
    CalcTics();
    CalcTics();
    IN_ClearKeysDown();
    LastScan = 0;
    viewwidth = 320;
    viewheight = 200;
    byte palette[PALETTESIZE];
    // Works on a local copy, so normalizing the palette leaves the cached lump as it was.
    std::memcpy(palette, W_CacheLumpName<byte>("vm_pal", PU_CACHE), PALETTESIZE);
    shadingtable = colormap + NORMALSHADEROW * 256;
    VL_NormalizePalette(palette);
    SwitchPalette(palette, 35);

    VL_ClearBuffer(bufferofs, 255);
    DrawNormalSprite(0, 0, W_GetNumForName("vm_titl"));
    StartupRotateBuffer(1);
    MU_StartSong(song_velmar);
    CalcTics();

    const int32_t world = W_GetNumForName("vm_wrld");
    // Steps are 16.16 values per tic, fitted to 123 tics. By then the angle has gained nearly 4096
    // units, two turns of 2048, y has reached almost 100, and the scale has dropped from 32768 to
    // 2048.
    int32_t phase = 0, angle = 0, y = 0, time = TITLETICS, cx = 100;
    uint32_t scale = 32768u << 16;
    bool interrupted = false;
    while (time >= 0) {
        VL_DrawPostPic(world);
        IN_PumpEvents();
        cx = 100 + FixedMul(180, sintable[(phase >> 16) & 0x7FF]);
        DrawRotatedScreen(cx, y >> 16, bufferofs, (angle >> 16) & 0x7FF, scale >> 16, 1);
        FlipPage();
        CalcTics();
        if (Interrupted()) {
            interrupted = true;
            break;
        }
        phase += tics * 486458;
        angle += tics * 2182402;
        scale -= uint32_t(tics) * 16368015u;
        time -= tics;
        y += tics * 53281;
    }
    if (!interrupted) {
        CalcTics();
        CalcTics();
        VL_DrawPostPic(world);
        // Draws the exact end position, angle 0 and scale 2048, since the loop can overshoot its
        // last tic.
        DrawRotatedScreen(cx, y >> 16, bufferofs, 0, 2048, 1);
        FlipPage();
        while (MUSIC_SongPlaying() && !Interrupted()) CalcTics();
    }
    VL_ClearBuffer(bufferofs, 0);
    VL_FadeOut(0, 255, 0, 0, 0, 10);
    VH_UpdateScreen();
    // Reached after an interruption as well, so the rotate buffer is released on both paths.
    ShutdownRotateBuffer();
}

void BlurpkinTitle() {
    const int32_t head = W_GetNumForName("qbbhead1");
    CalcTics();
    CalcTics();
    IN_ClearKeysDown();
    LastScan = 0;
    MU_StartSong(song_secretmenu);
    viewwidth = 320;
    viewheight = 200;
    SwitchPalette(origpal, 35);
    ResetClockBase();
    FlipPage();

    // The head grows by 4 a tic, reaching full size after about 50 tics.
    for (int32_t h = 1; h < 200; h += tics * 4) {
        DrawPositionedScaledSprite(160, 100, head, h, 0);
        FlipPage();
        CalcTics();
        if (Interrupted()) break;
    }
    SD_Play(SD_BLURPKINSND);
    ResetClockBase();
    // The angle runs to 4095 and is masked to 2048 steps, so the head circles twice at radius 60,
    // in about 128 tics. A key that ended the growing loop also ends this one after a single
    // frame.
    for (int32_t u = 0; u <= 4095; u += tics * 32) {
        DrawPositionedScaledSprite(160 + FixedMul(60, costable[u & 0x7FF]),
                                   100 + FixedMul(60, sintable[u & 0x7FF]), head, 200, 0);
        FlipPage();
        // Starts the next frame from the picture just shown, so the heads already drawn remain
        // beneath the new one.
        VL_CopyPlanarPage(displayofs, bufferofs);
        CalcTics();
        if (Interrupted()) break;
    }
    SD_Play(SD_BLURPKINSND);
    FlipPage();
}

void DoMicroStoryScreen() {
    VL_FadeOut(0, 255, 0, 0, 0, 20);
    VWB_DrawPic(0, 0, W_CacheLumpName<pic_t>("mmbk", PU_CACHE, Cvt_pic_t, 1));
    CheckHolidays();
    IFont = CacheIntensityFont("sifont", PU_CACHE);
    // Sixteen lines, 9 rows apart, fill rows 30 to 165. They are drawn while the palette is black
    // and appear with the fade in.
    for (int32_t i = 0; i < int32_t(std::size(MicroStory)); i++)
        DrawIntensityString(15, 30 + 9 * i, MicroStory[i], STORYCOLOR);
    FlipPage();
    VL_FadeIn(0, 255, origpal, 10);
    I_Delay(100);
    VL_FadeOut(0, 255, 0, 0, 0, 20);
}

void DoInBetweenCinematic(int32_t yoffset, int32_t lump, int32_t delay, const char* text) {
    VL_FadeOut(0, 255, 0, 0, 0, 20);
    VL_ClearBuffer(bufferofs, 0);
    DrawNormalSprite(0, yoffset, lump);
    CurrentFont = smallfont;
    int32_t w = 0, h = 0;
    US_MeasureStr(w, h, "%s", text);
    // Anchors the text by its bottom edge at row 190, so more lines grow upwards: a height of 20
    // starts at row 170.
    US_ClippedPrint((320 - w) >> 1, 190 - h, text);
    FlipPage();
    VL_FadeIn(0, 255, origpal, 20);
    I_Delay(delay);
    VL_FadeOut(0, 255, 0, 0, 0, 20);
}

void WarpString(int32_t x, int32_t y, int32_t endx, int32_t endy, int32_t time,
                const byte* background, const char* text) {
    LastScan = 0;
    // Also keeps the divisions below from dividing by zero.
    if (time <= 0) return;
    // 16.16 distance per tic: going from row 210 to 90 in 60 tics gives -131072, two rows up each
    // tic.
    const int32_t dx = ((endx - x) * 65536) / time;
    const int32_t dy = ((endy - y) * 65536) / time;
    CalcTics();
    int32_t px16 = x * 65536, py16 = y * 65536;
    while (time > 0) {
        // Restoring the whole screen each frame wipes the string from its previous place.
        DrawBackground(background);
        US_ClippedPrint(px16 >> 16, py16 >> 16, text);
        FlipPage();
        CalcTics();
        px16 += dx * tics;
        py16 += dy * tics;
        time -= tics;
        if (LastScan != 0) break;
    }
}

void ScrollString(int32_t cy, const char* text, const byte* background, int32_t scrolltime,
                  int32_t pausetime) {
    LastScan = 0;
    int32_t w = 0, h = 0;
    US_MeasureStr(w, h, "%s", text);
    cy -= h >> 1;
    // The first move's part of scrolltime. With h 20, cy 90 after centring and scrolltime 240, it
    // is 130 * 240 / 240 = 130, leaving 110 tics for the move out.
    const int32_t t1 = (220 - cy) * scrolltime / (h + 220);
    const int32_t x = (320 - w) >> 1;
    WarpString(x, 210, x, cy, t1, background, text);
    // WarpString clears LastScan on entry, so a key must be checked here, before the second call
    // would lose it.
    if (LastScan != 0) return;
    I_Delay(pausetime);
    if (LastScan != 0) return;
    WarpString(x, cy, x, -h - 10, scrolltime - t1, background, text);
}

}  // namespace zorv
