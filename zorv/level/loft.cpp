// Lofted statics: rows of statics placed above the floor, raised into an arc, or into a ramp
// that climbs away from a spring board.
#include "actors/actor.h"
#include "base/errors.h"
#include "level/setup.h"
#include "world/map.h"
#include "world/statics.h"

namespace zorv {

namespace {

// Height codes 11 and 12 place a static at -65 (an arc) or -66 (a ramp).
constexpr int32_t kArcHeight = -65;
// Both height codes lie below this limit. A raised static ends near -20 or higher, so LoftedAt no
// longer finds it and the scan in LoftSprites cannot raise the same run twice.
constexpr int32_t kLoftLimit = -64;

statobj_t* LoftedAt(int x, int y) {
    if (!OnMap(x, y)) return nullptr;
    statobj_t* stat = sprites[x][y];
    return stat != nullptr && stat->z < kLoftLimit ? stat : nullptr;
}

// Reads actorat, so the spring boards must be spawned before the lofting runs.
bool SpringBoardAt(int x, int y) {
    if (!OnMap(x, y)) return false;
    const objtype* ob = AsActor(actorat[x][y]);
    return ob != nullptr && ob->obclass == springobj;
}

// The i-th static of a run from (x, y); dir 1 runs along x, 0 along y.
statobj_t* RunStatic(int x, int y, int dir, int i) {
    return sprites[x + i * dir][y + i * (1 - dir)];
}

// The heights follow a parabola: e is the distance from the middle of the run in 1/256 tile, and f
// grows with its square. With maxheight 44 and count 3, hc is 512, a is 16, e takes -256, 0 and
// 256, and z becomes -4, -20 and -4.
void RaiseArc(int x, int y, int count, int dir) {
    const int64_t hc = static_cast<int64_t>(count + 1) * 128;
    const int64_t a = (static_cast<int64_t>(maxheight + 20) * 65536) / (hc * hc);
    int64_t e = 256 - hc;
    for (int i = 0; i < count; i++) {
        const int64_t f = (a * e * e) >> 8;
        RunStatic(x, y, dir, i)->z =
            maxheight -
            static_cast<int32_t>((static_cast<int64_t>(maxheight) * 256 - f + 5120) >> 8);
        e += 256;
    }
}

void RaiseRamp(int x, int y, int count, int dir) {
    const bool before = SpringBoardAt(x - dir, y - (1 - dir));
    const bool after = SpringBoardAt(x + count * dir, y + count * (1 - dir));
    if (!before && !after)
        Error("Cannot find a spring board around a ramp ascension near x=%d y=%d\n", x, y);
    // A 16.16 share of the climb. With maxheight 44 and count 3 a step is 16 units, and z goes 12,
    // -4, -20 moving away from the board.
    const int64_t step = (static_cast<int64_t>(maxheight + 20) * 65536) / (count + 1);
    for (int i = 0; i < count; i++) {
        // The climb is counted from the board's end; with a board at both ends, the one before the
        // run wins.
        const int index = before ? i : count - 1 - i;
        RunStatic(x, y, dir, index)->z = maxheight - static_cast<int32_t>(((i + 2) * step) >> 16);
    }
}

void RaiseSprites(int x, int y, int count, int dir) {
    // The first static decides for the whole run, whatever height codes the others carry.
    if (RunStatic(x, y, dir, 0)->z == kArcHeight) {
        RaiseArc(x, y, count, dir);
    } else {
        RaiseRamp(x, y, count, dir);
    }
}

int RunLength(int x, int y, int dir) {
    int count = 0;
    while (LoftedAt(x + count * dir, y + count * (1 - dir)) != nullptr) count++;
    return count;
}

}  // namespace

void LoftSprites() {
    for (int y = 1; y <= MAPSIZE - 2; y++) {
        for (int x = 1; x <= MAPSIZE - 2; x++) {
            if (LoftedAt(x, y) == nullptr) continue;
            int dir;
            if (LoftedAt(x + 1, y) != nullptr) {
                dir = 1;
            } else if (LoftedAt(x, y + 1) != nullptr) {
                dir = 0;
            } else {
                Error("Sprite Lofter is confused around x=%d y=%d\n", x, y);
            }
            // At least 2, since a lofted neighbour was just found. It must be measured before the
            // heights change, because raised statics no longer count.
            const int count = RunLength(x, y, dir);
            if (count == 2) {
                if (dir == 1)
                    Error(
                        "Are You kidding me? You are trying to loft <3 sprites in an arc??? \n "
                        "x=%d y=%d\n",
                        x, y);
                Error("Are You kidding me? You are trying to loft <3 sprites??? \n x=%d y=%d\n", x,
                      y);
            }
            RaiseSprites(x, y, count, dir);
        }
    }
}

}  // namespace zorv
