/*
 * Recognises code words typed during play and carries them out. CheckDebug decides which codes may
 * be tried, CheckCode compares each with the newest letters in the LetterQueue ring, and a match
 * goes to Action under its code number. Codes are stored backwards because the comparison runs
 * from the last letter typed to the first. Effects reach the game through the player's state,
 * spawned items or playstate. The menus and prompts opened here stop the client controls first and
 * start them again when they are done.
 */
#include "game/cheats.h"

#include <cstdlib>
#include <string_view>

#include "actors/actor.h"
#include "actors/damage.h"
#include "actors/hazards/devices.h"
#include "base/converters.h"
#include "base/wad.h"
#include "base/zone.h"
#include "game/startup.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "gfx/resolution.h"
#include "gfx/text.h"
#include "gfx/video.h"
#include "hud/chat.h"
#include "hud/status_bar.h"
#include "input/keyboard.h"
#include "menus/battle_menus.h"
#include "menus/control_panel.h"
#include "menus/line_input.h"
#include "menus/menu_board.h"
#include "menus/message_box.h"
#include "net/commands.h"
#include "net/demos.h"
#include "net/game_kind.h"
#include "net/upcalls.h"
#include "platform/platform.h"
#include "player/gifts.h"
#include "player/player_state.h"
#include "player/weapons.h"
#include "render/automap.h"
#include "render/effects.h"
#include "render/frame.h"
#include "render/light_levels.h"
#include "render/view.h"
#include "sound/songs.h"
#include "state/game_state.h"
#include "state/messages.h"
#include "state/play_state.h"
#include "state/settings.h"
#include "world/level_files.h"
#include "world/map.h"
#include "world/statics.h"

namespace zorv {

// While false, CheckDebug tries only the first few codes. The ENABLECHEAT pair flips it.
boolean DebugOk = false;

namespace {

constexpr uint32_t STATIC_ACTIVE = 0x400000;
// CheckCode wraps its index with this, so it has to agree with the length of LetterQueue.
constexpr int32_t LETTERRING = 32;
constexpr word FOGICONON = 105, FOGICONOFF = 104;

// The code words, in table order. A short form is four characters beginning with a backslash.
constexpr std::string_view kCodeWords[MAXCODES] = {
    "TRICKSTER", "\\TRK",    "SLACKER",    "\\SLK",     "STONESKIN", "\\STN",     "WAYFARER",
    "\\WAY",     "TREASURY", "\\TRS",      "HALO",      "\\HLO",     "HOUND",     "\\HND",
    "SWIFTFOOT", "\\SWF",    "TOADSTOOL",  "\\TDS",     "RUBBER",    "\\RBR",     "STARTOVER",
    "\\SOV",     "PINPRICK", "\\PIN",      "HASTE",     "\\HST",     "MUNDANE",   "\\MND",
    "DUSK",      "\\DSK",    "DAWN",       "\\DWN",     "MISTY",     "\\MST",     "CLEARSKY",
    "\\CLR",     "FAREWELL", "\\BYE",      "SHORTCUT",  "\\CUT",     "BAREBONES", "\\BAR",
    "FURNISH",   "\\FRN",    "PLATEMAIL",  "\\PLT",     "FIREPROOF", "\\FPR",     "FRESHAIR",
    "\\AIR",     "KITBAG",   "\\KIT",      "GOODNIGHT", "\\GNT",     "RETRY",     "\\RTY",
    "PAIRED",    "\\PAR",    "RATTLER",    "\\RAT",     "BOOMSTICK", "\\BOM",     "SEEKER",
    "\\SEK",     "WOBBLER",  "\\WOB",      "EMBERS",    "\\EMB",     "INFERNO",   "\\INF",
    "THUNDER",   "\\THN",    "BULLSEYE",   "\\BUL",     "FORKED",    "\\FRK",     "STAFF",
    "\\STF",     "SLUGGER",  "\\SLG",      "DOGBITE",   "\\DOG",     "RIDEALONG", "\\RDE",
    "WHEREAMI",  "\\WHR",    "\\SPN",      "RECORDER",  "CUTTAPE",   "REPLAY",    "\\EKG",
    "MELODY",    "\\MEL",    "CARTOGRAPH", "\\MAP",
};

// Stores the word backwards with its length in the last element: HALO becomes O, L, A, H and a
// final 4. A word must therefore be shorter than CODELENGTH.
constexpr CodeEntry MakeEntry(std::string_view word) {
    CodeEntry entry{};
    const size_t n = word.size();
    for (size_t i = 0; i < n; i++) entry[i] = word[n - 1 - i];
    entry[CODELENGTH - 1] = static_cast<char>(n);
    return entry;
}

// The position in kCodeWords becomes the code number that Action switches on, so the words must
// stand in the order of those numbers.
constexpr std::array<CodeEntry, MAXCODES> MakeCodes() {
    std::array<CodeEntry, MAXCODES> codes{};
    for (int32_t i = 0; i < MAXCODES; i++) codes[i] = MakeEntry(kCodeWords[i]);
    return codes;
}

// Checked when compiling. Lower-case letters are refused because CheckCode raises what was typed
// and could never match them. A table with too few words fails too, as the entries left over are
// empty.
constexpr bool WordsFit() {
    for (int32_t i = 0; i < MAXCODES; i++) {
        const std::string_view w = kCodeWords[i];
        const bool shortform = w.size() == 4 && w[0] == '\\';
        if (!shortform && (w.size() < 3 || w.size() > 10)) return false;
        for (char c : w)
            if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '\\')) return false;
    }
    return true;
}
static_assert(WordsFit());

char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

objtype& FirstPlayer() {
    return *PLAYER[0];
}

bool Has(uint32_t flag) {
    return (FirstPlayer().flags & flag) != 0;
}

// Spawns nothing while the player already has the effect.
void SpawnUnless(uint32_t flag, int32_t item) {
    if (!Has(flag)) CheatSpawnItem(item);
}

// A weapon's item, unless a mode power-up is on or a bullet weapon is owned already.
void WeaponCheat(int32_t weapon) {
    if (Has(FL_GODMODE) || Has(FL_DOGMODE)) return;
    // The first comparison also protects the index, since HASBULLETWEAPON is read only for weapons
    // up to wp_mp40.
    if (weapon <= wp_mp40 && locplayerstate->HASBULLETWEAPON[weapon]) return;
    CheatSpawnItem(GetItemForWeapon(weapon));
}

// One entry for each pair of long and short code, counted from WEAPONTWOPISTOL. The wp_none entry
// fills the place of the crosshair pair, which lies among the weapon codes but gives no weapon.
constexpr int32_t kWeaponOfCode[] = {
    wp_twopistol, wp_mp40, wp_bazooka, wp_heatseeker, wp_drunk, wp_firebomb, wp_firewall,
    wp_godhand,   wp_none, wp_split,   wp_kes,        wp_bat,   wp_dog,
};

// The flag is flipped first, so the message tells the new state.
void Toggle(boolean& flag, const char* on, const char* off, int32_t type = MSG_CHEAT) {
    flag = !flag;
    AddMessage(flag ? on : off, type);
}

// Returns once none of the keys is held, so that the press that closed a menu does not carry over
// into play. The keyboard must be updated inside the loop for a release to be noticed, and the
// sleep keeps the wait from using the whole processor.
void WaitKeysUp(std::initializer_list<int32_t> keys) {
    for (;;) {
        IN_UpdateKeyboard();
        bool held = false;
        for (int32_t k : keys) held = held || Keyboard[k];
        if (!held) return;
        platform::Sleep(POLL_MILLISECONDS);
    }
}

// Brings back the border and play screen after a menu. It does nothing at a width of 320 or when
// the level is already being left.
void RestorePlayScreen() {
    if (playstate == ex_stillplaying && iGLOBAL_SCREENWIDTH > 320) {
        const auto* tile = W_CacheLumpName<pic_t>("backtile", PU_CACHE, Cvt_pic_t, 1);
        DrawTiledRegion(0, 16, iGLOBAL_SCREENWIDTH, iGLOBAL_SCREENHEIGHT - 32, 0, 16, tile);
        DisableScreenStretch();
        DrawPlayScreen(true);
        VW_UpdateScreen();
    }
}

// A number typed into the line editor at the print position; -1 when escaped or not a number.
int32_t AskNumber(int32_t maxchars) {
    // The buffer has room for three characters and the terminator, so maxchars may not exceed 3.
    char buf[4] = {};
    if (!US_LineInput(PrintX, PrintY, buf, nullptr, true, maxchars, 25, 13)) return -1;
    char* end = nullptr;
    const long value = std::strtol(buf, &end, 10);
    // Refuses an empty line and anything left after the digits: "12" gives 12, "1x" gives -1.
    if (end == buf || *end != '\0') return -1;
    return static_cast<int32_t>(value);
}

// Carries out one recognised code. The long and short forms share a case, and the weapon codes are
// handled together under default.
void Action(int32_t which) {
    switch (which) {
        case ENABLECHEAT:
        case ENABLECHEATALT:
            // The message is chosen before the flip, so a set DebugOk means that the codes are now
            // being disabled.
            AddMessage(DebugOk ? "Cheat Codes \\cDISABLED!" : "Cheat Codes \\cENABLED!", MSG_CHEAT);
            DebugOk = !DebugOk;
            break;
        case SOMEITEMS:
        case SOMEITEMSALT:
            AddMessage("Slacker pack!", MSG_CHEAT);
            HealPlayer(40, player);
            // Assigned, not added: a player who held KEY_VAZIZO loses it here.
            locplayerstate->keys = KEY_GOLD | KEY_SILVER | KEY_IRON;
            DrawKeys(false);
            break;
        case INVULNERABLE:
        case INVULNERABLEALT:
            AddMessage(godmode ? "Woundless With Weapons \\cOFF" : "Woundless With Weapons \\cON",
                       MSG_CHEAT);
            godmode = !godmode;
            break;
        case WARP:
        case WARPALT:
            DoWarp();
            break;
        case ITEMS:
        case ITEMSALT:
            DoItemCheat();
            break;
        case GODMODEPWUP:
        case GODMODEPWUPALT:
            SpawnUnless(FL_GODMODE, stat_godmode);
            break;
        case DOGMODEPWUP:
        case DOGMODEPWUPALT:
            SpawnUnless(FL_DOGMODE, stat_dogmode);
            break;
        case MERCURYPWUP:
        case MERCURYPWUPALT:
            SpawnUnless(FL_MERCURY, stat_fleetfeet);
            break;
        case SHROOMSPWUP:
        case SHROOMSPWUPALT:
            // Written out instead of using SpawnUnless so that the message, too, appears only when
            // the item is spawned.
            if (!Has(FL_SHROOMS)) {
                AddMessage("SHROOMS MODE POWERDOWN!", MSG_CHEAT);
                CheatSpawnItem(stat_mushroom);
            }
            break;
        case ELASTOPWUP:
        case ELASTOPWUPALT:
            SpawnUnless(FL_ELASTO, stat_elastic);
            break;
        case RESTARTGAME:
        case RESTARTGAMEALT:
            EnableScreenStretch();
            // Takes away power-ups, weapons and keys before the jump to the first level.
            DoNormalThing();
            AddMessage("Restart to level 1", MSG_CHEAT);
            // Set before GetEpisode, which is given the new level number.
            gamestate.mapon = 0;
            playstate = ex_warped;
            GetEpisode(gamestate.mapon);
            break;
        case HURTPLAYER:
        case HURTPLAYERALT:
            HurtPlayer();
            break;
        case BEXYULDMODE:
        case BEXYULDMODEALT:
            gamestate.autorun = 1;
            AddMessage("Autorun enabled!", MSG_CHEAT);
            break;
        case NORMAL:
        case NORMALALT:
            DoNormalThing();
            break;
        case LIGHTDIMON:
        case LIGHTDIMONALT:
            AddMessage("Light Diminishing \\cOn", MSG_CHEAT);
            fulllight = 0;
            break;
        case LIGHTDIMOFF:
        case LIGHTDIMOFFALT:
            AddMessage("Light Diminishing \\cOff", MSG_CHEAT);
            fulllight = 1;
            break;
        case FOGON:
        case FOGONALT:
            AddMessage("Fog \\cOn", MSG_CHEAT);
            // The fog setting lives in the map's object plane, so the cells are written before the
            // light levels are set up again.
            MapSpot(2, 0, PLANE_OBJECTS) = FOGICONON;
            MapSpot(3, 0, PLANE_OBJECTS) = 0;  // light sourcing off
            SetupLightLevels();
            break;
        case FOGOFF:
        case FOGOFFALT:
            AddMessage("Fog \\cOff", MSG_CHEAT);
            MapSpot(2, 0, PLANE_OBJECTS) = FOGICONOFF;
            SetupLightLevels();
            break;
        case QUITGAME:
        case QUITGAMEALT:
            QuitGame();
        case ENDLEVEL:
        case ENDLEVELALT:
            AddMessage("End Level", MSG_CHEAT);
            playstate = ex_skiplevel;
            break;
        case FANDCOFF:
        case FANDCOFFALT:
            AddMessage("Floor and Ceiling \\cOFF", MSG_CHEAT);
            fandc = 0;
            break;
        case FANDCON:
        case FANDCONALT:
            AddMessage("Floor and Ceiling \\cON", MSG_CHEAT);
            fandc = 1;
            break;
        case BULLETARMOR:
        case BULLETARMORALT:
            SpawnUnless(FL_BULLETPROOF, stat_bulletproof);
            break;
        case FIREARMOR:
        case FIREARMORALT:
            SpawnUnless(FL_ASBESTOS, stat_asbesto);
            break;
        case GASMASK:
        case GASMASKALT:
            SpawnUnless(FL_GASMASK, stat_gasmask);
            break;
        case OUTFIT:
        case OUTFITALT:
            AddMessage("Outfit Player!", MSG_CHEAT);
            // The same four keys and healing as DoItemCheat, but without the points, and with a
            // weapon in place of the armour.
            locplayerstate->keys = KEY_GOLD | KEY_SILVER | KEY_IRON | KEY_VAZIZO;
            DrawKeys(false);
            HealPlayer(99, player);
            CheatSpawnItem(stat_splitmissile);
            break;
        case KILLPLAYER:
        case KILLPLAYERALT:
            AddMessage("Say Goodnight.", MSG_CHEAT);
            playstate = ex_died;
            break;
        case RESTARTLEVEL:
        case RESTARTLEVELALT:
            playstate = ex_warped;
            GetEpisode(gamestate.mapon);
            break;
        case AIMCROSS:
        case AIMCROSSALT:
            Toggle(iG_aimCross, "Crosshair on", "Crosshair off", MSG_GAME);
            break;
        case MISSILECAMTOGGLE:
        case MISSILECAMTOGGLEALT:
            Toggle(missilecam, "Missile Cam \\cOn", "Missile Cam \\cOff");
            break;
        case HUDTOGGLE:
        case HUDTOGGLEALT:
            Toggle(HUD, "HUD \\cOn", "HUD \\cOff");
            break;
        case ROTATIONFUN:
            ShutdownClientControls();
            RotationFun();
            StartupClientControls();
            SetupScreen(true);
            break;
        case DEMORECORD:
            RecordDemoQuery();
            break;
        case DEMOEND:
            EndDemo();
            break;
        case DEMOPLAYBACK:
            PlaybackDemoQuery();
            break;
        case CRAZYGIBS:
            // At any other violence level the code is accepted but changes nothing and shows no
            // message.
            if (gamestate.violence == 3)
                Toggle(ludicrousgibs, "EKG mode on!", "EKG mode off!", MSG_GAME);
            break;
        case JUKEBOX:
        case JUKEBOXALT:
            DoJukeBox();
            break;
        case MAPCHEAT:
        case MAPCHEATALT:
            AddMessage("Entire Map Revealed!", MSG_CHEAT);
            CheatMap();
            break;
        default:
            // Halving the distance from WEAPONTWOPISTOL brings both forms to one table entry:
            // distances 4 and 5 both give entry 2, wp_bazooka. The crosshair pair is kept out
            // because its entry holds no weapon.
            if (which >= WEAPONTWOPISTOL && which <= WEAPONDOGALT && which / 2 != AIMCROSS / 2)
                WeaponCheat(kWeaponOfCode[(which - WEAPONTWOPISTOL) / 2]);
            break;
    }
}

}  // namespace

const std::array<CodeEntry, MAXCODES> Codes = MakeCodes();

// Compares the newest letters with one code, newest first, and runs the code if all of them match.
// Upper makes the case of the typed letters irrelevant.
void CheckCode(int32_t which) {
    const CodeEntry& code = Codes[which];
    const int32_t n = code[CODELENGTH - 1];
    // LastLetter is the place after the newest letter. Adding the ring length before the remainder
    // keeps the index from going negative: a LastLetter of 0 gives 31.
    int32_t pos = (LastLetter - 1 + LETTERRING) % LETTERRING;
    for (int32_t i = 0; i < n; i++) {
        if (Upper(LetterQueue[pos]) != code[i]) return;
        pos = (pos - 1 + LETTERRING) % LETTERRING;
    }
    // Wipes the newest letter so that the same typing cannot match again at the next check. This
    // happens before Action, which may stay in a menu for a long time.
    LetterQueue[(LastLetter - 1 + LETTERRING) % LETTERRING] = 0;
    Action(which);
}

// Chooses the codes to try. With cheats off these are the ones from ENABLECHEAT to SOMEITEMSALT,
// so codes numbered between those two work at any time. With cheats on, a demo being played takes
// no codes, and one being recorded takes only the two that deal with recording.
void CheckDebug() {
    if (!DebugOk) {
        for (int32_t i = ENABLECHEAT; i <= SOMEITEMSALT; i++) CheckCode(i);
        return;
    }
    if (demoplayback) return;
    if (demorecord) {
        CheckCode(DEMORECORD);
        CheckCode(DEMOEND);
        return;
    }
    for (int32_t i = 0; i < MAXCODES; i++) CheckCode(i);
}

void DebugKeys() {}
void ResetCheatCodes() {}

// Puts an item on the player's own tile.
void CheatSpawnItem(int32_t item) {
    SpawnStatic(player->tilex, player->tiley, item, -1);
    // SpawnStatic's result is picked up as the last static in the list, so nothing may spawn
    // another one between these two lines.
    statobj_t* stat = LASTSTAT;
    if (stat == nullptr) return;
    // Raises or lowers the item to the player's height, which may differ from the floor's.
    stat->z = player->z;
    MakeStatActive(stat);
    stat->flags |= STATIC_ACTIVE;
}

void DoItemCheat() {
    AddMessage("Items Aplenty!", MSG_CHEAT);
    GivePoints(100000);
    HealPlayer(99, player);
    locplayerstate->keys = KEY_GOLD | KEY_SILVER | KEY_IRON | KEY_VAZIZO;
    DrawKeys(false);
    // Clears all three kinds of protection first, so that none is active when the new armour is
    // spawned.
    player->flags &= ~(FL_BULLETPROOF | FL_ASBESTOS | FL_GASMASK);
    CheatSpawnItem(stat_bulletproof);
}

void DoNormalThing() {
    AddMessage("BACK TO NORMAL.  AH.", MSG_CHEAT);
    locplayerstate->protectiontime = 0;
    locplayerstate->poweruptime = 0;
    // Must come before the next statement clears FL_ELASTO. The missing friction is removed only
    // when that power-up is active, so a player who has it for another reason keeps it.
    if (player->flags & FL_ELASTO) player->flags &= ~FL_NOFRICTION;
    player->flags &=
        ~(FL_BULLETPROOF | FL_ASBESTOS | FL_GASMASK | FL_MERCURY | FL_ELASTO | FL_SHROOMS);
    InitializeWeapons(locplayerstate);
    locplayerstate->keys = 0;
    DrawPlayScreen(false);
}

// Takes a tenth of the character's full hit points, rounded down: 105 would give 10. The hit
// points are compared afterwards so that the cry appears only if damage was really done.
void HurtPlayer() {
    const int32_t before = player->hitpoints;
    DamageThing(player, MaxHitpointsForCharacter(locplayerstate) / 10);
    if (player->hitpoints < before) AddMessage("OUCH!!!!", MSG_CHEAT);
    Collision(player, player, 0, 0);
}

int32_t WarpLevelForChoice(const mapfileinfo_t& info, int32_t choice) {
    // The list shows only the used slots: the chosen line names a slot of its own.
    if (choice < 0 || choice >= info.nummaps) return -1;
    return info.maps[choice].number;
}

// Lets the player choose a level and leaves for it. The controls, the menu buffer and the control
// panel are opened in that order, and the panel and the buffer are closed in reverse.
void DoWarp() {
    EnableScreenStretch();
    // Has to precede the menu's song, or the place in the level's music would be lost.
    MU_StoreSongPosition();
    MU_StartSong(song_secretmenu);
    StopWind();
    ShutdownClientControls();
    SetupMenuBuf();
    SetUpControlPanel();
    const int32_t choice = CP_LevelSelectionMenu();
    mapfileinfo_t info{};
    // After a cancelled menu info stays empty, and WarpLevelForChoice answers -1.
    if (choice >= 0) GetMapInfo(&info);
    const int32_t level = WarpLevelForChoice(info, choice);
    CleanUpControlPanel();
    ShutdownMenuBuf();
    RestorePlayScreen();
    EnableScreenStretch();
    // Escape may still be held from leaving the menu.
    WaitKeysUp({sc_Escape});
    IN_ClearKeyboardQueue();
    // The level's song goes on where it stopped, both after a cancel and when the current level
    // was chosen again.
    if (level == -1 || level == gamestate.mapon) {
        MU_StartSong(song_level);
        MU_RestoreSongPosition();
    }
    if (level < 0) {
        DisableScreenStretch();
        SetupScreen(true);
    } else {
        // The level is not loaded here: playstate ends the current one, and mapon names the next.
        playstate = ex_warped;
        gamestate.mapon = level;
        GetEpisode(level);
        VL_FadeOut(0, 255, 0, 0, 0, 20);
    }
    StartupClientControls();
}

// Opens the music menu. Unlike DoWarp it neither stores nor restarts the level's song, so the
// music stays as the menu leaves it.
void DoJukeBox() {
    if (iGLOBAL_SCREENWIDTH > 320) EnableScreenStretch();
    StopWind();
    ShutdownClientControls();
    SetupMenuBuf();
    SetUpControlPanel();
    MU_JukeBoxMenu();
    CleanUpControlPanel();
    ShutdownMenuBuf();
    RestorePlayScreen();
    SetupScreen(true);
    WaitKeysUp({sc_Escape});
    IN_ClearKeyboardQueue();
    StartupClientControls();
}

void RecordDemoQuery() {
    ShutdownClientControls();
    CurrentFont = smallfont;
    US_CenterWindow(26, 5);
    PrintY += 6;
    US_CPrint("Record Demo\nWhich level (1-36):");
    VW_UpdateScreen();
    const int32_t level = AskNumber(2);
    if (level >= 1 && level <= 36) {
        EnableScreenStretch();
        // Players count levels from 1 and mapon from 0, so an answer of 36 becomes 35. An escaped
        // prompt gives -1 and fails the range test.
        gamestate.mapon = level - 1;
        playstate = ex_demorecord;
    }
    // Either key may have closed the prompt, so both must be up before the controls return.
    WaitKeysUp({sc_Return, sc_Escape});
    IN_ClearKeyboardQueue();
    StartupClientControls();
}

void PlaybackDemoQuery() {
    ShutdownClientControls();
    CurrentFont = smallfont;
    US_CenterWindow(33, 4);
    US_CPrint("Playback demo\nEnter demo number (1-4):");
    VW_UpdateScreen();
    const int32_t which = AskNumber(1);
    // LoadDemo is called only for a number in range whose demo exists. Any other answer just
    // closes the prompt.
    if (which >= 1 && which <= 4 && DemoExists(which)) LoadDemo(which);
    WaitKeysUp({sc_Return, sc_Escape});
    IN_ClearKeyboardQueue();
    StartupClientControls();
    EnableScreenStretch();
}

void EndDemo() {
    if (!demorecord) return;
    ShutdownClientControls();
    CurrentFont = smallfont;
    // Cleared before the question, so recording is over even when the prompt is escaped. In that
    // case nothing is saved.
    demorecord = false;
    US_CenterWindow(26, 4);
    US_CPrint("Save demo as:\nDemo Number (1-4):");
    VW_UpdateScreen();
    const int32_t which = AskNumber(1);
    if (which >= 1 && which <= 4) SaveDemo(which);
    IN_ClearKeysDown();
    WaitKeysUp({sc_Return, sc_Escape});
    IN_ClearKeyboardQueue();
    StartupClientControls();
    DisableScreenStretch();
}

}  // namespace zorv
