/*
 * Checks the steps that turn the map planes into the tile map and the wall records, together with
 * the passes that rewrite or measure the planes: windows, key doors, low memory codes, level
 * height, edges, areas and the snake's path. Each test loads a small drawn map, runs the pass and
 * reads the global grids, which are indexed x first. The fixture empties the tile map, actorat and
 * sprites before each test.
 */
#include <gtest/gtest.h>

#include "level/level_fixture.h"
#include "level/setup.h"
#include "support/fatal.h"
#include "world/areas.h"
#include "world/tile_codes.h"

namespace zorv {
namespace {

using test::LevelTest;

TEST_F(LevelTest, WallsTakeTheirPicturesAndRecords) {
    Load(R"(
legend
@ = start east
# = wall 1
% = p0 40
X = exitdoor 1
map
#####
#@.%#
#..X#
#####
)");
    SetupWalls();
    EXPECT_EQ(tilemap[4][1], Wall(1));
    // The record is found by the picture's index, so the grid points into walls and all tiles of
    // one kind share an entry.
    EXPECT_EQ(actorat[4][1], &walls[1]);
    EXPECT_EQ(walls[1].which, WALL);
    EXPECT_EQ(walls[1].tile, 1);
    // Wall 40 is entry 37, picture 37.
    EXPECT_EQ(tilemap[3][1], Wall(37));
    EXPECT_EQ(actorat[3][1], &walls[37]);
    // An exit wall is drawn with its information value, 21 when it had none.
    EXPECT_EQ(tilemap[3][2], W_GetNumForName("EXIT1") | TILE_ABOVEPIC);
    EXPECT_EQ(MapSpot(3, 2, PLANE_INFO), INFO_MARKEDWALL);
    EXPECT_EQ(tilemap[1][1], 0);
    EXPECT_EQ(actorat[1][1], nullptr);
}

TEST_F(LevelTest, AWallWithAnInformationValueIsDrawnWithIt) {
    Load(R"(
legend
@ = start east
# = wall 1
A = wall 2, p2 300
map
#####
#@.A#
#####
)");
    SetupWalls();
    EXPECT_EQ(tilemap[3][1], Wall(2) | TILE_ABOVEPIC);
    EXPECT_EQ(tilemap[4][1], Wall(1));
}

TEST_F(LevelTest, AWallPictureWithoutDataIsFatal) {
    Load(R"(
legend
@ = start east
# = wall 1
map
#####
#@..#
#####
)");
    // The fixture's archive holds a full WALL1, so it has to go before the one with the empty lump
    // is opened.
    test::ForgetArchives();
    std::vector<test::TestLump> lumps{
        {"WALLSTRT", {}}, {"WALL1", {}}, {"EXITSTRT", {}}, {"ELEVSTRT", {}}};
    W_InitFile(dir.WriteArchive("empty.wad", lumps).c_str());
    EXPECT_FATAL(SetupWalls(), "The wall picture WALL1 at x=4 y=0 holds no picture");
}

TEST_F(LevelTest, AnimatedWallsShowTheirKind) {
    Load(R"(
legend
@ = start east
# = wall 1
F = p0 44
S = p0 233
map
#####
#F@S#
#####
)");
    std::vector<test::TestLump> frames;
    for (const char* first : {"FPLACE", "ANIMFW"})
        for (int i = 1; i <= 6; i++) frames.push_back({first + std::to_string(i), {1}});
    W_InitFile(dir.WriteArchive("frames.wad", frames).c_str());
    SetupAnimatedWalls();
    EXPECT_EQ(tilemap[1][1], TILE_ANIMATED | 0);
    // A code is not its record's index: 44 gives entry 41 and 233 gives entry 101, whose tile is
    // 103.
    EXPECT_EQ(actorat[1][1], &walls[41]);
    EXPECT_EQ(tilemap[3][1], TILE_ANIMATED | 13);
    EXPECT_EQ(actorat[3][1], &walls[101]);
    EXPECT_EQ(walls[101].tile, 103);
}

TEST_F(LevelTest, SkyWindowsTakeTheNearestFloor) {
    Load(R"(
legend
@ = start east
# = wall 1
a = area 12
w = wall 1, p2 13
map
########
#aw#w#@#
########
)");
    SetupWindows();
    // The window at x=2 touches the floor of area 12 and takes its code, 107 + 12 = 119. The one
    // at x=4 has walls on both sides and gets the default window floor.
    EXPECT_EQ(MapSpot(2, 1, PLANE_WALLS), 119);
    EXPECT_EQ(MapSpot(4, 1, PLANE_WALLS), TILE_WINDOWFLOOR);
    // Without a sky the windows are ordinary tiles.
    EXPECT_EQ(MapSpot(2, 1, PLANE_INFO), 0);
    EXPECT_EQ(tilemap[2][1] & TILE_ABOVEPIC, 0);
}

TEST_F(LevelTest, UnderASkyAWindowIsOpenToIt) {
    Load(R"(
sky 1
horizon 1
legend
@ = start east
# = wall 1
w = wall 1, p2 13
map
#####
#@w.#
#####
)");
    SetupWindows();
    EXPECT_EQ(MapSpot(2, 1, PLANE_INFO), INFO_SKYWINDOW);
    EXPECT_TRUE(tilemap[2][1] & TILE_ABOVEPIC);
}

TEST_F(LevelTest, KeyDoorsBecomeLockedDoorsWithTheirKey) {
    Load(R"(
legend
@ = start east
# = wall 1
G = p0 94
V = p0 97
map
#####
#G@V#
#####
)");
    ConvertKeyDoors();
    EXPECT_EQ(MapSpot(1, 1, PLANE_WALLS), TILE_LOCKEDDOOR);
    // The key moves to the object plane as the door's code less 65: 94 gives 29 and 97 gives 32.
    EXPECT_EQ(MapSpot(1, 1, PLANE_OBJECTS), 29);
    EXPECT_EQ(MapSpot(3, 1, PLANE_OBJECTS), 32);
}

TEST_F(LevelTest, LowMemoryMappingUsesCheaperCodes) {
    Load(R"(
legend
@ = start east
# = wall 1
b = p0 3
g = p1 110
m = p1 301
map
######
#bgm@#
######
)");
    LowMemoryMapping();
    EXPECT_EQ(MapSpot(1, 1, PLANE_WALLS), 1);
    // Object codes do not move by one common offset: 110 gains 216 while 301 gains 72.
    EXPECT_EQ(MapSpot(2, 1, PLANE_OBJECTS), 326);
    EXPECT_EQ(MapSpot(3, 1, PLANE_OBJECTS), 373);
}

TEST_F(LevelTest, TheHeightIconSetsTheLevelsHeights) {
    Load(R"(
height 12
legend
@ = start east
# = wall 1
map
#####
#@..#
#####
)");
    SetupLevelHeight();
    EXPECT_EQ(levelheight, 12);
    // 12 floors of 64 less 32 make 736, and the nominal height is 32 less again.
    EXPECT_EQ(maxheight, 736);
    EXPECT_EQ(nominalheight, 704);
    // The height icon sits in the object plane at the map's first tile, so this overwrites it.
    MapSpot(0, 0, PLANE_OBJECTS) = 98;
    EXPECT_FATAL(SetupLevelHeight(), "no level height icon .* on map");
}

TEST_F(LevelTest, TheMapsEdgeMustBeClosed) {
    Load(R"(
legend
@ = start east
# = wall 1
map
#####
#@..#
#####
)");
    CheckMapEdges();
    MapSpot(0, 1, PLANE_WALLS) = 108;
    EXPECT_FATAL(CheckMapEdges(), "The map's edge is open at x=0 y=1");
    // Closed again, so that the next failure can come only from the far column.
    MapSpot(0, 1, PLANE_WALLS) = 1;
    // An object on an edge tile counts as an opening too, though the wall plane was not changed
    // here.
    MapSpot(127, 60, PLANE_OBJECTS) = 19;
    EXPECT_FATAL(CheckMapEdges(), "The map's edge is open at x=127 y=60");
}

TEST_F(LevelTest, AreaTilesAreCountedByFloorCode) {
    Load(R"(
legend
@ = start east
# = wall 1
a = area 1
b = area 2
map
#######
#aa#b@#
#######
)");
    CountAreaTiles();
    // Counts are indexed by area, not by raw floor code: area 1 is floor code 108.
    EXPECT_EQ(numareatiles[1], 2);
    EXPECT_EQ(numareatiles[2], 1);
}

TEST_F(LevelTest, TheSnakeFollowsArrowsOnOpenFloor) {
    Load(R"(
legend
@ = start east
# = wall 1
> = arrow east
v = arrow south
P = wall 1, arrow west
map
######
#>@.v#
#P.v.#
######
)");
    // Walls go first, so that the arrow at x=1 y=2 already stands on a wall when the path is
    // gathered.
    SetupWalls();
    SetupSnakePath();
    // Four arrows less the one on a wall leave three, taken row by row: 1,1 then 4,1 then 3,2.
    ASSERT_EQ(whichpath, 3);
    EXPECT_EQ(SNAKEPATH[0].x, 1);
    EXPECT_EQ(SNAKEPATH[1].x, 4);
    EXPECT_EQ(SNAKEPATH[2].y, 2);
}

}  // namespace
}  // namespace zorv
