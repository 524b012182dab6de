// The columns of a projected plane: its height at each column, linear on screen, and its
// texture position, interpolated with perspective by one division a column. Merging a plane
// into the wall posts and drawing a door or masked wall step through the same columns.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

#include "render/view.h"
#include "render/visible.h"
#include "render/walls.h"

namespace zorv {

struct PlaneColumn {
    int32_t x;
    int32_t height;
    // The texture position, 16ths of the plane's 16-bit range, is top / bottom from the start.
    int64_t top, bottom;
};

// Products are taken in 64 bits: a far plane's reciprocal times a whole tile of texture does
// not fit in 32.
class PlaneColumns {
public:
    explicit PlaneColumns(const visobj_t& plane)
        : plane(plane),
          valid(plane.h1 > 0 && plane.h2 > 0 && plane.x1 < viewwidth && plane.x1 <= plane.x2) {
        if (!valid) return;
        n = plane.x2 - plane.x1 + 1;
        d1 = 0x400000 / plane.h1;
        d2 = 0x400000 / plane.h2;
        topstep = (d1 * (int64_t{plane.textureend} - plane.texturestart)) >> 4;
        heightstep = (((plane.h2 - plane.h1) << 8) + 0x80) / n;
    }

    // Nothing to step through: no height, or no column from x1 on.
    bool Valid() const { return valid; }
    int32_t Count() const { return n; }

    PlaneColumn At(int32_t i) const {
        return {plane.x1 + i, ((plane.h1 << 8) + i * heightstep) >> 8, i * topstep,
                n * d2 + i * (d1 - d2)};
    }

    // Whether the column is in the view and the plane is at least as near as its wall post.
    bool Shows(const PlaneColumn& c) const {
        return c.x >= 0 && c.x < viewwidth && c.bottom != 0 && c.height >= posts[c.x].wallheight;
    }

    // The 12-bit texture position of a column whose bottom is not 0.
    int32_t Texture(const PlaneColumn& c) const {
        return static_cast<int32_t>(c.top / c.bottom + (plane.texturestart >> 4));
    }

private:
    const visobj_t& plane;
    bool valid;
    int32_t n = 0;
    int64_t d1 = 0, d2 = 0;
    int64_t topstep = 0;
    int32_t heightstep = 0;
};

// A 64-bit screen position brought back to 32 bits; beyond them it is far off the view anyway.
inline int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace zorv
