/*
 * Checks how the player moves, falls, looks up and down and reacts to the tile he stands on. Some
 * tests send move commands and run whole tics; the others set the actor's fields by hand and call
 * one step directly: Thrust for movement and the tile's effects, CheckTemp2Codes for height,
 * PlayerTiltHead for pitch. The code in temp2 links these steps, as Thrust may start a fall that
 * CheckTemp2Codes then carries out over many calls. Map tables and playstate are global, so tests
 * that change them mostly put them back.
 */
#include <gtest/gtest.h>

#include "actors/states.h"
#include "battle/battle.h"
#include "gfx/resolution.h"
#include "player/player_move.h"
#include "player/player_state.h"
#include "state/play_state.h"
#include "support/actor_world.h"
#include "world/map.h"
#include "world/plates.h"
#include "world/spawn_locations.h"
#include "world/statics.h"
#include "world/tile_codes.h"

namespace zorv {
namespace {

// Open floor to the east of the start, a wall two tiles north of it.
constexpr const char* kHall = R"(
map
##########
#...#....#
#........#
#..>.....#
#........#
##########
)";

class PlayerMovement : public ::testing::Test {
protected:
    PlayerMovement() : world(kHall) { ob = world.SpawnPlayer(3, 3, test::kEast); }
    playertype& p() { return PLAYERSTATE[0]; }
    test::ActorWorld world;
    objtype* ob;
};

TEST_F(PlayerMovement, AMoveCommandWalksAndTurnsThePlayer) {
    world.Move(0, {.momx = 0x400, .dangle = 0x20});  // 1 fine angle a tic
    world.RunTics(10);
    EXPECT_GT(ob->x, (3 << 16) + 0x8000 + 0x10000);
    EXPECT_EQ(ob->angle, 10);
    EXPECT_TRUE(ob->state->condition & SF_WALKING);
    // A move holds until the next one arrives, so an empty one is needed to let go. The 40 tics
    // then give friction time to stop him.
    world.Move(0, {});
    world.RunTics(40);
    EXPECT_EQ(ob->momentumx, 0);
    EXPECT_EQ(ob->state, &s_player);
}

TEST_F(PlayerMovement, ATouchplateTriggersOncePerStay) {
    touchplatetype plate{};
    touchplate[0] = &plate;
    // The index is one more than the plate's place, because 0 means no plate: 1 stands for
    // touchplate[0] and TRIGGER[0].
    touchindices[3][3] = 1;
    TRIGGER[0] = 0;
    world.RunTics(1);
    EXPECT_EQ(TRIGGER[0], 1);
    TRIGGER[0] = 0;             // the plate's actions ran
    // z grows downward, so this is 5 above the floor.
    ob->z = nominalheight - 5;  // off the plate
    Thrust(ob);
    EXPECT_EQ(TRIGGER[0], 0);
    touchindices[3][3] = 0;
    touchplate[0] = nullptr;
}

TEST_F(PlayerMovement, APitSwallowsAPlayerThatNeitherFallsNorFlies) {
    statobj_t pit{};
    pit.which = SPRITE;
    pit.itemnumber = stat_pit;
    pit.x = ob->x;
    pit.y = ob->y;
    pit.z = ob->z;
    sprites[3][3] = &pit;
    // Mercury mode flies, so the first Thrust passes over the pit. Without the flag the same spot
    // starts the fall.
    ob->flags |= FL_MERCURY;
    Thrust(ob);
    EXPECT_EQ(ob->temp2, HEIGHT_NORMAL);
    ob->flags &= ~FL_MERCURY;
    Thrust(ob);
    EXPECT_EQ(ob->temp2, HEIGHT_PITFALL);
    EXPECT_EQ(ob->whatever, &pit);
    EXPECT_EQ(ob->momentumz, GRAVITY);

    // Down to the pit's floor, and out again only with horizontal momentum.
    for (int i = 0; i < 40; i++) CheckTemp2Codes(ob, &p());
    // He rests at the bottom however many calls follow, still in HEIGHT_PITFALL, since standing
    // still never starts the climb.
    EXPECT_EQ(ob->z, maxheight - 8);
    EXPECT_EQ(ob->temp2, HEIGHT_PITFALL);
    ob->momentumx = 0x800;
    CheckTemp2Codes(ob, &p());
    EXPECT_EQ(ob->temp2, HEIGHT_PITCLIMB);
    for (int i = 0; i < 20; i++) CheckTemp2Codes(ob, &p());
    EXPECT_EQ(ob->z, nominalheight);
    EXPECT_EQ(ob->temp2, HEIGHT_NORMAL);
    sprites[3][3] = nullptr;
}

TEST_F(PlayerMovement, ADroppedWeaponsTileIsForgottenOnceLeft) {
    p().weaponx = 3;
    p().weapony = 3;
    Thrust(ob);
    EXPECT_EQ(p().weaponx, 3);
    // Position and tile are moved together, because the tile is what tells that he has left (3,
    // 3).
    ob->x += 0x10000;
    ob->tilex = 4;
    Thrust(ob);
    EXPECT_EQ(p().weaponx, 0);
    EXPECT_EQ(p().weapony, 0);
}

TEST_F(PlayerMovement, AnExitTileEndsTheLevelForTheLocalPlayer) {
    playstate = ex_stillplaying;
    MapSpot(3, 3, PLANE_OBJECTS) = ICON_EXIT2;
    Thrust(ob);
    EXPECT_EQ(playstate, ex_completed);
    MapSpot(3, 3, PLANE_OBJECTS) = ICON_EXIT1;
    Thrust(ob);
    EXPECT_EQ(playstate, ex_secretlevel);
    playstate = ex_stillplaying;
}

TEST(PlayerBattle, AnExitSendsThePlayerBackToTheStartCrushingWhoStandsThere) {
    test::ActorWorld battle(kHall, 2);
    objtype* runner = battle.SpawnPlayer(6, 2, test::kEast);
    objtype* waiting = battle.SpawnPlayer(2, 4, test::kEast, 1);
    // The start is the tile where the second player waits, so the runner's arrival has to clear
    // it.
    FIRST = {2, 4, test::kEast};
    BATTLEMODE = 1;
    MapSpot(6, 2, PLANE_OBJECTS) = ICON_EXIT2;
    Thrust(runner);
    EXPECT_EQ(runner->tilex, 2);
    EXPECT_EQ(runner->tiley, 4);
    EXPECT_EQ(runner->x, (2 << 16) + 0x8000);
    // The runner takes over the tile's entry, and the player he crushed loses both counts of
    // health, the actor's and the player state's.
    EXPECT_EQ(actorat[2][4], runner);
    EXPECT_EQ(waiting->hitpoints, 0);
    EXPECT_EQ(PLAYERSTATE[1].health, 0);
    EXPECT_TRUE(waiting->flags & FL_GIBONDEATH);
    BATTLEMODE = 0;
}

TEST_F(PlayerMovement, EyeHeightCodesEaseTowardTheirTarget) {
    // The code, offset and old offset go in; the offset and code expected after a single call come
    // last.
    struct Case {
        int32_t code;
        int16_t from;
        int32_t old;
        int16_t after;
        int32_t code_after;
    };
    // Lowering and raising move 3 a call toward 0 and stop there: 18 becomes 15 and keeps its
    // code, while 2 would pass 0, so it ends at 0 and the code returns to HEIGHT_NORMAL.
    const Case cases[] = {
        {HEIGHT_LOWERING, 18, 0, 15, HEIGHT_LOWERING}, {HEIGHT_LOWERING, 2, 0, 0, HEIGHT_NORMAL},
        {HEIGHT_RAISING, -18, 0, -15, HEIGHT_RAISING}, {HEIGHT_RAISING, -1, 0, 0, HEIGHT_NORMAL},
        {HEIGHT_RISING, 28, 0, 30, HEIGHT_RISING},     {HEIGHT_RETURNING, 1, 0, 0, HEIGHT_NORMAL},
    };
    for (const Case& c : cases) {
        ob->temp2 = c.code;
        p().heightoffset = c.from;
        p().oldheightoffset = c.old;
        CheckTemp2Codes(ob, &p());
        EXPECT_EQ(p().heightoffset, c.after) << c.code << " from " << c.from;
        EXPECT_EQ(ob->temp2, c.code_after) << c.code << " from " << c.from;
    }
}

TEST_F(PlayerMovement, LandingStopsTheFallAndTheHeadStaysBelowTheCeiling) {
    // He is 3 above the floor and falls 5 a call, so he would end 2 below it. He is set on the
    // floor and the fall is stopped.
    ob->z = nominalheight - 3;
    ob->momentumz = 5 << 16;
    CheckTemp2Codes(ob, &p());
    EXPECT_EQ(ob->z, nominalheight);
    EXPECT_EQ(ob->momentumz, 0);

    // Small z is high up, so the ceiling sets a lowest value for z, which depends on the player's
    // height.
    ob->z = -30;
    ob->momentumz = 0;
    CheckTemp2Codes(ob, &p());
    EXPECT_EQ(ob->z, 1 - p().playerheight);
}

// Looking down: at a wall straight ahead the pitch stops at -147, over open floor it goes on.
TEST_F(PlayerMovement, LookingDownStopsShortBeforeAWall) {
    p().buttonstate[bt_horizondown] = 1;
    for (int i = 0; i < 40; i++) PlayerTiltHead(ob);
    EXPECT_EQ(p().horizon, HORIZONMIN);
    // The pitch is the horizon less 512, the level view, wrapped into 0 to 2047, so looking down
    // gives values just below 2048.
    EXPECT_EQ(ob->yzangle, (HORIZONMIN - 512) & 2047);

    ob->angle = 512;  // north: the wall at (3, 1)... two tiles on; the next tile is open
    ob->tiley = 2;    // now the wall is the neighbour
    tilemap[3][1] = 1;
    for (int i = 0; i < 5; i++) PlayerTiltHead(ob);
    // The horizon is still at its minimum from the loop above, so it is the wall that holds the
    // pitch at -147.
    EXPECT_EQ(ob->yzangle, -147 & 2047);
}

TEST_F(PlayerMovement, TheLimitLooksAtTheQuarterFacedAndTheCornersNearItsEdges) {
    // A wall north of (3, 2).
    ob->tilex = 3;
    ob->tiley = 2;
    struct Case {
        int16_t angle;
        int32_t limit;
    };
    // North is 512 and its quarter runs from 256 to 767, where the wall limits the pitch to 147.
    // Just outside, at 200 and 800, a corner still counts and gives 238. At 900 the view is clear
    // of it and the limit is 512.
    const Case cases[] = {{0, 512},   {200, 238}, {300, 147},  {767, 147},
                          {800, 238}, {900, 512}, {1024, 512}, {1536, 512}};
    tilemap[3][1] = 1;
    for (const Case& c : cases) {
        ob->angle = c.angle;
        // Returns its result in the global dTopYZANGLELIMIT, worked out from the tile and angle
        // alone.
        FinddTopYZANGLELIMITvalue(ob);
        EXPECT_EQ(dTopYZANGLELIMIT, c.limit) << c.angle;
    }
}

TEST_F(PlayerMovement, LookUpAndDownOffsetThePitchWithoutMovingIt) {
    p().buttonstate[bt_lookup] = 1;
    PlayerTiltHead(ob);
    EXPECT_EQ(ob->yzangle, 80);
    // The look-up button is still down, so the two offsets of 80 cancel.
    p().buttonstate[bt_lookdown] = 1;  // both: level again
    PlayerTiltHead(ob);
    EXPECT_EQ(ob->yzangle, 0);
}

}  // namespace
}  // namespace zorv
