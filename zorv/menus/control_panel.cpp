/*
 * Opens the control panel over a game or demo, runs its main menu or the one page a hot key asks
 * for, and closes it again. CP_CheckQuick decides whether a key opens the panel and ControlPanel
 * carries the key out; Escape leads to CP_MainMenu, which does its own opening and closing.
 * SetUpControlPanel and CleanUpControlPanel must be paired, since the first allocates the
 * savedscreen buffer and the second frees it. Pages report back through shared state: StartGame
 * ends the main menu's loop, while playstate, ingame and loadedgame tell how play goes on.
 */
#include "menus/control_panel.h"

#include <algorithm>
#include <cstring>

#include "base/random.h"
#include "base/wad.h"
#include "base/zone.h"
#include "gfx/bars.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "gfx/video.h"
#include "input/devices.h"
#include "input/joystick.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "menus/battle_menus.h"
#include "menus/load_save.h"
#include "menus/menu_board.h"
#include "menus/message_box.h"
#include "menus/options.h"
#include "menus/upcalls.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "net/upcalls.h"
#include "player/player_state.h"
#include "render/frame.h"
#include "render/scalers.h"
#include "render/upcalls.h"
#include "sound/songs.h"
#include "sound/sound_numbers.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/settings.h"

namespace zorv {

boolean inmenu = false;
boolean StartGame = false;
int32_t numdone = 0;
byte* savedscreen = nullptr;

namespace {

CP_MenuNames MainMenuNames[] = {"NEW GAME",    "DAZO-DAR\x81 GAME", "RESTORE GAME",
                                "SAVE GAME",   "OPTIONS",           "ORDERING INFO",
                                "VIEW SCORES", "BACK TO DEMO",      "QUIT"};

constexpr int32_t kSavedScreenBytes = 128000;
constexpr int32_t kMaxQuitMessage = 7;
constexpr int32_t kQuitFadeTics = 310;
constexpr int32_t kQuitFadeSteps = 10;
constexpr int32_t kEpisodeMaps = 8;

constexpr const char* endStrings[kMaxQuitMessage] = {
    "Press Y to reformat \nand install Windows.", "Press Y to activate \nguillotine.",
    "Press Y to release \nthe cyanide gas.",      "Press Y to open \ntrap door.",
    "Press Y to drive your \ncar off the cliff.", "Press Y to pull \nyour plug.",
    "Press Y to activate \nelectric chair.",
};
constexpr const char* kEndGameQuestion =
    "Are you sure you want\nto end the game you\nare playing? (Y or N):";

// Number of the last quit message shown. It starts at 0, so message 0 cannot be the first one of a
// run.
int32_t lastquit = 0;

// Key and routine of item 6 and the caption and picture of item 7 by whether a game runs.
void SetGameItems(bool running) {
    CP_itemtype& scores = MainMenu[viewscores];
    std::strcpy(MainMenuNames[viewscores], running ? "END GAME" : "VIEW SCORES");
    std::strcpy(scores.texture, running ? "mm_opt10" : "mm_opt7");
    scores.letter = running ? 'E' : 'V';
    scores.routine = running ? CP_EndGame : CP_ViewScores;
    // The cursor leaves SAVE GAME before the item goes inactive; otherwise curpos would stay on an
    // item that cannot be chosen.
    if (MainMenu[savegame].active == CP_CursorLocation && !running) MainItems.curpos = newgame;
    MainMenu[savegame].active = running ? CP_Active : CP_Inactive;
}

void SaveGameItem(int32_t) {
    CP_SaveGame();
}
void LoadGameItem(int32_t) {
    CP_LoadGame(0, 0);
}

// The panel may close twice on the way out of the program.
void FreeThumbnail() {
    if (savedscreen != nullptr) SafeFree(savedscreen);
    savedscreen = nullptr;
}

void TakeThumbnail() {
    SampleThumbnail(savedscreen);
}

void AskEndGame() {
    SetMenuTitle("End Game");
    const bool yes = CP_DisplayMsg(kEndGameQuestion, MSG_QUESTION);
    // StartGame stays false whatever the answer, so ending a game does not by itself close the
    // main menu, while F8 goes straight on to CleanUpControlPanel.
    StartGame = false;
    EnableScreenStretch();
    if (yes) {
        EndGameStuff();
        pickquick = false;
    }
}

void WaitRelease(int32_t key) {
    // The range test comes first so that a code outside the table never indexes Keystate; such a
    // key returns at once.
    while (key >= 0 && key < NumCodes && Keystate[key]) {
        IN_PumpEvents();
        CalcTics();
    }
}

}  // namespace

// Indexed by menuitems, so the rows must keep that order. BACK TO DEMO has no routine: CP_MainMenu
// acts on its number when HandleMenu returns it.
CP_itemtype MainMenu[quit + 1] = {
    {CP_CursorLocation, "mm_opt1", 'N', CP_NewGame},
    {CP_Active, "battle", 'C', CP_BattleModes},
    {CP_Active, "mm_opt2", 'R', LoadGameItem},
    {CP_Inactive, "mm_opt3", 'S', SaveGameItem},
    {CP_Active, "mm_opt5", 'O', CP_ControlMenu},
    {CP_Active, "ordrinfo", 'O', CP_OrderInfo},
    {CP_Active, "mm_opt7", 'V', CP_ViewScores},
    {CP_Active, "mm_opt8", 'B', nullptr},
    {CP_Active, "mm_opt9", 'Q', CP_Quit},
};
CP_iteminfo MainItems = {32, 17, 9, 0, 32, MainMenuNames, mn_largefont};
static_assert(std::size(MainMenuNames) == quit + 1);

boolean BeginMenuPage() {
    // True just for the first page of a hot-key visit during play. It relies on each page raising
    // numdone after it is shown; a page that did not would let the next one be drawn in place too.
    const bool inplace = ingame && inmenu && numdone == 0;
    if (!inplace) SetAlternateMenuBuf();
    return inplace;
}

void ShowMenuPage(boolean inplace) {
    if (inplace)
        RefreshMenuBuf(0);
    else
        FlipMenuBuf();
}

boolean CP_CheckQuick(int32_t scancode) {
    // Escape opens the panel even during a demo; the function keys do so only outside one.
    bool opens = scancode == sc_Escape;
    if (!demoplayback) {
        switch (scancode) {
            case sc_F1:
            case sc_F2:
            case sc_F3:
            case sc_F4:
            case sc_F8:
            case sc_F9:
            case sc_F10:
                opens = true;
                break;
            default:
                break;
        }
    }
    if (opens) inmenu = true;
    return opens;
}

void ControlPanel(int32_t scancode) {
    if (scancode == sc_Escape) {
        CP_MainMenu();
        // The view fades back in only when the same game goes on; a loaded game or any other
        // playstate is left alone.
        if (playstate == ex_stillplaying && !loadedgame) fizzlein = true;
        return;
    }
    SetupMenuBuf();
    StartGame = false;
    numdone = 0;
    SetUpControlPanel();
    EnableScreenStretch();
    switch (scancode) {
        case sc_F1:
            CP_F1Help();
            break;
        case sc_F2:
            CP_SaveGame();
            break;
        case sc_F3:
            CP_LoadGame(0, 0);
            break;
        case sc_F4:
            CP_ControlMenu(0);
            break;
        case sc_F8:
            // The key that opened the panel is forgotten here, so that it is not still pending as
            // input when the question appears. F9 and F10 do the same.
            LastScan = 0;
            Keyboard[sc_F8] = false;
            AskEndGame();
            break;
        case sc_F9:
            loadsavesound = true;
            LastScan = 0;
            Keyboard[sc_F9] = false;
            CP_LoadGame(1, 0);
            break;
        case sc_F10:
            SetMenuTitle("Quit");
            LastScan = 0;
            Keyboard[sc_F10] = false;
            // -1 tells CP_Quit that no main menu lies behind the question, so a "no" draws none.
            CP_Quit(-1);
            break;
        default:
            break;
    }
    CleanUpControlPanel();
    ShutdownMenuBuf();
    if (!loadedgame) {
        SetupScreen(false);
        inmenu = false;
        fizzlein = true;
    }
    loadsavesound = false;
}

void SetUpControlPanel() {
    savedscreen = static_cast<byte*>(SafeMalloc(kSavedScreenBytes));
    // Only the thumbnail's 160 * 100 = 16000 bytes are cleared, not the whole allocation of
    // 128000.
    std::memset(savedscreen, 0, SAVEDSCREENWIDTH * SAVEDSCREENHEIGHT);
    // Without a level there is no view to show or keep.
    if (ingame && !RefreshPause) {
        // The frame is drawn and shown with the pause lifted, and the thumbnail is taken after it,
        // so both show the current view.
        GamePaused = false;
        DrawFrame();
        FlipPage();
        FlipPage();
        GamePaused = true;
    }
    if (ingame) TakeThumbnail();
    ScanForSavedGames();
    if (modemgame) {
        MainMenu[battlemode].active = CP_Active;
        for (const int32_t item : {newgame, backtodemo, loadgame, savegame})
            MainMenu[item].active = CP_Inactive;
        // The cursor must be moved before it is marked. With curpos 0, NEW GAME has just gone
        // inactive, so curpos becomes 1, the battle item, and the mark goes there.
        if (MainMenu[MainItems.curpos].active == CP_Inactive) MainItems.curpos = battlemode;
        MainMenu[MainItems.curpos].active = CP_CursorLocation;
        if (consoleplayer != 0) MainMenu[battlemode].routine = BattleGamePlayerSetup;
    }
}

void CleanUpControlPanel() {
    if (playstate == ex_resetgame || loadedgame) ShutdownClientControls();
    FreeThumbnail();
    inmenu = false;
    WriteConfig();
    // The values read are dropped: the reads use up motion made while the panel was open, so that
    // it does not move the player afterwards.
    int32_t dx = 0, dy = 0;
    if (joystickenabled) INL_GetJoyDelta(joystickport, &dx, &dy);
    if (mouseenabled) INL_GetMouseDelta(&dx, &dy);
    if (cybermanenabled) {
        SWIFT_3DStatus status{};
        SWIFT_Get3DStatus(&status);
    }
    // While this stays set, the next SetUpControlPanel skips drawing a fresh frame.
    RefreshPause = true;
}

void AllocateSavedScreenPtr() {
    // Overwrites the pointer without freeing it, so no buffer may be held at the call.
    // FreeSavedScreenPtr is the counterpart.
    savedscreen = static_cast<byte*>(SafeMalloc(kSavedScreenBytes));
    std::memset(savedscreen, 0, SAVEDSCREENWIDTH * SAVEDSCREENHEIGHT);
    inmenu = true;
}

void FreeSavedScreenPtr() {
    FreeThumbnail();
    inmenu = false;
}

void DrawMainMenu() {
    MenuNum = MENU_ORDINARY;
    EnableScreenStretch();
    // This item follows ingame at every draw, unlike the score item, which changes only through
    // SetGameItems.
    std::strcpy(MainMenuNames[backtodemo], ingame ? "BACK TO GAME" : "BACK TO DEMO");
    std::strcpy(MainMenu[backtodemo].texture, ingame ? "mm_opt11" : "mm_opt8");
    MN_GetCursorLocation(&MainItems, MainMenu);
    SetMenuTitle("Main Menu");
    DrawMenu(&MainItems, MainMenu);
    numdone++;
    DisplayInfo(INFO_MENU);
}

void DoMainMenu() {
    SetAlternateMenuBuf();
    ClearMenuBuf();
    DrawMainMenu();
    // Rows are 14 pixels apart and the cursor sits 2 pixels above its row: curpos 2 gives 17 + 28
    // - 2 = 43.
    DrawLargeMenuCursor(MainItems.x, MainItems.y + MainItems.curpos * 14 - 2);
    FlipMenuBuf();
}

int32_t CP_MainMenu() {
    SetupMenuBuf();
    numdone = 0;
    SetUpControlPanel();
    DrawMainMenu();
    StartGame = false;
    EnableScreenStretch();
    int32_t which = 0;
    for (;;) {
        StartGame = false;
        IN_ClearKeysDown();
        which = HandleMenu(&MainItems, MainMenu, nullptr);
        if (which == MENU_ESCAPED) {
            // Returns only if the answer was no, and has then redrawn the menu itself, so
            // DoMainMenu is skipped.
            CP_Quit(0);
            continue;
        }
        if (which == backtodemo) {
            // Without a game there is nothing to go back to but the titles; with one, playstate is
            // kept and play resumes.
            if (!ingame) playstate = ex_titles;
            StartGame = true;
            DisableScreenStretch();
        }
        if (StartGame) break;
        DoMainMenu();
    }
    CleanUpControlPanel();
    ShutdownMenuBuf();
    return which;
}

void AdjustMenuStruct() {
    SetGameItems(false);
}

void MenuFixup() {
    SetGameItems(true);
    ingame = true;
}

void EndGameStuff() {
    // Frees the level's memory first, so nothing after this may touch level data. The score lives
    // in gamestate and can still be entered below.
    Z_FreeTags(PU_LEVELSTRUCT, PU_LEVELEND);
    pickquick = false;
    CheckHighScore(gamestate.score, gamestate.mapon + 1, true);
    locplayerstate->lives = 0;
    playstate = ex_died;
    damagecount = 0;
    SetBorderColor(0);
    SetGameItems(false);
    ingame = false;
    GamePaused = false;
}

void CP_EndGame(int32_t) {
    AskEndGame();
}

void CP_Quit(int32_t which) {
    int32_t n;
    do {
        // The mask gives 0 to 7 but there are seven messages, so 7 is drawn again, as is the last
        // one shown. After message 3, six choices remain: 0, 1, 2, 4, 5 and 6.
        n = RNG() & 7;
    } while (n == kMaxQuitMessage || n == lastquit);
    lastquit = n;
    if (CP_DisplayMsg(endStrings[n], n)) {
        MU_FadeOut(kQuitFadeTics);
        // The quit sounds must be numbered in a row in the order of endStrings. Without sound the
        // handle is 0 and the wait below is skipped.
        const int32_t handle = SD_Started ? SD_Play(SD_QUIT1SND + n) : 0;
        VL_FadeOut(0, 255, 0, 0, 0, kQuitFadeSteps);
        CleanUpControlPanel();
        while (handle != 0 && SD_SoundActive(handle)) CalcTics();
        QuitGame();
    }
    if (which != -1) {
        // The box is gone with the answer.
        ClearMenuBuf();
        DrawMainMenu();
        DrawLargeMenuCursor(MainItems.x, MainItems.y + MainItems.curpos * 14 - 2);
        RefreshMenuBuf(0);
    }
}

void CP_ViewScores(int32_t) {
    CheckHighScore(0, 0, true);
}

void CP_F1Help() {
    LastScan = 0;
    DrawNormalSprite(0, 0, W_GetNumForName("mvklogo"));
    DrawNormalSprite(0, 0, W_GetNumForName("help"));
    VW_UpdateScreen();
    IN_WaitForKey();
    LastScan = 0;
}

void DrawOrderInfo(int32_t page) {
    EnableScreenStretch();
    const int32_t start = W_GetNumForName("ORDRSTRT");
    // Page 1 is the second lump after the marker, because the first is the background drawn under
    // the pages. A page whose lump name begins with S is a full picture and is drawn alone.
    const int32_t lump = start + page + 1;
    if (W_GetNameForNum(lump)[0] == 'S') {
        VWB_DrawPic(0, 0, W_CacheLumpNum<pic_t>(lump, PU_CACHE));
    } else {
        DrawNormalSprite(0, 0, W_GetNumForName("mvklogo"));
        DrawNormalSprite(0, 0, start + 1);
        DrawNormalSprite(0, 0, lump);
    }
    VW_UpdateScreen();
}

void CP_OrderInfo(int32_t) {
    // Leaves out the background and both markers. With the markers at lumps 10 and 15, last is 3
    // and the pages are lumps 12 to 14.
    const int32_t last = W_GetNumForName("ORDRSTOP") - W_GetNumForName("ORDRSTRT") - 2;
    if (last < 1) return;
    int32_t page = 1;
    DrawOrderInfo(page);
    for (;;) {
        LastScan = 0;
        const int32_t key = IN_WaitForKey();
        if (key == sc_Escape) {
            Keyboard[sc_Escape] = false;
            LastScan = 0;
            EnableScreenStretch();
            MN_PlayMenuSnd(MENUSND_ESCAPE);
            return;
        }
        int32_t next = page;
        switch (key) {
            case sc_Home:
                next = 1;
                break;
            case sc_End:
                next = last;
                break;
            case sc_UpArrow:
            case sc_PgUp:
            case sc_LeftArrow:
                next = std::max(page - 1, 1);
                break;
            case sc_DownArrow:
            case sc_PgDn:
            case sc_RightArrow:
                next = std::min(page + 1, last);
                break;
            default:
                break;
        }
        if (next != page) {
            page = next;
            MN_PlayMenuSnd(MENUSND_MOVE);
            DrawOrderInfo(page);
            // Waits for the key to come up, so that holding it down turns one page and not many.
            WaitRelease(key);
        } else {
            DrawOrderInfo(page);
        }
    }
}

void GetEpisode(int32_t level) {
    // Eight maps an episode, counted from 0: maps 0 to 7 give 1, 8 to 15 give 2, 16 to 23 give 3,
    // and all higher ones give 4.
    if (level < kEpisodeMaps)
        gamestate.episode = 1;
    else if (level < 2 * kEpisodeMaps)
        gamestate.episode = 2;
    else if (level < 3 * kEpisodeMaps)
        gamestate.episode = 3;
    else
        gamestate.episode = 4;
}

boolean MenuIsShown() {
    return MenuBufStarted;
}

}  // namespace zorv
