#include "world/areas.h"

#include <gtest/gtest.h>

#include "actors/actor.h"
#include "net/game_kind.h"
#include "world/map_fixture.h"
#include "world/masked_walls.h"
#include "world/statics.h"
#include "world/tile_codes.h"

namespace zorv {
namespace {

// Two floors: area 1 (code 108) and area 2 (code 109), with walls (code 1) around.
class AreaTest : public test::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        for (auto& column : actorat) column.fill(nullptr);
        for (auto& column : sprites)
            for (statobj_t*& s : column) s = nullptr;
        InitAreas();
        numareatiles.fill(0);
        FIRSTACTOR = nullptr;
        FIRSTSTAT = nullptr;
        maskednum = 0;
        PLAYER.fill(nullptr);
        numplayers = 1;
    }

    void Join(int a, int b) {
        areaconnect[a][b]++;
        areaconnect[b][a]++;
    }

    // The player object of player 0, standing in `area`.
    void PlacePlayer(int area) {
        you = {};
        you.which = ACTOR;
        you.obclass = playerobj;
        you.areanumber = static_cast<byte>(area);
        PLAYER[0] = &you;
    }

    objtype you{};
    statobj_t blocker{};
};

TEST_F(AreaTest, PlayersReachEveryAreaJoinedToTheirsAndNoOther) {
    Join(1, 2);
    Join(2, 5);
    Join(3, 4);
    PlacePlayer(1);
    ConnectAreas();
    for (int a = 0; a < MAXAREAS; a++)
        EXPECT_EQ(areabyplayer[a] != 0, a == 1 || a == 2 || a == 5) << a;

    // A second opening keeps the rooms joined when the first closes.
    Join(1, 2);
    areaconnect[1][2]--;
    areaconnect[2][1]--;
    ConnectAreas();
    EXPECT_TRUE(areabyplayer[2]);
}

TEST_F(AreaTest, TheLastFloorCodeIsAnAreaOfItsOwn) {
    // Code 154 gives area 47, the tables' last row.
    Join(46, 47);
    PlacePlayer(47);
    ConnectAreas();
    EXPECT_TRUE(areabyplayer[47]);
    EXPECT_TRUE(areabyplayer[46]);
}

TEST_F(AreaTest, ReachableStaticsAndMaskedWallsAreActiveAndOthersNot) {
    Join(1, 2);
    PlacePlayer(1);
    statobj_t near{}, far{};
    near.areanumber = 2;
    far.areanumber = 3;
    far.flags = FL_ACTIVE;
    FIRSTSTAT = &near;
    near.statnext = &far;
    maskedwallobj_t open{}, closed{};
    open.areanumber = 1;
    closed.areanumber = 4;
    closed.flags = MW_ACTIVE;
    maskobjlist[0] = &open;
    maskobjlist[1] = &closed;
    maskednum = 2;

    ConnectAreas();
    EXPECT_TRUE(near.flags & FL_ACTIVE);
    EXPECT_FALSE(far.flags & FL_ACTIVE);
    EXPECT_TRUE(open.flags & MW_ACTIVE);
    EXPECT_FALSE(closed.flags & MW_ACTIVE);
    FIRSTSTAT = nullptr;
    maskednum = 0;
}

// A 5 x 3 room of area 1 at (10..14, 10..12).
class FreeTiles : public AreaTest {
protected:
    void SetUp() override {
        AreaTest::SetUp();
        Draw(PLANE_WALLS, 9, 9, {"#######", "#.....#", "#.....#", "#.....#", "#######"},
             {{'#', 1}, {'.', 108}});
        numareatiles[1] = 15;
    }
};

TEST_F(FreeTiles, AFreeTileIsOpenFloorWithNothingOnIt) {
    EXPECT_TRUE(CheckTile(12, 11));
    EXPECT_FALSE(CheckTile(9, 11));  // a wall
    statobj_t item{};
    sprites[13][11] = &item;
    EXPECT_FALSE(CheckTile(13, 11));
    MapSpot(11, 11, PLANE_INFO) = INFO_SKYWINDOW;
    EXPECT_FALSE(CheckTile(11, 11));
    // A wall over a platform still counts as free.
    tilemap[12][12] = 5;
    EXPECT_FALSE(CheckTile(12, 12));
    MapSpot(12, 12, PLANE_INFO) = 4;
    EXPECT_TRUE(CheckTile(12, 12));
}

TEST_F(FreeTiles, APlayerFreesHisTileOnlyOutsideLevelSetUp) {
    PlacePlayer(1);
    actorat[12][11] = &you;
    EXPECT_TRUE(CheckTile(12, 11));
    insetupgame = true;
    EXPECT_FALSE(CheckTile(12, 11));
    objtype guard{};
    guard.which = ACTOR;
    guard.obclass = lowguardobj;
    actorat[12][11] = &guard;
    insetupgame = false;
    EXPECT_FALSE(CheckTile(12, 11));
}

TEST_F(FreeTiles, TheFirstTwoRowsAndColumnsAreNeverFree) {
    Draw(PLANE_WALLS, 0, 0, {"....", "...."}, {{'.', 108}});
    MapSpot(1, 5, PLANE_WALLS) = 108;
    MapSpot(2, 2, PLANE_WALLS) = 108;
    EXPECT_FALSE(CheckTile(2, 0));
    EXPECT_FALSE(CheckTile(2, 1));
    EXPECT_FALSE(CheckTile(1, 5));
    EXPECT_TRUE(CheckTile(2, 2));
}

TEST_F(FreeTiles, TheSearchTakesTheFirstFreeTileOfTheAreaInRingOrder) {
    statobj_t item{};
    sprites[12][11] = &item;
    int32_t x = 12, y = 11;
    FindEmptyTile(&x, &y);
    EXPECT_EQ(x, 11);  // the upper-left corner of the first ring
    EXPECT_EQ(y, 10);

    // With the corner and the top edge taken, the right edge comes next.
    statobj_t more[3]{};
    sprites[11][10] = &more[0];
    sprites[12][10] = &more[1];
    sprites[13][10] = &more[2];
    x = 12, y = 11;
    FindEmptyTile(&x, &y);
    EXPECT_EQ(x, 13);
    EXPECT_EQ(y, 11);
}

TEST_F(FreeTiles, TheSearchStaysInTheStartTilesArea) {
    // Area 2 beside the room is nearer, but only area 1 counts.
    MapSpot(11, 9, PLANE_WALLS) = 109;
    for (int x = 10; x <= 14; x++)
        for (int y = 10; y <= 11; y++) sprites[x][y] = &blocker;
    int32_t x = 12, y = 10;
    FindEmptyTile(&x, &y);
    // Two rings out, down the right edge.
    EXPECT_EQ(x, 14);
    EXPECT_EQ(y, 12);
    for (auto& column : sprites)
        for (statobj_t*& s : column) s = nullptr;
}

TEST_F(FreeTiles, WithNoFreeTileTheSearchEndsAtTheMapsEdge) {
    for (int x = 10; x <= 14; x++)
        for (int y = 10; y <= 12; y++) sprites[x][y] = &blocker;
    int32_t x = 12, y = 11;
    FindEmptyTile(&x, &y);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 11);
    EXPECT_EQ(Number_of_Empty_Tiles_In_Area_Around(12, 11), 0);
    for (auto& column : sprites)
        for (statobj_t*& s : column) s = nullptr;
}

TEST_F(FreeTiles, CountsTheFreeTilesOfTheAreaAroundASpot) {
    EXPECT_EQ(Number_of_Empty_Tiles_In_Area_Around(12, 11), 14);
    statobj_t item{};
    sprites[10][10] = &item;
    EXPECT_EQ(Number_of_Empty_Tiles_In_Area_Around(12, 11), 13);
    // A count of tiles the area never reaches stops at the map's edge.
    numareatiles[1] = 1000;
    EXPECT_EQ(Number_of_Empty_Tiles_In_Area_Around(12, 11), 13);
}

}  // namespace
}  // namespace zorv
