/*
 * Drives the view setup that precedes drawing: eye height, tics per frame, adaptive detail and the
 * flat floor and ceiling. The fixture puts a standing player in a walled room with the clock at
 * zero. A test then changes a few globals, calls one render function and reads the results back
 * from other globals. That state outlives a test, so SetUp has to put back what an earlier one
 * changed.
 */
#include "render/frame.h"

#include <gtest/gtest.h>

#include "actors/actor.h"
#include "host/host.h"
#include "input/clock.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "render_fixture.h"
#include "state/play_state.h"
#include "state/settings.h"
#include "support/fatal.h"

namespace zorv::test {
namespace {

class FrameTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        host::Reset();
        ISR_SetTime(0);
        DrawMap({"##########", "#........#", "#........#", "#........#", "#........#", "#........#",
                 "#........#", "##########"});
        levelheight = 1;
        maxheight = 32;
        nominalheight = 0;
        me = {};
        // 5.5 tiles in 16.16 fixed point, the centre of tile 5, so the position agrees with tilex
        // and tiley.
        me.x = me.y = (5 << 16) + 0x8000;
        me.tilex = me.tiley = 5;
        me.obclass = playerobj;
        player = &me;
        missobj = nullptr;
        locplayerstate = &PLAYERSTATE[0];
        *locplayerstate = {};
        locplayerstate->playerheight = 20;
        BobbinOn = true;
        GamePaused = false;
        demoplayback = demorecord = false;
    }
    // player points at the member me, so it is cleared before the fixture object goes away.
    void TearDown() override {
        player = nullptr;
        RenderTest::TearDown();
    }

    objtype me{};
};

TEST_F(FrameTest, LookingRaisesTheEyeFromItsBobbedHeight) {
    // At tic 4 a walk at full speed bobs the eye 0x9000 * sin(90 degrees) >> 28 = 9 units.
    ISR_SetTime(4);
    me.speed = 0x9000;
    me.yzangle = 0;
    WallRefresh();
    EXPECT_EQ(nonbobpheight, 20);
    EXPECT_EQ(pheight, 29);
    EXPECT_EQ(centery, viewheight / 2);
    // Looking a quarter turn adds 0x10000 >> 14 = 4 to that, and moves the eye half a tile back.
    me.yzangle = 512;
    WallRefresh();
    EXPECT_EQ(pheight, 33);
    EXPECT_EQ(viewx, me.x - 0x8000);
    EXPECT_EQ(centery, viewheight / 2 + FixedMul(512, yzangleconverter));
    // No bobbing while paused.
    GamePaused = true;
    // The look offset stays when the bob stops: 20 + 4 = 24.
    WallRefresh();
    EXPECT_EQ(pheight, 24);
    EXPECT_EQ(weaponbobx, 0);
}

TEST_F(FrameTest, EyeStaysBetweenTheTopAndTheFloorLine) {
    // With no speed there is no bob, so both heights end on the same limit.
    for (auto [z, eye] : {std::pair{500, 62}, {-500, 1}}) {
        me.z = z;
        WallRefresh();
        EXPECT_EQ(pheight, eye) << z;
        EXPECT_EQ(nonbobpheight, eye) << z;
    }
}

TEST_F(FrameTest, DemoStallAdvancesTenTicsAndSetsTheClockBack) {
    for (boolean demo : {false, true}) {
        host::Reset();
        ISR_SetTime(0);
        oldtime = 0;
        demoplayback = demo;
        // The division rounds down, so one more is added to carry the clock past the fiftieth tic.
        host::AdvanceTicks(50 * 1000 / VBLCOUNTER + 1);
        CalcTics();
        // In a demo the count restarts at 10 too, so the 40 dropped tics do not come back in the
        // next frame.
        EXPECT_EQ(tics, demo ? 10 : 50);
        EXPECT_EQ(oldtime, demo ? 10 : 50);
        EXPECT_EQ(GetTicCount(), demo ? 10 : 50);
    }
}

TEST_F(FrameTest, CalcTicsSleepsUntilTheNextTic) {
    // No tic has passed since oldtime, so CalcTics has to wait for one instead of returning zero.
    oldtime = GetTicCount();
    CalcTics();
    EXPECT_EQ(tics, 1);
    EXPECT_GT(host::SleptMilliseconds(), 0u);
}

TEST_F(FrameTest, DetailFollowsTheFrameTimes) {
    struct Case {
        int32_t before, frametics, after;
    };
    // Three earlier frames of 3 tics: a fourth of 4 averages 3.25 tics (rounded up by 1/8) and
    // keeps the detail; one of 5 passes 3.5. Frames of 1 tic bring the detail back a step.
    for (const Case& c :
         {Case{0, 4, 0}, Case{0, 5, 1}, Case{2, 5, 2}, Case{1, 1, 0}, Case{0, 1, 0}}) {
        doublestep = c.before;
        preindex = 0;
        // Tics in 16.16 fixed point: 0x30000 is 3 tics.
        const fixed earlier = c.frametics == 1 ? 0x10000 : 0x30000;
        pretics[0] = pretics[1] = pretics[2] = earlier;
        tics = c.frametics;
        AdaptDetail();
        EXPECT_EQ(doublestep, c.after) << c.before << " " << c.frametics;
        EXPECT_EQ(preindex, 1);
    }
    // The valid slots are 0 to 2, so 3 is the first index refused.
    preindex = 3;
    EXPECT_FATAL(AdaptDetail(), "preindex out of range");
}

TEST_F(FrameTest, FlatFloorAndCeilingMeetAtTheHorizon) {
    fandc = 0;
    spotvis[3][3] = 1;
    // Row 79 is then the last ceiling row and row 80 the first floor row.
    centery = 80;
    RefreshClear();
    EXPECT_EQ(spotvis[3][3], 0);
    EXPECT_EQ(Pixel(0, 79), 24);
    EXPECT_EQ(Pixel(viewwidth - 1, 80), 32);
    EXPECT_EQ(Pixel(0, viewheight - 1), 32);
}

}  // namespace
}  // namespace zorv::test
