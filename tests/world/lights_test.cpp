/*
 * Turns lamps on and off in a small hall and checks the light words of the tiles around them and
 * the number of burning lamps in the area. A lamp ORs its ramps into words up to one tile away,
 * shaped by the walls near it. Turning it off clears those words except where another lamp still
 * reaches.
 */
#include <gtest/gtest.h>

#include "world/statics_fixture.h"

namespace zorv {
namespace {

using test::StaticsTest;

constexpr uint32_t K = 0xCDEFFEDC, A = 0xBA987531, A2 = 0xBA987351, B = 0x135789AB;

constexpr const char* kHall = R"(
map
#######
#>....#
#.....#
#.....#
#.....#
#.....#
#######
)";

class LightsTest : public StaticsTest {
protected:
    statobj_t* Lamp(int x, int y) {
        SpawnStatic(x, y, stat_lamp, -1);
        // The static just spawned is the last in the list, so it has to be fetched before another
        // is added.
        return LASTSTAT;
    }
    static int32_t AreaAt(int x, int y) { return MapSpot(x, y, PLANE_WALLS) - 107; }
};

TEST_F(LightsTest, ALampInOpenFloorWritesTheOpenRamps) {
    Build(kHall);
    // Has to be on before a lamp is lit, as no light word is written without it.
    lightsource = true;
    Lamp(3, 3);
    TurnOnLight(3, 3);
    EXPECT_EQ(LightsInArea[AreaAt(3, 3)], 1);
    struct Cell {
        int x, y;
        uint32_t word;
    } cells[] = {{3, 3, K}, {4, 3, B},  {2, 3, A2}, {3, 4, K}, {3, 2, K}, {2, 2, A2},
                 {4, 2, B}, {4, 4, A2}, {2, 4, B},  {5, 3, 0}, {3, 1, 0}};
    for (const Cell& c : cells) EXPECT_EQ(Light(c.x, c.y), c.word) << c.x << "," << c.y;
}

TEST_F(LightsTest, WallsAroundALampShapeItsRamps) {
    Build(kHall);
    lightsource = true;
    // South-west corner: walls west and south.
    TurnOnLight(1, 5);
    EXPECT_EQ(Light(1, 5), K);
    EXPECT_EQ(Light(0, 4), B);  // north-west
    EXPECT_EQ(Light(2, 4), A);  // north-east
    EXPECT_EQ(Light(2, 6), A);  // south-east
    EXPECT_EQ(Light(0, 6), A);  // south-west
    // South-east corner: walls east and south.
    TurnOnLight(5, 5);
    EXPECT_EQ(Light(4, 4), A2);
    EXPECT_EQ(Light(6, 4), A2);
    EXPECT_EQ(Light(6, 6), A2);
    EXPECT_EQ(Light(4, 6), B);
    // Two ramps on one word are ORed.
    TurnOnLight(2, 5);
    // The lamp at (2, 5) puts its own ramp on the word of the first lamp's tile: 0xCDEFFEDC |
    // 0xBA987351 = 0xFFFFFFDD.
    EXPECT_EQ(Light(1, 5), K | A2);
}

TEST_F(LightsTest, OneOfTwoAdjacentLampsGoingOutKeepsTheWordsNearTheOther) {
    Build(kHall);
    lightsource = true;
    Lamp(3, 3);
    Lamp(4, 3);
    TurnOnLight(3, 3);
    TurnOnLight(4, 3);
    const uint32_t here = Light(3, 3), there = Light(4, 3), beyond = Light(5, 3);
    TurnOffLight(3, 3);
    // Words within reach of the lamp at (4, 3) are kept whole, with the part that the other lamp
    // added.
    EXPECT_EQ(Light(3, 3), here);
    EXPECT_EQ(Light(4, 3), there);
    EXPECT_EQ(Light(5, 3), beyond);
    // The column west of the lamp that went out is out of the other's reach.
    EXPECT_EQ(Light(2, 2), 0u);
    EXPECT_EQ(Light(2, 3), 0u);
    EXPECT_EQ(Light(2, 4), 0u);
    EXPECT_EQ(LightsInArea[AreaAt(3, 3)], 1);
}

TEST_F(LightsTest, WithoutLightSourcingOnlyTheAreaCountChanges) {
    Build(kHall);
    statobj_t* lamp = Lamp(3, 3);
    // The light functions take the static as an integer, so the pointer is cast.
    ActivateLight(reinterpret_cast<intptr_t>(lamp));
    EXPECT_EQ(lamp->shapenum, stats[stat_lamp].picnum + 1);
    EXPECT_TRUE(lamp->flags & FL_LIGHTON);
    EXPECT_EQ(LightsInArea[AreaAt(3, 3)], 1);
    for (uint32_t w : words) ASSERT_EQ(w, 0u);
    DeactivateLight(reinterpret_cast<intptr_t>(lamp));
    EXPECT_EQ(lamp->shapenum, stats[stat_lamp].picnum);
    EXPECT_FALSE(lamp->flags & FL_LIGHTON);
    EXPECT_EQ(LightsInArea[AreaAt(3, 3)], 0);
}

}  // namespace
}  // namespace zorv
