/*
 * Steers missiles by hand through MissileTryMove, HeatSeek and T_Projectile and checks where they
 * go, what they hit and what they turn into. Positions are 16.16 fixed point with one tile as the
 * unit, and a full circle is 2048 angle steps. Launch or SpawnMissile creates the missile and
 * leaves it in new_; a test then places it and makes a single move or think call. The globals
 * missobj and PLAYER0MISSILE point at a followed missile and have to be released or handed on when
 * it goes.
 */
#include <gtest/gtest.h>

#include "actors/missiles.h"
#include "actors/state_driver.h"
#include "actors/states.h"
#include "base/fixed.h"
#include "player/player_state.h"
#include "state/play_state.h"
#include "state/trig_tables.h"
#include "support/actor_world.h"
#include "world/map.h"

namespace zorv {
namespace {

// A corridor eight tiles long, one tile wide, closed at both ends.
constexpr const char* kCorridor = R"(
map
##########
#.......>#
##########
)";

// An open room, with a pocket one tile wide at (8, 2).
constexpr const char* kRoom = R"(
map
##########
#........#
#........#
#.......>#
##########
)";

const statetype s_idle = {0, 0, 0, nullptr, 0, &s_idle};

class Missiles : public ::testing::Test {
protected:
    Missiles() : world(kRoom) {}
    objtype* Enemy(int32_t x, int32_t y) { return world.SpawnActor(lowguardobj, x, y, &s_idle); }
    objtype* Launch(objtype* from, classtype c, int32_t angle, int32_t speed = 0x4000) {
        SpawnMissile(from, c, speed, angle, &s_p_bazooka1, 0x8000);
        return new_;
    }
    test::ActorWorld world;
};

TEST_F(Missiles, AMissileLeavingTheMapVanishesWithoutABlast) {
    objtype* shooter = Enemy(2, 2);
    objtype* m = Launch(shooter, p_bazookaobj, 0);
    missobj = m;
    // Just past the west edge. The missile gets the removal state instead of an explosion, and the
    // follower pointer is dropped within the same call.
    EXPECT_FALSE(MissileTryMove(m, -0x100, m->y, m->z));
    EXPECT_EQ(m->state, &s_megaremove);
    EXPECT_EQ(missobj, nullptr);
    EXPECT_FALSE(MissileTryMove(m, 128 << 16, m->y, m->z));
}

TEST_F(Missiles, AMissileThatGoesIsNoLongerFollowed) {
    objtype* m = Launch(Enemy(2, 2), p_bazookaobj, 0);
    // Both pointers name the same missile, and both must be cleared when the tic removes it, or
    // they would point at a freed actor.
    missobj = PLAYER0MISSILE = m;
    NewState(m, &s_megaremove);
    world.RunTics(1);
    EXPECT_EQ(missobj, nullptr);
    EXPECT_EQ(PLAYER0MISSILE, nullptr);
}

TEST_F(Missiles, APlayersMissileStartsFurtherAheadTheFasterThePlayerMoves) {
    objtype* p = world.SpawnPlayer(2, 2, test::kEast);
    p->angle = 0;
    objtype* still = Launch(p, p_bazookaobj, 0);
    // Set between the two launches, so the player's speed is the one thing that differs.
    p->momentumx = 0x3000;
    objtype* moving = Launch(p, p_bazookaobj, 0);
    // The extra lead is the player's own speed projected on the firing angle, here 0.
    EXPECT_EQ(moving->x - still->x, FixedMul(FindDistance(0x3000, 0), costable[0]));
}

TEST_F(Missiles, MissilesOfOneShooterPassEachOther) {
    objtype* shooter = Enemy(2, 1);
    objtype* a = Launch(shooter, p_bazookaobj, 0);
    objtype* b = Launch(shooter, p_bazookaobj, 0);
    // A blocking actor would normally stop what runs into it; the shared shooter is what lets b
    // through, even at exactly the same spot.
    a->flags |= FL_BLOCKING;
    a->x = b->x = (6 << 16) + 0x8000;
    EXPECT_TRUE(MissileTryMove(b, a->x, a->y, a->z));
    EXPECT_NE(b->state, &s_explosion1);
}

TEST_F(Missiles, AMineBouncesOffAWallAndExplodesWhereNoReflectionIsFree) {
    test::ActorWorld corridor(kCorridor);
    objtype* shooter = corridor.SpawnActor(lowguardobj, 1, 1, &s_idle);
    SpawnMissile(shooter, h_mineobj, 0x4000, 0, &s_p_bazooka1, 0);
    objtype* mine = new_;
    // At 8.75 a step of 0x4000 reaches 9.0, the face of the east wall, so the mine turns round
    // instead of exploding.
    mine->x = (8 << 16) + 0xC000;
    mine->momentumx = 0x4000;
    EXPECT_TRUE(MissileTryMove(mine, mine->x + 0x4000, mine->y, mine->z));
    EXPECT_EQ(mine->momentumx, -0x4000);

    // Pressed into the corner the walls leave it no way out.
    mine->x = (8 << 16) + 0xF000;
    // Now a sixteenth of a tile from both the east and the north wall. A step of 0x100 is so small
    // that the mine stays too close to them whichever way it is reflected.
    mine->y = (1 << 16) + 0x1000;
    mine->momentumx = 0x100;
    mine->momentumy = -0x100;
    EXPECT_FALSE(MissileTryMove(mine, mine->x + 0x100, mine->y - 0x100, mine->z));
    EXPECT_TRUE(FirstExplosionState(mine->state));
}

TEST(AdjustAngle, TurnsAlongTheShorterArcAndWraps) {
    struct Case {
        // From 10 to 2040 the short way is down through 0, 10 + 8 = 18 steps, which is within 24,
        // so the angle lands on the target instead of overshooting. From 0 to 1500 it is 548 steps
        // down, within 1024.
        int32_t step, angle, target, expected;
    } cases[] = {
        {24, 100, 200, 124}, {24, 100, 90, 90}, {24, 10, 2040, 2040},
        {24, 2040, 10, 10},  {24, 0, 1000, 24}, {1024, 0, 1500, 1500},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdjustAngle(c.step, c.angle, c.target), c.expected)
            << c.angle << " toward " << c.target;
}

TEST_F(Missiles, AHomingMissileDropsARemovedTargetAndWaitsBeforeSearchingAgain) {
    objtype* shooter = Enemy(1, 1);
    objtype* m = Launch(shooter, p_heatseekobj, 0);
    objtype* prey = Enemy(5, 1);
    m->target = prey;
    // The missile still holds a pointer to the removed actor, which HeatSeek must notice before
    // using it.
    RemoveObj(prey);
    m->dirchoosetime = 0;
    HeatSeek(m);
    EXPECT_EQ(m->target, nullptr);
    EXPECT_EQ(m->dirchoosetime, 5);
    // Each call counts the wait down by one, so five calls bring it from 5 to 0.
    for (int i = 0; i < 5; i++) HeatSeek(m);
    EXPECT_EQ(m->dirchoosetime, 0);
}

TEST_F(Missiles, TheGodBallTurnsAtOnceAndSeesBehindItself) {
    objtype* shooter = world.SpawnPlayer(8, 3, test::kEast);
    SpawnMissile(shooter, p_godballobj, 0x4000, 0, &s_godfire1, 0);
    objtype* ball = new_;
    objtype* prey = Enemy(2, 3);  // straight behind the ball
    HeatSeek(ball);
    EXPECT_EQ(ball->target, prey);
    // The first call picks the target, the second turns: a full half circle, 1024 steps, at once.
    // The momentum has to turn with the angle, or the ball would fly on eastwards.
    HeatSeek(ball);
    EXPECT_EQ(ball->angle, 1024);
    EXPECT_LT(ball->momentumx, 0);
}

TEST_F(Missiles, AnOrdinarySeekerIgnoresWhatLiesBehindIt) {
    objtype* shooter = Enemy(8, 3);
    objtype* m = Launch(shooter, p_heatseekobj, 0);
    // The same placing as for the god ball: heading east from (8, 3), prey at (2, 3).
    Enemy(2, 3);
    HeatSeek(m);
    EXPECT_EQ(m->target, nullptr);
}

TEST_F(Missiles, AFireWallSparesGodAndDogModeAndSpendsAnAsbestosVestOnce) {
    objtype* p = world.SpawnPlayer(4, 2, test::kEast);
    playertype& ps = PlayerStateOf(*p);
    objtype* owner = Enemy(1, 1);
    SpawnMissile(owner, p_firewallobj, 0, 0, &s_fireunit1, 0);
    objtype* flame = new_;
    flame->flags |= FL_FLAME;
    flame->z = nominalheight;
    for (uint32_t mode : {FL_GODMODE, FL_DOGMODE}) {
        p->flags |= mode;
        EXPECT_TRUE(MissileTryMove(flame, p->x, p->y, nominalheight));
        EXPECT_GT(ps.health, 0);
        // Cleared again so that the second mode is tried without the first.
        p->flags &= ~mode;
    }
    p->flags |= FL_ASBESTOS;
    ps.protectiontime = 500;
    // The flame moves on whether or not it burns the player, so the result is true in each case
    // here; the difference shows in the player's state.
    EXPECT_TRUE(MissileTryMove(flame, p->x, p->y, nominalheight));
    // One touch uses up all that is left of the vest, down to 1.
    EXPECT_EQ(ps.protectiontime, 1);
    EXPECT_GT(ps.health, 0);
    p->flags &= ~FL_ASBESTOS;
    EXPECT_TRUE(MissileTryMove(flame, p->x, p->y, nominalheight));
    EXPECT_EQ(ps.health, 0);
    EXPECT_EQ(ps.weapon, wp_none);
    EXPECT_TRUE(p->flags & FL_BURNED);
}

TEST_F(Missiles, AKesSpherePassesThroughEnemiesAndExplodesOnAWall) {
    objtype* shooter = world.SpawnPlayer(1, 2, test::kEast);
    SpawnMissile(shooter, p_kesobj, 0x4000, 0, &s_kessphere1, 0);
    objtype* kes = new_;
    objtype* a = Enemy(3, 2);
    objtype* b = Enemy(3, 2);
    // Shifted a little, so two enemies stand close together at different points and the sphere has
    // to get past both.
    a->y -= 0x1000;
    EXPECT_TRUE(MissileTryMove(kes, b->x, b->y, b->z));
    EXPECT_FALSE(FirstExplosionState(kes->state));
    EXPECT_FALSE(MissileTryMove(kes, (9 << 16) + 0x100, kes->y, kes->z));
    EXPECT_TRUE(FirstExplosionState(kes->state));
}

TEST_F(Missiles, ASplitMissileFliesStraightWhileTheButtonIsHeldAndSplitsOnRelease) {
    objtype* p = world.SpawnPlayer(2, 2, test::kEast);
    p->angle = 0;
    playertype& ps = PlayerStateOf(*p);
    ps.buttonstate[bt_attack] = true;
    SpawnMissile(p, p_splitmissileobj, 0x4000, 0, &s_p_bazooka1, 0x8000);
    objtype* m = new_;
    T_Projectile(m);
    EXPECT_EQ(m->state, &s_p_bazooka1);
    EXPECT_EQ(m->angle, 0);

    ps.buttonstate[bt_attack] = false;
    missobj = m;
    // The two halves join the actor list behind this one. T_Projectile is called directly and
    // merely clears the state of m, so no tic has freed anything and the link can still be
    // followed.
    objtype* last = LASTACTOR;
    T_Projectile(m);
    EXPECT_EQ(m->state, nullptr);
    objtype* one = last->next;
    ASSERT_NE(one, nullptr);
    objtype* two = one->next;
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(one->obclass, p_heatseekobj);
    EXPECT_EQ(two->obclass, p_heatseekobj);
    EXPECT_EQ(one->angle, 170);
    // The halves fan out by 170 steps, about 30 degrees, to either side of angle 0.
    EXPECT_EQ(two->angle, 2048 - 170);
    // The halves belong to the player, not to the missile they came from.
    EXPECT_EQ(one->whatever, p);
    EXPECT_TRUE(missobj == one || missobj == two);
}

}  // namespace
}  // namespace zorv
