/*
 * Runs a level from its first frame until `playstate` leaves ex_stillplaying. Each pass of
 * PlayLoop simulates the tics that have elapsed or, while paused, only counts them; it then draws,
 * polls the keyboard and handles the menus or the battle questions. Two clocks tie this together:
 * `oldpolltime` catches up with `oldtime` one tic at a time, while `gamestate.TimeCount` is
 * stepped here for simulated tics alone. PrepareFrames must run before the first pass and again
 * after a game is loaded in mid-loop. Helpers end the level by setting `playstate`, which the loop
 * tests at the top of a pass.
 */
#include "game/play_loop.h"

#include <algorithm>
#include <cstdio>

#include "actors/hazards/devices.h"
#include "actors/state_driver.h"
#include "actors/upcalls.h"
#include "audiolib/fx_man.h"
#include "audiolib/music.h"
#include "base/errors.h"
#include "base/wad.h"
#include "base/zone.h"
#include "battle/battle.h"
#include "game/cheats.h"
#include "game/screenshots.h"
#include "game/startup.h"
#include "gfx/bars.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "hud/chat.h"
#include "hud/status_bar.h"
#include "input/clock.h"
#include "input/keyboard.h"
#include "menus/control_panel.h"
#include "menus/load_save.h"
#include "net/commands.h"
#include "net/demos.h"
#include "net/game_kind.h"
#include "net/server.h"
#include "platform/platform.h"
#include "player/buttons.h"
#include "player/controls.h"
#include "player/player_state.h"
#include "player/weapons.h"
#include "render/automap.h"
#include "render/effects.h"
#include "render/frame.h"
#include "render/light_levels.h"
#include "render/view.h"
#include "sound/songs.h"
#include "state/messages.h"
#include "state/play_state.h"
#include "state/settings.h"
#include "state/switches.h"
#include "world/animated_walls.h"
#include "world/areas.h"
#include "world/doors.h"
#include "world/elevators.h"
#include "world/masked_walls.h"
#include "world/plates.h"
#include "world/push_walls.h"
#include "world/statics.h"

namespace zorv {

boolean quitactive = false;
int32_t drawtime = 0;
int32_t actortime = 0;

namespace {

constexpr int32_t kQuestionTics = 205;
constexpr int32_t kHeldPolls = 3;
constexpr int32_t kShroomsReverb = 230;
// Above this many tiles the reverb is fixed. Half of 181 is already 90, so the value does not jump
// at the limit.
constexpr int32_t kLargeAreaTiles = 181;
constexpr int32_t kLargeAreaReverb = 90;
constexpr int32_t kStretchWidth = 320;
constexpr int32_t kToEverybody = 255;
constexpr int32_t kTauntKeys = 10;

// Whether the autorun button was down at the last poll, so that PollKeyboard can act on the press
// and not on the hold.
boolean autopressed = false;
// The tic count after which the end-game question lapses; it has meaning only while `quitactive`
// is set.
int32_t quitdeadline = 0;

bool RightShiftHeld() {
    return Keyboard[sc_RShift] != 0;
}

void PostNumber(const char* text, int32_t value) {
    char line[64];
    std::snprintf(line, sizeof(line), "%s%ld", text, static_cast<long>(value));
    AddMessage(line, MSG_SYSTEM);
}

// Clears the tic and timing counts left by whatever ran before the first frame, such as a load
// from the control panel. While `fizzlein` is set the client controls are shut down instead of
// started; UpdateGameObjects simulates nothing as long as `controlupdatestarted` is 0.
void PrepareFrames() {
    drawtime = actortime = 0;
    tics = 0;
    SetFastTics(0);
    if (fizzlein)
        ShutdownClientControls();
    else
        StartupClientControls();
    // Detail 0 gives a step of 2 and detail 2 a step of 0. The value is derived, so it must be set
    // again wherever DetailLevel may have changed.
    doublestep = 2 - DetailLevel;
    ResetMessageTime();
    DeletePriorityMessage(MSG_SYSTEM);
    if (gamestate.battlemode == battle_Normal && numplayers == 1) {
        AddMessage("Dazo-dar is for Modem and Network games.", MSG_GAME);
        AddMessage("You will not be facing any", MSG_GAME);
        AddMessage("opponents.  Have fun and explore.", MSG_GAME);
    }
}

// FL_SHROOMS outranks the size of the area. Otherwise, when LevelSky() is 0, half the tile count
// of the player's area is used: 100 tiles give 50, 400 tiles give 90.
void UpdateReverb() {
    if (noecho || player == nullptr) return;
    if ((player->flags & FL_SHROOMS) != 0) {
        FX_SetReverb(kShroomsReverb);
    } else if (LevelSky() == 0) {
        const int32_t tiles = numareatiles[player->areanumber];
        FX_SetReverb(tiles > kLargeAreaTiles ? kLargeAreaReverb : tiles / 2);
    }
}

// A clock fires on the exact tic of either time, and a `time1` of 0 disables it. The equality test
// works because this runs once for each value of TimeCount; stepping TimeCount by more than one
// would skip triggers.
void RunLevelClocks() {
    for (int32_t i = 0; i < numclocks; i++) {
        const str_clock& clock = Clocks[i];
        if (clock.time1 != 0 &&
            (gamestate.TimeCount == clock.time1 || gamestate.TimeCount == clock.time2))
            TRIGGER[clock.linkindex] = 1;
    }
}

void RunActors() {
    for (objtype* ob = firstactive; ob != nullptr;) {
        // Read the link first: an actor may remove itself.
        objtype* next = ob->nextactive;
        DoActor(ob);
        ob = next;
    }
}

// False when the battle ended and the rest of the elapsed tics stay unsimulated.
bool CheckBattle() {
    const battle_status status = BATTLE_CheckGameStatus(battle_refresh, 0);
    switch (status) {
        case battle_no_event:
            return true;
        case battle_end_round:
            SetWhoHaveWeapons();
            break;
        case battle_end_game:
        case battle_out_of_time:
            playstate = ex_battledone;
            return false;
    }
    // A finished round alone lets the tics go on. The state is tested as well as the status, so
    // ex_battledone stops them whatever the status was.
    return playstate != ex_battledone;
}

// The order is part of the simulation. Doors, elevators and push walls move before the actors run,
// so the actors meet this tic's positions; a different order would give other results than the
// other machines and the recorded demos.
void SimulateTic() {
    UpdateClientControls();
    MoveDoors();
    ProcessElevators();
    MovePWalls();
    UpdateLightning();
    TriggerStuff();
    CheckCriticalStatics();
    RunLevelClocks();
    RunActors();
}

// Drops a lock key that still reads as down after repeated polls. A state of 1 becomes 2 on the
// first call, then reaches 3 on the second and is cleared to 0.
void CountHeldLock(int32_t code) {
    if (Keystate[code] != 0 && ++Keystate[code] >= kHeldPolls) Keystate[code] = 0;
}

// Right shift selects the music, otherwise the effects change. The clamp holds the volume at 0 and
// MAXVOLUME, so a further step only posts the same number again.
void ChangeVolume(int32_t step) {
    if (RightShiftHeld()) {
        MUvolume = std::clamp(MUvolume + step, 0, MAXVOLUME);
        MUSIC_SetVolume(MUvolume);
        PostNumber("Music Volume Level ", MUvolume);
    } else {
        FXvolume = std::clamp(FXvolume + step, 0, MAXVOLUME);
        FX_SetVolume(FXvolume);
        PostNumber("Sound FX Volume Level ", FXvolume);
    }
}

void OpenChatLine(bool directed) {
    MSG.inmenu = false;
    MSG.messageon = true;
    MSG.directed = directed;
    MSG.rizavedadudidi = -1;
    MSG.towho = directed ? 0 : kToEverybody;
    // The message starts as the single character "_", which is why the length starts at 1.
    // `textnum` keeps the number of the message for later edits.
    MSG.textnum = AddMessage("_", MSG_MODEM);
    MSG.length = 1;
    DeletePriorityMessage(MSG_CHATNOTICE);
}

// A step outside 0 to MAXVIEWSIZE is ignored, which also spares the screen set-up.
void ChangeViewSize(int32_t step) {
    const int32_t size = viewsize + step;
    if (size < 0 || size > MAXVIEWSIZE) return;
    viewsize = size;
    SetupScreen(true);
}

// PollKeyboard calls this only while neither the chat line nor the end-game question is open, so
// typed text and answers do not trigger it. Keys cleared in `Keyboard` act once; those left set,
// such as the brackets, act on each pass that finds them down.
void HotKeys() {
    const bool battle = BATTLEMODE != 0;
    if (battle) {
        if (Keyboard[buttonscan[bt_message]])
            OpenChatLine(false);
        else if (Keyboard[buttonscan[bt_directmsg]])
            OpenChatLine(true);
    }
    if (buttonpoll[bt_map]) {
        if (!battle) {
            StopWind();
            DoMap(player->tilex, player->tiley);
        } else {
            // The layout bit and BATTLE_ShowKillCount are flipped together and must stay in step.
            // SetupScreen follows because the bar's layout has changed.
            StatusBar ^= KILLROWBIT;
            BATTLE_ShowKillCount = !BATTLE_ShowKillCount;
            SetupScreen(true);
        }
    }
    if (Keyboard[sc_Minus]) {
        Keyboard[sc_Minus] = 0;
        ChangeViewSize(-1);
    }
    if (Keyboard[sc_Equals]) {
        Keyboard[sc_Equals] = 0;
        ChangeViewSize(1);
    }
    if (Keyboard[sc_F5] && (!battle || RightShiftHeld())) {
        Keyboard[sc_F5] = 0;
        LastScan = 0;
        // Wraps from MAXDETAILLEVEL back to 0. The result indexes the three names below, so a
        // higher maximum needs more names.
        DetailLevel = (DetailLevel + 1) % (MAXDETAILLEVEL + 1);
        constexpr const char* kDetailNames[] = {"Low detail", "Medium detail", "High detail"};
        AddMessage(kDetailNames[DetailLevel], MSG_SYSTEM);
        doublestep = 2 - DetailLevel;
    }
    if (Keyboard[sc_F7] && (!battle || RightShiftHeld())) {
        Keyboard[sc_F7] = 0;
        LastScan = 0;
        MessagesEnabled = !MessagesEnabled;
        AddMessage(MessagesEnabled ? "Messages enabled." : "Messages disabled.", MSG_MSGSTATUS);
    }
    if (Keyboard[sc_F6] && !battle) {
        Keyboard[sc_F6] = 0;
        // The client controls are down for the whole save or undo and start again on the way out,
        // whichever branch ran.
        ShutdownClientControls();
        if (RightShiftHeld()) {
            UndoQuickSaveGame();
        } else if (quicksaveslot == -1) {
            // A slot of -1 means that none has been chosen, so the panel opens as if F2 had been
            // pressed.
            LastScan = sc_F2;
            inmenu = true;
            ControlPanel(sc_F2);
        } else {
            LastScan = 0;
            ThreeDRefresh();
            QuickSaveGame();
        }
        StartupClientControls();
    }
    if (Keyboard[sc_F12] && !battle) {
        Keyboard[sc_F12] = 0;
        LastScan = 0;
        DoBossKey();
    }
    if (Keyboard[sc_F11]) {
        gammaindex = (gammaindex + 1) % NUMGAMMALEVELS;
        VL_SetPalette(origpal);
        PostNumber("Gamma Correction Level ", gammaindex);
        // Holds the game until the key is released, so one press makes one step. The events must
        // be pumped here, or the release would not reach `Keystate`.
        while (Keystate[sc_F11]) {
            IN_PumpEvents();
            platform::Sleep(POLL_MILLISECONDS);
        }
    }
    if (Keyboard[sc_RightBracket]) ChangeVolume(1);
    if (Keyboard[sc_LeftBracket])
        ChangeVolume(-1);
    else if (Keyboard[sc_Alt] && Keyboard[sc_C])
        SaveScreen(false);
}

// `chatwasopen` is the chat state from before the keyboard poll, so an Escape pressed while the
// chat line was open does not also raise the question.
void OpenEndGameQuestion(bool chatwasopen) {
    if (chatwasopen || LastScan != sc_Escape) return;
    quitactive = true;
    quitdeadline = GetTicCount() + kQuestionTics;
    const bool client = networkgame && consoleplayer != 0;
    AddMessage(client ? "Do you want to exit to DOS? (\\FY\\O/\\EN\\O)"
                      : "Do you want to end this game? (\\FY\\O/\\FN\\O)",
               MSG_QUIT);
}

// Called once a frame while the question is up. If it was asked at tic 1000, the deadline is 1205
// and the first call at 1206 or later withdraws it. A client queues a quit for itself; otherwise
// the command ends the game.
void AnswerEndGameQuestion() {
    if (GetTicCount() > quitdeadline) {
        quitactive = false;
        return;
    }
    if (Keyboard[sc_N]) {
        DeletePriorityMessage(MSG_QUIT);
        quitactive = false;
    } else if (Keyboard[sc_Y]) {
        DeletePriorityMessage(MSG_QUIT);
        if (networkgame && consoleplayer != 0)
            AddQuitCommand();
        else
            AddEndGameCommand();
    }
}

// What PlayLoop does after the panel: `play` carries on, `prepare` follows a load and needs
// PrepareFrames, and `leave` returns `playstate` to the caller.
enum class PanelResult { play, prepare, leave };

// The control panel, opened by a menu key in a single-player game.
PanelResult OpenControlPanel() {
    const bool escape = LastScan == sc_Escape;
    if (escape) {
        MU_StoreSongPosition();
        MU_StartSong(song_menu);
    }
    TurnShakeOff();
    StopWind();
    SetBorderColor(0);
    ShutdownClientControls();
    // During a demo a menu key ends the demo instead of opening the panel.
    if (demoplayback) {
        FreeDemo();
        playstate = ex_demodone;
        if (demoexit) QuitGame();
        return PanelResult::leave;
    }
    ControlPanel(LastScan);
    doublestep = 2 - DetailLevel;
    inmenu = false;
    if (playstate == ex_titles) return PanelResult::leave;
    if (playstate == ex_stillplaying) {
        SetupScreen(false);
        if (loadedgame) {
            GamePaused = false;
            loadedgame = false;
            DoLoadGameSequence();
            return PanelResult::prepare;
        }
        if (!(fizzlein && !GamePaused)) StartupClientControls();
        // Only Escape replaced the level's song with the menu's, so only then is there a stored
        // position to go back to.
        if (playstate == ex_stillplaying && !GamePaused && escape) {
            MU_StartSong(song_level);
            MU_RestoreSongPosition();
        }
        return PanelResult::play;
    }
    // A load is also honoured when the panel left some other state than ex_stillplaying behind.
    if (loadedgame) {
        GamePaused = false;
        loadedgame = false;
        DoLoadGameSequence();
        return PanelResult::prepare;
    }
    return PanelResult::leave;
}

void FrameUpkeep() {
    // Cleared after this frame's tics have run: a flag raised during them ends here, and one
    // raised later lasts into the next frame's tics.
    MISCVARS->madenoise = 0;
    AnimateWalls();
    UpdateClientControls();
    if (AutoDetailOn == 1) AdaptDetail();
    UpdateClientControls();
    DoSprites();
    DoAnimatedMaskedWalls();
    UpdatePlayers();
    DrawTime(false);
    UpdateClientControls();
}

}  // namespace

void CheckTimeLimit() {
    if (!timelimitenabled) return;
    // With a cap of 1000, a limit of 5000 and a count of 500, the 4500 tics left exceed the cap,
    // so the limit becomes 1500.
    if (maxtimelimit > 0 && timelimit - gamestate.TimeCount > maxtimelimit)
        timelimit = gamestate.TimeCount + maxtimelimit;
    if (gamestate.TimeCount == timelimit) {
        locplayerstate->lives = -1;
        playstate = ex_died;
    }
}

// Simulates one tic for each step that `oldpolltime` is behind: at 100 against an `oldtime` of 103
// the body runs three times. TimeCount is stepped after the checks, so all the work of a tic sees
// the same count.
void UpdateGameObjects() {
    if (controlupdatestarted == 0) return;
    UpdateClientControls();
    if (!demoplayback) PollControls();
    CalcTics();
    UpdateClientControls();
    while (oldpolltime < oldtime) {
        SimulateTic();
        if (!CheckBattle()) break;
        CheckForSyncCheck();
        CheckTimeLimit();
        gamestate.TimeCount++;
        ResetCurrentCommand();
        oldpolltime++;
        // The tic that brought the pause is already counted. PauseLoop uses up the rest without
        // simulating them.
        if (GamePaused) break;
    }
    UpdateClientControls();
    UpdateReverb();
}

// Counts off the elapsed tics but leaves TimeCount alone, so game time stands still. When the
// pause ends part of the way through, the remaining tics are left for UpdateGameObjects.
void PauseLoop() {
    StopWind();
    UpdateClientControls();
    while (oldpolltime < oldtime) {
        CheckUnPause();
        CheckForSyncCheck();
        oldpolltime++;
        if (!GamePaused) {
            if (playstate == ex_stillplaying && iGLOBAL_SCREENWIDTH > kStretchWidth) {
                const auto* tile = W_CacheLumpName<pic_t>("backtile", PU_CACHE, Cvt_pic_t, 1);
                DrawTiledRegion(0, 16, iGLOBAL_SCREENWIDTH, iGLOBAL_SCREENHEIGHT - 32 - 16, 0, 16,
                                tile);
                DisableScreenStretch();
                DrawPlayScreen(true);
                VH_UpdateScreen();
            }
            StartupClientControls();
            break;
        }
    }
    CalcTics();
    if (!demoplayback) PollControls();
    // After `blanktime` tics of pause the screen saver takes over; clearing RefreshPause makes
    // PlayLoop update it instead of redrawing the view.
    if (RefreshPause && GamePaused && GetTicCount() - pausedstartedticcount >= blanktime) {
        RefreshPause = false;
        StartupScreenSaver();
    }
}

void PollKeyboard() {
    if (demoplayback) IN_UpdateKeyboard();
    // Code words belong to single-player play: a battle game has none, with one player too.
    if (!BATTLEMODE) {
        CheckDebug();
        if (Keystate[sc_CapsLock] && DebugOk) DebugKeys();
    }
    const bool autorun = locplayerstate->buttonstate[bt_autorun] != 0;
    if (autorun && !autopressed) {
        // The message is chosen before the flip, so a set flag announces OFF.
        AddMessage(gamestate.autorun ? "AutoRun is \\cOFF" : "AutoRun is \\cON", MSG_SYSTEM);
        gamestate.autorun ^= 1;
    }
    autopressed = autorun;
    if (!MSG.messageon && !quitactive) HotKeys();
    CountHeldLock(sc_CapsLock);
    CountHeldLock(sc_NumLock);
}

// The ten scan codes from F1 are consecutive, so F1 sends 0 and F10 sends 9. F5 and F7 with right
// shift are left to HotKeys, and clearing LastScan keeps one press from sending twice.
void CheckRizaveDadudidi(int32_t scan) {
    if (scan < sc_F1 || scan >= sc_F1 + kTauntKeys) return;
    if ((scan == sc_F5 || scan == sc_F7) && RightShiftHeld()) return;
    AddRizaveDadudidiCommand(consoleplayer, kToEverybody, scan - sc_F1);
    LastScan = 0;
}

void DoBossKey() {
    Stub("DoBossKey", "zv_main", 2352);
}

exit_t PlayLoop() {
    if (loadedgame) {
        GamePaused = false;
        loadedgame = false;
        DoLoadGameSequence();
    } else {
        // In time-limit mode the count runs on from level to level, because `timelimit` is
        // compared with it.
        if (!timelimitenabled) {
            gamestate.TimeCount = 0;
            gamestate.frame = 0;
        }
        GamePaused = false;
        DrawPlayScreen(true);
        missobj = nullptr;
    }
    PrepareFrames();
    while (playstate == ex_stillplaying) {
        UpdateClientControls();
        if (GamePaused) {
            PauseLoop();
            if (RefreshPause)
                ThreeDRefresh();
            else
                UpdateScreenSaver();
        } else {
            if (controlupdatestarted == 1) UpdateGameObjects();
            ThreeDRefresh();
        }
        SyncToServer();
        // Must be read before PollKeyboard; OpenEndGameQuestion needs the earlier state.
        const bool chatwasopen = MSG.messageon;
        PollKeyboard();
        FrameUpkeep();

        if (!BATTLEMODE) {
            if (CP_CheckQuick(LastScan)) {
                switch (OpenControlPanel()) {
                    case PanelResult::play:
                        break;
                    case PanelResult::prepare:
                        PrepareFrames();
                        break;
                    case PanelResult::leave:
                        return playstate;
                }
            }
        } else {
            if (!MSG.messageon) CheckRizaveDadudidi(LastScan);
            if (!quitactive)
                OpenEndGameQuestion(chatwasopen);
            else
                AnswerEndGameQuestion();
        }
    }
    return playstate;
}

}  // namespace zorv
