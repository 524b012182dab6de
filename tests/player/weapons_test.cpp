/*
 * Covers the player's weapons from the trigger to the change of weapon: firing rate, ammunition,
 * dropping, lowering and raising, and the mapping between items and weapons. Most tests use a
 * fixture that spawns one player in a corridor, arms it with Give, and either runs whole tics with
 * the attack button held or calls a single weapon function directly. BATTLEMODE and the sprites
 * grid are shared globals, so the tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "actors/state_driver.h"
#include "actors/states.h"
#include "battle/battle.h"
#include "player/player_state.h"
#include "player/weapons.h"
#include "state/game_state.h"
#include "support/actor_world.h"
#include "support/fatal.h"
#include "world/statics.h"

namespace zorv {
namespace {

constexpr const char* kCorridor = R"(
map
############
#.........>#
############
)";

class Weapons : public ::testing::Test {
protected:
    Weapons() : world(kCorridor) {
        ob = world.SpawnPlayer(2, 1, test::kEast);
        ob->angle = 0;
    }
    playertype& p() { return PlayerStateOf(*ob); }
    // The buttons stay as given over the following tics, until the next call.
    void Hold(bool attack) { world.Move(0, {.buttons = uint16_t(attack ? 1 << bt_attack : 0)}); }
    // Setting weapon and new_weapon alike leaves no change pending. bulletweapon is not touched,
    // so the pistol from the spawn remains to fall back on.
    void Give(int32_t weapon, int32_t ammo) {
        p().weapon = p().new_weapon = p().missileweapon = weapon;
        p().ammo = static_cast<int8_t>(ammo);
    }
    // The tics at which the weapon fired: its picture leaves the firing frame then.
    std::vector<int32_t> ShotTics(int32_t tics, int32_t firedframe) {
        std::vector<int32_t> shots;
        for (int32_t t = 0; t < tics; t++) {
            int32_t before = p().weaponframe;
            world.RunTics(1);
            // Counts the tic on which the picture becomes firedframe; further tics on that frame
            // add nothing.
            if (p().weaponframe == firedframe && before != firedframe) shots.push_back(t);
        }
        return shots;
    }
    test::ActorWorld world;
    objtype* ob;
};

TEST_F(Weapons, HoldingAttackWithThePistolFiresEveryTwelveTics) {
    Hold(true);
    std::vector<int32_t> shots = ShotTics(60, 2);
    // Without this the loop below could pass with no gaps to compare. Sixty tics hold four shots
    // as long as the first comes by tic 23, as 23 + 36 = 59.
    ASSERT_GE(shots.size(), 4u);
    for (size_t i = 1; i < shots.size(); i++) EXPECT_EQ(shots[i] - shots[i - 1], 12);
}

TEST_F(Weapons, TheLastRocketIsFiredAndThenTheBulletWeaponComesBack) {
    Give(wp_bazooka, 1);
    Hold(true);
    world.RunTics(1);
    Hold(false);
    world.RunTics(12);
    // Spending the only rocket leaves -1, the value for no missile weapon, and not 0.
    EXPECT_EQ(p().ammo, -1);
    EXPECT_EQ(p().missileweapon, wp_none);
    EXPECT_EQ(p().new_weapon, wp_pistol);
    // The change may be in its lowering or its raising part by now, so the sum is checked.
    EXPECT_GT(p().weapondowntics + p().weaponuptics, 0);
}

TEST_F(Weapons, AnUnlimitedAmmoBattleNeverSpendsARound) {
    BATTLEMODE = true;
    // The ammo option counts only together with BATTLEMODE; 2 is the unlimited setting.
    gamestate.BattleOptions.Ammo = 2;
    Give(wp_bazooka, 3);
    Hold(true);
    world.RunTics(20);
    EXPECT_EQ(p().ammo, 3);
    BATTLEMODE = false;
}

TEST_F(Weapons, AnEmptyHandIsNeverATableIndex) {
    Give(wp_none, -1);
    p().bulletweapon = wp_none;
    EXPECT_EQ(WeaponScreenHeight(wp_none), 0);
    // NUMWEAPONTYPES is one past the last weapon, the first index beyond the table.
    EXPECT_EQ(WeaponScreenHeight(NUMWEAPONTYPES), 0);
    Cmd_Fire(ob);
    EXPECT_EQ(ob->state, &s_player);
    // Cmd_Fire will not start an attack with an empty hand, so the attack state is forced to reach
    // T_Attack, which must return the player to s_player.
    NewState(ob, &s_pgunattack1);
    T_Attack(ob);
    EXPECT_EQ(ob->state, &s_player);
    DropWeapon(ob);
    EXPECT_EQ(p().missileweapon, wp_none);
}

TEST_F(Weapons, AStepBeyondTheScriptIsFatal) {
    NewState(ob, &s_pgunattack1);
    // Weapon 0 has three attack steps, 0 to 2, so 3 is the first one out of range.
    p().attackframe = 3;
    EXPECT_FATAL(T_Attack(ob), "attackframe 3 for weapon 0 gt numattacks 3");
}

TEST_F(Weapons, ADropOnATileWithAStaticKeepsTheWeapon) {
    InitStaticList();
    Give(wp_bazooka, 3);
    // With a pistol to change to, keeping the bazooka can only come from the occupied tile.
    p().bulletweapon = wp_pistol;
    statobj_t stand{};
    stand.which = SPRITE;
    sprites[ob->tilex][ob->tiley] = &stand;
    p().buttonstate[bt_dropweapon] = true;
    CheckWeaponChange(ob);
    EXPECT_EQ(p().missileweapon, wp_bazooka);
    EXPECT_EQ(p().ammo, 3);
    // The grid points at a local object, so the entry is cleared before that object goes out of
    // scope.
    sprites[ob->tilex][ob->tiley] = nullptr;
}

TEST_F(Weapons, TheKesDipsAfterAShotButCanStillBeChangedForAnother) {
    Give(wp_kes, 3);
    // One tic left means the next call finishes the lowering. new_weapon is still the kes, so it
    // comes back up in 4 tics.
    p().weapondowntics = 1;
    BringUpNextWeapon(ob, &p());
    EXPECT_EQ(p().weapon, wp_kes);
    EXPECT_EQ(p().weaponuptics, 4);

    p().new_weapon = wp_pistol;
    p().weaponuptics = 0;
    p().weapondowntics = 1;
    BringUpNextWeapon(ob, &p());
    EXPECT_EQ(p().weapon, wp_pistol);
    // A real change takes the full raise: 100 / 8 is 12 in integers, and 12 steps of 8 give the
    // starting height of 96.
    EXPECT_EQ(p().weaponuptics, 100 / 8);
    EXPECT_EQ(p().weaponheight, 96);
}

TEST(WeaponItems, EveryWeaponItemGivesItsWeaponAndBack) {
    struct Case {
        int32_t item, weapon;
    } cases[] = {
        {stat_bat, wp_bat},
        {stat_twopistol, wp_twopistol},
        {stat_mp40, wp_mp40},
        {stat_bazooka, wp_bazooka},
        {stat_firebomb, wp_firebomb},
        {stat_heatseeker, wp_heatseeker},
        {stat_drunkmissile, wp_drunk},
        {stat_firewall, wp_firewall},
        {stat_splitmissile, wp_split},
        {stat_kes, wp_kes},
        {stat_godmode, wp_godhand},
        {stat_dogmode, wp_dog},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetWeaponForItem(c.item), c.weapon);
        EXPECT_EQ(GetItemForWeapon(c.weapon), c.item);
    }
    // The fallbacks differ: an item that gives no weapon, or a negative one, yields 0, while a
    // weapon without an item yields -1.
    EXPECT_EQ(GetWeaponForItem(stat_lifeitem1), 0);
    EXPECT_EQ(GetWeaponForItem(-5), 0);
    EXPECT_EQ(GetItemForWeapon(wp_pistol), -1);
    EXPECT_EQ(GetItemForWeapon(wp_none), -1);
}

}  // namespace
}  // namespace zorv
