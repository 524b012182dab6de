// The trigonometric tables that the world and the renderer share: the sine of every fine angle
// (the cosine is the same table a quarter turn on), the tangent, and the nearest compass
// direction. They are read once from the archive's "tables" lump at start-up.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/fixed.h"
#include "base/types.h"

namespace zorv {

// One turn and a quarter and one more, so that the cosine of any fine angle stays inside.
constexpr int32_t SINTABLESIZE = FINEANGLES + FINEANGLES / 4 + 1;
constexpr int32_t FINEANGLE_QUARTER = FINEANGLES / 4;

extern fixed sintable[SINTABLESIZE];  // 16.16, 1.0 = 0x10000
extern fixed* const costable;         // sintable + a quarter turn
extern int16_t tantable[FINEANGLES];  // as stored
// 0 east, 1 north-east ... 7 south-east: the nearest of the eight directions.
extern int32_t angletodir[FINEANGLES];

// The "tables" lump holds four tables one after another, each a 32-bit count and its entries,
// little-endian: projection angles (32-bit), sines (32-bit), tangents (16-bit) and gamma curves
// (bytes). A table longer than its destination, or a lump that ends early, is fatal.

// Copies the sine, tangent and gamma tables out of the lump and fills angletodir.
void ReadTrigTables(std::span<const uint8_t> lump);
// The projection angles: fine-angle offsets from the view's centre outwards, at least one.
std::vector<int32_t> ReadProjectionAngles(std::span<const uint8_t> lump);

}  // namespace zorv
