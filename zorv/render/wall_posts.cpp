/*
 * Draws the wall strips of the view and writes back into each post the rows where its wall starts
 * and the floor begins. DrawWalls walks the columns and sets the light, DrawPost turns wallheight
 * and the eye's height into screen rows, DrawSpan loads those rows and the texture column into the
 * dc_ globals, and R_DrawWallColumn copies the texels. The dc_ values and shadingtable are shared
 * state, so they must be set before a column is drawn. A post open to the sky draws nothing but
 * still gets its clip rows.
 */
#include <algorithm>
#include <cstdint>

#include "base/errors.h"
#include "base/wad.h"
#include "base/zone.h"
#include "gfx/video.h"
#include "render/light_levels.h"
#include "render/scalers.h"
#include "render/walls.h"
#include "world/map.h"

namespace zorv {

namespace {

constexpr int32_t kStoreyUnits = 64;

// The lump last cached while drawing posts. Caching another may purge it, so only the latest
// is kept, and only while one pass over the posts lasts.
struct WallCache {
    int32_t lump = -1;
    const byte* picture = nullptr;

    const byte* Get(int32_t wanted) {
        if (wanted != lump) {
            picture = WallPicture(wanted);
            lump = wanted;
        }
        return picture;
    }
};

// Screen rows in 16.16 are figured in 64 bits: near walls of tall levels reach far beyond the
// view, and only their part on screen matters.
int64_t RowOf(int64_t texturemid, int64_t s) {
    // The added 0x8000 rounds the product to the nearest 1/65536 of a row instead of down.
    return int64_t{centeryfrac} - ((texturemid * s + 0x8000) >> 16);
}

int32_t ClampRow(int64_t row, int32_t low, int32_t high) {
    return static_cast<int32_t>(std::clamp<int64_t>(row, low, high));
}

void DrawSpan(byte* column, const byte* picture, int32_t texture, int32_t yl, int32_t yh,
              fixed texturemid) {
    dc_yl = yl;
    dc_yh = yh;
    dc_texturemid = texturemid;
    // The top six bits of the position pick the column: 0xFFFF gives column 63, which starts at
    // byte 4032, the last 64 of the picture.
    dc_source = const_cast<byte*>(picture) + (texture >> 10) * WALLPICSIZE;
    R_DrawWallColumn(column);
}

}  // namespace

const byte* WallPicture(int32_t lump) {
    if (W_LumpLength(lump) < WALLPICBYTES) {
        Error("Wall picture %.8s holds %d bytes; it needs %d.", W_GetNameForNum(lump),
              W_LumpLength(lump), WALLPICBYTES);
    }
    return W_CacheLumpNum<const byte>(lump, PU_CACHE);
}

void R_DrawWallColumn(byte* column) {
    const int32_t yl = dc_yl;
    const int32_t count = dc_yh - yl;
    // An empty span must leave before ylookup is indexed, since a clamped start row can equal the
    // view height.
    if (count <= 0) return;
    const byte* const source = dc_source;
    const byte* const shades = shadingtable;
    const int32_t pitch = linewidth;
    // Shifting by 10 pushes out multiples of 64 texels, so f >> 26 is a row of 0..63 and cannot
    // leave the column: position 70.5 reads texel 6.
    const uint32_t step = static_cast<uint32_t>(dc_iscale) << 10;
    // Wrapping is wanted: the picture repeats every 64 texels down the wall.
    uint32_t f = (static_cast<uint32_t>(dc_iscale) * static_cast<uint32_t>(yl - centery) +
                  static_cast<uint32_t>(dc_texturemid))
                 << 10;
    byte* dest = column + ylookup[yl];
    // Unrolled: in this short loop, counting is as much work as the pixel.
#pragma GCC unroll 4
    for (int32_t i = 0; i < count; i++) {
        *dest = shades[source[f >> 26]];
        dest += pitch;
        f += step;
    }
}

namespace {

void DrawPost(wallcast_t* post, byte* column, WallCache& cache) {
    const int32_t height = viewheight;
    // Rows per map unit in 16.16: a wallheight of 4096 gives 0x10000, one row a unit. dc_iscale
    // below is the inverse, texels per row, and is 0x10000 for the same post.
    const int64_t s = int64_t{post->wallheight} << 4;
    dc_invscale = static_cast<int32_t>(s);
    fixed m = (pheight << 16) + 0x8000;
    const int64_t mid = RowOf(m, s);

    if (post->alttile == ALTTILE_SKY) {
        const int64_t bottom = (mid + (maxheight + 32) * s - 1) >> 16;
        if (bottom + 1 < 0) {
            post->ceilingclip = 0;
            post->floorclip = -1;
        } else if (bottom + 1 < height) {
            post->floorclip = static_cast<int32_t>(bottom);
            post->ceilingclip = static_cast<int32_t>(bottom + 1);
        } else {
            post->ceilingclip = height;
            post->floorclip = height - 1;
        }
        return;
    }

    const bool storeys = post->alttile != 0;
    const int32_t spanunits = storeys ? nominalheight : maxheight + 32;
    // The first row rounds up and the end row is exclusive: a wall from 10.25 to 20.0 covers rows
    // 11 to 19, so top is 11 and yh is 20.
    const int64_t top = (mid + 0xFFFF) >> 16;
    const int64_t yh = ((mid + spanunits * s - 1) >> 16) + 1;
    if (top >= height) {
        post->ceilingclip = height;
        post->floorclip = height - 1;
        return;
    }
    const int32_t yl = ClampRow(top, 0, height);
    dc_iscale = 0x10000000 / std::max(post->wallheight, 1);
    if (yh < 0) {
        post->ceilingclip = 0;
        post->floorclip = -1;
    } else {
        const int32_t end = ClampRow(yh, 0, height);
        post->ceilingclip = yl;
        post->floorclip = end - 1;
        const int32_t upper = storeys ? post->alttile : post->lump;
        // Without a picture the clip rows above still stand; just the drawing is left out. The
        // upper storey is drawn before the lower picture is fetched, because that fetch may purge
        // this one.
        if (upper != 0) DrawSpan(column, cache.Get(upper), post->texture, yl, end, m);
    }

    if (!storeys) return;
    // The lower storey starts nominalheight units further down. It replaces floorclip alone;
    // ceilingclip stays as the upper storey set it.
    m -= nominalheight << 16;
    const int64_t lowmid = RowOf(m, s);
    const int64_t lowtop = (lowmid + 0xFFFF) >> 16;
    const int64_t lowend = (lowmid + kStoreyUnits * s - 1) >> 16;
    if (lowtop < height && lowend >= 0) {
        const int32_t yl2 = ClampRow(lowtop, 0, height);
        const int32_t end2 = ClampRow(lowend, 0, height);
        post->floorclip = end2 - 1;
        if (post->lump != 0) DrawSpan(column, cache.Get(post->lump), post->texture, yl2, end2, m);
    }
}

}  // namespace

void DrawWallPost(wallcast_t* post, byte* column) {
    WallCache cache;
    DrawPost(post, column, cache);
}

void DrawWalls() {
    WallCache cache;
    byte* const view = bufferofs;
    const int32_t width = viewwidth;
    if (doublestep <= 1) {
        for (int32_t x = 0; x < width; x++) {
            SetWallLightLevel(&posts[x]);
            DrawPost(&posts[x], view + x, cache);
        }
        return;
    }
    for (int32_t x = 0; x < width; x += 2) {
        wallcast_t& post = posts[x];
        SetWallLightLevel(&post);
        DrawPost(&post, view + x, cache);
        // With an odd width the last column has no neighbour in view, so it is not doubled.
        if (x + 1 >= width) break;
        // The neighbour shows the same column: draw it again one pixel on.
        const int32_t ceilingclip = post.ceilingclip;
        const int32_t floorclip = post.floorclip;
        DrawPost(&post, view + x + 1, cache);
        posts[x + 1].ceilingclip = ceilingclip;
        posts[x + 1].floorclip = floorclip;
    }
}

}  // namespace zorv
