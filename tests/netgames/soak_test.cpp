// Eleven players through a relay server and a bad network, for five minutes of game time.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <map>
#include <string>

#include "netgames/network_game.h"
#include "state/game_state.h"

namespace zorv::test {
namespace {

constexpr int32_t kPlayers = 11;
constexpr int32_t kMinutes = 5;
constexpr int32_t kTicsPerMinute = 2100;
constexpr int32_t kCheckTics = 140;
constexpr int32_t kQuitter = 6;
constexpr int32_t kQuitTic = 3000;

TEST(Soak, ElevenPlayersStayInStepThroughABadNetwork) {
    if (DataDir() == nullptr) GTEST_SKIP() << "ZORV_DATA names no data set";
    NetworkGame game = MakeNetworkGame("soak", true, kPlayers);
    for (MachineSpec& m : game.specs) {
        m.hunt = m.player % 3 == 1;
        m.quitat = m.role == Role::client && m.player == kQuitter ? kQuitTic : -1;
        m.bound = 600;
    }
    // The master's battle: kills never end it, five minutes do.
    MachineSpec& master = game.specs[1];
    master.options = BATTLE_Options[battle_Normal];
    master.options.Kills = 0;
    master.options.TimeLimit = kMinutes;
    master.options.RespawnTime = 1;
    Play(game, Faults{}, 20261229, 540);
    ASSERT_FALSE(game.timedout) << "the game stalled";
    EXPECT_GT(game.lost, game.carried / 6);
    EXPECT_GT(game.damaged, 0);
    EXPECT_GT(game.repeated, 0);

    std::map<int32_t, uint64_t> first;  // each check's hash as the first machine saw it
    std::map<int32_t, int32_t> seen;
    std::string end;
    for (size_t i = 1; i < game.specs.size(); i++) {
        const int32_t p = game.specs[i].player;
        const int status = game.status[i];
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "player " << p << " status " << status;
        const Results& r = game.results[i];
        for (const auto& [time, hash] : r.syncs) {
            auto at = first.emplace(time, hash).first;
            EXPECT_EQ(at->second, hash) << "player " << p << " at the check of tic " << time;
            seen[time]++;
        }
        if (p == kQuitter) {
            // It left through the end question, a little after its time.
            EXPECT_TRUE(r.ends.empty());
            ASSERT_FALSE(r.syncs.empty());
            EXPECT_GE(r.syncs.back().first, kQuitTic - kCheckTics);
            EXPECT_LT(r.syncs.back().first, kQuitTic + 5 * kCheckTics);
            continue;
        }
        ASSERT_EQ(r.ends.size(), 1u) << "player " << p;
        const EndOfBattle& e = r.ends[0];
        EXPECT_EQ(e.timelimit, kMinutes * kTicsPerMinute);
        EXPECT_GT(e.timer, e.timelimit);
        if (end.empty()) end = e.line;
        EXPECT_EQ(e.line, end) << "player " << p;
    }
    // Five minutes of checks, each seen by every player still in the game.
    EXPECT_GE(static_cast<int32_t>(first.size()), kMinutes * kTicsPerMinute / kCheckTics - 2);
    for (const auto& [time, count] : seen)
        EXPECT_GE(count, time < kQuitTic ? kPlayers : kPlayers - 1) << "check of tic " << time;
}

}  // namespace
}  // namespace zorv::test
