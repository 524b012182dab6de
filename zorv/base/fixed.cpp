#include "base/fixed.h"

#include <limits>

#include "base/errors.h"

namespace zorv {

namespace {

constexpr int64_t kFixedMax = std::numeric_limits<fixed>::max();
constexpr int64_t kFixedMin = std::numeric_limits<fixed>::min();

// |v| with the negation wrapping, as the rest of the arithmetic does.
int32_t Abs(int32_t v) {
    return v < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(v)) : v;
}

// The quotient of a 64-bit dividend whose magnitude stays below 2^62, so that the division
// itself cannot overflow, clamped to 32 bits. A zero divisor gives the dividend's limit.
fixed SaturatingDivide(int64_t dividend, int64_t divisor) {
    if (divisor == 0) {
        if (dividend > 0) return static_cast<fixed>(kFixedMax);
        if (dividend < 0) return static_cast<fixed>(kFixedMin);
        return 0;
    }
    const int64_t q = dividend / divisor;
    if (q > kFixedMax) return static_cast<fixed>(kFixedMax);
    if (q < kFixedMin) return static_cast<fixed>(kFixedMin);
    return static_cast<fixed>(q);
}

}  // namespace

fixed FixedMul(fixed a, fixed b) {
    return static_cast<fixed>((int64_t{a} * b + 0x8000) >> FRACBITS);
}

fixed FixedMulShift(fixed a, fixed b, int32_t shift) {
    return static_cast<fixed>((int64_t{a} * b) >> shift);
}

fixed FixedDiv2(fixed a, fixed b) {
    return SaturatingDivide(int64_t{a} * FRACUNIT, b);
}

fixed FixedScale(fixed orig, fixed factor, fixed divisor) {
    return SaturatingDivide(int64_t{orig} * factor, divisor);
}

fixed FixedSqrtHP(fixed n) {
    // Integer root of n, two bits at a time; the comparisons are signed.
    int32_t root = 0;
    int32_t rem = n;
    for (int32_t bit = 0x40000000; bit != 0; bit >>= 2) {
        const int32_t trial = rem - bit;
        if (trial >= 0 && trial - root >= 0) {
            rem = trial - root;
            root = (root >> 1) | bit;
        } else {
            root >>= 1;
        }
    }
    // Eight more bits of fraction, unsigned.
    uint32_t froot = static_cast<uint32_t>(root) << 16;
    uint32_t frem = static_cast<uint32_t>(rem) << 16;
    for (uint32_t bit = 0x4000; bit != 0; bit >>= 2) {
        if (froot + bit <= frem) {
            frem = frem - froot - bit;
            froot = (froot >> 1) | bit;
        } else {
            froot >>= 1;
        }
    }
    return static_cast<fixed>(froot);
}

fixed FixedSqrtLP(fixed) {
    ZORV_STUB();
    return 0;
}

int32_t FindDistance(int32_t dx, int32_t dy) {
    int32_t a = Abs(dx);
    int32_t b = Abs(dy);
    if (a < b) {
        const int32_t t = a;
        a = b;
        b = t;
    }
    b = b + (b >> 1);
    return a + (b >> 2) + (b >> 6) - (a >> 5) - (a >> 7);
}

int32_t Find_3D_Distance(int32_t dx, int32_t dy, int32_t dz) {
    const int32_t ax = Abs(dx);
    const int32_t ay = Abs(dy);
    const int32_t az = Abs(dz);
    const int32_t m1 = ax > ay ? ax : ay;
    const int32_t s1 = ax > ay ? ay : ax;
    const int32_t a = m1 > az ? m1 : az;
    const int32_t s2 = m1 > az ? az : m1;
    const int32_t b = s1 + s2;
    return a - (a >> 4) + (b >> 2) + (b >> 3);
}

int32_t atan2_appx(int32_t dx, int32_t dy) {
    if (dx == 0 && dy == 0) return 0;
    const int32_t ax = Abs(dx);
    const int32_t ay = Abs(dy);
    // t runs 0 to 0x10000 over one eighth of a turn; theta counts 0x80000 a turn.
    const bool flat = ax >= ay;
    const fixed t = flat ? FixedDiv2(ay, ax) : FixedDiv2(ax, ay);
    fixed theta;
    if (dx >= 0 && dy >= 0) {
        theta = flat ? t : 0x20000 - t;
    } else if (dy >= 0) {
        theta = flat ? 0x40000 - t : 0x20000 + t;
    } else if (dx < 0) {
        theta = flat ? 0x40000 + t : 0x60000 - t;
    } else {
        theta = flat ? 0x80000 - t : 0x60000 + t;
    }
    return FixedMul(theta, 256) & (FINEANGLES - 1);
}

int32_t SideOfLine(fixed x1, fixed y1, fixed x2, fixed y2, fixed x3, fixed y3) {
    const int32_t s = FixedMulShift(y2 - y1, x3, FRACBITS) + FixedMulShift(x1 - x2, y3, FRACBITS) +
                      FixedMulShift(x2, y1, FRACBITS) - FixedMulShift(x1, y2, FRACBITS);
    if (s > 0) return 1;
    if (s < 0) return -1;
    return 0;
}

}  // namespace zorv
