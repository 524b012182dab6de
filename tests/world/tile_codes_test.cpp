/*
 * Checks how codes in the map planes are read: as walls, doors and masked walls, as exits and
 * songs, and as wall pictures. The MapTest cases write codes straight into the planes and ask the
 * lookup functions about them. The WallPictures cases build a small archive first, because there
 * the answers are lump numbers that depend on the order of the lumps. GetLumpForTile and
 * GetWallIndex are tested against each other as a round trip.
 */
#include "world/tile_codes.h"

#include <gtest/gtest.h>

#include "base/wad.h"
#include "state/game_state.h"
#include "support/fatal.h"
#include "support/test_archive.h"
#include "world/elevators.h"
#include "world/map_fixture.h"

namespace zorv {
namespace {

using test::MapTest;

TEST_F(MapTest, TilesAreClassedByTheirPlaneCodes) {
    struct Case {
        word walls, info, tile;
        bool wall, door, masked;
    };
    // The classes are not exclusive: code 34 is both wall and door. Code 120 is plain floor until
    // something else marks it, either the information plane (5 but not 3) or the top bits of the
    // tile word, 0x8000 for a door and 0xC000 for a masked wall.
    const Case cases[] = {
        {1, 0, 0, true, false, false},        {89, 0, 0, true, false, false},
        {106, 0, 0, true, false, false},      {233, 0, 0, true, false, false},
        {244, 0, 0, true, false, false},      {0, 0, 0, false, false, false},
        {108, 0, 0, false, false, false},     {34, 0, 0, true, true, false},
        {101, 0, 0, false, true, false},      {155, 0, 0, false, true, false},
        {157, 0, 0, false, false, true},      {161, 0, 0, false, false, false},
        {179, 0, 0, false, false, true},      {120, 5, 0, false, false, true},
        {120, 3, 0, false, false, false},     {120, 0, 0x8003, false, true, false},
        {120, 0, 0xC002, false, false, true},
    };
    for (const Case& c : cases) {
        // All three values are written every time, since the cases share one tile and would
        // otherwise inherit from the one before.
        MapSpot(10, 10, PLANE_WALLS) = c.walls;
        MapSpot(10, 10, PLANE_INFO) = c.info;
        tilemap[10][10] = c.tile;
        EXPECT_EQ(IsWall(10, 10), c.wall) << c.walls;
        EXPECT_EQ(IsDoor(10, 10), c.door) << c.walls << " " << c.tile;
        EXPECT_EQ(IsMaskedWall(10, 10), c.masked) << c.walls << " " << c.info;
    }
}

TEST_F(MapTest, BeyondTheMapIsWallAndNothingElse) {
    // The map is 128 tiles square, so -1 and 128 are the first coordinates outside it on either
    // side.
    for (auto [x, y] : {std::pair{-1, 5}, {128, 5}, {5, -1}, {5, 128}}) {
        EXPECT_TRUE(IsWall(x, y));
        EXPECT_FALSE(IsDoor(x, y));
        EXPECT_FALSE(IsMaskedWall(x, y));
    }
}

TEST_F(MapTest, AnExitLeadsWhereItsInformationSays) {
    MapSpot(20, 30, PLANE_OBJECTS) = 106;
    // The low byte is the map number, so 0xE401 leads to map 1. A low byte of 0xFF, as in 0xE2FF
    // below, gives -1.
    MapSpot(20, 30, PLANE_INFO) = 0xE401;
    EXPECT_EQ(GetNextMap(20, 30), 1);
    MapSpot(20, 30, PLANE_INFO) = 0xE2FF;
    EXPECT_EQ(GetNextMap(20, 30), -1);
    // A tile that is no exit finds the first exit of the map.
    MapSpot(40, 10, PLANE_OBJECTS) = 107;
    // The exit at (20, 30) is still on the map, but this one lies in an earlier row and is the one
    // found.
    MapSpot(40, 10, PLANE_INFO) = 0xE205;
    EXPECT_EQ(GetNextMap(3, 3), 5);
}

TEST_F(MapTest, AMapWithoutAnExitValueHasNoNextMap) {
    gamestate.mapon = 3;
    MapSpot(20, 30, PLANE_OBJECTS) = 106;
    EXPECT_FATAL(GetNextMap(20, 30), "GetNextMap : No exit tile on map 3\\.");
}

TEST_F(MapTest, TheSongComesFromRowZeroOnly) {
    // The same kind of code one row down is ignored, and the song stays at the default 0.
    MapSpot(9, 1, PLANE_INFO) = 0xBA03;
    EXPECT_EQ(GetSongForLevel(), 0);
    MapSpot(9, 0, PLANE_INFO) = 0xBA07;
    EXPECT_EQ(GetSongForLevel(), 7);
}

// Builds an archive in which each start marker is followed directly by its pictures, so WALL n is
// lump WALLSTRT + n. The pictures are single bytes because only their lump numbers matter.
class WallPictures : public test::ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        std::vector<test::TestLump> lumps{{"WALLSTRT", {}}};
        for (int i = 1; i <= 74; i++) lumps.push_back({"WALL" + std::to_string(i), {1}});
        lumps.push_back({"EXITSTRT", {}});
        for (int i = 1; i <= 2; i++) lumps.push_back({"EXIT" + std::to_string(i), {1}});
        lumps.push_back({"ELEVSTRT", {}});
        for (int i = 1; i <= 8; i++) lumps.push_back({"ELEV" + std::to_string(i), {1}});
        W_InitFile(dir.WriteArchive("walls.wad", lumps).c_str());
    }
};

TEST_F(WallPictures, EachWallCodeDrawsItsPictureAndMapsBackToItsEntry) {
    const int32_t wallstart = W_GetNumForName("WALLSTRT");
    EXPECT_EQ(GetLumpForTile(1), wallstart + 1);
    // Past the gap at 33 to 35 the wall pictures run three behind the codes: 36 - 3 = 33.
    EXPECT_EQ(GetLumpForTile(36), wallstart + 33);
    EXPECT_EQ(GetLumpForTile(46), wallstart + 74);
    EXPECT_EQ(GetLumpForTile(47), W_GetNumForName("EXIT1"));
    EXPECT_EQ(GetLumpForTile(72), W_GetNumForName("ELEV1"));
    EXPECT_EQ(GetLumpForTile(79), W_GetNumForName("ELEV8"));
    EXPECT_EQ(GetLumpForTile(89), wallstart + 73);
    EXPECT_EQ(elevatorstart, W_GetNumForName("ELEVSTRT"));
    for (int32_t code : {0, 33, 44, 45, 90, 108, 224}) EXPECT_EQ(GetLumpForTile(code), -1) << code;

    // Every wall code but 46 finds its own entry again: codes up to 32 are their entry, the
    // others three less.
    for (int32_t code = 1; code <= 89; code++) {
        if ((code >= 33 && code <= 35) || code == 44 || code == 45 || code == 46 ||
            (code >= 76 && code <= 79))
            continue;
        // Code 89 shows why this is no plain subtraction from the marker: it draws lump WALLSTRT +
        // 73 but belongs to entry 86.
        EXPECT_EQ(GetWallIndex(GetLumpForTile(code)), code <= 32 ? code : code - 3) << code;
    }
}

TEST_F(WallPictures, AnimatedKindsHaveFixedEntries) {
    // Kinds 0 and 3 take entries 41 and 42, the ones that codes 44 and 45 leave free because they
    // have no picture.
    EXPECT_EQ(GetWallIndex(TILE_ANIMATED | 0), 41);
    EXPECT_EQ(GetWallIndex(TILE_ANIMATED | 1), 90);
    EXPECT_EQ(GetWallIndex(TILE_ANIMATED | 3), 42);
    EXPECT_EQ(GetWallIndex(TILE_ANIMATED | 4), 92);
    EXPECT_EQ(GetWallIndex(TILE_ANIMATED | 16), 104);
    // Kinds run from 0 to 16, so 17 is the first without an entry.
    EXPECT_EQ(GetWallIndex(TILE_ANIMATED | 17), 0x8000);
}

}  // namespace
}  // namespace zorv
