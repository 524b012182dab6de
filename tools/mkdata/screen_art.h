// The painters of the 2-D pictures: plaques and troughs of metal and wood lit like the walls,
// shaded lettering, lit discs, faces and landscapes. Every screen is put together from these,
// so that the status bar, the menus and the story screens share one hand.
#pragma once

#include <cstdint>
#include <string_view>

#include "glyphs.h"
#include "palette.h"
#include "texture.h"

namespace zorv::mkdata {

// A bevelled plate filling the whole picture: raised, or sunken as a trough.
Bitmap Plaque(int width, int height, RampId ramp, float tone, bool sunken, int bevel,
              uint32_t seed);
// Lays `part` into `into` with its top-left at (x, y); holes in `part` stay unpainted.
void Paste(Bitmap& into, const Bitmap& part, int x, int y);
// A bevelled plate drawn into a rectangle of a picture.
void Inset(Bitmap& into, int x, int y, int width, int height, RampId ramp, float tone, bool sunken,
           uint32_t seed);

int TextWidth(std::string_view text, Alphabet alphabet, int scale = 1);
// Lettering shaded from shade `top` to `bottom` of a ramp, with a dark shadow to its lower
// right when `shadow` is set.
void Write(Bitmap& into, std::string_view text, int x, int y, Alphabet alphabet, int scale,
           RampId ramp, int top, int bottom, bool shadow = true);
// The same with intensities (for the pictures that the menus tint): `top` to `bottom`.
void WriteIntensity(Bitmap& into, std::string_view text, int x, int y, Alphabet alphabet, int scale,
                    int top, int bottom);

// A ball lit from the upper left, in one ramp.
void Ball(Bitmap& into, float cx, float cy, float radius, RampId ramp, int lightest = 1);
// A filled ellipse in one colour.
void Ellipse(Bitmap& into, float cx, float cy, float rx, float ry, uint8_t color);
void Rect(Bitmap& into, int x, int y, int width, int height, uint8_t color);

// A head and shoulders in a box: one of the five player characters (0..4), or an enemy
// (5 and up); `grim` tints it as a loser.
void Face(Bitmap& into, int x, int y, int width, int height, int who, bool grim = false);

enum class Scene : uint8_t {
    kDusk,   // the monastery on its hill against an evening sky
    kNight,  // the same by night, lit windows
    kFire,   // the monastery burning
    kStone,  // a carved stone wall, for pages and backgrounds behind text
    kSpace,  // the world seen from far off
    kHall,   // a torch-lit hall seen down its length
};
Bitmap Landscape(int width, int height, Scene scene, uint32_t seed);

}  // namespace zorv::mkdata
