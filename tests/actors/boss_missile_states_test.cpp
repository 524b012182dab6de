// The bosses' missiles and the inert effects: what explodes, what vanishes and what stays.
#include <gtest/gtest.h>

#include "actors/missiles.h"
#include "actors/state_driver.h"
#include "actors/state_table.h"
#include "actors/states.h"
#include "support/actor_world.h"

namespace zorv {
namespace {

constexpr const char* kRoom = R"(
map
##########
#........#
#........#
#.......>#
##########
)";

const statetype s_idle = {0, 0, 0, nullptr, 0, &s_idle};

int32_t CountActors() {
    int32_t n = 0;
    for (objtype* ob = FIRSTACTOR; ob != nullptr; ob = ob->next) n++;
    return n;
}

// Runs the world until `ob` is removed (at most `limit` tics); true when it was, and then
// `passed` tells whether it went through an explosion.
bool RunUntilGone(test::ActorWorld& world, objtype* ob, bool& passed, int32_t limit = 300) {
    const int32_t before = CountActors();
    passed = false;
    for (int32_t tic = 0; tic < limit; tic++) {
        if (FirstExplosionState(ob->state)) passed = true;
        world.RunTics(1);
        if (CountActors() < before) return true;
    }
    return false;
}

class BossMissiles : public ::testing::Test {
protected:
    BossMissiles() : world(kRoom) { boss = world.SpawnActor(b_zodavureobj, 2, 2, &s_idle); }
    test::ActorWorld world;
    objtype* boss;
};

TEST_F(BossMissiles, AMineExplodesWhenItsCountRunsOutAndTheBlastVanishes) {
    SpawnMissile(boss, h_mineobj, 0, 0, &s_mine1, 0xA000);
    objtype* mine = new_;
    mine->dirchoosetime = 20;
    world.RunTics(10);
    EXPECT_GE(GetIndexForState(mine->state), 0);
    EXPECT_EQ(mine->state->think, T_Projectile);
    bool exploded = false;
    EXPECT_TRUE(RunUntilGone(world, mine, exploded));
    EXPECT_TRUE(exploded);
}

TEST_F(BossMissiles, AMissileExplodesOnAWallAndTheBlastVanishes) {
    SpawnMissile(boss, missileobj, 0x4000, 0, &s_missile1, 0x8000);
    bool exploded = false;
    EXPECT_TRUE(RunUntilGone(world, new_, exploded));
    EXPECT_TRUE(exploded);
}

// Flights loop until they strike; a burst or a one-time effect plays out and its actor goes.
TEST(EffectChains, BurstsEndAndFlightsAndMarkersLoop) {
    struct Case {
        const statetype* first;
        bool ends;
    };
    const Case cases[] = {
        {&s_missile1, false},    {&s_mine1, false},        {&s_energysphere1, false},
        {&s_lightning, false},   {&s_handball1, false},    {&s_faceball1, false},
        {&s_floorspark1, false}, {&s_spit1, false},        {&s_NMEminiball1, false},
        {&s_oshuriken1, false},  {&s_basemarker1, false},  {&s_missilehit1, true},
        {&s_spithit1, true},     {&s_oshurikenhit1, true}, {&s_itemspawn1, true},
        {&s_flash1, true},       {&s_dust, true},
    };
    for (const Case& c : cases) {
        const statetype* s = c.first;
        int32_t steps = 0;
        do {
            EXPECT_GT(s->tictime, 0) << GetIndexForState(c.first);
            s = s->next;
        } while (s != nullptr && s != c.first && ++steps < 50);
        EXPECT_EQ(s == nullptr, c.ends) << GetIndexForState(c.first);
        if (!c.ends) {
            EXPECT_EQ(s, c.first) << GetIndexForState(c.first);
        }
    }
}

}  // namespace
}  // namespace zorv
