// The ray caster and the wall drawer. Each frame one ray a view column (cast for every fourth
// column, interpolated between where neighbours hit the same face) finds the first wall on the
// map and leaves a wall post; doors and moving push walls are merged into the posts later, and
// sprites are clipped against the posts' heights. The drawer then draws each post as a shaded,
// textured column and records where ceiling and floor begin.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "render/view.h"

namespace zorv {

struct wallcast_t {
    int32_t offset;       // tile index x * 128 + y
    int32_t wallheight;   // projected height; larger is nearer
    int32_t ceilingclip;  // first row that is not ceiling or sky
    int32_t floorclip;    // last row that is not floor
    int32_t texture;      // position across the face, 0..0xFFFF; the column is texture >> 10
    int32_t lump;         // the wall picture, 0 for none
    int32_t posttype;     // POST_* below
    int32_t alttile;      // 0 none, ALTTILE_SKY, or the upper storey's picture
};

enum : int32_t {
    POST_YFACE = 0,     // a face of constant y
    POST_XFACE = 1,     // a face of constant x
    POST_PUSHWALL = 2,  // added for the faces of a push wall
};
constexpr int32_t ALTTILE_SKY = -1;  // open to the sky above the wall

// One post a view column, and one more: the caster also fills entry viewwidth.
constexpr int32_t NUMPOSTS = MAXVIEWWIDTH + 2;
extern wallcast_t posts[NUMPOSTS];

// Wall pictures are 64 x 64 raw pixels, column after column.
constexpr int32_t WALLPICSIZE = 64;
constexpr int32_t WALLPICBYTES = WALLPICSIZE * WALLPICSIZE;

// A wall picture cached in zone memory; one too short is fatal.
const byte* WallPicture(int32_t lump);

// The hit point of the last post, the last ray's direction and step signs.
extern fixed xintercept, yintercept;
extern int32_t c_vx, c_vy;
extern int32_t xtilestep, ytilestep;  // +-128 and +-1

// Casts the whole view into posts and marks what the rays passed in spotvis and mapseen.
void Refresh();
void InitialCast();
void Cast(int32_t x);
void HitWall(int32_t x, int32_t side, int32_t xtile, int32_t ytile);
void Interpolate(int32_t x1, int32_t x2);
int32_t CalcHeight();

// Draws every post at bufferofs, which points at the view's top-left pixel.
void DrawWalls();
void DrawWallPost(wallcast_t* post, byte* column);
// Rows dc_yl .. dc_yh - 1 of one column from dc_source, through shadingtable.
void R_DrawWallColumn(byte* column);

}  // namespace zorv
