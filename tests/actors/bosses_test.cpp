/*
 * Drives the boss behaviours one decision at a time: most tests put a boss into a chosen state,
 * set the globals it consults and call its think or action function directly. This keeps the
 * outcome free of the normal tic loop, except for the snake, whose segments need the world to run.
 * Bosses share much state through MISCVARS, the snake globals and player, so the fixture resets
 * the counters and tests put back some of the globals they change.
 */
#include <gtest/gtest.h>

#include "actors/bosses/boss_rules.h"
#include "actors/bosses/dark_snake.h"
#include "actors/bosses/robot_boss.h"
#include "actors/state_driver.h"
#include "actors/states.h"
#include "level/setup.h"
#include "state/play_state.h"
#include "support/actor_world.h"
#include "world/areas.h"
#include "world/map.h"
#include "world/statics.h"

namespace zorv {
namespace {

// Two rooms joined at the top; a wall column at x = 2 stands between (1, 2) and (3, 2).
constexpr const char* kRooms = R"(
map
##########
#........#
#.#......#
#.#......#
#.#.....>#
##########
)";

// The boss counters are global and would otherwise carry over from one test to the next, so they
// are reset as soon as the world exists.
class Bosses : public ::testing::Test {
protected:
    Bosses() : world(kRooms) { ResetBossCounters(); }
    test::ActorWorld world;
};

// The player at (5, 1) rules out the first two holes, one by its row and one by its column. The
// pillar rules out (7, 2), the nearest to the boss, which leaves (4, 3) as the only possible
// target. A plugged hole is marked by an x of 0 and taken off popsleft, so 4 becomes 3.
TEST_F(Bosses, HolesInThePlayersRowOrColumnAndPluggedHolesAreNeverChosen) {
    objtype* pl = world.SpawnPlayer(5, 1, test::kEast);
    player = pl;
    objtype* boss = world.SpawnActor(b_diridaobj, 8, 4, &s_diridachase1);
    MISCVARS->EPOP[0] = {3, 1};  // the player's row
    MISCVARS->EPOP[1] = {5, 4};  // the player's column
    MISCVARS->EPOP[2] = {7, 2};
    MISCVARS->EPOP[3] = {4, 3};
    MISCVARS->nextpop = 4;
    MISCVARS->popsleft = 4;
    MISCVARS->DSTATE = 1;

    // A pillar pushed onto the nearest hole plugs it for good.
    world.SpawnActor(pillarobj, 7, 2, &s_pushcolumn1);
    EXPECT_EQ(HoleStatus(boss), 2);
    EXPECT_EQ(MISCVARS->popsleft, 3);
    EXPECT_EQ(MISCVARS->EPOP[2].x, 0);
    EXPECT_EQ(boss->targettilex, 4);
    EXPECT_EQ(boss->targettiley, 3);
}

// A single hole gives nowhere else to come up, so HoleStatus returns 0 and moves DSTATE to 4.
// While the boss is hidden the same situation gives -1 instead.
TEST_F(Bosses, WithOneHoleLeftDiridaFightsInTheOpen) {
    objtype* boss = world.SpawnActor(b_diridaobj, 8, 4, &s_diridachase1);
    player = world.SpawnPlayer(5, 1, test::kEast);
    MISCVARS->EPOP[0] = {7, 2};
    MISCVARS->nextpop = 1;
    MISCVARS->popsleft = 1;
    EXPECT_EQ(HoleStatus(boss), 0);
    EXPECT_EQ(MISCVARS->DSTATE, 4);
    MISCVARS->VURI_HIDING = 1;
    EXPECT_EQ(HoleStatus(boss), -1) << "under the floor it still comes up";
}

// An entry of {0, 0} stands for a pillar that is gone and must be passed over. Entry 0 is missing
// from the start; once entry 1 goes too, the search moves on to entry 2, and with none left it
// fails.
TEST_F(Bosses, AMissingTouchPillarIsNoLongerTheTarget) {
    objtype* boss = world.SpawnActor(b_diridaobj, 8, 4, &s_diridachase1);
    MISCVARS->ETOUCH[0] = {0, 0};
    MISCVARS->ETOUCH[1] = {6, 3};
    MISCVARS->ETOUCH[2] = {1, 1};
    MISCVARS->nexttouch = 3;
    EXPECT_TRUE(FindTouch(boss));
    EXPECT_EQ(boss->targettilex, 6);
    MISCVARS->ETOUCH[1] = {0, 0};
    EXPECT_TRUE(FindTouch(boss));
    EXPECT_EQ(boss->targettilex, 1);
    MISCVARS->ETOUCH[2] = {0, 0};
    EXPECT_FALSE(FindTouch(boss));
}

TEST_F(Bosses, ZodavuresDeathSpinSpeedsUpThenWaitsBeforeTheBlast) {
    objtype* boss = world.SpawnActor(b_zodavureobj, 5, 2, &s_zodavureooc);
    boss->dir = north;
    boss->temp1 = 5;
    boss->dirchoosetime = 5;
    boss->temp3 = 7;
    // The heading at which each full turn ends; the loop below compares against it to count turns.
    boss->temp2 = boss->dir;
    std::vector<int32_t> turn_delays;
    int32_t tics = 0, last_turn = 0;
    // The limit of 2000 tics keeps the test from hanging if the boss never leaves this state.
    while (boss->state == &s_zodavureooc && tics < 2000) {
        dirtype before = boss->dir;
        T_Zodavure_Out_of_Control(boss);
        tics++;
        // A turn counts only on the tic when the heading changes and arrives back at its start.
        // The delay is read after the think function has lowered it, so the turn made at delay 5
        // is recorded as 4.
        if (boss->dir != before && boss->dir == boss->temp2) {
            turn_delays.push_back(boss->temp1);
            last_turn = tics;
        }
    }
    // Four turns at delays 5 to 2, then eight at delay 1: the delay left after each turn.
    EXPECT_EQ(turn_delays, (std::vector<int32_t>{4, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(boss->state, &s_dexplosion1);
    // The blast does not follow the last turn at once: 71 tics pass between them.
    EXPECT_EQ(tics - last_turn, 71);
}

// The robot is three actors on one tile: the body links to the head through whatever and to the
// wheels through target. The player stands due west behind the wall, so the bearing is 8 of 16
// headings and the direct way is blocked.
TEST_F(Bosses, ABlockedRobotQueuesSixFallbackDirectionsAroundItsBearing) {
    player = world.SpawnPlayer(1, 2, test::kEast);
    objtype* body = world.SpawnActor(b_robobossobj, 3, 2, &s_NMEchase);
    objtype* head = world.SpawnActor(b_robobossobj, 3, 2, &s_NMEhead1);
    objtype* wheels = world.SpawnActor(b_robobossobj, 3, 2, &s_NMEwheels2);
    // All three parts were spawned on this tile, so the body is named explicitly as the one that
    // occupies it.
    actorat[3][2] = body;
    head->flags = wheels->flags = FL_NOOCCUPY | FL_NMEPART;
    body->whatever = head;
    body->target = wheels;
    body->speed = 0x2A00;
    body->temp1 = -1;
    body->dir = head->dir = wheels->dir = static_cast<dirtype>(8);  // west
    body->x = (3 << 16) + 0x2000;                                   // against the wall

    // The fallback headings are packed into temp1 four bits apiece with the first in the lowest
    // bits, so 6, 10, 4, 12, 2 and 14 are taken out in that order.
    SelectOrobotChaseDir(body);
    EXPECT_EQ(body->momentumx, 0) << "the wall stops it";
    // g - 2, g + 2, g - 4, g + 4, g - 6, g + 6 around g = 8, lowest first.
    EXPECT_EQ(body->temp1, 6 | 10 << 4 | 4 << 8 | 12 << 12 | 2 << 16 | 14 << 20);
    EXPECT_EQ(MISCVARS->NMEqueuesize, 6);
    EXPECT_EQ(MISCVARS->NMEdirstried, 0);

    // The head turns first towards the first fallback, then the body follows.
    SelectOrobotChaseDir(body);
    EXPECT_EQ(head->dir, 7);
    EXPECT_EQ(body->dir, 8);
}

TEST_F(Bosses, APlayerTouchingTheRobotIsSpunInto) {
    player = world.SpawnPlayer(4, 2, test::kEast);
    objtype* body = world.SpawnActor(b_robobossobj, 5, 2, &s_NMEchase);
    // Three quarters of a tile to the west, which counts as touching. The second check moves the
    // player one more tile away, to 1.75 tiles, and expects no spin.
    player->x = body->x - 0xC000;
    EXPECT_TRUE(NMEspincheck(body));
    EXPECT_EQ(body->state, &s_NMEspinattack);
    player->x -= 0x10000;
    // The first check left the body spinning, so it is put back to chasing before the second.
    NewState(body, &s_NMEchase);
    EXPECT_FALSE(NMEspincheck(body));
}

// A smaller z is higher up. Forty calls are enough to reach the top and stay there, and forty more
// with the player 1.5 tiles away bring the boss back down to exactly nominalheight, not past it.
TEST_F(Bosses, FarFromThePlayerVazizoClimbsOutOfReachAndComesDownWhenNear) {
    player = world.SpawnPlayer(8, 4, test::kEast);
    objtype* monk = world.SpawnActor(b_darkmonkobj, 3, 1, &s_darkmonkchase2);
    MISCVARS->monkz = 0;
    for (int32_t i = 0; i < 40; i++) T_DarkmonkChase(monk);
    EXPECT_EQ(monk->z, nominalheight - 69) << "one step above maxheight - 99";
    player->x = monk->x + 0x18000;
    player->y = monk->y;
    for (int32_t i = 0; i < 40; i++) T_DarkmonkChase(monk);
    EXPECT_EQ(monk->z, nominalheight);
}

TEST_F(Bosses, AnAttackThatSpendsVazizosLastHitPointsTurnsHimIntoTheSnake) {
    player = world.SpawnPlayer(8, 4, test::kEast);
    objtype* monk = world.SpawnActor(b_darkmonkobj, 3, 1, &s_darkmonkbball7);
    // An attack costs 120 hit points: 121 leaves 1 and the boss carries on, and the next attack
    // uses up the rest and starts the change.
    monk->hitpoints = 121;
    monk->ticcount = 0;
    A_DmonkAttack(monk);
    EXPECT_EQ(monk->hitpoints, 1);
    EXPECT_EQ(monk->state, &s_darkmonkbball7);
    NewState(monk, &s_darkmonkbball7);
    monk->ticcount = 0;
    A_DmonkAttack(monk);
    EXPECT_EQ(monk->state, &s_darkmonkfastspawn);
}

TEST_F(Bosses, TheSnakeHasFiveSegmentsAndTheLastMadeIsTheTail) {
    player = world.SpawnPlayer(8, 4, test::kEast);
    for (int32_t level : {3, 2}) {
        SNAKELEVEL = level;
        // Cleared for each level, so that the second pass cannot pick up the first snake's ends.
        SNAKEHEAD = SNAKEEND = nullptr;
        SpawnSnake(4, 2);
        world.RunTics(40);
        int32_t segments = 0;
        objtype* last = nullptr;
        // The chain runs from head to tail through whatever, and each segment's target points back
        // to the one before it.
        for (objtype* seg = SNAKEHEAD; seg != nullptr; seg = AsActor(seg->whatever)) {
            EXPECT_EQ(seg->obclass, b_darksnakeobj);
            if (last != nullptr) {
                EXPECT_EQ(seg->target, last);
            }
            last = seg;
            segments++;
        }
        EXPECT_EQ(segments, 5) << "snake level " << level;
        EXPECT_EQ(SNAKEEND, last);
        // Retires this pass's snake before the next one is spawned. It must leave its area list
        // before it becomes inert, because inert actors are not kept on those lists.
        for (objtype* ob = FIRSTACTOR; ob != nullptr; ob = ob->next) {
            if (ob->obclass != b_darksnakeobj) continue;
            RemoveFromArea(ob);
            ob->obclass = inertobj;
        }
    }
    SNAKELEVEL = 0;
}

// In a straight line (1, 3) is about 3.2 tiles from the head and (8, 2) is 4, so only the wall
// between makes the farther tile the right answer.
TEST_F(Bosses, TheSnakeHeadsForTheNearestPathTileItCanSeeFromAnyAreaTile) {
    objtype* head = world.SpawnActor(b_darksnakeobj, 4, 2, &s_snakefindpath);
    head->targettilex = head->targettiley = 0;
    MapSpot(4, 2, PLANE_WALLS) = AREATILE;  // the first area's code is an area tile too
    SNAKEPATH[0] = {1, 3};                  // nearer, but behind the wall column
    SNAKEPATH[1] = {8, 2};
    whichpath = 2;
    T_SnakeFindPath(head);
    EXPECT_EQ(head->targettilex, 8);
    EXPECT_EQ(head->targettiley, 2);
    whichpath = 0;
}

// Both conditions are needed. The boss with a tic left and the guard with none each leave the
// level running; only the boss at 0 ends it.
TEST_F(Bosses, OnlyABossEndsTheLevelAtTheEndOfItsLastFrame) {
    objtype* boss = world.SpawnActor(b_diridaobj, 3, 1, &s_diridadead2);
    objtype* other = world.SpawnActor(lowguardobj, 4, 1, &s_diridadead2);
    playstate = ex_stillplaying;
    boss->ticcount = 1;
    T_BossDied(boss);
    EXPECT_EQ(playstate, ex_stillplaying);
    other->ticcount = 0;
    T_BossDied(other);
    EXPECT_EQ(playstate, ex_stillplaying);
    boss->ticcount = 0;
    T_BossDied(boss);
    EXPECT_EQ(playstate, ex_bossdied);
}

// Counts only spears still in their first state, so one that has moved on to another state is not
// included.
int32_t SpearsAt(int32_t tilex, int32_t tiley) {
    int32_t n = 0;
    for (objtype* ob = FIRSTACTOR; ob != nullptr; ob = ob->next)
        if (ob->obclass == spearobj && ob->tilex == tilex && ob->tiley == tiley &&
            ob->state == &s_dspear1)
            n++;
    return n;
}

TEST_F(Bosses, DiridaDropsASpearOnThePlayerButNeverOntoAStatic) {
    player = world.SpawnPlayer(6, 3, test::kEast);
    objtype* boss = world.SpawnActor(b_diridaobj, 3, 1, &s_diridause3);
    touchsprite = nullptr;
    boss->ticcount = 0;
    T_Use(boss);
    EXPECT_EQ(SpearsAt(6, 3), 1);
    EXPECT_TRUE(boss->flags & FL_BLOCKED);

    statobj_t furniture{};
    sprites[6][3] = &furniture;
    T_Use(boss);
    // The map holds the address of a local variable, so the entry is cleared before the test ends.
    sprites[6][3] = nullptr;
    EXPECT_EQ(SpearsAt(6, 3), 1);
}

}  // namespace
}  // namespace zorv
