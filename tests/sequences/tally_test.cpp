/*
 * Checks the rules of the end-of-level tally: percentages, which bonuses are earned, and paging
 * through the results. The functions read global game state, so the fixture resets it before each
 * test and each test then sets just the counts it needs. Earned bonuses come back as a bit mask
 * indexed by bonus number, which Has decodes.
 */
#include <gtest/gtest.h>

#include "actors/actor.h"
#include "player/player_state.h"
#include "sequences/tally.h"
#include "state/game_state.h"
#include "world/animated_walls.h"

namespace zorv::test {
namespace {

class Tally : public ::testing::Test {
protected:
    void SetUp() override {
        gamestate = {};
        PLAYERSTATE[0] = {};
        locplayerstate = &PLAYERSTATE[0];
        // Above the limit of 10, so the health bonus stays out of the masks that other tests
        // compare exactly.
        locplayerstate->health = 50;
        // lastswitch points one past the last switch in use, so pointing it at the start means the
        // level has none.
        lastswitch = switches.data();
        FIRSTACTOR = nullptr;
    }
    void TearDown() override { lastswitch = switches.data(); }
    static bool Has(uint32_t bits, int32_t bonus) { return (bits >> bonus) & 1; }
};

TEST_F(Tally, RatioOfAnEmptyTotalIsZero) {
    EXPECT_EQ(TallyRatio(0, 0), 0);
    EXPECT_EQ(TallyRatio(5, 0), 0);
    // 2 * 100 / 3 is 66.67 and is cut down, not rounded.
    EXPECT_EQ(TallyRatio(2, 3), 66);
    EXPECT_EQ(TallyRatio(3, 3), 100);
}

TEST_F(Tally, HealthOfTenOrLessEarnsTheRefill) {
    locplayerstate->health = 10;
    EXPECT_TRUE(Has(EarnedBonuses(false), BONUS_SKIN));
    locplayerstate->health = 11;
    EXPECT_FALSE(Has(EarnedBonuses(false), BONUS_SKIN));
}

TEST_F(Tally, EachFullCountEarnsItsOwnBonusOnly) {
    // A level with nothing of a kind earns nothing for it.
    EXPECT_EQ(EarnedBonuses(false), 0u);
    gamestate.killtotal = gamestate.killcount = 4;
    gamestate.treasuretotal = 4;
    // Three of four treasures is one short, so this bit must be missing from the mask.
    gamestate.treasurecount = 3;
    gamestate.planttotal = gamestate.plantcount = 1;
    gamestate.DOGROUNDZEROBONUS = 1;
    // The curiosity bit appears although no switch or secret was set up, because an empty set
    // counts as complete. With false, above, the same empty level gave no bits.
    const uint32_t bits = EarnedBonuses(true);
    EXPECT_EQ(bits, (1u << BONUS_KILLS) | (1u << BONUS_PLANTS) | (1u << BONUS_GROUNDZERO) |
                        (1u << BONUS_CURIOSITY));
    int32_t points = 0;
    for (int32_t i = 0; i < NUMENDBONUSES; i++)
        if (Has(bits, i)) points += EndBonuses[i].points;
    EXPECT_EQ(points, 10000 + 5000 + 10000 + 10000);
}

TEST_F(Tally, CuriosityNeedsEverySwitchAndSecretButNotSecretsThatDoNotExist) {
    EXPECT_TRUE(CuriosityEarned());  // no switches, pillars or secrets
    gamestate.secrettotal = 2;
    gamestate.secretcount = 1;
    EXPECT_FALSE(CuriosityEarned());
    gamestate.secretcount = 2;
    EXPECT_TRUE(CuriosityEarned());
    switches[0].flags = 0;
    switches[1].flags = 0x20;
    // Two switches are now in use. One without the 0x20 flag is enough to deny the bonus, even
    // with both secrets found.
    lastswitch = switches.data() + 2;
    EXPECT_FALSE(CuriosityEarned());
    switches[0].flags = 0x20;
    EXPECT_TRUE(CuriosityEarned());
}

TEST_F(Tally, BattlePagesStayBetweenOneAndThree) {
    // West steps back and east steps forward, both stopping at the ends without wrapping; another
    // direction leaves the page alone.
    EXPECT_EQ(NextTallyPage(1, dir_West), 1);
    EXPECT_EQ(NextTallyPage(1, dir_East), 2);
    EXPECT_EQ(NextTallyPage(3, dir_East), 3);
    EXPECT_EQ(NextTallyPage(3, dir_West), 2);
    EXPECT_EQ(NextTallyPage(2, dir_North), 2);
}

}  // namespace
}  // namespace zorv::test
