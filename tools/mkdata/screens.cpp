#include "screens.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "generators.h"
#include "glyphs.h"
#include "materials.h"
#include "palette.h"
#include "picture.h"
#include "screen_art.h"

namespace zorv::mkdata {
namespace {

// How a picture is stored, which is what its drawer reads.
enum class Form : uint8_t {
    kPlanar,      // pic_t
    kPatch,       // patch_t, palette colours, holes where nothing is drawn
    kIntensity,   // patch_t whose pixels are intensities: a menu caption tinted by its state
    kColumns,     // lpic_t
    kCompressed,  // lbm_t
    kPalette,     // 768 bytes, 8 bits a component
    kBoard,       // the blank menu board: 8 header bytes, then 288 columns of 158 rows
    kMarker,      // a zero-length lump that bounds a group
};

enum class Art : uint8_t {
    kNone,
    kTopBar,
    kBottomBar,
    kTrough,
    kDigit,     // variant: the digit; text: its look
    kSegment,   // health segment, variant 0..2 low, middle, high; 3..5 the same in the view
    kKey,       // variant 0..3
    kAmmo,      // variant: weapon number 3..12, or 0 for the infinite icon; text "v" in view
    kPower,     // variant 0..7, in the order the status bar counts them
    kPortrait,  // variant: character; text "grim" for the losing look
    kFragCell,  // variant: character, or -1 blank; text: "over", "neg", "team"
    kLabel,     // text on a small brass plate
    kTallyBar,
    kTile,      // the background behind a reduced view
    kWindow,    // variant 1..9: the framed window's pieces, as on a keypad
    kScene,     // variant: a Scene; text: a title lettered across it
    kPage,      // a parchment page with lines of text (text: lines split by '|')
    kCaption,   // menu caption: intensities; variant: scale
    kHelpLine,  // one line of help text under the menu board
    kCursor,    // variant: frame 0..8; width gives the size
    kButton,    // variant 0 off, 1 on
    kKnob,
    kEmblem,  // the round emblem of the morveks; variant: its colour
    kLogo,    // the game's title lettering
    kHat,     // variant 0..4
    kLoadingBar,
    kLed,         // variant 0 memory, 1 progress
    kDifficulty,  // variant: (row * 4 + difficulty)
    kFigure,      // variant: character; a standing figure in the uniform colours
    kMessageFrame,
    kBoardTexture,
};

struct Picture {
    const char* name;
    Form form;
    int width, height;
    Art art;
    int variant = 0;
    const char* text = "";
};

constexpr int kScreenW = 320, kScreenH = 200;

// The status bar: top bar, bottom bar, digits and icons (drawn on a 320-wide screen from
// (0, 0) and (0, 184)).
constexpr Picture kStatusBar[] = {
    {"stat_bar", Form::kPlanar, 320, 16, Art::kTopBar},
    {"bottbar", Form::kPlanar, 320, 16, Art::kBottomBar},
    {"erase", Form::kPlanar, 8, 16, Art::kTrough},
    {"eraseb", Form::kPlanar, 16, 16, Art::kTrough},
    {"minus", Form::kPlanar, 8, 16, Art::kDigit, -1, "kill"},
    {"paused", Form::kPlanar, 72, 32, Art::kLabel, 0, "PAUSED|<EP"},
    {"wait", Form::kPlanar, 96, 24, Art::kLabel, 0, "PLEASE WAIT"},
    {"battp", Form::kPlanar, 32, 16, Art::kLabel, 0, "MAP"},
    {"tnumb", Form::kPlanar, 8, 16, Art::kLabel, 0, "B"},
    {"demo", Form::kPlanar, 24, 8, Art::kLabel, 0, "DEMO"},
    {"smallmvk", Form::kPlanar, 12, 8, Art::kEmblem, 1},
    {"t_friend", Form::kPlanar, 32, 8, Art::kLabel, 0, "FRIEND"},
    {"t_enemy", Form::kPlanar, 32, 8, Art::kLabel, 0, "ENEMY"},
    {"teampic", Form::kPlanar, 32, 24, Art::kFragCell, 0, "team"},
    {"teamnpic", Form::kPlanar, 32, 24, Art::kFragCell, 0, "neg"},
    {"backtile", Form::kPlanar, 64, 64, Art::kTile},
    {"health1b", Form::kPlanar, 8, 16, Art::kSegment, 0},
    {"health2b", Form::kPlanar, 8, 16, Art::kSegment, 1},
    {"health3b", Form::kPlanar, 8, 16, Art::kSegment, 2},
    {"health1v", Form::kPlanar, 8, 16, Art::kSegment, 3},
    {"health2v", Form::kPlanar, 8, 16, Art::kSegment, 4},
    {"health3v", Form::kPlanar, 8, 16, Art::kSegment, 5},
};

// Runs of numbered pictures: the first name's trailing number counts up.
struct Run {
    Picture first;
    int count;
};

constexpr Run kStatusRuns[] = {
    {{"tmnum0", Form::kPlanar, 8, 16, Art::kDigit, 0, "time"}, 10},
    {{"lfnum0", Form::kPlanar, 8, 10, Art::kDigit, 0, "small"}, 10},
    {{"lvnum0", Form::kPlanar, 8, 16, Art::kDigit, 0, "lives"}, 10},
    {{"scnum0", Form::kPlanar, 8, 16, Art::kDigit, 0, "score"}, 10},
    {{"kilnum0", Form::kPlanar, 8, 16, Art::kDigit, 0, "kill"}, 10},
    {{"key1", Form::kPlanar, 8, 16, Art::kKey, 0}, 4},
    {{"MAN1", Form::kPlanar, 60, 16, Art::kPortrait, 0}, 5},
    {{"negman1", Form::kPlanar, 60, 16, Art::kPortrait, 0, "grim"}, 5},
    {{"botpic0", Form::kPlanar, 32, 24, Art::kFragCell, -1}, 6},
    {{"botopic1", Form::kPlanar, 32, 24, Art::kFragCell, 0, "over"}, 5},
    {{"botnpic1", Form::kPlanar, 32, 24, Art::kFragCell, 0, "neg"}, 5},
    {{"window1", Form::kPlanar, 8, 8, Art::kWindow, 1}, 9},
};

// The ammunition pictures follow INF_B in the order the bar counts them, and the eight
// power-up icons follow GDMODEP.
constexpr Picture kAmmo[] = {
    {"INF_B", Form::kPlanar, 24, 16, Art::kAmmo, 0},
    {"AMMO3B", Form::kPlanar, 8, 16, Art::kAmmo, 3},
    {"AMMO4B", Form::kPlanar, 8, 16, Art::kAmmo, 4},
    {"AMMO5B", Form::kPlanar, 8, 16, Art::kAmmo, 5},
    {"AMMO6B", Form::kPlanar, 8, 16, Art::kAmmo, 6},
    {"AMMO7B", Form::kPlanar, 8, 16, Art::kAmmo, 7},
    {"AMMO8B", Form::kPlanar, 8, 16, Art::kAmmo, 8},
    {"AMMO9B", Form::kPlanar, 8, 16, Art::kAmmo, 9},
    {"AMMO10B", Form::kPlanar, 8, 16, Art::kAmmo, 10},
    {"AMMO11B", Form::kPlanar, 8, 16, Art::kAmmo, 11},
    {"DOGPAWB", Form::kPlanar, 24, 16, Art::kAmmo, 12},
    {"INF_V", Form::kPlanar, 24, 16, Art::kAmmo, 0, "v"},
    {"AMMO3V", Form::kPlanar, 8, 16, Art::kAmmo, 3, "v"},
    {"AMMO4V", Form::kPlanar, 8, 16, Art::kAmmo, 4, "v"},
    {"AMMO5V", Form::kPlanar, 8, 16, Art::kAmmo, 5, "v"},
    {"AMMO6V", Form::kPlanar, 8, 16, Art::kAmmo, 6, "v"},
    {"AMMO7V", Form::kPlanar, 8, 16, Art::kAmmo, 7, "v"},
    {"AMMO8V", Form::kPlanar, 8, 16, Art::kAmmo, 8, "v"},
    {"AMMO9V", Form::kPlanar, 8, 16, Art::kAmmo, 9, "v"},
    {"AMMO10V", Form::kPlanar, 8, 16, Art::kAmmo, 10, "v"},
    {"AMMO11V", Form::kPlanar, 8, 16, Art::kAmmo, 11, "v"},
    {"DOGPAWV", Form::kPlanar, 24, 16, Art::kAmmo, 12, "v"},
    {"GDMODEP", Form::kPlanar, 16, 16, Art::kPower, 0},
    {"ICDOG", Form::kPlanar, 16, 16, Art::kPower, 1},
    {"ICFLEET", Form::kPlanar, 16, 16, Art::kPower, 2},
    {"ICELAST", Form::kPlanar, 16, 16, Art::kPower, 3},
    {"ICSHROOM", Form::kPlanar, 16, 16, Art::kPower, 4},
    {"ICGAS", Form::kPlanar, 16, 16, Art::kPower, 5},
    {"ICVEST", Form::kPlanar, 16, 16, Art::kPower, 6},
    {"ICASBEST", Form::kPlanar, 16, 16, Art::kPower, 7},
};

// The tally and the loading screen.
constexpr Picture kTally[] = {
    {"t_bar", Form::kPlanar, 304, 14, Art::kTallyBar},
    {"t_name", Form::kPlanar, 64, 8, Art::kLabel, 0, "NAME"},
    {"t_kcount", Form::kPlanar, 44, 8, Art::kLabel, 0, "KILLS"},
    {"t_suicid", Form::kPlanar, 44, 8, Art::kLabel, 0, "SUICIDES"},
    {"t_score", Form::kPlanar, 44, 8, Art::kLabel, 0, "SCORE"},
    {"t_blnk", Form::kPlanar, 44, 8, Art::kLabel, 0, ""},
    {"t_kilper", Form::kPlanar, 44, 8, Art::kLabel, 0, "KILLED"},
    {"t_perkil", Form::kPlanar, 44, 8, Art::kLabel, 0, "KILLED BY"},
    {"mmbk", Form::kPlanar, 320, 200, Art::kScene, static_cast<int>(Scene::kStone)},
    {"cachebar", Form::kPatch, 264, 18, Art::kLoadingBar},
    {"led1", Form::kPlanar, 4, 3, Art::kLed, 0},
    {"led2", Form::kPlanar, 4, 3, Art::kLed, 1},
    {"sombrero", Form::kPatch, 48, 32, Art::kHat, 0},
    {"amflag", Form::kPatch, 48, 32, Art::kHat, 1},
    {"witchhat", Form::kPatch, 48, 32, Art::kHat, 2},
    {"esterhat", Form::kPatch, 48, 32, Art::kHat, 3},
    {"santahat", Form::kPatch, 48, 32, Art::kHat, 4},
};

// The menu board and the pictures drawn on it (288 by 158) or over the menu background.
constexpr Picture kMenu[] = {
    {"mvklogo", Form::kPatch, 320, 200, Art::kScene, static_cast<int>(Scene::kDusk), ""},
    {"plane", Form::kBoard, 288, 158, Art::kBoardTexture},
    {"help", Form::kPatch, 320, 200, Art::kPage, 0,
     "HOW TO PLAY|"
     "|Arrows move and turn, Ctrl fires, Alt|"
     "strafes and Shift runs. Space opens doors|"
     "and works switches.|"
     "|Number keys choose a weapon. Tab shows the|"
     "map. F2 saves, F3 restores, Esc opens the|"
     "menus.|"
     "|Find the keys for locked doors, step on|"
     "plates to see what they work, and reach|"
     "the exit.|"
     "|Press any key"},
    {"snd_off", Form::kPatch, 16, 16, Art::kButton, 0},
    {"snd_on", Form::kPatch, 16, 16, Art::kButton, 1},
    {"block1", Form::kPatch, 8, 12, Art::kKnob, 0},
    {"block2", Form::kPatch, 8, 12, Art::kKnob, 1},
    {"block3", Form::kPatch, 8, 12, Art::kKnob, 2},
    {"quitpic", Form::kPatch, 188, 96, Art::kMessageFrame},
    {"mvk1pic", Form::kPatch, 40, 40, Art::kEmblem, 0},
    {"mvk2pic", Form::kPatch, 40, 40, Art::kEmblem, 2},
};

constexpr Run kMenuRuns[] = {
    {{"cursor01", Form::kPatch, 16, 16, Art::kCursor, 0}, 9},
    {{"smallc01", Form::kPatch, 8, 8, Art::kCursor, 0}, 9},
    {{"QUIT01", Form::kPatch, 40, 40, Art::kEmblem, 3}, 11},
    {{"NEWG1", Form::kPlanar, 48, 24, Art::kDifficulty, 0}, 16},
    {{"PLAYER1", Form::kPlanar, 48, 48, Art::kPortrait, 0}, 5},
};

// The first line is the ordinary pages' own. The difficulty page prints the level's name on
// its row, at the board's left, so its text keeps clear of that corner.
constexpr int kHelpLineClearLeft = 88;
constexpr const char* kHelpLines[] = {
    "Enter selects   Esc goes back",
    "Left and right move the slider   Enter keeps it",
    "Move the stick, then press a button   Esc cancels",
    "Left and right move the slider   Enter keeps it",
    "Press the key or button for this control",
    "Press any key to go on",
    "Arrows choose   Enter toggles   Esc goes back",
    "Enter loads or saves   Delete erases a game",
    "Arrows choose your colour   Enter keeps it",
};

// Menu captions: a picture for each item of the pages that draw pictures instead of texts.
struct Caption {
    const char* name;
    const char* text;
    int scale;  // 2 for the large menu font
};

constexpr Caption kCaptions[] = {
    {"mm_opt1", "NEW GAME", 2},
    {"battle", "DAZO-DAR\x81 GAME", 2},
    {"mm_opt2", "RESTORE GAME", 2},
    {"mm_opt3", "SAVE GAME", 2},
    {"mm_opt5", "OPTIONS", 2},
    {"ordrinfo", "ORDERING INFO", 2},
    {"mm_opt7", "VIEW SCORES", 2},
    {"mm_opt8", "BACK TO DEMO", 2},
    {"mm_opt9", "QUIT", 2},
    {"mm_opt10", "END GAME", 2},
    {"mm_opt11", "BACK TO GAME", 2},
    {"name1", "HALVARD QUENBY", 2},
    {"name2", "SEL DUNMORE", 2},
    {"name3", "RAFE TOLLAND", 2},
    {"name4", "MAEVE ORO", 2},
    {"name5", "CORIN ABEL STRAND", 2},
    {"new11", "EASY", 2},
    {"new12", "MEDIUM", 2},
    {"new13", "HARD", 2},
    {"new14", "CREZZY MAN", 2},
    {"new21", "EASY", 2},
    {"new22", "MEDIUM", 2},
    {"new23", "HARD", 2},
    {"new24", "CREZZY MAN", 2},
    {"new31", "EASY", 2},
    {"new32", "MEDIUM", 2},
    {"new33", "HARD", 2},
    {"new34", "CREZZY MAN", 2},
    {"stk_1", "EASY", 2},
    {"stk_2", "MEDIUM", 2},
    {"stk_3", "HARD", 2},
    {"stk_4", "CREZZY MAN", 2},
    {"msetv", "SET VIOLENCE LEVEL", 2},
    {"mcpass", "CHANGE PASSWORD", 2},
    {"mepass", "ENTER PASSWORD", 2},
    {"vnone", "NONE", 2},
    {"vsome", "SOME", 2},
    {"valot", "A LOT", 2},
    {"vexcess", "EXCESSIVE", 2},
    {"uopt", "USER OPTIONS", 1},
    {"euopt", "EXT USER OPTIONS", 1},
    {"cntl", "CONTROLS", 1},
    {"vlevel", "VIOLENCE LEVEL", 1},
    {"autoadj", "AUTO DETAIL ADJUST", 1},
    {"bobbin", "BOBBIN'", 1},
    {"fandc", "FLOOR AND CEILING", 1},
    {"detail", "DETAIL LEVELS", 1},
    {"lightdim", "LIGHT DIMINISHING", 1},
    {"menuspd", "MENU FLIP SPEED", 1},
    {"fxvolumn", "SOUND FX VOLUME", 1},
    {"muvolumn", "MUSIC VOLUME", 1},
    {"double", "DOUBLE-CLICK SPEED", 1},
    {"lowdtl", "LOW DETAIL", 1},
    {"meddtl", "MEDIUM DETAIL", 1},
    {"hidtl", "HIGH DETAIL", 1},
    {"ctl_mic", "MOUSE ENABLED", 1},
    {"ctl_jen", "JOYSTICK ENABLED", 1},
    {"ctl_jp2", "USE JOYSTICK PORT 2", 1},
    {"ctl_gpd", "GAMEPAD ENABLED", 1},
    {"ctl_mse", "MOUSE SENSITIVITY", 1},
    {"ctl_thr", "ADJUST THRESHOLD", 1},
    {"ctl_cus", "CUSTOMIZE CONTROLS", 1},
    {"custom1", "CUSTOMIZE KEYBOARD", 1},
    {"custom2", "CUSTOMIZE MOUSE", 1},
    {"custom3", "CUSTOMIZE JOYSTICK", 1},
    {"cyberman", "CYBERMAN ENABLED", 1},
    {"spball", "SPACEBALL ENABLED", 1},
    {"bplay", "PLAY GAME", 1},
    {"playteam", "PLAY TEAM GAME", 1},
    {"comopt", "DAZO-DAR OPTIONS", 1},
    {"normal", "NORMAL", 1},
    {"scorem", "SCORE MORE", 1},
    {"collect", "COLLECTOR", 1},
    {"scaven", "SCAVENGER", 1},
    {"hunter", "HUNTER", 1},
    {"tag", "TAG", 1},
    {"eluder", "ELUDER", 1},
    {"deluder", "DELUDER", 1},
    {"capmvkad", "CAPTURE THE MORVEK", 1},
    {"gravity", "GRAVITY", 1},
    {"speed", "SPEED", 1},
    {"ammoper", "AMMO PER WEAPON", 1},
    {"hitp", "HIT POINTS", 1},
    {"radical", "RADICAL OPTIONS", 1},
    {"lightl", "LIGHT LEVELS", 1},
    {"pntgoal", "POINT GOAL", 1},
    {"danger", "DANGER DAMAGE", 1},
    {"timel", "TIME LIMIT", 1},
    {"b_1", "1", 1},
    {"b_2", "2", 1},
    {"b_5", "5", 1},
    {"b_10", "10", 1},
    {"b_11", "11", 1},
    {"b_21", "21", 1},
    {"b_25", "25", 1},
    {"b_30", "30", 1},
    {"b_50", "50", 1},
    {"b_99", "99", 1},
    {"b_100", "100", 1},
    {"b_250", "250", 1},
    {"b_500", "500", 1},
    {"b_4000", "4000", 1},
    {"b_one", "ONE", 1},
    {"b_char", "BY CHARACTER", 1},
    {"b_random", "RANDOM", 1},
    {"b_randb", "RANDOM BLIND", 1},
    {"b_inf", "INFINITE", 1},
    {"b_low", "LOW", 1},
    {"b_normal", "NORMAL", 1},
    {"b_high", "HIGH", 1},
    {"b_fast", "FAST", 1},
    {"b_kill", "KILL", 1},
    {"b_dark", "DARK", 1},
    {"b_bright", "BRIGHT", 1},
    {"b_fog", "FOG", 1},
    {"b_period", "PERIODIC", 1},
    {"b_light", "LIGHTNING", 1},
    {"b_gunf", "GUNFINITY", 1},
    {"b_health", "SPAWN HEALTH", 1},
    {"b_weap", "SPAWN WEAPONS", 1},
    {"b_mines", "SPAWN MINES", 1},
    {"b_danger", "SPAWN DANGERS", 1},
    {"b_rpawn", "RESPAWN ITEMS", 1},
    {"b_rndwpn", "RANDOM WEAPONS", 1},
    {"b_friend", "FRIENDLY FIRE", 1},
    {"b_persis", "WEAPON PERSISTENCE", 1},
};

// The colour page's figures, drawn in the uniform ramp that each colour map recolours.
constexpr Picture kFigures[] = {
    {"cass1", Form::kPatch, 40, 64, Art::kFigure, 0},
    {"bars1", Form::kPatch, 40, 64, Art::kFigure, 1},
    {"wens1", Form::kPatch, 40, 64, Art::kFigure, 2},
    {"lnis1", Form::kPatch, 40, 64, Art::kFigure, 3},
    {"ipfs1", Form::kPatch, 40, 64, Art::kFigure, 4},
};

// Title, story and ending screens.
constexpr Picture kScreens[] = {
    {"ORDRSTRT", Form::kMarker, 0, 0, Art::kNone},
    {"ORDRFRM", Form::kPatch, 320, 200, Art::kMessageFrame},
    {"ORDRPG1", Form::kPatch, 320, 200, Art::kPage, 1,
     "THE STORY SO FAR|"
     "|High in the hills stands the monastery of|"
     "El Vazizo, whose followers wait for the day|"
     "their master rises again. The VARN, five|"
     "agents and one boat, are sent to end his|"
     "cult for good.|"
     "|Page down for more"},
    {"ORDRPG2", Form::kPatch, 320, 200, Art::kPage, 1,
     "THE AGENTS|"
     "|Halvard Quenby, the leader: steady.|"
     "Sel Dunmore: quick and hard to hit.|"
     "Rafe Tolland: carries more than most.|"
     "Maeve Oro: a sharp shot at any range.|"
     "Corin Abel Strand: slow, hard to stop."},
    {"ORDRSTOP", Form::kMarker, 0, 0, Art::kNone},
    {"vm_pal", Form::kPalette, 0, 0, Art::kNone},
    {"qrlpal", Form::kPalette, 0, 0, Art::kNone},
    {"findrpal", Form::kPalette, 0, 0, Art::kNone},
    {"finfrpal", Form::kPalette, 0, 0, Art::kNone},
    {"vm_titl", Form::kPatch, 320, 96, Art::kLogo, 0, "VEXMOOR"},
    {"vm_wrld", Form::kPatch, 320, 200, Art::kScene, static_cast<int>(Scene::kNight)},
    {"qbbhead1", Form::kPatch, 64, 64, Art::kPortrait, 1, "head"},
    {"quorlem", Form::kPatch, 320, 120, Art::kLogo, 1, "QUORLEM"},
    {"oneyear", Form::kPatch, 320, 24, Art::kLabel, 1, "ONE YEAR LATER"},
    {"budgcut", Form::kPatch, 300, 32, Art::kLabel, 1, "A SMALL BUDGET PRODUCTION"},
    {"epi12", Form::kPatch, 320, 140, Art::kScene, static_cast<int>(Scene::kNight)},
    {"epi23", Form::kPatch, 320, 140, Art::kScene, static_cast<int>(Scene::kDusk)},
    {"epi34", Form::kPatch, 320, 140, Art::kScene, static_cast<int>(Scene::kFire)},
    {"binoculr", Form::kPatch, 320, 140, Art::kScene, static_cast<int>(Scene::kDusk)},
    {"binosee", Form::kPatch, 320, 140, Art::kScene, static_cast<int>(Scene::kNight)},
    {"boatgard", Form::kPatch, 320, 140, Art::kScene, static_cast<int>(Scene::kNight)},
    {"boatblow", Form::kPatch, 320, 140, Art::kScene, static_cast<int>(Scene::kFire)},
    {"rsac", Form::kPatch, 64, 32, Art::kEmblem, 5},
    {"deadboss", Form::kCompressed, 320, 200, Art::kScene, static_cast<int>(Scene::kStone)},
    {"bootblod", Form::kCompressed, 320, 200, Art::kScene, static_cast<int>(Scene::kFire),
     "GAME OVER"},
    {"bootnorm", Form::kCompressed, 320, 200, Art::kScene, static_cast<int>(Scene::kNight),
     "GAME OVER"},
    {"transmit", Form::kPatch, 320, 200, Art::kScene, static_cast<int>(Scene::kSpace)},
    {"finale", Form::kPatch, 320, 200, Art::kScene, static_cast<int>(Scene::kFire)},
    {"grouppic", Form::kPatch, 320, 200, Art::kScene, static_cast<int>(Scene::kDusk)},
    {"finldoor", Form::kPatch, 320, 160, Art::kScene, static_cast<int>(Scene::kStone)},
    {"finlfire", Form::kPatch, 320, 160, Art::kScene, static_cast<int>(Scene::kFire)},
    {"ourearth", Form::kPatch, 320, 200, Art::kScene, static_cast<int>(Scene::kSpace)},
    {"cutdreml", Form::kPatch, 96, 120, Art::kPortrait, 5},
    {"cutgux", Form::kPatch, 96, 120, Art::kPortrait, 6},
    {"cutzuvi", Form::kPatch, 96, 120, Art::kPortrait, 7},
    {"cutoze", Form::kPatch, 96, 120, Art::kPortrait, 8},
    {"cutvorl", Form::kPatch, 96, 120, Art::kPortrait, 9},
    {"cutgarn", Form::kPatch, 96, 120, Art::kPortrait, 10},
};

std::string NumberedName(std::string_view first, int k) {
    size_t digits = first.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(first[digits - 1]))) --digits;
    const std::string number = std::to_string(std::stoi(std::string(first.substr(digits))) + k);
    const size_t width = first.size() - digits;
    return std::string(first.substr(0, digits)) +
           std::string(number.size() < width ? width - number.size() : 0, '0') + number;
}

// ----- painters of each kind of picture -----

uint8_t Ink() {
    return RampColor(RampId::kSlate, 15);
}

// A digit 5 pixels wide and 14 tall (10 in the small look), with a shadow; holes round it.
void DrawDigit(Bitmap& b, int digit, std::string_view look) {
    const bool small = look == "small";
    RampId ramp = RampId::kGold;
    if (look == "time") ramp = RampId::kSteel;
    if (look == "lives") ramp = RampId::kRed;
    if (look == "kill") ramp = kUniformRamp;
    const int rows = small ? 7 : 14, top = small ? 1 : 1;
    if (digit < 0) {
        Rect(b, 1, top + rows / 2 - 1, 5, 2, RampColor(ramp, 3));
        Rect(b, 2, top + rows / 2 + 1, 5, 1, Ink());
        return;
    }
    const Glyph g = GlyphOf(Alphabet::kSmall, '0' + digit);
    const int x0 = (small ? 0 : 1) + (5 - g.columns) / 2;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < g.columns; ++x) {
            if (!g.Pixel(x, small ? y : y / 2)) continue;
            b.At(x0 + x + 1, top + y + 1) = Ink();
        }
    }
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < g.columns; ++x) {
            if (g.Pixel(x, small ? y : y / 2))
                b.At(x0 + x, top + y) = RampColor(ramp, 1 + y * 7 / rows);
        }
    }
}

void DrawIcon(Bitmap& b, Art art, int v, bool view) {
    const float cx = b.width / 2.0f, cy = b.height / 2.0f;
    if (art == Art::kSegment) {
        constexpr RampId kColors[] = {RampId::kRed, RampId::kOrange, RampId::kGreen};
        const RampId ramp = v % 3 == 2 ? RampId::kOlive : kColors[v % 3];
        Inset(b, 1, 3, 6, 10, ramp, 0.8f, false, 40 + v);
        if (v >= 3) {  // in the view: no trough around it
            for (int y = 0; y < b.height; ++y) {
                for (int x = 0; x < b.width; ++x) {
                    if (x < 1 || x > 6 || y < 3 || y > 12) b.At(x, y) = kTransparent;
                }
            }
        }
        return;
    }
    if (art == Art::kKey) {
        constexpr RampId kColors[] = {RampId::kGold, RampId::kGrey, RampId::kSteel,
                                      RampId::kPurple};
        const RampId ramp = kColors[v];
        Ball(b, cx, 5, 3.2f, ramp, 1);
        Rect(b, static_cast<int>(cx) - 0, 8, 2, 7, RampColor(ramp, 5));
        Rect(b, static_cast<int>(cx) + 2, 11, 2, 1, RampColor(ramp, 6));
        Rect(b, static_cast<int>(cx) + 2, 13, 2, 1, RampColor(ramp, 6));
        b.At(static_cast<int>(cx), 5) = Ink();
        return;
    }
    if (art == Art::kAmmo) {
        if (v == 0) {  // the endless supply: a brass loop
            for (int k = 0; k < 2; ++k) Ball(b, 7 + 10 * k, cy, 5.5f, RampId::kGold, 1);
            Ellipse(b, 7, cy, 2.5f, 2.5f, view ? kTransparent : Ink());
            Ellipse(b, 17, cy, 2.5f, 2.5f, view ? kTransparent : Ink());
            return;
        }
        if (v == 12) {  // a dog's paw
            Ball(b, cx, cy + 3, 5, RampId::kBrown, 2);
            for (int k = -1; k <= 1; ++k)
                Ball(b, cx + 5.0f * k, cy - 3 - (k == 0 ? 2 : 0), 2.4f, RampId::kBrown, 2);
            return;
        }
        // a rocket standing on its fins, its band coloured by the weapon
        constexpr RampId kBands[] = {RampId::kRed,  RampId::kOrange, RampId::kGreen,
                                     RampId::kGold, RampId::kPurple, RampId::kTeal,
                                     RampId::kBlue, RampId::kBrick,  RampId::kSky};
        const RampId band = kBands[(v - 3) % std::size(kBands)];
        for (int y = 3; y < 14; ++y) {
            const int half = y < 5 ? 1 : 2;
            for (int x = 4 - half; x < 4 + half; ++x)
                b.At(x, y) = RampColor(y < 5 ? band : RampId::kSteel, 2 + (x - 4 + half) * 3);
        }
        Rect(b, 2, 7, 4, 2, RampColor(band, 4));
        Rect(b, 1, 12, 6, 2, RampColor(RampId::kSteel, 8));
        return;
    }
    if (art == Art::kPower) {
        switch (v) {
            case 0:  // god mode: a golden halo over a bright orb
                Ellipse(b, cx, 4, 6, 2, RampColor(RampId::kGold, 2));
                Ellipse(b, cx, 4, 4, 1, kTransparent);
                Ball(b, cx, 10, 4.5f, RampId::kGold, 0);
                break;
            case 1:  // dog mode: a paw
                Ball(b, cx, 11, 4, RampId::kBrown, 2);
                for (int k = -1; k <= 1; ++k)
                    Ball(b, cx + 4.0f * k, 5 - (k == 0 ? 1 : 0), 2, RampId::kBrown, 2);
                break;
            case 2:  // mercury: a winged boot
                Rect(b, 5, 4, 4, 8, RampColor(RampId::kTeal, 4));
                Rect(b, 5, 11, 8, 3, RampColor(RampId::kTeal, 6));
                Ellipse(b, 3, 6, 3, 1.5f, RampColor(RampId::kGrey, 2));
                break;
            case 3:  // elasto: a bouncing ball
                Ball(b, cx, cy, 6, RampId::kGreen, 1);
                break;
            case 4:  // shrooms: a spotted cap on a stalk
                Rect(b, 6, 8, 4, 6, RampColor(RampId::kTan, 3));
                Ball(b, cx, 7, 6, RampId::kRed, 2);
                for (int y = 8; y < 14; ++y)
                    Rect(b, 1, y, 14, 1, y < 9 ? kTransparent : b.At(1, y));
                Rect(b, 5, 3, 2, 2, RampColor(RampId::kGrey, 1));
                Rect(b, 9, 5, 2, 2, RampColor(RampId::kGrey, 1));
                break;
            case 5:  // gas mask
                Ball(b, cx, cy, 6, RampId::kOlive, 3);
                Ball(b, cx - 3, cy - 1, 2, RampId::kSky, 1);
                Ball(b, cx + 3, cy - 1, 2, RampId::kSky, 1);
                Ball(b, cx, cy + 4, 2, RampId::kSteel, 4);
                break;
            case 6:  // bullet-proof vest
                Inset(b, 3, 2, 10, 12, RampId::kSteel, 0.6f, false, 61);
                Rect(b, 7, 2, 2, 4, kTransparent);
                break;
            default:  // asbestos suit: a flame in a shield
                Inset(b, 3, 2, 10, 12, RampId::kOrange, 0.5f, false, 62);
                Ellipse(b, cx, 9, 2.5f, 3.5f, kFirstBright + 9);
                Ellipse(b, cx, 10, 1.2f, 2, kFirstBright + 7);
                break;
        }
    }
}

void DrawTopBar(Bitmap& b) {
    b = Plaque(b.width, b.height, RampId::kSteel, 0.45f, false, 2, 7);
    struct Field {
        int x, w, y = 0, h = 16;
    };
    // score, clock, keys, two icon slots, lives, Morveks
    constexpr Field kFields[] = {{3, 82},   {87, 62},  {151, 34},       {184, 16},
                                 {200, 16}, {287, 18}, {307, 13, 6, 10}};
    for (const Field& f : kFields)
        Inset(b, f.x, f.y + 1, f.w, f.h - 2, RampId::kNight, 0.35f, true, f.x);
    for (int x = 0; x < b.width; x += 32) Ball(b, x + 1.5f, 1.5f, 1.2f, RampId::kGold, 1);
    Rect(b, 0, 15, b.width, 1, Ink());
}

// A plain plate: wider screens lay it side by side along the bottom and use it to fill the
// top bar beside the clock and score, and the health and ammunition bars lay their own troughs
// (the erase segments) wherever the screen puts them, so the plate carries no troughs or
// lettering of its own that would show in the wrong place.
void DrawBottomBar(Bitmap& b) {
    b = Plaque(b.width, b.height, RampId::kSteel, 0.45f, false, 2, 9);
    Rect(b, 0, 0, b.width, 1, RampColor(RampId::kSteel, 2));
}

void DrawLabel(Bitmap& b, std::string_view text, int variant) {
    if (variant == 1) {  // lettering alone, on nothing
        int scale = 2;
        while (scale > 1 && TextWidth(text, Alphabet::kSmall, scale) > b.width - 2) --scale;
        const int x = (b.width - TextWidth(text, Alphabet::kSmall, scale)) / 2;
        Write(b, text, x, (b.height - 7 * scale) / 2, Alphabet::kSmall, scale, RampId::kGold, 0, 8);
        return;
    }
    b = Plaque(b.width, b.height, RampId::kGold, 0.35f, false, b.height > 10 ? 2 : 1,
               static_cast<uint32_t>(b.width));
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t bar; (bar = text.find('|', start)) != std::string_view::npos; start = bar + 1)
        lines.emplace_back(text.substr(start, bar - start));
    lines.emplace_back(text.substr(start));
    const int lineH = b.height / static_cast<int>(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const Alphabet a = lineH >= 10 && TextWidth(lines[i], Alphabet::kSmall) <= b.width - 4
                               ? Alphabet::kSmall
                               : Alphabet::kTiny;
        const int rows = AlphabetRows(a);
        // A line marked '<' stands at the left, to leave room for the digits drawn beside it.
        const bool left = !lines[i].empty() && lines[i][0] == '<';
        if (left) lines[i].erase(0, 1);
        const int x = left ? 6 : (b.width - TextWidth(lines[i], a)) / 2;
        Write(b, lines[i], x, static_cast<int>(i) * lineH + (lineH - rows) / 2, a, 1,
              RampId::kNight, 2, 4, false);
    }
}

void DrawFragCell(Bitmap& b, int who, std::string_view look) {
    const RampId rim = look == "over"  ? RampId::kGold
                       : look == "neg" ? RampId::kRed
                                       : RampId::kSteel;
    b = Plaque(b.width, b.height, rim, 0.45f, false, 1, 31);
    Inset(b, 1, 1, 12, 14, RampId::kNight, 0.3f, true, 3);
    Inset(b, 13, 1, 18, 15, RampId::kNight, 0.3f, true, 5);
    Inset(b, 1, 16, 30, 7, RampId::kNight, 0.25f, true, 8);
    if (who >= 0) Face(b, 1, 1, 12, 14, who, look == "neg");
}

void DrawPortrait(Bitmap& b, int who, bool grim, bool head, Form form) {
    if (b.width == 60) {  // the status bar's: a name plate and the face at its right
        b = Plaque(b.width, b.height, RampId::kSteel, 0.45f, false, 1, 50 + who);
        Inset(b, 1, 1, 43, 14, RampId::kNight, 0.3f, true, 51);
        Inset(b, 44, 0, 16, 16, RampId::kSky, 0.5f, true, 52);
        Face(b, 44, 0, 16, 16, who, grim);
        return;
    }
    if (head) {  // the head alone, to bounce about the screen
        Face(b, 0, 0, b.width, b.height * 5 / 4, who, grim);
        return;
    }
    b = Landscape(b.width, b.height, Scene::kStone, 70 + who);
    Face(b, 0, 0, b.width, b.height, who, grim);
    if (form == Form::kPatch) {  // round the corners off so it sits on the screen as a cameo
        for (int y = 0; y < b.height; ++y) {
            for (int x = 0; x < b.width; ++x) {
                const float dx = (x + 0.5f - b.width / 2.0f) / (b.width / 2.0f);
                const float dy = (y + 0.5f - b.height / 2.0f) / (b.height / 2.0f);
                if (dx * dx * dx * dx + dy * dy * dy * dy > 1) b.At(x, y) = kTransparent;
            }
        }
    }
}

void DrawWindow(Bitmap& b, int piece) {
    // pieces numbered as on a keypad's rows from the top: 1 2 3 / 4 5 6 / 7 8 9
    const int col = (piece - 1) % 3, row = (piece - 1) / 3;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int ex = col == 0 ? 7 - x : col == 2 ? x : 4;
            const int ey = row == 0 ? 7 - y : row == 2 ? y : 4;
            const int edge = std::max(col == 1 ? 0 : ex, row == 1 ? 0 : ey);
            const int shade = edge >= 6 ? 13 : edge >= 4 ? 2 + edge : 9;
            b.At(x, y) = RampColor(RampId::kGold, (col == 1 && row == 1) ? 12 : shade);
        }
    }
}

void DrawPage(Bitmap& b, std::string_view text, int variant) {
    b = Bitmap(b.width, b.height);
    const int x0 = 24, y0 = 20, w = b.width - 48, h = b.height - 40;
    Paste(b, Plaque(w, h, RampId::kTan, 0.75f, false, 3, 90 + variant), x0, y0);
    int y = y0 + 10;
    size_t start = 0;
    bool first = true;
    while (start <= text.size()) {
        size_t bar = text.find('|', start);
        if (bar == std::string_view::npos) bar = text.size();
        const std::string_view line = text.substr(start, bar - start);
        const int scale = first ? 2 : 1;
        const int x = first ? (b.width - TextWidth(line, Alphabet::kSmall, 2)) / 2 : x0 + 12;
        Write(b, line, x, y, Alphabet::kSmall, scale, first ? RampId::kBrick : RampId::kBrown,
              first ? 4 : 9, first ? 9 : 13, false);
        y += first ? 18 : line.empty() ? 5 : 10;  // a blank line only parts paragraphs
        first = false;
        start = bar + 1;
    }
}

void DrawEmblem(Bitmap& b, int variant) {
    const float cx = b.width / 2.0f, cy = b.height / 2.0f,
                r = std::min(b.width, b.height) / 2.0f - 1;
    constexpr RampId kColors[] = {RampId::kGold,   RampId::kGold,  RampId::kTeal,
                                  RampId::kPurple, RampId::kGreen, RampId::kRed};
    const RampId ramp = kColors[variant % std::size(kColors)];
    if (variant == 5) {  // the sack the boss is carried off in
        Ball(b, cx, cy + 3, r * 0.9f, RampId::kBrown, 3);
        Rect(b, static_cast<int>(cx) - 3, 2, 6, 6, RampColor(RampId::kBrown, 8));
        return;
    }
    Ball(b, cx, cy, r, ramp, 1);
    if (r >= 5) {  // the morvek's face: two eyes and a grin
        Ball(b, cx - r * 0.35f, cy - r * 0.2f, r * 0.18f, RampId::kNight, 0);
        Ball(b, cx + r * 0.35f, cy - r * 0.2f, r * 0.18f, RampId::kNight, 0);
        for (int x = static_cast<int>(cx - r * 0.45f); x <= cx + r * 0.45f; ++x) {
            const float t = (x - cx) / (r * 0.45f);
            const int y = static_cast<int>(cy + r * (0.45f - 0.15f * t * t));
            if (y >= 0 && y < b.height) b.At(x, y) = Ink();
        }
    }
}

void DrawCursor(Bitmap& b, int frame) {
    // a brass gem that turns: its width narrows and widens through the frames
    const float turn = std::abs(std::cos(frame * 3.14159f / 8)) * 0.8f + 0.2f;
    const float c = b.width / 2.0f, r = b.width / 2.0f - 1;
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            const float dx = std::abs(x + 0.5f - c) / (r * turn), dy = std::abs(y + 0.5f - c) / r;
            if (dx + dy > 1) continue;
            const bool lit = (x + 0.5f - c) * (frame < 4 ? 1 : -1) < 0;
            b.At(x, y) = RampColor(RampId::kGold, static_cast<int>((dx + dy) * 8) + (lit ? 0 : 4));
        }
    }
}

void DrawFigure(Bitmap& b, int who) {
    const float cx = b.width / 2.0f;
    const int stance = who % 3;
    Ellipse(b, cx, b.height - 2.0f, b.width * 0.35f, 2, RampColor(RampId::kSlate, 13));
    for (int leg = -1; leg <= 1; leg += 2)
        Rect(b, static_cast<int>(cx + leg * 5 - 2), 38, 5, 24,
             RampColor(kUniformRamp, leg < 0 ? 6 : 9));
    Ellipse(b, cx, 30, 10 + stance, 13, RampColor(kUniformRamp, 5));
    Ellipse(b, cx - 3, 26, 5, 8, RampColor(kUniformRamp, 2));
    for (int arm = -1; arm <= 1; arm += 2)
        Rect(b, static_cast<int>(cx + arm * 12 - 2), 20, 4, 18,
             RampColor(kUniformRamp, arm < 0 ? 4 : 8));
    Face(b, static_cast<int>(cx) - 8, 2, 16, 18, who);
}

void DrawBoard(Bitmap& b) {
    // dark planks laid across, in a bevelled frame with brass studs at the corners
    Canvas tile(64, 64);
    PaintMaterial(tile,
                  {Pattern::kPlanks, RampId::kBrown, RampId::kSlate, 0.3f, 4, 1, Decor::kNone, 17});
    const Bitmap planks = tile.Render();
    Canvas frame(b.width, b.height);
    frame.Plate(0, 0, b.width, b.height, RampId::kBrown, 0.3f, 2, 3);
    for (int x : {4, b.width - 5}) {
        for (int y : {4, b.height - 5}) frame.Stud(x, y, 2.2f, RampId::kGold, 0.7f, 1.5f);
    }
    const Bitmap rim = frame.Render(0.3f);
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            const bool corner = (x < 8 || x >= b.width - 8) && (y < 8 || y >= b.height - 8);
            const bool inside = !corner && x > 3 && y > 3 && x < b.width - 4 && y < b.height - 4;
            const uint8_t wood = planks.At(x % 64, (y + 7 * (x / 64)) % 64);
            const Ramp brown = kRamps[static_cast<int>(RampId::kBrown)];
            const bool isBrown = wood >= brown.first && wood < brown.first + brown.count;
            b.At(x, y) =
                inside
                    ? (isBrown ? RampColor(RampId::kBrown, std::min(15, (wood - brown.first) + 4))
                               : wood)
                    : rim.At(x, y);
        }
    }
}

void DrawLoadingBar(Bitmap& b) {
    b = Plaque(b.width, b.height, RampId::kSteel, 0.45f, false, 2, 44);
    Inset(b, 7, 6, 234, 5, RampId::kNight, 0.25f, true, 45);
    Inset(b, 7, 11, 234, 5, RampId::kNight, 0.25f, true, 46);
    Write(b, "MEM", 246, 6, Alphabet::kTiny, 1, RampId::kGold, 2, 5, false);
    Write(b, "LOAD", 244, 12, Alphabet::kTiny, 1, RampId::kGold, 2, 5, false);
}

void DrawHat(Bitmap& b, int which) {
    switch (which) {
        case 0:  // a broad straw hat
            Ellipse(b, 24, 24, 22, 5, RampColor(RampId::kGold, 6));
            Ball(b, 24, 17, 9, RampId::kGold, 3);
            Rect(b, 14, 20, 20, 2, RampColor(RampId::kRed, 5));
            break;
        case 1:  // a striped flag on a pole
            Rect(b, 4, 2, 2, 30, RampColor(RampId::kBrown, 6));
            for (int s = 0; s < 6; ++s)
                Rect(b, 6, 3 + 3 * s, 36, 3,
                     RampColor(s % 2 ? RampId::kGrey : RampId::kRed, s % 2 ? 1 : 4));
            Rect(b, 6, 3, 14, 9, RampColor(RampId::kBlue, 6));
            break;
        case 2:  // a pointed witch's hat
            Ellipse(b, 24, 27, 20, 4, RampColor(RampId::kSlate, 13));
            for (int y = 2; y < 27; ++y)
                Rect(b, 24 - (y - 2) / 3, y, 2 * ((y - 2) / 3) + 1, 1,
                     RampColor(RampId::kPurple, 13 - y / 6));
            Rect(b, 17, 22, 15, 2, RampColor(RampId::kOrange, 4));
            break;
        case 3:  // a basket of painted eggs
            Ellipse(b, 24, 24, 16, 7, RampColor(RampId::kBrown, 6));
            Ball(b, 17, 16, 5, RampId::kSky, 2);
            Ball(b, 26, 14, 5, RampId::kPurple, 3);
            Ball(b, 33, 17, 5, RampId::kGreen, 3);
            break;
        default:  // a red hat with white fur
            for (int y = 4; y < 26; ++y)
                Rect(b, 12 + (y - 4) / 3, y, 24 - 2 * ((y - 4) / 3) + 8, 1,
                     RampColor(RampId::kRed, 3 + y / 8));
            Rect(b, 8, 24, 34, 5, RampColor(RampId::kGrey, 1));
            Ball(b, 40, 8, 3.5f, RampId::kGrey, 0);
            break;
    }
}

void DrawDifficulty(Bitmap& b, int v) {
    b = Plaque(b.width, b.height, RampId::kBrown, 0.4f, false, 2, 80 + v);
    const int skulls = v % 4 + 1;
    for (int k = 0; k < skulls; ++k) {
        const float x = b.width / 2.0f + (k - (skulls - 1) / 2.0f) * 10;
        Ball(b, x, 11, 4, v / 4 == 2 ? RampId::kRed : RampId::kGrey, 1);
        Rect(b, static_cast<int>(x) - 2, 10, 1, 2, Ink());
        Rect(b, static_cast<int>(x) + 1, 10, 1, 2, Ink());
        Rect(b, static_cast<int>(x) - 1, 15, 3, 3, RampColor(RampId::kGrey, 5));
    }
}

void DrawMessageFrame(Bitmap& b) {
    const int w = b.width, h = b.height;
    b = Bitmap(w, h);
    const int rim = w >= 300 ? 14 : 6;
    Paste(b, Plaque(w, h, RampId::kGold, 0.45f, false, 3, 99), 0, 0);
    for (int y = rim; y < h - rim; ++y) {
        for (int x = rim; x < w - rim; ++x)
            b.At(x, y) = w >= 300 ? kTransparent : RampColor(RampId::kNight, 3);
    }
}

void DrawLogo(Bitmap& b, std::string_view text, int variant) {
    int scale = 6;
    while (scale > 1 && TextWidth(text, Alphabet::kSmall, scale) > b.width - 8) --scale;
    const int tw = TextWidth(text, Alphabet::kSmall, scale), x = (b.width - tw) / 2;
    const int y = (b.height - 7 * scale) / 2;
    const Lettering l = Letter(text, Alphabet::kSmall, scale);
    const RampId ramp = variant == 0 ? RampId::kGold : RampId::kTeal;
    for (int d = 3; d >= 1; --d) {  // a dark rim, then the lit face
        for (int ly = 0; ly < l.height; ++ly) {
            for (int lx = 0; lx < l.width; ++lx) {
                if (!l.At(lx, ly)) continue;
                for (int oy = -1; oy <= d; ++oy) {
                    for (int ox = -1; ox <= d; ++ox) {
                        const int px = x + lx + ox, py = y + ly + oy;
                        if (px >= 0 && py >= 0 && px < b.width && py < b.height &&
                            b.At(px, py) == kTransparent)
                            b.At(px, py) = d == 1 ? RampColor(ramp, 12) : Ink();
                    }
                }
            }
        }
    }
    for (int ly = 0; ly < l.height; ++ly) {
        for (int lx = 0; lx < l.width; ++lx) {
            if (!l.At(lx, ly)) continue;
            const bool edge = !l.At(lx - 1, ly) || !l.At(lx, ly - 1);
            b.At(x + lx, y + ly) = RampColor(ramp, edge ? 0 : 2 + ly * 8 / l.height);
        }
    }
}

void DrawScene(Bitmap& b, Scene scene, std::string_view title, uint32_t seed) {
    b = Landscape(b.width, b.height, scene, seed);
    if (!title.empty()) {
        const int x = (b.width - TextWidth(title, Alphabet::kSmall, 3)) / 2;
        Write(b, title, x, b.height / 8, Alphabet::kSmall, 3, RampId::kGold, 0, 7);
    }
}

Bitmap Paint(const Picture& p, const std::string& name) {
    Bitmap b(p.width, p.height);
    const std::string_view text = p.text;
    const uint32_t seed = static_cast<uint32_t>(std::hash<std::string>{}(name)&0xFFFF);
    switch (p.art) {
        case Art::kTopBar:
            DrawTopBar(b);
            break;
        case Art::kBottomBar:
            DrawBottomBar(b);
            break;
        case Art::kTrough:
            b = Plaque(b.width, b.height, RampId::kSteel, 0.45f, false, 1, 3);
            Inset(b, 0, 1, b.width, b.height - 2, RampId::kNight, 0.35f, true, 4);
            break;
        case Art::kDigit:
            DrawDigit(b, p.variant, text);
            break;
        case Art::kSegment:
        case Art::kKey:
        case Art::kAmmo:
        case Art::kPower:
            DrawIcon(b, p.art, p.variant, text == "v");
            break;
        case Art::kPortrait:
            DrawPortrait(b, p.variant, text == "grim", text == "head", p.form);
            break;
        case Art::kFragCell:
            DrawFragCell(b, p.variant, text);
            break;
        case Art::kLabel:
            DrawLabel(b, text, p.variant);
            break;
        case Art::kTallyBar:
            b = Plaque(b.width, b.height, RampId::kNight, 0.4f, false, 2, 12);
            Rect(b, 0, b.height - 1, b.width, 1, RampColor(RampId::kGold, 4));
            break;
        case Art::kTile: {
            b = Landscape(64, 64, Scene::kStone, 21);
            for (uint8_t& c : b.pixels)
                c = RampColor(RampId::kGrey, std::min(15, (c - 1) * 16 / 15 + 4));
            break;
        }
        case Art::kWindow:
            DrawWindow(b, p.variant);
            break;
        case Art::kScene:
            DrawScene(b, static_cast<Scene>(p.variant), text, seed);
            break;
        case Art::kPage:
            DrawPage(b, text, p.variant);
            break;
        case Art::kCursor:
            DrawCursor(b, p.variant);
            break;
        case Art::kButton:
            Ball(b, 8, 8, 6.5f, RampId::kSteel, 2);
            Ball(b, 8, 8, 4, p.variant ? RampId::kGreen : RampId::kSlate, p.variant ? 0 : 8);
            break;
        case Art::kKnob:
            b = Plaque(b.width, b.height, p.variant == 2 ? RampId::kRed : RampId::kGold, 0.6f,
                       false, 2, 13);
            break;
        case Art::kEmblem:
            DrawEmblem(b, p.variant);
            break;
        case Art::kLogo:
            DrawLogo(b, text, p.variant);
            break;
        case Art::kHat:
            DrawHat(b, p.variant);
            break;
        case Art::kLoadingBar:
            DrawLoadingBar(b);
            break;
        case Art::kLed:
            Rect(b, 0, 0, 3, 3, p.variant ? kFirstBright + 4 : kFirstBright + 1);
            Rect(b, 3, 0, 1, 3, RampColor(RampId::kNight, 4));
            break;
        case Art::kDifficulty:
            DrawDifficulty(b, p.variant);
            break;
        case Art::kFigure:
            DrawFigure(b, p.variant);
            break;
        case Art::kMessageFrame:
            DrawMessageFrame(b);
            break;
        case Art::kBoardTexture:
            DrawBoard(b);
            break;
        case Art::kCaption:
        case Art::kHelpLine:
        case Art::kNone:
            break;
    }
    // A full-screen background is drawn opaque: no hole may show what was there before.
    if (p.form == Form::kPatch && p.width == kScreenW && p.height == kScreenH &&
        p.art == Art::kScene) {
        for (uint8_t& c : b.pixels) c = c == kTransparent ? 0 : c;
    }
    return b;
}

Bytes Encode(const Picture& p, const Bitmap& b) {
    switch (p.form) {
        case Form::kPlanar:
            return EncodePlanar(b);
        case Form::kPatch:
        case Form::kIntensity:
            return EncodeScreenPatch(b);
        case Form::kColumns:
            return EncodeColumns(b);
        case Form::kCompressed:
            return EncodeCompressed(b);
        case Form::kPalette:
            return EncodeGamePalette();
        case Form::kBoard: {
            Bytes out(8, 0);
            out[0] = static_cast<uint8_t>(b.width), out[1] = static_cast<uint8_t>(b.width >> 8);
            out[2] = static_cast<uint8_t>(b.height);
            const auto columns = ColumnMajor(b);
            out.insert(out.end(), columns.begin(), columns.end());
            return out;
        }
        case Form::kMarker:
            return {};
    }
    return {};
}

// Every picture with its name, in the archive's order.
std::vector<std::pair<std::string, Picture>> AllPictures() {
    std::vector<std::pair<std::string, Picture>> all;
    auto add = [&](const Picture& p) { all.emplace_back(p.name, p); };
    auto run = [&](const Run& r) {
        for (int k = 0; k < r.count; ++k) {
            Picture p = r.first;
            p.variant += k;
            all.emplace_back(NumberedName(r.first.name, k), p);
        }
    };
    for (const Picture& p : kStatusBar) add(p);
    for (const Run& r : kStatusRuns) run(r);
    for (const Picture& p : kAmmo) add(p);
    for (const Picture& p : kTally) add(p);
    for (const Picture& p : kMenu) add(p);
    for (const Run& r : kMenuRuns) run(r);
    for (size_t i = 0; i < std::size(kHelpLines); ++i) {
        all.emplace_back("info" + std::to_string(i + 1),
                         Picture{"", Form::kPatch, 280, 8, Art::kHelpLine,
                                 i == 0 ? kHelpLineClearLeft : 0, kHelpLines[i]});
    }
    for (const Caption& c : kCaptions) {
        const int w = TextWidth(c.text, Alphabet::kSmall, c.scale) + 2;
        all.emplace_back(c.name, Picture{"", Form::kIntensity, w, 7 * c.scale + 1, Art::kCaption,
                                         c.scale, c.text});
    }
    for (const Picture& p : kFigures) add(p);
    for (const Picture& p : kScreens) add(p);
    return all;
}

Bitmap PaintNamed(const std::string& name, const Picture& p) {
    if (p.art == Art::kCaption) {
        Bitmap b(p.width, p.height);
        WriteIntensity(b, p.text, 0, 0, Alphabet::kSmall, p.variant, 21, 13);
        return b;
    }
    if (p.art == Art::kHelpLine) {
        Bitmap b(p.width, p.height);
        const int left = p.variant;  // columns kept clear at the left
        const int x = left + (b.width - left - TextWidth(p.text, Alphabet::kSmall)) / 2;
        Write(b, p.text, x, 0, Alphabet::kSmall, 1, RampId::kGold, 1, 7);
        return b;
    }
    return Paint(p, name);
}

std::string Upper(std::string_view s) {
    std::string u(s.substr(0, 8));
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

}  // namespace

void AddScreens(Archive& archive) {
    for (const auto& [name, p] : AllPictures()) {
        if (p.form == Form::kMarker) {
            archive.Marker(name);
            continue;
        }
        archive.Add(name, Encode(p, PaintNamed(name, p)));
    }
}

std::optional<Bitmap> PreviewScreenLump(const Lump& lump) {
    if (auto font = PreviewFont(lump)) return font;
    const Bytes& d = lump.data;
    // the films' backgrounds: a column picture after its size and origin
    if (lump.name.rfind("MV", 0) == 0 && d.size() >= 8) {
        const int w = d[0] | d[1] << 8, h = d[2] | d[3] << 8;
        if (d.size() == 8u + static_cast<size_t>(w) * h) {
            Bitmap b(w, h);
            for (int x = 0; x < w; ++x) {
                for (int y = 0; y < h; ++y) b.At(x, y) = d[8 + static_cast<size_t>(x) * h + y];
            }
            return b;
        }
    }
    for (const auto& [name, p] : AllPictures()) {
        if (Upper(name) != lump.name) continue;
        switch (p.form) {
            case Form::kPlanar: {
                Bitmap b(d[0] * 4, d[1]);
                size_t at = 2;
                for (int plane = 0; plane < 4; ++plane) {
                    for (int y = 0; y < b.height; ++y) {
                        for (int x = plane; x < b.width; x += 4) b.At(x, y) = d[at++];
                    }
                }
                return b;
            }
            case Form::kPatch:
            case Form::kIntensity: {
                auto patch = DecodePatch(d, false);
                if (!patch) return std::nullopt;
                if (p.form == Form::kIntensity) {
                    for (uint8_t& c : patch->image.pixels) {
                        if (c != kTransparent)
                            c = RampColor(RampId::kTan, std::clamp(24 - c, 0, 15));
                    }
                }
                return patch->image;
            }
            case Form::kCompressed:
            case Form::kBoard:
            case Form::kColumns:
                return PaintNamed(name, p);
            default:
                return std::nullopt;
        }
    }
    return std::nullopt;
}

void AddFontsAndScreens(Archive& archive, const Paths&) {
    AddFonts(archive);
    AddScreens(archive);
    AddMovies(archive);
}

}  // namespace zorv::mkdata
