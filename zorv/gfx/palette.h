// The palette of the screen: 256 entries of six-bit red, green and blue, corrected through the
// gamma table when set; its fades; and the nearest-colour search.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

constexpr int32_t PALETTESIZE = 768;  // 256 entries of red, green, blue
constexpr int32_t NUMGAMMALEVELS = 8;

// Eight curves of 64 entries, filled by the renderer's table set-up; `gammaindex` (a setting)
// chooses the curve.
extern byte gammatable[NUMGAMMALEVELS * 64];
extern int32_t gammaindex;

// The game palette, six-bit, set up at start-up.
extern byte* origpal;

// The entries nearest to the 16 text-mode colours (4 red, 14 yellow, 2 green ...).
extern byte egacolor[16];
// The palette is at the end of a fade-out.
extern boolean screenfaded;
// The fades' work buffers.
extern byte palette1[PALETTESIZE];
extern byte palette2[PALETTESIZE];

// Six-bit palettes, through the gamma curve.
void VL_SetPalette(const byte* palette);
void SetPalette(const byte* palette);
void VL_GetPalette(byte* palette);
// Every entry to one six-bit colour, without gamma.
void VL_FillPalette(int32_t red, int32_t green, int32_t blue);
// Eight-bit to six-bit, in place.
void VL_NormalizePalette(byte* palette);
// Eight-bit palettes, without gamma.
void GetaPalette(byte* palette);
void GetPalette(byte* palette);
void SetaPalette(const byte* palette);
// Single entries cannot be set or read on this machine.
void VL_SetColor(int32_t color, int32_t red, int32_t green, int32_t blue);
void VL_GetColor(int32_t color, int32_t* red, int32_t* green, int32_t* blue);

// The index of the entry of an eight-bit palette nearest to (r, g, b); ties keep the lower.
int32_t BestColor(int32_t r, int32_t g, int32_t b, const byte* palette);
// Fills egacolor from the game palette while it still holds eight-bit values.
void FindEGAColors();

// Fades of entries start to end over `steps` retraces, each step after one WaitVBL.
void VL_FadeOut(int32_t start, int32_t end, int32_t red, int32_t green, int32_t blue,
                int32_t steps);
void VL_FadeIn(int32_t start, int32_t end, const byte* palette, int32_t steps);
// Fades to an eight-bit colour over `time` tics while the 3-D view keeps running.
void VL_FadeToColor(int32_t time, int32_t red, int32_t green, int32_t blue);
// Fades out to black, clears the page on show, and fades in to `newpalette`.
void SwitchPalette(const byte* newpalette, int32_t steps);

}  // namespace zorv
