/*
 * Runs elevators on drawn maps through set-up, rides, blocked doors, faulty maps and saves. An
 * elevator joins two cars and rests at one end; a call at a door or a switch in the car makes it
 * wait for the door there to shut, ride for a fixed time, then open the door at the other end and
 * wait for that to shut too. DF_ELEVATORHELD keeps the door shut at the end where the car is not.
 * Tics moves the doors before the elevators, so an elevator sees a door shut in the tic it
 * happens.
 */
#include <gtest/gtest.h>

#include <vector>

#include "state/play_state.h"
#include "support/fatal.h"
#include "world/level_objects.h"
#include "world/statics.h"

namespace zorv {
namespace {

using test::LevelObjectsTest;

// Two cars at the ends of a hall, each behind its door with its switch on the back wall.
constexpr const char* kTwoAreas = R"(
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

// The same, the two cars given one area.
constexpr const char* kOneArea = R"(
legend
E = elevator 1, area 40
D = door 12
S = elevswitch
map
###########
###########
#SED.>.DES#
###########
)";

constexpr int kSourceX = 2, kDestX = 8, kRow = 2;

TEST_F(LevelObjectsTest, AnElevatorsCarsDoorsAndSwitchesComeFromTheMap) {
    Build(kTwoAreas);
    ASSERT_EQ(_numelevators, 1);
    const elevator_t& e = ELEVATOR[0];
    EXPECT_EQ(e.sx, kSourceX);
    EXPECT_EQ(e.dx, kDestX);
    EXPECT_EQ(e.sy, kRow);
    EXPECT_EQ(e.door1, 0);
    EXPECT_EQ(e.door2, 1);
    EXPECT_EQ(e.esx, 1);
    EXPECT_EQ(e.edx, 9);
    EXPECT_EQ(e.esy, kRow);
    EXPECT_EQ(e.state, ev_ras);
    // -1 stands for no door and no next action, since 0 is a valid door number.
    EXPECT_EQ(e.doortoopen, -1);
    EXPECT_EQ(e.nextaction, -1);
    EXPECT_EQ(doorobjlist[0]->eindex, 0);
    EXPECT_EQ(doorobjlist[1]->eindex, 0);
    EXPECT_FALSE(doorobjlist[0]->flags & DF_ELEVATORHELD);
    // The elevator starts at its first car, so the door at the other end is held until a ride
    // arrives there.
    EXPECT_TRUE(doorobjlist[1]->flags & DF_ELEVATORHELD);
}

TEST_F(LevelObjectsTest, ARideTakes70TicsInOneArea170BetweenTwo) {
    struct Case {
        const char* map;
        int32_t ride;
    };
    // The length of the ride depends on whether the two cars share an area.
    for (const Case& c : {Case{kOneArea, 70}, Case{kTwoAreas, 170}}) {
        Build(c.map);
        elevator_t& e = ELEVATOR[0];
        OperateElevatorDoor(e.door2);
        EXPECT_EQ(e.state, ev_doorclosing);
        EXPECT_EQ(e.nextaction, ev_mtd);
        // The near door is already shut, so the wait for it ends in the first tic and the ride
        // begins.
        Tics(1);
        EXPECT_EQ(e.state, ev_mtd);
        EXPECT_EQ(e.ticcount, c.ride);
        EXPECT_EQ(e.doortoopen, e.door2);
        // These tics count the ride down to zero; the arrival takes one more, which makes 1 + 70 +
        // 1 = 72 tics in one area and 172 between two.
        Tics(c.ride);
        EXPECT_EQ(e.state, ev_mtd);
        Tics(1);
        // The state used before the ride serves again after it, now waiting for the arrival door
        // to open, stand and shut.
        EXPECT_EQ(e.state, ev_doorclosing);
        EXPECT_EQ(e.doorclosing, e.door2);
        EXPECT_EQ(doorobjlist[e.door2]->action, dr_opening);
        EXPECT_FALSE(doorobjlist[e.door2]->flags & DF_ELEVATORHELD);
    }
}

TEST_F(LevelObjectsTest, EverythingInTheCarRidesAlongAndThePlayersViewShakes) {
    Build(kTwoAreas);
    // Spawn and not Stand, because the ride has to move the actor between the area lists that are
    // checked below.
    objtype* ob = Spawn(kSourceX, kRow);
    player = ob;
    // Off the tile's centre, to show that a rider keeps its place in the car instead of being set
    // down in the middle.
    ob->x += 0x1234;
    statobj_t stat{};
    stat.which = SPRITE;
    stat.tilex = kSourceX;
    stat.tiley = kRow;
    stat.x = (kSourceX << 16) + 0x8000;
    sprites[kSourceX][kRow] = &stat;
    firstactivestat = &stat;
    SHAKETICS = 0;

    // The switch in the car sends it to the other end.
    OperateElevatorSwitch(ob, 0, 1, kRow);
    EXPECT_EQ(tilemap[1][kRow], (elevatorstart + 6) | TILE_ABOVEPIC);
    Tics(1 + 170 + 1);
    // The static lives on this test's stack, so the global list must let go of it before the test
    // ends.
    firstactivestat = nullptr;

    EXPECT_EQ(ob->tilex, kDestX);
    // The cars are six tiles apart, so x goes from 0x29234 to 0x89234.
    EXPECT_EQ(ob->x, (kDestX << 16) + 0x8000 + 0x1234);
    EXPECT_EQ(actorat[kDestX][kRow], ob);
    EXPECT_EQ(actorat[kSourceX][kRow], nullptr);
    EXPECT_EQ(ob->areanumber, Area(kDestX, kRow));
    EXPECT_EQ(firstareaactor[Area(kDestX, kRow)], ob);
    EXPECT_EQ(firstareaactor[Area(kSourceX, kRow)], nullptr);
    EXPECT_EQ(SHAKETICS, 10);
    EXPECT_EQ(stat.tilex, kDestX);
    EXPECT_EQ(stat.x, (kDestX << 16) + 0x8000);
    EXPECT_EQ(sprites[kDestX][kRow], &stat);
    EXPECT_EQ(sprites[kSourceX][kRow], nullptr);
    // The switch that sent it is idle again.
    EXPECT_EQ(tilemap[1][kRow], (elevatorstart + 5) | TILE_ABOVEPIC);
    player = nullptr;
}

TEST_F(LevelObjectsTest, ACarCalledFromTheFarDoorRestsThereOnceItsDoorHasClosedAgain) {
    Build(kTwoAreas);
    elevator_t& e = ELEVATOR[0];
    OperateElevatorDoor(e.door2);
    // One tic to start, 170 riding, one to arrive; the door opens in 16 tics from the next,
    // stays open 165 and closes in 16.
    Tics(1 + 170 + 1 + 16 + 165 + 15);
    EXPECT_EQ(e.state, ev_doorclosing);
    EXPECT_EQ(doorobjlist[e.door2]->action, dr_closing);
    // This tic shuts the door, and the elevator comes to rest in the same one, now at its far end.
    Tics(1);
    EXPECT_EQ(e.state, ev_rad);
    EXPECT_EQ(e.doorclosing, -1);

    // Now the near door calls it back.
    OperateElevatorDoor(e.door1);
    EXPECT_EQ(e.nextaction, ev_mts);
    // The far door is held as soon as the call is taken, before the car leaves, so nobody can open
    // it onto an empty shaft.
    EXPECT_TRUE(doorobjlist[e.door2]->flags & DF_ELEVATORHELD);
    Tics(1);
    EXPECT_EQ(e.state, ev_mts);
    EXPECT_EQ(e.doortoopen, e.door1);
}

TEST_F(LevelObjectsTest, ACarWhoseDoorIsBlockedStaysAndItsSwitchStaysIdle) {
    Build(kTwoAreas);
    elevator_t& e = ELEVATOR[0];
    UseDoor(e.door1);
    Tics(16);
    objtype* ob = Spawn(kSourceX, kRow);
    // Someone in the near doorway keeps that door from closing, and a ride cannot start until it
    // has shut.
    Stand(3, kRow);
    const word idle = tilemap[1][kRow];
    OperateElevatorSwitch(ob, 0, 1, kRow);
    EXPECT_EQ(e.state, ev_ras);
    EXPECT_EQ(tilemap[1][kRow], idle);
    // Calling from the far door fails the same way.
    OperateElevatorDoor(e.door2);
    EXPECT_EQ(e.state, ev_ras);
    EXPECT_EQ(e.nextaction, -1);
}

TEST_F(LevelObjectsTest, AMapWithAnElevatorMissingACarOrADoorIsRefused) {
    struct Case {
        const char* map;
        const char* error;
    };
    // Elevators are numbered from 1 without gaps, and each needs two cars, no more, with a door
    // beside each. In the second map the car at x=9 has floor at x=8, one tile short of its door.
    // In the last the cars are at x=1, 3 and 8, and the one at 8 is reported as the third.
    const Case cases[] = {
        {R"(
legend
E = elevator 1
D = door 12
map
#######
#######
#ED.>.#
#######
)",
         "Elevator 1 at x=1 y=2 has no second car"},
        {R"(
legend
E = elevator 1
D = door 12
map
###########
###########
#.ED.>.D.E#
###########
)",
         "Elevator 1 has no door beside its car at x=9 y=2"},
        {R"(
legend
E = elevator 2
D = door 12
map
###########
###########
#.ED.>.DE.#
###########
)",
         "elevator 2 at x=2 y=2 comes after a missing one"},
        {R"(
legend
E = elevator 1
D = door 12
map
###########
###########
#EDE.>.DE.#
###########
)",
         "Elevator 1 has a third car at x=8 y=2"},
    };
    for (const Case& c : cases) EXPECT_FATAL(Build(c.map), c.error) << c.error;
}

TEST_F(LevelObjectsTest, ASavedGameKeepsARideGoing) {
    Build(kTwoAreas);
    elevator_t& e = ELEVATOR[0];
    OperateElevatorDoor(e.door2);
    // One tic starts the ride and 100 of its 170 pass, which leaves the 70 saved below.
    Tics(1 + 100);
    std::vector<uint8_t> doors;
    std::vector<uint8_t> cars;
    SaveDoors(doors);
    SaveElevators(cars);
    // One elevator takes 30 bytes. The values checked here start at even offsets with the low byte
    // first, so -1 shows as 0xFF.
    ASSERT_EQ(cars.size(), 30u);
    EXPECT_EQ(cars[0], kSourceX);
    EXPECT_EQ(cars[12], 9);  // edx
    EXPECT_EQ(cars[18], 1);  // door2
    EXPECT_EQ(cars[20], ev_mtd);
    EXPECT_EQ(cars[21], 0);
    EXPECT_EQ(cars[22], 1);     // doortoopen
    EXPECT_EQ(cars[24], 0xFF);  // doorclosing -1
    EXPECT_EQ(cars[26], 70);    // ticcount
    EXPECT_EQ(cars[28], 0xFF);  // nextaction -1

    Reset();
    loadedgame = true;
    // The doors go first, because an elevator's door numbers are checked against the doors the
    // level has.
    LoadDoors(doors);
    LoadElevators(cars);
    loadedgame = false;
    ASSERT_EQ(_numelevators, 1);
    // The reference taken before Reset still holds, since ELEVATOR keeps its records in place.
    EXPECT_EQ(e.state, ev_mtd);
    EXPECT_EQ(e.ticcount, 70);
    EXPECT_TRUE(doorobjlist[1]->flags & DF_ELEVATORHELD);
    EXPECT_EQ(doorobjlist[1]->eindex, 0);
    // The 70 tics left and the one for the arrival.
    Tics(71);
    EXPECT_EQ(e.state, ev_doorclosing);
    EXPECT_EQ(doorobjlist[1]->action, dr_opening);
}

TEST_F(LevelObjectsTest, SavedElevatorsThatDoNotFitTheLevelAreRefused) {
    Build(kTwoAreas);
    std::vector<uint8_t> cars;
    SaveElevators(cars);
    std::vector<uint8_t> too_many;
    for (int i = 0; i < MAXELEVATORS + 1; i++)
        too_many.insert(too_many.end(), cars.begin(), cars.end());
    EXPECT_FATAL(LoadElevators(too_many), "up to 16 elevators");
    std::vector<uint8_t> far_door = cars;
    // The level has doors 0 and 1, so 2 is the first number past them.
    far_door[18] = 2;
    EXPECT_FATAL(LoadElevators(far_door), "the saved elevators: value 2 is outside 0 to 1");
    std::vector<uint8_t> off_map = cars;
    off_map[1] = 1;  // sx 258
    EXPECT_FATAL(LoadElevators(off_map), "value 258 is outside 0 to 127");
    std::vector<uint8_t> waiting = cars;
    // The elevator was saved at rest with its doorclosing at -1, so this state leaves it with no
    // door to wait for.
    waiting[20] = ev_doorclosing;
    EXPECT_FATAL(LoadElevators(waiting), "The saved elevator 1 waits for no door");
}

}  // namespace
}  // namespace zorv
