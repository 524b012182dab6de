/*
 * Pushes actors around a small room with a pillar and checks how ActorMovement and the checks
 * beneath it resolve each step. ActorMovement caps the momentum, tries the step, slides or bounces
 * if it is refused, and then applies friction. Other tests call ActorTryMove or a single check for
 * doors, masked walls, statics or actors, whose movement_status says whether the step may go on.
 * Those checks also act: they kill, shove, lift or ask for a door. Doors, panes, columns and push
 * walls are locals hung into global tables, so a test must unhook them before it ends.
 */
#include <gtest/gtest.h>

#include "actors/movement.h"
#include "actors/state_driver.h"
#include "actors/states.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "support/actor_world.h"
#include "world/doors.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/push_walls.h"
#include "world/statics.h"
#include "world/tile_codes.h"

namespace zorv {
namespace {

// A room 8 tiles wide with a wall pillar at (4, 2).
constexpr const char* kRoom = R"(
map
##########
#........#
#...#....#
#........#
#.......>#
##########
)";

// With a tictime of 12 the state lasts several tics, so a single call to ActorMovement does not
// re-enter it. The drawing test depends on that.
const statetype s_walk = {1, 13, 12, ActorMovement, 0, &s_walk};

class Movement : public ::testing::Test {
protected:
    // Two players, because some tests spawn a second one as number 1.
    Movement() : world(kRoom, 2) {}
    objtype* Guard(int32_t x, int32_t y) { return world.SpawnActor(lowguardobj, x, y, &s_walk); }
    test::ActorWorld world;
};

TEST_F(Movement, EnemiesAreCappedAndSlowedBoulderKeepsItsSpeed) {
    objtype* guard = Guard(2, 1);
    fixed x0 = guard->x;
    guard->momentumx = 0x3000;
    ActorMovement(guard);
    // The step is taken at the capped speed, before friction cuts the momentum for the next one.
    EXPECT_EQ(guard->x, x0 + 0x2000);
    EXPECT_EQ(guard->momentumx, 0x0F00);  // 0x2000 * 0x7800 / 0x10000

    objtype* boulder = world.SpawnActor(boulderobj, 2, 3, &s_walk);
    // Without this flag friction would change the momentum, and the missing cap could not be read
    // from it.
    boulder->flags |= FL_NOFRICTION;
    boulder->momentumx = 0x3000;
    ActorMovement(boulder);
    EXPECT_EQ(boulder->momentumx, 0x3000);
}

TEST_F(Movement, SlowMomentumStopsInsteadOfSlowing) {
    objtype* guard = Guard(2, 1);
    // Friction alone would leave 0x180 at 0xB4, so a 0 shows a real stop. The negative value
    // checks that the size counts, not the sign.
    guard->momentumx = 0x180;
    guard->momentumy = -0x1FF;
    ActorMovement(guard);
    EXPECT_EQ(guard->momentumx, 0);
    EXPECT_EQ(guard->momentumy, 0);
}

TEST_F(Movement, AWalkingEnemyIsDrawnWhereItsStateBeganAPlayerWhereItIs) {
    objtype* guard = Guard(2, 1);
    fixed drawn = guard->drawx;
    guard->momentumx = 0x1000;
    ActorMovement(guard);
    EXPECT_EQ(guard->drawx, drawn);
    // Entering a state, even the same one again, brings the drawn position up to the real one.
    NewState(guard, &s_walk);
    EXPECT_EQ(guard->drawx, guard->x);

    objtype* p = world.SpawnPlayer(2, 3, test::kEast);
    p->momentumx = 0x1000;
    ActorMovement(p);
    EXPECT_EQ(p->drawx, p->x);
}

TEST_F(Movement, CrossingATileMovesTheOccupancyAndTheArea) {
    objtype* guard = Guard(2, 1);
    // The step of 0x200 starts 0x100 short of tile 3 and ends 0x100 inside it.
    guard->x = (3 << 16) - 0x100;
    guard->momentumx = 0x200;
    ActorMovement(guard);
    EXPECT_EQ(guard->tilex, 3);
    EXPECT_EQ(actorat[3][1], guard);
    // The old tile must be emptied too, or others would still find the guard there.
    EXPECT_EQ(actorat[2][1], nullptr);
}

TEST_F(Movement, WallsRefuseAnEnemyAndMarkItBlocked) {
    objtype* guard = Guard(3, 2);
    // After the step the centre would still be 0x3000 short of the pillar; it is refused because
    // the width of the body counts.
    guard->x = (4 << 16) - 0x5000;
    guard->momentumx = 0x2000;  // into the pillar at (4, 2)
    fixed x0 = guard->x;
    ActorMovement(guard);
    EXPECT_EQ(guard->x, x0);
    EXPECT_TRUE(guard->flags & FL_BLOCKED);
    EXPECT_EQ(guard->momentumx, 0);
}

// A player just south-west of the pillar's corner, moving north-east into it.
objtype* PlayerAtTheCorner(test::ActorWorld& world, int32_t p = 0) {
    objtype* ob = world.SpawnPlayer(3, 3, test::kEast, p);
    // The gap to the pillar is 0x5800 on both axes. The diagonal step would cut both to 0x4800,
    // which is too close; holding x at 0x5800 leaves room for the y part.
    ob->x = (4 << 16) - 0x5800;
    ob->y = (3 << 16) + 0x5800;
    ob->momentumx = 0x1000;
    ob->momentumy = -0x1000;
    return ob;
}

TEST_F(Movement, APlayerSlidesAlongAWall) {
    objtype* p = PlayerAtTheCorner(world);
    fixed x0 = p->x, y0 = p->y;
    ActorMovement(p);
    EXPECT_EQ(p->x, x0);
    EXPECT_EQ(p->y, y0 - 0x1000);
    // The axis that was refused loses its momentum, so the player does not keep pressing into the
    // wall.
    EXPECT_EQ(p->momentumx, 0);
}

TEST_F(Movement, AnElastoPlayerBouncesOffWhatStopsIt) {
    objtype* p = PlayerAtTheCorner(world);
    // No friction, so the momentum after the bounce can be compared exactly.
    p->flags |= FL_ELASTO | FL_NOFRICTION;
    fixed x0 = p->x, y0 = p->y;
    ActorMovement(p);
    EXPECT_EQ(p->momentumx, 0x1000);
    // Only y is reversed: its gap grows from 0x5800 to 0x6800, which leaves room for x to go on.
    EXPECT_EQ(p->momentumy, 0x1000);  // the reflected step fits
    EXPECT_EQ(p->x, x0 + 0x1000);
    EXPECT_EQ(p->y, y0 + 0x1000);

    objtype* q = world.SpawnPlayer(3, 2, test::kEast, 1);
    q->flags |= FL_ELASTO | FL_NOFRICTION;
    q->x = (4 << 16) - 0x5800;
    q->momentumx = 0x1000;  // head on into the pillar
    ActorMovement(q);
    EXPECT_EQ(q->momentumx, -0x1000);
    EXPECT_EQ(q->momentumy, 0);
}

TEST_F(Movement, ABodyInTheAirKeepsItsMomentumUntilItLands) {
    static const statetype s_body = {0, 1, 0, ActorMovement, 0, &s_body};
    objtype* body = world.SpawnActor(lowguardobj, 2, 1, &s_body);
    body->flags |= FL_DYING;
    // Heights shrink upwards, so this is 30 units above the floor.
    body->z = nominalheight - 30;
    body->momentumx = 0x1000;
    ActorMovement(body);
    EXPECT_EQ(body->momentumx, 0x1000);
    body->z = nominalheight;
    ActorMovement(body);
    EXPECT_EQ(body->momentumx, 0x600);  // lying still: 0x1000 * 0x6000 / 0x10000
}

TEST_F(Movement, EnemiesKeepOffMarkedTilesAndNothingLeavesTheMap) {
    objtype* guard = Guard(2, 1);
    MapSpot(3, 1, PLANE_INFO) = INFO_SKYWINDOW;
    EXPECT_FALSE(ActorTryMove(guard, (3 << 16) + 0x8000, guard->y, guard->z));
    // The two bad positions are one unit before the map's start and 128 tiles in, past its far
    // edge.
    EXPECT_FALSE(ActorTryMove(guard, -1, guard->y, guard->z));
    EXPECT_FALSE(ActorTryMove(guard, guard->x, 0x800000, guard->z));
    objtype* p = world.SpawnPlayer(2, 3, test::kEast);
    // Brought into the guard's row, where the marked tile that refused the guard lets a player in.
    p->y = (1 << 16) + 0x8000;
    EXPECT_TRUE(ActorTryMove(p, (3 << 16) + 0x4000, p->y, p->z));
}

TEST_F(Movement, UnderACeilingAJumpStopsBelowIt) {
    objtype* guard = Guard(2, 1);
    guard->momentumz = -5 << 16;
    EXPECT_FALSE(ActorTryMove(guard, guard->x, guard->y, -31));
    // The move is refused, yet the height still changes: the actor is set to -28 and its rise is
    // cancelled.
    EXPECT_EQ(guard->z, -28);
    EXPECT_EQ(guard->momentumz, 0);
}

TEST_F(Movement, TwoPlayersBlockEachOtherHeadOnAndOneLandsOnTheOther) {
    objtype* a = world.SpawnPlayer(2, 3, test::kEast);
    objtype* b = world.SpawnPlayer(3, 3, test::kWest, 1);
    EXPECT_EQ(CheckOtherActors(a, b->x - 0x8000, a->y, a->z), NO_MOVEMENT);

    // Dropping from above onto b's head.
    a->x = b->x;
    // Falling 12 units from 70 above b gives 58, the height at which a comes to rest on b's head.
    // The check itself sets z and stops the fall.
    a->z = b->z - 70;
    a->momentumz = 12 << 16;
    EXPECT_EQ(CheckOtherActors(a, a->x, a->y, b->z - 58), OK_TO_CONTINUE);
    EXPECT_EQ(a->z, b->z - 58);
    EXPECT_EQ(a->momentumz, 0);
}

TEST_F(Movement, AStepOntoAColumnLiftsAPlayerWithEasedView) {
    statobj_t column{};
    column.which = SPRITE;
    column.itemnumber = stat_bcolumn;
    column.flags = FL_BLOCKING;
    column.x = (4 << 16) + 0x8000;
    column.y = (3 << 16) + 0x8000;
    column.z = 40;  // its top 18 units above the feet
    // The table now points at a local, so the entry has to be cleared before the test returns.
    sprites[4][3] = &column;
    objtype* p = world.SpawnPlayer(3, 3, test::kEast);
    p->x = column.x - 0x9000;
    EXPECT_EQ(CheckStaticObjects(p, p->x + 0x4000, p->y, p->z), OK_TO_CONTINUE);
    EXPECT_EQ(p->z, -18);
    // The body goes up by 18 at once, and the same 18 is kept here for the view to catch up with.
    EXPECT_EQ(PLAYERSTATE[0].heightoffset, 18);
    EXPECT_EQ(p->temp2, 9);  // the eye height eases down to where it was

    objtype* boulder = world.SpawnActor(boulderobj, 2, 1, &s_walk);
    boulder->y = column.y;
    boulder->x = column.x - 0x9000;
    // Moving x and y by hand does not update the tile, so it is set to match the new place.
    boulder->tilex = 3;
    boulder->tiley = 3;
    boulder->z = 0;
    column.z = 0;  // standing on the floor, as tall as the boulder
    CheckStaticObjects(boulder, boulder->x + 0x1000, boulder->y, 0);
    EXPECT_EQ(boulder->state, &s_bouldersink1);
    sprites[4][3] = nullptr;
}

TEST_F(Movement, EnemiesAskForDoorsTheyMayOpen) {
    doorobj_t door{};
    door.which = DOOR;
    door.action = dr_closed;
    door.eindex = -1;
    doorobjlist[1] = &door;
    // The part above DOORTILE is the index into doorobjlist, here 1; it is also the number that
    // door_to_open receives.
    tilemap[3][1] = DOORTILE + 1;
    struct Case {
        classtype c;
        byte lock;
        movement_status result;
        // The door number the actor asks for, or -1 for none. A refused step can still carry a
        // request: the unlocked guard row gives NO_MOVEMENT and 1.
        int8_t asks;
    };
    const Case cases[] = {
        {lowguardobj, LOCK_NONE, NO_MOVEMENT, 1},  {lowguardobj, LOCK_GOLD, NO_MOVEMENT, -1},
        {b_diridaobj, LOCK_GOLD, NO_MOVEMENT, 1},  {playerobj, LOCK_NONE, NO_MOVEMENT, -1},
        {inertobj, LOCK_GOLD, OK_TO_CONTINUE, -1},
    };
    for (const Case& c : cases) {
        door.lock = c.lock;
        objtype* ob = Guard(2, 1);
        // The class is swapped after spawning, so the rows differ in nothing else about the actor;
        // it is swapped back before the removal.
        ob->obclass = c.c;
        EXPECT_EQ(CheckDoors(ob, (3 << 16) + 0x8000, ob->y, ob->z), c.result) << debugstr[c.c];
        EXPECT_EQ(ob->door_to_open, c.asks) << debugstr[c.c];
        ob->obclass = lowguardobj;
        RemoveObj(ob);
    }
    door.action = dr_open;
    objtype* p = world.SpawnPlayer(2, 3, test::kEast);
    EXPECT_EQ(CheckDoors(p, (3 << 16) + 0x8000, p->y, p->z), OK_TO_CONTINUE);
    doorobjlist[1] = nullptr;
}

TEST_F(Movement, PanesBlockUnlessCrashedThroughAndDogWallsLetOnlyDogsBy) {
    maskedwallobj_t pane{};
    pane.which = MWALL;
    maskobjlist[2] = &pane;
    tilemap[3][1] = MWALLTILE + 2;
    objtype* p = world.SpawnPlayer(2, 1, test::kEast);
    fixed tryx = (3 << 16) + 0x2000;
    struct Case {
        word flags;
        int32_t speed;
        uint32_t playerflags;
        movement_status result;
    };
    const Case cases[] = {
        {MW_BLOCKING, 0x3000, 0, NO_MOVEMENT},
        {MW_BLOCKING | MW_SHOOTABLE | MW_BLOCKINGCHANGES, 0x2000, 0, NO_MOVEMENT},  // too slow
        {MW_BLOCKING | MW_SHOOTABLE | MW_BLOCKINGCHANGES, 0x3000, 0, OK_TO_CONTINUE},
        {MW_DOGWALL, 0, 0, NO_MOVEMENT},
        {MW_DOGWALL, 0, FL_DOGMODE, OK_TO_CONTINUE},
        {0, 0, 0, OK_TO_CONTINUE},  // an open arch
    };
    for (const Case& c : cases) {
        pane.flags = c.flags;
        p->momentumx = c.speed;
        // Assigned, not added, so dog mode from one row does not leak into the next.
        p->flags = FL_SHOOTABLE | c.playerflags;
        EXPECT_EQ(CheckMaskedWalls(p, tryx, p->y, p->z), c.result) << c.flags << " " << c.speed;
    }
    p->z = nominalheight - 10;  // in the air under an arch: only the height may change
    // The pane still has the flags of the last row, an open arch, so the refusal comes from the
    // player's height alone.
    EXPECT_EQ(CheckMaskedWalls(p, tryx, p->y, p->z), Z_MOVEMENT_ONLY);
    tilemap[3][1] = 0;
    maskobjlist[2] = nullptr;
}

TEST_F(Movement, ABoulderFlattensEnemiesAndAPusherShovesAPlayer) {
    objtype* boulder = world.SpawnActor(boulderobj, 2, 1, &s_walk);
    objtype* guard = Guard(3, 1);
    // The step of 0x2000 cuts the distance from 0xA000 to 0x8000, close enough to touch. The robot
    // and the player below are approached in the same way.
    guard->x = boulder->x + 0xA000;
    EXPECT_EQ(CheckOtherActors(boulder, boulder->x + 0x2000, boulder->y, 0), OK_TO_CONTINUE);
    EXPECT_EQ(guard->hitpoints, 0);
    EXPECT_TRUE(guard->flags & FL_GIBONDEATH);

    // A robot guard is no walker: the boulder stops at it and leaves it whole.
    objtype* robot = world.SpawnActor(roboguardobj, 6, 1, &s_walk);
    boulder->x = robot->x - 0xA000;
    const int32_t hitpoints = robot->hitpoints;
    // With no hitpoints to begin with, the comparison below would prove nothing.
    ASSERT_GT(hitpoints, 0);
    EXPECT_EQ(CheckOtherActors(boulder, boulder->x + 0x2000, boulder->y, 0), NO_MOVEMENT);
    EXPECT_EQ(robot->hitpoints, hitpoints);
    EXPECT_FALSE(robot->flags & FL_GIBONDEATH);

    objtype* collector = world.SpawnActor(collectorobj, 2, 3, &s_walk);
    objtype* p = world.SpawnPlayer(3, 3, test::kWest);
    p->x = collector->x + 0xA000;
    EXPECT_EQ(CheckOtherActors(collector, collector->x + 0x2000, collector->y, 0), OK_TO_CONTINUE);
    EXPECT_TRUE(p->flags & FL_SHOVED);
}

TEST_F(Movement, ADoorClosingOnABodyCrushesItAndFreesItsRingSlot) {
    statobj_t body{};
    body.which = SPRITE;
    body.tilex = 3;
    body.tiley = 1;
    body.flags = 0x00100000;
    // The slot in DEADPLAYER that holds this body; crushing the body must empty it, or the ring
    // would keep pointing at something that is gone.
    body.linked_to = 5;
    FIRSTSTAT = &body;
    DEADPLAYER[5] = &body;
    ResolveDoorSpace(3, 1);
    EXPECT_EQ(DEADPLAYER[5], nullptr);
    FIRSTSTAT = nullptr;
}

TEST_F(Movement, ARollNeedsRoomButUnlinkedEnemiesNeverBlockIt) {
    objtype* roller = Guard(2, 3);
    Guard(3, 3);
    Guard(3, 1);
    // A guard stands exactly at this target and is still ignored.
    EXPECT_TRUE(QuickSpaceCheck(roller, (3 << 16) + 0x8000, (3 << 16) + 0x8000));
    EXPECT_FALSE(QuickSpaceCheck(roller, (4 << 16) + 0x8000, (2 << 16) + 0x8000));  // pillar
}

TEST_F(Movement, APushWallCrushesAnEnemyAheadAndShovesOneBeside) {
    pwallobj_t wall{};
    wall.which = PWALL;
    wall.x = (2 << 16) + 0x8000;
    wall.y = (3 << 16) + 0x8000;
    wall.momentumx = 0x400;
    wall.dir = east;
    pwallobjlist[0] = &wall;
    gamestate.violence = 3;
    objtype* ahead = Guard(3, 3);
    // In the wall's path, with the centres 0xE000 apart: less than half a tile of wall plus the
    // guard's own width.
    ahead->x = wall.x + 0xE000;
    PushWallMove(0);
    EXPECT_EQ(ahead->hitpoints, 0);
    EXPECT_TRUE(ahead->flags & FL_GIBONDEATH);

    objtype* p = world.SpawnPlayer(2, 4, test::kEast);
    p->y = wall.y + 0xE000;  // beside it, not ahead
    p->x = wall.x + 0x400;
    // The wall no longer advances, so the shove comes from the overlap alone.
    wall.momentumx = 0;
    wall.momentumy = 0;
    PushWallMove(0);
    EXPECT_TRUE(p->flags & FL_SHOVED);
    pwallobjlist[0] = nullptr;
}

}  // namespace
}  // namespace zorv
