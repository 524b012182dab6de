/*
 * Drives the player's attacks in a small walled room and checks what they leave behind: flags,
 * momentum, new actors and bullet holes. The fixture stands the player at tile (2, 2) facing east,
 * and a test places enemies or missiles around him, by tile or by shifting their 16.16 position
 * afterwards, before it calls the attack. Results are read from globals such as the actor list,
 * new_, the random index and BulletHoles, so the order of spawning, attacking and reading matters.
 */
#include <gtest/gtest.h>

#include <array>

#include "actors/missiles.h"
#include "actors/state_driver.h"
#include "actors/states.h"
#include "base/random.h"
#include "player/attacks.h"
#include "player/player_state.h"
#include "player/weapons.h"
#include "state/game_state.h"
#include "support/actor_world.h"
#include "support/fatal.h"
#include "world/map.h"
#include "world/statics.h"

namespace zorv {
namespace {

constexpr const char* kRoom = R"(
map
############
#..........#
#..........#
#..........#
#.........>#
############
)";

// Has no function to run and leads back to itself, so an enemy in it stays where the test put it.
const statetype s_idle = {0, 0, 0, nullptr, 0, &s_idle};

class Attacks : public ::testing::Test {
protected:
    Attacks() : world(kRoom) {
        InitStaticList();
        ob = world.SpawnPlayer(2, 2, test::kEast);
        ob->angle = 0;
    }
    objtype* Enemy(int32_t x, int32_t y) { return world.SpawnActor(lowguardobj, x, y, &s_idle); }
    playertype& p() { return PlayerStateOf(*ob); }
    // Walks the whole actor list, so a test that wants only the new actors takes the difference of
    // two counts.
    int32_t Count(classtype c) {
        int32_t n = 0;
        for (objtype* a = FIRSTACTOR; a != nullptr; a = a->next) n += a->obclass == c;
        return n;
    }
    test::ActorWorld world;
    objtype* ob;
};

TEST_F(Attacks, TheNearerEnemyInFrontBecomesTheGunTarget) {
    objtype* far = Enemy(8, 2);
    objtype* near = Enemy(5, 2);
    objtype* aside = Enemy(3, 4);  // 64 fine angles or more off the facing
    AutoTargetHorizon(ob);
    EXPECT_EQ(p().guntarget, near);
    EXPECT_TRUE(near->flags & FL_TARGETED);
    EXPECT_FALSE(far->flags & FL_TARGETED);
    EXPECT_FALSE(aside->flags & FL_TARGETED);
}

TEST_F(Attacks, ADrunkVolleyIntoAWallPushesTheShooterBackForEachMissile) {
    // Three quarters into tile 10, with the wall starting at tile 11: a quarter tile of room, so
    // each missile of the volley is already exploding when the test looks.
    ob->x = (10 << 16) + 0xC000;
    p().missileweapon = p().weapon = wp_drunk;
    int32_t before = Count(p_drunkmissileobj);
    PlayerMissileAttack(ob);
    EXPECT_EQ(Count(p_drunkmissileobj) - before, 5);
    EXPECT_LT(ob->momentumx, 0);
    int32_t exploded = 0;
    for (objtype* a = FIRSTACTOR; a != nullptr; a = a->next)
        if (a->obclass == p_drunkmissileobj && a->state != nullptr)
            exploded += FirstExplosionState(a->state);
    EXPECT_EQ(exploded, 5);
}

TEST_F(Attacks, TheBatReturnsEveryMissileInReachButStrikesOneActor) {
    objtype* thrower = Enemy(8, 2);
    SpawnMissile(thrower, fireballobj, 0x2000, 1024, &s_p_bazooka1, 0);
    // new_ holds only the latest spawn, so the first ball is saved before the second replaces it.
    objtype* ball1 = new_;
    SpawnMissile(thrower, fireballobj, 0x2000, 1024, &s_p_bazooka1, 0);
    objtype* ball2 = new_;
    for (objtype* ball : {ball1, ball2}) {
        ball->x = ob->x + 0x8000;
        ball->y = ob->y;
    }
    // Both enemies share one spot in front of the bat. Either may be the one struck, so the check
    // asks only that their flags differ.
    objtype* a = Enemy(2, 2);
    objtype* b = Enemy(2, 2);
    a->x = b->x = ob->x + 0xC000;
    BatAttack(ob);
    for (objtype* ball : {ball1, ball2}) {
        EXPECT_EQ(ball->angle, 0);
        EXPECT_GT(ball->momentumx, 0);
        EXPECT_EQ(ball->whatever, ob);
    }
    // The struck actor flies off without friction.
    EXPECT_NE((a->flags & FL_NOFRICTION) != 0, (b->flags & FL_NOFRICTION) != 0);
}

// The gib roll belongs to the goriest violence level: below it a swing draws one game random
// number fewer, so that the game stream stays in step.
TEST_F(Attacks, ABatStrikeRollsForGibsOnlyAtViolenceThree) {
    objtype* a = Enemy(2, 2);
    a->x = ob->x + 0xC000;
    std::array<int32_t, 4> draws{};
    for (int32_t violence : {0, 3}) {
        gamestate.violence = violence;
        a->flags &= ~(FL_DYING | FL_GIBONDEATH);
        a->hitpoints = 1000;
        a->momentumx = a->momentumy = a->momentumz = 0;
        NewState(a, &s_idle);
        // From index 0, the index after the swing is the number of draws. The actor's flags,
        // health, momentum and state are put back above so that violence is all that differs
        // between the two swings.
        SetRNGindex(0);
        BatAttack(ob);
        draws[violence] = GetRNGindex();
    }
    EXPECT_EQ(draws[3], draws[0] + 1);
}

TEST_F(Attacks, TheChargedBatBlastSweepsFromRightToLeftOfTheFacing) {
    p().batblast = 0;
    BatBlast(ob);
    // Angles grow to the left, so 1834 lies 214 fine angles right of the facing. Eleven more
    // blasts bring it to 256 on the left, about 42.7 a blast.
    EXPECT_EQ(new_->angle, 2048 - 214);
    for (int i = 1; i < 12; i++) BatBlast(ob);
    EXPECT_EQ(new_->angle, 256);
}

TEST_F(Attacks, TheSixtyFifthBulletHoleReplacesTheFirst) {
    MISCVARS->BulletHoleNum = 0;
    BulletHoles.fill(nullptr);
    for (int i = 0; i < MAXBULLETS; i++)
        SpawnBulletHole((1 << 16) + 0x100, (1 << 16) + i * 0x400, 0);
    ASSERT_NE(BulletHoles[0], nullptr);
    // The first hole lay at y = 1 << 16, so finding 3 << 16 in slot 0 proves that the index
    // wrapped. It then stands at 1, the next slot to reuse.
    SpawnBulletHole((1 << 16) + 0x100, (3 << 16), 0);
    EXPECT_EQ(BulletHoles[0]->y, 3 << 16);
    EXPECT_EQ(BulletHoles[0]->linked_to, 0);
    EXPECT_EQ(MISCVARS->BulletHoleNum, 1);
    int32_t holes = 0;
    // Counting the statics themselves shows that the replaced hole left the world and not just its
    // slot.
    for (statobj_t* s = FIRSTSTAT; s != nullptr; s = s->statnext)
        holes += s->itemnumber == stat_bullethole;
    EXPECT_EQ(holes, MAXBULLETS);
}

TEST_F(Attacks, ABulletHoleSideOutsideOneToFiveIsFatal) {
    EXPECT_FATAL(SpawnGunSmoke(0x20000, 0x20000, 0, 0, 6), "Invalid bullethole value");
}

TEST_F(Attacks, AShotNarrowsWithDistance) {
    objtype* target = Enemy(6, 2);
    target->y = ob->y - 0x8000;  // a little left of the facing
    // The distance is an argument and is not measured from the positions: the same target, half a
    // tile aside at four tiles, passes at 0 and fails at sixty tiles.
    EXPECT_TRUE(InRange(ob, target, 0));
    EXPECT_FALSE(InRange(ob, target, 60 << 16));
}

}  // namespace
}  // namespace zorv
