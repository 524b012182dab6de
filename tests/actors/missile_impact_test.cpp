/*
 * Hits targets with missiles by calling MissileHit and MissileHitActor directly, without running a
 * tic, then reads the state, flags and counters left behind. The fixture spawns one shooter;
 * Missile fires from it and returns the new missile, which a test may alter before the hit.
 * MissileHit works out the damage itself, while MissileHitActor is handed it as a number. The
 * random index, SNAKELEVEL and MISCVARS are globals, set or compared around the calls.
 */
#include <gtest/gtest.h>

#include "actors/actor.h"
#include "actors/missiles.h"
#include "actors/state_driver.h"
#include "actors/states.h"
#include "actors/upcalls.h"
#include "base/random.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "support/actor_world.h"
#include "world/map.h"

namespace zorv {
namespace {

// Loops to itself with no think, so an actor still in this state after a hit was left alone by it.
const statetype s_idle = {0, 0, 0, nullptr, 0, &s_idle};

class MissileImpact : public ::testing::Test {
protected:
    MissileImpact() : world(test::kSmallRoom) { shooter = Actor(lowguardobj, 1, 1); }
    objtype* Actor(classtype c, int32_t x, int32_t y) { return world.SpawnActor(c, x, y, &s_idle); }
    objtype* Missile(classtype c) {
        // The new missile comes back through the global new_, so it has to be read before anything
        // else is spawned.
        SpawnMissile(shooter, c, 0x4000, 0, &s_p_bazooka1, 0);
        return new_;
    }
    test::ActorWorld world;
    objtype* shooter;
};

TEST_F(MissileImpact, AMissileStrikingAWallAboveTheCeilingLineVanishes) {
    objtype* m = Missile(p_bazookaobj);
    // Heights shrink upwards, so -31 is high up; the second missile keeps its launch height and
    // explodes instead.
    m->z = -31;
    MissileHit(m, &walls[1]);
    EXPECT_EQ(m->state, &s_megaremove);
    m = Missile(p_bazookaobj);
    MissileHit(m, &walls[1]);
    EXPECT_TRUE(FirstExplosionState(m->state));
    EXPECT_EQ(m->momentumx, 0);
}

TEST_F(MissileImpact, ASecondHitOnAnExplodingMissileChangesNothing) {
    objtype* m = Missile(p_firebombobj);
    MissileHit(m, nullptr);
    int32_t actors = objcount;
    // An unchanged random index proves that the second hit did not even roll for damage.
    int32_t rng = GetRNGindex();
    MissileHit(m, nullptr);
    EXPECT_EQ(objcount, actors);
    EXPECT_EQ(GetRNGindex(), rng);
}

TEST_F(MissileImpact, EachClassEntersItsOwnStateAfterAHit) {
    struct Case {
        classtype c;
        const statetype* after;
    } cases[] = {
        {bigshurikenobj, &s_oshurikenhit1},
        {dm_spitobj, &s_spithit1},
        {netobj, nullptr},
        {wallfireobj, &s_crossdone1},
        {p_godballobj, &s_explosion1},
        {p_drunkmissileobj, &s_explosion1},
    };
    for (const Case& c : cases) {
        objtype* m = Missile(c.c);
        MissileHit(m, &walls[1]);
        EXPECT_EQ(m->state, ExplosionReplacement(c.after)) << ClassName(c.c);
    }
}

// The damage of each missile, from the one random draw at the hit.
TEST_F(MissileImpact, EachMissileCarriesItsStatedDamage) {
    objtype* p = world.SpawnPlayer(5, 2, test::kEast);
    objtype* blitz = Actor(blitzguardobj, 5, 1);
    struct Case {
        classtype c;
        objtype* owner;
        // Worked with r = 100, where r >> 3 is 12: the shuriken does 42 >> 2 = 10, the fireball
        // 22, the player's bazooka 24 + 160 = 184, the blitz guard's 6 + 30 = 36.
        int32_t (*damage)(int32_t r);
    } cases[] = {
        {shurikenobj, shooter, [](int32_t r) { return ((r >> 3) + 30) >> 2; }},
        {fireballobj, shooter, [](int32_t r) { return (r >> 3) + 10; }},
        {p_bazookaobj, p, [](int32_t r) { return 2 * (r >> 3) + 160; }},
        {p_bazookaobj, blitz, [](int32_t r) { return (r >> 4) + 30; }},
        {missileobj, shooter, [](int32_t r) { return (3 * ((r >> 3) + 30)) >> 3; }},
        {p_drunkmissileobj, p, [](int32_t r) { return (r >> 3) + 25; }},
        {p_kesobj, p, [](int32_t r) { return 2 * (r >> 3) + 280; }},
        {p_godballobj, p, [](int32_t) { return 500; }},
    };
    for (const Case& c : cases) {
        objtype* victim = Actor(lowguardobj, 3, 2);
        // More than the largest damage in the table, 500, so the victim outlives the hit and the
        // difference is the whole damage.
        victim->hitpoints = 2000;
        victim->flags |= FL_ALERTED;  // a surprised enemy takes double
        objtype* m = Missile(c.c);
        m->whatever = c.owner;
        // Peeks at the next draw and rewinds, so MissileHit draws the same r. This must follow the
        // spawns, which could move the index themselves.
        int32_t index = GetRNGindex();
        int32_t r = GameRNG();
        SetRNGindex(index);
        MissileHit(m, victim);
        EXPECT_EQ(2000 - victim->hitpoints, c.damage(r)) << ClassName(c.c);
        RemoveObj(victim);
    }
}

TEST_F(MissileImpact, TheSaucerExplodesOnAnyMissileHit) {
    objtype* saucer = Actor(NMEsaucerobj, 3, 1);
    MissileHitActor(shooter, Missile(shurikenobj), saucer, 1, 0, 0);
    EXPECT_TRUE(FirstExplosionState(saucer->state));
    EXPECT_FALSE(saucer->flags & FL_SHOOTABLE);
}

TEST_F(MissileImpact, SnakeSegmentsPassDamageOnlyOnTheLastLevelAndOnlyOnce) {
    objtype* link = Actor(b_darksnakeobj, 3, 1);
    // A link passes damage on while temp3 is set; the hit on level 3 clears it.
    link->temp3 = 1;
    SNAKELEVEL = 1;
    MissileHitActor(shooter, Missile(p_bazookaobj), link, 50, 0, 0);
    EXPECT_EQ(link->state, &s_idle);
    SNAKELEVEL = 3;
    MissileHitActor(shooter, Missile(p_bazookaobj), link, 50, 0, 0);
    EXPECT_EQ(link->state, &s_redlinkhit);
    EXPECT_EQ(link->temp3, 0);
    // Back to idle, but with temp3 still 0, so a second reaction would show as a change of state.
    NewState(link, &s_idle);
    MissileHitActor(shooter, Missile(p_bazookaobj), link, 50, 0, 0);
    EXPECT_EQ(link->state, &s_idle);
    // A global that outlives the fixture, so it is put back for later tests.
    SNAKELEVEL = 0;
}

TEST_F(MissileImpact, AnAsbestosVestAbsorbsRocketsButNotTheGodBall) {
    objtype* p = world.SpawnPlayer(4, 2, test::kEast);
    playertype& ps = PlayerStateOf(*p);
    p->flags |= FL_ASBESTOS;
    ps.protectiontime = 1000;
    MissileHitActor(shooter, Missile(fireballobj), p, 100, 0, 0);
    // The 100 points of damage take 300 off the vest's time.
    EXPECT_EQ(ps.protectiontime, 700);
    MissileHitActor(shooter, Missile(p_bazookaobj), p, 400, 0, 0);
    // The time bottoms out at 1 rather than 0 or less.
    EXPECT_EQ(ps.protectiontime, 1);
    MissileHitActor(shooter, Missile(p_godballobj), p, 10, 0, 0);
    EXPECT_EQ(ps.protectiontime, 1);
    EXPECT_EQ(p->target, shooter);
}

TEST_F(MissileImpact, ANetCatchesThePlayerAndLowersTheWeapon) {
    objtype* p = world.SpawnPlayer(4, 2, test::kEast);
    playertype& ps = PlayerStateOf(*p);
    MISCVARS->NET_IN_FLIGHT = true;
    objtype* net = Missile(netobj);
    MissileHit(net, p);
    EXPECT_EQ(net->state, nullptr);
    EXPECT_FALSE(MISCVARS->NET_IN_FLIGHT);
    EXPECT_EQ(ps.NETCAPTURED, -1);
    // Integer division, so 12 tics.
    EXPECT_EQ(ps.weapondowntics, 100 / 8);

    // With nothing in hand there is no weapon to lower.
    ps = playertype{};
    // The reset wiped the 12 tics of the first net, so the 0 below belongs to the second one. The
    // weapon is set after it, or the reset would overwrite it.
    ps.weapon = wp_none;
    MissileHit(Missile(netobj), p);
    EXPECT_EQ(ps.weapondowntics, 0);
}

}  // namespace
}  // namespace zorv
