// What play gives a player: score, lives, Morveks, health, weapons and keys.
#include <gtest/gtest.h>

#include "player/gifts.h"
#include "state/game_state.h"
#include "state/messages.h"
#include "support/actor_world.h"
#include "world/statics.h"

namespace zorv {
namespace {

// Two players share the room: player 0 is the local one, whose counts and messages are shown, and
// player 1 serves to show that another's gifts stay off this screen.
class Gifts : public ::testing::Test {
protected:
    Gifts() : world(test::kSmallRoom, 2) {
        ob = world.SpawnPlayer(2, 1, test::kEast);
        other = world.SpawnPlayer(4, 1, test::kEast, 1);
        InitializeMessages();
    }
    playertype& p() { return PLAYERSTATE[0]; }

    test::ActorWorld world;
    objtype* ob;
    objtype* other;
};

TEST_F(Gifts, AHundredMorveksMakeOneLifeOnce) {
    struct Case {
        int32_t before, add, lives, after;
    };
    // 95 + 10 is 105: one life, and 5 remain. 95 + 210 is 305, yet a single hundred is taken, for
    // one life, and 205 remain. 99 falls one short and gives nothing.
    for (const Case& c : {Case{95, 10, 4, 5}, Case{95, 210, 4, 205}, Case{0, 99, 3, 99}}) {
        p().lives = 3;
        p().morveks = c.before;
        InitializeMessages();
        UpdateMorveks(ob, c.add);
        EXPECT_EQ(p().lives, c.lives) << c.add;
        EXPECT_EQ(p().morveks, c.after) << c.add;
        EXPECT_EQ(TotalMessages, c.lives > 3 ? 1 : 0) << c.add;
    }
    // Another player's count gives no notice here.
    PLAYERSTATE[1].morveks = 99;
    InitializeMessages();
    // 99 + 1 reaches the hundred, which is taken from player 1 as from anyone, but no message
    // appears.
    UpdateMorveks(other, 1);
    EXPECT_EQ(PLAYERSTATE[1].morveks, 0);
    EXPECT_EQ(TotalMessages, 0);
}

TEST_F(Gifts, ScoreAndLivesStopAtTheirLimits) {
    gamestate.score = 999999990;
    // The sum would be 1000000090, so the score stops at nine digits, and the shown text with it.
    GivePoints(100);
    EXPECT_EQ(gamestate.score, 999999999);
    EXPECT_STREQ(ScoreStr.str, "999999999");
    p().lives = 98;
    GiveLives(5);
    EXPECT_EQ(p().lives, 99);
    EXPECT_STREQ(LivesStr.str, "99");
    UpdateScore(0);
    EXPECT_STREQ(ScoreStr.str, "0");
}

TEST_F(Gifts, ANegativeCountShowsAsZero) {
    // No minus sign is shown either: the text is one character long.
    UpdateLives(-1);
    EXPECT_STREQ(LivesStr.str, "0");
    EXPECT_EQ(LivesStr.length, 1);
}

TEST_F(Gifts, HealthStopsAtTheCharactersMaximum) {
    p().health = 10;
    // The limit depends on the character, so it is asked for and not written as a number.
    HealPlayer(1000, ob);
    EXPECT_EQ(p().health, MaxHitpointsForCharacter(&p()));
}

TEST_F(Gifts, AnMP40TakenWithAMissileWeaponInHandIsOnlyRecorded) {
    p().weapon = wp_bazooka;
    p().new_weapon = wp_bazooka;
    p().missileweapon = wp_bazooka;
    p().bulletweapon = wp_pistol;
    // The gun is marked as owned and becomes the bullet weapon to go back to, while new_weapon
    // keeps the bazooka up.
    GiveWeapon(ob, wp_mp40);
    EXPECT_EQ(p().HASBULLETWEAPON[wp_mp40], 1);
    EXPECT_EQ(p().bulletweapon, wp_mp40);
    EXPECT_EQ(p().new_weapon, wp_bazooka);

    // With the pistol in hand the better gun comes up.
    p().weapon = wp_pistol;
    p().new_weapon = wp_pistol;
    p().bulletweapon = wp_pistol;
    GiveWeapon(ob, wp_twopistol);
    EXPECT_EQ(p().new_weapon, wp_twopistol);
}

TEST_F(Gifts, APlayerWithoutAWeaponTakesOneWithoutIndexingByIt) {
    p().weapon = wp_none;
    p().new_weapon = wp_none;
    p().bulletweapon = wp_none;
    p().weapondowntics = 0;
    // wp_none has no entry in a table of weapons. With nothing in hand there is also nothing to
    // lower, so weapondowntics stays 0.
    GiveWeapon(ob, wp_twopistol);
    EXPECT_EQ(p().bulletweapon, wp_twopistol);
    EXPECT_EQ(p().weapondowntics, 0);
    GiveWeapon(ob, wp_none);  // no weapon to give
    EXPECT_EQ(p().bulletweapon, wp_twopistol);
}

TEST_F(Gifts, TheGodHandDropsNoMissileWeapon) {
    p().missileweapon = wp_heatseeker;
    p().ammo = 3;
    // A dropped weapon would be a new static at the end of the list, so an unchanged LASTSTAT
    // means that none was left, even with 3 rounds still in the launcher.
    statobj_t* const before = LASTSTAT;
    GiveMissileWeapon(ob, wp_godhand);
    EXPECT_EQ(LASTSTAT, before);
    EXPECT_EQ(p().missileweapon, wp_godhand);
    EXPECT_EQ(p().new_weapon, wp_godhand);
}

TEST_F(Gifts, KeysSetTheirBits) {
    p().keys = 0;
    GiveKey(0);
    // The argument is a key's number and not its bit, and the second key must leave the first
    // one's bit set.
    GiveKey(3);
    EXPECT_EQ(p().keys, KEY_GOLD | KEY_VAZIZO);
}

}  // namespace
}  // namespace zorv
