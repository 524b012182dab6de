/*
 * Checks fixed-point multiplication, division, scaling and square root, then two distance
 * approximations, an angle function and a test for the side of a line. Each test passes plain
 * numbers and compares the results with worked values, so no state runs from one test to the next.
 * The values pin down where a result is rounded, truncated, wrapped or saturated, which differs
 * between the functions.
 */
#include "base/fixed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace zorv {
namespace {

constexpr fixed kMax = std::numeric_limits<fixed>::max();
constexpr fixed kMin = std::numeric_limits<fixed>::min();

TEST(FixedMul, RoundsToNearestAndWrapsToThirtyTwoBits) {
    struct Case {
        fixed a, b, product;
    };
    // The last row multiplies 32767.0 by 2.0: 65534.0 is 0xFFFE0000 in 16.16, which reads as
    // -0x20000 in a signed 32-bit value.
    const Case cases[] = {
        {0x10000, 0x10000, 0x10000},
        {1, 0x8000, 1},   // one half rounds up
        {-1, 0x8000, 0},  // minus one half rounds up to zero
        {0x18000, 0x20000, 0x30000},
        {-0x10000, 0x10000, -0x10000},
        {0x7FFF0000, 0x20000, -0x20000},  // the product keeps its low 32 bits
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FixedMul(c.a, c.b), c.product) << c.a << " * " << c.b;
    }
}

TEST(FixedMulShift, ShiftsTheFullProductArithmetically) {
    EXPECT_EQ(FixedMulShift(3, 5, 1), 7);
    // The shift rounds down, not toward zero: -15 >> 1 is -8, where a division by 2 would give -7.
    EXPECT_EQ(FixedMulShift(-3, 5, 1), -8);
    EXPECT_EQ(FixedMulShift(0x40000, 0x40000, 16), 0x100000);
    EXPECT_EQ(FixedMulShift(0x10000, 0x10000, 0), 0);  // 2^32 keeps its low 32 bits
}

TEST(FixedDiv2, TruncatesTowardZero) {
    EXPECT_EQ(FixedDiv2(1, 3), 21845);
    EXPECT_EQ(FixedDiv2(-1, 3), -21845);
    EXPECT_EQ(FixedDiv2(1, -3), -21845);
    EXPECT_EQ(FixedDiv2(0x30000, 0x20000), 0x18000);
    EXPECT_EQ(FixedDiv2(-0x8000, 1), kMin);  // exactly -2^31 still fits
}

TEST(FixedDiv2, ZeroDivisorAndOverflowSaturateToTheSignOfTheQuotient) {
    EXPECT_EQ(FixedDiv2(5, 0), kMax);
    EXPECT_EQ(FixedDiv2(-5, 0), kMin);
    EXPECT_EQ(FixedDiv2(0, 0), 0);
    // 0x8000 << 16 is 2^31, one more than kMax, while -0x8000 gives exactly kMin without
    // saturating.
    EXPECT_EQ(FixedDiv2(0x8000, 1), kMax);
    EXPECT_EQ(FixedDiv2(kMin, -1), kMax);
    EXPECT_EQ(FixedDiv2(kMin, 1), kMin);
}

TEST(FixedScale, TruncatesAndSaturatesLikeTheDivision) {
    EXPECT_EQ(FixedScale(10, 3, 4), 7);
    EXPECT_EQ(FixedScale(-10, 3, 4), -7);
    EXPECT_EQ(FixedScale(0x10000, 0x30000, 0x20000), 0x18000);
    EXPECT_EQ(FixedScale(5, 7, 0), kMax);
    EXPECT_EQ(FixedScale(5, -7, 0), kMin);
    EXPECT_EQ(FixedScale(0, 7, 0), 0);
    EXPECT_EQ(FixedScale(kMin, -1, 1), kMax);
    // The product 2^62 is far beyond 32 bits but fits in 64, so it is the quotient -2^62 that
    // saturates.
    EXPECT_EQ(FixedScale(kMin, kMin, -1), kMin);
}

TEST(FixedSqrtHP, GivesTheExactSquaresAndTheFloorOfTheRest) {
    EXPECT_EQ(FixedSqrtHP(0), 0);
    EXPECT_EQ(FixedSqrtHP(0x10000), 0x10000);
    EXPECT_EQ(FixedSqrtHP(0x40000), 0x20000);
    EXPECT_EQ(FixedSqrtHP(0x24000), 0x18000);  // 2.25 -> 1.5
    // The root r of a 16.16 value n is the largest r with r * r <= n << 16, over the range
    // that the game uses.
    for (int64_t n = 1; n < (int64_t{1} << 30); n = n * 3 + 7) {
        const int64_t r = FixedSqrtHP(static_cast<fixed>(n));
        // Both bounds together hold for the floor alone. For n = 1 they are taken against 65536,
        // so r must be 256.
        EXPECT_LE(r * r, n << 16) << n;
        EXPECT_GT((r + 1) * (r + 1), n << 16) << n;
    }
}

TEST(FindDistance, FollowsTheShiftApproximation) {
    EXPECT_EQ(FindDistance(3, 4), 5);
    EXPECT_EQ(FindDistance(-4, -3), 5);
    EXPECT_EQ(FindDistance(0, 0), 0);
    EXPECT_EQ(FindDistance(100, 100), 136);      // 100 + 37 + 2 - 3 - 0
    EXPECT_EQ(FindDistance(0x10000, 0), 62976);  // 65536 - 2048 - 512
}

TEST(Find3DDistance, AddsTheTwoSmallerSidesToTheLargest) {
    EXPECT_EQ(Find_3D_Distance(3, 4, 0), 4);
    EXPECT_EQ(Find_3D_Distance(0, 0, -100), 94);
    EXPECT_EQ(Find_3D_Distance(-64, 32, 16), 78);  // 64 - 4 + 12 + 6
    EXPECT_EQ(Find_3D_Distance(16, -64, 32), 78);
}

TEST(Atan2Appx, CoversEveryOctant) {
    struct Case {
        int32_t dx, dy, angle;
    };
    // A full turn is 2048 units, and inside an octant the angle grows linearly with the ratio of
    // the sides. (1, 2) has the ratio one half, so it lies 128 units short of 512, at 384.
    const Case cases[] = {
        {0, 0, 0},     {1, 0, 0},     {1, 1, 256},    {1, 2, 384},    {0, 1, 512},    {-1, 2, 640},
        {-1, 1, 768},  {-1, 0, 1024}, {-2, -1, 1152}, {-1, -1, 1280}, {-1, -2, 1408}, {0, -1, 1536},
        {1, -2, 1664}, {1, -1, 1792}, {2, -1, 1920},  {3, 1, 85},  // t = 21845, rounded from 85.33
    };
    for (const Case& c : cases) {
        EXPECT_EQ(atan2_appx(c.dx, c.dy), c.angle) << c.dx << ", " << c.dy;
    }
}

TEST(SideOfLine, TellsBothSidesAndTheLineItself) {
    constexpr fixed T = 0x10000;
    EXPECT_EQ(SideOfLine(0, 0, T, 0, 0, T), -1);
    EXPECT_EQ(SideOfLine(0, 0, T, 0, 0, -T), 1);
    // The point lies beyond the segment's end at T and still gives 0, so the line counts as
    // endless.
    EXPECT_EQ(SideOfLine(0, 0, T, 0, 2 * T, 0), 0);
    // Away from the origin every term counts.
    EXPECT_EQ(SideOfLine(T, T, 3 * T, T, 2 * T, 3 * T), -1);
    EXPECT_EQ(SideOfLine(T, T, 3 * T, T, 2 * T, 0), 1);
}

}  // namespace
}  // namespace zorv
