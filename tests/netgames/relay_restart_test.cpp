// The relay server goes round for a new game: after one battle the same relay serves the
// next, set up afresh, through the same bad network.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>

#include "netgames/network_game.h"
#include "state/game_state.h"

namespace zorv::test {
namespace {

TEST(RelayServer, ServesASecondGameAfterTheFirstEnds) {
    if (DataDir() == nullptr) GTEST_SKIP() << "ZORV_DATA names no data set";
    NetworkGame game = MakeNetworkGame("restart", true, 3);
    for (MachineSpec& m : game.specs) {
        m.hunt = true;
        m.modes = {battle_Normal, battle_Tag};
    }
    // The second game is set up with other options; only the master's count.
    MachineSpec& master = game.specs[1];
    master.options = BATTLE_Options[battle_Normal];
    master.options.Kills = 0;
    master.options.TimeLimit = 1;
    master.options.RespawnTime = 1;
    Play(game, Faults{}, 4242, 300);
    ASSERT_FALSE(game.timedout) << "the game stalled";
    // The relay is still serving when the players have gone: it never ends by itself.
    EXPECT_EQ(game.status[0], -1);

    std::string ends[2];
    for (size_t i = 1; i < game.specs.size(); i++) {
        EXPECT_TRUE(WIFEXITED(game.status[i]) && WEXITSTATUS(game.status[i]) == 0)
            << "player " << i - 1 << " status " << game.status[i];
        const Results& r = game.results[i];
        ASSERT_EQ(r.ends.size(), 2u) << "player " << i - 1;
        EXPECT_EQ(r.ends[0].mode, battle_Normal);
        EXPECT_EQ(r.ends[1].mode, battle_Tag);
        for (int g = 0; g < 2; g++) {
            if (ends[g].empty()) ends[g] = r.ends[g].line;
            EXPECT_EQ(r.ends[g].line, ends[g]) << "player " << i - 1 << " game " << g;
        }
        // The second game's commands start after the first game's, at a later clock.
        EXPECT_GT(r.ends[1].tic, r.ends[0].tic);
        ASSERT_FALSE(r.syncs.empty());
        EXPECT_GT(r.syncs.back().first, r.ends[0].tic);
    }
}

}  // namespace
}  // namespace zorv::test
