// The player's death, gib and respawn chains: where each ends and that a saved game can hold
// the player at any tic of them.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "actors/actor_saves.h"
#include "actors/damage.h"
#include "actors/state_driver.h"
#include "actors/state_table.h"
#include "actors/states.h"
#include "player/player_state.h"
#include "player/player_think.h"
#include "state/sprites.h"
#include "support/actor_world.h"
#include "world/statics.h"

namespace zorv {
namespace {

// Runs the player until it reaches `until` (at most `limit` tics), saving and restoring the
// actors at every tic; returns the states it passed through.
std::set<const statetype*> RunThroughSaves(test::ActorWorld& world, const statetype* until,
                                           int32_t limit = 400) {
    std::set<const statetype*> seen;
    for (int32_t tic = 0; tic < limit && player->state != until; tic++) {
        seen.insert(player->state);
        const statetype* before = player->state;
        const int16_t ticcount = player->ticcount;
        std::vector<uint8_t> data;
        SaveActors(data);
        LoadActors(data);
        EXPECT_EQ(player->state, before) << "tic " << tic;
        EXPECT_EQ(player->ticcount, ticcount) << "tic " << tic;
        world.RunTics(1);
    }
    EXPECT_EQ(player->state, until);
    return seen;
}

class PlayerStates : public ::testing::Test {
protected:
    PlayerStates() : world(test::kSmallRoom) {
        InitStaticList();
        PLAYERSTATE[0].player = 2;
        world.SpawnPlayer(2, 1, test::kEast);
    }
    test::ActorWorld world;
};

TEST_F(PlayerStates, ADeathRunsItsSixFramesToTheBodyAndWaits) {
    BeginPlayerFatality(player, nullptr);
    ASSERT_EQ(player->state, &s_remotedie1);
    std::set<const statetype*> seen = RunThroughSaves(world, &s_deadwait);
    for (const statetype* s : {&s_remotedie1, &s_remotedie2, &s_remotedie3, &s_remotedie4,
                               &s_remotedie5, &s_remotedie6, &s_remotedead})
        EXPECT_TRUE(seen.count(s)) << GetIndexForState(s);
    // The body is the character's own.
    EXPECT_EQ(player->shapenum, SPR_PLAYER0_DEAD + 2 * CHARACTERFRAMES);
    EXPECT_EQ(player->state->think, T_DeadWait);
}

TEST_F(PlayerStates, AGibbedPlayerWaitsOnItsGuts) {
    player->flags |= FL_DYING;
    player->shapeoffset = 0;
    NewState(player, &s_remoteguts1);
    std::set<const statetype*> seen = RunThroughSaves(world, &s_gutwait);
    EXPECT_TRUE(seen.count(&s_remoteguts12));
    EXPECT_EQ(player->shapenum, SPR_GUTS + 11);
}

TEST_F(PlayerStates, ARespawnEndsStandingAsTheCharacter) {
    player->flags |= FL_DYING;
    player->flags &= ~FL_COLOURED;
    player->shapeoffset = 0;
    NewState(player, &s_respawn1);
    std::set<const statetype*> seen = RunThroughSaves(world, &s_player);
    EXPECT_TRUE(seen.count(&s_respawn8));
    EXPECT_FALSE(player->flags & FL_DYING);
    EXPECT_TRUE(player->flags & FL_COLOURED);
    EXPECT_EQ(player->shapeoffset, 2 * CHARACTERFRAMES);
    EXPECT_EQ(player->shapenum, SPR_PLAYER0_STAND + 2 * CHARACTERFRAMES);
}

}  // namespace
}  // namespace zorv
