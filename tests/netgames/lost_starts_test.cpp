// Machines that lose both copies of the game start and of the clock start that their senders
// send unasked still start, and play the battle together, through a relay and with a playing
// server.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>

#include "netgames/network_game.h"
#include "state/game_state.h"

namespace zorv::test {
namespace {

struct Arrangement {
    const char* name;
    bool relay;
};

class LostStarts : public ::testing::TestWithParam<Arrangement> {};

TEST_P(LostStarts, AreSentAgainUntilEveryMachineHasStarted) {
    if (DataDir() == nullptr) GTEST_SKIP() << "ZORV_DATA names no data set";
    const Arrangement& a = GetParam();
    NetworkGame game = MakeNetworkGame(a.name, a.relay, 3);
    for (MachineSpec& m : game.specs) m.hunt = true;
    MachineSpec& master = game.specs[a.relay ? 1 : 0];
    master.options = BATTLE_Options[battle_Normal];
    master.options.Kills = 1;
    master.options.TimeLimit = 1;
    master.options.RespawnTime = 1;
    Faults faults;
    faults.losestarts = 2;
    Play(game, faults, 5150, 200);
    ASSERT_FALSE(game.timedout) << "the game stalled";
    // Each client lost two game starts and two clock starts. Through a relay, the relay lost
    // the master's two game starts, and the master, which needs no game start, two clock
    // starts.
    EXPECT_GE(game.startslost, a.relay ? 2 * 4 + 2 + 2 : 2 * 4);

    std::string end;
    for (size_t i = a.relay ? 1 : 0; i < game.specs.size(); i++) {
        const int status = game.status[i];
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "machine " << i << " status " << status;
        ASSERT_EQ(game.results[i].ends.size(), 1u) << "machine " << i;
        if (end.empty()) end = game.results[i].ends[0].line;
        EXPECT_EQ(game.results[i].ends[0].line, end) << "machine " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Network, LostStarts,
                         ::testing::Values(Arrangement{"PlayingServer", false},
                                           Arrangement{"Relay", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorv::test
