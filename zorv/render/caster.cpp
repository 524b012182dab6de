#include <cstdlib>

#include "base/fixed.h"
#include "render/walls.h"
#include "world/animated_walls.h"
#include "world/doors.h"
#include "world/map.h"
#include "world/masked_walls.h"

namespace zorv {

wallcast_t posts[NUMPOSTS];
fixed xintercept, yintercept;
int32_t c_vx, c_vy;
int32_t xtilestep, ytilestep;

namespace {

constexpr int32_t kCastStep = 4;  // columns between the first casts
constexpr fixed kMinWallDepth = 4096;
constexpr word kInfoSkyWindow = 13;  // info-plane code over a wall open to the sky
constexpr word kTileNumberMask = 0x3FFF;

// The direction of the ray being cast, as signs.
int32_t xdir, ydir;

// A ray that would leave the map stops on its edge: the post has no picture, and its tile is
// the last one on the map.
bool OffMap(int32_t x, int32_t y) {
    return static_cast<uint32_t>(x) >= MAPSIZE || static_cast<uint32_t>(y) >= MAPSIZE;
}

int32_t AnimatedPicture(word tile) {
    return animwalls[tile & TILE_PICMASK].texture;
}

// The picture of a wall that frames a door or masked wall: the frame's own side picture,
// seen from the tile the ray came from.
int32_t FramePicture(word tile, int32_t fromx, int32_t fromy) {
    const word from = tilemap[fromx][fromy];
    if (IsMaskedWallTile(from)) {
        const int32_t side = maskobjlist[from & kTileNumberMask]->sidepic;
        return side != 0 ? side : tile & TILE_PICMASK;
    }
    if (IsDoorTile(from)) return doorobjlist[from & kTileNumberMask]->sidepic;
    if (tile & TILE_ANIMATED) return AnimatedPicture(tile);
    return tile & TILE_PICMASK;
}

void ApplyWallFlags(wallcast_t& post, word tile, int32_t x, int32_t y, int32_t side) {
    if (tile & TILE_DOORSIDE) {
        post.lump = side < 0 ? FramePicture(tile, x - xdir, y) : FramePicture(tile, x, y - ydir);
    } else if (tile & TILE_ABOVEPIC) {
        post.lump = tile & TILE_PICMASK;
        const word info = MapSpot(x, y, PLANE_INFO);
        post.alttile = info == kInfoSkyWindow ? ALTTILE_SKY : info + 1;
    } else if (tile & TILE_ANIMATED) {
        post.lump = AnimatedPicture(tile);
    } else if (tile & TILE_PUSHWALL) {
        post.lump = tile & TILE_PICMASK;
        post.posttype = POST_PUSHWALL;
    }
}

// Where the ray meets the line it last crossed. A ray that runs along the line it crossed
// (no component across it) meets it where it starts.
void Intercepts(int32_t side, int32_t x, int32_t y) {
    if (side < 0) {
        xintercept = (x << 16) + (xdir < 0 ? 0xFFFF : 0);
        yintercept = c_vx == 0 ? viewy : viewy + FixedScale(xintercept - viewx, c_vy, c_vx);
    } else {
        yintercept = (y << 16) + (ydir < 0 ? 0xFFFF : 0);
        xintercept = c_vy == 0 ? viewx : viewx + FixedScale(yintercept - viewy, c_vx, c_vy);
    }
}

int32_t ClampTexture(fixed along) {
    return along < 0 ? 0 : along > 0xFFFF ? 0xFFFF : along;
}

void FinishPost(wallcast_t& post, int32_t side, int32_t x, int32_t y) {
    Intercepts(side, x, y);
    if (side < 0) {
        post.texture = ClampTexture(yintercept - (y << 16));
        if (xdir < 0) post.texture ^= 0xFFFF;
        post.posttype += POST_XFACE;
    } else {
        post.texture = ClampTexture(xintercept - (x << 16));
        if (ydir > 0) post.texture ^= 0xFFFF;
    }
    post.wallheight = CalcHeight();
}

void HitMapEdge(int32_t column, int32_t side, int32_t x, int32_t y) {
    wallcast_t& post = posts[column];
    const int32_t onx = x < 0 ? 0 : x >= MAPSIZE ? MAPSIZE - 1 : x;
    const int32_t ony = y < 0 ? 0 : y >= MAPSIZE ? MAPSIZE - 1 : y;
    post.offset = onx * MAPSIZE + ony;
    post.lump = 0;
    post.posttype = POST_YFACE;
    post.alttile = 0;
    FinishPost(post, side, x, y);
}

bool SameFace(int32_t a, int32_t b) {
    return posts[a].posttype == posts[b].posttype && posts[a].offset == posts[b].offset;
}

}  // namespace

void HitWall(int32_t column, int32_t side, int32_t x, int32_t y) {
    wallcast_t& post = posts[column];
    const word tile = tilemap[x][y];
    post.offset = x * MAPSIZE + y;
    post.lump = tile;
    post.posttype = POST_YFACE;
    post.alttile = 0;
    ApplyWallFlags(post, tile, x, y, side);
    FinishPost(post, side, x, y);
}

int32_t CalcHeight() {
    fixed depth = FixedMul(xintercept - viewx, viewcos) - FixedMul(yintercept - viewy, viewsin);
    if (depth < kMinWallDepth) depth = kMinWallDepth;
    return static_cast<int32_t>(heightnumerator / static_cast<uint32_t>(depth));
}

void Cast(int32_t column) {
    const int32_t vx = c_startx + column * viewsin;
    const int32_t vy = c_starty + column * viewcos;
    c_vx = vx;
    c_vy = vy;
    const int32_t dx = vx > 0 ? 1 : -1;
    const int32_t dy = vy > 0 ? 1 : -1;
    xdir = dx;
    ydir = dy;
    xtilestep = MAPSIZE * dx;
    ytilestep = dy;

    const int32_t ax = std::abs(vx);
    const int32_t ay = std::abs(vy);
    fixed fx = viewx & 0xFFFF;
    if (dx > 0) fx = 0xFFFF - fx;
    fixed fy = viewy & 0xFFFF;
    if (dy > 0) fy = 0xFFFF - fy;
    // Negative while the next line of constant x is nearer along the ray than the next line
    // of constant y.
    int32_t e = FixedMul(fx, ay) + FixedMul(fy, -ax);
    int32_t x = viewx >> 16;
    int32_t y = viewy >> 16;
    int32_t side;

    auto step = [&] {
        side = e;
        if (e < 0) {
            x += dx;
            e += ay;
        } else {
            y += dy;
            e -= ax;
        }
    };

    if (OffMap(x, y)) return HitMapEdge(column, e, x, y);
    for (;;) {
        spotvis[x][y] = 1;
        step();
        if (OffMap(x, y)) return HitMapEdge(column, side, x, y);
        const word tile = tilemap[x][y];
        if (tile == 0 || IsMaskedWallTile(tile)) continue;
        if (!(tile & DOORTILE)) {
            mapseen[x][y] = 1;
            return HitWall(column, side, x, y);
        }
        const int32_t door = tile & kTileNumberMask;
        if (doorobjlist[door]->action != dr_closed) continue;

        // Behind a closed door nothing more is seen; the wall there is only drawn over.
        spotvis[x][y] = 1;
        if (doorobjlist[door]->flags & DF_WIDE) MakeWideDoorVisible(door);
        do {
            step();
            if (OffMap(x, y)) return HitMapEdge(column, side, x, y);
        } while (static_cast<int16_t>(tilemap[x][y]) <= 0);
        return HitWall(column, side, x, y);
    }
}

void InitialCast() {
    for (int32_t x = 0; x <= viewwidth; x += kCastStep) Cast(x);
}

void Interpolate(int32_t x1, int32_t x2) {
    if (x1 + 1 >= x2) return;
    const wallcast_t& first = posts[x1];
    const wallcast_t& last = posts[x2];
    const int32_t n = x2 - x1;
    const int32_t dtex = (((last.texture - first.texture) << 12) + 0x800) / n;
    const int32_t dh = (((last.wallheight - first.wallheight) << 8) + 0x80) / n;
    int32_t frac = (first.texture << 12) + dtex;
    int32_t hfrac = (first.wallheight << 8) + dh;
    for (int32_t x = x1 + 1; x < x2; x++) {
        wallcast_t& post = posts[x];
        post.lump = first.lump;
        post.posttype = first.posttype;
        post.offset = first.offset;
        post.alttile = first.alttile;
        post.texture = frac >> 12;
        post.wallheight = hfrac >> 8;
        frac += dtex;
        hfrac += dh;
    }
}

void Refresh() {
    InitialCast();
    if (viewwidth <= kCastStep - 1) return;
    for (int32_t x = 0; x < viewwidth - 3; x += kCastStep) {
        if (SameFace(x, x + 4)) {
            Interpolate(x, x + 4);
            continue;
        }
        Cast(x + 2);
        if (SameFace(x, x + 2)) {
            Interpolate(x, x + 2);
        } else {
            Cast(x + 1);
        }
        if (SameFace(x + 2, x + 4)) {
            Interpolate(x + 2, x + 4);
        } else {
            Cast(x + 3);
        }
    }
}

}  // namespace zorv
