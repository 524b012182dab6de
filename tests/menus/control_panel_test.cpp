/*
 * Drives the main menu and its neighbours, from the keys that open the panel to starting, ending
 * and quitting a game. The fixture begins with no menu board, no game in progress and the cursor
 * on the new game row, so the scripts can count their key presses from a known place. The menu
 * tables are globals that the calls rewrite, which is why several tests check the rows as well as
 * the return value.
 */
#include "menus/control_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "menus/menu_fixture.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "state/play_state.h"

namespace zorv {
namespace {

using platform::KEY_DOWN;
using platform::KEY_ESCAPE;
using platform::KEY_RETURN;

class ControlPanelTest : public test::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        if (IsSkipped()) return;
        // MenuTest has already started a board, which has to be closed before CP_MainMenu sets up
        // another.
        ShutdownMenuBuf();  // the panel starts its own
        ingame = false;
        playstate = ex_stillplaying;
        locplayerstate = &PLAYERSTATE[0];
        AdjustMenuStruct();
        MainItems.curpos = newgame;
        // The old cursor row is turned back into an ordinary one before the new row is marked;
        // otherwise two rows could claim the cursor.
        for (CP_itemtype& item : MainMenu)
            if (item.active == CP_CursorLocation) item.active = CP_Active;
        MainMenu[newgame].active = CP_CursorLocation;
    }
};

TEST_F(ControlPanelTest, KeysThatOpenThePanel) {
    struct Case {
        int32_t scan;
        bool demo;
        bool opens;
    };
    const Case cases[] = {
        {sc_Escape, false, true}, {sc_F1, false, true},    {sc_F4, false, true},
        {sc_F8, false, true},     {sc_F10, false, true},   {sc_F5, false, false},
        {sc_A, false, false},     {sc_Escape, true, true}, {sc_F2, true, false},
    };
    for (const Case& c : cases) {
        demoplayback = c.demo;
        // Cleared for each key, because a key that opens the panel leaves inmenu set and would
        // spoil the next case.
        inmenu = false;
        EXPECT_EQ(CP_CheckQuick(c.scan), c.opens) << c.scan << " " << c.demo;
        EXPECT_EQ(inmenu, c.opens);
    }
    demoplayback = false;
    inmenu = false;
}

TEST_F(ControlPanelTest, EpisodesAreEightMapsEach) {
    // The pairs sit on both sides of each boundary: map 7 is the last of episode 1 and map 8 the
    // first of episode 2. Map 99 shows that the episode stops at 4.
    const std::pair<int32_t, int32_t> cases[] = {{0, 1},  {7, 1},  {8, 2},  {15, 2},
                                                 {16, 3}, {23, 3}, {24, 4}, {99, 4}};
    for (const auto& [map, episode] : cases) {
        GetEpisode(map);
        EXPECT_EQ(gamestate.episode, episode) << map;
    }
}

TEST_F(ControlPanelTest, AGameInProgressOffersSavingAndEnding) {
    MenuFixup();
    EXPECT_TRUE(ingame);
    EXPECT_EQ(MainMenu[savegame].active, CP_Active);
    EXPECT_EQ(MainMenu[viewscores].letter, 'E');
    EXPECT_EQ(MainMenu[viewscores].routine, CP_EndGame);
    // One table row serves both purposes: MenuFixup makes it the end of the game, and
    // AdjustMenuStruct turns it back into the scores.
    AdjustMenuStruct();
    EXPECT_EQ(MainMenu[savegame].active, CP_Inactive);
    EXPECT_EQ(MainMenu[viewscores].letter, 'V');
    EXPECT_EQ(MainMenu[viewscores].routine, CP_ViewScores);
    ingame = false;
}

TEST_F(ControlPanelTest, ANewGameTakesTheCharacterAndTheDifficulty) {
    DefaultPlayerCharacter = 0;
    DefaultDifficulty = 1;
    // Enter takes the new game, two Downs move from character 0 to 2, and one Down on the
    // difficulty page moves from 1 to 2.
    Type({KEY_RETURN, KEY_DOWN, KEY_DOWN, KEY_RETURN, KEY_DOWN, KEY_RETURN});
    EXPECT_EQ(CP_MainMenu(), newgame);
    EXPECT_FALSE(ranout);
    EXPECT_TRUE(StartGame);
    EXPECT_EQ(playstate, ex_resetgame);
    EXPECT_EQ(DefaultPlayerCharacter, 2);
    EXPECT_EQ(locplayerstate->player, 2);
    EXPECT_EQ(DefaultDifficulty, 2);  // one down from the last one chosen
    EXPECT_EQ(MainMenu[savegame].active, CP_Active);
    EXPECT_FALSE(inmenu);
    EXPECT_FALSE(MenuBufStarted);
}

TEST_F(ControlPanelTest, EscapeFromTheCharacterPageGoesBackToTheMainMenu) {
    DefaultDifficulty = 0;
    // Escape from the character, then BACK TO DEMO ends the menu.
    Type({KEY_RETURN, KEY_ESCAPE, platform::KEY_b, KEY_RETURN});
    EXPECT_EQ(CP_MainMenu(), backtodemo);
    EXPECT_FALSE(ranout);
    EXPECT_EQ(playstate, ex_titles);
}

TEST_F(ControlPanelTest, EscapeInTheMainMenuAsksToQuitAndNoStays) {
    // Escape raises the question and N declines it. B then jumps to BACK TO DEMO, and Enter
    // leaves.
    Type({KEY_ESCAPE, platform::KEY_n, platform::KEY_b, KEY_RETURN});
    EXPECT_EQ(CP_MainMenu(), backtodemo);
    EXPECT_FALSE(ranout);
}

TEST_F(ControlPanelTest, NoToTheQuitQuestionLeavesOnlyTheMainMenu) {
    SetupMenuBuf();
    ClearMenuBuf();
    DrawMainMenu();
    DrawLargeMenuCursor(MainItems.x, MainItems.y + MainItems.curpos * 14 - 2);
    // The expected page is copied before the question is drawn, so the comparison finds any part
    // of the question that stays behind. Menu rows are 14 apart, and the cursor is drawn 2 above
    // its row.
    const std::vector<byte> menu(menubuf, menubuf + MENUBUFSIZE);
    Type({platform::KEY_n});
    CP_Quit(0);
    EXPECT_FALSE(ranout);
    EXPECT_TRUE(std::equal(menu.begin(), menu.end(), menubuf));
    ShutdownMenuBuf();
}

TEST_F(ControlPanelTest, QuittingEndsTheProgramWithStatusZero) {
    // The statement runs in a child process, so the exit ends that process and not the test
    // program.
    EXPECT_EXIT(
        {
            Type({KEY_ESCAPE, platform::KEY_y});
            CP_MainMenu();
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(ControlPanelTest, EndingTheGameFromTheMenuLeavesItDied) {
    MenuFixup();
    gamestate.score = 0;
    // END GAME, yes, Enter past the game-over picture, Enter for an empty name on the score
    // table; then the main menu spins in again and BACK TO DEMO leaves.
    Type({platform::KEY_e, KEY_RETURN, platform::KEY_y, KEY_RETURN, KEY_RETURN, platform::KEY_b,
          KEY_RETURN});
    CP_MainMenu();
    EXPECT_FALSE(ranout);
    EXPECT_FALSE(ingame);
    EXPECT_EQ(MainMenu[savegame].active, CP_Inactive);
    EXPECT_EQ(locplayerstate->lives, 0);
}

}  // namespace
}  // namespace zorv
