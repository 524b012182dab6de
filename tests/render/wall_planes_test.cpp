#include <cmath>

#include "render/wall_planes.h"
#include "render_fixture.h"
#include "world/animated_walls.h"

namespace zorv::test {
namespace {

class PlaneTest : public RenderTest {
protected:
    // A corridor running east with a door across it at x = 4 and a wall at x = 7.
    void Corridor() {
        DrawMap({"########", "#......#", "#......#", "#......#", "########"});
        door = doorobj_t{};
        door.tilex = 4;
        door.tiley = 2;
        door.vertical = true;
        door.texture = door.basetexture = kColumnsWall;
        door.alttexture = 0;
        door.action = dr_closed;
        doorobjlist[0] = &door;
        doornum = 1;
        tilemap[4][2] = DOORTILE;
    }
    doorobj_t door{};
    maskedwallobj_t pane{};
};

TEST_F(PlaneTest, APlaneBehindTheEyeIsRejectedAndOneHalfBehindIsClippedToTheEdge) {
    Look(2.5, 2.5, 0);
    visobj_t plane{};
    // Across the view, wholly behind.
    EXPECT_FALSE(TransformPlane(1 << 16, 2 << 16, 1 << 16, 3 << 16, &plane));
    // Along the view on the right, from ahead of the eye to behind it.
    Look(2.5, 2.25, 0);
    plane = visobj_t{};
    ASSERT_TRUE(TransformPlane(6 << 16, 3 << 16, 1 << 16, 3 << 16, &plane));
    EXPECT_EQ(plane.x2, viewwidth - 1);
    EXPECT_LT(plane.x1, viewwidth - 1);
    // The clipped end lies where the 45-degree edge ray meets the line y = 3: three quarters
    // of a tile to the side, so as far ahead.
    EXPECT_NEAR(plane.textureend, 0x4000, 64);
    EXPECT_NEAR(plane.h2, heightnumerator / 0xC000, heightnumerator / 0xC000 / 100);
}

TEST_F(PlaneTest, APlaneTooNearIsRejected) {
    Screen(800, 600, 10);
    // A door line a fifth of a tile ahead: its ends, clipped to the window, project taller
    // than the limit together.
    Look(3.8, 2.5, 0);
    visobj_t plane{};
    EXPECT_FALSE(TransformPlane(4 << 16, 2 << 16, 4 << 16, (3 << 16) - 1, &plane));
    EXPECT_GE(plane.h1 + plane.h2, 256000);
    Look(3.5, 2.5, 0);
    EXPECT_TRUE(TransformPlane(4 << 16, 2 << 16, 4 << 16, (3 << 16) - 1, &plane));
}

TEST_F(PlaneTest, AClosedDoorReplacesTheWallBehindItInThePosts) {
    Corridor();
    Look(2.3, 2.4, 0);
    Refresh();
    ASSERT_EQ(posts[centerx].offset, 7 * MAPSIZE + 2);
    TransformDoors();
    EXPECT_EQ(visptr, vislist);
    EXPECT_EQ(mapseen[4][2], 1);
    const wallcast_t& post = posts[centerx];
    EXPECT_EQ(post.offset, 4 * MAPSIZE + 2);
    EXPECT_EQ(post.lump, kColumnsWall);
    EXPECT_EQ(post.posttype, POST_YFACE);
    // The door's middle line is 2.2 tiles ahead; the centre ray meets it 0.4 into the tile.
    EXPECT_NEAR(post.wallheight, heightnumerator / (2.2 * 65536), 50);
    EXPECT_EQ(post.texture, static_cast<int32_t>(0.4 * 65536) & 0xFC00);
}

TEST_F(PlaneTest, MergedDoorsAgreeWithFloatingPointRays) {
    Corridor();
    for (const double y : {2.1, 2.5, 2.9})
        for (const int32_t angle : {0, 60, 1988}) {
            SCOPED_TRACE(::testing::Message() << y << " " << angle);
            Look(1.4, y, angle);
            Refresh();
            TransformDoors();
            for (int32_t column = 0; column < viewwidth; column++) {
                const double dx = (c_startx + column * viewsin) / 65536.0;
                const double dy = (c_starty + column * viewcos) / 65536.0;
                const double t = (4.5 - viewx / 65536.0) / dx;
                const double hy = viewy / 65536.0 + t * dy;
                if (hy < 2.01 || hy > 2.99) continue;  // off the door, or on its edge
                const double depth =
                    (4.5 - viewx / 65536.0) * viewcos + (hy - viewy / 65536.0) * -viewsin;
                ASSERT_EQ(posts[column].offset, 4 * MAPSIZE + 2) << column;
                ASSERT_NEAR(posts[column].wallheight, heightnumerator / depth,
                            heightnumerator / depth * 0.01 + 2)
                    << column;
                // The ends are taken at whole columns, which stretches the picture across the
                // door by up to a column at each end.
                ASSERT_NEAR(posts[column].texture >> 10, int((hy - 2) * 64), 3) << column;
            }
        }
}

TEST_F(PlaneTest, ADoorOnALaterPictureIsListedAndLeavesTheWalls) {
    Corridor();
    door.texture = kColumnsWall + 1;
    door.action = dr_opening;
    Look(2.3, 2.4, 0);
    Refresh();
    TransformDoors();
    ASSERT_EQ(visptr, vislist + 1);
    EXPECT_EQ(vislist[0].shapesize, VIS_DOOR);
    EXPECT_EQ(vislist[0].shapenum, kColumnsWall + 1);
    EXPECT_EQ(posts[centerx].offset, 7 * MAPSIZE + 2);
}

TEST_F(PlaneTest, APushWallShowsWhenAnyTileAroundItsCentreIsSeen) {
    DrawMap({"##########", "#........#", "#........#", "#........#", "##########"});
    pwallobj_t pw{};
    pw.action = pw_moving;
    pw.x = (5 << 16) + 0x4000;  // a quarter of the way from tile 5 to tile 6
    pw.y = (2 << 16) + 0x8000;
    pw.texture = kRowsWall;
    pwallobjlist[0] = &pw;
    pwallnum = 1;
    Look(2.5, 2.5, 0);
    const std::pair<int, int> seen[] = {{5, 2}, {4, 2}, {6, 2}, {5, 1}, {5, 3}};
    for (const auto& [x, y] : seen) {
        SCOPED_TRACE(::testing::Message() << x << "," << y);
        Refresh();
        for (auto& column : spotvis)
            for (byte& b : column) b = 0;
        spotvis[x][y] = 1;
        TransformPushWalls();
        EXPECT_EQ(posts[centerx].offset, 5 * MAPSIZE + 2);
        EXPECT_EQ(posts[centerx].posttype, POST_PUSHWALL + POST_XFACE);
        EXPECT_EQ(visptr, vislist);
    }
    Refresh();
    for (auto& column : spotvis)
        for (byte& b : column) b = 0;
    spotvis[3][2] = 1;
    TransformPushWalls();
    EXPECT_EQ(posts[centerx].offset, 9 * MAPSIZE + 2);
}

TEST_F(PlaneTest, MaskedWallsAreListedWithTheirFacesForTheEyesHeight) {
    DrawMap({"######", "#....#", "#....#", "######"});
    levelheight = 3;
    maxheight = 3 * 64 - 32;
    nominalheight = maxheight - 32;
    maskedwallobj_t& mw = pane;
    mw.tilex = 3;
    mw.tiley = 2;
    mw.vertical = true;
    mw.bottomtexture = 10;
    mw.midtexture = 11;
    mw.toptexture = 12;
    FIRSTMASKEDWALL = &mw;
    struct Case {
        word flags;
        int32_t eye;
        int32_t bottom, top;
    };
    const Case cases[] = {
        {0, 100, 10, 12},
        {MW_TOPFLIPPING, 64, 10, 12},
        {MW_TOPFLIPPING, 65, 10, 13},
        {MW_BOTTOMFLIPPING, maxheight - 32, 10, 12},
        {MW_BOTTOMFLIPPING, maxheight - 31, 11, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.flags << " " << c.eye);
        mw.flags = c.flags;
        visptr = vislist;
        Look(1.5, 2.5, 0, c.eye);
        spotvis[3][2] = 1;
        TransformMaskedWalls();
        ASSERT_EQ(visptr, vislist + 1);
        EXPECT_EQ(vislist[0].shapesize, VIS_MASKEDWALL);
        EXPECT_EQ(vislist[0].shapenum, c.bottom);
        EXPECT_EQ(vislist[0].altshapenum, 11);
        EXPECT_EQ(vislist[0].viewx, c.top);
        EXPECT_EQ(mapseen[3][2], 1);
    }
}

}  // namespace
}  // namespace zorv::test
