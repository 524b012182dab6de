/*
 * Gathers the objects standing in the view into one list and draws them from far to near, so that
 * nearer ones cover farther ones. ResetVisibleList must run at the start of the frame, and spotvis
 * must be filled before DrawScaleds, since it decides which tiles count as seen. Doors may already
 * be listed by then; DrawScaleds appends masked walls, statics and actors at visptr. Each record
 * carries its projected height as sort key and a VIS_* value that picks its drawer. Sorting moves
 * only pointers, so the records stay where they were filled.
 */
#include "render/visible.h"

#include <algorithm>
#include <utility>

#include "actors/actor.h"
#include "actors/states.h"
#include "base/errors.h"
#include "base/fixed.h"
#include "base/heapsort.h"
#include "input/clock.h"
#include "net/commands.h"
#include "player/player_state.h"
#include "render/frame.h"
#include "render/light_levels.h"
#include "render/scalers.h"
#include "render/view.h"
#include "render/wall_planes.h"
#include "state/sprites.h"
#include "world/map.h"
#include "world/statics.h"

namespace zorv {

visobj_t vislist[MAXVISIBLE];
visobj_t* visptr = vislist;
visobj_t* sortedvislist[MAXVISIBLE];

namespace {

// About 0.15 of a tile; being positive, it also keeps zero and negative depths out of the
// divisions in TransformObject.
constexpr fixed kNearestObject = 9983;
// With focal width 160 and a 320-column view this is a depth of 40 tiles: 671088640 / 256 =
// 2621440 = 40 << 16.
constexpr int32_t kFarthestHeight = 256;       // lower projected heights are too far to draw
constexpr int32_t kEmpty = -1;                 // the viewheight of a record not taken this frame
constexpr uint32_t kPitchFrames = 0x40000000;  // statics: the picture follows the eye height
constexpr int32_t kStaticTranslucency = 30;
constexpr int32_t kGodColour = 0xF0;

visobj_t& Last() {
    return vislist[MAXVISIBLE - 1];
}

// Advances only after a record is filled. On the last slot it stays put, so the next object
// overwrites that one instead of running past the array.
void Take() {
    if (visptr < &Last()) visptr++;
}

int32_t TakenCount() {
    const int32_t n = static_cast<int32_t>(visptr - vislist);
    // visptr alone cannot tell 255 records from 256, because it rests on slot 255 in both cases.
    // The kEmpty mark from ResetVisibleList settles it: once a height has been written there, the
    // slot is counted.
    return visptr == &Last() && Last().viewheight != kEmpty ? n + 1 : n;
}

// A ray passed within one tile of the object's tile this frame.
bool NearSeen(int32_t tilex, int32_t tiley) {
    // The limits are clamped to the map, so an object on column 0 looks only at columns 0 and 1.
    for (int32_t x = std::max(tilex - 1, 0); x <= std::min(tilex + 1, MAPSIZE - 1); x++)
        for (int32_t y = std::max(tiley - 1, 0); y <= std::min(tiley + 1, MAPSIZE - 1); y++)
            if (spotvis[x][y]) return true;
    return false;
}

int32_t Picture(int32_t shapenum) {
    const int32_t p = shapenum + shapestart;
    // Offset 0 is rejected as well as anything from shapestop on; callers skip -1 beforehand. Turn
    // and pitch offsets are added later, so those pictures must follow the base one in lump order.
    if (p <= shapestart || p >= shapestop)
        Error("actor shapenum %d out of range (%d-%d)", p, shapestart, shapestop);
    return p;
}

// The disk's picture by how far the eye is above it.
int32_t DiskFrame(int32_t d) {
    // Each limit belongs to the lower picture number: 57 gives 1, 56 gives 2, -40 gives 3 and -41
    // gives 4.
    if (d >= 105) return 0;
    if (d >= 57) return 1;
    if (d >= 8) return 2;
    if (d >= -40) return 3;
    return 4;
}

// The facing of each direction. A direction outside the tables (nodir) reads as east.
constexpr int32_t dirangle8[8] = {0, 256, 512, 768, 1024, 1280, 1536, 1792};
constexpr int32_t dirangle16[16] = {0,    128,  256,  384,  512,  640,  768,  896,
                                    1024, 1152, 1280, 1408, 1536, 1664, 1792, 1920};

int32_t DirAngle8(int32_t dir) {
    return dir >= 0 && dir < 8 ? dirangle8[dir] : 0;
}
int32_t DirAngle16(int32_t dir) {
    return dir >= 0 && dir < 16 ? dirangle16[dir] : 0;
}

void CollectStatics() {
    for (statobj_t* stat = firstactivestat; stat != nullptr; stat = stat->nextactive) {
        if (stat->shapenum == -1) continue;
        int32_t p = Picture(stat->shapenum);
        if (!NearSeen(stat->tilex, stat->tiley)) {
            stat->flags &= ~FL_VISIBLE;
            continue;
        }
        int32_t column, height;
        // The order of the test matters: height is unset when TransformObject returns false.
        if (!TransformObject(stat->x, stat->y, &column, &height) || height < kFarthestHeight)
            continue;
        // The free record is filled in place and becomes part of the list only at Take, so every
        // rejection has to come before this point.
        visobj_t& rec = *visptr;
        rec.viewx = column;
        rec.viewheight = height;
        stat->flags |= FL_EVERSEEN | FL_VISIBLE;
        if (stat->flags & FL_ROTATING) p += StatRotate(stat);
        const boolean bright = (stat->flags & FL_FULLBRIGHT) != 0;
        if (stat->flags & FL_TRANSLUCENT) {
            rec.shapesize = VIS_TRANSLUCENT;
            rec.h2 = stat->flags & FL_TRANSLUCENTFIXED ? transparentlevel : kStaticTranslucency;
            SetSpriteLightLevel(stat->x, stat->y, &rec, 0, bright);
        } else if (stat->flags & FL_SOLIDCOLOUR) {
            rec.shapesize = VIS_SOLID;
            // A static's hitpoints serves as its colour here and in the coloured case below.
            rec.h2 = stat->hitpoints;
        } else {
            rec.shapesize = VIS_NORMAL;
            if (stat->flags & FL_COLOURED) {
                SetColorLightLevel(stat->x, stat->y, &rec, 0, stat->hitpoints, bright);
            } else {
                SetSpriteLightLevel(stat->x, stat->y, &rec, 0, bright);
            }
        }
        rec.h1 = pheight - stat->z;
        if (stat->itemnumber != -1 && (stat->flags & kPitchFrames)) {
            // The picture is chosen from the eye height without bobbing, while h1 above uses the
            // bobbing one; otherwise walking could flip the picture back and forth near a limit.
            // For statics other than the disk, -17 takes the next picture and -16 does not.
            const int32_t d = nonbobpheight - stat->z;
            p += stat->itemnumber == stat_disk ? DiskFrame(d) : d < -16 ? 1 : 0;
        }
        rec.shapenum = p;
        Take();
    }
}

void CollectActors() {
    // Read once, so that every actor cycling its colour shows the same one within a frame.
    const int32_t tic = GetTicCount();
    for (objtype* ob = firstactive; ob != nullptr; ob = ob->nextactive) {
        if (ob == player || ob->shapenum == -1) continue;
        int32_t p = Picture(ob->shapenum);
        if (!NearSeen(ob->tilex, ob->tiley)) {
            ob->flags &= ~FL_VISIBLE;
            continue;
        }
        int32_t column, height;
        if (!TransformObject(ob->x, ob->y, &column, &height) || height < kFarthestHeight) continue;
        visobj_t& rec = *visptr;
        rec.viewx = column;
        rec.viewheight = height;
        if (ob->state != nullptr && ob->state->rotate) p += CalcRotate(ob);
        rec.shapesize = VIS_NORMAL;
        // Sets the drawer for every actor while the local player has this flag; the branches below
        // still fill the colour map, and god mode replaces the colour.
        if (player != nullptr && (player->flags & FL_SHROOMS)) {
            rec.shapesize = VIS_SOLID;
            rec.h2 = tic & 0xFF;
        }
        const boolean bright = (ob->flags & FL_FULLBRIGHT) != 0;
        const classtype c = ob->obclass;
        if (c == playerobj) {
            if (ob->flags & FL_GODMODE) {
                rec.shapesize = VIS_SOLID;
                // Cycles through eight neighbouring colours, 0xF0 to 0xF7, one per tic.
                rec.h2 = kGodColour + (tic & 7);
                rec.colormap = nullptr;
            } else if (ob->flags & FL_COLOURED) {
                // For a player actor dirchoosetime holds the player's number; the clamp keeps the
                // index inside PLAYERSTATE.
                const int32_t who = std::clamp<int32_t>(ob->dirchoosetime, 0, MAXPLAYERS - 1);
                SetColorLightLevel(ob->x, ob->y, &rec, ob->dir, PLAYERSTATE[who].uniformcolor,
                                   bright);
            } else {
                SetSpriteLightLevel(ob->x, ob->y, &rec, ob->dir, bright);
            }
        } else if ((c == b_diridaobj || c == b_zodavureobj || c == b_robobossobj) &&
                   MISCVARS->redindex != 0) {
            // redindex counts from 1, with 0 meaning off, hence the subtraction. This branch fills
            // the rest of the record and takes it itself, skipping the common ending.
            rec.colormap = RedMapRow(MISCVARS->redindex - 1);
            rec.h1 = pheight - ob->z;
            rec.shapenum = p;
            Take();
            ob->flags |= FL_EVERSEEN | FL_VISIBLE;
            continue;
        } else {
            SetSpriteLightLevel(ob->x, ob->y, &rec, ob->dir, bright);
        }
        rec.h1 = pheight - ob->z;
        const int32_t d = nonbobpheight - ob->z;
        if (c == diskobj) p += DiskFrame(d);
        if (c == pillarobj && d < -16) p += 1;
        rec.shapenum = p;
        Take();
        ob->flags |= FL_EVERSEEN | FL_VISIBLE;
    }
}

void DrawSorted(int32_t count) {
    // Only the first count pointers are set up, and the sort works on those alone.
    for (int32_t i = 0; i < count; i++) sortedvislist[i] = &vislist[i];
    hsort(sortedvislist, count, sizeof(visobj_t*), CompareHeights, SwitchPointers);
    UpdateClientControls();
    for (int32_t i = 0; i < count; i++) {
        visobj_t* rec = sortedvislist[i];
        // shapesize must be a VIS_* value here. Closed doors and push walls, which keep a tile
        // index in it, go straight to the wall posts and never enter this list.
        switch (rec->shapesize) {
            case VIS_SOLID:
                ScaleSolidShape(rec);
                break;
            case VIS_DOOR:
                InterpolateDoor(rec);
                break;
            case VIS_MASKEDWALL:
                InterpolateMaskedWall(rec);
                break;
            case VIS_TRANSLUCENT:
                ScaleTransparentShape(rec);
                break;
            default:
                ScaleShape(rec);
                break;
        }
    }
}

}  // namespace

void ResetVisibleList() {
    visptr = vislist;
    Last().viewheight = kEmpty;
}

boolean TransformObject(fixed x, fixed y, int32_t* dispx, int32_t* dispheight) {
    const fixed dx = x - viewx;
    const fixed dy = y - viewy;
    // Rotates the offset into view space: depth runs along the view direction, across to its
    // right. Both outputs stay untouched when the point is refused.
    const fixed depth = FixedMul(dx, viewcos) - FixedMul(dy, viewsin);
    if (depth <= kNearestObject) return false;
    // The lateral product is taken in 64 bits: at the wide screens' scale it passes 32.
    const int64_t across = FixedMul(dx, viewsin) + FixedMul(dy, viewcos);
    *dispx = static_cast<int32_t>(across * scale / depth) + centerx;
    *dispheight = static_cast<int32_t>(heightnumerator / static_cast<uint32_t>(depth));
    return true;
}

// Returns which view of the actor to show, from the player's bearing and the actor's facing. The
// branches compare class numbers, so the order of classtype matters. CollectActors tests ob->state
// first because its rotate is read here.
int32_t CalcRotate(objtype* ob) {
    int32_t a = atan2_appx(ob->x - player->x, player->y - ob->y);
    const int32_t r = ob->state->rotate;
    const int32_t c = ob->obclass;
    // Half a sector, added so that each view is centred on its direction: with eight views, view 0
    // covers -128 to 127 instead of 0 to 255.
    const int32_t turn = r == 1 ? 128 : r == 16 ? 64 : 0;
    if (c > 38 || c == missileobj) {
        a -= ob->angle;
        a += turn;
    } else if (c >= 18) {
        a -= 1024 + ob->angle;
        a += turn;
    } else {
        // The half turn reverses the bearing, so view 0 is the one facing the player. At bearing 0
        // with dir 4: 0 - 1024 - 1024 + 128 = -1920, masked to 128, and 128 >> 8 is view 0.
        a -= 1024;
        if (r == 16) {
            a -= DirAngle16(ob->dir);
            a += 64;
        } else {
            a -= DirAngle8(ob->dir);
            if (r == 1) a += 128;
        }
    }
    a &= FINEANGLES - 1;
    // Two halves whose pictures lie four apart: the result is 0 or 4.
    if (r == 2) return (a >> 10) * 4;
    if (r == 16) return a >> 7;
    return a >> 8;
}

int32_t StatRotate(statobj_t* s) {
    // count holds the static's direction. At bearing 0 with count 0 the sum is -896, masked to
    // 1152, which gives view 4, the back.
    int32_t a = atan2_appx(s->x - player->x, player->y - s->y) - 1024 - DirAngle8(s->count) + 128;
    a &= FINEANGLES - 1;
    return a >> 8;
}

int32_t CompareHeights(void* a, void* b) {
    const int32_t ha = (*static_cast<visobj_t**>(a))->viewheight;
    const int32_t hb = (*static_cast<visobj_t**>(b))->viewheight;
    // Smaller heights sort first, so the farthest object is drawn first.
    return ha < hb ? -1 : ha > hb ? 1 : 0;
}

void SwitchPointers(void* a, void* b) {
    std::swap(*static_cast<visobj_t**>(a), *static_cast<visobj_t**>(b));
}

void DrawScaleds() {
    // Each collector appends at visptr, so the list must be complete before it is counted and
    // sorted.
    TransformMaskedWalls();
    UpdateClientControls();
    CollectStatics();
    UpdateClientControls();
    CollectActors();
    const int32_t count = TakenCount();
    if (count > 0) DrawSorted(count);
}

}  // namespace zorv
