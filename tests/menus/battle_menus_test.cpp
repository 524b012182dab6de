/*
 * Plays the battle menus through scripted key presses and checks the globals they leave behind:
 * StartGame, BATTLEMODE, playstate, gamestate and the player's defaults. The fixture resets those
 * globals, moves to the data directory for the level files and supplies colour maps for the
 * character page. Each test queues its keys first and then calls the menu, which consumes them
 * while it sleeps. A false ranout afterwards shows that the script was long enough to leave the
 * pages by itself.
 */
#include "menus/battle_menus.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "battle/battle.h"
#include "menus/control_panel.h"
#include "menus/menu_fixture.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "render/light_levels.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/settings.h"
#include "world/level_files.h"

namespace zorv {
namespace {

using platform::KEY_DOWN;
using platform::KEY_ESCAPE;
using platform::KEY_RETURN;
using platform::KEY_RIGHT;

class BattleMenus : public test::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // A skip in the base SetUp returns from that function alone. Without this check the code
        // below would run with ZORV_DATA unset and hand chdir a null pointer.
        if (IsSkipped()) return;
        // The level files are read from the current directory.
        ASSERT_NE(getcwd(olddir, sizeof olddir), nullptr);
        ASSERT_EQ(chdir(std::getenv("ZORV_DATA")), 0);
        ingame = false;
        StartGame = false;
        playstate = ex_stillplaying;
        numplayers = 1;
        consoleplayer = 0;
        locplayerstate = &PLAYERSTATE[0];
        gamestate.battlemode = battle_StandAloneGame;
        DefaultPlayerCharacter = 0;
        DefaultPlayerColor = 0;
        // The uniform maps that recolour the character on the colour page.
        uniform.assign(64 * 256, 0);
        // The cast wraps at 256, so entry 256 holds 0 and entry 257 holds 1: each of the 64 rows
        // maps a colour to itself.
        for (size_t i = 0; i < uniform.size(); i++) uniform[i] = static_cast<byte>(i);
        // The pointers refer to the vector's own storage, so it must not be resized while they are
        // set. TearDown clears them before the fixture is destroyed.
        for (byte*& map : playermaps) map = uniform.data();
    }
    void TearDown() override {
        for (byte*& map : playermaps) map = nullptr;
        BATTLEMODE = false;
        gamestate.battlemode = battle_StandAloneGame;
        // olddir is still empty when SetUp skipped early, and then there is no directory to return
        // to.
        if (olddir[0] != '\0' && chdir(olddir) != 0) ADD_FAILURE() << "cannot return to " << olddir;
        MenuTest::TearDown();
    }
    char olddir[4096] = {};
    std::vector<byte> uniform;
};

TEST_F(BattleMenus, APlayerSetUpStartsTheGameOnTheChosenMapSlot) {
    // The one-player notice, NORMAL, PLAY GAME, the first level, the code name, the
    // character, one colour to the right, and go.
    Type({KEY_RETURN, KEY_RETURN, KEY_RETURN, KEY_RETURN, KEY_RETURN, KEY_RETURN, KEY_RIGHT,
          KEY_RETURN});
    CP_BattleModes(0);
    EXPECT_FALSE(ranout);
    EXPECT_TRUE(StartGame);
    EXPECT_TRUE(BATTLEMODE);
    EXPECT_EQ(playstate, ex_resetgame);
    EXPECT_EQ(gamestate.battlemode, battle_Normal);
    EXPECT_FALSE(gamestate.teamplay);
    mapfileinfo_t info{};
    GetMapInfo(&info);
    ASSERT_GT(info.nummaps, 0);
    EXPECT_EQ(gamestate.mapon, info.maps[0].number);
    // The colour started at 0, so the single Right key makes it 1, both in the saved default and
    // in the player's record.
    EXPECT_EQ(DefaultPlayerColor, 1);
    EXPECT_EQ(locplayerstate->uniformcolor, 1);
}

TEST_F(BattleMenus, EscapeLeavesWithoutABattle) {
    numplayers = 2;
    // With two players the one-player notice does not come up, so the two Enters take NORMAL and
    // PLAY GAME, and the Escapes back out from there.
    Type({KEY_RETURN, KEY_RETURN, KEY_ESCAPE, KEY_ESCAPE, KEY_ESCAPE});
    CP_BattleModes(0);
    EXPECT_FALSE(ranout);
    EXPECT_FALSE(StartGame);
    EXPECT_FALSE(BATTLEMODE);
    EXPECT_EQ(gamestate.battlemode, battle_StandAloneGame);
}

TEST_F(BattleMenus, LeavingThePlayerSetUpLeavesNoItemOfTheModePageChosen) {
    // The level list's cursor must not come back as an item of the calling page.
    struct Case {
        const char* what;
        int32_t player;
        std::initializer_list<int> keys;
    };
    const Case cases[] = {
        {"the master escapes the level list", 0, {KEY_DOWN, KEY_ESCAPE}},
        {"another player escapes the code name", 1, {KEY_ESCAPE}},
    };
    numplayers = 2;
    for (const Case& c : cases) {
        consoleplayer = c.player;
        BATTLEMODE = true;
        gamestate.battlemode = battle_Normal;
        // Cleared in each round, so that the value checked below comes from this call and not from
        // the case before.
        handlewhich = 0;
        Type(c.keys);
        BattleGamePlayerSetup(0);
        EXPECT_FALSE(ranout) << c.what;
        EXPECT_FALSE(StartGame) << c.what;
        EXPECT_EQ(handlewhich, MENU_SUBPAGE) << c.what;
    }
}

TEST_F(BattleMenus, OptionPagesStoreTheChosenValue) {
    // NORMAL, DAZO-DAR OPTIONS, GRAVITY, one down from NORMAL, and back out of every page.
    BATTLE_Options[battle_Normal].Gravity = 30000;
    numplayers = 2;
    Type({KEY_RETURN, KEY_DOWN, KEY_DOWN, KEY_RETURN, KEY_RETURN, KEY_DOWN, KEY_RETURN, KEY_ESCAPE,
          KEY_ESCAPE, KEY_ESCAPE, KEY_ESCAPE});
    CP_BattleModes(0);
    EXPECT_FALSE(ranout);
    // The value is kept although the pages are then left with Escape.
    EXPECT_EQ(BATTLE_Options[battle_Normal].Gravity, 250000u);
}

}  // namespace
}  // namespace zorv
