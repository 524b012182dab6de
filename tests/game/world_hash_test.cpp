#include "game/world_hash.h"

#include <gtest/gtest.h>

#include "actors/actor.h"
#include "host/host.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "state/play_state.h"
#include "support/actor_world.h"

namespace zorv {
namespace {

// What differs from screen to screen, or is counted by each machine for its own player only,
// does not make two machines that stay in step hash differently.
TEST(WorldHash, LeavesOutWhatEachMachineKeepsForItself) {
    host::Reset();
    test::ActorWorld world(test::kSmallRoom, 2);
    objtype* ob = world.SpawnPlayer(2, 2, test::kEast, 0);
    world.SpawnPlayer(4, 2, test::kWest, 1);
    modemgame = true;
    levelinmemory = true;
    const uint64_t before = WorldHash();
    ob->flags |= FL_VISIBLE | FL_EVERSEEN;  // the view drew it
    ob->speed += 1000;                      // taken once a frame for the bob
    PLAYERSTATE[1].lives = 3;               // this machine's own player
    EXPECT_EQ(WorldHash(), before);
    ob->flags |= FL_GODMODE;  // what plays does count
    EXPECT_NE(WorldHash(), before);
    ob->flags &= ~FL_GODMODE;
    ob->x += 1;
    EXPECT_NE(WorldHash(), before);
    modemgame = false;
    // Alone, the lives are the player's and a demo must keep them.
    const uint64_t alone = WorldHash();
    PLAYERSTATE[0].lives++;
    EXPECT_NE(WorldHash(), alone);
    levelinmemory = false;
}

}  // namespace
}  // namespace zorv
