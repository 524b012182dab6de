// Real processes on 127.0.0.1: a relay server and two players, each its own process, play
// through the network and must agree at every sync check.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "actors/state_driver.h"
#include "base/errors.h"
#include "base/random.h"
#include "host/host.h"
#include "input/clock.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "net/game_setup.h"
#include "net/server.h"
#include "net/transport.h"
#include "platform/platform.h"
#include "player/controls.h"
#include "player/player_state.h"
#include "state/settings.h"
#include "support/actor_world.h"

namespace zorv {
namespace {

// Each check puts one line in a player's pipe, so this is also the number of lines expected from
// each.
constexpr int32_t kChecks = 2;
constexpr int32_t kCheckTics = 140;
// SIGALRM ends a process that hangs, which closes its pipe and lets the parent's read finish.
constexpr unsigned kBound = 60;  // seconds any process may live

// The words of a command line, kept alive for the process.
void SetWords(std::vector<std::string> words) {
    // _argv holds pointers into these strings, so both vectors are static, and `argv` is built
    // only after `kept` has its final contents. The closing null is left out of _argc.
    static std::vector<std::string> kept;
    static std::vector<char*> argv;
    kept = std::move(words);
    argv.clear();
    for (std::string& w : kept) argv.push_back(w.data());
    argv.push_back(nullptr);
    _argc = static_cast<int>(kept.size());
    _argv = argv.data();
}

// Every wait of the game takes real time, so that the processes run side by side.
void RealTime() {
    host::Reset();
    host::OnSleep([] { std::this_thread::sleep_for(std::chrono::microseconds(900)); });
    ISR_SetTime(0);
}

// SetWords must come first, since InitZorvNET reads the command line. The number of players is
// known only from the block it fills in.
void JoinGame() {
    quiet = true;
    ComStarted = false;
    InitZorvNET();
    modemgame = networkgame = true;
    numplayers = zorvcom->numplayers;
}

// Runs in a forked child until the parent kills it or the alarm goes off, so control does not come
// back into the test.
[[noreturn]] void Relay(int port) {
    alarm(kBound);
    RealTime();
    SetWords({"zorv", "net", "server", "standalone", "players", "2", "port", std::to_string(port)});
    JoinGame();
    demorecord = demoplayback = 0;
    locplayerstate = &PLAYERSTATE[0];
    ShutdownGameCommands();
    InitializeGameCommands();
    ServerLoop();
}

// A player: moves that follow from its number and the command time, every sync check's values
// written to `out` as one line.
[[noreturn]] void Player(int port, int out) {
    alarm(kBound);
    RealTime();
    SetConfigDefaultValues();
    ResetControlState();
    SetWords({"zorv", "net", "connect", "127.0.0.1", "port", std::to_string(port)});
    // Each player process builds the same room with the same two players in the same places; a
    // difference here would show up in the sync lines.
    test::ActorWorld world(test::kSmallRoom, 2);
    world.SpawnPlayer(5, 2, test::kWest, 0);
    world.SpawnPlayer(1, 1, test::kEast, 1);
    JoinGame();
    ShutdownGameCommands();
    InitializeGameCommands();
    locplayerstate = &PLAYERSTATE[consoleplayer];
    // Player 0 alone starts the game, and which process that is comes from the order of joining.
    if (consoleplayer == 0) {
        SendGameStart();
        SendGameStart();
    }
    ComSetTime();
    StartupClientControls();
    // With two checks this is lastsynccheck + 141, so the last tic played is lastsynccheck + 140:
    // room for two checks 140 tics apart.
    int32_t end = lastsynccheck + (kChecks - 1) * kCheckTics + 1;
    while (oldpolltime < end) {
        int32_t t = controlupdatetime;
        // The two players move differently at the same time. At t = 10, player 1 gets (75 % 9 - 4)
        // << 12 = -4096 for the first value, and player 0 gets (70 % 9 - 4) << 12 = 12288.
        controlbuf = {((t * 7 + consoleplayer * 5) % 9 - 4) << 12, ((t * 3) % 7 - 3) << 12,
                      ((t + consoleplayer) % 5 - 2) << 14};
        // The world may not run ahead of the clock; commands are still produced while it waits for
        // the next tic.
        while (GetTicCount() <= oldpolltime) {
            UpdateClientControls();
            platform::Sleep(1);
        }
        UpdateClientControls();
        SyncToServer();
        for (objtype* ob = firstactive; ob != nullptr;) {
            // The successor is read first, so that the walk does not depend on the links of an
            // actor that has just run.
            objtype* next = ob->nextactive;
            DoActor(ob);
            ob = next;
        }
        CheckForSyncCheck();
        if (PlayerSync[0].synctime == oldpolltime) {
            char line[160];
            // Seven numbers of at most 11 characters, each with a separator, take 84 bytes, so the
            // line fits. The few lines also fit in the pipe, so a player does not block while the
            // parent is busy elsewhere.
            int n = std::snprintf(line, sizeof line, "%d %d %d %d %d %d %d\n", oldpolltime,
                                  GetRNGindex(), PLAYER[0]->x, PLAYER[0]->y, PLAYER[1]->x,
                                  PLAYER[1]->y, PLAYER[1]->angle);
            if (write(out, line, static_cast<size_t>(n)) != n) _exit(3);
        }
        ResetCurrentCommand();
        oldpolltime++;
    }
    // The other player may still need this one's last commands.
    int32_t until = GetTicCount() + 70;
    while (GetTicCount() < until) {
        UpdateClientControls();
        platform::Sleep(1);
    }
    // Leaves without running the exit handlers and the rest of the test program, which this child
    // inherited from the parent by fork.
    _exit(0);
}

// Returns at end of file, which comes once no process holds the write end any longer.
std::string ReadAll(int fd) {
    std::string text;
    char buf[256];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    return text;
}

// Datagrams that no player sent: noise, a join to a full game, and data with a guessed token.
void SendJunk(int port) {
    int sock = platform::OpenSocket({});
    ASSERT_GE(sock, 0);
    platform::NetAddress to;
    ASSERT_TRUE(platform::ResolveHost("127.0.0.1", to));
    to.port = static_cast<uint16_t>(port);
    std::vector<std::vector<uint8_t>> junk = {
        {'J', 1, 2, 3, 4}, {'D', 0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0}, {'W'}, {}, {'D'}};
    std::vector<uint8_t> noise(3000);
    for (size_t i = 0; i < noise.size(); i++) noise[i] = static_cast<uint8_t>(i * 37 + 11);
    junk.push_back(noise);
    // Six datagrams a round for 50 rounds, 20 ms apart, spread 300 of them over about a second.
    for (int round = 0; round < 50; round++) {
        for (const auto& j : junk)
            platform::SendDatagram(sock, to, j.data(), static_cast<int>(j.size()));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    platform::CloseSocket(sock);
}

TEST(Processes, ARelayedGameStaysInSyncAndJunkChangesNothing) {
    // Gives a port from 30000 to 49999 by process number, so that test runs side by side seldom
    // meet: process 41234 takes 31234.
    int port = 30000 + getpid() % 20000;
    pid_t relay = fork();
    ASSERT_GE(relay, 0);
    if (relay == 0) Relay(port);
    // Gives the relay time to open its port before a player tries to join.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    int pipes[2][2];
    pid_t players[2];
    for (int p = 0; p < 2; p++) {
        ASSERT_EQ(pipe(pipes[p]), 0);
        players[p] = fork();
        ASSERT_GE(players[p], 0);
        if (players[p] == 0) {
            close(pipes[p][0]);
            Player(port, pipes[p][1]);
        }
        // The parent's copy must be closed, or ReadAll would not see the end. Doing it before the
        // next fork also keeps the second player from inheriting the first one's write end.
        close(pipes[p][1]);
        // The first to join is player 0.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    SendJunk(port);

    std::string seen[2];
    int status[2];
    for (int p = 0; p < 2; p++) {
        seen[p] = ReadAll(pipes[p][0]);
        close(pipes[p][0]);
        ASSERT_EQ(waitpid(players[p], &status[p], 0), players[p]);
    }
    // The relay does not end by itself, and the players need it until both have exited.
    kill(relay, SIGKILL);
    waitpid(relay, nullptr, 0);
    for (int p = 0; p < 2; p++) {
        EXPECT_TRUE(WIFEXITED(status[p])) << "player " << p << " status " << status[p];
        if (WIFEXITED(status[p])) {
            EXPECT_EQ(WEXITSTATUS(status[p]), 0) << "player " << p;
        }
    }
    // The count comes first because two empty outputs would also be equal.
    EXPECT_EQ(std::count(seen[0].begin(), seen[0].end(), '\n'), kChecks) << seen[0];
    EXPECT_EQ(seen[0], seen[1]);
}

}  // namespace
}  // namespace zorv
