/*
 * Lets the players view and change the options of the current battle mode. CP_BattleOptions runs
 * the list of options; an item there opens either a value page, where one number out of a fixed
 * set is stored, or the radical page, where switches are flipped. All value pages share one
 * routine, one table and one set of menu arrays, with currentpage telling which page is up.
 * Choices go through ModeOptions straight into BATTLE_Options, so they count at once and leaving a
 * page undoes nothing. Each page redraws its parent before it returns. ShowBattleOptions turns the
 * stored numbers back into words for the summary.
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

// The band that DrawDescriptionLine erases before each new text, x 25 to 287 and y 4 to 14. A
// description has to fit inside it, or its ends would stay on the page when the next one is drawn.
constexpr int32_t kDescriptionX = 25, kDescriptionY = 4, kDescriptionW = 262, kDescriptionH = 10;
constexpr int32_t kWarningColour = 241;

// The font has to be set first, because VW_MeasurePropString takes no font argument and measures
// with CurrentFont.
void CentredTiny(int32_t y, const char* text) {
    CurrentFont = tinyfont;
    int32_t w = 0, h = 0;
    VW_MeasurePropString(text, w, h);
    DrawMenuBufPropString((MENUBUFWIDTH - w) / 2, y, text);
}

// The description of `item` from a page's table.
void DrawOptionDescription(const char* const* table, int32_t amount, int32_t item) {
    // An item outside the table leaves the line that is already shown.
    if (item >= 0 && item < amount) DrawDescriptionLine(table[item]);
}

// Shadowed intensity text in the tiny font, as the warnings and the summary print it.
void ShadowText(int32_t x, int32_t y, const char* text) {
    // The font is fetched again on every call, since a PU_CACHE block may be thrown out of the
    // zone between two draws.
    IFont = CacheIntensityFont("itnyfont", PU_CACHE);
    // The dark copy goes first, one pixel right and down, so that the coloured text lands on top
    // of it.
    DrawMenuBufIString(x + 1, y + 1, text, 0);
    DrawMenuBufIString(x, y, text, kWarningColour);
}

// Lines are 8 apart from y 79. The seven lines of the ammo warning start at 79 to 127, which
// leaves y 136 free for the extra line that ValueDescription prints; an eighth line would start at
// 135 and run into it.
void DrawWarning(const char* const* lines, int32_t count) {
    for (int32_t i = 0; i < count; i++) ShadowText(32, 79 + 8 * i, lines[i]);
}

// The option pages.
enum { kGravity, kSpeed, kAmmo, kHitPoints, kRadical, kLight, kPointGoal, kDanger, kTimeLimit };
// Declared ahead because BOptMenu takes their addresses, while their bodies need tables that come
// later.
void CP_SpawnControlOptions(int32_t);
void CP_GravityOptions(int32_t);
void CP_SpeedOptions(int32_t);
void CP_AmmoPerWeaponOptions(int32_t);
void CP_HitPointsOptions(int32_t);
void CP_LightLevelOptions(int32_t);
void CP_PointGoalOptions(int32_t);
void CP_DangerOptions(int32_t);
void CP_TimeLimitOptions(int32_t);
CP_MenuNames BOptNames[] = {"GRAVITY",    "SPEED",           "AMMO PER WEAPON",
                            "HIT POINTS", "RADICAL OPTIONS", "LIGHT LEVELS",
                            "POINT GOAL", "DANGER DAMAGE",   "TIME LIMIT"};
// The active states given here are only a start: DrawBattleOptions sets them all again from curpos
// and the battle mode.
CP_itemtype BOptMenu[] = {
    {CP_CursorLocation, "gravity", 'G', CP_GravityOptions},
    {CP_Active, "speed", 'S', CP_SpeedOptions},
    {CP_Active, "ammoper", 'A', CP_AmmoPerWeaponOptions},
    {CP_Active, "hitp", 'H', CP_HitPointsOptions},
    {CP_Active, "radical", 'R', CP_SpawnControlOptions},
    {CP_Active, "lightl", 'L', CP_LightLevelOptions},
    {CP_Active, "pntgoal", 'P', CP_PointGoalOptions},
    {CP_Active, "danger", 'D', CP_DangerOptions},
    {CP_Active, "timel", 'T', CP_TimeLimitOptions},
};
// curpos is kept between visits, so the list opens again on the option last used.
CP_iteminfo BOptItems = {32, 17, std::size(BOptMenu), 0, 24, BOptNames, mn_largefont};
const char* const BattleOptionDescriptions[] = {
    "Adjust the Gravitational Constant of the game universe!",
    "Adjust the top speed for all players in the game",
    "Adjust the amount of ammo in all missile weapons",
    "Adjust the hit points of all players in the game",
    "Radically change the way the game plays",
    "Adjust the light characteristics of the game",
    "Adjust the point goal of the game",
    "Adjust the damage done by environment dangers",
    "Adjust the time limit for the game"};

// The size of the arrays in ValuePage and of the shared menu arrays. Point Goal fills all nine
// places, so a longer page needs this raised.
constexpr int32_t kMaxValues = 9;
// The numbers stored for the items of each page, in the order of its captions. Some stand for a
// rule and not an amount: 0 hit points means by character, a point goal of -2 is random, -1 random
// and not revealed, 0 infinite, danger -1 is normal, and time limit 0 is none. ShowBattleOptions
// tests for the same numbers, so a change here must be made there too.
const int32_t GravityNums[] = {10000, 30000, 250000};
const int32_t SpeedNums[] = {0, 1};
const int32_t AmmoNums[] = {0, 1, 2};
const int32_t HitPointNums[] = {1, 25, 0, 100, 250, 500, 4000};
const int32_t LightNums[] = {0, 1, 2, 3, 4, 5};
const int32_t KillNums[] = {1, 5, 11, 21, 50, 100, -2, -1, 0};
const int32_t DangerNums[] = {1, -1, 30000};
const int32_t TimeLimitNums[] = {1, 2, 5, 10, 21, 30, 99, 0};

// One value page: its items, their values and the field of battle_type they set.
struct ValuePage {
    const char* title;
    int32_t x, y;
    int32_t amount;
    const char* captions[kMaxValues];
    const char* pictures[kMaxValues];
    char keys[kMaxValues];
    const int32_t* nums;
    const char* descriptions[kMaxValues];
};

// Indexed by the page numbers above, so the order matters and the radical options keep an empty
// entry. Within a page the captions, pictures, keys, nums and descriptions run in parallel: item 6
// of Point Goal is RANDOM, and choosing it stores KillNums[6], which is -2.
const ValuePage kValuePages[] = {
    {"Gravity",
     32,
     26,
     3,
     {"LOW", "NORMAL", "HIGH"},
     {"b_low", "b_normal", "b_high"},
     {'L', 'N', 'H'},
     GravityNums,
     {"Similar to gravity on the moon", "Normal Gravity (9.81 m/s^2 !)",
      "Similar to gravity on Jupiter"}},
    {"Speed",
     32,
     60,
     2,
     {"NORMAL", "FAST"},
     {"b_normal", "b_fast"},
     {'N', 'F'},
     SpeedNums,
     {"Player speeds are determined by character",
      "All players can move at the fastest possible speed"}},
    {"Ammo Per Weapon",
     32,
     26,
     3,
     {"ONE", "NORMAL", "GUNFINITY"},
     {"b_one", "b_normal", "b_gunf"},
     {'O', 'N', 'G'},
     AmmoNums,
     {"One piece of ammo per missile weapon", "Normal ammo for all missile weapons",
      "Infinite ammo for all missile weapons"}},
    {"Player Hitpoints",
     32,
     32,
     7,
     {"ONE", "25", "BY CHARACTER", "100", "250", "500", "4000"},
     {"b_one", "b_25", "b_char", "b_100", "b_250", "b_500", "b_4000"},
     {'O', NOHOTKEY, 'C', NOHOTKEY, NOHOTKEY, NOHOTKEY, NOHOTKEY},
     HitPointNums,
     {"One hit point for each player", "25 hit points for each player",
      "Hit points determined by character", "100 hit points for each player",
      "250 hit points for each player (default)", "500 hit points for each player",
      "4000 hit points for each player"}},
    {},  // the radical options have their own page
    {"Light Levels",
     32,
     40,
     6,
     {"DARK", "NORMAL", "BRIGHT", "FOG", "PERIODIC", "LIGHTNING"},
     {"b_dark", "b_normal", "b_bright", "b_fog", "b_period", "b_light"},
     {'D', 'N', 'B', 'F', 'P', 'L'},
     LightNums,
     {"Very dark, cave-like", "Lighting determined by level design", "Full brightness",
      "Bright with fog", "Periodic lighting (voobing)", "Dark with lightning"}},
    {"Point Goal",
     32,
     16,
     9,
     {"1", "5", "11", "21", "50", "100", "RANDOM", "RANDOM BLIND", "INFINITE"},
     {"b_1", "b_5", "b_11", "b_21", "b_50", "b_100", "b_random", "b_randb", "b_inf"},
     {NOHOTKEY, NOHOTKEY, NOHOTKEY, NOHOTKEY, NOHOTKEY, NOHOTKEY, 'R', 'R', 'I'},
     KillNums,
     {"One Point/Kill", "5 Points/Kills", "11 Points/Kills", "21 Points/Kills", "50 Points/Kills",
      "100 Points/Kills", "Random Points/Kills", "Random Points/Kills but goal is not revealed",
      "Infinite Points/Kills"}},
    {"Danger Damage",
     32,
     56,
     3,
     {"LOW", "NORMAL", "KILL"},
     {"b_low", "b_normal", "b_kill"},
     {'L', 'N', 'K'},
     DangerNums,
     {"Environmental dangers' damage is relatively low", "Environmental dangers' damage normal",
      "One touch and you are dead!"}},
    {"Time Limit",
     32,
     24,
     8,
     {"1", "2", "5", "10", "21", "30", "99", "NONE"},
     {"b_1", "b_2", "b_5", "b_10", "b_21", "b_30", "b_99", "vnone"},
     {NOHOTKEY, NOHOTKEY, NOHOTKEY, NOHOTKEY, NOHOTKEY, NOHOTKEY, NOHOTKEY, 'N'},
     TimeLimitNums,
     {"One Minute", "2 Minutes", "5 Minutes", "10 Minutes", "21 Minutes", "30 Minutes",
      "99 Minutes", "No Time Limit"}},
};

// The stored value of page `page` in the mode's options, and storing one.
int32_t PageValue(const battle_type& o, int32_t page) {
    // The unsigned fields are cast to int32_t so that every page can compare its value with an
    // entry of nums, which is signed.
    switch (page) {
        case kGravity:
            return static_cast<int32_t>(o.Gravity);
        case kSpeed:
            return static_cast<int32_t>(o.Speed);
        case kAmmo:
            return static_cast<int32_t>(o.Ammo);
        case kHitPoints:
            return static_cast<int32_t>(o.HitPoints);
        case kLight:
            return static_cast<int32_t>(o.LightLevel);
        case kPointGoal:
            return o.Kills;
        case kDanger:
            return o.DangerDamage;
        case kTimeLimit:
            return static_cast<int32_t>(o.TimeLimit);
        default:
            return 0;
    }
}

// The inverse of PageValue; both switches must cover the same pages. Kills and DangerDamage take
// the signed value, because their pages store negative numbers such as -1. An unknown page stores
// nothing.
void SetPageValue(battle_type& o, int32_t page, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    switch (page) {
        case kGravity:
            o.Gravity = u;
            break;
        case kSpeed:
            o.Speed = u;
            break;
        case kAmmo:
            o.Ammo = u;
            break;
        case kHitPoints:
            o.HitPoints = u;
            break;
        case kLight:
            o.LightLevel = u;
            break;
        case kPointGoal:
            o.Kills = v;
            break;
        case kDanger:
            o.DangerDamage = v;
            break;
        case kTimeLimit:
            o.TimeLimit = u;
            break;
        default:
            break;
    }
}

// The radical options.
struct Toggle {
    const char* caption;
    const char* picture;
    char key;
    uint32_t battle_type::*field;
    const char* description;
};
const Toggle kToggles[] = {
    {"SPAWN DANGERS", "b_danger", 'S', &battle_type::SpawnDangers,
     "Control spawning of environment dangers"},
    {"SPAWN HEALTH", "b_health", 'S', &battle_type::SpawnHealth,
     "Control spawning of health items"},
    {"SPAWN WEAPONS", "b_weap", 'S', &battle_type::SpawnWeapons,
     "Control spawning of missile weapons"},
    {"SPAWN MINES", "b_mines", 'S', &battle_type::SpawnMines,
     "Spawn mines instead of health items"},
    {"RESPAWN ITEMS", "b_rpawn", 'R', &battle_type::RespawnItems,
     "Objects reappear a short time after being picked up"},
    {"WEAPON PERSISTENCE", "b_persis", 'W', &battle_type::WeaponPersistence,
     "Missile weapons remain when picked up"},
    {"RANDOM WEAPONS", "b_rndwpn", 'R', &battle_type::RandomWeapons,
     "Weapons are chosen randomly at the start of the game"},
    {"FRIENDLY FIRE", "b_friend", 'F', &battle_type::FriendlyFire,
     "Killing yourself or a team member counts as a suicide"},
};
constexpr int32_t kToggleCount = std::size(kToggles);
// Positions in kToggles, used by ApplyInactiveToggles to switch lines off. They must follow the
// order of that table.
enum {
    kSpawnDangers,
    kSpawnHealth,
    kSpawnWeapons,
    kSpawnMines,
    kRespawnItems,
    kPersistence,
    kRandomWeapons,
    kFriendlyFire
};

// Shared by all value pages and filled anew by DrawValuePage, so only one value page can be up at
// a time. The amount of 0 is replaced there as well, along with x and y.
CP_MenuNames ValueNames[kMaxValues];
CP_itemtype ValueMenu[kMaxValues];
CP_iteminfo ValueItems = {32, 26, 0, 0, 45, ValueNames, mn_largefont};
// The value page in use. RunValuePage sets it before drawing, since DrawValuePage and the focus
// callbacks get no page argument and read it from here.
int32_t currentpage = 0;

// Filled by CP_SpawnControlOptions each time the page opens; only SpawnItems.curpos carries over
// from the last visit.
CP_MenuNames SpawnNames[kToggleCount];
CP_itemtype SpawnMenu[kToggleCount];
CP_iteminfo SpawnItems = {20, 24, kToggleCount, 0, 35, SpawnNames, mn_largefont};

const char* const kGravityWarning[] = {
    "WARNING: High gravity has an unfortunate side effect in",
    "some levels.  It is possible to jump into an area that is",
    "impossible, or at least extremely difficult to get out",
    "of.  In these situations, the only thing you can do is",
    "kill your character, or find some kindly soul to do it",
    "for you.  If this fails, you'll just have to end your game."};
const char* const kAmmoWarning[] = {"WARNING: Infinite ammo can seriously alter the balance of",
                                    "the game.  We recommend that you only use it occasionally.",
                                    "It tends to only work well on small levels with lots of",
                                    "weapons, where the action is far more intense.  On large",
                                    "levels, you may find it causes people to wait in easily",
                                    "guardable areas and pick off anyone that comes in the room",
                                    "(creating an unfair advantage)."};
// The position of GUNFINITY among the ammo items. It is compared with menu items; the stored value
// is AmmoNums[kGunfinity].
constexpr int32_t kGunfinity = 2;

// Greys out the options that the battle mode leaves no choice in. The item under the cursor can be
// switched off too, for instance when the cursor was left on AMMO PER WEAPON and the mode is now
// Collector, so the caller has to run MN_GetCursorLocation afterwards.
void ApplyInactiveOptions() {
    for (CP_itemtype& item : BOptMenu)
        if (item.active != CP_CursorLocation) item.active = CP_Active;
    auto off = [](int32_t i) { BOptMenu[i].active = CP_Inactive; };
    switch (gamestate.battlemode) {
        case battle_Collector:
            off(kAmmo), off(kPointGoal);
            break;
        case battle_Scavenger:
            off(kPointGoal);
            break;
        case battle_Tag:
            off(kAmmo);
            break;
        case battle_Eluder:
            off(kAmmo), off(kHitPoints), off(kDanger);
            break;
        default:
            break;
    }
}

// Works on SpawnMenu as CP_SpawnControlOptions has just filled it, so it has to run after that
// loop and before DrawMenu.
void ApplyInactiveToggles() {
    for (CP_itemtype& item : SpawnMenu)
        if (item.active != CP_CursorLocation) item.active = CP_Active;
    auto off = [](int32_t i) { SpawnMenu[i].active = CP_Inactive; };
    switch (gamestate.battlemode) {
        case battle_Collector:
            off(kSpawnWeapons), off(kPersistence), off(kRandomWeapons), off(kFriendlyFire);
            break;
        case battle_Scavenger:
        case battle_Deluder:
        case battle_CaptureTheMorvek:
            off(kFriendlyFire);
            break;
        case battle_Tag:
            off(kSpawnWeapons), off(kPersistence), off(kRandomWeapons);
            break;
        case battle_Eluder:
            // This mode leaves only the dangers and the mines open to change, so the loop names
            // the exceptions and not the six lines it switches off.
            for (int32_t i = 0; i < kToggleCount; i++)
                if (i != kSpawnDangers && i != kSpawnMines) off(i);
            break;
        default:
            break;
    }
    // The cursor line may have been switched off above, so its place is looked up again before the
    // caller draws the menu and the description from curpos.
    MN_GetCursorLocation(&SpawnItems, SpawnMenu);
}

void DrawBattleOptionDescription(int32_t item) {
    DrawOptionDescription(BattleOptionDescriptions, std::size(BattleOptionDescriptions), item);
}

// Builds the whole page in the alternate menu buffer and shows it with FlipMenuBuf at the end, so
// anything added to the page belongs between the two. It is also how the subpages bring the list
// back when they close.
void DrawBattleOptions() {
    MenuNum = MENU_ORDINARY;
    SetAlternateMenuBuf();
    ClearMenuBuf();
    SetMenuTitle("Battle Mode Options");
    // Every item is reset first, as the battle mode may have changed since the last draw and an
    // item greyed out for the old mode would otherwise stay so.
    for (CP_itemtype& item : BOptMenu) item.active = CP_Active;
    BOptMenu[BOptItems.curpos].active = CP_CursorLocation;
    ApplyInactiveOptions();
    MN_GetCursorLocation(&BOptItems, BOptMenu);
    DrawBattleModeName(gamestate.battlemode);
    // Read after MN_GetCursorLocation, so that the text belongs to the line where the cursor ended
    // up.
    DrawBattleOptionDescription(BOptItems.curpos);
    DrawMenu(&BOptItems, BOptMenu);
    DisplayInfo(INFO_MENU);
    FlipMenuBuf();
}

// The common body of the focus callbacks, which differ only in name; the page comes from
// currentpage.
void ValueDescription(int32_t item) {
    const ValuePage& page = kValuePages[currentpage];
    DrawOptionDescription(page.descriptions, page.amount, item);
    if (currentpage == kAmmo) {
        // Erased on every move of the cursor, so the extra line shows only while the cursor is on
        // GUNFINITY.
        EraseMenuBufRegion(102, 136, 84, 8);
        if (item == kGunfinity) ShadowText(102, 136, "You have been warned.");
    }
}

// Each value page's focus callback.
void DrawGravityOptionDescription(int32_t item) {
    ValueDescription(item);
}
void DrawSpeedOptionDescription(int32_t item) {
    ValueDescription(item);
}
void DrawAmmoPerWeaponOptionDescription(int32_t item) {
    ValueDescription(item);
}
void DrawHitPointsOptionDescription(int32_t item) {
    ValueDescription(item);
}
void DrawLightLevelOptionDescription(int32_t item) {
    ValueDescription(item);
}
void DrawPointGoalOptionDescription(int32_t item) {
    ValueDescription(item);
}
void DrawDangerDamageOptionDescription(int32_t item) {
    ValueDescription(item);
}
void DrawTimeLimitOptionDescription(int32_t item) {
    ValueDescription(item);
}
// Indexed by page number. The radical options have no entry, because CP_SpawnControlOptions hands
// its own callback to HandleMenu.
const menuptr kDescriptionCallbacks[] = {DrawGravityOptionDescription,
                                         DrawSpeedOptionDescription,
                                         DrawAmmoPerWeaponOptionDescription,
                                         DrawHitPointsOptionDescription,
                                         nullptr,
                                         DrawLightLevelOptionDescription,
                                         DrawPointGoalOptionDescription,
                                         DrawDangerDamageOptionDescription,
                                         DrawTimeLimitOptionDescription};

// Fills the shared menu arrays from the table entry of currentpage, then draws the page with the
// cursor on the item that matches the stored value. RunValuePage must have set currentpage first.
void DrawValuePage() {
    const ValuePage& page = kValuePages[currentpage];
    MenuNum = MENU_ORDINARY;
    SetAlternateMenuBuf();
    ClearMenuBuf();
    SetMenuTitle(page.title);
    if (consoleplayer == 0) DrawBattleModeName(gamestate.battlemode);
    ValueItems.x = page.x;
    ValueItems.y = page.y;
    ValueItems.amount = page.amount;
    for (int32_t i = 0; i < page.amount; i++) {
        std::snprintf(ValueNames[i], sizeof ValueNames[i], "%s", page.captions[i]);
        // The routine is null because a value item opens no further page; RunValuePage acts on the
        // index that HandleMenu returns. The texture name starts empty and is copied in on the
        // next line, as a char array cannot be initialised from a pointer.
        ValueMenu[i] = {CP_Active, "", page.keys[i], nullptr};
        std::snprintf(ValueMenu[i].texture, sizeof ValueMenu[i].texture, "%s", page.pictures[i]);
    }
    // Hunter mode does not offer an unlimited game, so the last item, NONE, is greyed out there.
    if (currentpage == kTimeLimit && gamestate.battlemode == battle_Hunter)
        ValueMenu[page.amount - 1].active = CP_Inactive;
    const int32_t value = PageValue(ModeOptions(), currentpage);
    MN_DrawButtons(&ValueItems, ValueMenu, value, page.nums);
    ValueItems.curpos = MN_GetActive(&ValueItems, ValueMenu, value, page.nums);
    // A stored time limit of 0 in Hunter mode would put the cursor on the greyed NONE item. It
    // goes to the first item, one minute, instead.
    if (ValueMenu[ValueItems.curpos].active == CP_Inactive) {
        ValueItems.curpos = 0;
    }
    ValueMenu[ValueItems.curpos].active = CP_CursorLocation;
    DrawMenu(&ValueItems, ValueMenu);
    ValueDescription(ValueItems.curpos);
    if (currentpage == kGravity) DrawWarning(kGravityWarning, std::size(kGravityWarning));
    if (currentpage == kAmmo) DrawWarning(kAmmoWarning, std::size(kAmmoWarning));
    DisplayInfo(INFO_MENU);
    FlipMenuBuf();
}

// Takes the whole palette to 63, 63, 63 in a single step and back to origpal in ten, so the flash
// comes suddenly and dies away.
void FlashScreen() {
    VL_FadeOut(0, 255, 63, 63, 63, 1);
    VL_FadeIn(0, 255, origpal, 10);
}

// Runs one value page until HandleMenu returns a negative number. Each choice is stored at once
// and the page stays open, so the player can try several values; the last one chosen stands.
void RunValuePage(int32_t pagenum) {
    currentpage = pagenum;
    const ValuePage& page = kValuePages[currentpage];
    DrawValuePage();
    int32_t which;
    do {
        which = HandleMenu(&ValueItems, ValueMenu, kDescriptionCallbacks[currentpage]);
        if (which >= 0 && which < page.amount) {
            battle_type& options = ModeOptions();
            // Read before the new value is stored, because the ammo page has to know what it is
            // changing from.
            const int32_t old = PageValue(options, currentpage);
            SetPageValue(options, currentpage, page.nums[which]);
            if (currentpage == kAmmo) {
                if (which == kGunfinity) {
                    SD_Play(SD_LIGHTNINGSND);
                    ShadowText(102, 136, "You have been warned.");
                    FlashScreen();
                } else if (old == AmmoNums[kGunfinity]) {
                    EraseMenuBufRegion(102, 136, 84, 8);
                    SD_Play(SD_PLAYERTCSND);
                }
            }
            // Moves the button mark to the new choice; the rest of the page is still valid and is
            // not drawn again.
            MN_DrawButtons(&ValueItems, ValueMenu, page.nums[which], page.nums);
        }
    } while (which >= 0);
    MN_DrawButtons(&ValueItems, ValueMenu, PageValue(ModeOptions(), currentpage), page.nums);
    // Each page here that returns to a parent sets this after its own HandleMenu loop has ended
    // and before it redraws the parent.
    handlewhich = MENU_SUBPAGE;
    DrawBattleOptions();
}

void CP_GravityOptions(int32_t) {
    RunValuePage(kGravity);
}
void CP_SpeedOptions(int32_t) {
    RunValuePage(kSpeed);
}
void CP_AmmoPerWeaponOptions(int32_t) {
    RunValuePage(kAmmo);
}
void CP_HitPointsOptions(int32_t) {
    RunValuePage(kHitPoints);
}
void CP_LightLevelOptions(int32_t) {
    RunValuePage(kLight);
}
void CP_PointGoalOptions(int32_t) {
    RunValuePage(kPointGoal);
}
void CP_DangerOptions(int32_t) {
    RunValuePage(kDanger);
}
void CP_TimeLimitOptions(int32_t) {
    RunValuePage(kTimeLimit);
}

void DrawSpawnButtons() {
    const int32_t on = W_GetNumForName("snd_on");
    const int32_t off = W_GetNumForName("snd_off");
    const battle_type& options = ModeOptions();
    // Rows are 14 apart from y 23, so the eighth switch is drawn at 121. Any value other than 0
    // counts as on.
    for (int32_t i = 0; i < kToggleCount; i++)
        DrawMenuBufItem(38, 23 + 14 * i, options.*kToggles[i].field != 0 ? on : off);
}

void SpawnDescription(int32_t item) {
    if (item >= 0 && item < kToggleCount) DrawDescriptionLine(kToggles[item].description);
}

// The radical page. Unlike the value pages it has no set of numbers: choosing a line flips its
// field, and the buttons are drawn again from the stored options.
void CP_SpawnControlOptions(int32_t) {
    for (int32_t i = 0; i < kToggleCount; i++) {
        std::snprintf(SpawnNames[i], sizeof SpawnNames[i], "%s", kToggles[i].caption);
        // The cursor starts where it was left. ApplyInactiveToggles may still move it, so the
        // description further down reads curpos again.
        SpawnMenu[i] = {i == SpawnItems.curpos ? CP_CursorLocation : CP_Active, "", kToggles[i].key,
                        nullptr};
        std::snprintf(SpawnMenu[i].texture, sizeof SpawnMenu[i].texture, "%s", kToggles[i].picture);
    }
    MenuNum = MENU_ORDINARY;
    SetAlternateMenuBuf();
    ClearMenuBuf();
    SetMenuTitle("Radical Options");
    ApplyInactiveToggles();
    DrawSpawnButtons();
    DrawMenu(&SpawnItems, SpawnMenu);
    SpawnDescription(SpawnItems.curpos);
    DisplayInfo(INFO_MENU);
    FlipMenuBuf();
    int32_t which;
    do {
        which = HandleMenu(&SpawnItems, SpawnMenu, SpawnDescription);
        if (which >= 0 && which < kToggleCount) {
            uint32_t& field = ModeOptions().*kToggles[which].field;
            // Brings any nonzero value to 0, and 0 to 1, so after one choice the field holds just
            // 0 or 1.
            field = field != 0 ? 0 : 1;
            DrawSpawnButtons();
        }
    } while (which >= 0);
    handlewhich = MENU_SUBPAGE;
    DrawBattleOptions();
}

}  // namespace

// Returns a reference into BATTLE_Options, so what the pages write lands in the table itself. The
// row follows gamestate.battlemode at the moment of the call, and a mode outside the table is
// brought to its nearest end, so a negative mode uses row 0.
battle_type& ModeOptions() {
    const int32_t mode = std::clamp<int32_t>(gamestate.battlemode, 0, battle_NumBattleModes - 1);
    return BATTLE_Options[mode];
}

// The old text is erased first because the new one is centred and may be shorter, which would
// leave the ends of the old one standing.
void DrawDescriptionLine(const char* text) {
    EraseMenuBufRegion(kDescriptionX, kDescriptionY, kDescriptionW, kDescriptionH);
    CentredTiny(kDescriptionY, text);
}

void CP_BattleOptions(int32_t) {
    // The list must be drawn before HandleMenu, as drawing also settles which items are active.
    // The loop has no body because the work is done by the routines in BOptMenu.
    DrawBattleOptions();
    while (HandleMenu(&BOptItems, BOptMenu, DrawBattleOptionDescription) >= 0) {
    }
    handlewhich = MENU_SUBPAGE;
    ResetFrameClock(0);
    DrawBattleMenu();
}

// Prints the options that BATTLE_GetOptions gives, not those of ModeOptions, as two columns below
// a centred title. The same rows serve both targets; only print and the measuring of the title
// differ.
void ShowBattleOptions(boolean inmenu, int32_t PosX, int32_t PosY) {
    battle_type o{};
    BATTLE_GetOptions(&o);
    // Names begin with mode 1 at index 0, so the mode is held between 1 and kBattleModes before 1
    // is taken off; mode 0 gets the first name.
    const int32_t mode = std::clamp<int32_t>(gamestate.battlemode, 1, kBattleModes);
    char text[80];
    std::snprintf(text, sizeof text, "CURRENT OPTIONS FOR %s", BattleModeNames[mode - 1]);
    CurrentFont = tinyfont;
    // Hides the target from the rows: shadowed text in the menu buffer, or plain text at PrintX
    // and PrintY on the screen in tinyfont.
    auto print = [&](int32_t x, int32_t y, const char* s) {
        if (inmenu) {
            ShadowText(x, y, s);
        } else {
            PrintX = x;
            PrintY = y;
            US_BufPrint(s);
        }
    };
    int32_t w = 0, h = 0;
    if (inmenu) {
        // ShadowText sets IFont only when it draws, so the font has to be set here for the
        // measuring.
        IFont = CacheIntensityFont("itnyfont", PU_CACHE);
        VW_MeasureIntensityPropString(text, w, h);
        // The menu is centred in a width of 288 and the screen in 320: a title 100 wide starts at
        // x 94 in the menu and at 110 on the screen.
        print((288 - w) / 2, PosY, text);
    } else {
        VW_MeasurePropString(text, w, h);
        print((320 - w) / 2, PosY, text);
    }
    auto row = [&](int32_t column, int32_t line, const char* label, const char* value) {
        const int32_t x = PosX + 120 * column, y = PosY + 1 + line * 7;
        print(x, y, label);
        char v[64];
        std::snprintf(v, sizeof v, ": %s", value);
        print(x + 60, y, v);
    };
    auto onoff = [](uint32_t v) { return v != 0 ? "On" : "Off"; };
    char num[32];
    row(0, 1, "Friendly Fire", onoff(o.FriendlyFire));
    row(0, 2, "Weapon Persist", onoff(o.WeaponPersistence));
    row(0, 3, "Random Weapons", onoff(o.RandomWeapons));
    row(0, 4, "Respawn Items", onoff(o.RespawnItems));
    row(0, 5, "Spawn Health", onoff(o.SpawnHealth));
    row(0, 6, "Spawn Weapons", onoff(o.SpawnWeapons));
    row(0, 7, "Spawn Mines", onoff(o.SpawnMines));
    row(0, 8, "Spawn Dangers", onoff(o.SpawnDangers));
    // num is used again for several rows. Each row copies its value before the next number is
    // written, so a row must be printed before num is refilled.
    std::snprintf(num, sizeof num, "%d", static_cast<int>(o.DangerDamage));
    // The three values offered on the Danger Damage page get words; any other value is shown as a
    // number.
    row(0, 9, "Danger Damage",
        o.DangerDamage == 1       ? "Low"
        : o.DangerDamage == 30000 ? "Kill"
        : o.DangerDamage == -1    ? "Normal"
                                  : num);
    char file[40];
    GetMapFileName(file, sizeof file);
    row(0, 10, "Filename", file);

    std::snprintf(num, sizeof num, "%d", static_cast<int>(numplayers));
    row(1, 1, "Players", num);
    std::snprintf(num, sizeof num, "%u", static_cast<unsigned>(o.TimeLimit));
    row(1, 2, "Time Limit", o.TimeLimit == 0 ? "None" : num);
    std::snprintf(num, sizeof num, "%d", static_cast<int>(o.Kills));
    const char* goal = num;
    // In these two modes the point goal cannot be chosen on the options page either, so the stored
    // number is not shown. The special values are tested next, and what is left is printed as a
    // plain number.
    if (gamestate.battlemode == battle_Collector || gamestate.battlemode == battle_Scavenger)
        goal = "?";
    else if (o.Kills == -1)
        goal = "Blind";
    else if (o.Kills == 0)
        goal = "Infinite";
    else if (o.Kills == -2)
        goal = "Random";
    row(1, 3, "Point Goal", goal);
    static const char* const ammo[] = {"One shot", "Normal", "Gunfinity"};
    // The field is unsigned, so the one comparison keeps every stored value inside the list; 3 or
    // more reads as Normal. The light level below is guarded in the same way.
    row(1, 4, "Ammo", o.Ammo < 3 ? ammo[o.Ammo] : "Normal");
    std::snprintf(num, sizeof num, "%u", static_cast<unsigned>(o.HitPoints));
    row(1, 5, "Hit Points", o.HitPoints == 0 ? "Character" : num);
    std::snprintf(num, sizeof num, "%u", static_cast<unsigned>(o.RespawnTime));
    row(1, 6, "Respawn Time", num);
    row(1, 7, "Speed", o.Speed == 1 ? "Fast" : "Normal");
    static const char* const light[] = {"Dark", "Normal", "Bright", "Fog", "Periodic", "Lightning"};
    row(1, 8, "Light", o.LightLevel < 6 ? light[o.LightLevel] : "Normal");
    // Gravity may hold values that the page does not offer. It is called High or Low against
    // NORMALGRAVITY, then compared with the page's own setting for that side: 250000 gives "High",
    // 300000 gives "High+", 10000 gives "Low" and 5000 gives "Low-".
    const uint32_t g = o.Gravity;
    char gravity[16];
    if (g == static_cast<uint32_t>(NORMALGRAVITY)) {
        std::snprintf(gravity, sizeof gravity, "Normal");
    } else {
        const bool high = g >= static_cast<uint32_t>(NORMALGRAVITY);
        const uint32_t reference = high ? 250000u : 10000u;
        std::snprintf(gravity, sizeof gravity, "%s%s", high ? "High" : "Low",
                      g < reference   ? "-"
                      : g > reference ? "+"
                                      : "");
    }
    row(1, 9, "Gravity", gravity);
}

}  // namespace zorv
