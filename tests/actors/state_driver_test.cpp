/*
 * Runs the per-tic driver over small hand-made states and checks when an actor thinks, when it
 * moves on to the next state and when it is removed. RunTics drives the actors; a think may change
 * the state with NewState or clear it, and the driver must cope with either in the same tic.
 * Waiting at doors, the flashing of bosses and falling are handled by the same driver.
 */
#include <gtest/gtest.h>

#include "actors/state_driver.h"
#include "actors/states.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "support/actor_world.h"
#include "world/doors.h"
#include "world/map.h"

namespace zorv {
namespace {

constexpr const char* kRoom = test::kSmallRoom;

int thinks;
void CountThink(objtype*) {
    thinks++;
}
void VanishThink(objtype* ob) {
    ob->state = nullptr;
}

// The states refer to each other before they are defined, and a const object can be declared ahead
// only with extern.
extern const statetype s_loop, s_three, s_after, s_gone, s_jump, s_skipped;
const statetype s_loop = {0, 10, 0, CountThink, 0, &s_loop};
const statetype s_three = {0, 20, 5, CountThink, 0, &s_after};
const statetype s_after = {0, 30, 0, nullptr, 0, &s_after};
const statetype s_gone = {0, 1, 4, VanishThink, 0, &s_gone};
const statetype s_skipped = {0, 40, 1, CountThink, 0, &s_after};
void JumpThink(objtype* ob) {
    NewState(ob, &s_skipped);
}
const statetype s_jump = {0, 2, 8, JumpThink, 0, &s_jump};

class StateDriver : public ::testing::Test {
protected:
    StateDriver() : world(kRoom) { thinks = 0; }
    test::ActorWorld world;
};

TEST_F(StateDriver, ASelfLoopingStateThinksAndReentersEveryTic) {
    objtype* ob = world.SpawnActor(lowguardobj, 2, 1, &s_loop);
    ob->shapeoffset = 3;
    ob->x += 0x100;  // moved since the state was entered
    world.RunTics(3);
    EXPECT_EQ(thinks, 3);
    EXPECT_EQ(ob->drawx, ob->x);
    // The state's shape 10 plus the actor's offset 3.
    EXPECT_EQ(ob->shapenum, 13);
}

TEST_F(StateDriver, AStateLastsHalfItsTictimePlusOne) {
    objtype* ob = world.SpawnActor(lowguardobj, 2, 1, &s_three);
    world.RunTics(2);
    EXPECT_EQ(ob->state, &s_three);
    // 5 >> 1 is 2, plus one makes three tics, and the actor thinks in the last of them too.
    world.RunTics(1);
    EXPECT_EQ(ob->state, &s_after);
    EXPECT_EQ(thinks, 3);
}

TEST_F(StateDriver, AThinkThatClearsTheStateRemovesTheActorAtOnce) {
    objtype* ob = world.SpawnActor(lowguardobj, 2, 1, &s_gone);
    // Cleared by hand, so the check below shows that the driver does not put a removed actor back
    // on the map.
    actorat[2][1] = nullptr;
    world.RunTics(1);
    EXPECT_EQ(objcount, 0);
    EXPECT_EQ(actorat[2][1], nullptr);
    EXPECT_EQ(ob, LASTFREE);
}

TEST_F(StateDriver, AShortStateEnteredByAThinkPassesOnInTheSameTic) {
    objtype* ob = world.SpawnActor(lowguardobj, 2, 1, &s_jump);
    world.RunTics(1);
    // A tictime of 1 halves to 0, so s_skipped is over as soon as it is entered. Its think does
    // not run, which is why the count stays 0.
    EXPECT_EQ(ob->state, &s_after);
    EXPECT_EQ(thinks, 0);
}

TEST_F(StateDriver, ANullSuccessorRemovesTheActor) {
    static const statetype s_last = {0, 1, 0, nullptr, 0, nullptr};
    world.SpawnActor(lowguardobj, 2, 1, &s_last);
    world.RunTics(1);
    EXPECT_EQ(objcount, 0);
}

TEST_F(StateDriver, AnActorWaitingAtADoorDoesNothingUntilItIsOpen) {
    doorobj_t door{};
    door.which = DOOR;
    door.action = dr_opening;
    doorobjlist[0] = &door;
    objtype* ob = world.SpawnActor(lowguardobj, 2, 1, &s_three);
    ob->door_to_open = 0;
    // Emptied so that a driver marking the tile for a waiting actor would be caught.
    actorat[2][1] = nullptr;
    // One tic more than s_three lasts, so the wait must hold up the state's clock as well as its
    // think.
    world.RunTics(4);
    EXPECT_EQ(thinks, 0);
    EXPECT_EQ(ob->state, &s_three);
    EXPECT_EQ(actorat[2][1], nullptr);

    door.action = dr_open;
    world.RunTics(1);
    EXPECT_EQ(ob->door_to_open, -1);
    EXPECT_EQ(thinks, 1);
    EXPECT_EQ(actorat[2][1], ob);
    doorobjlist[0] = nullptr;
}

TEST_F(StateDriver, AlertedBossesFlashAtDoubleSpeed) {
    struct Case {
        classtype c;
        uint32_t flags;
        int32_t redindex, redtime;
    };
    const Case cases[] = {
        {b_diridaobj, FL_ALERTED, 8, 8},  // 10 -> 9 (9 >> 1 = 4), then 9 -> 8
        {b_diridaobj, 0, 9, 9},
        {b_robobossobj, FL_ALERTED, 9, 9},  // the NME never flashes fast
        {b_robobossobj, 0, 9, 9},
        {b_darksnakeobj, 0, 0, 10},  // the snake changes nothing
    };
    for (const Case& c : cases) {
        // A new world for each row, so that redindex left by one boss cannot pass for the result
        // of the next. The snake's row expects 0.
        test::ActorWorld w(kRoom);
        objtype* boss = w.SpawnActor(c.c, 2, 1, &s_after);
        boss->flags |= c.flags;
        MISCVARS->REDTIME = 10;
        MISCVARS->SOUNDTIME = 50;
        w.RunTics(1);
        EXPECT_EQ(MISCVARS->redindex, c.redindex) << debugstr[c.c] << " " << c.flags;
        EXPECT_EQ(MISCVARS->REDTIME, c.redtime) << debugstr[c.c] << " " << c.flags;
    }
}

TEST_F(StateDriver, EnemiesFallUntilTheyLand) {
    objtype* ob = world.SpawnActor(lowguardobj, 2, 1, &s_after);
    ob->z = nominalheight - 20;
    gamestate.violence = 2;
    world.RunTics(1);
    // The first tic moves by the old momentum, still 0, and adds gravity afterwards, so the height
    // does not change yet.
    EXPECT_EQ(ob->z, nominalheight - 20);
    EXPECT_EQ(ob->momentumz, GRAVITY);
    world.RunTics(40);
    EXPECT_EQ(ob->z, nominalheight);
    EXPECT_EQ(ob->momentumz, 0);
    EXPECT_EQ(gamestate.violence, 2);  // the hard landing's flinch borrowed it
}

}  // namespace
}  // namespace zorv
