#include <gtest/gtest.h>

#include <vector>

#include "actors/damage.h"
#include "actors/sight.h"
#include "actors/spawning.h"
#include "actors/state_driver.h"
#include "actors/state_table.h"
#include "base/random.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "support/actor_world.h"
#include "support/fatal.h"
#include "world/areas.h"
#include "world/map.h"
#include "world/statics.h"

namespace zorv {
namespace {

// A hall with the player in the west end and the enemy five tiles east.
constexpr const char* kArena = R"(
map
###########
#.........#
#>........#
#.........#
###########
)";

constexpr int32_t kEnemyX = 7, kEnemyY = 2;

class Arena : public ::testing::Test {
protected:
    Arena() : world(kArena) {
        InitStaticList();
        areabyplayer.fill(true);
        gamestate.difficulty = 1;
        gamestate.violence = 3;
        MISCVARS->gibspeed = 0x2F00;
        MISCVARS->gibgravity = -1;
        MISCVARS->numgibs = 0;
        p = world.SpawnPlayer(2, 2, test::kEast);
    }
    // The statics and connected areas are the game's; the next test starts without them.
    ~Arena() override {
        InitStaticList();
        areabyplayer.fill(false);
        MISCVARS->numgibs = 0;
    }

    objtype* Spawn(classtype c) {
        SpawnStand(c, kEnemyX, kEnemyY, 2, 0);  // facing west, at the player
        objtype* ob = new_;
        MakeActive(ob);
        return ob;
    }

    bool Alive(const objtype* ob) {
        for (const objtype* a = firstactive; a != nullptr; a = a->nextactive)
            if (a == ob && a->state != nullptr) return true;
        return false;
    }

    test::ActorWorld world;
    objtype* p;
};

constexpr classtype kEnemies[] = {lowguardobj,   highguardobj,      overpatrolobj, strikeguardobj,
                                  blitzguardobj, morvekenforcerobj, deathmonkobj,  dfiremonkobj,
                                  roboguardobj,  wallopobj};

class EachEnemy : public Arena, public ::testing::WithParamInterface<classtype> {};

TEST_P(EachEnemy, WakesHurtsThePlayerAndDies) {
    const classtype c = GetParam();
    objtype* ob = Spawn(c);
    // The robot guard and the wall gun follow their path toward the player until it is near.
    if (c == roboguardobj || c == wallopobj) {
        RemoveObj(ob);
        SpawnPatrol(c, kEnemyX, kEnemyY, 2);
        ob = new_;
        MakeActive(ob);
    }
    const int32_t health = PLAYERSTATE[0].health;
    for (int32_t t = 0; t < 35 * 30 && PLAYERSTATE[0].health == health; t++) world.RunTics(1);
    EXPECT_TRUE(c == roboguardobj || c == wallopobj || (ob->flags & FL_ALERTED));
    EXPECT_LT(PLAYERSTATE[0].health, health);

    godmode = true;
    DamageThing(ob, 5000);
    Collision(ob, p, 0, 0);
    EXPECT_TRUE(ob->flags & FL_DYING);
    world.RunTics(35 * 5);
    EXPECT_FALSE(Alive(ob));
    EXPECT_EQ(gamestate.killcount, 1);
    EXPECT_EQ(MISCVARS->numgibs, 0);
    godmode = false;
}

INSTANTIATE_TEST_SUITE_P(Arena, EachEnemy, ::testing::ValuesIn(kEnemies),
                         [](const auto& info) { return std::string(ClassName(info.param)); });

TEST_F(Arena, AStandingLowGuardIsABlitzGuardAboutHalfTheTime) {
    int32_t blitz = 0;
    for (int32_t i = 0; i < 200; i++) {
        SpawnStand(lowguardobj, 1 + i % 9, 1 + (i / 9) % 3, 0, 0);
        if (new_->obclass == blitzguardobj) blitz++;
        RemoveObj(new_);
    }
    EXPECT_GT(blitz, 70);
    EXPECT_LT(blitz, 130);
}

TEST_F(Arena, APatrollingRobotGuardTakesASixteenWayDirection) {
    SpawnPatrol(roboguardobj, kEnemyX, kEnemyY, 1);
    EXPECT_EQ(new_->dir, 4);
    EXPECT_TRUE(new_->flags & FL_NOFRICTION);
    EXPECT_EQ(new_->momentumx, 0);
    EXPECT_LT(new_->momentumy, 0);  // north
}

TEST_F(Arena, ARestoredGameDoesNotCountItsEnemiesAgain) {
    loadedgame = true;
    SpawnStand(highguardobj, kEnemyX, kEnemyY, 0, 0);
    loadedgame = false;
    EXPECT_EQ(gamestate.killtotal, 0);
    SpawnStand(highguardobj, kEnemyX, kEnemyY + 1, 0, 0);
    EXPECT_EQ(gamestate.killtotal, 1);
}

TEST_F(Arena, AnActorSpawnedOutsideEveryAreaIsFatal) {
    EXPECT_FATAL(SpawnNewObj(0, 0, &s_lowgrdstand, lowguardobj),
                 "illegal initial areanumber of .* for actor type");
    SpawnNewObj(0, 0, &s_gibs1, inertobj);  // an effect may stand anywhere
}

TEST_F(Arena, AnUnalertedGuardTakesDoubleDamageAndWakes) {
    objtype* ob = Spawn(lowguardobj);
    ob->hitpoints = 100;
    DamageThing(ob, 10);
    EXPECT_EQ(ob->hitpoints, 80);
    Collision(ob, p, 0, 0);
    EXPECT_TRUE(ob->flags & FL_ALERTED);
    DamageThing(ob, 10);
    EXPECT_EQ(ob->hitpoints, 70);
}

TEST_F(Arena, ADeadEnemyIgnoresFurtherShots) {
    objtype* ob = Spawn(highguardobj);
    ob->hitpoints = 0;
    DamageThing(ob, 10);
    EXPECT_EQ(ob->hitpoints, 0);
}

TEST_F(Arena, TheEasiestPlayerStillLosesOneHealthPerHit) {
    gamestate.difficulty = 0;
    const int32_t health = PLAYERSTATE[0].health;
    DamageThing(p, 1);
    EXPECT_EQ(PLAYERSTATE[0].health, health - 1);
}

TEST_F(Arena, ARobotGuardIsNeverPutInPain) {
    objtype* ob = Spawn(roboguardobj);
    ob->flags |= FL_ALERTED;
    ob->hitpoints = 100;
    DamageThing(ob, 10);
    Collision(ob, p, 0, 0);
    EXPECT_EQ(ob->state, &s_robogrdstand);
}

// Whatever the violence level, a gib shower cannot exceed the counted limit.
TEST_F(Arena, GibShowersStopAtTheCountedLimit) {
    objtype* ob = Spawn(lowguardobj);
    for (int32_t i = 0; i < 40; i++) SpawnParticles(ob, 13, 40);
    EXPECT_EQ(MISCVARS->numgibs, 600);
}

TEST_F(Arena, AGentleViolenceBurstIsDebrisWithoutAnEye) {
    gamestate.violence = 0;
    objtype* ob = Spawn(lowguardobj);
    objtype* before = LASTACTOR;
    SpawnParticles(ob, 13, 5);
    for (objtype* g = before->next; g != nullptr; g = g->next) {
        EXPECT_EQ(g->temp2, 0);
        EXPECT_FALSE(g->flags & FL_EYEGIB);
    }
    EXPECT_EQ(MISCVARS->numgibs, 0);
}

TEST_F(Arena, KillingTheLastKeyActorStartsTheTimerOnce) {
    objtype* a = Spawn(highguardobj);
    objtype* b = Spawn(highguardobj);
    a->flags |= FL_KEYACTOR;
    b->flags |= FL_KEYACTOR;
    MISCVARS->KEYACTORSLEFT = 2;
    auto timers = [] {
        int32_t n = 0;
        for (objtype* o = FIRSTACTOR; o != nullptr; o = o->next) n += o->state == &s_timekeeper;
        return n;
    };
    KillActor(a);
    EXPECT_EQ(timers(), 0);
    KillActor(b);
    EXPECT_EQ(MISCVARS->KEYACTORSLEFT, 0);
    EXPECT_EQ(timers(), 1);
}

// The snake has no death state of its own: a part killed by a blast ends as the snake does,
// the head in its death frames and a body segment in an explosion that cuts the tail off.
TEST_F(Arena, ASnakePartKilledByABlastEndsAsASnakePart) {
    objtype* head = Spawn(highguardobj);
    objtype* seg = Spawn(highguardobj);
    head->obclass = seg->obclass = b_darksnakeobj;
    head->whatever = seg;
    seg->target = head;
    SNAKEHEAD = head;
    SNAKEEND = seg;
    const int32_t speed = head->speed;

    DamageThing(seg, 5000);
    Collision(seg, p, 0, 0);
    EXPECT_EQ(seg->state, &s_explosion1);
    EXPECT_EQ(head->whatever, nullptr);
    EXPECT_EQ(SNAKEEND, head);
    EXPECT_EQ(head->speed, speed + 0x500);

    DamageThing(head, 5000);
    Collision(head, p, 0, 0);
    EXPECT_EQ(head->state, &s_darkmonkheaddie1);
    EXPECT_NE(EXPLOSIONS, nullptr);
    SNAKEHEAD = SNAKEEND = EXPLOSIONS = nullptr;
}

// A body that stops in mid-air, away from platforms, bursts at full gib speed and leaves no
// static; its gibs keep no link to the actor that is about to go.
TEST_F(Arena, ABodyStoppedInMidAirBurstsIntoFullSpeedGibs) {
    objtype* g = Spawn(overpatrolobj);
    g->z = nominalheight - 40;
    g->flags |= FL_DYING;
    NewState(g, &s_opdead);
    const int32_t seed = GetRNGindex();
    ActorDeath(g);
    std::vector<int32_t> burst;
    for (objtype* o = g->next; o != nullptr; o = o->next) {
        EXPECT_EQ(o->whatever, nullptr);
        burst.push_back(o->momentumx);
    }
    EXPECT_EQ(static_cast<int32_t>(burst.size()), gamestate.difficulty + 10);
    EXPECT_EQ(actorat[kEnemyX][kEnemyY], nullptr);
    EXPECT_EQ(FIRSTSTAT, nullptr);

    // The same throw from a standing source, drawn from the same numbers.
    objtype* source = Spawn(overpatrolobj);
    source->z = nominalheight - 40;
    objtype* before = LASTACTOR;
    SetRNGindex(seed);
    SpawnParticles(source, 13, gamestate.difficulty + 10);
    std::vector<int32_t> thrown;
    for (objtype* o = before->next; o != nullptr; o = o->next) thrown.push_back(o->momentumx);
    EXPECT_EQ(burst, thrown);
}

TEST_F(Arena, ABlitzGuardNeverCountsAsAKeyActorKill) {
    objtype* g = Spawn(highguardobj);
    g->obclass = blitzguardobj;
    g->flags |= FL_KEYACTOR;
    MISCVARS->KEYACTORSLEFT = 1;
    KillActor(g);
    EXPECT_EQ(MISCVARS->KEYACTORSLEFT, 1);
}

// A crowded level at the highest violence, every enemy gibbed with the largest showers among
// the level's statics and bodies, stays within the level zone.
TEST_F(Arena, TheLargestGibShowersOfACrowdedLevelFitTheLevelZone) {
    for (int32_t i = 0; i < 800; i++) SpawnStatic(1 + i % 9, 1 + (i / 9) % 3, stat_tree, -1);
    std::vector<objtype*> crowd;
    for (int32_t i = 0; i < 400; i++) {
        SpawnStand(highguardobj, 1 + i % 9, 1 + (i / 9) % 3, 0, 0);
        crowd.push_back(new_);
        MakeActive(new_);
    }
    ludicrousgibs = true;
    MISCVARS->supergibflag = true;
    for (objtype* ob : crowd) {
        ob->flags |= FL_GIBONDEATH | FL_ALERTED;
        DamageThing(ob, 5000);
        Collision(ob, p, 0, 0);
    }
    world.RunTics(35 * 10);
    ludicrousgibs = false;
    MISCVARS->supergibflag = false;
    EXPECT_LE(MISCVARS->numgibs, 600);
}

}  // namespace
}  // namespace zorv
