/*
 * Drives the console player's command path in a small walled room: input left in controlbuf and
 * buttonbits becomes a packet in the LocalCmds ring, and the player's control code later executes
 * the command of the current tic. The tests set the shared globals by hand, so lastpolltime has to
 * be set along with the input, and oldpolltime along with nextupdatetime, before a step is run.
 * Starting the client controls already produces a first command, which is why the fixture does it
 * after every other reset.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/host.h"
#include "input/clock.h"
#include "net/commands.h"
#include "player/controls.h"
#include "player/player_state.h"
#include "state/play_state.h"
#include "state/settings.h"
#include "support/actor_world.h"
#include "support/fatal.h"

namespace zorv {
namespace {

// The > stands at column 3, row 2, counted from zero. That is the tile the fixture passes to
// SpawnPlayer, so the two have to agree.
constexpr const char* kRoom = R"(
map
##########
#........#
#..>.....#
#........#
##########
)";

// This is a view into the ring, not a copy, and it is as long as the packet size in force when it
// is called.
std::span<byte> LocalSlot(int32_t time) {
    return {LocalCmds[CommandIndex(time)], static_cast<size_t>(GamePacketSize())};
}

TEST(Commands, AMoveHasItsSixteenByteLayout) {
    std::array<byte, 16> slot{};
    MoveType m{};
    m.type = COM_DELTA;
    m.time = 0x01020304;
    m.momx = -2;
    m.momy = 0x1234;
    m.dangle = 0xFFFF;
    m.buttons = 0x8001;
    WriteMove(slot, m);
    // Every field is stored low byte first: the type in byte 0 with three zero bytes behind it,
    // the time at 4, momx at 8, momy at 10, dangle at 12 and buttons at 14. So 0x01020304 becomes
    // 4, 3, 2, 1, and momx -2 becomes FE FF.
    const std::array<byte, 16> bytes = {1,    0,    0,    0,    4,    3,    2,    1,
                                        0xFE, 0xFF, 0x34, 0x12, 0xFF, 0xFF, 0x01, 0x80};
    EXPECT_EQ(slot, bytes);
    // Reading back has to restore the sign of momx but leave dangle unsigned: FE FF is -2, while
    // FF FF stays 0xFFFF.
    MoveType back = ReadMove(slot);
    EXPECT_EQ(back.time, m.time);
    EXPECT_EQ(back.momx, -2);
    EXPECT_EQ(back.dangle, 0xFFFF);
}

class CommandRing : public ::testing::Test {
protected:
    CommandRing() : world(kRoom) {
        host::Reset();
        SetConfigDefaultValues();
        ResetControlState();
        ob = world.SpawnPlayer(3, 2, test::kEast);
        StartupClientControls();
    }
    ~CommandRing() override { ShutdownClientControls(); }

    // The move the console player executes at the current tic.
    void Execute() {
        (*CommandState[0])[CommandIndex(oldpolltime)] = cs_ready;
        // The slot's state was set to ready just before, so the command counts as arrived whatever
        // the ring held for that tic.
        ControlPlayerObj(ob);
    }
    // The reset comes before the increment, while oldpolltime still names the tic that was just
    // executed.
    void NextTic() {
        ResetCurrentCommand();
        oldpolltime++;
    }
    // One tic of the clock, then the command it makes due.
    void AdvanceAndProduce() {
        ISR_SetTime(GetTicCount() + 1);
        UpdateClientControls();
    }

    test::ActorWorld world;
    objtype* ob;
};

TEST_F(CommandRing, TheFirstMoveTravelsAndUnchangedInputSendsNoChange) {
    int32_t t = controlupdatestartedtime;
    EXPECT_EQ(LocalSlot(t)[0], COM_DELTA);  // sampled at start-up, after the -1 marks
    // Halving 0x1235 gives 0x91A, and doubling that gives 0x1234. The turn -2048 shifted down by
    // 11 bits is -1, which travels as 0xFFFF.
    controlbuf = {0x1235, -0x800, -2048};
    // Marks the values above as freshly sampled; input that is too old would have its movement
    // dropped.
    lastpolltime = controlupdatetime;
    AdvanceAndProduce();
    MoveType m = ReadMove(LocalSlot(t + 1));
    EXPECT_EQ(m.type, COM_DELTA);
    EXPECT_EQ(m.time, t + 1);
    EXPECT_EQ(m.momx * 2, 0x1234);  // the lowest bit is lost
    EXPECT_EQ(m.dangle, 0xFFFF);
    AdvanceAndProduce();
    EXPECT_EQ(LocalSlot(t + 2)[0], COM_DELTANULL);
    EXPECT_EQ(CommandTime(LocalSlot(t + 2)), t + 2);

    // Executed: the turn goes back exactly 2048 units of anglefrac, and the no-change
    // command repeats it.
    oldpolltime = nextupdatetime = t + 1;
    int32_t frac = PLAYERSTATE[0].anglefrac;
    Execute();
    EXPECT_EQ(PLAYERSTATE[0].dmomx, 0x1234);
    // The angle 0xFFFF << 11 is 0x7FFF800, which is 2048 less than 2^27. Adding it under the
    // 27-bit mask therefore wraps round to a turn of -2048.
    EXPECT_EQ((frac + PLAYERSTATE[0].angle) & 0x7FFFFFF, (frac - 2048) & 0x7FFFFFF);
    NextTic();
    Execute();
    EXPECT_EQ(PLAYERSTATE[0].dmomx, 0x1234);
    EXPECT_EQ(PLAYERSTATE[0].angle, 0xFFFF << 11);
}

TEST_F(CommandRing, InputOlderThanThreeCommandsStopsMovingButKeepsItsButtons) {
    int32_t t = controlupdatetime;
    controlbuf = {0x400, 0, 0};
    buttonbits = 1 << bt_attack;
    lastpolltime = t;  // sampled now, then the frame stalls for six tics
    ISR_SetTime(GetTicCount() + 6);
    UpdateClientControls();
    ASSERT_EQ(controlupdatetime, t + 6);
    MoveType first = ReadMove(LocalSlot(t));
    EXPECT_EQ(first.type, COM_DELTA);
    EXPECT_EQ(first.momx, 0x200);
    for (int32_t k : {1, 2, 3}) EXPECT_EQ(LocalSlot(t + k)[0], COM_DELTANULL) << k;
    // At t + 4 the sample is four commands old, past the limit of three, so a full move with zero
    // momentum goes out. The one at t + 5 equals it and shrinks to a no-change command.
    MoveType stale = ReadMove(LocalSlot(t + 4));
    EXPECT_EQ(stale.type, COM_DELTA);
    EXPECT_EQ(stale.momx, 0);
    EXPECT_EQ(stale.buttons, 1 << bt_attack);
    EXPECT_EQ(LocalSlot(t + 5)[0], COM_DELTANULL);
}

TEST_F(CommandRing, AChatTextTravelsAsItsFirst32Characters) {
    int32_t t = controlupdatetime;
    std::string text(40, 'x');
    AddTextMessage(text, 40, MSG_DIRECTED_TO_ALL);
    COM_TextType sent = ReadText(LocalSlot(t));
    EXPECT_EQ(sent.type, COM_TEXT);
    EXPECT_EQ(std::string(sent.string), std::string(32, 'x'));
    EXPECT_EQ(sent.towho, MSG_DIRECTED_TO_ALL);
    // However long the text is, it takes up exactly one command time.
    EXPECT_EQ(controlupdatetime, t + 1);
}

TEST_F(CommandRing, ASecondRespawnRequestIsIgnored) {
    // The flag is global: it is cleared here so that the first request counts, and again at the
    // end because that request leaves it set.
    respawnactive = 0;
    int32_t t = controlupdatetime;
    AddRespawnCommand();
    AddRespawnCommand();
    EXPECT_EQ(LocalSlot(t)[0], COM_RESPAWN);
    EXPECT_EQ(controlupdatetime, t + 1);
    respawnactive = 0;
}

TEST_F(CommandRing, AnUnknownCommandIsFatal) {
    std::array<byte, 16> pkt{};
    pkt[0] = 2;
    EXPECT_FATAL(AddClientPacket(pkt, 0), "AddClientPacket: Unknown packet type = 2");
}

TEST_F(CommandRing, APushKeepsItsSpeedAgainstTheCommand) {
    oldpolltime = nextupdatetime;
    PLAYERSTATE[0].dmomx = -0x100;
    PLAYERSTATE[0].dmomy = 0x100;
    ob->momentumx = 0x4000;
    ob->momentumy = 0x4000;
    ob->flags |= FL_SHOVED;
    // A no-change command leaves dmomx and dmomy as set above, so x pushes against the momentum
    // and y along it. While FL_SHOVED is set the opposing part is ignored and the other is added:
    // 0x4000 + 0x100 = 0x4100. The flag lasts for this one command.
    WriteShortCommand(std::span<byte>(PlayerCmds[0][CommandIndex(oldpolltime)], 8), COM_DELTANULL,
                      oldpolltime);
    Execute();
    EXPECT_EQ(ob->momentumx, 0x4000);  // would have slowed it
    EXPECT_EQ(ob->momentumy, 0x4100);
    EXPECT_FALSE(ob->flags & FL_SHOVED);
}

TEST_F(CommandRing, SharedActionsTakeEffectWhenTheirTicRuns) {
    struct Case {
        byte type;
        bool paused;
        exit_t state;
    };
    const Case cases[] = {
        {COM_PAUSE, true, ex_stillplaying},
        {COM_UNPAUSE, false, ex_stillplaying},
        {COM_ENDGAME, false, ex_battledone},
    };
    playstate = ex_stillplaying;
    RefreshPause = true;  // the paused view was kept: nothing to rebuild
    for (const Case& c : cases) {
        oldpolltime = nextupdatetime;
        WriteShortCommand(std::span<byte>(PlayerCmds[0][CommandIndex(oldpolltime)], 8), c.type,
                          oldpolltime);
        // Pause and unpause each start from the opposite state, so the check after Execute can
        // only pass if the command changed it.
        GamePaused = c.type == COM_UNPAUSE;
        Execute();
        EXPECT_EQ(GamePaused, c.paused) << int(c.type);
        EXPECT_EQ(playstate, c.state) << int(c.type);
        NextTic();
    }
    // NextTic has run three times since the pause command's tic, so the recorded start lies three
    // tics back.
    EXPECT_EQ(pausedstartedticcount, oldpolltime - 3);
    playstate = ex_stillplaying;
    GamePaused = false;
}

TEST_F(CommandRing, WhilePausedTheUnpauseCommandStillArrives) {
    GamePaused = true;
    RefreshPause = true;
    AddPauseStateCommand(COM_UNPAUSE);
    // Adding the command moved controlupdatetime past it, so the unpause sits at the time just
    // before.
    oldpolltime = nextupdatetime = controlupdatetime - 1;
    CheckUnPause();
    EXPECT_FALSE(GamePaused);
}

}  // namespace
}  // namespace zorv
