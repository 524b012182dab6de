/*
 * Lays out the catalogue of screen pictures as constant tables and flattens them into one ordered
 * list of names and painting orders. A table row gives the storage form, the size, the kind of
 * art, and a variant and text whose sense depends on that art. AllPictures walks the tables in a
 * fixed sequence, expanding numbered runs through NumberedName and working out caption sizes and
 * help-line margins as it goes. Nothing is painted here and nothing is sorted or checked for
 * repeated names, so a row's place in its table decides its place in the result.
 */
#include "screen_pictures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "generators.h"
#include "glyphs.h"
#include "materials.h"
#include "palette.h"
#include "screen_art.h"

namespace zorv::mkdata {
namespace {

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
    // The pattern the whole run is copied from. Its name must end in digits, because NumberedName
    // hands the trailing part to std::stoi, which throws on an empty string. Its variant belongs
    // to the first picture and rises by one with each later one, whatever number the name starts
    // at.
    Picture first;
    // How many pictures the run gives, the first included: botpic0 with 6 ends at botpic5.
    int count;
};

// The number in the name and the variant start independently. botpic0 begins at variant -1, which
// DrawFragCell leaves without a face, so botpic1 to botpic5 show characters 0 to 4; window1 begins
// at 1 because DrawWindow counts its pieces from 1. A count must not exceed what the painter can
// index: key1 to key4 use up the four colours DrawIcon has for keys.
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

// The digits in a first name also set the padding: cursor01 runs to cursor09 and QUIT01 to QUIT11
// in two digits, while NEWG1 grows from NEWG9 to NEWG10. The NEWG pictures carry variants 0 to 15,
// which DrawDifficulty splits into four groups of four, with one to four skulls in each. The
// PLAYER portraits are planar and so keep square corners in DrawPortrait.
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
// A line's place here makes its name: the first becomes info1, the ninth info9. Inserting or
// dropping a line renames all that follow, so the slider text has to stand twice to serve both
// info2 and info4. Each line has to fit one row of a picture 280 wide, and the first has just the
// 280 - 88 = 192 columns left beside the level's name.
constexpr const char* kHelpLines[] = {
    "Enter selects   Esc goes back",
    "Left and right slide   Enter keeps it",
    "Move the stick, press a button   Esc cancels",
    "Left and right slide   Enter keeps it",
    "Press the key or button for this control",
    "Press any key to go on",
    "Arrows choose   Enter toggles   Esc goes back",
    "Enter loads or saves   Delete erases a game",
    "Arrows choose your colour   Enter keeps it",
};

// Menu captions: a picture for each item of the pages that draw pictures instead of texts.
struct Caption {
    const char* name;
    // Its length decides the picture's width, which AllPictures measures with TextWidth, so a text
    // can be changed without touching any size.
    const char* text;
    // Also sets the height, 7 * scale + 1: 8 rows at scale 1, 15 at scale 2.
    int scale;  // 2 for the large menu font
};

// Captions with the same text still need a row for each name, as with the four sets of difficulty
// names. In the battle caption the space after \x81 matters: a hex escape swallows every hex digit
// that follows it, so a letter from A to F put directly behind it would change the character.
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

// Adds k to the first name's number and keeps the name's own count of digits with leading zeros:
// cursor01 with k = 3 gives cursor04, QUIT01 with k = 10 gives QUIT11. A number that outgrows the
// width simply gets longer, so NEWG1 with k = 9 gives NEWG10.
std::string NumberedName(std::string_view first, int k) {
    // Walks back from the end to the first of the trailing digits, index 6 for cursor01; digits
    // earlier in a name are left alone. The cast to unsigned char is needed because isdigit is
    // undefined for negative values, which a plain char may hold.
    size_t digits = first.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(first[digits - 1]))) --digits;
    const std::string number = std::to_string(std::stoi(std::string(first.substr(digits))) + k);
    const size_t width = first.size() - digits;
    // Both sizes are unsigned, so the test has to come before the subtraction: for NEWG10 the
    // width is 1 and the number 2 long, and 1 - 2 would wrap to an enormous count of zeros.
    return std::string(first.substr(0, digits)) +
           std::string(number.size() < width ? width - number.size() : 0, '0') + number;
}

}  // namespace

// Every picture with its name, in the archive's order.
std::vector<std::pair<std::string, Picture>> AllPictures() {
    std::vector<std::pair<std::string, Picture>> all;
    auto add = [&](const Picture& p) { all.emplace_back(p.name, p); };
    // Expands one run in place, so its pictures lie next to each other in the list, in the order
    // of their numbers.
    auto run = [&](const Run& r) {
        for (int k = 0; k < r.count; ++k) {
            // A copy, since the tables are constant. It keeps the first picture's name throughout,
            // so within a run the string in the pair is what tells the names apart; PaintNamed
            // takes that string as a separate argument.
            Picture p = r.first;
            // The painters pick their subject from this: tmnum0 at variant 0 draws the digit 0,
            // and k = 7 makes it tmnum7 with the digit 7.
            p.variant += k;
            all.emplace_back(NumberedName(r.first.name, k), p);
        }
    };
    // The sequence of the loops from here down is the order of the result. Moving a table or a row
    // moves its pictures for whatever finds them by position, such as the ammunition pictures
    // counted from INF_B.
    for (const Picture& p : kStatusBar) add(p);
    for (const Run& r : kStatusRuns) run(r);
    for (const Picture& p : kAmmo) add(p);
    for (const Picture& p : kTally) add(p);
    for (const Picture& p : kMenu) add(p);
    for (const Run& r : kMenuRuns) run(r);
    for (size_t i = 0; i < std::size(kHelpLines); ++i) {
        // The names count from 1 while i counts from 0. For this art the variant is the number of
        // columns PaintNamed keeps clear at the left, so the first line gets 88 and the rest 0,
        // which centres them over the full 280.
        all.emplace_back("info" + std::to_string(i + 1),
                         Picture{"", Form::kPatch, 280, 8, Art::kHelpLine,
                                 i == 0 ? kHelpLineClearLeft : 0, kHelpLines[i]});
    }
    for (const Caption& c : kCaptions) {
        // Two columns more than the lettering. The text is measured with the same alphabet and
        // scale that PaintNamed writes it in; if the two parted, the caption would no longer match
        // its picture's width.
        const int w = TextWidth(c.text, Alphabet::kSmall, c.scale) + 2;
        // The scale goes into the variant, where PaintNamed looks for it.
        all.emplace_back(c.name, Picture{"", Form::kIntensity, w, 7 * c.scale + 1, Art::kCaption,
                                         c.scale, c.text});
    }
    for (const Picture& p : kFigures) add(p);
    // Also brings in markers and palettes, which are 0 by 0 with no art. They keep their places
    // like pictures, so ORDRSTRT and ORDRSTOP enclose the frame and pages listed between them, and
    // a reader of the list must go by the form before expecting pixels.
    for (const Picture& p : kScreens) add(p);
    return all;
}

}  // namespace zorv::mkdata
