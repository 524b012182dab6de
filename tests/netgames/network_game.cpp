/*
 * Lays out the machines of a test game and plays it in child processes over the simulated network.
 * A test gets a NetworkGame from MakeNetworkGame, adjusts its specs and passes it to Play, which
 * forks one child per spec. Play then carries the packets until the players end or time runs out,
 * and stores statuses and results in the order of the specs.
 */
#include "netgames/network_game.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "state/game_state.h"

namespace zorv::test {

// Null, when the variable is unset or the main data file is missing, makes the tests skip.
const char* DataDir() {
    const char* dir = std::getenv("ZORV_DATA");
    if (dir == nullptr || !std::filesystem::exists(std::filesystem::path(dir) / "VESPRIN.WAD"))
        return nullptr;
    return dir;
}

NetworkGame MakeNetworkGame(const std::string& name, bool relay, int32_t players) {
    constexpr int32_t kScreens[][2] = {{320, 200}, {640, 480}, {640, 400}};
    const std::string root = std::string(::testing::TempDir()) + "zorv-net-" +
                             std::to_string(getpid()) + "/" + name + "/";
    NetworkGame game;
    const int32_t machines = relay ? players + 1 : players;
    game.specs.resize(static_cast<size_t>(machines));
    for (int32_t i = 0; i < machines; i++) {
        MachineSpec& m = game.specs[static_cast<size_t>(i)];
        m.players = players;
        m.role = i > 0 ? Role::client : relay ? Role::relay : Role::server;
        // A relay takes index 0 and is no player, so with one present machine 2 is player 1.
        m.player = relay ? i - 1 : i;
        m.dir = root + (m.role == Role::relay ? "relay" : "player" + std::to_string(m.player));
        if (m.role == Role::relay) continue;
        const int32_t p = m.player;
        m.width = kScreens[p % 3][0];
        m.height = kScreens[p % 3][1];
        m.viewsize = 4 + p % 5;
        m.detail = p % 3;
        m.messages = p % 2 == 0;
        m.character = p % 5;
        m.color = p;
        m.codename = "NET" + std::to_string(p);
        m.seed = 1000 + static_cast<uint32_t>(p);
    }
    return game;
}

void Play(NetworkGame& game, Faults faults, uint32_t seed, int32_t seconds) {
    LossyNetwork net(seed, faults);
    const size_t machines = game.specs.size();
    for (MachineSpec& m : game.specs) PrepareMachineDir(m, DataDir());
    std::vector<int32_t> players;
    std::vector<int> fds;
    for (size_t i = 0; i < machines; i++) {
        const MachineSpec& m = game.specs[i];
        fds.push_back(net.AddMachine());
        if (m.role != Role::relay) {
            net.SetPlayerMachine(m.player, static_cast<int32_t>(i));
            players.push_back(static_cast<int32_t>(i));
        }
    }
    for (size_t i = 0; i < machines; i++) {
        pid_t pid = fork();
        // The child never returns from RunMachine, so only the parent goes on with the loop.
        if (pid == 0) RunMachine(game.specs[i], fds[i]);
        net.SetPid(static_cast<int32_t>(i), pid);
    }
    // Closed only after the last fork, as the children inherit them; a copy kept open here would
    // hide a child's end from the parent's side of the socket.
    for (int fd : fds) close(fd);
    net.Run(players, seconds);
    game.timedout = net.TimedOut();
    game.lost = net.lost;
    game.damaged = net.damaged;
    game.repeated = net.repeated;
    game.carried = net.carried;
    game.startslost = net.startslost;
    for (size_t i = 0; i < machines; i++) {
        game.status.push_back(net.Status(static_cast<int32_t>(i)));
        game.results.push_back(ReadResults(game.specs[i].dir));
    }
}

}  // namespace zorv::test
