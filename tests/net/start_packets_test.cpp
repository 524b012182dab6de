// The game start and the clock start go again until each machine shows that it has them, and
// a machine in the clock synchronisation drops late copies of what it has already passed.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "host/host.h"
#include "input/clock.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "net/game_setup.h"
#include "net/memory_transport.h"
#include "net/packets.h"
#include "net/server.h"
#include "net/transport.h"

namespace zorv {
namespace {

void Put(std::vector<byte>& pkt, size_t at, int32_t value) {
    for (int i = 0; i < 4; i++) pkt[at + i] = static_cast<byte>(value >> (8 * i));
}

int32_t Field(const std::vector<byte>& pkt, size_t at) {
    return static_cast<int32_t>(pkt[at] | (pkt[at + 1] << 8) | (pkt[at + 2] << 16) |
                                (static_cast<uint32_t>(pkt[at + 3]) << 24));
}

std::vector<byte> Sync(byte type, int32_t phase, int32_t clocktime, int32_t delta = 0) {
    std::vector<byte> pkt(SYNCPACKETSIZE, 0);
    pkt[0] = type;
    Put(pkt, 4, phase);
    Put(pkt, 8, clocktime);
    Put(pkt, 12, delta);
    return pkt;
}

int32_t Phase(const test::Datagram& d) {
    return Field(d.bytes, 4);
}

int32_t Clock(const test::Datagram& d) {
    return Field(d.bytes, 8);
}

class Starts : public ::testing::Test {
protected:
    // A network game of `players`: a client that is player 1, or a relay server.
    void Start(bool relay, int32_t players) {
        SetTransport(&net);
        block = {};
        block.client = relay ? 0 : 1;
        block.consoleplayer = relay ? 0 : 2;
        block.numplayers = static_cast<int16_t>(players);
        block.gametype = NETWORKGAMETYPE;
        block.ticstep = 1;
        zorvcom = &block;
        modemgame = networkgame = true;
        numplayers = players;
        ShutdownGameCommands();
        InitializeGameCommands();
        ISR_SetTime(100);
    }
    ~Starts() override {
        host::OnSleep(nullptr);
        controlupdatestarted = 0;
        ShutdownGameCommands();
        SetTransport(nullptr);
        zorvcom = nullptr;
        modemgame = networkgame = false;
        numplayers = 1;
        consoleplayer = 0;
        IsServer = standalone = 0;
    }
    // Whatever has been sent, of one type.
    std::vector<test::Datagram> Sent(byte type) {
        std::vector<test::Datagram> out;
        for (const test::Datagram& d : net.Take())
            if (d.bytes[0] == type) out.push_back(d);
        return out;
    }

    zorvcom_t block{};
    test::MemoryTransport net;
};

TEST_F(Starts, ASlaveDropsALateCopyAndAnswersARepeatWithItsClockAsItIs) {
    Start(false, 3);
    std::vector<std::vector<test::Datagram>> answers;
    int32_t clockatrepeat = -1;
    size_t step = 0;
    const std::vector<std::function<void()>> steps = {
        [&] { net.Deliver(1, Sync(COM_SYNCTIME, 6, 0)); },
        [&] { net.Deliver(1, Sync(COM_SYNCTIME, 1, 1000)); },
        [&] { net.Deliver(1, Sync(COM_SYNCTIME, 2, 1000)); },
        // The clock has moved on when a late copy of phase 1 comes.
        [&] {
            ISR_SetTime(2000);
            net.Deliver(1, Sync(COM_SYNCTIME, 1, 1000));
        },
        [&] {
            EXPECT_GE(GetTicCount(), 2000) << "the late copy set the clock back";
            net.Deliver(1, Sync(COM_SYNCTIME, 3, 1234, 100));
        },
        // The answer to phase 3 was lost, and the master sends it again.
        [&] {
            clockatrepeat = GetTicCount();
            net.Deliver(1, Sync(COM_SYNCTIME, 3, 1234, 100));
        },
        // So was phase 4: the clock start ends the synchronisation.
        [&] {
            net.Deliver(1, Sync(COM_START, 0, 5000));
            ISR_SetTime(5040);
        },
    };
    host::OnSleep([&] {
        answers.push_back(Sent(COM_SYNCTIME));
        if (step < steps.size()) steps[step++]();
    });
    ComSetTime();
    host::OnSleep(nullptr);
    answers.push_back(Sent(COM_SYNCTIME));
    EXPECT_EQ(controlsynctime, 5000);

    std::vector<int32_t> phases;
    std::vector<test::Datagram> all;
    for (const auto& a : answers)
        for (const test::Datagram& d : a) {
            EXPECT_EQ(d.node, 1);
            phases.push_back(Phase(d));
            all.push_back(d);
        }
    EXPECT_EQ(phases, (std::vector<int32_t>{0, 1, 2, 3, 3}));
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(Clock(all[4]), clockatrepeat);
}

// A relay server of one player, who is slow to take the starts.
TEST_F(Starts, TheServerSendsBothStartsAgainUntilThePlayerShowsItHasThem) {
    Start(true, 1);
    std::vector<byte> gamestart(GAMESTARTSIZE, 0);
    gamestart[0] = COM_GAMEPLAY;
    net.Deliver(0, gamestart);
    ASSERT_EQ(SetupCheckForPacket(), SETUP_START);
    ASSERT_EQ(Sent(COM_GAMEPLAY).size(), 1u);

    // The player answers nothing for 30 tics, then each phase it is sent.
    const int32_t silent = GetTicCount() + 30;
    int32_t startsbefore = 0, startsafter = 0, answered = -1;
    host::OnSleep([&] {
        for (const test::Datagram& d : net.Take()) {
            EXPECT_EQ(d.node, 1);
            if (d.bytes[0] == COM_GAMEPLAY) (answered < 1 ? startsbefore : startsafter)++;
            if (d.bytes[0] != COM_SYNCTIME || GetTicCount() < silent) continue;
            // Phase 1 shows that the server has the answer to its request.
            int32_t phase = Phase(d) == 6 ? 0 : Phase(d);
            if (phase >= 4 || phase < answered) continue;
            answered = phase;
            net.Deliver(0, Sync(COM_SYNCTIME, phase, GetTicCount()));
        }
    });
    ComSetTime();
    host::OnSleep(nullptr);
    EXPECT_GE(startsbefore, 30 / 7);
    EXPECT_EQ(startsafter, 0);
    EXPECT_EQ(answered, 3);
    net.Take();

    // Play: the clock start goes again every few tics until the player's first command.
    const int32_t first = controlsynctime + 70;
    controlupdatestartedtime = controlupdatetime = oldpolltime = serverupdatetime = first;
    LastCommandTime.fill(first - 1);
    controlupdatestarted = 1;
    std::vector<test::Datagram> clockstarts;
    for (int32_t tic = 0; tic < 60; tic++) {
        if (tic == 30) {
            std::vector<byte> cmd(8, 0);
            WriteShortCommand(cmd, COM_DELTANULL, first);
            net.Deliver(0, cmd);
        }
        ISR_SetTime(GetTicCount() + 1);
        CheckForPacket();
        for (const test::Datagram& d : Sent(COM_START)) {
            EXPECT_LE(tic, 30) << "sent again after the player's command came";
            EXPECT_EQ(Clock(d), controlsynctime);
            clockstarts.push_back(d);
        }
    }
    EXPECT_GE(clockstarts.size(), 30u / 7);
}

}  // namespace
}  // namespace zorv
