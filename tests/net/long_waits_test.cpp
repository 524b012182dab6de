// Waits that outlast a lost packet or two: the server asks again however often it is called,
// and a clock that runs on while the world waits does not overrun the rings.
#include <gtest/gtest.h>

#include <vector>

#include "host/host.h"
#include "input/clock.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "net/memory_transport.h"
#include "net/packets.h"
#include "net/server.h"
#include "net/transport.h"
#include "player/controls.h"
#include "state/settings.h"
#include "support/actor_world.h"

namespace zorv {
namespace {

constexpr int32_t kStart = 500;

// A playing server of three players, its rings started at kStart.
class PlayingServer : public ::testing::Test {
protected:
    PlayingServer() {
        SetTransport(&net);
        block.client = 0;
        block.consoleplayer = 1;
        block.numplayers = 3;
        block.gametype = NETWORKGAMETYPE;
        block.ticstep = 1;
        zorvcom = &block;
        modemgame = networkgame = true;
        numplayers = 3;
        ShutdownGameCommands();
        InitializeGameCommands();
        controlupdatestartedtime = serverupdatetime = oldpolltime = kStart;
        for (auto* state : CommandState)
            if (state) state->fill(cs_notarrived);
        LastCommandTime.fill(kStart - 1);
        UpdateServer = 1;
        controlupdatestarted = 0;  // its own commands are put in by hand
        controlupdatetime = kStart + 5;
    }
    ~PlayingServer() override {
        ShutdownGameCommands();
        SetTransport(nullptr);
        zorvcom = nullptr;
        modemgame = networkgame = false;
        numplayers = 1;
        consoleplayer = 0;
        IsServer = standalone = 0;
    }
    void Arrived(int32_t p, int32_t time) {
        std::vector<byte> cmd(8, 0);
        WriteShortCommand(cmd, COM_DELTANULL, time);
        std::copy(cmd.begin(), cmd.end(), ClientCmds[p][CommandIndex(time)]);
        (*CommandState[p + 1])[CommandIndex(time)] = cs_ready;
    }

    zorvcom_t block{};
    test::MemoryTransport net;
};

TEST_F(PlayingServer, AsksAgainForALostCommandThoughEachCallReturnsAtOnce) {
    Arrived(0, kStart);
    Arrived(2, kStart);  // player 1's command was lost
    std::vector<test::Datagram> asked;
    for (int32_t now = kStart; now <= kStart + 12; now++) {
        ISR_SetTime(now);
        ProcessServer();
        for (const test::Datagram& d : net.Take())
            if (d.bytes[0] == COM_REQUEST) asked.push_back(d);
    }
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].node, 2);  // player 1
    EXPECT_EQ(CommandTime(asked[0].bytes), kStart);
    // Once it comes, the server packet goes out and the next wait has a time-out of its own.
    Arrived(1, kStart);
    ProcessServer();
    EXPECT_EQ(serverupdatetime, kStart + 1);
}

TEST(CommandProduction, StaysWithinHalfARingOfTheWorld) {
    host::Reset();
    SetConfigDefaultValues();
    ResetControlState();
    test::ActorWorld world(test::kSmallRoom);
    world.SpawnPlayer(2, 2, test::kEast);
    StartupClientControls();
    const int32_t world_at = oldpolltime;
    // The world waits while the clock runs on for 300 tics.
    ISR_SetTime(GetTicCount() + 300);
    UpdateClientControls();
    EXPECT_EQ(controlupdatetime - world_at, MAXCMDS / 2);
    // The command the world waits for is still in its slot.
    EXPECT_EQ(CommandTime({LocalCmds[CommandIndex(world_at)], 8}), world_at);
    // As the world goes on, production follows.
    oldpolltime += 10;
    UpdateClientControls();
    EXPECT_EQ(controlupdatetime - oldpolltime, MAXCMDS / 2);
    ShutdownClientControls();
}

}  // namespace
}  // namespace zorv
