// 16.16 fixed-point arithmetic and the integer geometry built on it: multiply and divide,
// square root, fast distance and angle approximations and the side-of-line test. Every result
// is bit-exact on every machine, since network games and demos replay the same arithmetic.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

// (a * b + 0x8000) >> 16 in 64 bits: the product rounded to nearest, low 32 bits kept.
fixed FixedMul(fixed a, fixed b);
// (a * b) >> shift in 64 bits, low 32 bits kept.
fixed FixedMulShift(fixed a, fixed b, int32_t shift);
// (a << 16) / b truncated toward zero. A quotient beyond 32 bits saturates to the nearest
// limit, and a zero divisor gives the limit of the dividend's sign (0 for 0 / 0).
fixed FixedDiv2(fixed a, fixed b);
// orig * factor / divisor in 64 bits truncated toward zero, saturated like FixedDiv2; a zero
// divisor gives the limit of the product's sign (0 when the product is 0).
fixed FixedScale(fixed orig, fixed factor, fixed divisor);

// The 16.16 square root of the 16.16 value n.
fixed FixedSqrtHP(fixed n);
// Stand-in for the low-precision root: reports itself and returns 0.
fixed FixedSqrtLP(fixed n);

// Approximate lengths of a 2-D and a 3-D vector, within a few percent.
int32_t FindDistance(int32_t dx, int32_t dy);
int32_t Find_3D_Distance(int32_t dx, int32_t dy, int32_t dz);

constexpr int32_t FINEANGLES = 2048;

// Approximate angle of (dx, dy), 0 to FINEANGLES - 1, counter-clockwise from +x with +y up;
// map callers pass the y difference negated. 0 for the null vector.
int32_t atan2_appx(int32_t dx, int32_t dy);

// 1, -1 or 0: the side of point 3 relative to the line from point 1 to point 2.
int32_t SideOfLine(fixed x1, fixed y1, fixed x2, fixed y2, fixed x3, fixed y3);

}  // namespace zorv
