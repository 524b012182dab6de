#include <gtest/gtest.h>

#include "actors/states.h"
#include "net/commands.h"
#include "player/controls.h"
#include "player/player_state.h"
#include "support/actor_world.h"

namespace zorv {
namespace {

constexpr const char* kRoom = test::kSmallRoom;

constexpr uint16_t kRight = 0x40;   // 2 fine angles a tic
constexpr uint16_t kLeft = 0xFFC0;  // -2

// A netted player who turns by `turn(tic)` each tic; returns the tic at which he broke free,
// or -1.
int32_t Wriggle(uint16_t (*turn)(int32_t), int32_t tics) {
    test::ActorWorld world(kRoom);
    objtype* ob = world.SpawnPlayer(2, 1, test::kEast);
    PLAYERSTATE[0].NETCAPTURED = 1;
    for (int32_t tic = 0; tic < tics; tic++) {
        world.Move(0, {.dangle = turn(tic)});
        world.RunTics(1);
        if (PLAYERSTATE[0].NETCAPTURED == 0) {
            EXPECT_EQ(ob->state, &s_player);
            return tic;
        }
    }
    return -1;
}

TEST(NetEscape, HoldingOneWayNeverFreesThePlayer) {
    EXPECT_EQ(Wriggle([](int32_t) { return kRight; }, 400), -1);
    EXPECT_EQ(Wriggle([](int32_t) { return kLeft; }, 400), -1);
}

TEST(NetEscape, AlternatingTurnsFreeThePlayerAfter140Tics) {
    int32_t freed = Wriggle([](int32_t tic) { return tic % 2 ? kLeft : kRight; }, 400);
    EXPECT_EQ(freed, 141);  // the first tic past the 140 after the capture
}

TEST(NetEscape, ANettedPlayerTurnsOnlyWhenTheDirectionChanges) {
    test::ActorWorld world(kRoom);
    world.SpawnPlayer(2, 1, test::kEast);
    PLAYERSTATE[0].NETCAPTURED = 1;
    world.Move(0, {.dangle = kRight});
    world.RunTics(1);
    // lastmom starts as after a right turn, so a first right turn does not turn.
    EXPECT_EQ(PLAYERSTATE[0].anglefrac, 0);
    world.Move(0, {.dangle = kLeft});
    world.RunTics(1);
    EXPECT_EQ(PLAYERSTATE[0].anglefrac, (-2 * 0x40 << 11) & 0x7FFFFFF);
    world.RunTics(3);  // held: no further turn
    EXPECT_EQ(PLAYERSTATE[0].anglefrac, (-2 * 0x40 << 11) & 0x7FFFFFF);
}

TEST(NetEscape, ThePollHandsTheTurnOnAndIgnoresForward) {
    test::ActorWorld world(kRoom);
    world.SpawnPlayer(2, 1, test::kEast);
    locplayerstate->NETCAPTURED = 1;
    ResetControlState();
    buttonpoll.fill(0);
    controlbuf = {0, 0, 0};
    KX = 0xA0000;
    KY = -1536;
    MX = MY = JX = JY = CX = CY = VX = VY = 0;
    PollMove();
    EXPECT_EQ(controlbuf, (std::array<int32_t, 3>{0, 0, 0xA0000}));
    KX = KY = 0;
}

// The same commands give the same world, field for field: nothing of the escape is decided
// outside them.
TEST(NetEscape, ReplayingTheCommandsReplaysTheEscape) {
    auto run = [] {
        test::ActorWorld world(kRoom);
        world.SpawnPlayer(2, 1, test::kEast);
        PLAYERSTATE[0].NETCAPTURED = 1;
        for (int32_t tic = 0; tic < 200; tic++) {
            if (tic % 3 == 0) world.Move(0, {.momx = 0x200, .dangle = tic % 2 ? kLeft : kRight});
            world.RunTics(1);
        }
        return test::PlayState();
    };
    auto first = run();
    auto second = run();
    EXPECT_EQ(test::FirstDifference(first, second), "");
}

TEST(CommandTiming, WithTwoTicsACommandOddTimesAreNeverRead) {
    test::ActorWorld world(kRoom);
    world.SpawnPlayer(2, 1, test::kEast);
    controldivisor = 2;
    world.Move(0, {.dangle = kRight});
    world.RunTics(1);
    world.Move(0, {.dangle = kLeft});  // at time 1: between command times
    world.RunTics(1);
    EXPECT_EQ(PLAYERSTATE[0].anglefrac, 2 * (0x40 << 11));  // the first move ran twice
    controldivisor = 1;
}

}  // namespace
}  // namespace zorv
