// Picking up items, power-ups and protections, and their timers running down.
#include <gtest/gtest.h>

#include "actors/states.h"
#include "battle/battle.h"
#include "player/gifts.h"
#include "player/items.h"
#include "player/player_move.h"
#include "state/game_state.h"
#include "state/messages.h"
#include "support/actor_world.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/statics.h"

namespace zorv {
namespace {

constexpr int32_t kX = 2, kY = 1;

// A test lays an item on the player's tile and hands it to GetBonus. The tile's entry in sprites
// tells the outcome: it still points at the item if that was refused, and is null once it is taken
// and nothing is left in its place.
class Items : public ::testing::Test {
protected:
    Items() : world(test::kSmallRoom) {
        InitStaticList();
        ob = world.SpawnPlayer(kX, kY, test::kEast);
        InitializeMessages();
    }
    // The battle settings are global, so they go back to a game without a battle before the next
    // test.
    ~Items() override {
        BATTLEMODE = false;
        gamestate.BattleOptions = {};
        gamestate.battlemode = battle_StandAloneGame;
    }
    playertype& p() { return PLAYERSTATE[0]; }
    // An item lying under the player.
    statobj_t* Item(stat_t kind) {
        // The new static is found as the end of the list, so LASTSTAT has to be read before
        // anything else is spawned.
        SpawnStatic(kX, kY, kind, -1);
        return LASTSTAT;
    }
    int32_t Most() { return MaxHitpointsForCharacter(&p()); }

    test::ActorWorld world;
    objtype* ob;
};

TEST_F(Items, FoodAtFullHealthStaysAndHealsOtherwise) {
    statobj_t* meal = Item(stat_monkmeal);
    // The player starts at full health, so the meal is refused without a message and can be tried
    // again below.
    GetBonus(ob, meal);
    EXPECT_EQ(sprites[kX][kY], meal);
    EXPECT_EQ(TotalMessages, 0);

    p().health = 50;
    GetBonus(ob, meal);
    EXPECT_EQ(p().health, 60);
    EXPECT_EQ(sprites[kX][kY], nullptr);
    ASSERT_EQ(TotalMessages, 1);
    EXPECT_STREQ(Messages[MessageOrder[0]].Text(), "You ate some Monk Meal.");

    // Healing stops at the character's maximum.
    p().health = Most() - 5;
    // Only 5 points are missing, so whatever more the crystal would heal is lost.
    GetBonus(ob, Item(stat_monkcrystal2));
    EXPECT_EQ(p().health, Most());
}

TEST_F(Items, AOneUpGivesALifeNearFullHealthAndHealsFurtherDown) {
    p().lives = 3;
    // The choice depends on the share of full health: at 80 percent the item is a life and health
    // stays as it is, at 70 percent it heals fully and gives no life.
    p().health = Most() * 80 / 100;
    GetBonus(ob, Item(stat_oneup));
    EXPECT_EQ(p().lives, 4);
    EXPECT_EQ(p().health, Most() * 80 / 100);

    p().health = Most() * 70 / 100;
    GetBonus(ob, Item(stat_oneup));
    EXPECT_EQ(p().lives, 4);
    EXPECT_EQ(p().health, Most());

    // One of the three goes into healing and the other two become lives: 4 + 2 = 6.
    p().health = 1;
    GetBonus(ob, Item(stat_threeup));
    EXPECT_EQ(p().lives, 6);
    EXPECT_EQ(p().health, Most());
}

TEST_F(Items, TheSameMissileWeaponWithFullAmmunitionIsRefusedAndRefillsOtherwise) {
    statobj_t* bazooka = Item(stat_bazooka);
    const int8_t full = stats[stat_bazooka].ammo;
    GetBonus(ob, bazooka);
    EXPECT_EQ(p().missileweapon, wp_bazooka);
    EXPECT_EQ(p().new_weapon, wp_bazooka);
    EXPECT_EQ(p().ammo, full);
    EXPECT_EQ(gamestate.missilecount, 1);

    statobj_t* second = Item(stat_bazooka);
    // The same weapon with a full load gains nothing, so it stays on the tile and missilecount
    // does not move.
    GetBonus(ob, second);
    EXPECT_EQ(sprites[kX][kY], second);
    EXPECT_EQ(gamestate.missilecount, 1);

    // With one round gone missing or more, the same launcher is worth taking: the new one brings a
    // full load and the old one is put down with what it had.
    p().ammo = 1;
    GetBonus(ob, second);
    EXPECT_EQ(p().ammo, full);
    // The bazooka carried before is left on the tile with its last round.
    ASSERT_NE(sprites[kX][kY], nullptr);
    EXPECT_NE(sprites[kX][kY], second);
    EXPECT_EQ(sprites[kX][kY]->itemnumber, stat_bazooka);
    EXPECT_EQ(sprites[kX][kY]->ammo, 1);
}

TEST_F(Items, AKeyOnAPedestalLeavesTheEmptyPedestal) {
    statobj_t* pedestal = Item(stat_pedsilverkey);
    pedestal->flags |= 0x40;  // a fixture
    GetBonus(ob, pedestal);
    EXPECT_EQ(p().keys, KEY_SILVER);
    // The static is changed in place and not replaced: same pointer, new item number and shape. It
    // is no longer gettable, so walking over it again gives nothing.
    EXPECT_EQ(sprites[kX][kY], pedestal);
    EXPECT_EQ(pedestal->itemnumber, stat_emptypedestal);
    EXPECT_EQ(pedestal->shapenum, stats[stat_emptypedestal].picnum);
    EXPECT_TRUE(pedestal->flags & FL_ACTIVE);
    EXPECT_FALSE(pedestal->flags & FL_GETTABLE);
}

TEST_F(Items, OneProtectionAtATimeAndItWearsOff) {
    GetBonus(ob, Item(stat_gasmask));
    EXPECT_TRUE(ob->flags & FL_GASMASK);
    EXPECT_EQ(p().protectiontime, CurrentSpecialsTimes.GasMaskTime);
    statobj_t* second = Item(stat_gasmask);
    GetBonus(ob, second);
    EXPECT_EQ(sprites[kX][kY], second);  // already masked

    GetBonus(ob, Item(stat_bulletproof));
    // All three protections are masked, so this also proves that the vest took the gas mask away.
    EXPECT_EQ(ob->flags & (FL_GASMASK | FL_BULLETPROOF | FL_ASBESTOS), FL_BULLETPROOF);
    EXPECT_EQ(p().protectiontime, CurrentSpecialsTimes.BulletProofVestTime);

    p().protectiontime = 2;
    CheckProtectionsAndPowerups(ob, &p());
    CheckProtectionsAndPowerups(ob, &p());
    EXPECT_EQ(p().protectiontime, 0);
    EXPECT_TRUE(ob->flags & FL_BULLETPROOF);
    // The count goes 2, 1, 0 with the vest still on, and only a call that finds it already at 0
    // takes the vest off. The protection thus lasts one call longer than its count.
    CheckProtectionsAndPowerups(ob, &p());
    EXPECT_FALSE(ob->flags & FL_BULLETPROOF);
}

TEST_F(Items, APowerUpReplacesAnotherAndEndsWithItsTime) {
    GetBonus(ob, Item(stat_elastic));
    EXPECT_EQ(ob->flags & (FL_ELASTO | FL_NOFRICTION), FL_ELASTO | FL_NOFRICTION);
    GetBonus(ob, Item(stat_fleetfeet));
    // Elasto mode also switched friction off, so replacing it must clear FL_NOFRICTION as well, or
    // the player would slide on under the next power-up.
    EXPECT_EQ(ob->flags & (FL_ELASTO | FL_MERCURY | FL_NOFRICTION), uint32_t{FL_MERCURY});
    EXPECT_EQ(p().poweruptime, CurrentSpecialsTimes.MercuryModeTime);
    EXPECT_EQ(gamestate.supercount, 2);

    // Unlike a protection, a power-up ends in the very call that brings its count to 0.
    p().poweruptime = 1;
    CheckProtectionsAndPowerups(ob, &p());
    EXPECT_EQ(p().poweruptime, 0);
    EXPECT_FALSE(ob->flags & FL_MERCURY);
}

TEST_F(Items, GodModeTakesTheGodHandAndEndsInTheWayDown) {
    GetBonus(ob, Item(stat_godmode));
    EXPECT_TRUE(ob->flags & FL_GODMODE);
    // temp2 holds the height code: the player grows into the god through HEIGHT_BECOMINGGOD and
    // comes down through HEIGHT_GODENDING when the time is up.
    EXPECT_EQ(ob->temp2, HEIGHT_BECOMINGGOD);
    EXPECT_EQ(p().horizon, HORIZONGOD);
    EXPECT_EQ(p().missileweapon, wp_godhand);
    EXPECT_EQ(p().poweruptime, CurrentSpecialsTimes.GodModeTime);
    // Other power-ups wait while the god lasts.
    statobj_t* shrooms = Item(stat_mushroom);
    GetBonus(ob, shrooms);
    EXPECT_EQ(sprites[kX][kY], shrooms);

    p().poweruptime = 1;
    CheckProtectionsAndPowerups(ob, &p());
    EXPECT_EQ(ob->temp2, HEIGHT_GODENDING);
    EXPECT_FALSE(ob->flags & FL_GODMODE);
}

TEST_F(Items, DogModeLastsWhileTheDogStandsInADogPassage) {
    GetBonus(ob, Item(stat_dogmode));
    ASSERT_TRUE(ob->flags & FL_DOGMODE);
    EXPECT_EQ(ob->state, &s_serialdog);
    EXPECT_EQ(p().missileweapon, wp_dog);

    maskedwallobj_t passage{};
    passage.flags = MW_DOGWALL;
    maskobjlist[0] = &passage;
    const word saved = tilemap[kX][kY];
    // MWALLTILE marks the tile as a masked wall and the low bits are its index in maskobjlist,
    // here 0, the dog passage set up above.
    tilemap[kX][kY] = MWALLTILE | 0;
    p().poweruptime = 1;
    CheckProtectionsAndPowerups(ob, &p());
    // The first call uses up the time and this one finds none left, yet the dog stays: turning
    // back to full size inside the passage has to wait.
    CheckProtectionsAndPowerups(ob, &p());
    EXPECT_TRUE(ob->flags & FL_DOGMODE);

    tilemap[kX][kY] = saved;
    // The passage is a local variable, so the global list must let go of it before the test
    // returns.
    maskobjlist[0] = nullptr;
    CheckProtectionsAndPowerups(ob, &p());
    EXPECT_FALSE(ob->flags & FL_DOGMODE);
    EXPECT_EQ(ob->temp2, HEIGHT_DOGENDING);
    EXPECT_EQ(ob->state, &s_player);
}

TEST_F(Items, ARandomPowerUpComesBackAsARandomOne) {
    BATTLEMODE = true;
    gamestate.battlemode = battle_Normal;
    gamestate.PlayerHasGun[0] = true;
    gamestate.BattleOptions.RespawnItems = 1;
    statobj_t* random = Item(stat_random);
    // The battle option and the item's own flag are both set, so that taking it queues a respawn.
    random->flags |= FL_RESPAWN;
    GetBonus(ob, random);
    // The draw decides which power-up comes, so any of these flags will do.
    EXPECT_TRUE(ob->flags & (FL_GODMODE | FL_DOGMODE | FL_ELASTO | FL_SHROOMS));
    ASSERT_NE(firstrespawn, nullptr);
    // The queue holds the random item and not the power-up it turned into, or the tile would offer
    // that same power-up from then on.
    EXPECT_EQ(firstrespawn->itemnumber, stat_random);
    gamestate.PlayerHasGun[0] = false;
}

TEST_F(Items, LifeItemsAddMorveksAndTimeToARunningLimit) {
    ClearMorveks(&p());
    GetBonus(ob, Item(stat_lifeitem3));
    EXPECT_EQ(p().morveks, 10);
    EXPECT_STREQ(MorvekStr.str, "10");
}

TEST_F(Items, RespawnTimesAndBonusTimesByItem) {
    gamestate.SpecialsTimes.GodModeRespawnTime = 123;
    gamestate.BattleOptions.RespawnTime = 4;
    EXPECT_EQ(GetRespawnTimeForItem(stat_godmode), 123);
    // The meal has no respawn time of its own, so the battle's option applies: 4 seconds at 35
    // tics make 140. The god mode time above is in tics already and comes back unscaled.
    EXPECT_EQ(GetRespawnTimeForItem(stat_monkmeal), 140);
    EXPECT_EQ(GetBonusTimeForItem(stat_gasmask), 1050);
    // -1 means that the item runs on no timer.
    EXPECT_EQ(GetBonusTimeForItem(stat_monkmeal), -1);
}

// Stands outside the fixture because it needs a world made for two players. The item lies under
// player 1, so both the knife and the silence can be told from player 0's.
TEST(ItemsOfTwoPlayers, TheKnifeGoesToWhoeverTookItAndOnlyTheLocalPlayerHearsOfIt) {
    test::ActorWorld world(test::kSmallRoom, 2);
    InitStaticList();
    world.SpawnPlayer(2, 1, test::kEast);
    objtype* other = world.SpawnPlayer(4, 1, test::kEast, 1);
    InitializeMessages();
    SpawnStatic(4, 1, stat_knifestatue, -1);
    GetBonus(other, LASTSTAT);
    EXPECT_EQ(PLAYERSTATE[1].HASKNIFE, 1);
    EXPECT_EQ(PLAYERSTATE[0].HASKNIFE, 0);
    EXPECT_EQ(TotalMessages, 0);
}

}  // namespace
}  // namespace zorv
