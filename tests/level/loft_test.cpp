/*
 * Checks how LoftSprites turns the marker heights of a row of statics into real ones: -65 asks for
 * an arc, -66 for a ramp that needs a spring board. Rows go straight into the global sprites grid,
 * so the fixture clears the grids before and after each test.
 */
#include <gtest/gtest.h>

#include <array>

#include "actors/actor.h"
#include "level/setup.h"
#include "support/fatal.h"
#include "world/map.h"
#include "world/statics.h"

namespace zorv {
namespace {

// Rows of statics placed above the floor, on a level 12 floors high.
class Loft : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto& column : sprites)
            for (statobj_t*& s : column) s = nullptr;
        for (auto& column : actorat) column.fill(nullptr);
        maxheight = 736;
    }
    void TearDown() override { SetUp(); }

    // The pool index is not wound back by SetUp, so all rows of one test share the 16 statics.
    void Row(int x, int y, int count, int dx, int dy, int32_t z) {
        for (int i = 0; i < count; i++) {
            statobj_t& s = pool[used++];
            s = {};
            s.z = z;
            sprites[x + i * dx][y + i * dy] = &s;
        }
    }

    std::array<statobj_t, 16> pool{};
    int used = 0;
};

TEST_F(Loft, ThreeStaticsFormAnArcHighestInTheMiddle) {
    Row(20, 20, 3, 1, 0, -65);
    LoftSprites();
    // A smaller z is higher: the middle, at -20, stands 189 above the ends at 169.
    EXPECT_EQ(sprites[20][20]->z, 169);
    EXPECT_EQ(sprites[21][20]->z, -20);
    EXPECT_EQ(sprites[22][20]->z, 169);
}

TEST_F(Loft, ARampClimbsAwayFromItsSpringBoard) {
    Row(30, 10, 3, 0, 1, -66);
    objtype spring{};
    spring.which = ACTOR;
    spring.obclass = springobj;
    // The board is one tile past the row's end, so y=12 stays lowest and each tile away climbs
    // 189.
    actorat[30][13] = &spring;
    LoftSprites();
    EXPECT_EQ(sprites[30][12]->z, 358);
    EXPECT_EQ(sprites[30][11]->z, 169);
    EXPECT_EQ(sprites[30][10]->z, -20);
}

TEST_F(Loft, ARowThatCannotBeLoftedIsFatal) {
    Row(20, 20, 2, 1, 0, -65);
    EXPECT_FATAL(LoftSprites(), "trying to loft <3 sprites in an arc\\?\\?\\? x=20 y=20");
    // Without this the static at x=21 would remain, and the next row would again count two.
    SetUp();
    Row(20, 20, 1, 1, 0, -65);
    EXPECT_FATAL(LoftSprites(), "Sprite Lofter is confused around x=20 y=20");
    SetUp();
    Row(20, 20, 3, 1, 0, -66);
    EXPECT_FATAL(LoftSprites(),
                 "Cannot find a spring board around a ramp ascension near x=20 y=20");
}

TEST_F(Loft, ARowMayRunToTheMapsLastColumn) {
    Row(124, 5, 4, 1, 0, -65);
    LoftSprites();
    EXPECT_GT(sprites[127][5]->z, -64);
}

}  // namespace
}  // namespace zorv
