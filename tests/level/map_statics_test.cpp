/*
 * Checks how the object plane becomes statics and how lights get their first state. SetupStatics
 * places the items and counts the level totals; SetupLights then decides which of them burn,
 * following links to plates and switches, so it has to run second. Illuminate spreads the light
 * from those that are lit.
 */
#include <gtest/gtest.h>

#include "level/map_objects.h"
#include "support/fatal.h"
#include "world/statics_fixture.h"

namespace zorv {
namespace {

using test::StaticsTest;

constexpr const char* kItems = R"(
legend
m = item monkmeal
b = item basin
w = item bat
u = item mushroom
t = item tree
y = item ylight
T = item torch
L = item lamp
map
##########
#>mbwutyT#
#.....L..#
##########
)";

TEST_F(StaticsTest, TheObjectPlanePlacesStaticsAndCountsTheLevelTotals) {
    Build(kItems);
    SetupStatics();
    const std::vector<statobj_t*> all = Statics();
    ASSERT_EQ(all.size(), 8u);
    const stat_t kinds[] = {stat_monkmeal, stat_healingbasin, stat_bat,   stat_mushroom,
                            stat_tree,     stat_ylight,       stat_torch, stat_lamp};
    // Statics are listed row by row: a scan by columns would put the lamp at x=6 y=2 sixth, not
    // last.
    for (size_t i = 0; i < all.size(); i++) EXPECT_EQ(all[i]->itemnumber, kinds[i]) << i;
    EXPECT_EQ(sprites[2][1], all[0]);
    EXPECT_EQ(all[7]->tilex, 6);
    EXPECT_EQ(all[7]->tiley, 2);
    EXPECT_EQ(gamestate.healthtotal, 2);      // meal and basin
    EXPECT_EQ(gamestate.missiletotal, 1);     // bat
    EXPECT_EQ(gamestate.supertotal, 1);       // mushroom
    EXPECT_EQ(gamestate.democratictotal, 2);  // basin and mushroom
    EXPECT_EQ(gamestate.planttotal, 1);

    SetupLights();
    // Ceiling lights and torches are lit; a lamp without a link too.
    for (statobj_t* s : {all[5], all[6], all[7]}) EXPECT_TRUE(s->flags & FL_LIGHTON);
    EXPECT_FALSE(all[0]->flags & FL_LIGHTON);

    lightsource = true;
    Illuminate();
    // Floor codes start at 107, so the code less 107 is the area's index; its three lights are the
    // three lit statics.
    EXPECT_EQ(LightsInArea[MapSpot(6, 2, PLANE_WALLS) - 107], 3);
    EXPECT_NE(Light(6, 2), 0u);
}

constexpr const char* kLinkedLamps = R"(
legend
P = item plate1
Q = item plate2
A = item lamp, link P
B = item lamp, link Q
map
########
#>P.Q..#
#.A.B..#
########
)";

TEST_F(StaticsTest, ALampLinkedToAPlateStartsLitAndOneLinkedToASwitchThatIsOffStartsDark) {
    Build(kLinkedLamps);
    SetupStatics();
    ASSERT_EQ(touchindices[2][1], 1);
    ASSERT_EQ(touchindices[4][1], 2);
    // A switch that is off stands on the second plate's tile.
    switches[0] = wall_t{};
    switches[0].tilex = 4;
    switches[0].tiley = 1;
    // One past the single switch, so that the search for a linked switch finds it.
    lastswitch = switches.data() + 1;
    SetupLights();
    statobj_t* a = sprites[2][2];
    statobj_t* b = sprites[4][2];
    EXPECT_TRUE(a->flags & FL_LIGHTON);
    EXPECT_EQ(a->shapenum, stats[stat_lamp].picnum);
    // linked_to counts from 0 while touchindices counts from 1: plate 1 is stored as 0 and plate 2
    // as 1.
    EXPECT_EQ(a->linked_to, 0);
    EXPECT_FALSE(b->flags & FL_LIGHTON);
    // The dark picture of the lamp is the one just before its lit picture.
    EXPECT_EQ(b->shapenum, stats[stat_lamp].picnum - 1);
    EXPECT_EQ(b->linked_to, 1);
    EXPECT_TRUE(switches[0].flags & SW_LINKED);
    lastswitch = switches.data();
}

TEST_F(StaticsTest, ALightLinkedToNoPlateOrOffTheMapIsRefused) {
    Build(kLinkedLamps);
    SetupStatics();
    // Tile 3,1 lies between the two plates and has none; 0xC801 gives x=200, off the map.
    for (word link : {word(3 << 8 | 1), word(0xC801)}) {
        MapSpot(2, 2, PLANE_INFO) = link;
        EXPECT_FATAL(SetupLights(),
                     "tried to link a light at x=2 y=2 to a non-existent touchplate");
    }
}

TEST_F(StaticsTest, CollectorItemsComeOnlyWhenTheBattleSaysSo) {
    Build(R"(
legend
c = item collector
map
#####
#>cc#
#####
)");
    SetupStatics();
    // The collectors were skipped, so the second SetupStatics starts with no statics and both
    // counted items come from it.
    EXPECT_EQ(statcount, 0);
    gamestate.SpawnCollectItems = true;
    SetupStatics();
    EXPECT_EQ(BATTLE_NumCollectorItems, 2);
    EXPECT_TRUE(LASTSTAT->flags & FL_COLLECTITEM);
    EXPECT_LT(LASTSTAT->hitpoints, 11);
}

}  // namespace
}  // namespace zorv
