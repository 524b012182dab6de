/*
 * Checks how LinkActor ties an actor to what works it, through the information value of its tile,
 * and how many spots SetupRandomActors accepts. The value names a target tile, x in the high byte
 * and y in the low one, where a touchplate, a switch or the boss location may be found. The tests
 * write that value, call LinkActor and read the flags, the boss's pointer and the map back.
 */
#include <gtest/gtest.h>

#include "actors/hazards/hazards.h"
#include "level/map_objects.h"
#include "support/fatal.h"
#include "world/statics_fixture.h"
#include "world/tile_codes.h"

namespace zorv {
namespace {

using test::StaticsTest;

// A wall fire in the north wall and a plate on the floor below it.
constexpr const char* kFireAndPlate = R"(
legend
P = item plate1
map
#####
#>..#
#.P.#
#####
)";

class LinkActorTest : public StaticsTest {
protected:
    void SetUp() override {
        StaticsTest::SetUp();
        Build(kFireAndPlate);
        SetupStatics();
        numclocks = 0;
        fire.which = ACTOR;
        fire.obclass = wallfireobj;
        // lastswitch points one past the last switch in use, so this makes the list empty.
        lastswitch = switches.data();
    }
    void TearDown() override {
        lastswitch = switches.data();
        StaticsTest::TearDown();
    }
    objtype fire{};
};

TEST_F(LinkActorTest, AnObjectLinkedToNoPlateOrOffTheMapIsRefused) {
    // The first link names tile 1,1, which has no plate; 0x9002 gives x=144, beyond the map's last
    // column, 127.
    for (word link : {word(1 << 8 | 1), word(0x9002)}) {
        MapSpot(2, 3, PLANE_INFO) = link;
        EXPECT_FATAL(LinkActor(&fire, 2, 3, EnableObject, DisableObject),
                     "tried to link an object at x=2 y=3 to a non-existent touchplate");
    }
}

TEST_F(LinkActorTest, AWallFireOnASwitchThatIsOnBurnsFromTheStartAndMarksItsWall) {
    // Plate indices start at 1, since 0 means that the tile has no plate.
    ASSERT_EQ(touchindices[2][2], 1);
    switches[0] = wall_t{};
    switches[0].tilex = 2;
    switches[0].tiley = 2;
    switches[0].flags = SW_ON;
    lastswitch = switches.data() + 1;
    MapSpot(2, 3, PLANE_INFO) = 2 << 8 | 2;
    LinkActor(&fire, 2, 3, EnableObject, DisableObject);
    EXPECT_TRUE(fire.flags & FL_ENABLED);
    EXPECT_TRUE(switches[0].flags & SW_LINKED);
    EXPECT_EQ(MapSpot(2, 3, PLANE_INFO), INFO_MARKEDWALL);

    // With the switch off the fire waits, and a floor tile keeps its link.
    objtype other = fire;
    // The copy took over FL_ENABLED from the fire above, which would hide the result.
    other.flags = 0;
    switches[0].flags = 0;
    MapSpot(3, 1, PLANE_INFO) = 2 << 8 | 2;
    LinkActor(&other, 3, 1, EnableObject, DisableObject);
    EXPECT_FALSE(other.flags & FL_ENABLED);
    EXPECT_EQ(MapSpot(3, 1, PLANE_INFO), 2 << 8 | 2);
}

TEST_F(LinkActorTest, AnObjectLinkedToTheBossLocationIsWorkedByTheBoss) {
    objtype boss{};
    boss.which = ACTOR;
    actorat[3][2] = &boss;
    MISCVARS->BEXLOC = {3, 2};
    MapSpot(1, 2, PLANE_INFO) = 3 << 8 | 2;
    LinkActor(&fire, 1, 2, EnableObject, DisableObject);
    EXPECT_EQ(boss.whatever, &fire);
    // The boss is a local, so its pointer must leave the global grid before the test ends.
    actorat[3][2] = nullptr;
}

TEST_F(StaticsTest, MoreThanAHundredRandomActorSpotsAreRefused) {
    Build(R"(
map
###
#>#
#.#
###
)");
    RANDOMACTORTYPE.fill(0);
    RANDOMACTORTYPE[lowguardobj] = 1;
    for (int i = 0; i < 101; i++) {
        // The first hundred spots fill x=10 to 109 on row 10; the last, i=100, falls on x=10 y=11,
        // and clearing that one below brings the count back to the limit.
        MapSpot(10 + i % 100, 10 + i / 100, PLANE_OBJECTS) = 122;
        MapSpot(10 + i % 100, 10 + i / 100, PLANE_WALLS) = 108;  // a floor of area 1
    }
    EXPECT_FATAL(SetupRandomActors(), "Max random actors \\(100\\) exceeded");
    MapSpot(10, 11, PLANE_OBJECTS) = 0;
    SetupRandomActors();  // a hundred are placed
    RANDOMACTORTYPE.fill(0);
}

}  // namespace
}  // namespace zorv
