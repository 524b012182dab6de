/*
 * Steps doors on small drawn maps through opening, waiting, closing, blocking, locking and saving.
 * Build fills doorobjlist, tilemap and actorat; a test then works a door by its number and lets
 * Tics move it. What a door does shows in its action and position, in actorat for its doorway, and
 * in areaconnect, which counts the open ways between two areas. Tests that load a save call Reset
 * first, so that LoadDoors meets a level with walls and no doors.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/fatal.h"
#include "world/level_objects.h"

namespace zorv {
namespace {

using test::LevelObjectsTest;

// A door between two rooms, in a wall that runs north-south.
constexpr const char* kOneDoor = R"(
legend
D = door 0
map
#####
#####
#>D.#
#####
)";

// Three doors side by side between walls: one wide door.
constexpr const char* kWideDoor = R"(
legend
D = door 0
map
#####
#####
#.D.#
#.D.#
#>D.#
#####
)";

// The position of a fully open door. Sixteen steps of 4096 would make 0x10000, one more than this,
// so the last step has to be capped.
constexpr int32_t kOpen = 0xFFFF;

TEST_F(LevelObjectsTest, ADoorOpensInSixteenTicsAndClosesAfter165TicsOpen) {
    Build(kOneDoor);
    const int32_t a = Area(1, 2);
    const int32_t b = Area(3, 2);
    ASSERT_NE(a, b);
    ASSERT_EQ(doornum, 1);
    doorobj_t& d = *doorobjlist[0];
    EXPECT_TRUE(d.vertical);
    EXPECT_EQ(tilemap[2][2], DOORTILE | 0);
    EXPECT_EQ(actorat[2][2], &d);
    EXPECT_EQ(tilemap[2][1] & TILE_DOORSIDE, TILE_DOORSIDE);
    EXPECT_EQ(tilemap[2][3] & TILE_DOORSIDE, TILE_DOORSIDE);
    // The doorway takes the area of the room to its east.
    EXPECT_EQ(Area(2, 2), b);

    OperateDoor(0, 0, true);
    Tics(1);
    // The areas join with the first step of the opening, not when the door stands open, and they
    // part again when it is fully shut.
    EXPECT_EQ(areaconnect[a][b], 1);
    EXPECT_EQ(areaconnect[b][a], 1);
    Tics(14);
    EXPECT_EQ(d.action, dr_opening);
    EXPECT_EQ(d.position, 15 * 4096);
    // Fifteen sixteenths of the way is seven and a half eighths, so the door still shows picture
    // 7; picture 8 comes with the last step.
    EXPECT_EQ(d.texture, d.basetexture + 7);
    Tics(1);
    EXPECT_EQ(d.action, dr_open);
    EXPECT_EQ(d.position, kOpen);
    EXPECT_EQ(d.texture, d.basetexture + 8);
    EXPECT_EQ(actorat[2][2], nullptr);

    // The 165th tic only turns the door, and its first step back comes in the tic after. Fifteen
    // steps leave 0xFFFF - 0xF000 = 0xFFF, so it takes a sixteenth to shut it.
    Tics(164);
    EXPECT_EQ(d.action, dr_open);
    Tics(1);
    EXPECT_EQ(d.action, dr_closing);
    EXPECT_EQ(actorat[2][2], &d);
    Tics(15);
    EXPECT_EQ(d.action, dr_closing);
    EXPECT_EQ(areaconnect[a][b], 1);
    Tics(1);
    EXPECT_EQ(d.action, dr_closed);
    EXPECT_EQ(d.position, 0);
    EXPECT_EQ(d.texture, d.basetexture);
    EXPECT_EQ(areaconnect[a][b], 0);
    EXPECT_EQ(areaconnect[b][a], 0);
}

TEST_F(LevelObjectsTest, UsingAMovingDoorTurnsItBack) {
    Build(kOneDoor);
    doorobj_t& d = *doorobjlist[0];
    UseDoor(0);
    // Five tics are well inside the sixteen an opening takes, so the second use meets a door that
    // is still moving.
    Tics(5);
    UseDoor(0);
    EXPECT_EQ(d.action, dr_closing);
    Tics(1);
    UseDoor(0);
    EXPECT_EQ(d.action, dr_opening);
}

TEST_F(LevelObjectsTest, AWideDoorMovesAsOneAndWillNotCloseOnAnyoneInIt) {
    Build(kWideDoor);
    ASSERT_EQ(doornum, 3);
    for (int32_t i = 0; i < 3; i++) {
        // The top door has a wall above and a door below: vertical all the same.
        EXPECT_TRUE(doorobjlist[i]->vertical) << i;
        EXPECT_TRUE(doorobjlist[i]->flags & DF_WIDE) << i;
    }
    const int32_t a = Area(1, 3);
    const int32_t b = Area(3, 3);

    // The keys come first, then the door. Working the middle door has to move its neighbours on
    // both sides.
    OperateDoor(0, 1, true);
    Tics(16);
    for (int32_t i = 0; i < 3; i++) EXPECT_EQ(doorobjlist[i]->action, dr_open) << i;
    // Each of the three doors adds one to the count, so the areas stay joined until the last of
    // them has shut.
    EXPECT_EQ(areaconnect[a][b], 3);

    // The actor stands in the lowest doorway while the top door is used, so one blocked part has
    // to hold the whole door. The 300 tics run past the 165 after which it would close by itself.
    objtype* ob = Stand(2, 4);
    UseDoor(0);
    Tics(300);
    for (int32_t i = 0; i < 3; i++) EXPECT_EQ(doorobjlist[i]->action, dr_open) << i;

    // Emptying actorat is enough to take the actor away, because Stand puts its record in no other
    // list. The wait has long run out, so the door turns in the next tic.
    actorat[ob->tilex][ob->tiley] = nullptr;
    Tics(1);
    for (int32_t i = 0; i < 3; i++) EXPECT_EQ(doorobjlist[i]->action, dr_closing) << i;
    Tics(16);
    EXPECT_EQ(areaconnect[a][b], 0);
}

TEST_F(LevelObjectsTest, AnActorBesideADoorBlocksItOnlyWhenItReachesIntoTheDoorway) {
    struct Case {
        const char* map;
        int x, y;
        fixed at;  // x beside a vertical door, y beside a horizontal one
        bool blocked;
    };
    constexpr const char* kAcross = R"(
legend
D = door 0
map
###
###
#>#
#D#
#.#
###
)";
    // An actor blocks when its centre comes within 0x5800 of the doorway. The vertical door fills
    // x from 0x20000 to 0x2FFFF: on the west 0x20000 - 0x5800 = 0x1A800 is the first blocked
    // value, and on the east 0x30000 + 0x5800 = 0x35800 is the first free one. The horizontal door
    // in row 3 gives 0x2A800 and 0x45800 in the same way.
    const Case cases[] = {
        {kOneDoor, 1, 2, 0x1A800, true}, {kOneDoor, 1, 2, 0x1A7FF, false},
        {kOneDoor, 3, 2, 0x357FF, true}, {kOneDoor, 3, 2, 0x35800, false},
        {kAcross, 1, 2, 0x2A800, true},  {kAcross, 1, 2, 0x2A7FF, false},
        {kAcross, 1, 4, 0x457FF, true},  {kAcross, 1, 4, 0x45800, false},
    };
    for (const Case& c : cases) {
        Build(c.map);
        objtype* ob = Stand(c.x, c.y);
        (doorobjlist[0]->vertical ? ob->x : ob->y) = c.at;
        EXPECT_EQ(DoorUnBlocked(0), !c.blocked) << c.x << "," << c.y << " at " << std::hex << c.at;
    }
}

TEST_F(LevelObjectsTest, ALockedDoorOpensOnlyWithItsKey) {
    constexpr const char* kLocks = R"(
legend
G = door gold
S = door silver
L = door 0, link P
P = item plate1
D = door 0
map
###########
###########
#>G.S.L.D.#
#.#.#.#.#P#
###########
)";
    struct Case {
        int32_t door;
        int32_t keys;
        bool opens;
    };
    // Keys are bits, 1 for gold and 2 for silver, and a key for one lock does not open another.
    // The linked door stays shut even with all four bits set.
    const Case cases[] = {
        {0, 0, false}, {0, 1, true}, {1, 1, false}, {1, 2, true}, {2, 0xF, false},
    };
    for (const Case& c : cases) {
        Build(kLocks);
        OperateDoor(c.keys, c.door, true);
        EXPECT_EQ(doorobjlist[c.door]->action, c.opens ? dr_opening : dr_closed)
            << "door " << c.door << " keys " << c.keys;
    }
    // The level is the one built for the last case, in which no door moved, so door 2 is still
    // closed when the plate opens it below.
    EXPECT_EQ(doorobjlist[0]->lock, LOCK_GOLD);
    EXPECT_EQ(doorobjlist[0]->sidepic, W_GetNumForName("LOCK1"));
    EXPECT_EQ(doorobjlist[1]->lock, LOCK_SILVER);
    EXPECT_EQ(doorobjlist[2]->lock, LOCK_LINKED);
    EXPECT_EQ(doorobjlist[3]->sidepic, W_GetNumForName("SIDE8"));

    // A door that an elevator holds refuses everyone.
    doorobjlist[3]->flags |= DF_ELEVATORHELD;
    OperateDoor(0xF, 3, true);
    EXPECT_EQ(doorobjlist[3]->action, dr_closed);
    // A plate opens a linked door.
    LinkedOpenDoor(2);
    EXPECT_EQ(doorobjlist[2]->action, dr_opening);
}

TEST_F(LevelObjectsTest, ADoorWorkedByAClockStaysOpen) {
    Build(kOneDoor);
    doorobjlist[0]->flags |= DF_NOAUTOCLOSE;
    UseDoor(0);
    // Far longer than the 165 tics after which a door without the flag would start to close.
    Tics(2000);
    EXPECT_EQ(doorobjlist[0]->action, dr_open);
}

TEST_F(LevelObjectsTest, ASavedGameRestoresMovingDoorsWhereTheyWere) {
    Build(kWideDoor);
    const int32_t a = Area(1, 3);
    const int32_t b = Area(3, 3);
    UseDoor(0);
    Tics(16 + 165 + 3);  // closing, three steps in
    // Set after the closing has begun, so it does not alter the movement but must still come back
    // from the save, and on this door alone.
    doorobjlist[0]->flags |= DF_NOAUTOCLOSE;
    ASSERT_EQ(doorobjlist[2]->action, dr_closing);
    std::vector<uint8_t> section;
    SaveDoors(section);
    // Nine bytes for each door: a word that packs position and action, the flags at 4, the lock at
    // 5 and the elevator's index at 8, -1 for none.
    ASSERT_EQ(section.size(), 27u);
    // 0xFFFF less three steps, its low bits replaced by dr_closing.
    const int32_t word0 = section[0] | section[1] << 8 | section[2] << 16 | section[3] << 24;
    // 0xFFFF - 0x3000 = 0xCFFF, which becomes 0xCFFC once its two low bits are cleared for the
    // action.
    EXPECT_EQ(word0, ((kOpen - 3 * 4096) & ~3) | dr_closing);
    EXPECT_EQ(section[4], DF_WIDE | DF_NOAUTOCLOSE);
    EXPECT_EQ(static_cast<int8_t>(section[8]), -1);

    Reset();
    loadedgame = true;
    LoadDoors(section);
    loadedgame = false;
    ASSERT_EQ(doornum, 3);
    for (int32_t i = 0; i < 3; i++) {
        const doorobj_t& d = *doorobjlist[i];
        // Door 0 closed the others in its own tic, and they moved in the same tic.
        const int32_t steps = i == 0 ? 3 : 4;
        EXPECT_EQ(d.action, dr_closing) << i;
        // The two low bits given up to the action have to come back as ones: door 0 is saved with
        // 0xCFFC and loads as 0xCFFF.
        EXPECT_EQ(d.position, kOpen - steps * 4096) << i;
        EXPECT_EQ(actorat[d.tilex][d.tiley], &d) << i;
    }
    EXPECT_EQ(doorobjlist[0]->flags, DF_WIDE | DF_NOAUTOCLOSE);
    // Loading has to count each door that is not shut into areaconnect again, or the closings
    // below would take away joins that were never added.
    EXPECT_EQ(areaconnect[a][b], 3);
    // Twelve more steps make sixteen for doors 1 and 2, which had taken four, but fifteen for door
    // 0, which needs one tic more.
    Tics(12);
    EXPECT_EQ(doorobjlist[0]->action, dr_closing);
    EXPECT_EQ(doorobjlist[1]->action, dr_closed);
    Tics(1);
    for (int32_t i = 0; i < 3; i++) EXPECT_EQ(doorobjlist[i]->action, dr_closed) << i;
    EXPECT_EQ(areaconnect[a][b], 0);
}

TEST_F(LevelObjectsTest, ASavedGameWithOtherDoorsOrBadValuesIsRefused) {
    Build(kOneDoor);
    std::vector<uint8_t> section;
    SaveDoors(section);
    std::vector<uint8_t> two = section;
    // Eighteen bytes read as two whole doors, so it is the count that fails against the one door
    // on the map.
    two.insert(two.end(), section.begin(), section.end());
    Reset();
    EXPECT_FATAL(LoadDoors(two),
                 "Different number of Doors when trying to load a game doornum=1 num=2");
    std::vector<uint8_t> badlock = section;
    badlock[5] = 9;
    Reset();
    EXPECT_FATAL(LoadDoors(badlock), "the saved doors: value 9 is outside 0 to 5");
    std::vector<uint8_t> badcar = section;
    badcar[8] = 16;
    Reset();
    EXPECT_FATAL(LoadDoors(badcar), "the saved doors: value 16 is outside -1 to 15");
}

}  // namespace
}  // namespace zorv
