// Every battle mode played to its own ending between three machines on a bad network: a
// playing server and two clients, who must agree on the scores and the world at the end.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>

#include "netgames/network_game.h"
#include "state/game_state.h"

namespace zorv::test {
namespace {

// Sixty seconds of 35 tics, which is what a TimeLimit option of 1 is expected to become in the
// results.
constexpr int32_t kTicsPerMinute = 2100;

struct ModeCase {
    const char* name;
    int32_t mode;
    int32_t goal;  // the options' Kills
    bool teams;
};

// How a battle ended, by the rules of its mode.
enum class Ending { goal, time, rounds, collected, none };

// Explains an ending from the recorded values alone; none means that no rule of the mode accounts
// for it, which fails the test. A reached goal is looked for before the time, so it wins when both
// hold.
Ending Why(const ModeCase& c, const EndOfBattle& e) {
    const int32_t best = e.points.empty() ? 0 : *std::max_element(e.points.begin(), e.points.end());
    switch (c.mode) {
        case battle_Hunter:
            // Every team was hunted for a round of the time limit.
            return e.round >= e.goal && e.timer == 0 ? Ending::rounds : Ending::none;
        // With items left, these two modes can still end by time below.
        case battle_Collector:
        case battle_Scavenger:
            if (e.collectors == 0) return Ending::collected;
            break;
        default:
            // Without the first test a goal of 0 would count as reached by a score of 0.
            if (e.goal > 0 && best >= e.goal) return Ending::goal;
            break;
    }
    // Strictly past the limit: a timer of 2101 is an ending by time, 2100 is not. The second test
    // also makes sure that the one-minute option took effect.
    return e.timer > e.timelimit && e.timelimit == kTicsPerMinute ? Ending::time : Ending::none;
}

class Modes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(Modes, EndByTheirOwnRuleAndEveryMachineAgrees) {
    if (DataDir() == nullptr) GTEST_SKIP() << "ZORV_DATA names no data set";
    const ModeCase& c = GetParam();
    NetworkGame game = MakeNetworkGame(c.name, false, 3);
    for (MachineSpec& m : game.specs) {
        m.hunt = true;
        m.modes = {c.mode};
        m.teamplay = c.teams;
        // Players 0 and 1 share colour 0 against player 2, in place of the separate colours from
        // MakeNetworkGame.
        if (c.teams) m.color = m.player == 2 ? 1 : 0;  // two teams
    }
    MachineSpec& master = game.specs[0];
    // Copied first, as it would overwrite the three settings below.
    master.options = BATTLE_Options[c.mode];
    master.options.Kills = c.goal;
    master.options.TimeLimit = 1;
    master.options.RespawnTime = 1;
    Play(game, Faults{}, 77 + static_cast<uint32_t>(c.mode), 300);
    ASSERT_FALSE(game.timedout) << "the game stalled";

    std::string first;
    for (size_t i = 0; i < game.specs.size(); i++) {
        EXPECT_TRUE(WIFEXITED(game.status[i]) && WEXITSTATUS(game.status[i]) == 0)
            << "player " << i << " status " << game.status[i];
        // An assertion rather than an expectation, since ends[0] is read next.
        ASSERT_EQ(game.results[i].ends.size(), 1u) << "player " << i;
        const EndOfBattle& e = game.results[i].ends[0];
        EXPECT_EQ(e.mode, c.mode);
        // Hunter is the one mode expected to finish without the round-over flag.
        EXPECT_EQ(e.roundover != 0, c.mode != battle_Hunter);
        // Only the first machine's ending is explained; the others must match its line, which
        // holds the hash, scores and kills.
        if (first.empty()) {
            first = e.line;
            const Ending why = Why(c, e);
            EXPECT_NE(why, Ending::none) << e.line;
            std::printf("%s ended at tic %d by %s\n", c.name, e.tic,
                        why == Ending::goal        ? "its goal"
                        : why == Ending::rounds    ? "its last round"
                        : why == Ending::collected ? "the last item collected"
                                                   : "its time limit");
        }
        EXPECT_EQ(e.line, first) << "player " << i;
    }
}

// The name also becomes part of the machines' directory, so each row needs its own, made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Battle, Modes,
                         ::testing::Values(ModeCase{"Normal", battle_Normal, 1, false},
                                           ModeCase{"ScoreMore", battle_ScoreMore, 2, false},
                                           ModeCase{"Collector", battle_Collector, 0, false},
                                           ModeCase{"Scavenger", battle_Scavenger, 0, false},
                                           ModeCase{"Hunter", battle_Hunter, 1, false},
                                           ModeCase{"Tag", battle_Tag, 1, false},
                                           ModeCase{"Eluder", battle_Eluder, 1, false},
                                           ModeCase{"Deluder", battle_Deluder, 1, false},
                                           ModeCase{"CaptureTheMorvek", battle_CaptureTheMorvek, 1,
                                                    true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorv::test
