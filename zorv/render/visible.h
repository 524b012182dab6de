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
// The sort's work array: pointers into vislist.
extern visobj_t* sortedvislist[MAXVISIBLE];

struct objtype;
struct statobj_t;

// Empties the list at the start of a frame.
void ResetVisibleList();
// Collects the masked walls, statics and actors in view, sorts the list far to near and draws it.
void DrawScaleds();
// The screen column and projected height of a map point; false when it is too near or behind.
boolean TransformObject(fixed x, fixed y, int32_t* dispx, int32_t* dispheight);
// Picture offsets of the view of an actor or a static that turns.
int32_t CalcRotate(objtype* ob);
int32_t StatRotate(statobj_t* s);
// The heap sort's callbacks over elements of sortedvislist.
int32_t CompareHeights(void* a, void* b);
void SwitchPointers(void* a, void* b);

}  // namespace zorv
