/*
 * Moves palettes between memory and the platform layer, finds nearest colours and runs the palette
 * fades. Two scales are in use: the VL_ calls work with components from 0 to 63, while GetPalette,
 * GetaPalette and SetaPalette pass 8-bit components unchanged. The fades read the palette on show
 * into palette1, build each step in palette2 and record in screenfaded whether the screen has been
 * faded out. SwitchPalette joins a fade out and a fade in around clearing the page.
 */
#include "gfx/palette.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "base/errors.h"
#include "base/fixed.h"
#include "gfx/upcalls.h"
#include "gfx/video.h"
#include "platform/platform.h"

namespace zorv {

byte gammatable[NUMGAMMALEVELS * 64];
int32_t gammaindex = 0;
byte* origpal = nullptr;
byte egacolor[16];
boolean screenfaded = false;
byte palette1[PALETTESIZE];
byte palette2[PALETTESIZE];

namespace {

constexpr int32_t kNumColors = 256;

struct Color8 {
    int32_t r, g, b;
};
constexpr std::array<Color8, 16> kEgaColors = {{
    {0, 0, 0},
    {0, 0, 171},
    {0, 171, 0},
    {0, 171, 171},
    {171, 0, 0},
    {171, 0, 171},
    {171, 87, 0},
    {171, 171, 171},
    {87, 87, 87},
    {87, 87, 255},
    {87, 255, 87},
    {87, 255, 255},
    {255, 87, 87},
    {255, 87, 255},
    {255, 255, 87},
    {255, 255, 255},
}};

// A setting and a palette from outside choose the entry: keep both inside the table.
byte Gamma(byte component) {
    // Each gamma level has 64 entries, so level 1 and component 10 select entry 74. The mask on
    // gammaindex works as a range limit only while NUMGAMMALEVELS is a power of two.
    return gammatable[(gammaindex & (NUMGAMMALEVELS - 1)) * 64 + (component & 63)];
}

void SetColors(const byte* palette, bool sixbit) {
    platform::Rgb colors[kNumColors];
    for (int32_t i = 0; i < kNumColors; i++) {
        const byte* entry = palette + i * 3;
        if (sixbit)
            colors[i] = {byte(Gamma(entry[0]) * 4), byte(Gamma(entry[1]) * 4),
                         byte(Gamma(entry[2]) * 4)};
        else
            colors[i] = {entry[0], entry[1], entry[2]};
    }
    platform::SetColors(colors);
}

void GetColors(byte* palette, int shift) {
    platform::Rgb colors[kNumColors];
    platform::GetColors(colors);
    for (int32_t i = 0; i < kNumColors; i++) {
        palette[i * 3] = colors[i].r >> shift;
        palette[i * 3 + 1] = colors[i].g >> shift;
        palette[i * 3 + 2] = colors[i].b >> shift;
    }
}

// The palette on show after one retrace, into palette1 and palette2.
void ReadCurrentPalette() {
    // palette2 starts as a full copy, so entries outside a fade's range keep their colours during
    // the steps.
    WaitVBL();
    VL_GetPalette(palette1);
    std::memcpy(palette2, palette1, PALETTESIZE);
}

}  // namespace

void VL_SetPalette(const byte* palette) {
    SetColors(palette, true);
}

void SetPalette(const byte* palette) {
    VL_SetPalette(palette);
}

void VL_GetPalette(byte* palette) {
    GetColors(palette, 2);
}

// Takes components from 0 to 63 and does not apply the gamma table. A 64 would become 256 and wrap
// to 0 in the byte.
void VL_FillPalette(int32_t red, int32_t green, int32_t blue) {
    platform::Rgb colors[kNumColors];
    std::fill(std::begin(colors), std::end(colors),
              platform::Rgb{byte(red * 4), byte(green * 4), byte(blue * 4)});
    platform::SetColors(colors);
}

// Converts 8-bit components to the 0 to 63 scale in place, so it must run just once on a palette:
// 171 becomes 42, and a second pass would make it 10.
void VL_NormalizePalette(byte* palette) {
    for (int32_t i = 0; i < PALETTESIZE; i++) palette[i] >>= 2;
}

void GetaPalette(byte* palette) {
    GetColors(palette, 0);
}

void GetPalette(byte* palette) {
    GetColors(palette, 0);
}

void SetaPalette(const byte* palette) {
    SetColors(palette, false);
}

void VL_SetColor(int32_t, int32_t, int32_t, int32_t) {
    ZORV_STUB();
}

void VL_GetColor(int32_t, int32_t*, int32_t*, int32_t*) {
    ZORV_STUB();
}

// Compares by weighted squared distance: a difference of 1 costs 5 in green, 3 in red and 2 in
// blue. An exact match ends the search, and on a tie the lower index stays. The colour and the
// palette must use the same scale.
int32_t BestColor(int32_t r, int32_t g, int32_t b, const byte* palette) {
    int32_t best = 0;
    int32_t bestdistortion = 2 * (3 * r * r + 5 * g * g + 2 * b * b);
    for (int32_t i = 0; i < kNumColors; i++) {
        const int32_t dr = r - palette[i * 3];
        const int32_t dg = g - palette[i * 3 + 1];
        const int32_t db = b - palette[i * 3 + 2];
        const int32_t distortion = 3 * dr * dr + 5 * dg * dg + 2 * db * db;
        if (distortion == 0) return i;
        if (distortion < bestdistortion) {
            best = i;
            bestdistortion = distortion;
        }
    }
    return best;
}

void FindEGAColors() {
    for (size_t i = 0; i < kEgaColors.size(); i++)
        egacolor[i] = byte(BestColor(kEgaColors[i].r, kEgaColors[i].g, kEgaColors[i].b, origpal));
}

void VL_FadeOut(int32_t start, int32_t end, int32_t red, int32_t green, int32_t blue,
                int32_t steps) {
    // A screen already faded out is left as it is, whatever colour was asked for.
    if (screenfaded) return;
    ReadCurrentPalette();
    const int32_t target[3] = {red, green, blue};
    for (int32_t i = 0; i < steps; i++) {
        // Each step is computed from palette1, not from the step before, so rounding does not
        // build up. A component of 40 going to 0 in 10 steps is 20 at i = 5. The last step stops
        // short of the target, and the fill after the loop completes it. With steps at 0 the loop
        // and its division are skipped.
        for (int32_t j = start * 3; j <= end * 3 + 2; j++)
            palette2[j] = byte(palette1[j] + i * (target[j % 3] - palette1[j]) / steps);
        WaitVBL();
        VL_SetPalette(palette2);
    }
    VL_FillPalette(red, green, blue);
    screenfaded = true;
}

// Does not test screenfaded: it blends from whatever is on show to the new palette, then sets that
// palette exactly.
void VL_FadeIn(int32_t start, int32_t end, const byte* palette, int32_t steps) {
    ReadCurrentPalette();
    for (int32_t i = 0; i < steps; i++) {
        for (int32_t j = start * 3; j <= end * 3 + 2; j++)
            palette2[j] = byte(palette1[j] + i * (palette[j] - palette1[j]) / steps);
        WaitVBL();
        VL_SetPalette(palette2);
    }
    VL_SetPalette(palette);
    screenfaded = false;
}

void VL_FadeToColor(int32_t time, int32_t red, int32_t green, int32_t blue) {
    if (screenfaded) return;
    ReadCurrentPalette();
    // The arguments are 8-bit, unlike those of VL_FadeOut, so they are brought to the 0 to 63
    // scale: 255 becomes 63.
    const int32_t target[3] = {red >> 2, green >> 2, blue >> 2};
    if (time > 0) {
        const ShadeRange start = FadeShadeRange();
        const int32_t dmax = start.maxshade * 65536 / time;
        const int32_t dmin = start.minshade * 65536 / time;
        int32_t tics = 0;
        // i advances by the tics that each frame took, so slow frames make larger steps instead of
        // a longer fade.
        for (int32_t i = 0; i < time; i += tics) {
            for (int32_t j = 0; j < PALETTESIZE; j++) {
                // The change per tic in 16.16 fixed point. From 40 to 0 over 20 tics it is -2.0,
                // so at i = 5 the component is 30.
                const int32_t step = (target[j % 3] - palette1[j]) * 65536 / time;
                palette2[j] = byte(palette1[j] + FixedMul(step, i));
            }
            const ShadeRange range = {.maxshade = (dmax * (time - i)) >> 16,
                                      .minshade = (dmin * (time - i)) >> 16};
            WaitVBL();
            VL_SetPalette(palette2);
            // A frame always takes at least one tic; a zero would never end the fade.
            tics = std::max(DrawFadeFrame(range), 1);
        }
    }
    VL_FillPalette(target[0], target[1], target[2]);
    screenfaded = true;
}

void SwitchPalette(const byte* newpalette, int32_t steps) {
    // The steps are shared between the two fades: 20 gives 10 out and 10 in.
    steps /= 2;
    if (!screenfaded) VL_FadeOut(0, 255, 0, 0, 0, steps);
    // Clears the displayed page between the fades, so the old picture is not seen in the new
    // palette.
    const FrameRect page = ClipToFrameAt(displayofs, 0, 0, 320, 200);
    for (int32_t row = 0; row < page.height; row++)
        std::memset(page.origin + row * linewidth, 0, page.width);
    VL_FadeIn(0, 255, newpalette, steps);
    VL_SetPalette(newpalette);
    screenfaded = false;
}

}  // namespace zorv
