// A whole network battle between child processes: machine 0 serves (a relay server, or a
// playing server that is player 0) and the others are the clients, player by player.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "netgames/lossy_network.h"
#include "netgames/machine.h"

namespace zorv::test {

struct NetworkGame {
    std::vector<MachineSpec> specs;  // [0] the server
    std::vector<Results> results;    // one per machine, when Play returns
    std::vector<int> status;
    int64_t lost = 0, damaged = 0, repeated = 0, carried = 0, startslost = 0;
    bool timedout = false;
};

// Machines for `players` players in spec.dir under a fresh directory named `name`: a relay
// and players clients, or a playing server and players - 1 clients. Each differs in its
// screen and settings; every one is a hunter unless `wander`.
NetworkGame MakeNetworkGame(const std::string& name, bool relay, int32_t players);
// Runs the machines through `faults` until every player has ended (or `seconds` passed).
void Play(NetworkGame& game, Faults faults, uint32_t seed, int32_t seconds);
// The data set the machines link, from ZORV_DATA; null when it names none.
const char* DataDir();

}  // namespace zorv::test
