#include "picture_lumps.h"
#include "render/wall_planes.h"
#include "render_fixture.h"

namespace zorv::test {
namespace {

constexpr byte kBackground = 255;

// A 64 x 64 picture of one colour, in the translucent form when `trans`.
std::vector<uint8_t> SolidPatch(int colour, bool trans) {
    return PictureLump(64, 64, 64, {{0, 64, colour}}, 0, 0,
                       trans ? std::optional<int>(0) : std::nullopt);
}

class SeeThroughTest : public RenderTest {
protected:
    std::vector<TestLump> Lumps() override {
        std::vector<TestLump> lumps = RenderTest::Lumps();
        lumps.push_back({"BOTTOM", SolidPatch(10, true)});  // 6
        lumps.push_back({"MIDDLE", SolidPatch(20, true)});  // 7
        lumps.push_back({"TOP", SolidPatch(30, true)});     // 8
        lumps.push_back({"DOOR", SolidPatch(40, false)});   // 9
        return lumps;
    }
    void SetUp() override {
        RenderTest::SetUp();
        DrawMap({"##########", "#........#", "#........#", "#........#", "##########"});
    }
    // Storeys of 32 rows: the plane five tiles ahead, the eye 32 units above the floor, so
    // the lowest storey spans rows 84 to 115 and each storey above 32 rows higher.
    void Storeys(int32_t count) {
        levelheight = count;
        maxheight = count * 64 - 32;
        nominalheight = maxheight - 32;
        Look(1.5, 2.5, 0, maxheight);
        Refresh();
        std::fill(frame.begin(), frame.end(), kBackground);
        spotvis[6][2] = 1;
    }
    // The colour of the view's centre column at a row.
    byte At(int32_t y) const { return Pixel(centerx, y); }

    maskedwallobj_t pane{};
    doorobj_t door{};
};

TEST_F(SeeThroughTest, AMaskedWallShowsOnePictureAStorey) {
    pane.tilex = 6;
    pane.tiley = 2;
    pane.vertical = true;
    pane.bottomtexture = 6;
    pane.midtexture = 7;
    pane.toptexture = 8;
    FIRSTMASKEDWALL = &pane;

    Storeys(1);
    TransformMaskedWalls();
    ASSERT_EQ(visptr, vislist + 1);
    InterpolateMaskedWall(&vislist[0]);
    EXPECT_EQ(At(100), 10);
    EXPECT_EQ(At(70), kBackground);

    Storeys(3);
    visptr = vislist;
    TransformMaskedWalls();
    InterpolateMaskedWall(&vislist[0]);
    EXPECT_EQ(At(100), 10);
    EXPECT_EQ(At(68), 20);
    EXPECT_EQ(At(36), 30);
    EXPECT_EQ(At(10), kBackground);
}

TEST_F(SeeThroughTest, ADoorOnATallLevelShowsItsUpperPictureAbove) {
    door.tilex = 6;
    door.tiley = 2;
    door.vertical = true;
    door.basetexture = 4;
    door.texture = 9;
    door.alttexture = kUpperWall;
    door.action = dr_opening;
    doorobjlist[0] = &door;
    doornum = 1;
    Storeys(2);
    TransformDoors();
    ASSERT_EQ(visptr, vislist + 1);
    InterpolateDoor(&vislist[0]);
    EXPECT_EQ(At(100), 40);
    // The upper picture is a raw wall picture: colour 128 and up.
    EXPECT_GE(At(68), 128);
    EXPECT_EQ(At(40), kBackground);
}

}  // namespace
}  // namespace zorv::test
