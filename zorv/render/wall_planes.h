// Doors, masked walls and moving push walls in view. A door or masked wall is a thin plane
// through the middle of its tile and a moving push wall a solid block between tiles: each is
// projected onto the view and clipped at the near plane and the window's edges. Opaque planes
// are merged into the wall posts where they are nearer; see-through ones (doors on a later
// picture, masked walls) go into the visible-object list and are drawn column by column.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

struct visobj_t;

// Planes nearer than this depth are clipped or rejected.
constexpr fixed MINPLANEDEPTH = 9984;

// Projects a point of a plane: screen column, height and the texture position measured from
// `tex`, along y when `vertical`. False when the point is nearer than MINPLANEDEPTH.
boolean TransformSimplePoint(fixed x, fixed y, int32_t* sx, int32_t* h, int32_t* tex,
                             boolean vertical);
// The same for a point outside the window: it is moved along the plane to the window's edge.
void TransformPoint(fixed x, fixed y, int32_t* sx, int32_t* h, int32_t* tex, boolean vertical);
// Projects the plane from (x1, y1) to (x2, y2) into plane's x1, x2, h1, h2 and texture range;
// true when some of it is in view.
boolean TransformPlane(fixed x1, fixed y1, fixed x2, fixed y2, visobj_t* plane);

// After the rays: moving push walls, then doors. Doors on their first picture are merged into
// the posts, the others listed.
void TransformPushWalls();
void TransformDoors();
// Lists the masked walls in view; the visible-object collection calls it first.
void TransformMaskedWalls();

void InterpolateWall(visobj_t* plane);
// Draw a listed door and a listed masked wall.
void InterpolateDoor(visobj_t* plane);
void InterpolateMaskedWall(visobj_t* plane);

}  // namespace zorv
