/*
 * Runs the options pages as blocking loops over static item tables: a page is drawn, HandleMenu
 * gives back the chosen row, and the row number picks the setting to change. Toggle pages, choice
 * pages and sliders each share one drawing and running routine, driven by small records of
 * pointers. A page that closes redraws the page it came from or leaves that to its caller, and
 * some also leave a value in handlewhich for the menu loop above.
 */
#include <array>
#include <iterator>

#include "audiolib/fx_man.h"
#include "audiolib/music.h"
#include "base/wad.h"
#include "gfx/video.h"
#include "menus/control_panel.h"
#include "menus/menu_board.h"
#include "menus/message_box.h"
#include "menus/options.h"
#include "menus/violence_lock.h"
#include "platform/platform.h"
#include "state/settings.h"

namespace zorv {

namespace {

CP_itemtype ControlMMenu[] = {
    {CP_CursorLocation, "cntl", 'C', CP_Control}, {CP_Active, "uopt", 'U', CP_OptionsMenu},
    {CP_Active, "euopt", 'E', CP_ExtOptionsMenu}, {CP_Active, "muvolumn", 'M', MusicVolume},
    {CP_Active, "fxvolumn", 'S', FXVolume},
};
CP_iteminfo ControlMItems = {32, 40, std::size(ControlMMenu), 0, 32, nullptr, mn_largefont};

CP_MenuNames OptionsNames[] = {"AUTO DETAIL ADJUST", "LIGHT DIMINISHING",  "BOBBIN'",
                               "FLOOR AND CEILING",  "DOUBLE-CLICK SPEED", "MENU FLIP SPEED",
                               "DETAIL LEVELS",      "VIOLENCE LEVEL",     "SCREEN SIZE"};
// The first four rows must keep the order of kUserToggles, since the row number is the index of
// the toggle. The rows after them have routines of their own.
CP_itemtype OptionsMenu[] = {
    {CP_CursorLocation, "autoadj", 'A', nullptr},
    {CP_Active, "lightdim", 'L', nullptr},
    {CP_Active, "bobbin", 'B', nullptr},
    {CP_Active, "fandc", 'F', nullptr},
    {CP_Active, "double", 'D', CP_DoubleClickSpeed},
    {CP_Active, "menuspd", 'M', MenuFlipSpeed},
    {CP_Active, "detail", 'D', CP_DetailMenu},
    {CP_Active, "vlevel", 'V', CP_ViolenceMenu},
    {CP_Active, "", 'S', CP_ScreenSize},
};
CP_iteminfo OptionsItems = {20, 16, std::size(OptionsMenu), 0, 43, OptionsNames, mn_largefont};
static_assert(std::size(OptionsNames) == std::size(OptionsMenu));

CP_MenuNames ExtOptionsNames[] = {"MOUSELOOK", "INVERSE MOUSE", "CROSS HAIR", "JUMPING",
                                  "FULLSCREEN"};
CP_itemtype ExtOptionsMenu[] = {
    {CP_CursorLocation, "", 'M', nullptr}, {CP_Active, "", 'I', nullptr},
    {CP_Active, "", 'C', nullptr},         {CP_Active, "", 'J', nullptr},
    {CP_Active, "", 'F', nullptr},
};
CP_iteminfo ExtOptionsItems = {20,          16, std::size(ExtOptionsMenu), 0, 43, ExtOptionsNames,
                               mn_largefont};

CP_MenuNames DetailMenuNames[] = {"LOW DETAIL", "MEDIUM DETAIL", "HIGH DETAIL"};
// The row number is the value stored in DetailLevel, so choosing HIGH DETAIL stores 2.
CP_itemtype DetailMenu[] = {
    {CP_CursorLocation, "lowdtl", 'L', nullptr},
    {CP_Active, "meddtl", 'M', nullptr},
    {CP_Active, "hidtl", 'H', nullptr},
};
CP_iteminfo DetailItems = {32, 64, std::size(DetailMenu), 0, 43, DetailMenuNames, mn_largefont};

// A row of the toggle pages: whether its setting is on, and how choosing it changes it.
struct Toggle {
    bool (*on)();
    void (*flip)();
};

// The second row is turned round: it reads LIGHT DIMINISHING while the variable is fulllight. With
// fulllight at 0 the button is on, and choosing the row makes fulllight 1 and the button off.
constexpr Toggle kUserToggles[] = {
    {[] { return AutoDetailOn != 0; }, [] { AutoDetailOn = !AutoDetailOn; }},
    {[] { return fulllight == 0; }, [] { fulllight = !fulllight; }},
    {[] { return BobbinOn != 0; }, [] { BobbinOn = !BobbinOn; }},
    {[] { return fandc != 0; }, [] { fandc = !fandc; }},
};

// inverse_mouse holds a sign instead of 0 or 1: -1 shows as on, and choosing the row turns 1 into
// -1 and other values into 1.
constexpr Toggle kExtToggles[] = {
    {[] { return usemouselook != 0; }, [] { usemouselook = !usemouselook; }},
    {[] { return inverse_mouse == -1; }, [] { inverse_mouse = inverse_mouse == 1 ? -1 : 1; }},
    {[] { return iG_aimCross != 0; }, [] { iG_aimCross = !iG_aimCross; }},
    {[] { return usejump != 0; }, [] { usejump = !usejump; }},
    {[] { return sdl_fullscreen != 0; },
     [] {
         // The setting follows only when the switch succeeds, so that the button doesn't show a
         // mode the screen is not in.
         if (platform::ToggleFullScreen()) sdl_fullscreen = !sdl_fullscreen;
     }},
};
static_assert(std::size(kExtToggles) == std::size(ExtOptionsMenu));

constexpr int32_t kToggleButtonX = 42;

// Draws the buttons from the settings themselves, so it serves both a new page and one whose
// setting has just flipped. Row r sits at info.y - 1 plus r font heights, so a page at y 16 has
// its first button at 15.
void DrawToggleButtons(const CP_iteminfo& info, const CP_itemtype* items, const Toggle* toggles,
                       int32_t count) {
    const int32_t on = W_GetNumForName("snd_on");
    const int32_t off = W_GetNumForName("snd_off");
    for (int32_t row = 0; row < count; row++) {
        if (items[row].active == CP_Active3) continue;
        const int32_t y = info.y - 1 + row * FontSize[info.fontsize];
        EraseMenuBufRegion(kToggleButtonX, y, 16, 16);
        DrawMenuBufItem(kToggleButtonX, y, toggles[row].on() ? on : off);
    }
}

// A page of toggle rows, some rows maybe leading to routines of their own.
struct TogglePage {
    CP_iteminfo* info;
    CP_itemtype* items;
    const char* title;
    const Toggle* toggles;
    int32_t count;
};

const TogglePage kUserPage{&OptionsItems, OptionsMenu, "User Options", kUserToggles,
                           std::size(kUserToggles)};
const TogglePage kExtPage{&ExtOptionsItems, ExtOptionsMenu, "Extended User Options", kExtToggles,
                          std::size(kExtToggles)};

// Builds the page in the alternate buffer, which FlipMenuBuf shows at the end, so the drawing has
// to stay between the two calls.
void DrawTogglePage(const TogglePage& page) {
    MenuNum = MENU_ORDINARY;
    SetAlternateMenuBuf();
    ClearMenuBuf();
    SetMenuTitle(page.title);
    MN_GetCursorLocation(page.info, page.items);
    DrawMenu(page.info, page.items);
    DrawToggleButtons(*page.info, page.items, page.toggles, page.count);
    DisplayInfo(INFO_MENU);
    FlipMenuBuf();
}

void RunTogglePage(const TogglePage& page) {
    DrawTogglePage(page);
    for (;;) {
        const int32_t which = HandleMenu(page.info, page.items, nullptr);
        if (which == MENU_ESCAPED) break;
        // Rows from count on have no toggle. The test keeps rows 4 to 8 of the user options from
        // reading past the end of kUserToggles.
        if (which >= 0 && which < page.count) {
            page.toggles[which].flip();
            DrawToggleButtons(*page.info, page.items, page.toggles, page.count);
        }
    }
    DrawControlMenu();
}

// What a slider page shows after it closes.
enum class After { options_menu, user_options, caller };

struct Slider {
    int32_t* value;
    int32_t lower, upper, step;
    int32_t x, width;
    const char* knob;
    const char* title;
    const char* left;
    const char* right;
    menuptr live;   // called with each new value, or null
    bool reversed;  // shows 55 minus the setting, so that the right end is fast
    After after;
};

constexpr int32_t kSliderY = 81;
// The sum of the two ends, 5 and 50, so a mirrored value stays in range: 5 shows as 50 and 50 as
// 5.
constexpr int32_t kReversedSum = 55;

// Edits a copy and stores it once SliderMenu returns; until then only the live routine hears of
// new values. SliderMenu takes the upper end before the lower, the other way round from Slider.
// The mirroring is its own inverse: a setting of 20 shows as 35, and a knob left at 41 stores 14.
void RunSlider(const Slider& s) {
    int32_t value = s.reversed ? kReversedSum - *s.value : *s.value;
    SliderMenu(&value, s.upper, s.lower, s.x, kSliderY, s.width, s.step, s.knob, s.live, s.title,
               s.left, s.right);
    *s.value = s.reversed ? kReversedSum - value : value;
    switch (s.after) {
        case After::options_menu:
            DrawControlMenu();
            break;
        case After::user_options:
            handlewhich = MENU_SUBPAGE;
            DrawOptionsMenu();
            break;
        case After::caller:
            handlewhich = MENU_SUBPAGE;
            break;
    }
}

}  // namespace

void DrawControlMenu() {
    MenuNum = MENU_ORDINARY;
    const boolean inplace = BeginMenuPage();
    ClearMenuBuf();
    SetMenuTitle("Options");
    MN_GetCursorLocation(&ControlMItems, ControlMMenu);
    DrawMenu(&ControlMItems, ControlMMenu);
    DisplayInfo(INFO_MENU);
    ShowMenuPage(inplace);
    numdone++;
}

void CP_ControlMenu(int32_t) {
    DrawControlMenu();
    while (HandleMenu(&ControlMItems, ControlMMenu, nullptr) != MENU_ESCAPED) {
    }
    handlewhich = MENU_SUBPAGE;
}

// Draws the page without running it. Subpages call this on closing, to put their parent back on
// the screen.
void DrawOptionsMenu() {
    DrawTogglePage(kUserPage);
}

void DrawOptionsButtons() {
    DrawToggleButtons(OptionsItems, OptionsMenu, kUserToggles, std::size(kUserToggles));
}

void DrawExtOptionsButtons() {
    DrawToggleButtons(ExtOptionsItems, ExtOptionsMenu, kExtToggles, std::size(kExtToggles));
}

void CP_OptionsMenu(int32_t) {
    RunTogglePage(kUserPage);
}

void CP_ExtOptionsMenu(int32_t) {
    RunTogglePage(kExtPage);
}

void DrawChoicePage(const ChoicePage& page, int32_t value) {
    MenuNum = MENU_ORDINARY;
    SetAlternateMenuBuf();
    ClearMenuBuf();
    SetMenuTitle(page.title);
    MN_DrawButtons(page.info, page.items, value, OptionNums);
    MN_GetActive(page.info, page.items, value, OptionNums);
    if (page.decorate) page.decorate();
    DrawMenu(page.info, page.items);
    DisplayInfo(INFO_MENU);
    FlipMenuBuf();
}

void RunChoicePage(const ChoicePage& page, int32_t& value) {
    for (;;) {
        const int32_t which = HandleMenu(page.info, page.items, nullptr);
        if (which == MENU_ESCAPED) break;
        // Other negative results and rows out of range are dropped before they can reach the
        // setting.
        if (which < 0 || which >= page.info->amount) continue;
        // The setting changes at once, so Escape keeps the last choice and doesn't restore the one
        // before.
        value = which;
        // The old row is no longer known, so every row is wiped before the new button is drawn.
        // The offset of 27 has to agree with where MN_DrawButtons puts its buttons; on the detail
        // page it gives x 59.
        for (int32_t i = 0; i < page.info->amount; i++)
            EraseMenuBufRegion(page.info->x + 27,
                               page.info->y - 1 + i * FontSize[page.info->fontsize], 16, 16);
        MN_DrawButtons(page.info, page.items, value, OptionNums);
    }
}

void DrawDetailMenu() {
    DrawChoicePage({&DetailItems, DetailMenu, "Detail Menu", nullptr}, DetailLevel);
}

void CP_DetailMenu(int32_t) {
    DrawDetailMenu();
    RunChoicePage({&DetailItems, DetailMenu, "Detail Menu", nullptr}, DetailLevel);
    handlewhich = 10;
    DrawOptionsMenu();
}

void MouseSensitivity(int32_t) {
    RunSlider({&mouseadjustment, 0, 11, 1, 21, 240, "block1", "Mouse Sensitivity", "Slow", "Fast",
               nullptr, false, After::caller});
}

void DoThreshold(int32_t) {
    RunSlider({&threshold, 1, 15, 1, 44, 194, "block2", "Adjust Threshold", "Small", "Large",
               nullptr, false, After::caller});
}

// Each new value goes to MUSIC_SetVolume while the slider moves, but MUvolume itself changes only
// when the page closes.
void MusicVolume(int32_t) {
    RunSlider({&MUvolume, 0, 254, 8, 33, 225, "block3", "Music Volume", "Low", "High",
               [](int32_t v) { MUSIC_SetVolume(v); }, false, After::options_menu});
}

void FXVolume(int32_t) {
    RunSlider({&FXvolume, 0, 254, 8, 33, 225, "block3", "Sound Volume", "Low", "High",
               [](int32_t v) { FX_SetVolume(v); }, false, After::options_menu});
}

void CP_DoubleClickSpeed(int32_t) {
    RunSlider({&DoubleClickSpeed, 5, 50, 3, 31, 225, "block1", "Double-Click Speed", "Slow", "Fast",
               nullptr, true, After::user_options});
}

void MenuFlipSpeed(int32_t) {
    RunSlider({&Menuflipspeed, 5, 50, 3, 31, 225, "block1", "Menu Flip Speed", "Slow", "Fast",
               nullptr, true, After::user_options});
    // RunSlider has left MENU_SUBPAGE here, so this has to come after it.
    handlewhich = 10;
}

void CP_ScreenSize(int32_t) {
    RunSlider({&viewsize, 0, 10, 1, 33, 225, "block1", "Screen Size", "Small", "Large", nullptr,
               false, After::user_options});
}

}  // namespace zorv
