/*
 * Plays one machine of a network game against a transport held in memory. A test delivers packets
 * as if from another node, lets CheckForPacket or ProcessServer work on them, and then examines
 * both the replies and the state of the command rings. Start picks the role, server or client, and
 * has to run before anything else, since it builds the rings and points the globals at the
 * fixture's own block and transport. Take hands over the replies gathered so far and empties the
 * list, so a later check sees only what was sent since.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/errors.h"
#include "host/host.h"
#include "input/clock.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "net/memory_transport.h"
#include "net/packets.h"
#include "net/server.h"
#include "net/transport.h"
#include "state/play_state.h"
#include "support/fatal.h"

namespace zorv {
namespace {

// The tests write this time as a plain 30 in their packets, so the two have to change together.
constexpr int32_t kStart = 30;

// A short command is eight bytes that carry nothing but the type and the time.
std::vector<byte> Short(byte type, int32_t time) {
    std::vector<byte> pkt(8, 0);
    WriteShortCommand(pkt, type, time);
    return pkt;
}

// Nine bytes come first: the type, the time at 4 to 7 and the number of players at 8. One command
// per player follows, in player order, so three short ones make 9 + 3 * 8 = 33 bytes.
std::vector<byte> ServerPacket(int32_t time, int32_t players) {
    std::vector<byte> pkt(9, 0);
    pkt[0] = COM_SERVER;
    StampCommandTime(pkt, time);
    pkt[8] = static_cast<byte>(players);
    for (int32_t p = 0; p < players; p++) {
        std::vector<byte> cmd = Short(COM_DELTANULL, time);
        pkt.insert(pkt.end(), cmd.begin(), cmd.end());
    }
    return pkt;
}

// The stamped time is that of the first command inside, and byte 8 holds how many follow. They are
// packed without any separator, so the receiver has to work out the length of each from its own
// bytes.
std::vector<byte> Fixup(int32_t time, const std::vector<std::vector<byte>>& cmds) {
    std::vector<byte> pkt(9, 0);
    pkt[0] = COM_FIXUP;
    StampCommandTime(pkt, time);
    pkt[8] = static_cast<byte>(cmds.size());
    for (const auto& c : cmds) pkt.insert(pkt.end(), c.begin(), c.end());
    return pkt;
}

// One machine of a three-player network game, its rings started at kStart.
class Exchange : public ::testing::Test {
protected:
    void Start(bool onserver, int32_t console, int32_t players = 3) {
        SetTransport(&net);
        block = {};
        block.client = onserver ? 0 : 1;
        block.consoleplayer = static_cast<int16_t>(console + 1);  // a playing server is 1
        block.numplayers = static_cast<int16_t>(players);
        block.gametype = NETWORKGAMETYPE;
        block.ticstep = 1;
        zorvcom = &block;
        modemgame = networkgame = true;
        numplayers = players;
        // A test may call Start more than once, so rings from the last round are released before
        // new ones are built for the present number of players.
        ShutdownGameCommands();
        InitializeGameCommands();
        // The times are set after the rings are initialized, so that these values are the ones
        // that hold.
        controlupdatestartedtime = kStart;
        controlupdatetime = oldpolltime = serverupdatetime = kStart;
        for (auto* state : CommandState)
            if (state) state->fill(cs_notarrived);
        // The last time heard from everyone is 29, so a command for 30 is the next in order and
        // anything later shows a gap.
        LastCommandTime.fill(kStart - 1);
        UpdateServer = 1;
        controlupdatestarted = 1;
    }
    // The block and the transport are members and die with the fixture, so the global pointers to
    // them have to be cleared here, after the commands have been shut down.
    ~Exchange() override {
        controlupdatestarted = 0;
        ShutdownGameCommands();
        SetTransport(nullptr);
        zorvcom = nullptr;
        modemgame = networkgame = false;
        numplayers = 1;
        consoleplayer = 0;
        IsServer = standalone = 0;
    }
    // On a client, index 0 holds the server's packets. On a server, player p has index p + 1, so
    // State(2, t) goes with ClientSlot(1, t).
    byte State(int32_t which, int32_t time) { return (*CommandState[which])[CommandIndex(time)]; }
    std::span<byte> ClientSlot(int32_t p, int32_t time) {
        return {ClientCmds[p][CommandIndex(time)], static_cast<size_t>(LARGEPACKETSIZE)};
    }

    zorvcom_t block{};
    test::MemoryTransport net;
};

TEST_F(Exchange, AClientAsksForAGapAndAFixupFillsIt) {
    Start(false, 2);
    net.Deliver(1, ServerPacket(30, 3));
    // Time 33 straight after 30 leaves 31 and 32 missing. The client asks once, from 31 on for 2
    // packets, and marks both as being fixed, while 33 itself is taken at once.
    net.Deliver(1, ServerPacket(33, 3));
    CheckForPacket();
    std::vector<test::Datagram> out = net.Take();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].bytes[0], COM_REQUEST);
    EXPECT_EQ(CommandTime(out[0].bytes), 31);
    EXPECT_EQ(out[0].bytes[8], 2);
    EXPECT_EQ(State(0, 31), cs_fixing);
    EXPECT_EQ(State(0, 32), cs_fixing);
    EXPECT_EQ(State(0, 33), cs_ready);

    net.Deliver(1, Fixup(31, {ServerPacket(31, 3), ServerPacket(32, 3)}));
    CheckForPacket();
    EXPECT_EQ(State(0, 31), cs_ready);
    EXPECT_EQ(State(0, 32), cs_ready);
    // With the gap filled there is nothing left to ask for.
    EXPECT_TRUE(net.Take().empty());
}

TEST_F(Exchange, ACommandInsideAnAwaitedGapIsStoredWithoutAnotherRequest) {
    Start(true, 0);
    net.Deliver(1, Short(COM_DELTANULL, 30));
    net.Deliver(1, Short(COM_DELTANULL, 32));  // asks for 31
    net.Deliver(1, Short(COM_DELTANULL, 34));  // 33 was never asked for: asks again
    CheckForPacket();
    std::vector<test::Datagram> out = net.Take();
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].node, 2);
    EXPECT_EQ(CommandTime(out[0].bytes), 31);
    EXPECT_EQ(CommandTime(out[1].bytes), 33);
    // The late 31 is taken into its own slot; a repeat of it is dropped.
    net.Deliver(1, Short(COM_PAUSE, 31));
    // The slot for 31 is already filled by the pause command, so this quit must not replace it.
    net.Deliver(1, Short(COM_QUIT, 31));
    CheckForPacket();
    EXPECT_EQ(State(2, 31), cs_ready);
    EXPECT_EQ(ClientSlot(1, 31)[0], COM_PAUSE);
    // The late 31 does not pull the last time heard back from 34.
    EXPECT_EQ(LastCommandTime[1], 34);
    EXPECT_TRUE(net.Take().empty());
}

TEST_F(Exchange, JunkAndForeignPacketsChangeNothing) {
    Start(true, 0);
    std::vector<byte> taunt(12, 0);
    taunt[0] = COM_REMRIZ;
    StampCommandTime(taunt, 30);
    taunt[8] = 2;  // player 1 may not speak for player 2
    const std::vector<std::vector<byte>> junk = {
        {0},
        {9, 1, 2, 3},
        {COM_DELTANULL, 0, 0},            // short
        Short(COM_DELTANULL, 30 + 4000),  // far from anything sent
        ServerPacket(30, 3),              // a client does not send server packets
        taunt,
        Fixup(31, {Short(COM_DELTANULL, 31), {COM_DELTA}}),  // a cut command
        {COM_SYNCTIME, 0, 0, 0, 6, 0, 0, 0},  // a late clock packet, cut short as well
        std::vector<byte>(48, COM_START),
        {COM_GAMEPLAY},
    };
    for (const auto& j : junk) net.Deliver(1, j);
    net.Deliver(7, Short(COM_DELTANULL, 30));        // no such player
    // The last argument marks the packet as damaged on the way. It is the one delivery here that
    // gets an answer, a request for time 30; everything before it is dropped without a reply.
    net.Deliver(1, Short(COM_DELTANULL, 30), true);  // damaged: asked for again
    CheckForPacket();
    std::vector<test::Datagram> out = net.Take();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].bytes[0], COM_REQUEST);
    EXPECT_EQ(CommandTime(out[0].bytes), 30);
    EXPECT_EQ(State(1, 30), cs_notarrived);
    EXPECT_EQ(State(3, 30), cs_notarrived);
    // The slot does not carry the time 30, so none of the packets was written into it.
    EXPECT_NE(CommandTime(ClientSlot(1, 30)), 30);
    EXPECT_EQ(LastCommandTime[1], 29);
}

TEST_F(Exchange, TheServerCombinesOneCommandOfEachPlayer) {
    Start(true, 0);
    ISR_SetTime(kStart);
    controlupdatetime = kStart + 2;  // its own commands are ahead
    // The commands are put straight into the rings and marked ready, without passing through
    // CheckForPacket, so the server finds time 30 complete for all three players.
    for (int32_t p = 0; p < 3; p++) {
        std::span<byte> slot = ClientSlot(p, 30);
        std::vector<byte> cmd = Short(p == 2 ? COM_QUIT : COM_DELTANULL, 30);
        std::copy(cmd.begin(), cmd.end(), slot.begin());
        (*CommandState[p + 1])[CommandIndex(30)] = cs_ready;
    }
    ProcessServer();
    std::vector<test::Datagram> out = net.Take();
    ASSERT_EQ(out.size(), 3u);  // its own player's copy comes back through the transport
    for (const auto& d : out) {
        EXPECT_EQ(d.bytes.size(), 9u + 3 * 8);
        EXPECT_EQ(d.bytes[0], COM_SERVER);
    }
    // Only time 30 was complete, so the server moves on by exactly one.
    EXPECT_EQ(serverupdatetime, 31);
    EXPECT_EQ(PlayerStatus[2], player_quitgame);
    EXPECT_EQ(ClientSlot(2, 30)[0], 1);  // the departed player's ring is reset
    // Requests for server packets: held ones come back, ones never made are ignored.
    std::vector<byte> req(12, 0);
    req[0] = COM_REQUEST;
    StampCommandTime(req, 30);
    req[8] = 1;
    net.Deliver(1, req);
    // No packet for time 200 has been made, so of the two requests only the first is answered.
    StampCommandTime(req, 200);
    net.Deliver(1, req);
    CheckForPacket();
    out = net.Take();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].bytes[0], COM_FIXUP);
    EXPECT_EQ(out[0].bytes[8], 1);
    // The fixup has its own nine bytes in front of the whole 33-byte server packet, 42 in all.
    EXPECT_EQ(out[0].bytes.size(), 9u + 33);
}

TEST_F(Exchange, AFixupNeverExceedsTheBlockAndVoiceFitsTheServerSlot) {
    Start(true, 0, 11);
    // Voice commands of every player at one time: only what the slot holds keeps its voice.
    for (int32_t p = 0; p < 11; p++) {
        std::span<byte> slot = ClientSlot(p, 30);
        std::fill(slot.begin(), slot.end(), 0);
        slot[0] = COM_SOUNDANDDELTA;
        StampCommandTime(slot, 30);
        slot[SOUNDPIECEOFFSET] = COM_SOUND_BUFFERSIZE;
        (*CommandState[p + 1])[CommandIndex(30)] = cs_ready;
    }
    ISR_SetTime(kStart);
    controlupdatetime = kStart + 2;
    ProcessServer();
    std::vector<test::Datagram> out = net.Take();
    ASSERT_FALSE(out.empty());
    const std::vector<byte>& pkt = out[0].bytes;
    EXPECT_LE(pkt.size(), static_cast<size_t>(11 * SMALLPACKETSIZE + 284));
    // Measuring the packet from its contents has to give the length actually sent, or a receiver
    // would lose its place among the commands inside.
    EXPECT_EQ(MeasuredPacketLength(pkt), static_cast<int32_t>(pkt.size()));
    EXPECT_EQ(pkt[9], COM_SOUNDANDDELTA);

    // A client's fixup of 273-byte commands: each packet stays within 2046 bytes.
    ShutdownGameCommands();
    Start(false, 1, 3);
    // The flag has to be set before the rings are built again, hence the second shutdown and
    // start.
    rizavedadudidi = 1;
    ShutdownGameCommands();
    Start(false, 1, 3);
    for (int32_t t = 30; t < 40; t++) {
        std::span<byte> slot(LocalCmds[CommandIndex(t)], LARGEPACKETSIZE);
        std::fill(slot.begin(), slot.end(), 0);
        slot[0] = COM_SOUNDANDDELTA;
        StampCommandTime(slot, t);
    }
    controlupdatetime = 40;
    std::vector<byte> req(12, 0);
    req[0] = COM_REQUEST;
    StampCommandTime(req, 30);
    req[8] = 10;
    net.Deliver(1, req);
    CheckForPacket();
    out = net.Take();
    ASSERT_EQ(out.size(), 2u);
    // Seven commands make 9 + 7 * 273 = 1920 bytes, while an eighth would bring it to 2193, over
    // the limit. The other three go in a second packet that starts at 30 + 7 = 37.
    EXPECT_EQ(out[0].bytes.size(), 9u + 7 * 273);
    EXPECT_EQ(out[1].bytes[8], 3);
    EXPECT_EQ(CommandTime(out[1].bytes), 37);
    // The fixture's destructor does not reset this flag, so the test has to.
    rizavedadudidi = 0;
}

TEST_F(Exchange, PeersSendEachOtherTheirCommands) {
    Start(true, 1, 2);
    networkgame = false;
    block.gametype = 0;
    block.consoleplayer = 1;  // a peer is numbered from 0
    // Start set the rings up for a client and server game. They are rebuilt now that the block
    // describes two peers, and the states are cleared again because the rebuilt rings did not go
    // through Start's loop.
    ShutdownGameCommands();
    InitializeGameCommands();
    // The peer's ring is found under its plain player number, without the shift by one that a
    // server uses.
    ASSERT_EQ(server, 0);
    (*CommandState[0]).fill(cs_notarrived);
    net.Deliver(0, Short(COM_DELTANULL, 30));
    net.Deliver(0, Short(COM_PAUSE, 32));
    CheckForPacket();
    std::vector<test::Datagram> out = net.Take();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].bytes[0], COM_REQUEST);
    EXPECT_EQ(CommandTime(out[0].bytes), 31);
    EXPECT_EQ(State(0, 30), cs_ready);
    EXPECT_EQ(State(0, 31), cs_fixing);
    // Readiness is judged for each time by itself: 32 can be used even though 31 is still being
    // fetched.
    EXPECT_TRUE(IsPlayerCommandReady(0, 32));
    net.Deliver(0, Fixup(31, {Short(COM_DELTANULL, 31)}));
    CheckForPacket();
    EXPECT_EQ(State(0, 31), cs_ready);
    // This side's own command goes to the other.
    controlupdatetime = 40;
    PrepareLocalPacket();
    out = net.Take();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].node, 0);
}

// The pause loop moves on to the next tic once this returns, so a tic whose command from the
// other side is late must be waited for, or the two sides would part ways.
TEST_F(Exchange, WhilePausedAPeerWaitsForTheOthersCommand) {
    Start(true, 1, 2);
    networkgame = false;
    block.gametype = 0;
    block.consoleplayer = 1;
    ShutdownGameCommands();
    InitializeGameCommands();
    (*CommandState[0]).fill(cs_notarrived);
    AddClientPacket(Short(COM_DELTANULL, kStart), 1);  // this side's own command went out
    controlupdatetime = kStart + 1;
    oldpolltime = nextupdatetime = kStart;
    ISR_SetTime(kStart);
    GamePaused = true;
    RefreshPause = true;
    int32_t sleeps = 0;
    // The waiting loop sleeps between looks at the transport. The first sleep delivers the other
    // side's unpause, so a count above zero proves that CheckUnPause really waited for it.
    host::OnSleep([&] {
        if (sleeps++ == 0) net.Deliver(0, Short(COM_UNPAUSE, kStart));
    });
    CheckUnPause();
    // The callback refers to local variables, so it has to be removed before they go out of scope.
    host::OnSleep(nullptr);
    EXPECT_GT(sleeps, 0);
    EXPECT_FALSE(GamePaused);
    GamePaused = false;
}

TEST_F(Exchange, AProtocolFaultOfTheServerStaysFatal) {
    Start(true, 0);
    // Player 0 is the server's own player, so this would be the machine asking itself. Unlike bad
    // packets from outside, which are dropped, that ends the game.
    EXPECT_FATAL(RequestPacket(30, 0, 1), "Requesting packet from client on top of server");
}

}  // namespace
}  // namespace zorv
