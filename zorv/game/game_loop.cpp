/*
 * Runs the program outside the play loop as a state machine on playstate. GameLoop repeats
 * RunPlayState without end; a pass runs the handler for the current value, which leaves the next
 * value behind, either directly or through the play loop, the menus or a demo. The handlers share
 * gamestate, the local player's record and the level in memory, so they take what they need from a
 * level before freeing it and settle the map before StartLevel. A typical game goes from titles to
 * reset, play, finished levels or deaths, and back to the titles.
 */
#include "game/game_loop.h"

#include <array>

#include "actors/hazards/devices.h"
#include "base/bytes.h"
#include "base/errors.h"
#include "base/random.h"
#include "base/wad.h"
#include "base/zone.h"
#include "battle/battle.h"
#include "game/death.h"
#include "game/play_loop.h"
#include "game/startup.h"
#include "gfx/bars.h"
#include "gfx/fonts.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "gfx/text.h"
#include "gfx/video.h"
#include "hud/status_bar.h"
#include "input/clock.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "level/setup.h"
#include "menus/battle_menus.h"
#include "menus/control_panel.h"
#include "menus/load_save.h"
#include "menus/menu_board.h"
#include "menus/menu_loop.h"
#include "menus/message_box.h"
#include "net/commands.h"
#include "net/demos.h"
#include "net/game_kind.h"
#include "net/game_setup.h"
#include "net/server.h"
#include "platform/platform.h"
#include "player/player_state.h"
#include "render/frame.h"
#include "render/scalers.h"
#include "render/view.h"
#include "sequences/end_game.h"
#include "sequences/movies.h"
#include "sequences/tally.h"
#include "sequences/titles.h"
#include "sound/songs.h"
#include "sound/sound_numbers.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/messages.h"
#include "state/play_state.h"
#include "state/settings.h"
#include "state/setup_files.h"
#include "state/switches.h"
#include "world/tile_codes.h"

namespace zorv {

namespace {

// Map numbers in this file count from 0, as gamestate.mapon does. CheckHighScore counts from 1,
// which is why it is given mapon + 1.
constexpr int32_t kFinalBossMap = 30;
constexpr int32_t kScreenWidth = 320;
constexpr int32_t kStartLives = 3;
constexpr int32_t kBattleDifficulty = 3;
constexpr int32_t kCaptureTheMorvek = battle_CaptureTheMorvek;
constexpr int32_t kAttractDemos = 4;
constexpr int32_t kQuickLoadPicture = 12;

// Found by gamestate.mapon; a boss map without an entry gets the background picture alone.
struct BossScreen {
    int32_t map;
    const char* sprite;
    const char* caption;
};
constexpr BossScreen kBossScreens[] = {
    {6, "deadgarn", "General Zeru Dirida"},
    {14, "deadpim", "Vovevuvir \"Vevav\" Vozar"},
    {22, "deadrobo", "the NME"},
    {33, "deadbex", "El Vazizo"},
};

struct StoryScreen {
    int32_t sound;
    int32_t volume, pitch;  // pitch 0: played plainly
    const char* picture;
    const char* text;
};
// Shown in this order before map 0, until a key cuts the story short.
const StoryScreen kFirstStory[] = {
    {SD_LIGHTNINGSND, 255, -1500, "binoculr", "The VARN cases an\nancient monastery."},
    {SD_NMESEESND, 0, 0, "binosee",
     "\"There they are,\" says\nQuenby. \"Let's get back\nto the boat and inform HQ.\""},
    {SD_HIGHGUARD1SEESND, 0, 0, "boatgard", "\"The intruders, on that hill!\""},
    {SD_EXPLODESND, 0, 0, "boatblow",
     "\"There goes our ride home,\"\nsays Dunmore.  \"Looks like\nthe only way out is in....\""},
};

// `map` is the map about to be played, not the one just finished, because FinishLevel stores the
// next map before it calls PlayCinematic. Maps 8, 16 and 24 are the first of episodes 2, 3 and 4.
struct EpisodeStory {
    int32_t map;
    int32_t song;
    int32_t yoffset;
    const char* picture;
    const char* text;
};
constexpr EpisodeStory kEpisodeStories[] = {
    {8, song_cinematic2, 0, "epi12", "The VARN makes their way\ninto the main keep."},
    {16, song_cinematic1, 20, "epi23",
     "The VARN stands before a pair\nof ominous wooden doors.\nThe sounds of machinery and\n"
     "servomotors fill the air.\n"},
    {24, song_cinematic2, 0, "epi34",
     "Stairs lead down beneath the\nkeep.  From behind the doors\ncome the moans of the undead."},
};

playertype& LocalPlayer() {
    return PLAYERSTATE[consoleplayer];
}

// Every level start goes through here, so that the level is known to be in memory.
void StartLevel() {
    SetupGameLevel();
    // Set after the setup has returned; PlayerDied reads it to decide whether the death sequence
    // has a level to run on.
    levelinmemory = true;
}

// The stretch of play ends: no shake, no wind, no commands.
void LeavePlay() {
    ShutdownClientControls();
    TurnShakeOff();
    SHAKETICS = NOSHAKE;
}

void ClearBorderFlash() {
    while (damagecount > 0) DoBorderShifts();
    // The loop may leave the count below zero, so it is set outright. After Died it has already
    // run down; the loop matters when PlayerDied skipped that sequence.
    damagecount = 0;
    SetBorderColor(0);
}

// A picture's size and offsets from the head of its lump.
struct PatchHead {
    int16_t origsize, width, height, leftoffset, topoffset;
};
// Takes the first ten bytes of the lump as five 16-bit numbers, in the order of the fields above.
// The reader is given the lump's length, so a lump that is too short is a fatal fault carrying its
// name.
PatchHead ReadPatchHead(int32_t lump) {
    const auto* bytes = W_CacheLumpNum<const byte>(lump, PU_CACHE, Cvt_patch_t, 1);
    ByteReader in({bytes, static_cast<size_t>(W_LumpLength(lump))}, ByteFaults::Fatal,
                  W_GetNameForNum(lump));
    PatchHead head;
    head.origsize = in.Int16();
    head.width = in.Int16();
    head.height = in.Int16();
    head.leftoffset = in.Int16();
    head.topoffset = in.Int16();
    return head;
}

void WaitForAnyKey() {
    // A key still held from before must come up first, or it would end the wait at once. LastScan
    // is cleared again at the end because PlayCinematic takes a leftover key as a wish to skip the
    // story.
    WaitKeyUp();
    LastScan = 0;
    while (LastScan == 0) {
        IN_UpdateKeyboard();
        platform::Sleep(POLL_MILLISECONDS);
    }
    LastScan = 0;
}

void ShowBossScreen() {
    const BossScreen* screen = nullptr;
    for (const BossScreen& candidate : kBossScreens)
        if (candidate.map == gamestate.mapon) screen = &candidate;
    const int32_t lbm = W_GetNumForName("deadboss");
    VL_DecompressLBM(W_CacheLumpNum<const lbm_t>(lbm, PU_CACHE, Cvt_lbm_t, 1), W_LumpLength(lbm),
                     false);
    // The screen goes dark first, so the sprite and caption are added unseen and appear together
    // in the fade-in.
    VL_FadeOut(0, 255, 0, 0, 0, 10);
    if (screen != nullptr) {
        const int32_t lump = W_GetNumForName(screen->sprite);
        const PatchHead head = ReadPatchHead(lump);
        // Centred by the sprite's origsize: 64 pixels start at (320 - 64) / 2 = 128.
        DrawNormalSprite((kScreenWidth - head.origsize) >> 1,
                         (head.topoffset - head.height + 230) >> 1, lump);
        CurrentFont = smallfont;
        int32_t width = 0, height = 0;
        VW_MeasurePropString(screen->caption, width, height);
        px = (kScreenWidth - width) >> 1;
        py = 180;
        VWB_DrawPropString(screen->caption);
    }
    VH_UpdateScreen();
    VL_FadeIn(0, 255, origpal, 10);
    WaitForAnyKey();
}

// Serves all five ways of leaving a level alive. LevelCompleted is handed playstate, so the value
// must stay as it came in until then.
void FinishLevel() {
    LeavePlay();
    // Under a time limit the clock runs on from level to level; otherwise the next one starts at
    // zero.
    if (!timelimitenabled) {
        gamestate.TimeCount = 0;
        gamestate.frame = 0;
    }
    StopWind();
    // The boss of map 30 has no screen of its own.
    if (playstate == ex_bossdied && gamestate.mapon != kFinalBossMap) ShowBossScreen();
    LevelCompleted(playstate);
    // Asked before FreeLevelMemory, while the player's object still exists to give its tile; the
    // eggs are checked before it for the same reason. A result of -1 means there is no further
    // map, and the next pass runs GameOver.
    const int32_t next = GetNextMap(player->tilex, player->tiley);
    demoplayback = false;
    if (next == -1) finaleggsdestroyed = DestroyedAllEggs();
    FreeLevelMemory();
    if (next == -1) {
        playstate = ex_gameover;
        return;
    }
    gamestate.mapon = next;
    PlayCinematic();
    fizzlein = true;
    StartLevel();
    playstate = ex_stillplaying;
}

// The game is over for the local player: back to the titles by way of the score table.
void EndOfGame() {
    if (timelimitenabled) QuitGame();
    // The table comes before the resets below, which clear the score it needs. The weapon is among
    // them because Died left it at -1.
    CheckHighScore(gamestate.score, gamestate.mapon + 1, false);
    playstate = ex_titles;
    AdjustMenuStruct();
    ingame = false;
    playertype& local = LocalPlayer();
    local.health = MaxHitpointsForCharacter(&local);
    gamestate.score = 0;
    local.lives = kStartLives;
    local.weapon = wp_pistol;
    local.morveks = 0;
    UpdateLives(kStartLives);
    UpdateScore(0);
}

void PlayerDied() {
    // Ending a game from the menus frees the level first. The death sequence would run on it,
    // so it is skipped, and only the life it takes is taken.
    if (levelinmemory)
        Died();
    else
        LocalPlayer().lives--;
    StopWind();
    DisableScreenStretch();
    ClearBorderFlash();
    if (demorecord) FreeDemo();
    // A demo ends at its first death, without a quick load, a restart or a score table.
    if (demoplayback) {
        FreeDemo();
        playstate = ex_demodone;
        return;
    }
    ShutdownClientControls();
    // Freed before the quick-load question: a loaded game brings its own level and a restart
    // builds a new one.
    FreeLevelMemory();
    if (CheckForQuickLoad()) return;  // the loop goes on with the state the load set
    if (LocalPlayer().lives >= 0) {
        fizzlein = true;
        StartLevel();
        UpdateMorveks(0);
        playstate = ex_stillplaying;
        return;
    }
    EndOfGame();
}

// Goes straight to a level with no tally, story or change of score and lives. Unlike FinishLevel,
// it zeroes the clock even under a time limit.
void Warp() {
    StopWind();
    TurnShakeOff();
    SHAKETICS = NOSHAKE;
    gamestate.TimeCount = 0;
    gamestate.frame = 0;
    FreeLevelMemory();
    fizzlein = true;
    StartLevel();
    playstate = ex_stillplaying;
}

// Builds a new or loaded game. The battle options come first, then the network setup, whose
// results the version and team checks use; after them come the character, the battle and the
// level. A failed team check returns to the titles before any level is started.
void ResetGame() {
    EnableScreenStretch();
    InitCharacter();
    InitializeMessages();
    fizzlein = true;
    BATTLE_GetSpecials();
    BATTLE_SetOptions(&BATTLE_Options[gamestate.battlemode]);
    if (modemgame) {
        fizzlein = false;
        // Player 0 runs the master's side of the setup and everyone else the player's side.
        if (consoleplayer == 0)
            SetupGameMaster();
        else
            SetupGamePlayer();
        // Only a lower Version is refused. The number holds major and minor together: 12 would be
        // shown as 1.2.
        if (gamestate.Version < GAMEVERSION)
            Error("This version of Vexmoor (%d.%d) is incompatible with\nversion %d.%d.", 1, 4,
                  static_cast<int>(gamestate.Version / 10),
                  static_cast<int>(gamestate.Version % 10));
        if (gamestate.teamplay) {
            // Capturing the Morvek needs exactly two teams, other team games two or more.
            const int32_t teams = NumberOfTeams();
            if (gamestate.battlemode == kCaptureTheMorvek && teams != 2) {
                CP_CaptureTheMorvekError();
                playstate = ex_titles;
                return;
            }
            if (gamestate.battlemode != kCaptureTheMorvek && teams < 2) {
                CP_TeamPlayErrorMessage();
                playstate = ex_titles;
                return;
            }
        }
    }
    // The second call works from the values in force after the network setup, such as the
    // character and the battle mode; the first ran before it.
    InitCharacter();
    BATTLE_Init(gamestate.battlemode, numplayers);
    NewGame = true;
    if (BATTLEMODE) {
        if (BATTLE_ShowKillCount)
            StatusBar |= KILLROWBIT;
        else
            StatusBar &= ~KILLROWBIT;
        if (!loadedgame) StartLevel();
    } else {
        StatusBar &= ~KILLROWBIT;
        // A loaded game already has its level, so starting one here would replace it.
        if (!loadedgame) {
            PlayCinematic();
            StartLevel();
        }
    }
    // Keys typed during the story or the loading would otherwise still be queued when play begins.
    IN_ClearKeyboardQueue();
    SetupScreen(true);
    MenuFixup();
    playstate = ex_stillplaying;
    DisableScreenStretch();
}

void DemoDone() {
    ingame = false;
    ShutdownClientControls();
    TurnShakeOff();
    gamestate.TimeCount = 0;
    gamestate.frame = 0;
    SHAKETICS = NOSHAKE;
    demoplayback = false;
    FreeLevelMemory();
    // -1 means that no violence setting was put aside for the demo. Resetting it keeps an old
    // value from being restored a second time.
    if (predemo_violence != -1) {
        gamestate.violence = predemo_violence;
        predemo_violence = -1;
    }
    playstate = ex_titles;
}

void StartDemo(void (*prepare)()) {
    ShutdownClientControls();
    FreeLevelMemory();
    // `prepare` has to come before StartLevel, as it sets up the game that the level is then
    // started for.
    prepare();
    StartLevel();
    fizzlein = true;
    playstate = ex_stillplaying;
}

// Reached after the last map has been finished; running out of lives goes through EndOfGame
// instead. The end sequence may itself choose another playstate, and then that choice stands and
// the score table is skipped.
void GameOver() {
    StopWind();
    DoEndCinematic();
    if (playstate != ex_gameover) return;
    CheckHighScore(gamestate.score, gamestate.mapon + 1, false);
    ingame = false;
    AdjustMenuStruct();
    playstate = ex_titles;
}

void BattleDone() {
    ServeLastPackets();
    ClearBorderFlash();
    StopWind();
    ShutdownClientControls();
    SD_Play(SD_LEVELDONESND);
    // Read while the player's object still exists, since FreeLevelMemory follows below; a null
    // player counts as not being in dog mode.
    const bool dog = player != nullptr && (player->flags & FL_DOGMODE) != 0;
    MU_StartSong(dog || gamestate.battlemode == battle_Eluder ? song_dogend : song_endlevel);
    VL_FillPalette(255, 255, 255);
    VL_FadeIn(0, 255, origpal, 10);
    BattleLevelCompleted(consoleplayer);
    BATTLE_Shutdown();
    FreeLevelMemory();
    ingame = false;
    if (networkgame) AddGameEndCommand();
    AdjustMenuStruct();
    // The first call takes in the long time spent on the result screens, and the second leaves
    // tics holding just the moment between the two.
    CalcTics();
    CalcTics();
    playstate = ex_titles;
}

// Reads LastScan without clearing it, so a key pressed during one screen is still there when the
// test comes after that screen.
bool AttractInterrupted() {
    IN_UpdateKeyboard();
    return LastScan != 0 || IN_GetMouseButtons() != 0;
}

// The titles, credits, scores and story, then a demo, until a key or button.
void AttractSequence() {
    std::array<byte, PALETTESIZE> dark;
    // A quarter of full brightness: 200 becomes 50. The movies play in this palette until the
    // lightning sound, when the full one is faded in.
    for (int32_t i = 0; i < PALETTESIZE; i++) dark[i] = origpal[i] >> 2;
    CalcTics();
    CalcTics();
    IN_ClearKeysDown();
    while (IN_GetMouseButtons() != 0) platform::Sleep(POLL_MILLISECONDS);

    for (;;) {
        if (AttractInterrupted()) return;
        VL_FadeOut(0, 255, 0, 0, 0, 10);
        VL_ClearVideo(0);
        VL_SetPalette(dark.data());
        PlayMovie("shartitl", true);
        PlayMovie("shartit2", true);
        if (AttractInterrupted()) return;
        SD_Play(SD_LIGHTNINGSND);
        VL_FadeIn(0, 255, origpal, 10);
        I_Delay(30);
        SD_Play(SD_ACTORSQUISHSND);
        DrawNormalSprite(226, 159, W_GetNumForName("rsac"));
        VH_UpdateScreen();
        I_Delay(30);
        if (AttractInterrupted()) return;
        DoCreditScreen();
        CheckHighScore(0, 0, false);
        DoMicroStoryScreen();
        if (AttractInterrupted()) return;
        if (!lowmemory && GameLevels.avail == 0) {
            // The first demo is picked at random and later rounds carry on from there. demonumber
            // runs from 0 to 3 and the demos from 1 to 4, so after 3 it wraps to 0 and demo 1 is
            // tried.
            if (demonumber == -1) demonumber = RNG();
            for (int32_t tries = 0; tries < kAttractDemos; tries++) {
                demonumber = (demonumber + 1) % kAttractDemos;
                if (DemoExists(demonumber + 1)) break;
            }
            // Tested again because the search can also end after four misses; with no demo to play
            // the titles start over.
            if (DemoExists(demonumber + 1)) {
                ingame = true;
                LoadDemo(demonumber + 1);
                return;
            }
        }
    }
}

void Titles() {
    BATTLE_Shutdown();
    MU_StartSong(song_title);
    EnableScreenStretch();
    if (!NoWait && !modemgame) AttractSequence();
    // A demo chosen by the title sequence is started by the next pass, so the menu must not open
    // now.
    if (playstate == ex_demoplayback) return;
    if (demoexit) QuitGame();
    // Skips the title sequence just once; the next return to the titles shows it again.
    NoWait = 0;
    SwitchPalette(origpal, 35);
    CP_MainMenu();
}

}  // namespace

void PlayCinematic() {
    // RunPlayState clears turbo on the next pass into play, so the story is left out for this
    // start alone.
    if (turbo) return;
    if (gamestate.mapon == 0) {
        MU_StartSong(song_cinematic1);
        VL_FadeOut(0, 255, 0, 0, 0, 20);
        VL_ClearBuffer(bufferofs, 0);
        DrawNormalSprite(0, 30, W_GetNumForName("quorlem"));
        DrawNormalSprite(0, 168, W_GetNumForName("oneyear"));
        VH_UpdateScreen();
        const int32_t lump = W_GetNumForName("qrlpal");
        if (W_LumpLength(lump) < PALETTESIZE) Error("Lump qrlpal is too short for a palette.");
        std::array<byte, PALETTESIZE> palette;
        W_ReadLump(lump, palette.data());
        VL_NormalizePalette(palette.data());
        VL_FadeIn(0, 255, palette.data(), 20);
        I_Delay(60);
        VL_FadeOut(0, 255, 0, 0, 0, 20);
        // Picks up a key pressed during the opening picture, which then skips the whole story.
        // Clearing LastScan afterwards keeps that key from acting on what follows.
        IN_UpdateKeyboard();
        for (const StoryScreen& story : kFirstStory) {
            if (LastScan != 0) break;
            if (story.pitch != 0)
                SD_PlayPitchedSound(story.sound, story.volume, story.pitch);
            else
                SD_Play(story.sound);
            DoInBetweenCinematic(20, W_GetNumForName(story.picture), 80, story.text);
        }
        LastScan = 0;
        return;
    }
    for (const EpisodeStory& story : kEpisodeStories) {
        if (story.map != gamestate.mapon) continue;
        MU_StartSong(story.song);
        DoInBetweenCinematic(story.yoffset, W_GetNumForName(story.picture), 1200, story.text);
        LastScan = 0;
    }
}

// Gives the local player and gamestate the values of a fresh game. A battle keeps its chosen map
// and gets a fixed difficulty, while other games take both from the start level and default
// difficulty. A time-limited game has a single life.
void InitCharacter() {
    playertype& local = LocalPlayer();
    local.health = MaxHitpointsForCharacter(&local);
    local.lives = timelimitenabled ? 1 : kStartLives;
    ClearMorveks();
    local.playerheight = static_cast<int16_t>(characters[local.player].height);
    gamestate.score = 0;
    if (BATTLEMODE) {
        gamestate.difficulty = kBattleDifficulty;
    } else {
        gamestate.mapon = startlevel;
        gamestate.difficulty = DefaultDifficulty;
    }
    gamestate.qorballs = 0;
    gamestate.TimeCount = 0;
    godmode = false;
    damagecount = 0;
    UpdateScore(0);
}

// Counts the different uniform colours among the players: 4, 4 and 7 make two teams. Colours out
// of range are passed over, as they would index outside `used`.
int32_t NumberOfTeams() {
    std::array<bool, NUMPLAYERCOLORS> used{};
    int32_t teams = 0;
    for (int32_t i = 0; i < numplayers; i++) {
        const int32_t color = PLAYERSTATE[i].uniformcolor;
        if (color < 0 || color >= NUMPLAYERCOLORS || used[color]) continue;
        used[color] = true;
        teams++;
    }
    return teams;
}

// Returns true only if a game was really loaded. The screen stretch is enabled even when no
// question is asked.
bool CheckForQuickLoad() {
    EnableScreenStretch();
    if (!pickquick) return false;
    SetupMenuBuf();
    // The answer replaces the request, so after a no the question is not put again at the next
    // death unless pickquick is set anew.
    pickquick = CP_DisplayMsg("\nQuick load saved game?\n", kQuickLoadPicture);
    bool loaded = false;
    if (pickquick) {
        AllocateSavedScreenPtr();
        CP_LoadGame(1, 1);
        loaded = loadedgame;
        FreeSavedScreenPtr();
    } else {
        VL_FadeOut(0, 255, 0, 0, 0, 20);
    }
    ShutdownMenuBuf();
    // A yes that loaded nothing (the load page left, or the game refused) lets the death go on
    // as after a no; the loop would otherwise run the death again and take another life.
    return loaded;
}

void RunPlayState() {
    switch (playstate) {
        case ex_stillplaying:
            InitializeMessages();
            SHAKETICS = NOSHAKE;
            // newlevel is set just for an ordinary start: network games and turbo starts leave it
            // alone, and both clear turbo.
            if (modemgame) {
                ComSetTime();
                turbo = false;
            } else if (turbo) {
                turbo = false;
            } else {
                newlevel = true;
            }
            PlayLoop();
            break;
        case ex_completed:
        case ex_skiplevel:
        case ex_secretlevel:
        case ex_secretdone:
        case ex_bossdied:
            FinishLevel();
            break;
        case ex_died:
            PlayerDied();
            break;
        case ex_warped:
            Warp();
            break;
        case ex_resetgame:
            ResetGame();
            break;
        case ex_demodone:
            DemoDone();
            break;
        case ex_demorecord:
            StartDemo(RecordDemo);
            break;
        case ex_demoplayback:
            StartDemo(SetupDemo);
            break;
        case ex_gameover:
            GameOver();
            break;
        case ex_battledone:
            // The titles follow in the same pass, since BattleDone has already set ex_titles.
            BattleDone();
            Titles();
            break;
        case ex_titles:
            Titles();
            break;
        default:
            // Never produced; the loop must not spin on it.
            platform::Sleep(POLL_MILLISECONDS);
            break;
    }
}

void GameLoop() {
    for (;;) RunPlayState();
}

}  // namespace zorv
