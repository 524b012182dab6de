/*
 * Fires bullets along a corridor one tile wide and checks what stops them, how hard they hit and
 * what protects a target. The shooter stands at the west end and a saucer near the east end serves
 * as witness: a bullet that reaches it puts it in a first explosion state. Tests place a door or a
 * dying actor between the two, while others call BulletDamage or ShootActor directly, without
 * tracing a ray.
 */
#include <gtest/gtest.h>

#include "actors/missiles.h"
#include "actors/state_driver.h"
#include "actors/states.h"
#include "player/player_state.h"
#include "state/play_state.h"
#include "support/actor_world.h"
#include "world/doors.h"
#include "world/map.h"

namespace zorv {
namespace {

// A corridor; a door may stand at (4, 1).
constexpr const char* kCorridor = R"(
map
##########
#.......>#
##########
)";

const statetype s_idle = {0, 0, 0, nullptr, 0, &s_idle};

class Hitscan : public ::testing::Test {
protected:
    Hitscan() : world(kCorridor) {
        shooter = world.SpawnActor(lowguardobj, 1, 1, &s_idle);
        shooter->angle = 0;
        saucer = world.SpawnActor(NMEsaucerobj, 7, 1, &s_idle);
    }
    // doorobjlist may point at the fixture's own door member, so the slot and its map tile must be
    // cleared before that member is destroyed.
    ~Hitscan() override {
        tilemap[4][1] = 0;
        doorobjlist[0] = nullptr;
    }
    void PlaceDoor(dooraction_t action, int32_t position) {
        door = doorobj_t{};
        door.which = DOOR;
        door.action = action;
        door.position = position;
        doorobjlist[0] = &door;
        tilemap[4][1] = DOORTILE;
    }
    bool SaucerShot() { return FirstExplosionState(saucer->state); }
    test::ActorWorld world;
    objtype* shooter;
    objtype* saucer;
    doorobj_t door;
};

TEST_F(Hitscan, ABulletReachesTheFirstActorInItsWay) {
    RayShoot(shooter, 10, 0);
    EXPECT_TRUE(SaucerShot());
}

TEST_F(Hitscan, ABulletAtCloseRangeDealsItsFullDamage) {
    objtype* guard = world.SpawnActor(lowguardobj, 3, 1, &s_idle);
    guard->hitpoints = 100;
    // An unalerted guard would take double damage. With the flag set the loss is (511 - 16) * 13
    // >> 9 = 12.
    guard->flags |= FL_ALERTED;
    RayShoot(shooter, 13, 16);
    EXPECT_EQ(100 - guard->hitpoints, ((511 - 16) * 13) >> 9);
}

TEST_F(Hitscan, ABulletPassesADoorOnlyWhenItIsMoreThanHalfOpen) {
    PlaceDoor(dr_closed, 0);
    RayShoot(shooter, 10, 0);
    EXPECT_FALSE(SaucerShot());
    PlaceDoor(dr_open, 0x8000);
    RayShoot(shooter, 10, 0);
    EXPECT_FALSE(SaucerShot());
    // The passing case has to come last: nothing resets the saucer once it has exploded. Half
    // open, 0x8000, still blocks, and one unit more lets the bullet through.
    PlaceDoor(dr_open, 0x8001);
    RayShoot(shooter, 10, 0);
    EXPECT_TRUE(SaucerShot());
}

TEST_F(Hitscan, ADyingActorDoesNotStopABullet) {
    objtype* dying = world.SpawnActor(lowguardobj, 4, 1, &s_idle);
    dying->flags |= FL_DYING;
    RayShoot(shooter, 10, 0);
    EXPECT_TRUE(SaucerShot());
}

TEST_F(Hitscan, AShotOutOfTheMapEndsQuietly) {
    // With walls and actors gone from the row, the ray can run off the map at either end. There is
    // no expectation to check; the test passes if both calls return.
    for (int32_t x = 0; x < MAPSIZE; x++) tilemap[x][1] = 0;
    for (int32_t x = 0; x < MAPSIZE; x++) actorat[x][1] = x == 1 ? shooter : nullptr;
    RemoveObj(saucer);
    shooter->angle = 1024;
    RayShoot(shooter, 10, 0);
    shooter->angle = 0;
    RayShoot(shooter, 10, 0);
}

// Distances along one axis: the distance estimate counts 4 tiles as 3, 67 as 64.
TEST(BulletDamage, FallsOffWithDistanceWithinOneAndSixtyFour) {
    // The last column shows the clamp: accuracy 511 leaves 511 - 511 = 0, raised to 1, and large
    // damage is cut to 64.
    struct Case {
        int32_t tiles, damage, accuracy, expected;
    } cases[] = {
        {0, 13, 0, 12}, {2, 13, 0, 12},  {4, 13, 0, 11},  {10, 100, 0, 64},
        {63, 13, 0, 1}, {67, 200, 0, 1}, {2, 13, 511, 1}, {2, 200, 32, 64},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BulletDamage(c.tiles << 16, 0, c.damage, c.accuracy), c.expected)
            << c.tiles << " tiles, damage " << c.damage << ", accuracy " << c.accuracy;
}

TEST_F(Hitscan, AVestTakesTheHitAndGodAndDogModeAreUntouched) {
    objtype* p = world.SpawnPlayer(5, 1, test::kWest);
    playertype& ps = PlayerStateOf(*p);
    p->flags |= FL_BULLETPROOF;
    ps.protectiontime = 100;
    ShootActor(shooter, p, 30, 0, 0);
    // The vest wears by twice the damage: 100 - 2 * 30 = 40. The second hit would take it below
    // zero, so it is held at 1.
    EXPECT_EQ(ps.protectiontime, 40);
    ShootActor(shooter, p, 30, 0, 0);
    EXPECT_EQ(ps.protectiontime, 1);
    EXPECT_EQ(p->target, shooter);
    p->flags &= ~FL_BULLETPROOF;
    for (uint32_t mode : {FL_GODMODE, FL_DOGMODE}) {
        p->flags |= mode;
        // Momentum is the witness here, since a hit that counted would push the player.
        p->momentumx = 0;
        ShootActor(shooter, p, 30, 0, 0);
        EXPECT_EQ(p->momentumx, 0);
        p->flags &= ~mode;
    }
}

TEST_F(Hitscan, ShootingDiridaStopsHisFireWithoutHurtingHim) {
    objtype* dirida = world.SpawnActor(b_diridaobj, 5, 1, &s_idle);
    // Set by hand, so that the zero found afterwards can only come from the shot.
    MISCVARS->VURI_SHOOTING = 1;
    int32_t hp = dirida->hitpoints;
    ShootActor(shooter, dirida, 30, 0, 0);
    EXPECT_EQ(MISCVARS->VURI_SHOOTING, 0);
    EXPECT_EQ(dirida->hitpoints, hp);
}

}  // namespace
}  // namespace zorv
