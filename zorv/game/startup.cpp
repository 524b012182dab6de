/*
 * Brings the program up in stages, hands control to the game loop, and takes the stages down
 * again. SDL_main records its progress in `started`, and ShutDown compares against it, so a change
 * to one needs a matching change to the other. A standalone server skips the settings, the data
 * files, sound and the tables, and enters ServerLoop before the video mode is set. Init_Tables
 * depends on the lumps made available by SetupWads and fills `origpal`, which the first palette
 * call then uses.
 */
#include "game/startup.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "audiolib/driver.h"
#include "audiolib/fx_man.h"
#include "audiolib/music.h"
#include "base/dos.h"
#include "base/errors.h"
#include "base/paths.h"
#include "base/random.h"
#include "base/upcalls.h"
#include "base/wad.h"
#include "base/zone.h"
#include "battle/battle.h"
#include "game/command_line.h"
#include "game/game_loop.h"
#include "gfx/fonts.h"
#include "gfx/palette.h"
#include "gfx/resolution.h"
#include "gfx/text.h"
#include "gfx/video.h"
#include "input/clock.h"
#include "input/input.h"
#include "input/keyboard.h"
#include "level/statistics.h"
#include "menus/violence_lock.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "net/server.h"
#include "platform/platform.h"
#include "player/player_state.h"
#include "render/light_levels.h"
#include "render/view.h"
#include "sequences/titles.h"
#include "sound/songs.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/messages.h"
#include "state/play_state.h"
#include "state/settings.h"
#include "state/settings_text.h"
#include "state/setup_files.h"
#include "state/switches.h"
#include "world/level_files.h"

namespace zorv {

std::string CWD;
uint32_t uwidthtable[UPDATEHIGH];
byte update[UPDATEWIDE * UPDATEHIGH];
byte* updateptr = nullptr;

namespace {

constexpr int32_t kVersionMajor = 1, kVersionMinor = 4;
constexpr int32_t kStartViewSize = 8;

// How far start-up came, so that the fatal path stops only what was started.
enum class Started { nothing, zones, commands, settings, sound, timer };
// The values are compared with >=, so their order must follow the order in which SDL_main reaches
// the stages.
Started started = Started::nothing;

void WaitForConsoleKey() {
    std::fflush(stdout);
    getch();
}

void DrawZorvTitle() {
    if (quiet) return;
    std::printf("Vexmoor Startup  Version %d.%d\n", kVersionMajor, kVersionMinor);
    std::printf(" \n");
}

// Shown and waited on even with QUIET, since it tells the player why there is no music.
void Show8250Warning() {
    const char* const lines[] = {
        "==============================================================================",
        "WARNING: 8250 detected.",
        "Music has been disabled.  This is necessary to maintain high interrupt",
        "rates with the 8250 UART which will improve overall game performance.",
        "                      < Press any key to continue >",
        "==============================================================================",
    };
    for (const char* line : lines) std::printf("%s\n", line);
    WaitForConsoleKey();
}

// The sound library's own text for a device that could not be opened names no reason: the
// driver's does.
void ReportNoAudioDevice() {
    if (quiet || DSL_ErrorCode == DSL_Ok) return;
    std::printf("%s The game plays on without sound.\n", DSL_ErrorString(DSL_Error));
}

// Songs need a sound font as well as the device, which the effects opened.
void ReportSilentMusic() {
    std::string why;
    if (quiet || !MusicStarted() || MUSIC_CanPlaySongs(why)) return;
    std::printf("No sound font plays the music (%s). The game plays on without music.\n",
                why.c_str());
}

// An 8250 costs only the music; the effects are still set up. NoSound skips both. A failure of the
// card or of the effects ends the function with a message, and the game goes on without sound.
void StartSound() {
    if (IS8250) {
        Show8250Warning();
    } else if (!NoSound) {
        if (!quiet) std::printf("MU_Startup: ");
        MU_Startup(false);
        if (!quiet) std::printf("%s\n", MUSIC_ErrorString(-1));
    }
    if (NoSound) {
        if (!quiet) std::printf("Sound FX disabled.\n");
        return;
    }
    if (!quiet) std::printf("SD_SetupFXCard: ");
    // The card's limits; the player's voices, bits and channels stay as the settings give them.
    int32_t maxvoices = 0, maxbits = 0, maxchannels = 0;
    const int32_t card = SD_SetupFXCard(&maxvoices, &maxbits, &maxchannels);
    if (!quiet) std::printf("%s\n", FX_ErrorString(-1));
    if (card != 0) {
        ReportNoAudioDevice();
        return;
    }
    if (!quiet) std::printf("SD_Startup: ");
    const int32_t status = SD_Startup(false);
    if (!quiet) std::printf("%s\n", FX_ErrorString(-1));
    if (status != 0) {
        ReportNoAudioDevice();
        return;
    }
    ReportSilentMusic();
}

void ReadCurrentDirectory() {
    // With an error code passed in, current_path reports failure instead of throwing; CWD is then
    // empty.
    std::error_code failed;
    const std::filesystem::path here = std::filesystem::current_path(failed);
    CWD = failed ? std::string() : here.string();
}

}  // namespace

void Init_Tables() {
    ReadCurrentDirectory();
    origpal = static_cast<byte*>(SafeMalloc(PALETTESIZE));
    const int32_t lump = W_GetNumForName("pal");
    // The length is checked first because the copy below reads PALETTESIZE bytes whatever the lump
    // holds.
    if (W_LumpLength(lump) < PALETTESIZE) Error("Lump pal is too short for a palette.");
    // The game keeps its own copy: it changes the values below, and a PU_CACHE block may be
    // purged.
    std::memcpy(origpal, W_CacheLumpNum(lump, PU_CACHE, CvtNull, 1), PALETTESIZE);
    // Runs while `origpal` still holds the lump's own values. Moved below the shift, it would work
    // with six-bit ones, and `fontcolor` needs its result.
    FindEGAColors();
    // The offset of each row in `update`, so that a lookup replaces the multiplication.
    for (uint32_t i = 0; i < UPDATEHIGH; i++) uwidthtable[i] = UPDATEWIDE * i;
    updateptr = update;
    // Reduces the components from eight bits to six: 255 becomes 63. Running this twice would
    // darken the palette.
    for (int32_t i = 0; i < PALETTESIZE; i++) origpal[i] >>= 2;
    smallfont = CacheFont("smallfont", PU_STATIC);
    tinyfont = CacheFont("tinyfont", PU_STATIC);
    CurrentFont = smallfont;
    intensitytable = CacheIntensityTable("menucmap", PU_STATIC);
    fontcolor = egacolor[4];
    if (!quiet) std::printf("ZV_MAIN: Fonts Initialized\n");
}

int SDL_main(int argc, char* argv[]) {
    _argc = argc;
    _argv = argv;
    std::signal(SIGSEGV, crash_print);
    setup_homedir();

    gamestate.Version = GAMEVERSION;
    gamestate.Product = GAMEPRODUCT;
    FixFilePath(BATTMAPS);

    SetTextMode();
    TurnOffTextCursor();
    // Must come before the first text is printed, as the title and the later messages test
    // `quiet`.
    quiet = CheckParm("QUIET") != 0;
    DrawZorvTitle();
    // These defaults go in before CheckCommandLineParameters, so that they cannot undo what it
    // sets.
    gamestate.randomseed = -1;
    gamestate.autorun = 0;

    StartupSoftError();
    CheckCommandLineParameters();

    Z_Init(50000, 1000000);
    started = Started::zones;
    IN_Startup();
    InitializeGameCommands();
    started = Started::commands;

    if (!standalone) {
        ReadConfig();
        ReadSETUPFiles();
        // Marked only after the settings have been read: from here on ShutDown writes the
        // configuration, and an earlier write would replace the player's file with values never
        // loaded from it.
        started = Started::settings;
        doublestep = 0;
        SetupWads();
        BuildTables();
        GetMenuInfo();
    }
    SetZorvScreenRes(iGLOBAL_SCREENWIDTH, iGLOBAL_SCREENHEIGHT);

    if (!standalone) {
        StartSound();
        started = Started::sound;
        Init_Tables();
        InitializeRNG();
        InitializeMessages();
        LoadColorMap();
    }
    if (infopause) {
        std::printf("\n< Press any key to continue >\n");
        WaitForConsoleKey();
    }

    I_StartupTimer();
    I_StartupKeyboard();
    started = Started::timer;
    locplayerstate = &PLAYERSTATE[consoleplayer];

    // Has to stay ahead of the video calls: a standalone server never ran Init_Tables, so it has
    // no palette to set.
    if (standalone) ServerLoop();

    VL_SetVGAPlaneMode();
    VL_SetPalette(origpal);
    SetViewSize(kStartViewSize);
    gamestate.battlemode = battle_StandAloneGame;
    playstate = ex_titles;
    BATTLE_SetOptions(&BATTLE_Options[0]);

    // Turbo goes straight into a new game, except in a modem game, where it is cancelled and
    // NoWait is set instead. Either way no title is shown here.
    if (turbo) {
        if (modemgame) {
            turbo = false;
            NoWait = 1;
        } else {
            PlayTurboGame();
        }
    } else if (blurpkin) {
        BlurpkinTitle();
    } else if (!NoWait) {
        VelmarTitle();
    }
    GameLoop();
}

// Replaces the ex_titles state set at start-up, so that the loop begins with a new game for the
// default character.
void PlayTurboGame() {
    NewGame = true;
    locplayerstate->player = static_cast<byte>(DefaultPlayerCharacter);
    playstate = ex_resetgame;
    GameLoop();
}

// Each step is guarded by the stage that `started` reached, so this can be called after a start-up
// that stopped early. The settings are written first, while the rest is still up, and the zone
// memory goes last. Resetting `started` makes a second call skip the guarded steps.
void ShutDown() {
    if (started >= Started::settings && !standalone) WriteConfig();
    if (started >= Started::commands) ShutdownClientControls();
    if (started >= Started::timer) I_ShutdownKeyboard();
    if (started >= Started::commands) ShutdownGameCommands();
    if (started >= Started::sound) MU_Shutdown();
    if (started >= Started::timer) I_ShutdownTimer();
    if (started >= Started::sound) SD_Shutdown();
    if (started >= Started::zones) IN_Shutdown();
    ShutdownSoftError();
    if (started >= Started::zones) Z_ShutDown();
    started = Started::nothing;
}

void QuitGame() {
    MU_FadeOut(200);
    // Lets the fade finish before the exit. The inner loop sleeps until the tic count changes, so
    // the fade is tested about once a tic without keeping the processor busy.
    while (MUSIC_FadeActive()) {
        const int32_t tic = GetTicCount();
        while (GetTicCount() == tic) platform::Sleep(1);
    }
    PrintMapStats();
    PrintTileStats();
    SetTextMode();
    std::exit(0);
}

// The fatal path -----------------------------------------------------------------------------

ErrorPlace ErrorPlayerPlace() {
    ErrorPlace place;
    // A player pointer counts only while a level is in memory. Without one the position is left
    // unset, so test `hasplayer` before using it.
    place.hasplayer = levelinmemory && player != nullptr;
    if (place.hasplayer) {
        place.x = player->x;
        place.y = player->y;
        place.angle = player->angle;
    }
    place.episode = gamestate.episode;
    place.mapon = gamestate.mapon;
    return place;
}

void ErrorShutDown() {
    // Must be set before ShutDown, which may write the settings on this path.
    settingsonfatalpath = true;
    ShutDown();
    platform::Quit();
}

}  // namespace zorv
