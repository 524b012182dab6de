// The palette lump, the colour maps the renderer shades through, the menus' intensity table
// and the trigonometric tables, each as the bytes of its lump.
#pragma once

#include "archive.h"
#include "palette.h"

namespace zorv::mkdata {

constexpr int kMapRow = 256;
constexpr int kLightRows = 32;  // 0..15 fog, 16 normal light, 17..31 darker
constexpr int kNormalRow = 16;
constexpr int kRedRows = 16;    // boss flash, 0 none
constexpr int kGreenRows = 17;  // gas in the air, 0 none

Bytes MakePaletteLump();
Bytes MakeColorMap();
// The red flash rows followed by the gas rows, one lump.
Bytes MakeFlashMaps();
// The light rows for a player drawn in uniform colour `color` (0..10).
Bytes MakePlayerMap(int color);
// 256 intensities x 256 colours.
Bytes MakeIntensityTable();
Bytes MakeTables();

// The colour a palette colour takes in light row `row`.
Rgb ShadeRgb(Rgb c, int row);

}  // namespace zorv::mkdata
