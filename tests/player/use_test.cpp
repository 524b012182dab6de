/*
 * Runs Cmd_Use for a player placed on a chosen tile and angle, and checks how doors, elevators,
 * wall switches and jumping respond. Each test builds a small text map, places the actor with
 * User, and sets buttonheld[bt_use] to tell a held button from a fresh tap. The fixture clears
 * PLAYERSTATE[0], usejump and AreJumping before each test, since they are globals.
 */
#include <gtest/gtest.h>

#include "player/buttons.h"
#include "player/player_state.h"
#include "player/player_think.h"
#include "state/settings.h"
#include "world/animated_walls.h"
#include "world/doors.h"
#include "world/elevators.h"
#include "world/level_objects.h"
#include "world/plates.h"

namespace zorv {
namespace {

constexpr int32_t kNorthAngle = 512;

class UseTest : public test::LevelObjectsTest {
protected:
    void SetUp() override {
        LevelObjectsTest::SetUp();
        PLAYERSTATE[0] = playertype{};
        locplayerstate = &PLAYERSTATE[0];
        usejump = false;
        AreJumping = false;
    }
    void TearDown() override {
        usejump = false;
        // Cleared so that the global does not carry this test's actor into the next one.
        player = nullptr;
        LevelObjectsTest::TearDown();
    }

    // Turns a standing actor into the current player. dirchoosetime 0 pairs it with
    // PLAYERSTATE[0], the state p() returns. A second call in the same test moves the global
    // player to the new actor.
    objtype* User(int x, int y, int32_t angle) {
        objtype* ob = Stand(x, y);
        ob->obclass = playerobj;
        ob->dirchoosetime = 0;
        ob->angle = static_cast<int16_t>(angle);
        player = ob;
        return ob;
    }

    playertype& p() { return PLAYERSTATE[0]; }
};

constexpr const char* kDoorAhead = R"(
legend
D = door 0
map
#####
#####
#>D.#
#####
)";

// An elevator's two cars at the ends of a hall; the car starts at the west end.
constexpr const char* kElevatorHall = R"(
legend
E = elevator 1
D = door 12
S = elevswitch
map
###########
###########
#SED.>.DES#
###########
)";

TEST_F(UseTest, TheCarsOwnDoorOpensAndTheHeldFarDoorCallsTheCar) {
    Build(kElevatorHall);
    const elevator_t& e = ELEVATOR[0];
    // From x 4 facing west the door at x 3 is used; the car is already there, so the door opens
    // and the elevator's state stays put.
    Cmd_Use(User(4, 2, 2 * kNorthAngle));  // west, at the car's door
    EXPECT_EQ(doorobjlist[e.door1]->action, dr_opening);
    EXPECT_EQ(e.state, ev_ras);

    Cmd_Use(User(6, 2, 0));  // east, at the far door
    EXPECT_EQ(doorobjlist[e.door2]->action, dr_closed);
    EXPECT_EQ(e.state, ev_doorclosing);
    EXPECT_EQ(e.nextaction, ev_mtd);
}

TEST_F(UseTest, UseOpensTheDoorFacedAndAHeldUseDoesNothingMore) {
    Build(kDoorAhead);
    objtype* ob = User(1, 2, 0);
    Cmd_Use(ob);
    EXPECT_EQ(doorobjlist[0]->action, dr_opening);
    // Twenty tics are enough for the door to open fully, so a response to the held button would
    // show as a change from dr_open.
    Tics(20);
    ASSERT_EQ(doorobjlist[0]->action, dr_open);
    p().buttonheld[bt_use] = 1;
    Cmd_Use(ob);
    EXPECT_EQ(doorobjlist[0]->action, dr_open);
}

TEST_F(UseTest, HoldingUseWithJumpingOnJumpsEverySecondTicOverOpenFloor) {
    Build(kDoorAhead);
    objtype* ob = User(2, 2, kNorthAngle * 2);  // facing west, the start tile
    usejump = true;
    ob->z = 20;
    p().buttonheld[bt_use] = 1;
    // The jump takes 15 off z, 20 to 5, and keeps the old height in oldzval. The next call only
    // clears AreJumping, which lets the third one jump again.
    Cmd_Use(ob);
    EXPECT_TRUE(AreJumping);
    EXPECT_EQ(ob->z, 5);
    EXPECT_EQ(oldzval, 20);
    Cmd_Use(ob);
    EXPECT_FALSE(AreJumping);
    EXPECT_EQ(ob->z, 5);
    Cmd_Use(ob);
    EXPECT_TRUE(AreJumping);
    // A tap still opens what is faced.
    objtype* other = User(1, 2, 0);
    // usejump is still on, yet with the button no longer held the door at (2,2) opens.
    p().buttonheld[bt_use] = 0;
    Cmd_Use(other);
    EXPECT_EQ(doorobjlist[0]->action, dr_opening);
}

constexpr const char* kSwitch = R"(
legend
S = switch off
map
#####
##S##
#.>.#
#####
)";

TEST_F(UseTest, AWallSwitchTurnsOnFiresItsPlateAndTurnsOffOnlyWhenLinked) {
    Build(kSwitch);
    // Emptying the list first makes the switch at (2,1) land in switches[0], the entry checked
    // below.
    lastswitch = switches.data();
    switches.fill({});
    SpawnSwitchThingy(2, 1);
    const word off = tilemap[2][1];
    objtype* ob = User(2, 2, kNorthAngle);
    Cmd_Use(ob);
    EXPECT_TRUE(switches[0].flags & SW_ON);
    EXPECT_EQ(tilemap[2][1], off + 1);
    EXPECT_EQ(TRIGGER[0], 1);
    // Reset by hand so that a second firing of the plate would be seen.
    TRIGGER[0] = 0;
    Cmd_Use(ob);  // a plain switch stays on
    EXPECT_EQ(tilemap[2][1], off + 1);
    EXPECT_EQ(TRIGGER[0], 0);
    switches[0].flags |= SW_LINKED;
    Cmd_Use(ob);
    EXPECT_FALSE(switches[0].flags & SW_ON);
    EXPECT_EQ(tilemap[2][1], off);
    EXPECT_EQ(TRIGGER[0], 1);
    // Too far from the switch's face: nothing.
    ob->y += 0x6000;
    // The switch is off by now, so a use that reached it would turn it on. The step back is
    // 0x6000, three eighths of a tile.
    Cmd_Use(ob);
    EXPECT_FALSE(switches[0].flags & SW_ON);
}

}  // namespace
}  // namespace zorv
