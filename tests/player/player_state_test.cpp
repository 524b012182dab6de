/*
 * Checks the values a player actor and PLAYERSTATE[0] hold after a spawn, a state reset, weapon
 * setup, a speed update, a horizon change and the loss of a target. Each test builds its own
 * ActorWorld from the same small room, writes the inputs it cares about into the globals, and then
 * makes the call. That order matters, because the calls take their results from those globals.
 */
#include <gtest/gtest.h>

#include "actors/states.h"
#include "base/fixed.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "support/actor_world.h"
#include "world/map.h"

namespace zorv {
namespace {

constexpr const char* kRoom = test::kSmallRoom;

TEST(PlayerSpawn, AStartTileFacesItsMapDirection) {
    struct Case {
        int32_t dir;
        int16_t angle;
    };
    // Angles run 2048 to the turn, with east at 0 and a quarter turn of 512 to north, so west is
    // 1024 and south 1536.
    const Case cases[] = {
        {test::kNorth, 512}, {test::kEast, 0}, {test::kSouth, 1536}, {test::kWest, 1024}};
    for (const Case& c : cases) {
        test::ActorWorld world(kRoom);
        objtype* ob = world.SpawnPlayer(2, 1, c.dir);
        EXPECT_EQ(ob->angle, c.angle) << c.dir;
        EXPECT_EQ(PLAYERSTATE[0].anglefrac, c.angle << 16) << c.dir;
    }
}

TEST(PlayerSpawn, APlayerStartsAtTheTileCentreReadyToPlay) {
    test::ActorWorld world(kRoom);
    // These are set before the spawn because it reads them: player 2 gives the shape offset 2 * 86
    // = 172 and health 77 becomes the hitpoints. The use button is pressed to show that the spawn
    // clears it.
    PLAYERSTATE[0].player = 2;
    PLAYERSTATE[0].health = 77;
    PLAYERSTATE[0].buttonstate[bt_use] = 1;
    objtype* ob = world.SpawnPlayer(3, 2, test::kEast);
    EXPECT_EQ(ob, player);
    // Positions are 16.16, so the centre of tile 3 is 0x30000 + 0x8000 = 0x38000.
    EXPECT_EQ(ob->x, (3 << 16) + 0x8000);
    EXPECT_EQ(ob->y, (2 << 16) + 0x8000);
    EXPECT_EQ(ob->z, 0);
    EXPECT_EQ(ob->flags, 0x10C00001u);
    EXPECT_EQ(ob->hitpoints, 77);
    EXPECT_EQ(ob->shapeoffset, 2 * 86);
    EXPECT_EQ(ob->state, &s_player);
    EXPECT_EQ(ob->dirchoosetime, 0);
    EXPECT_EQ(actorat[3][2], ob);
    EXPECT_EQ(firstareaactor[ob->areanumber], ob);
    EXPECT_EQ(PLAYERSTATE[0].buttonstate[bt_use], 0);
}

TEST(PlayerSpawn, ALevelChangeKeepsHealthANewGameRestoresIt) {
    test::ActorWorld world(kRoom);
    playertype& p = PLAYERSTATE[0];
    p.player = 3;
    p.health = 12;
    insetupgame = true;
    NewGame = false;
    ResetPlayerstate(&p);
    EXPECT_EQ(p.health, 12);
    NewGame = true;
    ResetPlayerstate(&p);
    EXPECT_EQ(p.health, 70);
    EXPECT_EQ(p.playerheight, 33);
    EXPECT_EQ(p.horizon, 512);
    // Both flags are globals that outlive the test, so they are put back.
    insetupgame = false;
    NewGame = false;
}

TEST(PlayerSpawn, WeaponsFollowTheGame) {
    test::ActorWorld world(kRoom);
    playertype& p = PLAYERSTATE[0];
    InitializeWeapons(&p);
    EXPECT_EQ(p.weapon, wp_pistol);
    EXPECT_EQ(p.HASBULLETWEAPON[0], 1);
    EXPECT_EQ(p.missileweapon, wp_none);
    gamestate.PlayerHasGun[0] = 0;
    InitializeWeapons(&p);
    EXPECT_EQ(p.weapon, wp_none);
    EXPECT_EQ(p.HASBULLETWEAPON[0], 0);
    // PlayerHasGun[0] is still 0 here, so the dog weapon does not depend on owning a gun.
    gamestate.SpawnEluder = 1;
    InitializeWeapons(&p);
    EXPECT_EQ(p.weapon, wp_dog);
    EXPECT_EQ(p.bulletweapon, wp_none);
    EXPECT_EQ(p.ammo, -1);
}

TEST(PlayerSpawn, SpeedsAreKeptForThePlayersAtTheHeadOfTheList) {
    test::ActorWorld world(kRoom);
    objtype* ob = world.SpawnPlayer(2, 1, test::kEast);
    ob->momentumx = 0x3000;
    UpdatePlayers();
    // The only actor, and so the last of the list.
    EXPECT_EQ(ob->speed, FindDistance(0x3000, 0));
}

TEST(PlayerSpawn, ANormalHorizonDependsOnTheTransformation) {
    test::ActorWorld world(kRoom);
    objtype* ob = world.SpawnPlayer(2, 1, test::kEast);
    ob->flags |= FL_GODMODE;
    SetNormalHorizon(ob);
    EXPECT_EQ(PLAYERSTATE[0].horizon, 461);
    // FL_GODMODE is still set, so 534 shows that dog mode wins when both flags are present.
    ob->flags |= FL_DOGMODE;
    SetNormalHorizon(ob);
    EXPECT_EQ(PLAYERSTATE[0].horizon, 534);

    objtype target{};
    target.flags = FL_TARGETED;
    PLAYERSTATE[0].guntarget = &target;
    ob->flags = 0;
    // Starting from 700 shows that losing the target moves the horizon; with the flags cleared it
    // returns to 512.
    PLAYERSTATE[0].horizon = 700;
    UnTargetActor(&target);
    EXPECT_EQ(PLAYERSTATE[0].guntarget, nullptr);
    EXPECT_EQ(PLAYERSTATE[0].horizon, 512);
}

}  // namespace
}  // namespace zorv
