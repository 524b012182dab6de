// The visible-object list: everything drawn over the walls (sprites, doors on a later picture,
// masked walls) is collected into it each frame, sorted far to near and drawn.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

struct visobj_t {
    int32_t viewheight;  // projected height, the sort key; larger is nearer
    int32_t viewx;       // sprites: centre column; planes: post type, or a masked wall's top
    int32_t shapenum;
    int32_t altshapenum;
    int32_t shapesize;                 // drawer: VIS_* below; merged planes: their tile index
    int32_t x1, x2;                    // planes: first and last column
    int32_t h1;                        // sprites: pheight - z; planes: height at x1
    int32_t h2;                        // sprites: translucency or colour; planes: height at x2
    int32_t texturestart, textureend;  // planes
    byte* colormap;
};

enum : int32_t {
    VIS_NORMAL = 0,
    VIS_TRANSLUCENT = 1,
    VIS_MASKEDWALL = 2,
    VIS_DOOR = 3,
    VIS_SOLID = 4,
};

constexpr int32_t MAXVISIBLE = 256;
extern visobj_t vislist[MAXVISIBLE];
// The next free record; it never moves past the last, which further objects overwrite.
extern visobj_t* visptr;

}  // namespace zorv
