// One machine of a network battle, run in a child process: the whole game from its start-up
// to the end of its battles, with its own working directory, settings and screen, and keys
// pressed at random (or by a simple hunter that turns to the nearest opponent and fires).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace zorv::test {

enum class Role { relay, server, client };

struct MachineSpec {
    Role role = Role::client;
    int32_t player = 0;  // clients: the player number (a playing server is player 0)
    int32_t players = 2;
    std::string dir;  // made by the parent: data linked in and config.zor written
    int32_t width = 320, height = 200, viewsize = 8, detail = 2;
    bool messages = true;
    // The master's game; each entry of `modes` is one battle played after the other.
    std::vector<int32_t> modes = {1};
    battle_type options{};
    int32_t map = 1;
    bool teamplay = false;
    int32_t character = 0, color = 0;
    std::string codename = "P";
    uint32_t seed = 1;
    bool hunt = false;    // aim at the nearest opponent instead of wandering
    int32_t quitat = -1;  // the game tic at which this player leaves through the end question
    int32_t bound = 240;  // seconds the process may live
};

// The data files linked and the settings written into spec.dir.
void PrepareMachineDir(const MachineSpec& spec, const std::string& data);
// Never returns. Writes spec.dir/results: "sync TIME HASH" at each sync check it sends and
// "end ..." (see EndLine) at the end of each battle.
[[noreturn]] void RunMachine(const MachineSpec& spec, int fd);

struct EndOfBattle {
    int32_t tic = 0;
    uint64_t hash = 0;
    int32_t mode = 0, round = 0, timer = 0, timelimit = 0, goal = 0, roundover = 0;
    std::vector<int32_t> points, order;
    std::vector<int32_t> kills;  // WhoKilledWho, row by row
    int32_t collectors = 0;
    std::string line;  // as written
};

struct Results {
    std::vector<std::pair<int32_t, uint64_t>> syncs;
    std::vector<EndOfBattle> ends;
};
Results ReadResults(const std::string& dir);

}  // namespace zorv::test
