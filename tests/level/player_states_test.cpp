/*
 * Checks which weapons InitializePlayerstates leaves a player with when a level starts. On a later
 * map of a running game it keeps them, except that a power-up weapon gives way to the ones held
 * before it; the first map or a new game resets them.
 */
#include <gtest/gtest.h>

#include "level/setup.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "world/map.h"

namespace zorv {
namespace {

class PlayerStates : public ::testing::Test {
protected:
    void SetUp() override {
        numplayers = 2;
        for (playertype& p : PLAYERSTATE) p = {};
        gamestate.SpawnEluder = false;
        gamestate.PlayerHasGun[0] = gamestate.PlayerHasGun[1] = true;
        NewGame = false;
        insetupgame = true;
    }
    void TearDown() override { insetupgame = false; }
};

TEST_F(PlayerStates, APowerUpWeaponLastsOneLevel) {
    // Map 2 with NewGame false is neither reset case, so the weapons carry over.
    gamestate.mapon = 2;
    playertype& god = PLAYERSTATE[0];
    god.weapon = god.new_weapon = god.missileweapon = wp_godhand;
    god.oldweapon = wp_mp40;
    god.oldmissileweapon = wp_bazooka;
    playertype& armed = PLAYERSTATE[1];
    armed.weapon = armed.new_weapon = armed.missileweapon = wp_heatseeker;
    // The pistol must not come back: a heat seeker is no power-up, so the old weapon is ignored.
    armed.oldweapon = wp_pistol;

    InitializePlayerstates();
    EXPECT_EQ(god.weapon, wp_mp40);
    EXPECT_EQ(god.new_weapon, wp_mp40);
    EXPECT_EQ(god.missileweapon, wp_bazooka);
    EXPECT_EQ(armed.weapon, wp_heatseeker);
    EXPECT_EQ(armed.missileweapon, wp_heatseeker);
}

TEST_F(PlayerStates, TheFirstMapAndANewGameStartWithTheStartingWeapons) {
    for (const auto& [map, newgame] : {std::pair{0, false}, std::pair{5, true}}) {
        gamestate.mapon = map;
        NewGame = newgame;
        // Set in each round, because the call before has already reset them.
        PLAYERSTATE[1].weapon = PLAYERSTATE[1].missileweapon = wp_bazooka;
        InitializePlayerstates();
        EXPECT_EQ(PLAYERSTATE[1].weapon, wp_pistol) << map;
        EXPECT_EQ(PLAYERSTATE[1].missileweapon, wp_none) << map;
        // The call uses up NewGame, so the next level does not reset the weapons again.
        EXPECT_FALSE(NewGame);
    }
}

}  // namespace
}  // namespace zorv
