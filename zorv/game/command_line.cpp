/*
 * Turns the program's arguments into the global settings the rest of the game reads, and puts
 * together the list of data files to load. CheckCommandLineParameters first restores the defaults,
 * then either prints the help and exits or passes the words one by one to ReadGameSwitch, which
 * sets globals, starts a network game or prints the version and exits. SetupWads makes a separate
 * pass for the screen switches, then looks up the level file and WAD switches by name and hands
 * the finished list to W_InitMultipleFiles. Both passes go from left to right, so a later word can
 * override an earlier one.
 */
#include "game/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "base/errors.h"
#include "base/paths.h"
#include "base/wad.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "input/clock.h"
#include "net/game_kind.h"
#include "net/transport.h"
#include "state/setup_files.h"
#include "state/switches.h"

namespace zorv {

int32_t NoWait = 0;
int32_t NoSound = 0;
boolean turbo = false;
boolean blurpkin = false;
boolean MONOPRESENT = false;
boolean MAPSTATS = false;
boolean TILESTATS = false;
boolean infopause = false;
boolean IS8250 = false;
boolean vrenabled = false;
boolean noecho = false;
boolean demoexit = false;
boolean timelimitenabled = false;
// Counted in VBLCOUNTER units, not seconds, like maxtimelimit; -1 stands until TIMELIMIT is given.
int32_t timelimit = -1;
int32_t maxtimelimit = 0;
int32_t startlevel = 0;

namespace {

constexpr int32_t kVersionMajor = 1, kVersionMinor = 4;
// Highest count accepted from the network driver: 11 players pass, 12 end in Error.
constexpr int32_t kMaxPlayers = 11;
// Number of bytes read from the start of a level file when looking for its mark.
constexpr size_t kLevelFileProbe = 9;

// The order matters: NOWAIT stands before NOW, so that NOW does not take it.
enum GameSwitch {
    sw_tedlevel,
    sw_nowait,
    sw_nosound,
    sw_now,
    sw_transport,
    sw_blurpkin,
    sw_screenshots,
    sw_mono,
    sw_mapstats,
    sw_tilestats,
    sw_ver,
    sw_net,
    sw_pause,
    sw_soundsetup,
    sw_warp,
    sw_is8250,
    sw_enablevr,
    sw_timelimit,
    sw_maxtimelimit,
    sw_noecho,
    sw_demoexit,
    sw_quiet,
};
// A word's position here is its GameSwitch value, because ReadGameSwitch uses the index found by
// US_CheckParm as the case. A new word must go at the same place in both lists, and nullptr must
// stay last as the end mark.
constexpr const char* kGameSwitches[] = {
    "TEDLEVEL",     "NOWAIT",     "NOSOUND",  "NOW",       "TRANSPORT", "BLURPKIN",
    "SCREENSHOTS",  "MONO",       "MAPSTATS", "TILESTATS", "VER",       "net",
    "PAUSE",        "SOUNDSETUP", "WARP",     "IS8250",    "ENABLEVR",  "TIMELIMIT",
    "MAXTIMELIMIT", "NOECHO",     "DEMOEXIT", "QUIET",     nullptr};
// sw_quiet is 21, so the table must hold 22 words and the nullptr, 23 entries. This catches a word
// added to one list only, but not two words in a different order. A switch added after sw_quiet
// must take its place in this check.
static_assert(std::size(kGameSwitches) == sw_quiet + 2);

enum ScreenSwitch { sw_aim, sw_fullscreen, sw_window, sw_resolution };
// In step with ScreenSwitch in the same way, but no assertion guards it, so the two must be kept
// equal by hand.
constexpr const char* kScreenSwitches[] = {"AIM", "FULLSCREEN", "WINDOW", "RESOLUTION", nullptr};

constexpr const char* kSwitchHelp[] = {
    "   AIM        - Give Aim Crosshair.",
    "   FULLSCREEN - Start in fullscreen mode",
    "   WINDOW     - Start in windowed mode",
    "   RESOLUTION - Specify the screen resolution to use",
    "              - next param is <widthxheight>, valid resolutions are:",
    "              - 320x200, 640x480 and 800x600",
    "   FILEZVL    - used to load Userlevels (ZVL files)",
    "              - next parameter is ZVL filename",
    "   FILEZVC    - used to load Battlelevels (ZVC files)",
    "              - next parameter is ZVC filename",
    "   FILE       - used to load Extern WAD files",
    "              - next parameter is WAD filename",
    "   SPACEBALL  - Enable check for Spaceball.",
    "   NOJOYS     - Disable check for joystick.",
    "   NOMOUSE    - Disable check for mouse.",
    "   CYBERMAN   - Enable check for Cyberman.",
    "   ASSASSIN   - Enable check for Wingman Assassin.",
    "   VER        - Version number.",
    "   MAPSTATS   - Dump Map statistics to ERROR.",
    "   TILESTATS  - Dump Tile statistics to ERROR.",
    "   MONO       - Enable mono-monitor support.",
    "   SCREENSHOTS- Clean screen capture for shots.",
    "   PAUSE      - Pauses startup screen information.",
    "   ENABLEVR   - Enable VR helmet input devices",
    "   NOECHO     - Turn off sound reverb",
    "   DEMOEXIT   - Exit program when demo is terminated",
    "   WARP       - Warp to specific ZORV level",
    "                next parameter is level to start on",
    "   TIMELIMIT  - Play ZORV in time limit mode",
    "                next parameter is time in seconds",
    "   MAXTIMELIMIT - Maximimum time to count down from",
    "                next parameter is time in seconds",
    "   BLURPKIN   - ?",
};

struct HelpEntry {
    const char* key;
    const char* text;
};
struct HelpSection {
    const char* title;
    std::vector<HelpEntry> entries;
};

// The vectors allocate memory, so this table is const and built at program start instead of
// constexpr like the switch tables.
const HelpSection kHelpSections[] = {
    {"CONTROLS",
     {{"Arrows", "Move"},
      {"Ctrl", "Fire"},
      {"Comma/Alt+left", "Sidestep Left"},
      {"Period/Alt+right", "Sidestep Right"},
      {"Shift", "Run/Turn faster"},
      {"Space", "Use/Open"},
      {"1-4", "Choose Weapon"},
      {"5-6", "Scale Weapon Up/Down"},
      {"Enter", "Swap Weapon"},
      {"Backspace", "Turn 180"},
      {"Delete", "Drop Weapon"},
      {"+/-", "Change Viewsize"},
      {"PgUp/PgDn", "Look Up/Down"},
      {"Home/End", "Aim Up/Down"},
      {"[ ]", "Sound Volumen"},
      {"( )", "Music Volumen"},
      {"Tab", "Enter Automapper"}}},
    {"AUTO-MAPPER",
     {{"Arrows", "Scroll around"},
      {"PgUp", "Zoom Out"},
      {"PgDn", "Zoom In"},
      {"Tab", "Exit Auto-Mapper"}}},
    {"HOTKEYS",
     {{"F1", "Help"},
      {"F2", "Save Game"},
      {"F3", "Restore Game"},
      {"F4", "Controls/Sound/Music"},
      {"F5", "Change Detail Level"},
      {"F6", "Quick Save"},
      {"F7", "Messages On/Off"},
      {"F8", "End Game"},
      {"F9", "Quick Load"},
      {"F10", "Quit"},
      {"F11", "Gamma Correction"}}},
    {"DAZO-DAR",
     {{"F1 - F10", "RizaveDadudidi(tm) sounds"},
      {"F12", "Live RizaveDadudidi"},
      {"T", "Type message to all"},
      {"Z", "Type directed message"},
      {"Tab", "Toggle KillCount display"}}},
    {"SCREENSHOOT", {{"Alt+C", "Screenshoot in PCX format"}}},
};

[[noreturn]] void PrintHelp() {
    SetTextMode();
    std::printf("COMMAND LINE PARAMETERS\n");
    for (const char* line : kSwitchHelp) std::printf("%s\n", line);
    std::printf(" \n");
    for (size_t s = 0; s < std::size(kHelpSections); s++) {
        std::printf("%s\n", kHelpSections[s].title);
        for (const HelpEntry& entry : kHelpSections[s].entries)
            std::printf("         %-17s- %s\n", entry.key, entry.text);
        // Puts a separating line between sections but none after the last.
        if (s + 1 < std::size(kHelpSections)) std::printf(" \n");
    }
    std::fflush(stdout);
    std::exit(0);
}

[[noreturn]] void PrintVersion() {
    SetTextMode();
    std::printf("Version %d.%d\n", kVersionMajor, kVersionMinor);
    std::fflush(stdout);
    std::exit(0);
}

// The number after argument i; a switch given last gets a message and the value 0.
int32_t NumberAfter(int i, const char* what) {
    // With the program name and WARP alone, _argc is 2 and i is 1, so there is no argument 2 to
    // read. The callers carry on with the returned 0.
    if (i + 1 >= _argc) {
        std::printf("Missing %s parameter\n", what);
        return 0;
    }
    return ParseNum(_argv[i + 1]);
}

void StartMultiplayer() {
    InitZorvNET();
    // Without a driver block the game stays single-player, with the numplayers of 1 and the
    // cleared flags from ResetSwitches.
    if (zorvcom == nullptr) return;
    numplayers = zorvcom->numplayers;
    if (numplayers > kMaxPlayers) Error("Too many players.\n");
    if (!quiet) std::printf("Playing %ld player ZORV\n", static_cast<long>(numplayers));
    // Set for both kinds of multiplayer game; networkgame is what tells a network game from a
    // modem game.
    modemgame = true;
    if (zorvcom->gametype == NETWORKGAMETYPE) {
        networkgame = true;
        if (!quiet) std::printf("NETWORK GAME\n");
    } else if (!quiet) {
        std::printf("MODEM GAME\n");
    }
}

// Runs before any word is read, since switches only turn settings on or store a value and do not
// clear what an earlier call left. The defaults describe a single-player game: one player, who is
// number 0.
void ResetSwitches() {
    NoWait = 0;
    NoSound = 0;
    turbo = false;
    blurpkin = false;
    MONOPRESENT = false;
    MAPSTATS = TILESTATS = false;
    infopause = false;
    IS8250 = false;
    vrenabled = false;
    timelimitenabled = false;
    timelimit = -1;
    noecho = false;
    demoexit = false;
    quiet = false;
    modemgame = networkgame = false;
    consoleplayer = 0;
    numplayers = 1;
}

void ReadGameSwitch(int i) {
    switch (US_CheckParm(_argv[i], kGameSwitches)) {
        case sw_nowait:
            NoWait = 1;
            break;
        case sw_nosound:
            NoSound = 1;
            break;
        case sw_now:
            turbo = true;
            break;
        case sw_blurpkin:
            blurpkin = true;
            break;
        case sw_mono:
            MONOPRESENT = true;
            break;
        case sw_mapstats:
            MAPSTATS = true;
            break;
        case sw_tilestats:
            TILESTATS = true;
            break;
        case sw_ver:
            // Needs no break: PrintVersion does not return, so control cannot run on into the
            // network case.
            PrintVersion();
        case sw_net:
            StartMultiplayer();
            break;
        case sw_pause:
            infopause = true;
            break;
        case sw_warp:
            // The player counts levels from 1 and startlevel from 0, so WARP 3 stores 2.
            startlevel = NumberAfter(i, "WARP") - 1;
            break;
        case sw_is8250:
            IS8250 = true;
            break;
        case sw_enablevr:
            vrenabled = true;
            // The message depends on the words read so far: QUIET ENABLEVR prints nothing, while
            // ENABLEVR QUIET still prints it.
            if (!quiet) std::printf("Virtual Reality Mode enabled\n");
            break;
        case sw_timelimit: {
            const int32_t seconds = NumberAfter(i, "TIMELIMIT");
            timelimitenabled = true;
            if (!quiet) std::printf("Time Limit = %ld Seconds\n", static_cast<long>(seconds));
            timelimit = seconds * VBLCOUNTER;
            break;
        }
        case sw_maxtimelimit:
            maxtimelimit = NumberAfter(i, "MAXTIMELIMIT") * VBLCOUNTER;
            break;
        case sw_noecho:
            noecho = true;
            break;
        case sw_demoexit:
            demoexit = true;
            break;
        case sw_quiet:
            // Silences only the words that come after it, so it works best as the first argument.
            quiet = true;
            break;
        default:
            break;  // TEDLEVEL, TRANSPORT, SCREENSHOTS, SOUNDSETUP and other words
    }
}

void ReadResolution(int i) {
    if (i + 1 >= _argc) {
        std::printf("Missing resolution parameter");
        return;
    }
    int width = 0, height = 0;
    // Both numbers and a small x between them must be read, and the pair must be one of the three
    // listed sizes. 640x480 is taken; 640X480 stops after one number and 1024x768 is not in the
    // list, so both get the message and leave the current size unchanged.
    if (std::sscanf(_argv[i + 1], "%dx%d", &width, &height) == 2 &&
        ((width == 320 && height == 200) || (width == 640 && height == 480) ||
         (width == 800 && height == 600))) {
        iGLOBAL_SCREENWIDTH = width;
        iGLOBAL_SCREENHEIGHT = height;
    } else {
        std::printf("Invalid resolution parameter: %s\n", _argv[i + 1]);
    }
}

bool Exists(const std::string& name) {
    // With an error code passed in, a name that cannot be queried counts as missing instead of
    // throwing an exception.
    std::error_code ignored;
    return std::filesystem::exists(name, ignored);
}

// FILEZVL or FILEZVC: a user level file, counted in `info` when its start marks it as one.
void ReadLevelFileSwitch(const char* word, const char* kind, AlternateInformation& info) {
    const int at = CheckParm(word);
    // CheckParm gives the word's position in _argv; 0 is the program's own place and so can mean
    // that the word was not given.
    if (at == 0) return;
    if (at + 1 >= _argc) {
        std::printf("Missing %s filename", kind);
        return;
    }
    std::string name = _argv[at + 1];
    // Keeps room for the closing zero within PATH_BUFFER; a longer name is dropped without a
    // message.
    if (name.size() >= PATH_BUFFER) return;
    if (!Exists(name)) {
        name += ".zvc";
        if (name.size() >= PATH_BUFFER || !Exists(name)) {
            std::printf("%s not found, skipping %s file ", name.c_str(), kind);
            return;
        }
    }
    std::ifstream in(name, std::ios::binary);
    if (!in) {
        std::printf("%s not could not be opened, skipping %s file ", name.c_str(), kind);
        return;
    }
    char start[kLevelFileProbe] = {};
    in.read(start, sizeof(start));
    // Built from the count actually read, so a file shorter than the probe is compared only by its
    // real bytes, and zero bytes ahead of the mark do not cut the search short.
    const std::string head(start, static_cast<size_t>(in.gcount()));
    // The mark may start anywhere from byte 0 to byte 6 of the nine, and either mark is accepted
    // for both switches. A file with neither is skipped silently.
    if (head.find("ZVL") == std::string::npos && head.find("ZVC") == std::string::npos) return;
    std::snprintf(info.file, sizeof(info.file), "%s", name.c_str());
    info.avail++;
    std::printf("Adding %s", name.c_str());
}

}  // namespace

void CheckCommandLineParameters() {
    ResetSwitches();
    // Help is looked for before the loop, so asking for it never starts a network game first. The
    // last test also catches a first argument that merely begins with a question mark, and _argc
    // is checked before that argument is touched.
    if (CheckParm("?") != 0 || CheckParm("HELP") != 0 || (_argc > 1 && _argv[1][0] == '?'))
        PrintHelp();
    // Every word is looked at, the values of other switches too, but not the values of the
    // network's words.
    for (int i = 1; i < _argc; i++) {
        ReadGameSwitch(i);
        // Steps over the value, so that a network value spelled like a switch is not obeyed.
        if (NetWordTakesValue(_argv[i])) i++;
    }
}

void SetupWads() {
    for (int i = 1; i < _argc; i++) {
        switch (US_CheckParm(_argv[i], kScreenSwitches)) {
            case sw_aim:
                iG_aimCross = true;
                break;
            case sw_fullscreen:
                // FULLSCREEN and WINDOW set the same flag, so the last one given wins.
                sdl_fullscreen = true;
                break;
            case sw_window:
                sdl_fullscreen = false;
                break;
            case sw_resolution:
                // The function gets the position of RESOLUTION itself, and the increment then
                // makes the loop skip its value. The next word is used up even when it is no size:
                // RESOLUTION WINDOW reports an invalid size and does not select windowed mode.
                ReadResolution(i++);
                break;
            default:
                break;
        }
    }
    ReadLevelFileSwitch("FILEZVL", "ZVL", GameLevels);
    ReadLevelFileSwitch("FILEZVC", "ZVC", BattleLevels);

    std::vector<std::string> names;
    // The user's files enter the list in this fixed order, whatever their order on the command
    // line, and ahead of the game's own. A word without a file name gets a message and the others
    // are still tried.
    for (const char* word : {"FILE", "FILE1", "FILE2"}) {
        const int at = CheckParm(word);
        if (at == 0) continue;
        if (at + 1 < _argc)
            names.emplace_back(_argv[at + 1]);
        else
            std::printf("Missing WAD filename\n");
    }
    names.emplace_back("VESPRIN.WAD");
    if (RemoteSounds.avail == 1) {
        std::string taunts = RemoteSounds.path;
        if (taunts.empty() || taunts.back() != '\\') taunts += '\\';
        names.push_back(taunts + RemoteSounds.file);
    } else {
        names.emplace_back("REMOTE1.ZVS");
    }
    // Filled only once names is complete: the pointers lead into its strings, and a later addition
    // could move them and leave the pointers dangling. names must also outlive the call below.
    std::vector<const char*> list;
    for (const std::string& name : names) list.push_back(name.c_str());
    // Marks the end of the list, as no count is passed along.
    list.push_back(nullptr);
    W_InitMultipleFiles(list.data());
}

}  // namespace zorv
