/*
 * Checks which statics and actors reach the visible list, what their records hold and in which
 * order they are drawn. A test builds its objects, chains them into the active lists, marks tiles
 * as seen in spotvis and runs DrawScaleds; it then reads the objects' flags, the records from
 * vislist up to visptr, and at times the frame. The last tests call the projection and the
 * rotation directly. The lists are global and point into test-owned memory, so they are cleared
 * before and after each test.
 */
#include "render/visible.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actors/actor.h"
#include "picture_lumps.h"
#include "render/frame.h"
#include "render/light_levels.h"
#include "render_fixture.h"
#include "state/settings.h"
#include "state/sprites.h"
#include "support/fatal.h"
#include "world/statics.h"

namespace zorv::test {
namespace {

constexpr int32_t kSolid = 77;

class VisibleTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Picture numbers count from this marker lump, so picture 1 is SPRITE, and the stop marker
        // closes the range.
        shapestart = W_GetNumForName("SHAPSTRT");
        shapestop = W_GetNumForName("SHAPSTOP");
        firstactivestat = nullptr;
        firstactive = nullptr;
        player = nullptr;
        fulllight = 1;
        // A wall of height 0 is farther than any sprite, so no column hides one.
        for (auto& post : posts) post.wallheight = 0;
        ResetVisibleList();
        // The eye stands in tile (5, 10) looking east, along the row on which Static() places its
        // objects.
        Look(5.5, 10.5, 0);
    }

    void TearDown() override {
        // The chains run through the fixture's vector and through locals of the test, which are
        // gone or about to go.
        firstactivestat = nullptr;
        firstactive = nullptr;
        player = nullptr;
        RenderTest::TearDown();
    }

    std::vector<TestLump> Lumps() override {
        auto lumps = RenderTest::Lumps();
        // The order matters: the sprite must lie between the two markers.
        lumps.push_back({"SHAPSTRT", {}});
        lumps.push_back({"SPRITE", PictureLump(64, 4, 4, {{0, 4, kSolid}})});
        lumps.push_back({"SHAPSTOP", {}});
        return lumps;
    }

    // A static on tile (x, 10) with picture 1, linked at the end of the active list.
    statobj_t& Static(int32_t x) {
        statobj_t& s = statics.emplace_back();
        s.tilex = static_cast<byte>(x);
        s.tiley = 10;
        // The middle of the tile in 16.16 fixed point: tile 10 gives 10.5.
        s.x = (x << 16) + 0x8000;
        s.y = (10 << 16) + 0x8000;
        s.z = 0;
        s.shapenum = 1;
        s.itemnumber = stat_tree;
        return s;
    }

    // Chains the statics in the order of their creation, so vislist follows that order too. Call
    // it after the last Static() and before drawing, since Static() itself links nothing.
    void Link() {
        firstactivestat = statics.empty() ? nullptr : &statics[0];
        for (size_t i = 0; i < statics.size(); i++)
            statics[i].nextactive = i + 1 < statics.size() ? &statics[i + 1] : nullptr;
    }

    std::vector<statobj_t> statics = [] {
        std::vector<statobj_t> v;
        // Static() hands out references and Link() stores addresses, so the vector must not grow
        // past this and move its elements. The largest test adds 300.
        v.reserve(400);
        return v;
    }();
};

TEST_F(VisibleTest, ObjectsAwayFromEverySeenTileAreNotListed) {
    statobj_t& near = Static(10);
    statobj_t& far = Static(20);
    // Both start as visible, so that the clearing of the flag on the unseen one can be noticed.
    near.flags = far.flags = FL_VISIBLE;
    Link();
    spotvis[11][11] = 1;  // beside the first, two tiles from nothing near the second
    spotvis[22][10] = 1;
    DrawScaleds();
    EXPECT_EQ(near.flags, FL_VISIBLE | FL_EVERSEEN);
    EXPECT_EQ(far.flags, 0u);
    EXPECT_EQ(visptr, vislist + 1);
    EXPECT_EQ(vislist[0].shapenum, shapestart + 1);
    EXPECT_GT(std::count(frame.begin(), frame.end(), kSolid), 0);
}

TEST_F(VisibleTest, TooFarObjectsAreSkippedButStayVisible) {
    statobj_t& far = Static(100);  // 94.5 tiles away: projected height 2048 * 5 / 94.5 = 108
    far.flags = FL_VISIBLE;
    Link();
    spotvis[100][10] = 1;
    DrawScaleds();
    // The tile is seen, so the flag is kept, but the object is dropped before FL_EVERSEEN is set
    // or a record is taken.
    EXPECT_EQ(far.flags, FL_VISIBLE);
    EXPECT_EQ(visptr, vislist);
}

TEST_F(VisibleTest, ObjectsBeyondTheListShareItsLastRecord) {
    // Each static is 16 units farther than the last, which gives them different heights. The
    // farthest shift, 299 * 16 = 4784, is under a tenth of a tile, so they all stay on tile 10.
    for (int32_t i = 0; i < 300; i++) Static(10).x += i * 16;
    Link();
    spotvis[10][10] = 1;
    DrawScaleds();
    // Once the list is full visptr stays on the last record instead of moving past the end, and
    // later objects overwrite that record.
    EXPECT_EQ(visptr, &vislist[MAXVISIBLE - 1]);
    int32_t last, height;
    // Projects the last static again to learn the height the shared record should hold.
    ASSERT_TRUE(TransformObject(statics.back().x, statics.back().y, &last, &height));
    EXPECT_EQ(vislist[MAXVISIBLE - 1].viewheight, height);
    EXPECT_NE(vislist[MAXVISIBLE - 2].viewheight, height);
}

TEST_F(VisibleTest, ActorsAreListedButNotTheViewerNorThoseWithoutAPicture) {
    auto at = [](objtype& ob, int32_t x, classtype c, int32_t shapenum) {
        ob.x = (x << 16) + 0x8000;
        ob.y = (10 << 16) + 0x8000;
        ob.tilex = static_cast<byte>(x);
        ob.tiley = 10;
        ob.obclass = c;
        ob.shapenum = shapenum;
    };
    objtype me{}, guard{}, ghost{}, boss{}, rival{};
    at(me, 5, playerobj, 1);
    at(guard, 10, lowguardobj, 1);
    at(ghost, 11, lowguardobj, -1);
    at(boss, 12, b_diridaobj, 1);
    // Shares the viewer's class, so leaving the viewer out must go by the player pointer and not
    // by obclass.
    at(rival, 13, playerobj, 1);
    rival.flags = FL_GODMODE;
    firstactive = &me;
    me.nextactive = &guard;
    guard.nextactive = &ghost;
    ghost.nextactive = &boss;
    boss.nextactive = &rival;
    player = &me;
    redmap = shades.data();
    MISCVARS->redindex = 3;
    // All four tiles are seen, so the ghost can be missing from the list only because of its
    // picture number of -1.
    for (int32_t x = 10; x <= 13; x++) spotvis[x][10] = 1;
    DrawScaleds();
    // Put back before the first ASSERT, which would leave the test on failure with the shared
    // value still set.
    MISCVARS->redindex = 0;
    // Guard, boss and rival, in the order of the chain.
    ASSERT_EQ(visptr, vislist + 3);
    EXPECT_EQ(vislist[0].shapenum, shapestart + 1);
    EXPECT_EQ(guard.flags, FL_VISIBLE | FL_EVERSEEN);
    EXPECT_EQ(ghost.flags, 0u);
    EXPECT_EQ(me.flags, 0u);
    // A flashing boss is shaded through the red maps' row redindex - 1.
    EXPECT_EQ(vislist[1].colormap, redmap + 2 * 256);
    // A player in god mode is drawn in a flickering solid colour.
    EXPECT_EQ(vislist[2].shapesize, VIS_SOLID);
    // The flicker changes the low three bits, so any colour from 0xF0 to 0xF7 passes.
    EXPECT_EQ(vislist[2].h2 & ~7, 0xF0);
}

TEST_F(VisibleTest, PictureOutsideTheSpriteRangeIsFatal) {
    // Picture 0 would be the SHAPSTRT marker itself, which holds no picture.
    Static(10).shapenum = 0;
    Link();
    EXPECT_FATAL(DrawScaleds(), "actor shapenum [0-9]+ out of range");
}

TEST_F(VisibleTest, ListIsDrawnFarToNear) {
    Static(12);
    Static(8);
    Link();
    spotvis[12][10] = spotvis[8][10] = 1;
    DrawScaleds();
    ASSERT_EQ(visptr, vislist + 2);
    // A smaller height means farther away, and the far one comes first so that nearer sprites are
    // painted over it.
    EXPECT_LT(sortedvislist[0]->viewheight, sortedvislist[1]->viewheight);
    // The sorted list points into vislist and does not copy the records; the far static was listed
    // first.
    EXPECT_EQ(sortedvislist[0], &vislist[0]);
}

TEST_F(VisibleTest, FarSideProjectionDoesNotOverflowOnWideScreens) {
    Screen(800, 600, 10);
    Look(10, 64, 0);
    // 100 tiles ahead and 80 to the side: the side times the projection passes 32 bits.
    int32_t x, height;
    ASSERT_TRUE(TransformObject(110 << 16, 144 << 16, &x, &height));
    // With a scale of 500 the product is (80 << 16) * 500 = 2621440000, which would turn negative
    // in 32 signed bits and put the object on the left. The right offset is 80 * 500 / 100 = 400
    // columns.
    EXPECT_EQ(x, centerx + static_cast<int32_t>(int64_t{80} * scale / 100));
    EXPECT_GT(x, viewwidth / 2);
}

TEST_F(VisibleTest, RotatingStaticsShowTheSideFacingTheViewer) {
    objtype viewer{};
    viewer.x = 5 << 16;
    viewer.y = 10 << 16;
    player = &viewer;
    statobj_t& s = Static(10);
    // East of the viewer, facing west (count 4) towards it: its front, picture 0.
    s.x = 10 << 16;
    // The same y as the viewer, so the line between them runs exactly east.
    s.y = 10 << 16;
    s.count = 4;
    EXPECT_EQ(StatRotate(&s), 0);
    s.count = 0;  // facing east, away: its back
    // Half a turn of the object moves the picture by four of the eight.
    EXPECT_EQ(StatRotate(&s), 4);
}

}  // namespace
}  // namespace zorv::test
