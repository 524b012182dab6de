/*
 * Runs the menu pages that lead into a battle game, from the choice of mode to the start.
 * CP_BattleModes shows the modes, CP_BattleMenu stores the choice in gamestate.battlemode and
 * offers plain or team play, and BattleGamePlayerSetup walks through level, code name, character
 * and color. Pages tell the menu loop what happened through handlewhich, while StartGame tells the
 * callers whether setup was completed or abandoned. CP_BattleModes puts the stand-alone mode back
 * when it was abandoned.
 */
#include "menus/battle_menus.h"
#include "menus/battle_pages.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "base/errors.h"
#include "base/wad.h"
#include "base/zone.h"
#include "battle/battle.h"
#include "battle/teams.h"
#include "gfx/fonts.h"
#include "gfx/palette.h"
#include "gfx/text.h"
#include "gfx/video.h"
#include "input/clock.h"
#include "input/input.h"
#include "input/keyboard.h"
#include "menus/control_panel.h"
#include "menus/menu_board.h"
#include "menus/menu_loop.h"
#include "menus/message_box.h"
#include "net/game_kind.h"
#include "net/upcalls.h"
#include "player/player_state.h"
#include "sound/sound_numbers.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/settings.h"
#include "state/setup_files.h"
#include "world/level_files.h"

namespace zorv {

namespace {

constexpr int32_t kModes = kBattleModes;

// The names, ModeMenu, the descriptions and kNeedsTwoPlayers share one order, and battlemode is
// the index plus 1: row 5, TAG, is mode 6. A change to the order must be made in every table and
// in the mode numbers.
CP_MenuNames ModeMenuNames[kModes] = {"NORMAL",    "SCORE MORE", "COLLECTOR",
                                      "SCAVENGER", "HUNTER",     "TAG",
                                      "ELUDER",    "DELUDER",    "CAPTURE THE MORVEK"};
void CP_BattleMenu(int32_t);
// The active and routine values here are just a start; DrawBattleModes sets them again each time
// the page is drawn.
CP_itemtype ModeMenu[kModes] = {
    {CP_CursorLocation, "normal", 'N', CP_BattleMenu}, {CP_Active, "scorem", 'S', CP_BattleMenu},
    {CP_Active, "collect", 'C', CP_BattleMenu},        {CP_Active, "scaven", 'S', CP_BattleMenu},
    {CP_Active, "hunter", 'H', CP_BattleMenu},         {CP_Active, "tag", 'T', CP_BattleMenu},
    {CP_Active, "eluder", 'E', CP_BattleMenu},         {CP_Active, "deluder", 'D', CP_BattleMenu},
    {CP_Active, "capmvkad", 'C', CP_BattleMenu},
};
CP_iteminfo ModeItems = {32, 17, kModes, 0, 24, ModeMenuNames, mn_largefont};

}  // namespace

const char* const BattleModeNames[kBattleModes] = {
    "NORMAL DAZO-DAR", "SCORE MORE", "COLLECTOR",         "SCAVENGER", "HUNTER", "TAG",
    "ELUDER",          "DELUDER",    "CAPTURE THE MORVEK"};

namespace {

const char* const BattleModeDescriptions[kModes] = {
    "Kill your enemies!  Don't get killed!  Kill some more!",
    "Score more points for more difficult kills.",
    "Collect the most morveks to win the game.  Whoopee!",
    "Collect morveks to win the game--this time with weapons!",
    "Armed hunters vs. unarmed prey--then the tables are turned!",
    "Tag your enemies.  Run away.  Lowest points wins.",
    "Chase roving 'Eluders'--tag them for points.",
    "Use weapons to destroy roving Eluder morveks for points.",
    "Capture the opposing team's morvek while guarding your own."};
// True for Score More, Hunter, Tag and Capture the Morvek.
constexpr bool kNeedsTwoPlayers[kModes] = {false, true,  false, false, true,
                                           true,  false, false, true};

enum { kPlayGame, kPlayTeamGame, kBattleOptions };
void BattleNoTeams(int32_t);
void BattleTeams(int32_t);
CP_MenuNames BattleMenuNames[] = {"PLAY GAME", "PLAY TEAM GAME", "DAZO-DAR OPTIONS"};
CP_itemtype BattleMenu[] = {
    {CP_CursorLocation, "bplay", 'P', BattleNoTeams},
    {CP_Active, "playteam", 'P', BattleTeams},
    {CP_Active, "comopt", 'C', CP_BattleOptions},
};
CP_iteminfo BattleItems = {32, 19, std::size(BattleMenu), 0, 24, BattleMenuNames, mn_largefont};

// Keeps the one-player warning to its first showing while the program runs.
boolean onewarningshown = false;
// Remembered list rows, [0] for stand-alone games and [1] for battle games.
int32_t levelcursorpos[2] = {0, 0};
mapfileinfo_t mapinfo;
// The names are borrowed from mapinfo, so both stay at file scope, where they outlive the list
// that shows them.
const char* levelnames[NUMMAPS];

bool ModeNeedsPlayers(int32_t item) {
    return item >= 0 && item < kModes && kNeedsTwoPlayers[item] && numplayers < 2;
}

void DrawModeNameIfMaster() {
    if (consoleplayer == 0) DrawBattleModeName(gamestate.battlemode);
}

// Also passed to HandleMenu as its callback, so the line follows the cursor. A mode refused for
// lack of players shows the reason instead of its description.
void DrawBattleModeDescription(int32_t item) {
    if (item < 0 || item >= kModes) return;
    DrawDescriptionLine(ModeNeedsPlayers(item)
                            ? "This mode can only be played with 2 or more players."
                            : BattleModeDescriptions[item]);
}

void DrawBattleModes() {
    MenuNum = MENU_ORDINARY;
    SetAlternateMenuBuf();
    ClearMenuBuf();
    SetMenuTitle("Battle Modes");
    // The entries are reset first because the number of players may have changed since the page
    // was last drawn, which can open or close modes.
    for (CP_itemtype& item : ModeMenu) {
        item.active = CP_Active;
        item.routine = CP_BattleMenu;
    }
    const int32_t current = std::clamp<int32_t>(gamestate.battlemode - 1, 0, kModes - 1);
    ModeMenu[current].active = CP_CursorLocation;
    ModeItems.curpos = current;
    if (numplayers <= 1)
        for (int32_t i = 0; i < kModes; i++)
            if (kNeedsTwoPlayers[i]) {
                // A refused entry also loses its routine, so choosing it cannot lead to
                // CP_BattleMenu. This may overwrite the cursor mark set just above.
                ModeMenu[i].active = CP_Refused;
                ModeMenu[i].routine = nullptr;
            }
    // The remembered mode was refused, so the cursor moves to the first permitted one. With one
    // player and mode 6 stored, row 5 is refused and the cursor lands on row 0.
    if (ModeMenu[ModeItems.curpos].active != CP_CursorLocation)
        for (int32_t i = 0; i < kModes; i++)
            if (ModeMenu[i].active == CP_Active) {
                ModeMenu[i].active = CP_CursorLocation;
                ModeItems.curpos = i;
                break;
            }
    DrawMenu(&ModeItems, ModeMenu);
    DisplayInfo(INFO_MENU);
    DrawBattleModeDescription(ModeItems.curpos);
    FlipMenuBuf();
}

void CP_BattleMenu(int32_t) {
    // Must be read before the page's own HandleMenu runs below, because handlewhich is shared by
    // the menus.
    const int32_t item = handlewhich;
    BattleMenu[kPlayGame].active = CP_Active;
    BattleMenu[kPlayTeamGame].active = CP_Active;
    BattleMenu[kBattleOptions].active = CP_Active;
    gamestate.battlemode = item + 1;
    // Tag has no team form, and teams need at least two players. The cursor must not stay on an
    // entry that has just been made inactive.
    if (gamestate.battlemode == battle_Tag || numplayers < 2) {
        BattleMenu[kPlayTeamGame].active = CP_Inactive;
        if (BattleItems.curpos == kPlayTeamGame) BattleItems.curpos = kPlayGame;
    }
    // This mode is played in teams, so the plain game is closed. DrawBattleModes refuses the mode
    // below two players, so the test above has left the team entry open.
    if (gamestate.battlemode == battle_CaptureTheMorvek) {
        BattleMenu[kPlayGame].active = CP_Inactive;
        BattleItems.curpos = kPlayTeamGame;
    }
    // Set after both rules have run, so the cursor mark lands on an entry that is still open.
    BattleMenu[BattleItems.curpos].active = CP_CursorLocation;
    DrawBattleMenu();
    for (;;) {
        const int32_t which = HandleMenu(&BattleItems, BattleMenu, nullptr);
        // Escape goes back one page: the mode page is redrawn here and MENU_SUBPAGE reports that
        // to its loop. Other negative results leave handlewhich as it was, and results of 0 or
        // more stay on this page.
        if (which == MENU_ESCAPED) {
            DrawBattleModes();
            handlewhich = MENU_SUBPAGE;
            return;
        }
        if (which < 0) return;
    }
}

void BattleNoTeams(int32_t) {
    BattleGamePlayerSetup(0);
    // StartGame is set only at the end of the setup, so backing out leaves the earlier teamplay
    // value alone.
    if (StartGame) gamestate.teamplay = false;
}

void BattleTeams(int32_t) {
    BattleGamePlayerSetup(0);
    if (StartGame) gamestate.teamplay = true;
}

void LevelListHeader() {
    // The level list also serves stand-alone games, whose mode is not in the table; they get an
    // empty header.
    SetMenuHeader(gamestate.battlemode >= 1 && gamestate.battlemode <= kModes
                      ? BattleModeNames[gamestate.battlemode - 1]
                      : "");
}

// The list needs a routine for its entries, but the choice is taken from the list's return value.
void NoLevelRoutine(int32_t) {}

void DrawColorPage() {
    const int32_t color = std::clamp<int32_t>(DefaultPlayerColor, 0, NUMUNIFORMCOLORS - 1);
    CurrentFont = smallfont;
    int32_t w = 0, h = 0;
    VW_MeasurePropString(colorname[color], w, h);
    // The old name is erased first because a shorter one would not cover it. The new one is
    // centered by its width: 40 pixels wide gives x = (320 - 40) / 2 - 16 = 124.
    EraseMenuBufRegion(0, 21, 200, 10);
    DrawMenuBufPropString((320 - w) / 2 - 16, 21, colorname[color]);
    EraseMenuBufRegion(113, 43, 60, 96);
    DrawTMenuBufBox(113, 43, 60, 96);
    // Limits the index to the five pictures in the table below.
    const int32_t character = std::clamp<int32_t>(locplayerstate->player, 0, 4);
    static const char* const playerwadname[] = {"cass1", "bars1", "wens1", "lnis1", "ipfs1"};
    DrawColoredMenuBufItem(77, 10, W_GetNumForName(playerwadname[character]), color);
}

}  // namespace

void DrawBattleModeName(int32_t mode) {
    if (mode < 1 || mode > kModes) return;
    DrawDescriptionLine(BattleModeNames[mode - 1]);
}

void DrawBattleMenu() {
    MenuNum = MENU_ORDINARY;
    const boolean inplace = BeginMenuPage();
    ClearMenuBuf();
    SetMenuTitle("Battle Menu");
    DrawBattleModeName(gamestate.battlemode);
    MN_GetCursorLocation(&BattleItems, BattleMenu);
    DrawMenu(&BattleItems, BattleMenu);
    DisplayInfo(INFO_MENU);
    // The options of the chosen mode must be set before ShowBattleOptions draws them.
    BATTLE_SetOptions(&ModeOptions());
    ShowBattleOptions(true, 32, 65);
    ShowMenuPage(inplace);
}

void CP_BattleModes(int32_t) {
    if (ingame) {
        if (!CP_DisplayMsg("You are currently in\na game. Continuing will\nerase old game. Ok?",
                           MSG_QUESTION))
            return;
        // Reached only after the player has agreed to lose the running game.
        EndGameStuff();
    }
    if (numplayers == 1 && !onewarningshown) {
        onewarningshown = true;
        CP_ErrorMsg("Dazo-dar Warning",
                    "Dazo-dar is designed for modem and network play.  One player mode is "
                    "provided for exploration.  The Collector battle mode is still fun on your "
                    "own.",
                    mn_smallfont);
    }
    DrawBattleModes();
    damagecount = 0;
    // Set before the menu runs because CP_LevelSelectionMenu uses it to pick the remembered row
    // for battle games.
    BATTLEMODE = true;
    // The body is empty because HandleMenu runs the chosen entry's routine itself; a negative
    // result ends the page.
    while (HandleMenu(&ModeItems, ModeMenu, DrawBattleModeDescription) >= 0) {
    }
    handlewhich = MENU_SUBPAGE;
    // No game was started, so the mode that CP_BattleMenu stored on the way is taken back as well.
    if (!StartGame) {
        BATTLEMODE = false;
        gamestate.battlemode = battle_StandAloneGame;
    }
}

// Returns the map number, or -1 when the player backs out. The remembered row changes only when a
// level is chosen.
int32_t CP_LevelSelectionMenu() {
    GetMapInfo(&mapinfo);
    if (mapinfo.nummaps <= 0) Error("CP_LevelSelectionMenu : No maps found in ZVL/ZVC file.");
    const int32_t count = std::min<int32_t>(mapinfo.nummaps, NUMMAPS);
    for (int32_t i = 0; i < count; i++) levelnames[i] = mapinfo.maps[i].mapname;
    const int32_t kind = BATTLEMODE ? 1 : 0;
    // The level file may now hold fewer maps than when the row was stored: row 7 with 3 maps
    // becomes row 2.
    const int32_t start = std::clamp<int32_t>(levelcursorpos[kind], 0, count - 1);
    const int32_t which = HandleMultiPageCustomMenu(levelnames, count, start, "Level Selection",
                                                    NoLevelRoutine, LevelListHeader, true);
    if (which < 0 || which >= count) return -1;
    levelcursorpos[kind] = which;
    // The list index names a line of the list; the map itself is the slot it holds.
    return mapinfo.maps[which].number;
}

boolean CP_EnterCodeNameMenu() {
    SetAlternateMenuBuf();
    ClearMenuBuf();
    SetMenuTitle("Enter CodeName");
    DrawModeNameIfMaster();
    CurrentFont = smallfont;
    WindowX = 0;
    WindowY = 50;
    WindowW = 288;
    WindowH = 158;
    PrintY = 50;
    MenuBufCPrintLine("Enter CodeName");
    MenuBufCPrintLine("maximum 8 letters");
    DrawSTMenuBuf(96, 78, 96, 14, false);
    DrawMenuBufPropString(98, 80, CodeName);
    FlipMenuBuf();
    char input[CODENAMELENGTH + 1] = {};
    // Typing goes into a separate buffer with CodeName as the starting text, so escape leaves both
    // stored names unchanged.
    const boolean accepted = US_LineInput(98, 80, input, CodeName, true, CODENAMELENGTH, 92, 0);
    if (accepted) {
        std::snprintf(locplayerstate->codename, sizeof locplayerstate->codename, "%s", input);
        std::snprintf(CodeName, sizeof CodeName, "%s", input);
    }
    // Waits for the key that ended the input to be released, so that the next page does not take
    // it as its own.
    WaitKeyUp();
    return accepted;
}

void DrawColorMenu() {
    SetAlternateMenuBuf();
    ClearMenuBuf();
    SetMenuTitle("Uniform Color");
    DisplayInfo(INFO_COLOR);
    DrawColorPage();
    DrawModeNameIfMaster();
    FlipMenuBuf();
}

// Expects DrawColorMenu to have shown the page already; from here on only the name and the picture
// are redrawn. Returns true when a color is accepted and false on escape.
boolean ColorMenu() {
    DefaultPlayerColor = std::clamp<int32_t>(DefaultPlayerColor, 0, NUMUNIFORMCOLORS - 1);
    locplayerstate->uniformcolor = DefaultPlayerColor;
    // Starting six tics back lets the first press count at once; after that a held direction moves
    // one color every six tics.
    int32_t lastmove = GetTicCount() - 6;
    for (;;) {
        CursorInfo ci{};
        ReadAnyControl(&ci);
        const int32_t now = GetTicCount();
        int32_t step = 0;
        if (ci.dir == dir_East) step = 1;
        if (ci.dir == dir_West) step = -1;
        if (step != 0 && now - lastmove >= 6) {
            lastmove = now;
            // Adding the number of colors keeps the remainder from going negative, so a step west
            // from color 0 wraps to the last color.
            DefaultPlayerColor = (DefaultPlayerColor + step + NUMUNIFORMCOLORS) % NUMUNIFORMCOLORS;
            locplayerstate->uniformcolor = DefaultPlayerColor;
            MN_PlayMenuSnd(MENUSND_MOVE);
            DrawColorPage();
            RefreshMenuBuf(0);
        }
        if (ci.button0 || Keyboard[sc_Space] || Keyboard[sc_Return]) {
            // Both keys are cleared so that this press does not also answer the next page.
            Keyboard[sc_Space] = Keyboard[sc_Return] = false;
            MN_PlayMenuSnd(MENUSND_SELECT);
            RefreshMenuBuf(0);
            IN_ClearKeysDown();
            return true;
        }
        if (ci.button1 || Keyboard[sc_Escape]) {
            MN_PlayMenuSnd(MENUSND_ESCAPE);
            RefreshMenuBuf(0);
            IN_ClearKeysDown();
            return false;
        }
        RefreshMenuBuf(0);
    }
}

// Shows a waiting text and returns at once. The master, player 0, waits for the others'
// characters, and the others wait for the master's options; without a modem game it is a loading
// notice. Screen stretch is on just while the page is drawn and is left off.
void CP_ModemGameMessage(int32_t player) {
    EnableScreenStretch();
    SetAlternateMenuBuf();
    ClearMenuBuf();
    SetMenuTitle("Game Message");
    CurrentFont = CacheFont("newfnt1", PU_CACHE);
    WindowX = 0;
    WindowW = 288;
    WindowH = 158;
    if (modemgame) {
        PrintY = networkgame ? 28 : 50;
        MenuBufCPrint(player != 0 ? "Please wait while\nMaster selects\nDAZO-DAR options."
                                  : "Please wait for\nplayers to choose\ntheir characters.");
    } else {
        PrintY = 60;
        MenuBufCPrint("Please wait.\nLoading game.");
    }
    FlipMenuBuf();
    RefreshMenuBuf(0);
    DisableScreenStretch();
}

// Only the master picks the level. Backing out goes one step back: from the color to the
// character, and from the character to the start of the outer loop, which is the level list for
// the master and the code name for the others.
void BattleGamePlayerSetup(int32_t) {
    const bool master = consoleplayer == 0;
    for (;;) {
        if (master) {
            const int32_t map = CP_LevelSelectionMenu();
            if (map < 0) {
                // The list's cursor is no item of the calling page: it only redraws itself.
                DrawBattleMenu();
                handlewhich = MENU_SUBPAGE;
                return;
            }
            gamestate.mapon = map;
        }
        if (!CP_EnterCodeNameMenu()) {
            // The others have no level list to return to, so escape here leaves the setup; the
            // master goes round to the list again.
            if (!master) {
                handlewhich = MENU_SUBPAGE;
                return;
            }
            continue;
        }
        for (;;) {
            DrawPlayerMenu();
            const int32_t who = ChoosePlayerCharacter();
            if (who < 0) {
                handlewhich = 1;
                // Leaves just the inner loop, so the player returns to the earlier pages rather
                // than to the calling menu.
                break;
            }
            DefaultPlayerCharacter = who;
            locplayerstate->player = static_cast<byte>(who);
            locplayerstate->uniformcolor =
                std::clamp<int32_t>(DefaultPlayerColor, 0, NUMUNIFORMCOLORS - 1);
            DrawColorMenu();
            if (!ColorMenu()) continue;
            // From here the choice is final: the callers read StartGame to set teamplay and to
            // keep the battle mode, and handlewhich and playstate carry the start out of the
            // menus.
            StartGame = true;
            DisableScreenStretch();
            handlewhich = MENU_STARTEDGAME;
            playstate = ex_resetgame;
            BATTLEMODE = true;
            CP_ModemGameMessage(consoleplayer);
            return;
        }
    }
}

// Sets up the menu buffer and control panel for this one message and takes them down in reverse
// order, so it must be called when no menu is open.
void CP_CaptureTheMorvekError() {
    SetupMenuBuf();
    SetUpControlPanel();
    CP_ErrorMsg("Dazo-dar Warning",
                "Capture the Movrek can only be played with 2 teams.  All players must return "
                "to the menu to choose their team colors.",
                mn_largefont);
    CleanUpControlPanel();
    ShutdownMenuBuf();
}

// Needs the same closed-menu state as CP_CaptureTheMorvekError, since it also builds and removes
// the whole menu screen around its message.
void CP_TeamPlayErrorMessage() {
    SetupMenuBuf();
    SetUpControlPanel();
    CP_ErrorMsg("Dazo-dar Warning",
                "Team play can only be played with 2 or more teams.  All players must return to "
                "the menu to choose their team colors.",
                mn_largefont);
    CleanUpControlPanel();
    ShutdownMenuBuf();
}

}  // namespace zorv
