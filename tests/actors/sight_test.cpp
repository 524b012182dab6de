/*
 * Checks when a guard notices the player. CheckLine traces a line between two actors for a shot,
 * sight or missile; CheckSight also minds which way the guard faces; SightPlayer adds hearing and
 * ambush rules and, on success, wakes the guard into its next state. The guards stand in the
 * player's row of a straight hall, so distance, facing and what stands between decide the result.
 */
#include <gtest/gtest.h>

#include "actors/sight.h"
#include "actors/spawning.h"
#include "actors/state_driver.h"
#include "actors/state_table.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "support/actor_world.h"
#include "world/areas.h"
#include "world/doors.h"
#include "world/map.h"
#include "world/statics.h"

namespace zorv {
namespace {

// A long hall; the player stands at its west end.
constexpr const char* kHall = R"(
map
##############
#............#
#>...........#
#............#
##############
)";

class Sight : public ::testing::Test {
protected:
    Sight() : world(kHall) {
        InitStaticList();
        // Every area counts as reachable by the player, so no guard stays asleep because of its
        // area. This and madenoise are globals, which the destructor resets.
        areabyplayer.fill(true);
        p = world.SpawnPlayer(2, 2, test::kEast);
    }
    ~Sight() override {
        areabyplayer.fill(false);
        MISCVARS->madenoise = false;
    }
    objtype* Guard(int32_t tilex, int32_t mapdir, int32_t ambush = 0) {
        SpawnStand(highguardobj, tilex, 2, mapdir, ambush);
        return new_;
    }
    test::ActorWorld world;
    objtype* p;
};

TEST_F(Sight, AGuardFacingAwaySeesNothingButHearsThePlayerNearby) {
    objtype* far = Guard(8, 0);  // facing east, the player six tiles behind
    EXPECT_FALSE(CheckSight(far, p));
    EXPECT_FALSE(SightPlayer(far));
    objtype* near = Guard(5, 0);  // three tiles: near enough to hear
    EXPECT_FALSE(CheckSight(near, p));
    // Sight has just failed, so it is the short distance that wakes this one.
    EXPECT_TRUE(SightPlayer(near));
    EXPECT_TRUE(near->flags & FL_ALERTED);
    EXPECT_EQ(near->state, &s_highgrdchase1);
}

TEST_F(Sight, AnAmbushWakesOnlyBySight) {
    objtype* g = Guard(8, 0, 1);
    MISCVARS->madenoise = true;
    EXPECT_FALSE(SightPlayer(g));
    // Turned towards the player, the guard now sees what the noise could not make it notice.
    g->dir = west;
    EXPECT_TRUE(SightPlayer(g));
    EXPECT_FALSE(g->flags & FL_AMBUSH);
}

TEST_F(Sight, ASneakyGuardRisesOnlyWithinTwoTiles) {
    SpawnSneaky(6, 2);
    objtype* g = new_;
    MISCVARS->madenoise = true;
    EXPECT_FALSE(SightPlayer(g));
    // Exactly two tiles, which still counts as within reach; before this the distance was four,
    // and the noise did not help.
    p->x = g->x - 0x20000;
    EXPECT_TRUE(SightPlayer(g));
    EXPECT_EQ(g->state, &s_sneakyrise1);
    EXPECT_EQ(g->temp3, 0);
}

TEST_F(Sight, ADoorBlocksSightOnlyBeyondItsLineUntilHalfOpen) {
    doorobj_t door{};
    door.which = DOOR;
    door.vertical = true;
    doorobjlist[0] = &door;
    tilemap[6][2] = DOORTILE;
    objtype* g = Guard(9, 2);
    for (int32_t position : {0, 0x7FFF, 0x8000}) {
        // Sight runs along the middle of the row, 0x8000 into the tile, so the door must have
        // opened that far.
        door.position = position;
        EXPECT_EQ(CheckLine(g, p, SIGHT), position > 0x7FFF) << position;
    }
    door.position = 0;
    objtype* beside = Guard(6, 2);  // in the door's tile, short of its line
    beside->x -= 0x4000;
    // Guard and player are now at 6.25 and 6.06, both on the same side of the closed door.
    p->x = beside->x - 0x3000;
    p->tilex = 6;
    EXPECT_TRUE(CheckLine(p, beside, SIGHT));
    tilemap[6][2] = 0;
    doorobjlist[0] = nullptr;
}

TEST_F(Sight, AShotIsStoppedByAnotherActorButNotByItsEnds) {
    objtype* g = Guard(9, 2);
    EXPECT_TRUE(CheckLine(g, p, SHOOT));
    objtype* between = Guard(5, 2);
    EXPECT_FALSE(CheckLine(g, p, SHOOT));
    EXPECT_TRUE(CheckLine(g, p, SIGHT));
    // The guard that blocked the shot is now one end of the line, so it no longer counts as an
    // obstacle.
    EXPECT_TRUE(CheckLine(between, p, SHOOT));
}

TEST_F(Sight, ALineTooSteepIsOutForEveryKind) {
    objtype* g = Guard(4, 2);
    // One tile is 0x10000 / 0x400 = 64 height units, so two tiles away matches 128 units up.
    g->z = p->z - 0x20000 / 0x400;  // as high above as it is far away: 45 degrees
    for (int32_t kind : {SHOOT, SIGHT, MISSILE}) EXPECT_FALSE(CheckLine(g, p, kind)) << kind;
}

// A line whose end lies outside the hall's tiles never walks off the map.
TEST_F(Sight, ALineToAPlaceOffTheMapEnds) {
    objtype* g = Guard(4, 2);
    objtype* lost = Guard(6, 2);
    lost->x = 200 << 16;
    lost->y = -(3 << 16);
    tilemap[6][2] = 0;
    for (auto& column : actorat)
        for (thing_t*& t : column)
            if (t != nullptr && t->which == WALL) t = nullptr;
    // With every wall gone, nothing but the map's own bounds can end the line.
    for (int32_t x = 0; x < MAPSIZE; x++)
        for (int32_t y = 0; y < MAPSIZE; y++) tilemap[x][y] = 0;
    EXPECT_FALSE(CheckLine(g, lost, SIGHT));
}

}  // namespace
}  // namespace zorv
