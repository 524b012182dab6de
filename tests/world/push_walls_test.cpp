/*
 * Checks how walls that slide are set up, pushed, turned, linked, saved and refused. Each test
 * builds a text map, starts a wall by hand, by plate or by its own movement, runs a counted number
 * of tics and compares position, action and the tile tables. The numbers rest on one speed, 2048
 * units a tic, which is 32 tics for a tile of 65536 units. While a wall moves, its tile in tilemap
 * is 0 and actorat points to the wall object; when it has stopped for good, it is an ordinary wall
 * again. Error tests keep the failing call inside EXPECT_FATAL.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/fatal.h"
#include "world/level_objects.h"
#include "world/plates.h"
#include "world/tile_codes.h"

namespace zorv {
namespace {

using test::LevelObjectsTest;

// The tile number sits above sixteen bits of fraction, and 0x8000 is half a tile: Centre(2) is
// 0x28000, or 163840.
constexpr fixed Centre(int tile) {
    return (tile << 16) + 0x8000;
}

// A secret wall between two rooms, pushed east into the second.
constexpr const char* kSecret = R"(
legend
P = wall 5, pushwall east
map
##########
##########
#>P.....##
##########
)";

TEST_F(LevelObjectsTest, APushedWallSlidesTwoTilesInSixtyFourTicsAndBecomesAWall) {
    Build(kSecret);
    ASSERT_EQ(pwallnum, 1);
    pwallobj_t& pw = *pwallobjlist[0];
    const int32_t a = Area(1, 2);
    const int32_t b = Area(3, 2);
    EXPECT_EQ(tilemap[2][2], Wall(5) | TILE_PUSHWALL);
    EXPECT_EQ(actorat[2][2], &pw);
    // Before it moves, the wall's tile already counts as part of the room it will be pushed into.
    EXPECT_EQ(pw.areanumber, b);
    EXPECT_EQ(Area(2, 2), b);
    EXPECT_EQ(gamestate.secrettotal, 1);

    OperatePushWall(0, east, true);
    EXPECT_EQ(pw.action, pw_pushing);
    // The tile is cleared and the two areas are joined as soon as the push begins, not when the
    // wall comes to rest.
    EXPECT_EQ(tilemap[2][2], 0);
    EXPECT_EQ(areaconnect[a][b], 1);
    EXPECT_EQ(gamestate.secretcount, 1);
    Tics(1);
    EXPECT_EQ(pw.x, Centre(2) + 2048);
    // The state counts the tics left of the 64 that two tiles take.
    EXPECT_EQ(pw.state, 63);
    // Sixteen tics in all make 32768 units, half a tile, so the centre has just reached the edge
    // of tile 3.
    Tics(15);
    EXPECT_EQ(pw.tilex, 3);
    EXPECT_EQ(actorat[2][2], &pw);  // its footprint still covers the tile it leaves
    // That makes 63 tics, one short of the end, so the wall must still be moving.
    Tics(47);
    EXPECT_EQ(pw.action, pw_pushing);
    Tics(1);
    EXPECT_EQ(pw.action, pw_pushed);
    EXPECT_EQ(pw.tilex, 4);
    EXPECT_EQ(pw.x, Centre(4));
    EXPECT_EQ(tilemap[4][2], Wall(5));
    // At rest the tile points to the shared entry for this wall picture instead of the push wall,
    // and the tiles behind it are free.
    EXPECT_EQ(actorat[4][2], &walls[GetWallIndex(Wall(5))]);
    EXPECT_EQ(actorat[3][2], nullptr);
    EXPECT_EQ(actorat[2][2], nullptr);
}

TEST_F(LevelObjectsTest, APushedWallStopsAtTheCentreOfTheTileBeforeAWall) {
    Build(R"(
legend
P = wall 5, pushwall east
map
#####
#####
#>P.#
#####
)");
    pwallobj_t& pw = *pwallobjlist[0];
    OperatePushWall(0, east, true);
    // Only one tile is free, so the push ends after 32 tics instead of 64.
    Tics(31);
    EXPECT_EQ(pw.action, pw_pushing);
    Tics(1);
    EXPECT_EQ(pw.action, pw_pushed);
    EXPECT_EQ(pw.tilex, 3);
    EXPECT_EQ(pw.x, Centre(3));
}

// A push wall in the middle of a room, free to go any way.
constexpr const char* kInARoom = R"(
legend
E = wall 5, pushwall east
A = wall 5, pushwall
L = wall 5, pushwall east, p2 1
map
#######
#######
#.....#
#>.E..#
#.....#
#######
)";

// A wall with a direction accepts a push that way only, one without takes the direction of the
// push, and one linked to a plate refuses the hand. A refused push leaves the direction and the
// secret count unchanged.
TEST_F(LevelObjectsTest, APushWallMovesOnlyTheWayItGoes) {
    struct Case {
        char wall;
        int32_t push;
        bool moves;
        int32_t dir;
    };
    const Case cases[] = {
        {'E', east, true, east}, {'E', north, false, east}, {'A', south, true, south},
        {'A', west, true, west}, {'L', east, false, east},
    };
    for (const Case& c : cases) {
        std::string map = kInARoom;
        map.replace(map.rfind("#>.E"), 4, std::string("#>.") + c.wall);
        Build(map);
        const pwallobj_t& pw = *pwallobjlist[0];
        OperatePushWall(0, c.push, true);
        EXPECT_EQ(pw.action, c.moves ? pw_pushing : pw_npushed) << c.wall << " pushed " << c.push;
        EXPECT_EQ(pw.dir, c.dir) << c.wall << " pushed " << c.push;
        EXPECT_EQ(gamestate.secretcount, c.moves ? 1 : 0) << c.wall;
    }
    // A wall worked by a plate moves when the plate fires.
    ActivatePushWall(0);
    // The level is still that of the last case, so this is the linked wall that has just refused a
    // push.
    EXPECT_EQ(pwallobjlist[0]->action, pw_pushing);
}

// A wall that stops on an arrow two tiles on, in a room with space to the south.
constexpr const char* kToAnArrow = R"(
legend
P = wall 5, pushwall east
L = wall 5, pushwall east, p2 1
a = arrow south
map
########
########
#>P.a..#
#......#
#......#
#......#
########
)";

TEST_F(LevelObjectsTest, AWallStoppingOnAnArrowWaitsToBePushedItsWayUnlessItIsWorkedByAPlate) {
    Build(kToAnArrow);
    pwallobj_t& pw = *pwallobjlist[0];
    OperatePushWall(0, east, true);
    Tics(64);
    EXPECT_EQ(pw.action, pw_npushed);
    EXPECT_EQ(pw.tilex, 4);
    EXPECT_EQ(pw.dir, south);
    EXPECT_EQ(tilemap[4][2], Wall(5) | TILE_PUSHWALL);
    EXPECT_EQ(actorat[4][2], &pw);
    // Waiting on the arrow makes the wall a new secret to find, so the total goes from 1 to 2.
    EXPECT_EQ(gamestate.secrettotal, 2);
    // Its direction is now that of the arrow, so the old way no longer moves it.
    OperatePushWall(0, east, true);
    EXPECT_EQ(pw.action, pw_npushed);
    OperatePushWall(0, south, true);
    Tics(64);
    EXPECT_EQ(pw.action, pw_pushed);
    EXPECT_EQ(pw.tiley, 4);
    EXPECT_EQ(gamestate.secretcount, 2);

    std::string locked = kToAnArrow;
    locked.replace(locked.find("#>P"), 3, "#>L");
    Build(locked);
    pwallobj_t& lw = *pwallobjlist[0];
    ActivatePushWall(0);
    Tics(64);
    EXPECT_EQ(lw.tilex, 4);
    // A wall worked by a plate does not wait on the arrow: it starts the next two tiles at once,
    // and the turn adds no secret to the total.
    EXPECT_EQ(lw.action, pw_pushing);
    EXPECT_EQ(lw.dir, south);
    Tics(64);
    EXPECT_EQ(lw.action, pw_pushed);
    EXPECT_EQ(lw.tiley, 4);
    EXPECT_EQ(gamestate.secrettotal, 1);
}

TEST_F(LevelObjectsTest, AMoveWallTravelsATileIn32TicsAndTurnsAtArrows) {
    Build(R"(
legend
M = wall 5, movewall east
a = arrow east
b = arrow west
map
#########
#########
#>a.M.b.#
#########
)");
    pwallobj_t& pw = *pwallobjlist[0];
    // A move wall is under way from set-up on, without a push, so its tile is already free.
    EXPECT_EQ(pw.action, pw_moving);
    EXPECT_EQ(tilemap[4][2], 0);
    Tics(32);
    EXPECT_EQ(pw.x, Centre(5));
    Tics(32);
    EXPECT_EQ(pw.tilex, 6);
    EXPECT_EQ(pw.dir, west);
    // Four tiles west, from the arrow at x=6 to the one at x=2, where it turns again.
    Tics(4 * 32);
    EXPECT_EQ(pw.tilex, 2);
    EXPECT_EQ(pw.dir, east);
    Tics(32);
    EXPECT_EQ(pw.x, Centre(3));
    EXPECT_EQ(pw.action, pw_moving);
}

TEST_F(LevelObjectsTest, NoWallMayReachTheMapsEdge) {
    Build(R"(
legend
M = wall 5, movewall north
map
#####
#####
#>M.#
#####
)");
    // From the centre of row 2, 48 tics make one and a half tiles and bring the wall to the edge
    // of row 1; the 49th would take it into row 0. The wall drawn in row 1 does not stop it.
    EXPECT_FATAL(Tics(49),
                 "PushWall Attempting to escape off the edge of the map It is located at x=2 y=0");

    // A pushed wall with nothing on the edge to stop it.
    Build(R"(
legend
P = wall 5, pushwall west
map
#####
#####
#.P>#
#####
)");
    // With the border wall left in place, the push would end at x=1 and never reach the edge.
    tilemap[0][2] = 0;
    OperatePushWall(0, west, true);
    EXPECT_FATAL(Tics(49), "escape off the edge of the map It is located at x=0 y=2");
}

TEST_F(LevelObjectsTest, AMapWithAMisplacedMovingWallIsRefused) {
    struct Case {
        const char* legend;
        const char* error;
    };
    const Case cases[] = {
        {"W = p1 300", "You have to place a movewall icon on a wall at x=2 y=2"},
        {"W = p1 256", "You have to place a turbomovewall icon on a wall at x=2 y=2"},
        {"W = wall 5, pushwall, p2 1", "You cannot link a pushwall which has no direction"},
    };
    for (const Case& c : cases) {
        const std::string map =
            std::string("legend\n") + c.legend + "\nmap\n#####\n#####\n#>W.#\n#####\n";
        // These maps fail during set-up itself, so Build is the call under test.
        EXPECT_FATAL(Build(map), c.error) << c.legend;
    }
}

TEST_F(LevelObjectsTest, AWallLinkedOffTheMapOrToNoPlateIsRefused) {
    struct Case {
        const char* legend;
        const char* error;
    };
    // The high byte of the plane two value is x and the low byte is y: 0x8002 is x=128, one past
    // the last column, and 0x0302 is (3, 2), which is on the map but has no plate.
    const Case cases[] = {
        {"W = wall 5, pushwall east, p2 0x8002",
         "The pushwall at x=2 y=2 is linked to x=128 y=2, outside the map"},
        {"W = wall 5, pushwall east, p2 0x0302",
         "tried to link a pushwall at x=2 y=2 to a non-existent touchplate"},
        {"W = wall 5, turbowall east, p2 0x0302",
         "tried to link a turbomovewall at x=2 y=2 to a non-existent"},
        {"W = wall 5, movewall east, p2 0x0302",
         "tried to link a movewall at x=2 y=2 to a non-existent"},
    };
    for (const Case& c : cases) {
        Build(std::string("legend\n") + c.legend + "\nmap\n#####\n#####\n#>W.#\n#####\n");
        EXPECT_FATAL(SetupPushWallLinks(), c.error) << c.legend;
    }
    // With a plate on the tile the link is made.
    touchindices[3][2] = 1;
    // The level is that of the last case, the move wall linked to (3, 2). The plate number is
    // cleared afterwards so that it does not outlast this test.
    SetupPushWallLinks();
    touchindices[3][2] = 0;
}

TEST_F(LevelObjectsTest, ASavedGameResumesAPushWhereItWas) {
    Build(kSecret);
    const int32_t a = Area(1, 2);
    const int32_t b = Area(3, 2);
    OperatePushWall(0, east, true);
    Tics(20);
    std::vector<uint8_t> section;
    SavePushWalls(section);
    ASSERT_EQ(section.size(), 18u);
    // 64 tics less the 20 already run.
    EXPECT_EQ(section[0], 44);  // tics left
    const int32_t x = section[4] | section[5] << 8 | section[6] << 16 | section[7] << 24;
    // This is 204800, an eighth of a tile into tile 3, which is why the loaded wall stands in tile
    // 3.
    EXPECT_EQ(x, Centre(2) + 20 * 2048);
    EXPECT_EQ(section[12], east);
    EXPECT_EQ(section[13], 2);
    EXPECT_EQ(section[14], pw_pushing);

    Reset();
    // The flag is set only around the load, so the tics below run as in normal play.
    loadedgame = true;
    LoadPushWalls(section);
    loadedgame = false;
    pwallobj_t& pw = *pwallobjlist[0];
    EXPECT_EQ(pw.tilex, 3);
    EXPECT_EQ(pw.x, x);
    EXPECT_EQ(pw.momentumx, 2048);
    EXPECT_EQ(pw.state, 44);
    EXPECT_EQ(tilemap[2][2], 0);
    EXPECT_EQ(actorat[3][2], &pw);
    // The opening between the rooms has to come back too, although the push that made it is not
    // repeated.
    EXPECT_EQ(areaconnect[a][b], 1);
    Tics(44);
    EXPECT_EQ(pw.action, pw_pushed);
    EXPECT_EQ(pw.tilex, 4);
    EXPECT_EQ(tilemap[4][2], Wall(5));
}

TEST_F(LevelObjectsTest, SavedPushWallsThatDoNotFitTheLevelAreRefused) {
    Build(kSecret);
    std::vector<uint8_t> section;
    SavePushWalls(section);
    std::vector<uint8_t> two = section;
    two.insert(two.end(), section.begin(), section.end());
    Reset();
    EXPECT_FATAL(LoadPushWalls(two),
                 "Different number of Push Walls when trying to load a game pwallnum=1 num=2");
    std::vector<uint8_t> edge = section;
    // The wall rests at 0x28000, so clearing this byte leaves 0x8000, the centre of column 0. The
    // allowed range runs from the start of tile 1 to the last unit of tile 126, which keeps walls
    // off the border.
    edge[6] = 0;  // x in tile 0
    Reset();
    EXPECT_FATAL(LoadPushWalls(edge),
                 "the saved push walls: value 32768 is outside 65536 to 8323071");
    std::vector<uint8_t> stuck = section;
    // The wall was saved at rest with no tics left, so marking it as moving makes the record
    // contradict itself.
    stuck[14] = pw_pushing;
    Reset();
    EXPECT_FATAL(LoadPushWalls(stuck), "The saved push wall 0 moves with no tics left in its leg");
}

}  // namespace
}  // namespace zorv
