/*
 * Exercises the game loop's rules outside a running game: the time limit, the return to the
 * titles, the place given in an error report, new-game lives, team counting and the world hash.
 * The tests set global state directly, call one function and read the globals back. The fixture
 * supplies a clean first player and a screen mode, and it drops the level and player pointer
 * afterwards.
 */
#include "game/game_loop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "actors/actor.h"
#include "base/upcalls.h"
#include "base/wad.h"
#include "base/zone.h"
#include "game/play_loop.h"
#include "game/startup.h"
#include "game/world_hash.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "host/host.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "render/light_levels.h"
#include "render/view.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/scores.h"
#include "state/switches.h"
#include "support/test_archive.h"

namespace zorv {
namespace {

class GameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::Reset();
        // The zone outlives a single test, so it is set up only by the first one that finds it
        // missing.
        if (!zonememorystarted) Z_Init(50000, 1000000);
        SetZorvScreenRes(640, 480);
        VL_SetVGAPlaneMode();
        consoleplayer = 0;
        numplayers = 1;
        // Local state is an alias of slot 0, so a change made through either name is seen through
        // the other.
        locplayerstate = &PLAYERSTATE[0];
        PLAYERSTATE[0] = {};
        gamestate = {};
        timelimitenabled = false;
        maxtimelimit = 0;
        pickquick = false;
    }
    void TearDown() override {
        levelinmemory = false;
        // Tests point player at an object on their own stack, which is gone by the time this runs.
        // The pointer must not reach the next test.
        player = nullptr;
        SetTextMode();
    }
};

TEST_F(GameLoopTest, TheTimeLimitIsCappedOnlyByAMaximumThatWasGiven) {
    struct Case {
        int32_t limit, maximum, now;
        int32_t newlimit;
        bool lost;
    };
    const Case cases[] = {
        {2100, 0, 0, 2100, false},     // no maximum: the whole time is left
        {2100, 350, 0, 350, false},    // the countdown starts at the maximum
        {2100, 3500, 0, 2100, false},  // a larger maximum changes nothing
        {2100, 0, 2100, 2100, true},   // time is up
        {700, 350, 500, 700, false},   // 200 tics left, under the cap
    };
    // The cap applies to the time left, limit minus now, and not to the limit itself. In the last
    // row 700 is above the maximum of 350, yet 700 - 500 = 200 is below it, so the limit stays.
    for (const Case& c : cases) {
        timelimitenabled = true;
        timelimit = c.limit;
        maxtimelimit = c.maximum;
        gamestate.TimeCount = c.now;
        // Both values are set again for each row, because a lost row leaves the play state at
        // ex_died and the lives at -1.
        playstate = ex_stillplaying;
        locplayerstate->lives = 1;
        CheckTimeLimit();
        EXPECT_EQ(timelimit, c.newlimit) << c.limit << " " << c.maximum << " " << c.now;
        EXPECT_EQ(playstate == ex_died, c.lost) << c.limit << " " << c.maximum << " " << c.now;
        // Running out of time takes one life straight to -1, not to 0.
        EXPECT_EQ(locplayerstate->lives, c.lost ? -1 : 1);
    }
}

TEST_F(GameLoopTest, AGameEndedFromTheMenusNeverTouchesTheFreedLevel) {
    // The level's player object is gone; a death sequence would read it.
    objtype gone{};
    player = &gone;
    levelinmemory = true;
    FreeLevelMemory();
    EXPECT_FALSE(levelinmemory);
    EXPECT_FALSE(ErrorPlayerPlace().hasplayer);

    // The score table is shown on the way to the titles; 1234 earns no place in it.
    const char* data = std::getenv("ZORV_DATA");
    // The checks above need no game data. The rest draws from the archive, so without the variable
    // the test ends here as skipped.
    if (data == nullptr) GTEST_SKIP() << "ZORV_DATA names no data set";
    W_InitFile((std::string(data) + "/VESPRIN.WAD").c_str());
    Init_Tables();
    BuildTables();  // the menu board draws through the renderer
    SetViewSize(8);
    LoadColorMap();
    SetDefaultScores();

    // No lives, ex_died and no level in memory together form the case under test. The run must end
    // at the titles with three lives and a cleared score, ready for a new game.
    locplayerstate->lives = 0;  // as the menus leave it
    gamestate.score = 1234;
    playstate = ex_died;
    RunPlayState();
    test::ForgetArchives();
    EXPECT_EQ(playstate, ex_titles);
    EXPECT_EQ(locplayerstate->lives, 3);
    EXPECT_EQ(gamestate.score, 0);
}

TEST_F(GameLoopTest, ThePlayerIsReportedOnlyWhileTheLevelExists) {
    objtype here{};
    // Positions are 16.16 fixed point in tiles, so x is 2.5 tiles and y is 3.
    here.x = 0x28000;
    here.y = 0x30000;
    here.angle = 512;
    player = &here;
    levelinmemory = true;
    gamestate.mapon = 9;
    gamestate.episode = 2;
    const ErrorPlace place = ErrorPlayerPlace();
    EXPECT_TRUE(place.hasplayer);
    EXPECT_EQ(place.x, 0x28000);
    EXPECT_EQ(place.angle, 512);
    EXPECT_EQ(place.mapon, 9);
    EXPECT_EQ(place.episode, 2);
}

TEST_F(GameLoopTest, ANewGameHasOneLifeInTimeLimitMode) {
    startlevel = 4;
    InitCharacter();
    EXPECT_EQ(locplayerstate->lives, 3);
    EXPECT_EQ(gamestate.mapon, 4);
    timelimitenabled = true;
    InitCharacter();
    EXPECT_EQ(locplayerstate->lives, 1);
    // The fixture does not reset startlevel, so the test puts it back itself.
    startlevel = 0;
}

TEST_F(GameLoopTest, TeamsAreTheDistinctUniformColours) {
    numplayers = 4;
    const int32_t colours[] = {3, 5, 3, 99};  // a colour outside the table is no team
    for (int i = 0; i < 4; i++) PLAYERSTATE[i].uniformcolor = colours[i];
    EXPECT_EQ(NumberOfTeams(), 2);
    // Only the first two slots count now, with colours 3 and 5. Giving the second player colour 3
    // then leaves a single team.
    numplayers = 2;
    EXPECT_EQ(NumberOfTeams(), 2);
    PLAYERSTATE[1].uniformcolor = 3;
    EXPECT_EQ(NumberOfTeams(), 1);
}

TEST_F(GameLoopTest, TheWorldHashNamesTheFirstFieldThatDiffers) {
    // The fields are copied out as values, so this list keeps the old health after the player
    // changes.
    const std::vector<WorldField> before = WorldFields();
    PLAYERSTATE[0].health = 77;
    const std::vector<WorldField> after = WorldFields();
    EXPECT_EQ(FirstDifference(before, after), "player[0].health");
    EXPECT_NE(HashFields(before), HashFields(after));
    // Nothing changed since the second reading, so a third must match it and the name of the
    // difference is empty.
    EXPECT_EQ(FirstDifference(after, WorldFields()), "");
}

}  // namespace
}  // namespace zorv
