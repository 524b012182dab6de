#include <cmath>
#include <limits>
#include <random>

#include "render/walls.h"
#include "render_fixture.h"
#include "world/animated_walls.h"

namespace zorv::test {
namespace {

using CasterTest = RenderTest;

// The first wall along a ray, found in floating point.
struct FloatHit {
    int32_t offset;
    int32_t posttype;
    int32_t texture;
    double height;
    double depth;     // 16.16
    bool nearcorner;  // within a hair of the face's end: either face is right
    double slope;     // along the face per unit across it: how far a unit's error carries
};

FloatHit FloatRay(double px, double py, double dx, double dy) {
    const double inf = std::numeric_limits<double>::infinity();
    int tx = static_cast<int>(std::floor(px));
    int ty = static_cast<int>(std::floor(py));
    const int sx = dx > 0 ? 1 : -1;
    const int sy = dy > 0 ? 1 : -1;
    double tmaxx = dx > 0 ? (tx + 1 - px) / dx : dx < 0 ? (px - tx) / -dx : inf;
    double tmaxy = dy > 0 ? (ty + 1 - py) / dy : dy < 0 ? (py - ty) / -dy : inf;
    double t = 0;
    bool xside = false;
    do {
        if (tmaxx < tmaxy) {
            tx += sx;
            t = tmaxx;
            tmaxx += 1 / std::abs(dx);
            xside = true;
        } else {
            ty += sy;
            t = tmaxy;
            tmaxy += 1 / std::abs(dy);
            xside = false;
        }
    } while (tilemap[tx][ty] == 0);
    const double hx = px + t * dx;
    const double hy = py + t * dy;
    const double along = xside ? hy - ty : hx - tx;
    int32_t texture = static_cast<int32_t>(std::clamp(along * 65536, 0.0, 65535.0));
    if ((xside && sx < 0) || (!xside && sy > 0)) texture ^= 0xFFFF;
    // viewcos and viewsin are 16.16, so the depth comes out in 16.16 too.
    const double depth = std::max((hx - px) * viewcos - (hy - py) * viewsin, 4096.0);
    return {tx * MAPSIZE + ty,
            xside ? POST_XFACE : POST_YFACE,
            texture,
            heightnumerator / depth,
            depth,
            along < 0.002 || along > 0.998,
            xside ? std::abs(dy / dx) : std::abs(dx / dy)};
}

// A walled room with pillars.
void PillarRoom() {
    for (int x = 0; x < 24; x++)
        for (int y = 0; y < 24; y++) {
            const bool edge = x == 0 || y == 0 || x == 23 || y == 23;
            const bool pillar = (x % 5 == 2 && y % 4 == 1) || (x * 7 + y * 3) % 23 == 0;
            tilemap[x][y] = edge || pillar ? kRowsWall : 0;
        }
}

TEST_F(CasterTest, RaysAgreeWithFloatingPointRays) {
    PillarRoom();
    std::mt19937 rng(20261229);
    int compared = 0;
    for (const int width : {320, 800}) {
        Screen(width, width * 3 / 4, 10);
        for (int trial = 0; trial < 400; trial++) {
            const double x = 1 + std::uniform_real_distribution<double>(0, 22)(rng);
            const double y = 1 + std::uniform_real_distribution<double>(0, 22)(rng);
            if (tilemap[int(x)][int(y)] != 0) continue;
            Look(x, y, std::uniform_int_distribution<int>(0, FINEANGLES - 1)(rng));
            for (int32_t column = 0; column <= viewwidth; column += 23) {
                Cast(column);
                const FloatHit want =
                    FloatRay(viewx / 65536.0, viewy / 65536.0, c_vx / 65536.0, c_vy / 65536.0);
                if (want.nearcorner) continue;
                const wallcast_t& post = posts[column];
                SCOPED_TRACE(::testing::Message() << "at (" << x << ", " << y << ") angle "
                                                  << viewangle << " column " << column);
                ASSERT_EQ(post.offset, want.offset);
                ASSERT_EQ(post.posttype, want.posttype);
                // The caster meets a face a unit short of its line when stepping backwards.
                ASSERT_NEAR(post.texture, want.texture, 4 + 2 * want.slope);
                // The same unit's error, against the depth.
                ASSERT_NEAR(post.wallheight, want.height,
                            want.height * ((3 + 2 * want.slope) / want.depth + 0.001) + 1);
                compared++;
            }
        }
    }
    EXPECT_GT(compared, 4000);
}

TEST_F(CasterTest, RefreshFillsEveryColumnAsItsOwnRayWould) {
    // In a room without pillars the faces seen from inside never hide one another, so
    // interpolating between two rays on one face is always right.
    for (int x = 0; x < 20; x++)
        for (int y = 0; y < 14; y++) tilemap[x][y] = x == 0 || y == 0 || x == 19 || y == 13;
    for (const int width : {320, 800}) {
        Screen(width, width * 3 / 4, 10);
        for (const int angle : {0, 100, 300, 700, 1100, 1500, 1900}) {
            Look(6.3, 4.7, angle);
            Refresh();
            std::vector<wallcast_t> refreshed(posts, posts + viewwidth);
            for (int32_t column = 0; column < viewwidth; column++) {
                Cast(column);
                SCOPED_TRACE(::testing::Message() << "angle " << angle << " column " << column);
                ASSERT_EQ(refreshed[column].offset, posts[column].offset);
                ASSERT_EQ(refreshed[column].posttype, posts[column].posttype);
                ASSERT_NEAR(refreshed[column].texture >> 10, posts[column].texture >> 10, 1);
                ASSERT_NEAR(refreshed[column].wallheight, posts[column].wallheight,
                            posts[column].wallheight * 0.02 + 1);
            }
        }
    }
}

TEST_F(CasterTest, AClosedDoorHidesWhatIsBehindItButNotTheWallsPost) {
    DrawMap({"#######", "#.....#", "#.....#", "#######"});
    doorobj_t door{};
    door.tilex = 3;
    door.tiley = 2;
    door.action = dr_closed;
    doorobjlist[0] = &door;
    doornum = 1;
    tilemap[3][2] = DOORTILE + 0;
    Look(2.5, 2.5, 0);
    Cast(centerx);
    EXPECT_EQ(posts[centerx].offset, 6 * MAPSIZE + 2);
    EXPECT_EQ(spotvis[2][2], 1);
    EXPECT_EQ(spotvis[3][2], 1);
    EXPECT_EQ(spotvis[4][2], 0);
    EXPECT_EQ(spotvis[5][2], 0);
    EXPECT_EQ(mapseen[6][2], 0);

    door.action = dr_opening;
    Cast(centerx);
    EXPECT_EQ(posts[centerx].offset, 6 * MAPSIZE + 2);
    EXPECT_EQ(spotvis[5][2], 1);
    EXPECT_EQ(mapseen[6][2], 1);
}

TEST_F(CasterTest, WallFlagsChooseThePictures) {
    DrawMap({"######", "#....#", "#....#", "######"});
    doorobj_t door{};
    door.action = dr_open;
    door.sidepic = 33;
    doorobjlist[0] = &door;
    doornum = 1;
    maskedwallobj_t pane{};
    maskobjlist[0] = &pane;
    animwalls[2].texture = 44;

    struct Case {
        const char* name;
        word wall;
        word from;  // the tile the ray crosses before the wall
        int32_t sidepic;
        word info;
        int32_t lump, posttype, alttile;
    };
    const Case cases[] = {
        {"plain", 7, 0, 0, 0, 7, POST_XFACE, 0},
        {"sky window", TILE_ABOVEPIC | 5, 0, 0, 13, 5, POST_XFACE, ALTTILE_SKY},
        {"upper picture", TILE_ABOVEPIC | 5, 0, 0, 20, 5, POST_XFACE, 21},
        {"animated", TILE_ANIMATED | 2, 0, 0, 0, 44, POST_XFACE, 0},
        {"push wall", TILE_PUSHWALL | 6, 0, 0, 0, 6, POST_PUSHWALL + POST_XFACE, 0},
        {"door frame", TILE_DOORSIDE | 9, DOORTILE, 0, 0, 33, POST_XFACE, 0},
        {"pane frame", TILE_DOORSIDE | 9, MWALLTILE, 0, 0, 9, POST_XFACE, 0},
        {"pane frame with a side", TILE_DOORSIDE | 9, MWALLTILE, 12, 0, 12, POST_XFACE, 0},
        {"animated frame", TILE_DOORSIDE | TILE_ANIMATED | 2, 0, 0, 0, 44, POST_XFACE, 0},
    };
    Look(2.5, 2.5, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tilemap[4][2] = c.wall;
        tilemap[3][2] = c.from;
        pane.sidepic = c.sidepic;
        MapSpot(4, 2, PLANE_INFO) = c.info;
        Cast(centerx);
        EXPECT_EQ(posts[centerx].offset, 4 * MAPSIZE + 2);
        EXPECT_EQ(posts[centerx].lump, c.lump);
        EXPECT_EQ(posts[centerx].posttype, c.posttype);
        EXPECT_EQ(posts[centerx].alttile, c.alttile);
    }
}

TEST_F(CasterTest, FacesReadLeftToRightFromEitherSide) {
    // A wall one tile east and one tile south, each seen a quarter tile off the ray's centre.
    DrawMap({"######", "#....#", "#....#", "#....#", "######"});
    struct Case {
        int32_t angle;
        double x, y;
        int32_t texture;
    };
    // Facing east at y 2.25 the east wall is hit a quarter in; facing west the west wall,
    // counted from the other end; likewise south and north.
    const Case cases[] = {{0, 2.5, 2.25, 0x4000},
                          {1024, 2.5, 2.25, 0xFFFF - 0x4000},
                          {1536, 2.25, 2.5, 0xFFFF - 0x4000},
                          {512, 2.25, 2.5, 0x4000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        Look(c.x, c.y, c.angle);
        Cast(centerx);
        EXPECT_NEAR(posts[centerx].texture, c.texture, 2);
    }
}

TEST_F(CasterTest, AWallCloserThanASixteenthOfATileGrowsNoFurther) {
    DrawMap({"#####", "#...#", "#####"});
    Look(4 - 1.0 / 32, 1.5, 0);
    Cast(centerx);
    EXPECT_EQ(posts[centerx].wallheight, static_cast<int32_t>(heightnumerator / 4096));
    Look(4 - 1.0 / 8, 1.5, 0);
    Cast(centerx);
    EXPECT_EQ(posts[centerx].wallheight, static_cast<int32_t>(heightnumerator / 8192));
}

TEST_F(CasterTest, ARayAlongATileLineMeetsAWallBesideTheEye) {
    // Facing exactly east from a tile line, the centre ray runs along the line; the wall north
    // of the line is met where the eye stands.
    DrawMap({"#####", "#...#", "#...#", "#####"});
    tilemap[2][1] = kRowsWall;
    Look(2.5, 2.0, 0);
    Cast(centerx);
    ASSERT_EQ(c_vy, 0);
    EXPECT_EQ(posts[centerx].offset, 2 * MAPSIZE + 1);
    EXPECT_EQ(posts[centerx].texture, 0x8000);
    EXPECT_EQ(posts[centerx].wallheight, static_cast<int32_t>(heightnumerator / 4096));
}

TEST_F(CasterTest, ARayStopsAtTheMapsEdge) {
    // No walls at all: every ray ends on the edge with no picture.
    Look(64.5, 64.5, 300);
    Refresh();
    for (int32_t column = 0; column <= viewwidth; column++) {
        ASSERT_GE(posts[column].offset, 0);
        ASSERT_LT(posts[column].offset, MAPAREA);
        ASSERT_EQ(posts[column].lump, 0);
    }
    const int32_t edge = posts[centerx].offset;
    const int32_t x = edge / MAPSIZE;
    const int32_t y = edge % MAPSIZE;
    EXPECT_TRUE(x == 0 || y == 0 || x == MAPSIZE - 1 || y == MAPSIZE - 1);
}

}  // namespace
}  // namespace zorv::test
