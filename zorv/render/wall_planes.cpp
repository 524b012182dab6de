/*
 * Projects flat upright planes (doors, push walls and masked walls) into screen columns, heights
 * and texture coordinates. TransformPlane does the shared work, first projecting both ends plainly
 * and then clipping an end that is too near or outside the window. Closed doors and push walls are
 * sorted far to near and written into the wall posts by InterpolateWall; other doors and masked
 * walls go into the visible-object list for drawing later. All three Transform passes depend on
 * spotvis for the current frame and mark the tiles they find in mapseen.
 */
#include "render/wall_planes.h"

#include <algorithm>
#include <array>
#include <climits>

#include "base/fixed.h"
#include "base/heapsort.h"
#include "render/plane_columns.h"
#include "render/visible.h"
#include "render/walls.h"
#include "world/animated_walls.h"
#include "world/doors.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/push_walls.h"

namespace zorv {

namespace {

// A floor for depths during clipping, so that a point beside or behind the eye still divides by a
// positive number.
constexpr fixed kMinClippedDepth = 10;
// Heights of two ends that sum to this or more belong to a plane too near to draw.
constexpr int32_t kNearPlaneHeights = 256000;
// An edge ray parallel to the plane meets it nowhere: the end is made too near to draw.
constexpr int32_t kParallelHeight = 1280000;
constexpr fixed kHalfTile = 0x8000;
// One short of a full tile: a whole 0x10000 would wrap to texture coordinate 0 when masked, and
// the far end would equal the near one.
constexpr fixed kTileEnd = 0xFFFF;
constexpr int32_t kMaxMergedDoors = 30;
constexpr int32_t kPushWallFaces = MAXVISIBLE;

// The screen column of a point at this depth and lateral offset. The product is taken in 64
// bits: at the wider screens a point far to the side would overflow 32.
int32_t ScreenColumn(fixed dx, fixed dy, fixed depth) {
    const int64_t lateral = int64_t{FixedMul(dx, viewsin)} + FixedMul(dy, viewcos);
    return Clamp32(lateral * scale / depth + centerx);
}

int32_t HeightAt(fixed depth) {
    // The depth must be positive, since a negative one would turn into a huge unsigned divisor.
    // Callers ensure it with MINPLANEDEPTH or kMinClippedDepth.
    return static_cast<int32_t>(heightnumerator / static_cast<uint32_t>(depth));
}

int32_t CompareVisHeights(void* a, void* b) {
    const int32_t ha = (*static_cast<visobj_t**>(a))->viewheight;
    const int32_t hb = (*static_cast<visobj_t**>(b))->viewheight;
    return ha < hb ? -1 : ha > hb ? 1 : 0;
}

void SwapVisPointers(void* a, void* b) {
    std::swap(*static_cast<visobj_t**>(a), *static_cast<visobj_t**>(b));
}

// Sorts far (smallest height) to near.
void SortByHeight(visobj_t** planes, int32_t count) {
    hsort(planes, count, sizeof(visobj_t*), CompareVisHeights, SwapVisPointers);
}

// The middle plane of a door or masked wall, taken in the direction that the texture reads
// left to right from the viewer's side.
boolean TransformTilePlane(int32_t tilex, int32_t tiley, boolean vertical, visobj_t* plane) {
    // TransformPlane reads these two fields as texture bases before it writes the coordinates, so
    // they must be cleared even in a reused record.
    plane->texturestart = 0;
    plane->textureend = 0;
    if (vertical) {
        const fixed x = (tilex << 16) + kHalfTile;
        const fixed y = tiley << 16;
        // The ends are swapped with the viewer's side, so the first is always the left one on
        // screen, as the clipping in TransformPlane expects.
        if (viewx < x) return TransformPlane(x, y, x, y + kTileEnd, plane);
        return TransformPlane(x, y + kTileEnd, x, y, plane);
    }
    const fixed y = (tiley << 16) + kHalfTile;
    const fixed x = tilex << 16;
    if (viewy >= y) return TransformPlane(x, y, x + kTileEnd, y, plane);
    return TransformPlane(x + kTileEnd, y, x, y, plane);
}

// Takes the record at visptr into the list, unless it is the last, which stays open.
void KeepListed() {
    if (visptr < &vislist[MAXVISIBLE - 1]) visptr++;
}

// Ends in screen order from left to right. base is the block's offset within a tile, and flip
// marks a face whose map coordinate falls from left to right.
struct Face {
    fixed x1, y1, x2, y2;
    fixed base;
    bool flip;
};

// The two faces of a moving block that the viewer can see, in drawing order.
std::array<Face, 2> PushWallFaces(fixed cx, fixed cy) {
    const fixed X1 = cx - kHalfTile, X2 = cx + kHalfTile - 1;
    const fixed Y1 = cy - kHalfTile, Y2 = cy + kHalfTile - 1;
    // A moving block seldom lies on a tile edge; taking off this fraction fixes the texture to the
    // block. With cx = 0x59000, X1 is 0x51000 and X2 is 0x60FFF, so with fx = 0x1000 the ends read
    // 0 and 0xFFFF.
    const fixed fx = X1 & 0xFFFF, fy = Y1 & 0xFFFF;
    if (cx > viewx) {
        if (cy > viewy) return {{{X2, Y1, X1, Y1, fx, true}, {X1, Y1, X1, Y2, fy, false}}};
        return {{{X1, Y1, X1, Y2, fy, false}, {X1, Y2, X2, Y2, fx, false}}};
    }
    if (cy > viewy) return {{{X2, Y2, X2, Y1, fy, true}, {X2, Y1, X1, Y1, fx, true}}};
    return {{{X1, Y2, X2, Y2, fx, false}, {X2, Y2, X2, Y1, fy, true}}};
}

// A moving block overlaps its neighbours, so a ray through any of the four adjoining tiles counts
// too. OnMap is tested first to keep the index inside spotvis.
bool SeenAround(int32_t tx, int32_t ty) {
    auto seen = [](int32_t x, int32_t y) { return OnMap(x, y) && spotvis[x][y] != 0; };
    return seen(tx, ty) || seen(tx - 1, ty) || seen(tx + 1, ty) || seen(tx, ty - 1) ||
           seen(tx, ty + 1);
}

int32_t CurrentWallPicture(int32_t picture) {
    // With the flag set, the remaining bits are an index into animwalls, whose entry gives the
    // picture to show now.
    if (picture & TILE_ANIMATED) return animwalls[picture & TILE_PICMASK].texture;
    return picture;
}

}  // namespace

boolean TransformSimplePoint(fixed x, fixed y, int32_t* sx, int32_t* h, int32_t* tex,
                             boolean vertical) {
    const fixed dx = x - viewx;
    const fixed dy = y - viewy;
    const fixed depth = FixedMul(dx, viewcos) - FixedMul(dy, viewsin);
    // Leaves all outputs alone on failure, so the texture base in *tex survives for
    // TransformPoint.
    if (depth < MINPLANEDEPTH) return false;
    *sx = ScreenColumn(dx, dy, depth);
    *h = HeightAt(depth);
    *tex = ((vertical ? y : x) - *tex) & 0xFFFF;
    return true;
}

void TransformPoint(fixed x, fixed y, int32_t* sx, int32_t* h, int32_t* tex, boolean vertical) {
    const fixed dx = x - viewx;
    const fixed dy = y - viewy;
    // Raising the depth pushes a point that lies to one side far out of the window, on the correct
    // side, which selects the clipping below.
    fixed depth = std::max(FixedMul(dx, viewcos) - FixedMul(dy, viewsin), kMinClippedDepth);
    *sx = ScreenColumn(dx, dy, depth);
    if (*sx >= 0 && *sx < viewwidth) {
        *h = HeightAt(depth);
        *tex = ((vertical ? y : x) - *tex) & 0xFFFF;
        return;
    }

    // Move the point along the plane to where the ray of the window's edge column meets it.
    const bool left = *sx < 0;
    // a and b are the x and y parts of the edge column's ray: scale steps forward and centerx
    // steps to the left or right, turned into map axes.
    const int32_t a =
        left ? scale * viewcos - centerx * viewsin : scale * viewcos + centerx * viewsin;
    const int32_t b =
        left ? -scale * viewsin - centerx * viewcos : centerx * viewcos - scale * viewsin;
    // A vertical plane has constant x, so the ray is followed until its x part matches; for the
    // other kind it is the y part. A zero there means ray and plane never meet, and the height set
    // below makes TransformPlane refuse the plane.
    const int32_t divisor = vertical ? a : b;
    if (divisor == 0) {
        *h = kParallelHeight;
        return;
    }
    fixed along;
    if (vertical) {
        // Similar triangles: the ray covers b in y for every a in x, so at distance dx it has
        // moved dx * b / a.
        const fixed t = FixedScale(dx, b, a);
        along = viewy + t;
        depth = FixedMul(dx, viewcos) - FixedMul(t, viewsin);
    } else {
        const fixed t = FixedScale(dy, a, b);
        along = viewx + t;
        depth = FixedMul(t, viewcos) - FixedMul(dy, viewsin);
    }
    *sx = left ? 0 : viewwidth - 1;
    *h = HeightAt(std::max(depth, kMinClippedDepth));
    *tex = (along - *tex) & 0xFFFF;
}

// Expects the left end first, and texture bases in texturestart and textureend. Returns false when
// nothing should be drawn; the record may be partly written by then, so callers must treat it as
// scratch.
boolean TransformPlane(fixed x1, fixed y1, fixed x2, fixed y2, visobj_t* plane) {
    const boolean vertical = x1 == x2;
    plane->viewx = vertical;
    const int32_t base1 = plane->texturestart;
    const int32_t base2 = plane->textureend;
    // The plain projection has already replaced the base with a coordinate. Restoring it before
    // each new try keeps it from being subtracted wrongly.
    auto redoFirst = [&] {
        plane->texturestart = base1;
        TransformPoint(x1, y1, &plane->x1, &plane->h1, &plane->texturestart, vertical);
    };
    auto redoSecond = [&] {
        plane->textureend = base2;
        TransformPoint(x2, y2, &plane->x2, &plane->h2, &plane->textureend, vertical);
    };

    const boolean first =
        TransformSimplePoint(x1, y1, &plane->x1, &plane->h1, &plane->texturestart, vertical);
    const boolean second =
        TransformSimplePoint(x2, y2, &plane->x2, &plane->h2, &plane->textureend, vertical);
    if (first) {
        // The left end is beyond the right edge, so the whole plane is out of view.
        if (plane->x1 >= viewwidth) return false;
        if (!second) redoSecond();
    } else {
        // With the first end too near, the plane can show only if the second end projects and does
        // not lie left of the window.
        if (!second || plane->x2 < 0) return false;
        redoFirst();
    }
    if (plane->x1 < 0) redoFirst();
    if (plane->x2 >= viewwidth) redoSecond();

    plane->viewheight = (plane->h1 + plane->h2) >> 1;
    // The limit is an average height of 128000, about 0.08 of a tile at focal width 160 in a
    // 320-column view. Planes that touch only the outermost column are refused as well.
    return plane->h1 + plane->h2 < kNearPlaneHeights && plane->x1 < viewwidth - 1 && plane->x2 > 0;
}

void InterpolateWall(visobj_t* plane) {
    // Each shown column overwrites its post, so callers must pass planes from far to near.
    const PlaneColumns columns(*plane);
    if (!columns.Valid()) return;
    for (int32_t i = 0; i < columns.Count(); i++) {
        const PlaneColumn c = columns.At(i);
        if (!columns.Shows(c)) continue;
        wallcast_t& post = posts[c.x];
        // Keeps bits 6 to 11 as one of 64 texture columns, stored as a multiple of 1024: 0x0ABC
        // becomes 0xABC0, then 0xA800, which is column 42.
        post.texture = (columns.Texture(c) << 4) & 0xFC00;
        post.lump = plane->shapenum;
        post.alttile = plane->altshapenum;
        post.posttype = plane->viewx;
        post.wallheight = c.height;
        // For these planes shapesize is the tile index, tilex * MAPSIZE + tiley.
        post.offset = plane->shapesize;
    }
}

void TransformDoors() {
    std::array<visobj_t, kMaxMergedDoors> merged;
    int32_t mergedcount = 0;
    for (int32_t i = 0; i < doornum; i++) {
        const doorobj_t& door = *doorobjlist[i];
        if (!spotvis[door.tilex][door.tiley]) continue;
        mapseen[door.tilex][door.tiley] = 1;
        visobj_t plane{};
        if (!TransformTilePlane(door.tilex, door.tiley, door.vertical, &plane)) continue;
        // Replaces the type set by TransformPlane, so doors of both orientations get the same one.
        plane.viewx = POST_YFACE;
        plane.shapenum = door.texture;
        plane.altshapenum = door.alttexture;
        if (door.texture == door.basetexture) {
            // A closed panel is drawn with the walls.
            plane.shapesize = door.tilex * MAPSIZE + door.tiley;
            // When the array is full, a further door replaces the last entry: the 31st is written
            // to slot 29 and the count stays 30.
            merged[std::min(mergedcount, kMaxMergedDoors - 1)] = plane;
            mergedcount = std::min(mergedcount + 1, kMaxMergedDoors);
        } else {
            plane.shapesize = VIS_DOOR;
            *visptr = plane;
            KeepListed();
        }
    }
    std::array<visobj_t*, kMaxMergedDoors> order;
    for (int32_t i = 0; i < mergedcount; i++) order[i] = &merged[i];
    // Sorted apart from the visible list, because these planes become wall posts before any sprite
    // is drawn.
    SortByHeight(order.data(), mergedcount);
    for (int32_t i = 0; i < mergedcount; i++) InterpolateWall(order[i]);
}

void TransformPushWalls() {
    static std::array<visobj_t, kPushWallFaces> faces;
    int32_t count = 0;
    for (int32_t i = 0; i < pwallnum; i++) {
        const pwallobj_t& pw = *pwallobjlist[i];
        if (pw.action != pw_pushing && pw.action != pw_moving) continue;
        const int32_t tx = pw.x >> 16;
        const int32_t ty = pw.y >> 16;
        if (!OnMap(tx, ty) || !SeenAround(tx, ty)) continue;
        mapseen[tx][ty] = 1;
        for (const Face& face : PushWallFaces(pw.x, pw.y)) {
            // Built in the next free slot, which is reused when the face is refused. count stops
            // at 255, so the last slot only ever serves as scratch.
            visobj_t& plane = faces[count];
            plane = visobj_t{};
            plane.texturestart = face.base;
            plane.textureend = face.base;
            const boolean accepted = TransformPlane(face.x1, face.y1, face.x2, face.y2, &plane);
            // Mirrors the coordinates so that the texture reads from left to right: 0 becomes
            // 0xFFFF and 0x1234 becomes 0xEDCB. It must follow TransformPlane, which takes these
            // fields as bases.
            if (face.flip) {
                plane.texturestart ^= 0xFFFF;
                plane.textureend ^= 0xFFFF;
            }
            // Added to the orientation that TransformPlane left in viewx, so the post type still
            // tells the two apart.
            plane.viewx += POST_PUSHWALL;
            plane.shapenum = pw.texture;
            plane.shapesize = tx * MAPSIZE + ty;
            if (accepted && count < kPushWallFaces - 1) count++;
        }
    }
    std::array<visobj_t*, kPushWallFaces> order;
    for (int32_t i = 0; i < count; i++) order[i] = &faces[i];
    SortByHeight(order.data(), count);
    for (int32_t i = 0; i < count; i++) {
        visobj_t& plane = *order[i];
        plane.shapenum = CurrentWallPicture(plane.shapenum);
        plane.altshapenum = 0;
        InterpolateWall(&plane);
    }
}

void TransformMaskedWalls() {
    for (maskedwallobj_t* mw = FIRSTMASKEDWALL; mw != nullptr; mw = mw->next) {
        if (!spotvis[mw->tilex][mw->tiley]) continue;
        mapseen[mw->tilex][mw->tiley] = 1;
        // Worked out directly in the open record; if the wall is refused, visptr stays and the
        // next object fills the same slot.
        visobj_t& plane = *visptr;
        const boolean accepted = TransformTilePlane(mw->tilex, mw->tiley, mw->vertical, &plane);
        plane.shapenum = mw->bottomtexture;
        plane.altshapenum = mw->midtexture;
        // The top picture takes the place of the orientation set by TransformPlane, so these
        // assignments must follow it.
        plane.viewx = mw->toptexture;
        plane.shapesize = VIS_MASKEDWALL;
        // Flipping pictures show their other face from above and from below.
        if ((mw->flags & MW_TOPFLIPPING) && nonbobpheight > 64) {
            // At most one picture changes per wall: the bottom is tested only when the top has not
            // flipped. The height without bobbing keeps the choice steady while walking.
            plane.viewx++;
        } else if ((mw->flags & MW_BOTTOMFLIPPING) && nonbobpheight >= maxheight - 31) {
            plane.shapenum++;
        }
        if (accepted) KeepListed();
    }
}

}  // namespace zorv
