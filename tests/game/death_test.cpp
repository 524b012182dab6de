/*
 * Checks where a score lands in the high-score table, how a map number becomes an area within its
 * episode, and when the death camera may zoom out. The score tests build a fresh table for each
 * group of insertions. The camera tests stand a player on an empty tilemap and then spoil one
 * condition at a time.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "actors/actor.h"
#include "actors/states.h"
#include "game/death.h"
#include "state/game_state.h"
#include "world/map.h"

namespace zorv::test {
namespace {

// Scores drop by 1000 a place, so index 2 holds 5000 and index 6 holds 1000. Each name keeps its
// first index, which shows a row that has moved.
std::array<HighScore, MAXHIGHSCORES> Table() {
    std::array<HighScore, MAXHIGHSCORES> t{};
    for (int i = 0; i < MAXHIGHSCORES; i++) {
        std::snprintf(t[i].name, sizeof t[i].name, "P%d", i);
        t[i].score = 7000 - 1000 * i;
        t[i].completed = 3;
        t[i].episode = 1;
    }
    return t;
}

TEST(HighScores, EqualScoreGoesAboveOnlyFromALaterArea) {
    auto t = Table();
    EXPECT_EQ(InsertHighScore(t, 5000, 4, 1), 2);  // third place
    EXPECT_STREQ(t[3].name, "P2");
    EXPECT_EQ(t[3].score, 5000);
    EXPECT_STREQ(t[6].name, "P5");  // the seventh is lost

    t = Table();
    EXPECT_EQ(InsertHighScore(t, 5000, 3, 1), 3);  // same area: fourth
    EXPECT_STREQ(t[2].name, "P2");
    EXPECT_EQ(t[3].name[0], '\0');

    t = Table();
    // A tie in the same area belongs below the last row, where no place is left, so the result is
    // -1.
    EXPECT_EQ(InsertHighScore(t, 1000, 3, 1), -1);
    EXPECT_EQ(InsertHighScore(t, 0, 0, 1), -1);
}

TEST(HighScores, AreasAreCountedWithinTheEpisode) {
    struct Case {
        int32_t mapon, episode;
        uint16_t completed;
        const char* text;
    };
    const Case cases[] = {
        {0, 1, 1, "1"},  {6, 1, 7, "B"},   {14, 2, 7, "B"}, {7, 1, 8, "S"},
        {32, 4, 9, "C"}, {33, 4, 10, "D"}, {25, 4, 2, "2"},
    };
    for (const Case& c : cases) {
        // mapon counts from zero, hence the 1 added. Map 14 of episode 2 goes in as 15 and comes
        // back as area 7.
        const uint16_t area = CompletedArea(c.mapon + 1, c.episode);
        EXPECT_EQ(area, c.completed) << c.mapon;
        char text[8];
        AreaText(area, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.mapon;
    }
}

class DeathCamera : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(tilemap, 0, sizeof tilemap);
        body = {};
        // The body stands at the centre of tile 20, so all eight neighbours are equally near on
        // opposite sides.
        body.x = (20 << 16) + 0x8000;
        body.y = (20 << 16) + 0x8000;
        body.state = &s_ashwait;
        player = &body;
        gamestate.violence = 3;
    }
    void TearDown() override {
        std::memset(tilemap, 0, sizeof tilemap);
        player = nullptr;
    }
    objtype body;
};

TEST_F(DeathCamera, NeedsAnAshOrGibDeathAndRoomAllRound) {
    EXPECT_TRUE(ZoomDeathOkay());
    body.state = nullptr;
    EXPECT_FALSE(ZoomDeathOkay());
    // The flag alone is enough here, since the state is still null.
    body.flags = FL_GIBONDEATH;
    EXPECT_TRUE(ZoomDeathOkay());
    gamestate.violence = 1;
    EXPECT_FALSE(ZoomDeathOkay());
    gamestate.violence = 3;
    // 1.25 tiles out in each of the eight directions.
    for (auto [dx, dy] :
         {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}) {
        tilemap[20 + dx][20 + dy] = 1;
        EXPECT_FALSE(ZoomDeathOkay()) << dx << "," << dy;
        // The wall is removed again so that the next failure can come only from its own direction.
        tilemap[20 + dx][20 + dy] = 0;
    }
}

}  // namespace
}  // namespace zorv::test
