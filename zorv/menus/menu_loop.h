// The menu model and the menu loop. Every page of the control panel is a table of items and one
// layout record; HandleMenu runs any of them: it reads the keyboard, mouse and joystick, moves
// and animates the cursor, takes hot keys, plays the menu sounds and calls the chosen item's
// routine. Everything is drawn into the menu buffer and shown when the board is refreshed.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "input/input.h"

namespace zorv {

using menuptr = void (*)(int32_t);

// Item states.
enum : int32_t {
    CP_Inactive = 0,  // greyed; the cursor skips it
    CP_Active = 1,
    CP_CursorLocation = 2,  // under the cursor
    CP_Active3 = 3,         // a hidden spacer row
    CP_Refused = 4,         // shown and reachable, never highlighted; the pages refuse it
    CP_Dark = 5,
};

struct CP_itemtype {
    int32_t active;
    char texture[9];  // caption picture, used when the menu has no caption texts
    char letter;      // hot key, upper case; 'a' never matches
    menuptr routine;  // called with 0 when the item is chosen; may be null
};

// The letter of items that no hot key reaches.
constexpr char NOHOTKEY = 'a';

constexpr int32_t MENUNAMELENGTH = 64;
using CP_MenuNames = char[MENUNAMELENGTH];

enum mn_fontsize : int32_t { mn_tinyfont, mn_8x8font, mn_smallfont, mn_largefont };
constexpr int32_t NUMMENUFONTS = 4;
extern const char* const FontNames[NUMMENUFONTS];
extern const int32_t FontSize[NUMMENUFONTS];

struct CP_iteminfo {
    int32_t x, y;  // cursor column and first item, in the menu buffer
    int32_t amount;
    int32_t curpos;       // kept between visits of the page
    int32_t indent;       // from x to the captions
    CP_MenuNames* names;  // null: the items' pictures are drawn
    mn_fontsize fontsize;
};

// The kinds of page that the loop treats differently (MenuNum).
enum : int32_t {
    MENU_ORDINARY = 1,
    MENU_CONTROLS = 3,  // the chosen index also goes to CSTactive
    MENU_SAVE = 4,      // small cursor, captions not redrawn, Delete erases a slot
    MENU_PICTURES = 5,  // no cursor; captions redrawn on every move
    MENU_LOAD = 6,
    MENU_PAGEDLIST = 11,  // Page Up and Page Down leave the loop
};

// What HandleMenu returns besides an item index.
enum : int32_t {
    MENU_ESCAPED = -1,
    MENU_PAGEUP = -2,  // also: a game was started, every open page returns
    MENU_PAGEDOWN = -3,
    MENU_SUBPAGE = 100,  // left in handlewhich by a routine that opened a sub-page
};
constexpr int32_t MENU_STARTEDGAME = -2;

// Intensity colours of the captions.
enum : int32_t {
    MENUCOLOR_INACTIVE = 7,
    MENUCOLOR_ACTIVE = 21,
    MENUCOLOR_HIGHLIGHT = 241,
    MENUCOLOR_REFUSED = 24,
    MENUCOLOR_DARK = 1,
};

extern int32_t MenuNum;
// The current item while HandleMenu runs, and what it returns; routines may change it.
extern int32_t handlewhich;
extern int32_t CursorNum;  // animation step 0 to 23
extern int32_t yinc;       // line height of the cursor
extern int32_t CSTactive;  // the row chosen on a controls page, -1 after Escape
extern boolean inhmenu;    // a screenshot is taken from a menu

int32_t HandleMenu(CP_iteminfo* item_i, CP_itemtype* items, menuptr routine);
void DrawMenu(CP_iteminfo* item_i, CP_itemtype* items);
void HideCursor(CP_iteminfo* item_i, CP_itemtype* items, int32_t x, int32_t y, int32_t which);
void ShowCursor(CP_iteminfo* item_i, CP_itemtype* items, int32_t x, int32_t* y, int32_t which,
                int32_t basey);
// Draws the cursor frame of the current animation step at (x, y).
void DrawMenuCursor(int32_t x, int32_t y);
// The large cursor, as a page draws it before its first refresh.
void DrawLargeMenuCursor(int32_t x, int32_t y);

void ReadAnyControl(CursorInfo* ci);
// Held now, or pressed since the keys were last cleared.
boolean MenuKey(int32_t scan);
// Waits until no menu key or button is held.
void WaitKeyUp();
// The character of the lowest-numbered key held, 0 when none.
char getASCII();

enum : int32_t { MENUSND_FLIP, MENUSND_ESCAPE, MENUSND_MOVE, MENUSND_SELECT };
void MN_PlayMenuSnd(int32_t which);

void MN_DrawButtons(CP_iteminfo* item_i, CP_itemtype* items, int32_t check, const int32_t* nums);
void MN_GetCursorLocation(CP_iteminfo* item_i, CP_itemtype* items);
int32_t MN_GetActive(CP_iteminfo* item_i, CP_itemtype* items, int32_t check, const int32_t* nums);
void MN_MakeActive(CP_iteminfo* item_i, CP_itemtype* items, int32_t which);
int32_t GetNumActive(CP_iteminfo* item_i, CP_itemtype* items);

// Help lines at the bottom of the board.
enum : int32_t {
    INFO_MENU = 0,
    INFO_SLIDER = 1,
    INFO_CALIBRATE = 2,
    INFO_NOTICE = 5,
    INFO_LOADSAVE = 7,
    INFO_COLOR = 8,
};
void DisplayInfo(int32_t which);
// A one-line header at the top of the board.
void SetMenuHeader(const char* header);

// The values 0, 1, 2 ... of the choice pages.
extern const int32_t OptionNums[];

}  // namespace zorv
