/*
 * Feeds keys, buttons and mouse movement to the input polls and checks what they make of them. A
 * test sets the polled state in globals, calls one stage, and reads the next: KX and KY hold the
 * keyboard's turn and forward movement, PollMove turns them into world momentum in controlbuf, and
 * PollControls queues commands. The polls keep state between calls, such as how long a key was
 * held, so the number and order of polls is part of each test.
 */
#include <gtest/gtest.h>

#include "base/fixed.h"
#include "host/host.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "player/controls.h"
#include "player/player_state.h"
#include "player/player_think.h"
#include "state/settings.h"
#include "support/actor_world.h"

namespace zorv {
namespace {

constexpr const char* kRoom = test::kSmallRoom;

class Controls : public ::testing::Test {
protected:
    // The control state is global and outlives a test, so it is cleared before each one. The
    // defaults are loaded too, since buttonscan gives the keys a test presses.
    Controls() : world(kRoom) {
        host::Reset();
        SetConfigDefaultValues();
        ResetControlState();
        buttonpoll.fill(0);
        Keystate.fill(0);
        KX = KY = MX = MY = 0;
        ob = world.SpawnPlayer(2, 1, test::kEast);
    }
    ~Controls() override {
        Keystate.fill(0);
        modemgame = 0;
    }
    test::ActorWorld world;
    objtype* ob;
};

TEST_F(Controls, ATurnKeyTurnsSlowlyForFourTicsThenFast) {
    buttonpoll[di_east] = 1;
    std::vector<int32_t> turns;
    for (int i = 0; i < 6; i++) {
        PollKeyboardMove();
        // The shift rounds negative numbers down, so -22 covers any turn from -22 to just short of
        // -21. Turning right is negative.
        turns.push_back(KX >> 16);
    }
    EXPECT_EQ(turns, (std::vector<int32_t>{-10, -10, -10, -10, -22, -22}));
    buttonpoll[bt_run] = 1;
    PollKeyboardMove();
    EXPECT_EQ(KX, -0x294000);  // 41.25 fine angles
}

TEST_F(Controls, ATurnAroundIsAHalfTurnOverFifteenPolls) {
    buttonpoll[bt_turnaround] = 1;
    int64_t total = 0;
    for (int i = 0; i < 15; i++) {
        PollKeyboardMove();
        EXPECT_EQ(KX, 0x444444) << i;
        total += KX;
        buttonpoll[bt_turnaround] = 0;  // the key need not be held
    }
    PollKeyboardMove();
    EXPECT_EQ(KX, 0);
    // 15 * 0x444444 is 0x3FFFFFC, four short of 0x4000000, and the shift drops the fraction, which
    // leaves 1023.
    EXPECT_EQ(total >> 16, 1023);  // 1024 fine angles less the table's rounding
    EXPECT_EQ(turnaround, 0);
}

TEST_F(Controls, ForwardAndStrafeBecomeWorldMomentum) {
    KY = -1536;  // forward, facing east
    PollMove();
    EXPECT_EQ(controlbuf[0], 1536);
    EXPECT_EQ(controlbuf[1], 0);
    // Cleared so that the strafe is read without the forward move before it.
    controlbuf = {0, 0, 0};
    KY = 0;
    buttonpoll[bt_strafeleft] = 1;
    PollMove();
    EXPECT_EQ(controlbuf[0], 0);
    EXPECT_EQ(controlbuf[1], -1760);  // north is -y
}

TEST_F(Controls, ADeadPlayerMovesNothingAndAsksOnceToComeBack) {
    ob->flags |= FL_DYING;
    playerdead = 1;
    respawnactive = 0;
    Keystate[buttonscan[bt_use]] = 1;
    Keystate[buttonscan[di_north]] = 1;
    // Read before the poll, which advances it: the request goes into the slot for t. The second
    // poll, with use still held, leaves the time at t + 1, so no second request is queued.
    int32_t t = controlupdatetime;
    PollControls();
    EXPECT_EQ(controlbuf, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(buttonbits, 0);
    EXPECT_EQ(LocalCmds[CommandIndex(t)][0], COM_RESPAWN);
    EXPECT_EQ(controlupdatetime, t + 1);
    PollControls();
    EXPECT_EQ(controlupdatetime, t + 1);
    playerdead = 0;
    respawnactive = 0;
}

TEST_F(Controls, ADoubleClickOfTheSecondMouseButtonPressesUse) {
    // Whether strafe and use are pressed, as two digits.
    auto poll = [] {
        buttonpoll.fill(0);
        PollMouseButtons();
        return buttonpoll[bt_strafe] * 10 + buttonpoll[bt_use];
    };
    host::SetMouseButtons(2);
    EXPECT_EQ(poll(), 10);
    host::SetMouseButtons(0);
    // The release must be polled as well, or the next press would look like the same one still
    // held.
    poll();
    host::AdvanceTicks(300);  // about 10 tics, inside the 20 of a double click
    host::SetMouseButtons(2);
    EXPECT_EQ(poll(), 11);
    EXPECT_EQ(poll(), 11);  // for as long as it is held
    host::SetMouseButtons(0);
    poll();
    // 2000 ms is about 70 tics, well past the double click's 20, so the next press counts as a
    // first click again.
    host::AdvanceTicks(2000);
    host::SetMouseButtons(2);
    poll();
    host::SetMouseButtons(0);
    poll();
    host::AdvanceTicks(1000);  // too late for a second click
    host::SetMouseButtons(2);
    EXPECT_EQ(poll(), 10);
    host::SetMouseButtons(0);
}

TEST_F(Controls, MouseLookPitchesOnlyWhereTheViewIsTheMachinesOwn) {
    usemouselook = 1;
    MousePresent = 1;
    sdl_mouse_delta_y = -30;
    PollMouseMove();
    EXPECT_GT(locplayerstate->horizon, 512);
    // The movement went into the pitch, so none of it is left to walk the player.
    EXPECT_EQ(MY, 0);

    for (boolean* shared : {&modemgame, &demorecord, &demoplayback}) {
        *shared = 1;
        locplayerstate->horizon = 512;
        // Each pass brings a new movement, so a level horizon is due to the flag and not to a
        // mouse at rest.
        sdl_mouse_delta_y = -30;
        PollMouseMove();
        EXPECT_EQ(locplayerstate->horizon, 512);
        EXPECT_EQ(MY, 0);
        *shared = 0;
    }
    usemouselook = 0;
}

TEST_F(Controls, HoldingUseJumpsOnlyInAGameOfThisMachineAlone) {
    usejump = 1;
    EXPECT_TRUE(UseJumps());
    // One flag at a time, since each must be enough by itself to stop the jump.
    for (boolean* shared : {&modemgame, &demorecord, &demoplayback}) {
        *shared = 1;
        EXPECT_FALSE(UseJumps());
        *shared = 0;
    }
    usejump = 0;
    EXPECT_FALSE(UseJumps());
}

}  // namespace
}  // namespace zorv
