/*
 * Covers the collectors of the Eluder battle mode: how they spawn, respawn, get caught by the dog
 * player and wander. The fixture sets up a one-player battle with one spawn location and marks
 * only the dog's area as reachable. Tests then vary these globals, and the destructor shuts the
 * battle down so that later tests start without it.
 */
#include <gtest/gtest.h>

#include "actors/enemies/collectors.h"
#include "actors/state_driver.h"
#include "actors/states.h"
#include "base/random.h"
#include "battle/battle.h"
#include "net/game_kind.h"
#include "state/game_state.h"
#include "state/switches.h"
#include "support/actor_world.h"
#include "support/fatal.h"
#include "world/areas.h"
#include "world/doors.h"
#include "world/spawn_locations.h"

namespace zorv {
namespace {

constexpr const char* kHall = R"(
map
############
#..........#
#..........#
#..........#
#.........>#
############
)";

// The options are set before BATTLE_Init starts the mode. Kills is 5 in a local copy, well above
// the single point that a test scores.
class Collectors : public ::testing::Test {
protected:
    Collectors() : world(kHall) {
        dog = world.SpawnPlayer(10, 4, test::kWest);
        areabyplayer.fill(false);
        areabyplayer[dog->areanumber] = true;
        blurpkin = false;
        doornum = 0;
        gamestate.battlemode = battle_Eluder;
        battle_type options = BATTLE_Options[battle_Eluder];
        options.Kills = 5;
        BATTLE_SetOptions(&options);
        BATTLE_Init(battle_Eluder, 1);
        NUMSPAWNLOCATIONS = 1;  // where a caught collector comes back
        SPAWNLOC[0] = {2, 3, 0};
    }
    ~Collectors() override {
        BATTLE_Shutdown();
        blurpkin = false;
        NUMSPAWNLOCATIONS = 0;
    }
    // SpawnCollector hands back no actor, so the new one is picked up from new_, which must be
    // read before anything else is spawned.
    objtype* Spawn(int32_t x, int32_t y) {
        SpawnCollector(x, y);
        return new_;
    }

    test::ActorWorld world;
    objtype* dog;
};

TEST_F(Collectors, SpawnsReadyToRunAndActiveOnlyWhereAPlayerCanReach) {
    objtype* ob = Spawn(3, 2);
    EXPECT_EQ(ob->obclass, collectorobj);
    EXPECT_EQ(ob->state, &s_collectorwander1);
    // All the bits of the mask must be set; any other flags are ignored.
    EXPECT_EQ(ob->flags & 0x80800101u, 0x80800101u);
    EXPECT_EQ(ob->hitpoints, 500);
    EXPECT_EQ(ob->speed, 0x3000);
    EXPECT_EQ(ob->dirchoosetime, 175);
    EXPECT_TRUE(ob->flags & FL_ACTIVE);

    // With no area reachable, the next collector has to start off the active list.
    areabyplayer.fill(false);
    objtype* far = Spawn(5, 2);
    EXPECT_FALSE(far->flags & FL_ACTIVE);
    blurpkin = true;
    EXPECT_EQ(Spawn(7, 2)->state, &s_quibbwander1);
}

// The dog blocks two of the three locations, so a respawn that ignored occupied tiles would very
// likely be noticed within four tries.
TEST_F(Collectors, RespawnTakesAFreeSpawnLocation) {
    NUMSPAWNLOCATIONS = 3;
    SPAWNLOC[0] = {10, 4, 0};  // the dog stands here
    SPAWNLOC[1] = {2, 2, 0};
    SPAWNLOC[2] = {10, 4, 0};
    for (int i = 0; i < 4; i++) {
        RespawnEluder();
        EXPECT_EQ(new_->obclass, collectorobj);
        EXPECT_NE(actorat[new_->tilex][new_->tiley], static_cast<thing_t*>(dog));
    }
    NUMSPAWNLOCATIONS = 0;
    EXPECT_FATAL(RespawnEluder(), "no spawn locations");
}

TEST_F(Collectors, OnlyABitingDogCatchesAndScores) {
    objtype* ob = Spawn(9, 4);
    // Half a tile from the dog and at its height, close enough to be caught. The first check still
    // fails because the dog is not biting yet; s_doguse is the state that counts as a bite.
    ob->x = dog->x - 0x8000;
    ob->y = dog->y;
    ob->z = dog->z;
    EXPECT_FALSE(EluderCaught(ob));
    NewState(dog, &s_doguse);
    EXPECT_TRUE(EluderCaught(ob));
    EXPECT_EQ(ob->state, &s_megaremove);
    EXPECT_EQ(BATTLE_Points[0], 1);
    // The next one comes at the spawn location.
    ASSERT_NE(actorat[2][3], nullptr);
    EXPECT_EQ(static_cast<objtype*>(actorat[2][3])->obclass, collectorobj);
    // The dog is still biting here, so only the distance saves this one.
    objtype* away = Spawn(3, 2);
    EXPECT_FALSE(EluderCaught(away));
}

TEST_F(Collectors, WanderForeverWithoutDoorsAndMove) {
    // A fixed start in the random numbers makes the walk the same on each run.
    SetRNGindex(0);
    objtype* ob = Spawn(5, 2);
    const fixed x = ob->x, y = ob->y;
    world.RunTics(100);
    // With no doors the time is not used up: after 100 tics it still has its starting value.
    EXPECT_EQ(ob->dirchoosetime, 175);
    EXPECT_TRUE(ob->state->think == T_CollectorWander);
    EXPECT_TRUE(ob->x != x || ob->y != y);
}

TEST_F(Collectors, TheOtherLookNeverSeeksDoors) {
    blurpkin = true;
    doornum = 1;  // no door record: the wander think never looks at the list
    objtype* ob = Spawn(5, 2);
    // Short enough to run out well within the 60 tics if it were counted down, so a switch to
    // seeking doors would show.
    ob->dirchoosetime = 3;
    world.RunTics(60);
    EXPECT_TRUE(ob->state->think == T_CollectorWander);
    doornum = 0;
}

}  // namespace
}  // namespace zorv
