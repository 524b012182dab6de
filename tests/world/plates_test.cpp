#include <gtest/gtest.h>

#include <vector>

#include "support/fatal.h"
#include "world/level_objects.h"
#include "world/plates.h"
#include "world/statics.h"

namespace zorv {
namespace {

class PlatesTest : public test::LevelObjectsTest {
protected:
    void SetUp() override {
        LevelObjectsTest::SetUp();
        // Other tests of this program leave their statics behind.
        FIRSTSTAT = LASTSTAT = nullptr;
        firstactivestat = lastactivestat = nullptr;
    }

    // The level as set-up builds it: the clocks take the first plate numbers.
    void Current(std::string_view source) {
        current = source;
        gamestate = gametype{};
        Reset();
        SetupClocks();
        insetupgame = true;
        SetupDoors();
        SetupPushWalls();
        FixDoorAreaNumbers();
        insetupgame = false;
    }

    // The floor plate at (x, y) takes the next plate number, as a plate sign does.
    void Plate(int x, int y) { touchindices[x][y] = static_cast<byte>(++lasttouch); }

    objtype* Walker(int x, int y) {
        objtype* ob = Stand(x, y);
        ob->obclass = playerobj;
        PLAYER[0] = ob;
        numplayers = 1;
        return ob;
    }

    // The player steps on the plate under it.
    void StepOn(objtype* ob) {
        const int32_t index = touchindices[ob->tilex][ob->tiley];
        if (index != 0) TRIGGER[index - 1] = 1;
    }

    void MoveTo(objtype* ob, int x) { ob->tilex = static_cast<byte>(x); }

    void Tic() {
        TriggerStuff();
        Tics(1);
    }
};

// A plate in the first room works the door into the second.
constexpr const char* kPlateDoor = R"(
legend
A = floor
D = door 0, link A
map
########
########
#>A..D.#
########
)";

TEST_F(PlatesTest, ALinkedDoorOpensAtEveryStepOnItsPlateOnceThePlayerHasSteppedOff) {
    Current(kPlateDoor);
    Plate(2, 2);
    SetupDoorLinks();
    ASSERT_EQ(numactions[0], 1);
    EXPECT_EQ(touchplate[0]->action, touchactions[TA_LINKEDOPENDOOR]);
    EXPECT_EQ(touchplate[0]->swapaction, touchactions[TA_LINKEDOPENDOOR]);
    doorobj_t& door = *doorobjlist[0];
    objtype* ob = Walker(2, 2);

    StepOn(ob);
    Tic();
    EXPECT_EQ(door.action, dr_opening);
    EXPECT_EQ(touchplate[0]->done, 1);
    Tics(20);
    ASSERT_EQ(door.action, dr_open);
    // Standing on: nothing more happens.
    StepOn(ob);
    Tic();
    EXPECT_EQ(TRIGGER[0], 1);
    EXPECT_GT(door.ticcount, 1);
    // Off, and on again: the door's time open starts again.
    MoveTo(ob, 3);
    Tic();
    EXPECT_EQ(TRIGGER[0], 0);
    EXPECT_EQ(touchplate[0]->done, 0);
    MoveTo(ob, 2);
    StepOn(ob);
    Tic();
    EXPECT_EQ(door.action, dr_open);
    EXPECT_EQ(door.ticcount, 1);
}

// A secret wall that the plate sets sliding once.
constexpr const char* kPlateWall = R"(
legend
A = floor
P = wall 5, pushwall east, link A
map
########
########
#>A.P..#
########
)";

TEST_F(PlatesTest, APlateOfOneShotActionsIsSpentAfterItsFirstFiring) {
    Current(kPlateWall);
    Plate(2, 2);
    SetupPushWallLinks();
    objtype* ob = Walker(2, 2);
    StepOn(ob);
    Tic();
    EXPECT_EQ(pwallobjlist[0]->action, pw_pushing);
    EXPECT_EQ(touchplate[0]->action, nullptr);
    EXPECT_EQ(touchplate[0]->complete, 1);
    Tics(100);
    const int32_t x = pwallobjlist[0]->tilex;
    MoveTo(ob, 1);
    Tic();
    EXPECT_EQ(TRIGGER[0], 0);
    MoveTo(ob, 2);
    StepOn(ob);
    Tic();
    EXPECT_EQ(pwallobjlist[0]->tilex, x);
    EXPECT_EQ(pwallobjlist[0]->action, pw_pushed);
}

// A clock that opens a door at 0:05 and closes it at 0:10.
constexpr const char* kClockDoor = R"(
legend
C = clock D
D = door 0, time 0:05
E = time 0:10
map
########
########
#>.C.DE#
########
)";

TEST_F(PlatesTest, AClockOpensItsDoorAtTheStartTimeAndClosesItAtTheEndTime) {
    Current(kClockDoor);
    ASSERT_EQ(numclocks, 1);
    EXPECT_EQ(Clocks[0].time1, 5 * 35);
    EXPECT_EQ(Clocks[0].time2, 10 * 35);
    EXPECT_EQ(Clocks[0].points_to_tilex, 5);
    EXPECT_EQ(Clocks[0].linkindex, 0);
    SetupDoorLinks();
    doorobj_t& door = *doorobjlist[0];
    EXPECT_EQ(door.lock, LOCK_LINKED);
    EXPECT_TRUE(door.flags & DF_NOAUTOCLOSE);
    EXPECT_EQ(touchplate[0]->clocktype, 1);

    TRIGGER[0] = 1;
    Tic();
    Tics(200);
    EXPECT_EQ(door.action, dr_open);  // it never closes by itself
    Tic();                            // the clock re-arms
    TRIGGER[0] = 1;
    Tic();
    EXPECT_EQ(door.action, dr_closing);
}

TEST_F(PlatesTest, ClockTimesAreMinutesAndSecondsInBcdAndASixtiethSecondIsFatal) {
    Current(R"(
legend
C = p1 121, p2 770
T = p2 304
E = p2 512
map
######
######
#>CTE#
######
)");
    ASSERT_EQ(numclocks, 1);
    EXPECT_EQ(Clocks[0].time1, 3150);
    EXPECT_EQ(Clocks[0].time2, 4200);

    MapSpot(3, 2, PLANE_INFO) = 0x0060;
    numclocks = 0;
    lasttouch = 0;
    EXPECT_FATAL(SetupClocks(), "seconds of clock time must be below 0x5a");
}

TEST_F(PlatesTest, MapsThatOverfillThePlateTablesOrLinkOffTheMapAreRefused) {
    Current(kPlateDoor);
    MapSpot(5, 2, PLANE_INFO) = 0xC802;  // x 200
    EXPECT_FATAL(SetupDoorLinks(), "tried to link a door at x=5 y=2 to a non-existent touchplate");
    lasttouch = MAXTOUCHPLATES + 1;
    EXPECT_FATAL(SetupDoorLinks(), "Too many touchplates");
}

TEST_F(PlatesTest, TheSavedPlatesKeepWhichActionsAreArmedAndWhichInversesWait) {
    Current(kPlateDoor);
    Plate(2, 2);
    Plate(3, 2);
    SetupDoorLinks();
    Link_To_Touchplate(3, 2, touchactions[TA_LINKEDCLOSEDOOR], nullptr, 0, 7);
    objtype* ob = Walker(2, 2);
    StepOn(ob);
    Tic();

    std::vector<uint8_t> saved;
    SaveTouchPlates(saved);
    ASSERT_EQ(saved.size(), 128u + 2 * 16u);
    EXPECT_EQ(saved[0], 1);   // plate 0 pressed
    EXPECT_EQ(saved[64], 1);  // one action on each plate
    EXPECT_EQ(saved[65], 1);
    const uint8_t first[16] = {
        TA_LINKEDOPENDOOR, TA_LINKEDOPENDOOR, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(saved.begin() + 128, saved.begin() + 144),
              std::vector<uint8_t>(std::begin(first), std::end(first)));
    EXPECT_EQ(saved[144], TA_LINKEDCLOSEDOOR);
    EXPECT_EQ(saved[145], 0xFF);
    EXPECT_EQ(saved[152], 7);  // its delay
    EXPECT_EQ(saved[153], 7);

    LoadTouchPlates(saved);
    EXPECT_EQ(totalactions, 2);
    EXPECT_EQ(touchplate[0]->triggered, 1);
    EXPECT_EQ(touchplate[0]->done, 1);
    EXPECT_EQ(touchplate[1]->action, touchactions[TA_LINKEDCLOSEDOOR]);
    EXPECT_EQ(touchplate[1]->swapaction, nullptr);
    EXPECT_EQ(touchplate[1]->ticcount, 7);
    std::vector<uint8_t> again;
    SaveTouchPlates(again);
    EXPECT_EQ(again, saved);

    saved[128 + 4] = 9;  // a door the level does not have
    EXPECT_FATAL(LoadTouchPlates(saved), "names object 9");
}

TEST_F(PlatesTest, ASavedLightThatIsGoneIsNoLongerWorked) {
    Current(kPlateDoor);
    Plate(2, 2);
    std::vector<uint8_t> saved(128 + 16, 0);
    saved[64] = 1;
    saved[128] = TA_ACTIVATELIGHT;
    saved[129] = TA_DEACTIVATELIGHT;
    saved[132] = 5;     // whichstat 5, which the level does not hold
    saved[133] = 0x80;  // a static
    LoadTouchPlates(saved);
    EXPECT_EQ(touchplate[0]->action, nullptr);
    TRIGGER[0] = 1;
    TriggerStuff();
    EXPECT_EQ(touchplate[0]->complete, 1);
}

}  // namespace
}  // namespace zorv
