/*
 * Leads the player from the main menu into a new game: a question if a game is running, then the
 * player page, then the difficulty page. Each page marks its default item, draws itself and hands
 * HandleMenu a routine that draws the picture for an item. The choices are stored as the new
 * defaults, and StartGame and playstate are set only when both pages have been answered.
 */
#include <algorithm>
#include <array>
#include <iterator>

#include "base/random.h"
#include "base/wad.h"
#include "battle/battle.h"
#include "gfx/text.h"
#include "gfx/video.h"
#include "menus/battle_menus.h"
#include "menus/control_panel.h"
#include "menus/menu_board.h"
#include "menus/message_box.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/settings.h"

namespace zorv {

namespace {

CP_MenuNames PlayerMenuNames[] = {"HALVARD QUENBY", "SEL DUNMORE", "RAFE TOLLAND", "MAEVE ORO",
                                  "CORIN ABEL STRAND"};
CP_itemtype PlayerMenu[] = {
    {CP_CursorLocation, "name1", 'H', nullptr}, {CP_Active, "name2", 'S', nullptr},
    {CP_Active, "name3", 'R', nullptr},         {CP_Active, "name4", 'M', nullptr},
    {CP_Active, "name5", 'C', nullptr},
};
CP_iteminfo PlayerItems = {0, 48, std::size(PlayerMenu), 0, 80, PlayerMenuNames, mn_largefont};
// The index of an item also selects its name, its picture height in newplayerY and its lump
// counted from PLAYER1, so all of these must keep the same order.
static_assert(std::size(PlayerMenu) == NUMPLAYERCHARACTERS);
constexpr int32_t newplayerY[NUMPLAYERCHARACTERS] = {28, 42, 56, 70, 84};

constexpr int32_t kToughRows = 4;
constexpr int32_t kToughItems = 7;
// A row of the difficulty page: the pictures stem + 1 to stem + 4 for the four difficulties,
// with hidden spacers between them.
constexpr std::array<CP_itemtype, kToughItems> ToughRow(const char* stem) {
    constexpr char letters[] = {'E', 'M', 'H', 'C'};
    std::array<CP_itemtype, kToughItems> row{};
    for (CP_itemtype& item : row) item = {CP_Active3, "", NOHOTKEY, nullptr};
    for (int32_t d = 0; d < NUMDIFFICULTIES; d++) {
        CP_itemtype& item = row[d * 2];
        int32_t c = 0;
        for (; stem[c] != '\0'; c++) item.texture[c] = stem[c];
        item.texture[c] = static_cast<char>('1' + d);
        item.active = CP_Active;
        item.letter = letters[d];
    }
    return row;
}

std::array<CP_itemtype, kToughItems> TufMenu[kToughRows] = {
    ToughRow("new1"),
    ToughRow("new2"),
    ToughRow("new3"),
    ToughRow("stk_"),
};
CP_iteminfo TufItems = {0, 32, kToughItems, 0, 80, nullptr, mn_largefont};
// Indexed by item like the rows, so the spacers have unused zeros.
constexpr int32_t newgameY[kToughItems] = {19, 0, 42, 0, 74, 0, 93};
constexpr const char* DifficultyStrings[NUMDIFFICULTIES] = {"Easy", "Medium", "Hard", "Crezzy Man"};
int32_t ToughMenuNum = 0;

constexpr int32_t kPictureX = 25, kPictureY = 18, kPictureW = 52, kPictureH = 125;
constexpr int32_t kDifficultyTextY = 149;

// Draws again until the row differs from the last one. A 3 counts as 1, so after row 0 the draws 1
// and 3 both give row 1 and only 2 gives row 2.
void ChooseToughRow() {
    int32_t row;
    do {
        row = RNG() & 3;
        if (row == 3) row = 1;
    } while (row == ToughMenuNum);
    ToughMenuNum = row;
}

void DrawDifficultyPage() {
    CP_itemtype* row = TufMenu[ToughMenuNum].data();
    // The rows persist between visits, so the old cursor mark is cleared first. Only even items
    // are reset; the spacers must stay CP_Active3.
    for (int32_t i = 0; i < kToughItems; i += 2) row[i].active = CP_Active;
    const int32_t cursor =
        DefaultDifficulty >= 0 && DefaultDifficulty < NUMDIFFICULTIES ? DefaultDifficulty * 2 : 0;
    // The mark and curpos have to name the same item. A default outside the range selects the
    // first difficulty.
    row[cursor].active = CP_CursorLocation;
    TufItems.curpos = cursor;
    MenuNum = MENU_PICTURES;
    SetAlternateMenuBuf();
    ClearMenuBuf();
    SetMenuTitle("Choose Difficulty");
    DrawMenu(&TufItems, row);
    DrawNewGameDiff(cursor);
    DisplayInfo(INFO_MENU);
    FlipMenuBuf();
}

}  // namespace

void DrawNewPlayerDiff(int32_t item) {
    // The pictures start at different heights, so the whole column is erased rather than just the
    // last picture.
    EraseMenuBufRegion(kPictureX, kPictureY, kPictureW, kPictureH);
    const int32_t who = std::clamp<int32_t>(item, 0, NUMPLAYERCHARACTERS - 1);
    DrawMenuBufPic(kPictureX, newplayerY[who], W_GetNumForName("PLAYER1") + who);
}

void DrawNewGameDiff(int32_t item) {
    // Halving turns the item into a difficulty, so item 6 gives 3.
    const int32_t d = std::clamp<int32_t>(item / 2, 0, NUMDIFFICULTIES - 1);
    EraseMenuBufRegion(kPictureX, kPictureY, kPictureW, kPictureH);
    // Four lumps in sequence belong to each row: row 2 with difficulty 1 is the ninth lump after
    // NEWG1.
    DrawMenuBufPic(kPictureX, newgameY[d * 2], W_GetNumForName("NEWG1") + ToughMenuNum * 4 + d);
    EraseMenuBufRegion(kPictureX, kDifficultyTextY, 64, 8);
    CurrentFont = tinyfont;
    DrawMenuBufPropString(kPictureX, kDifficultyTextY, DifficultyStrings[d]);
}

void DrawPlayerMenu() {
    MenuNum = MENU_PICTURES;
    if (DefaultPlayerCharacter >= 0 && DefaultPlayerCharacter < NUMPLAYERCHARACTERS) {
        MN_MakeActive(&PlayerItems, PlayerMenu, DefaultPlayerCharacter);
    } else {
        for (CP_itemtype& item : PlayerMenu) item.active = CP_Active;
    }
    const boolean inplace = BeginMenuPage();
    ClearMenuBuf();
    SetMenuTitle("Choose Player");
    DrawMenu(&PlayerItems, PlayerMenu);
    DrawNewPlayerDiff(PlayerItems.curpos);
    DisplayInfo(INFO_MENU);
    if (BATTLEMODE && consoleplayer == 0) DrawBattleModeName(gamestate.battlemode);
    ShowMenuPage(inplace);
}

int32_t ChoosePlayerCharacter() {
    int32_t who;
    do {
        // Refused items can still be chosen, so the page is run again for them. A negative result
        // is tested first, since it must not index the menu.
        who = HandleMenu(&PlayerItems, PlayerMenu, DrawNewPlayerDiff);
    } while (who >= 0 && PlayerMenu[who].active == CP_Refused);
    return who;
}

void CP_NewGame(int32_t) {
    ChooseToughRow();
    if (ingame) {
        if (!CP_DisplayMsg("You are currently in\na game. Continuing will\nerase old game. Ok?",
                           MSG_QUESTION))
            return;
        // The old game ends before the pages open, so Escape on either of them does not bring it
        // back.
        EndGameStuff();
    }
    handlewhich = MENU_SUBPAGE;

    DrawPlayerMenu();
    const int32_t who = ChoosePlayerCharacter();
    if (who < 0) {
        handlewhich = 1;
        return;
    }
    // Stored before the difficulty page, so the player choice is remembered even if that page is
    // left with Escape.
    DefaultPlayerCharacter = who;
    locplayerstate->player = static_cast<byte>(who);

    DrawDifficultyPage();
    const int32_t which = HandleMenu(&TufItems, TufMenu[ToughMenuNum].data(), DrawNewGameDiff);
    if (which < 0) {
        handlewhich = 1;
        return;
    }
    handlewhich = 0;
    DefaultDifficulty = which / 2;
    StartGame = true;
    MainMenu[savegame].active = CP_Active;
    gamestate.battlemode = battle_StandAloneGame;
    DisableScreenStretch();
    playstate = ex_resetgame;
}

}  // namespace zorv
