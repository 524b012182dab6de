/*
 * Runs the pages that switch input devices on and off, calibrate a joystick and bind keys and
 * buttons to functions. CP_Control draws the device page and acts on the chosen row after each
 * HandleMenu; CP_Custom leads on to the keyboard, mouse and joystick pages. The keyboard page
 * stores a scan code for each function in buttonscan, while the mouse and joystick pages share
 * their routines through ButtonPage and store a function for each button. SetupTables must run
 * before a binding page is drawn, because it fills the rows those pages show.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <span>

#include "base/wad.h"
#include "base/zone.h"
#include "gfx/fonts.h"
#include "gfx/text.h"
#include "input/clock.h"
#include "input/devices.h"
#include "input/joystick.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "menus/control_panel.h"
#include "menus/menu_board.h"
#include "menus/message_box.h"
#include "menus/options.h"
#include "player/buttons.h"
#include "state/settings.h"

namespace zorv {

namespace {

// Rows of CtlMenu, in its order. The first six are the on/off rows and must also match the
// settings array in DrawCtlButtons.
enum : int32_t {
    MOUSEENABLE,
    JOYENABLE,
    USEPORT2,
    PADENABLE,
    SPACEBALLENABLE,
    CYBERMANENABLE,
    THRESHOLD,
    MOUSESENS,
    CUSTOMIZE,
};

// The device rows start inactive, and DrawCtlButtons turns on those whose device is present. Rows
// without a routine are switched by CP_Control; CUSTOMIZE is active from the start, so the cursor
// has at least one row to rest on.
CP_itemtype CtlMenu[] = {
    {CP_Inactive, "ctl_mic", 'M', nullptr},     {CP_Inactive, "ctl_jen", 'J', nullptr},
    {CP_Inactive, "ctl_jp2", 'U', nullptr},     {CP_Inactive, "ctl_gpd", 'G', nullptr},
    {CP_Inactive, "spball", 'S', nullptr},      {CP_Inactive, "cyberman", 'C', nullptr},
    {CP_Inactive, "ctl_thr", 'A', DoThreshold}, {CP_Inactive, "ctl_mse", 'M', MouseSensitivity},
    {CP_Active, "ctl_cus", 'C', CP_Custom},
};
// The cursor starts at -1, no row, until DrawCtlButtons finds the first active one.
CP_iteminfo CtlItems = {19, 16, std::size(CtlMenu), -1, 36, nullptr, mn_largefont};
static_assert(std::size(CtlMenu) == CUSTOMIZE + 1);

CP_itemtype CustomMenu[] = {
    {CP_CursorLocation, "custom1", 'C', CP_Keyboard},
    {CP_Active, "custom2", 'C', CP_Mouse},
    {CP_Active, "custom3", 'C', CP_Joystick},
};
CP_iteminfo CustomItems = {32, 64, std::size(CustomMenu), 0, 24, nullptr, mn_largefont};

struct KeyRow {
    const char* name;
    char letter;
    int32_t button;
};
// The row number ties the tables together: NormalKeyItems.curpos indexes this table,
// NormalKeyNames and NormalKeyMenu alike.
constexpr KeyRow kKeyRows[] = {
    {"LEFT", 'L', di_west},
    {"RIGHT", 'R', di_east},
    {"FORWARD", 'F', di_north},
    {"BACKWARD", 'B', di_south},
    {"RUN", 'R', bt_run},
    {"OPEN", 'O', bt_use},
    {"FIRE", 'F', bt_attack},
    {"STRAFE", 'S', bt_strafe},
    {"STRAFE LEFT", 'S', bt_strafeleft},
    {"STRAFE RIGHT", 'S', bt_straferight},
    {"LOOK/FLY UP", 'L', bt_lookup},
    {"LOOK/FLY DOWN", 'L', bt_lookdown},
    {"AIM", 'A', bt_aimbutton},
    {"AIM UP", 'A', bt_horizonup},
    {"AIM DOWN", 'T', bt_horizondown},
    {"TOGGLE WEAPON", 'D', bt_swapweapon},
    {"DROP WEAPON", 'V', bt_dropweapon},
    {"VOLTE-FACE", 'A', bt_turnaround},
    {"AUTORUN", 'A', bt_autorun},
    {"SEND MESSAGE", 'S', bt_message},
    {"DIRECT MESSAGE", 'D', bt_directmsg},
};
constexpr int32_t kKeyRowCount = std::size(kKeyRows);
// Where the key's name begins in a caption: 19 characters of function name, a tab and a space, 21
// in all, as WriteKeyName lays them out.
constexpr int32_t kKeyNameColumn = 21;
constexpr int32_t kKeyNameBlank = 5;

CP_MenuNames NormalKeyNames[kKeyRowCount];
CP_itemtype NormalKeyMenu[kKeyRowCount];
CP_iteminfo NormalKeyItems = {74, 17, kKeyRowCount, 0, 16, NormalKeyNames, mn_tinyfont};

// The function list's row that unbinds a button.
constexpr int32_t bt_nobutton = NOBUTTON;

struct FunctionRow {
    const char* caption;
    char letter;
    int32_t button;
};
// NONE must stay at row 0, because DrawButtonPage and DefineButton fall back on row 0 for a
// function that is not listed.
constexpr FunctionRow controlorder[] = {
    {"NONE", 'N', bt_nobutton},
    {"LEFT", 'L', di_west},
    {"RIGHT", 'R', di_east},
    {"FORWARD", 'F', di_north},
    {"BACKWARD", 'B', di_south},
    {"RUN", 'R', bt_run},
    {"OPEN", 'O', bt_use},
    {"FIRE", 'F', bt_attack},
    {"STRAFE", 'S', bt_strafe},
    {"STRAFE LEFT", 'S', bt_strafeleft},
    {"STRAFE RIGHT", 'S', bt_straferight},
    {"LOOK/FLY UP", 'L', bt_lookup},
    {"LOOK/FLY DOWN", 'L', bt_lookdown},
    {"AIM", 'A', bt_aimbutton},
    {"AIM UP", 'A', bt_horizonup},
    {"AIM DOWN", 'A', bt_horizondown},
    {"TOGGLE WEAPON", 'T', bt_swapweapon},
    {"DROP WEAPON", 'D', bt_dropweapon},
    {"VOLTE-FACE", 'V', bt_turnaround},
    {"AUTORUN", 'A', bt_autorun},
    {"MAP", 'M', bt_map},
};
constexpr int32_t kFunctionCount = std::size(controlorder);
CP_MenuNames ControlNames[kFunctionCount];
CP_itemtype ControlSelectMenu[kFunctionCount];
CP_iteminfo ControlSelectItems = {106, 17, kFunctionCount, 0, 16, ControlNames, mn_tinyfont};

// Length of the fixed part of a button caption, after which the function's name is written. Both
// forms in BuildButtonCaptions come to it: 15 + 2 for a single click, and 13 + 2 + 2 for
// "DOUBLE-CLICK ", the button and two spaces.
constexpr int32_t kButtonPrefix = 17;
CP_MenuNames MouseBtnNames[NUMMOUSEBINDINGS];
CP_itemtype MouseBtnMenu[NUMMOUSEBINDINGS];
CP_iteminfo MouseBtnItems = {19, 52, NUMMOUSEBINDINGS, 0, 11, MouseBtnNames, mn_8x8font};
CP_MenuNames JoyBtnNames[NUMJOYBINDINGS];
CP_itemtype JoyBtnMenu[NUMJOYBINDINGS];
CP_iteminfo JoyBtnItems = {19, 48, NUMJOYBINDINGS, 0, 11, JoyBtnNames, mn_8x8font};

// A page of button bindings: one row a button, showing the function it presses.
struct ButtonPage {
    CP_iteminfo* info;
    CP_itemtype* items;
    CP_MenuNames* names;
    // A view of the settings array itself, not a copy: writing an element changes the player's
    // binding at once.
    std::span<int32_t> bindings;
    const char* title;
    menuptr define;
    bool gamepad;  // rows of buttons 2 and 3 only while a gamepad is enabled
};

// Set after the first DrawCtlButtons, so that devices are checked once and later draws keep the
// player's choices.
bool devicesdecided = false;

// One-character names of the keys that ExtScanNames leaves out: the typewriter keys by their
// character, two keypad keys by arrow glyphs, and "?" for the rest.
using KeyName = std::array<char, 2>;
constexpr std::array<KeyName, NumCodes> MakeScanNames() {
    std::array<KeyName, NumCodes> names{};
    for (KeyName& n : names) n = {'?', 0};
    constexpr struct {
        int32_t first;
        const char* keys;
    } kRows[] = {
        {2, "1234567890-+"}, {16, "QWERTYUIOP[]|"}, {30, "ASDFGHJKL;\""}, {44, "ZXCVBNM,./"}};
    // Each string covers consecutive scan codes from its first one: 16 is Q, 17 is W and so on.
    // The zero second character makes every entry a C string, which lets IN_GetScanName return its
    // data directly.
    for (const auto& row : kRows)
        for (int32_t i = 0; row.keys[i] != 0; i++) names[row.first + i] = {row.keys[i], 0};
    names[sc_KeypadMinus] = {'\x15', 0};
    names[sc_Keypad5] = {'\x11', 0};
    return names;
}
constexpr std::array<KeyName, NumCodes> ScanNames = MakeScanNames();

void SetupTables() {
    static_assert(std::size(NormalKeyMenu) == kKeyRowCount);
    // Rebuilding sets every row to CP_Active and so wipes the cursor mark; a page has to set the
    // mark again after this call.
    for (int32_t i = 0; i < kKeyRowCount; i++)
        NormalKeyMenu[i] = {CP_Active, "", kKeyRows[i].letter, DefineKey};
    for (int32_t i = 0; i < kFunctionCount; i++) {
        std::snprintf(ControlNames[i], MENUNAMELENGTH, "%s", controlorder[i].caption);
        ControlSelectMenu[i] = {CP_Active, "", controlorder[i].letter, nullptr};
    }
}

void BuildButtonCaptions(CP_MenuNames* names, CP_itemtype* items, int32_t buttons, menuptr define) {
    // The first half of the rows are single clicks, the second half double clicks of the same
    // buttons. With three buttons, rows 0 to 2 are B0 to B2 and rows 3 to 5 are DOUBLE-CLICK B0 to
    // B2.
    for (int32_t i = 0; i < buttons * 2; i++) {
        char label[24];
        const char name[] = {'B', static_cast<char>('0' + i), 0};
        if (i < buttons)
            std::snprintf(label, sizeof label, "%15s  ", name);
        else
            std::snprintf(label, sizeof label, "DOUBLE-CLICK B%c  ", '0' + i - buttons);
        std::snprintf(names[i], MENUNAMELENGTH, "%s", label);
        // A letter of 0 means the row was never filled in. Rows already built are left as they
        // are, with their active state.
        if (items[i].letter == 0) items[i] = {CP_Active, "", i < buttons ? 'B' : 'D', define};
    }
}

int32_t FunctionRowOf(int32_t button) {
    for (int32_t k = 0; k < kFunctionCount; k++)
        if (controlorder[k].button == button) return k;
    // Some key functions have no row in this list, such as bt_message, so callers must handle -1
    // before indexing.
    return -1;
}

void WriteKeyName(int32_t row) {
    const int32_t scan = buttonscan[kKeyRows[row].button];
    // The name is padded or cut to 19 characters so that the key always starts at kKeyNameColumn,
    // where DefineKey blanks it.
    std::snprintf(NormalKeyNames[row], MENUNAMELENGTH, "%-19.19s\t %s", kKeyRows[row].name,
                  IN_GetScanName(scan));
}

ButtonPage MousePage() {
    return {&MouseBtnItems,    MouseBtnMenu,   MouseBtnNames, buttonmouse,
            "Customize Mouse", DefineMouseBtn, false};
}
ButtonPage JoyPage() {
    return {&JoyBtnItems,         JoyBtnMenu,   JoyBtnNames, buttonjoy,
            "Customize Joystick", DefineJoyBtn, true};
}

void DrawButtonPage(const ButtonPage& page) {
    const int32_t rows = static_cast<int32_t>(page.bindings.size());
    BuildButtonCaptions(page.names, page.items, rows / 2, page.define);
    for (int32_t i = 0; i < rows; i++) {
        int32_t k = FunctionRowOf(page.bindings[i]);
        if (k < 0) {
            // Drawing the page also changes the setting: a function the list does not offer is
            // unbound, so that the row's NONE is true.
            page.bindings[i] = NOBUTTON;
            k = 0;
        }
        std::snprintf(page.names[i] + kButtonPrefix, MENUNAMELENGTH - kButtonPrefix, "%s",
                      controlorder[k].caption);
        // The remainder treats a button's single and double click alike. With eight rows, four
        // buttons, the gamepad rows are 2, 3, 6 and 7.
        const bool padrow = i % (rows / 2) >= 2;
        page.items[i].active = page.gamepad && padrow && !joypadenabled ? CP_Inactive : CP_Active;
    }
    int32_t& cur = page.info->curpos;
    // The gamepad may have been switched off since the last visit, leaving the cursor on an
    // inactive row. Row 0 is never a gamepad row, so it can always take the cursor.
    if (cur < 0 || cur >= rows || page.items[cur].active == CP_Inactive) cur = 0;
    page.items[cur].active = CP_CursorLocation;
    MenuNum = MENU_ORDINARY;
    SetAlternateMenuBuf();
    ClearMenuBuf();
    SetMenuTitle(page.title);
    DrawMenu(page.info, page.items);
    DisplayInfo(INFO_MENU);
    FlipMenuBuf();
}

void RunButtonPage(const ButtonPage& page) {
    do {
        // Drawn again before every HandleMenu, so a function just chosen in DefineButton shows in
        // its row.
        DrawButtonPage(page);
    } while (HandleMenu(page.info, page.items, nullptr) != MENU_ESCAPED);
    handlewhich = MENU_SUBPAGE;
    DrawCustomMenu();
}

// The function list for the row under the cursor of `page`.
void DefineButton(const ButtonPage& page) {
    const int32_t row = page.info->curpos;
    int32_t k = FunctionRowOf(page.bindings[row]);
    if (k < 0) k = 0;
    // The list opens with its cursor on the function the button has now, or on NONE if it has none
    // listed.
    MN_MakeActive(&ControlSelectItems, ControlSelectMenu, k);
    MenuNum = MENU_ORDINARY;
    SetAlternateMenuBuf();
    ClearMenuBuf();
    SetMenuTitle("Select Button Function");
    DrawMenu(&ControlSelectItems, ControlSelectMenu);
    DisplayInfo(INFO_MENU);
    FlipMenuBuf();
    const int32_t which = HandleMenu(&ControlSelectItems, ControlSelectMenu, nullptr);
    // Escape gives a number outside the list and leaves the binding as it was.
    if (which >= 0 && which < kFunctionCount) page.bindings[row] = controlorder[which].button;
    handlewhich = MENU_SUBPAGE;
}

bool CornerPressed(word mask) {
    return (INL_GetJoyButtons(joystickport) & mask) != 0;
}

// Waits for a counting button and then its release; false after Escape.
bool WaitCorner(word mask) {
    // Ends at the press itself; the release is left to WaitCornerRelease, so that the caller can
    // read the stick while the button is down.
    for (;;) {
        RefreshMenuBuf(0);
        IN_UpdateKeyboard();
        // Tested before the buttons, so Escape wins when both are down.
        if (Keyboard[sc_Escape]) return false;
        if (CornerPressed(mask)) break;
    }
    return true;
}

bool WaitCornerRelease(word mask) {
    // Without this wait, the button still held from the first corner would at once count as the
    // press for the second.
    while (CornerPressed(mask)) {
        RefreshMenuBuf(0);
        IN_UpdateKeyboard();
        if (Keyboard[sc_Escape]) return false;
    }
    return true;
}

void ShowCalibrationText(const char* text, bool newpage) {
    // The first prompt is drawn in the other buffer and flipped in; the second replaces the text
    // in the buffer already shown.
    if (newpage) SetAlternateMenuBuf();
    ClearMenuBuf();
    SetMenuTitle("Calibrate Joystick");
    CurrentFont = CacheFont("newfnt1", PU_CACHE);
    WindowX = 0;
    WindowY = 50;
    WindowW = MENUBUFWIDTH;
    WindowH = MENUBUFHEIGHT;
    PrintY = 50;
    MenuBufCPrint(text);
    DisplayInfo(INFO_CALIBRATE);
    if (newpage)
        FlipMenuBuf();
    else
        RefreshMenuBuf(0);
}

}  // namespace

const char* IN_GetScanName(int32_t scan) {
    struct Named {
        int32_t code;
        const char* name;
    };
    static constexpr Named ExtScanNames[] = {
        {1, "Esc"},    {14, "BkSp"},  {15, "Tab"},   {29, "Ctrl"},  {57, "Space"}, {58, "CapLk"},
        {59, "F1"},    {60, "F2"},    {61, "F3"},    {62, "F4"},    {63, "F5"},    {64, "F6"},
        {65, "F7"},    {66, "F8"},    {67, "F9"},    {68, "F10"},   {87, "F11"},   {88, "F12"},
        {70, "SclLk"}, {28, "Enter"}, {54, "Shift"}, {55, "PrtSc"}, {56, "Alt"},   {71, "Home"},
        {73, "PgUp"},  {79, "End"},   {81, "PgDn"},  {82, "Ins"},   {83, "Del"},   {69, "NumLk"},
        {72, "Up"},    {80, "Down"},  {75, "Left"},  {77, "Right"},
    };
    // Searched first, so a name here wins over the one-character table: 57 gives "Space", while 16
    // is not listed and falls through to "Q". A code outside the table gives "?". The result
    // points to static text and must not be freed.
    for (const Named& n : ExtScanNames)
        if (n.code == scan) return n.name;
    if (scan < 0 || scan >= NumCodes) return "?";
    return ScanNames[scan].data();
}

void DrawCtlButtons() {
    if (!devicesdecided) {
        devicesdecided = true;
        if (JoysPresent[0] || JoysPresent[1]) {
            for (const int32_t row : {JOYENABLE, USEPORT2, PADENABLE, THRESHOLD})
                CtlMenu[row].active = CP_Active;
        } else {
            // Settings kept from an earlier run may name a device that is no longer there, so they
            // are cleared along with it.
            joystickenabled = joypadenabled = false;
            joystickport = 0;
        }
        if (MousePresent) {
            // THRESHOLD is turned on by either device, so it stays inactive only when there is
            // neither joystick nor mouse.
            for (const int32_t row : {MOUSEENABLE, THRESHOLD, MOUSESENS})
                CtlMenu[row].active = CP_Active;
        } else {
            CtlMenu[MOUSEENABLE].active = CP_Inactive;
            mouseenabled = false;
        }
        if (SpaceBallPresent) CtlMenu[SPACEBALLENABLE].active = CP_Active;
        if (CybermanPresent) CtlMenu[CYBERMANENABLE].active = CP_Active;
        for (int32_t i = 0; i < CUSTOMIZE + 1; i++)
            if (CtlMenu[i].active != CP_Inactive) {
                CtlItems.curpos = i;
                break;
            }
    }
    WindowX = 0;
    WindowW = 320;
    // In the order of rows MOUSEENABLE to CYBERMANENABLE; the loop below pairs them by index.
    const boolean settings[] = {mouseenabled,  joystickenabled,  joystickport != 0,
                                joypadenabled, spaceballenabled, cybermanenabled};
    const int32_t on = W_GetNumForName("snd_on");
    const int32_t off = W_GetNumForName("snd_off");
    for (int32_t row = 0; row < 6; row++) {
        const int32_t y = 15 + row * 14;
        // The old mark is erased first so that the new picture does not lie over it. Row 3 is at y
        // = 15 + 42 = 57.
        EraseMenuBufRegion(37, y, 16, 16);
        DrawMenuBufItem(37, y, settings[row] ? on : off);
    }
    // Needed beyond the first visit: CP_Control can turn PADENABLE inactive later, and the cursor
    // may not stay there.
    if (CtlItems.curpos < 0 || CtlMenu[CtlItems.curpos].active == CP_Inactive) {
        for (int32_t i = 0; i < CUSTOMIZE + 1; i++)
            if (CtlMenu[i].active != CP_Inactive) {
                CtlItems.curpos = i;
                break;
            }
    }
    // Old marks are cleared before the new one is set, so that exactly one row carries the cursor.
    for (CP_itemtype& item : CtlMenu)
        if (item.active == CP_CursorLocation) item.active = CP_Active;
    CtlMenu[CtlItems.curpos].active = CP_CursorLocation;
}

void DrawCtlScreen() {
    MenuNum = MENU_CONTROLS;
    const boolean inplace = BeginMenuPage();
    ClearMenuBuf();
    SetMenuTitle("Options");
    // Must come before DrawMenu and the cursor, because it settles which rows are active and where
    // curpos is.
    DrawCtlButtons();
    DisplayInfo(INFO_MENU);
    DrawMenu(&CtlItems, CtlMenu);
    DrawLargeMenuCursor(19, 16 + CtlItems.curpos * 14 - 2);
    ShowMenuPage(inplace);
    numdone++;
}

void CP_Control(int32_t) {
    DrawCtlScreen();
    WaitKeyUp();
    int32_t which;
    do {
        which = HandleMenu(&CtlItems, CtlMenu, nullptr);
        // The row acted on comes from CSTactive, while the return value only decides whether the
        // loop goes on. After Escape no case matches and the loop ends.
        switch (CSTactive) {
            case MOUSEENABLE:
                if (MousePresent) {
                    mouseenabled = !mouseenabled;
                    DrawCtlButtons();
                } else {
                    mouseenabled = false;
                }
                break;
            case JOYENABLE:
                joystickenabled = !joystickenabled;
                if (joystickenabled) {
                    // A joystick is of use only once calibrated, so a cancelled calibration
                    // switches it off again, and the gamepad with it.
                    if (!CalibrateJoystick()) joystickenabled = joypadenabled = false;
                } else {
                    joypadenabled = false;
                }
                DrawCtlScreen();
                break;
            case USEPORT2:
                joystickport ^= 1;
                // Cleared before calibrating, because CalibrateJoystick picks its buttons by this
                // flag: left on, port 1 would accept all four buttons and not just its own two.
                if (joystickport == 1) joypadenabled = false;
                joystickenabled = true;
                // On Escape the choice falls back to port 0 with the joystick off, and the gamepad
                // row is offered again, since only port 1 rules it out.
                if (!CalibrateJoystick()) {
                    joystickenabled = false;
                    joystickport = 0;
                    CtlMenu[PADENABLE].active = CP_Active;
                } else if (joystickport == 1) {
                    CtlMenu[PADENABLE].active = CP_Inactive;
                    joypadenabled = false;
                } else {
                    CtlMenu[PADENABLE].active = CP_Active;
                }
                DrawCtlScreen();
                break;
            case PADENABLE:
                joypadenabled = !joypadenabled;
                // The gamepad works through the joystick, so switching it on alone switches on and
                // calibrates that too. joypadenabled is already set by then, so all four buttons
                // count.
                if (joypadenabled && !joystickenabled) {
                    joystickenabled = true;
                    if (!CalibrateJoystick()) joystickenabled = joypadenabled = false;
                    DrawCtlScreen();
                } else {
                    DrawCtlButtons();
                }
                break;
            case SPACEBALLENABLE:
                spaceballenabled = !spaceballenabled;
                DrawCtlButtons();
                break;
            case CYBERMANENABLE:
                cybermanenabled = !cybermanenabled;
                DrawCtlButtons();
                break;
            case THRESHOLD:
            case MOUSESENS:
            case CUSTOMIZE:
                DrawCtlScreen();
                break;
            default:
                break;
        }
    } while (which >= 0);
    DrawControlMenu();
    handlewhich = 1;
}

void DrawCustomMenu() {
    MenuNum = MENU_CONTROLS;
    SetAlternateMenuBuf();
    ClearMenuBuf();
    SetMenuTitle("Customize Menu");
    MN_GetCursorLocation(&CustomItems, CustomMenu);
    DrawMenu(&CustomItems, CustomMenu);
    DrawLargeMenuCursor(32, 64 + CustomItems.curpos * 14 - 2);
    DisplayInfo(INFO_MENU);
    FlipMenuBuf();
}

void CP_Custom(int32_t) {
    DrawCustomMenu();
    while (HandleMenu(&CustomItems, CustomMenu, nullptr) != MENU_ESCAPED) {
    }
    // Escape on this page leaves CSTactive at -1, so the controls page is put back here.
    DrawCtlScreen();
}

void DrawCustomKeyboard() {
    SetupTables();
    SetAlternateMenuBuf();
    ClearMenuBuf();
    SetMenuTitle("Customize Keyboard");
    for (int32_t row = 0; row < kKeyRowCount; row++) WriteKeyName(row);
    // SetupTables has just made every row plain active, so the mark goes back on the current row
    // before MN_GetCursorLocation looks for it. The clamp keeps a curpos outside the table from
    // indexing past it.
    NormalKeyMenu[std::clamp(NormalKeyItems.curpos, 0, kKeyRowCount - 1)].active =
        CP_CursorLocation;
    MN_GetCursorLocation(&NormalKeyItems, NormalKeyMenu);
    DrawMenu(&NormalKeyItems, NormalKeyMenu);
    DisplayInfo(INFO_MENU);
    FlipMenuBuf();
}

void CP_Keyboard(int32_t) {
    MenuNum = MENU_ORDINARY;
    DrawCustomKeyboard();
    while (HandleMenu(&NormalKeyItems, NormalKeyMenu, nullptr) != MENU_ESCAPED) {
    }
    DrawCustomMenu();
}

void DefineKey(int32_t) {
    const int32_t row = NormalKeyItems.curpos;
    // Blanks the old key name and ends the caption after it, at index 21 + 5 = 26, leaving room
    // for the question mark drawn next.
    for (int32_t i = 0; i < kKeyNameBlank; i++) NormalKeyNames[row][kKeyNameColumn + i] = ' ';
    NormalKeyNames[row][kKeyNameColumn + kKeyNameBlank] = '\0';
    ClearMenuBuf();
    DrawMenu(&NormalKeyItems, NormalKeyMenu);
    DisplayInfo(INFO_MENU);
    IFont = CacheIntensityFont(FontNames[mn_tinyfont], PU_CACHE);
    // Tiny-font rows are 6 pixels apart from y 16: row 3 gives 34.
    const int32_t y = row * 6 + 16;
    DrawMenuBufIString(174, y, "?", 0);
    DrawMenuBufIString(173, y - 1, "?", 1);
    RefreshMenuBuf(0);
    // Must be zero before the wait, or the key that chose this row would be bound at once.
    LastScan = 0;
    int32_t blink = GetTicCount();
    bool bright = false;
    // Any key ends the wait, Escape included, and becomes the binding; there is no way to cancel.
    while (LastScan == 0) {
        IN_PumpEvents();
        // Changes the brightness of the question mark each time more than 10 tics have passed.
        if (GetTicCount() - blink > 10) {
            blink = GetTicCount();
            bright = !bright;
            DrawMenuBufIString(173, y - 1, "?", bright ? 24 : 1);
        }
        RefreshMenuBuf(0);
    }
    const int32_t scan = LastScan;
    // Other functions are not searched for the same key, so one key can serve several of them.
    buttonscan[kKeyRows[row].button] = scan;
    WriteKeyName(row);
    // The new key must be up and its state cleared before returning, or the menu would take it as
    // a command.
    WaitKeyUp();
    if (scan >= 0 && scan < NumCodes) Keyboard[scan] = false;
    LastScan = 0;
    IN_ClearKeysDown();
    ClearMenuBuf();
    SetMenuTitle("Customize Keyboard");
    DrawMenu(&NormalKeyItems, NormalKeyMenu);
    DisplayInfo(INFO_MENU);
    RefreshMenuBuf(0);
}

void DrawCustomMouse() {
    SetupTables();
    DrawButtonPage(MousePage());
}

void DrawCustomJoystick() {
    SetupTables();
    DrawButtonPage(JoyPage());
}

void CP_Mouse(int32_t) {
    SetupTables();
    MenuNum = MENU_ORDINARY;
    RunButtonPage(MousePage());
}

void CP_Joystick(int32_t) {
    SetupTables();
    MenuNum = MENU_ORDINARY;
    RunButtonPage(JoyPage());
}

void DefineMouseBtn(int32_t) {
    DefineButton(MousePage());
}

void DefineJoyBtn(int32_t) {
    DefineButton(JoyPage());
}

boolean CalibrateJoystick() {
    // Buttons that may confirm a corner: all four for a gamepad, the upper two bits for port 1,
    // the lower two for port 0.
    const word mask = joypadenabled ? 0xF : joystickport == 1 ? 0xC : 0x3;
    for (;;) {
        ShowCalibrationText("MOVE JOYSTICK TO\nUPPER LEFT AND\nPRESS A BUTTON.", true);
        if (!WaitCorner(mask)) return false;
        word minx = 0, miny = 0, maxx = 0, maxy = 0;
        // Read at the press, before the release wait, while the stick is still held in the corner.
        IN_GetJoyAbs(joystickport, &minx, &miny);
        MN_PlayMenuSnd(MENUSND_SELECT);
        if (!WaitCornerRelease(mask)) return false;
        ShowCalibrationText("MOVE JOYSTICK TO\nLOWER RIGHT AND\nPRESS A BUTTON.", false);
        if (!WaitCorner(mask)) return false;
        IN_GetJoyAbs(joystickport, &maxx, &maxy);
        MN_PlayMenuSnd(MENUSND_SELECT);
        if (!WaitCornerRelease(mask)) return false;
        // Both axes must have grown between the corners. Corners at 20 and 20 on one axis are
        // refused, the error is shown and both corners are asked for again.
        if (minx < maxx && miny < maxy) {
            // The range goes both to the input code and to the settings, and only after success,
            // so Escape at any point leaves the former calibration in place.
            IN_SetupJoy(joystickport, minx, maxx, miny, maxy);
            joyxmin = minx, joyxmax = maxx, joyymin = miny, joyymax = maxy;
            return true;
        }
        CP_ErrorMsg("Joystick Error",
                    "Calibration failed.  The joystick must be moved to the upper-left first "
                    "and then the lower-right.",
                    mn_smallfont);
    }
}

}  // namespace zorv
