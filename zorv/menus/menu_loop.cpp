/*
 * Runs a menu page: draws its items and cursor, reads keyboard, mouse and joystick, and brings the
 * choice back to the caller. HandleMenu is the loop; it moves the cursor with HideCursor and
 * ShowCursor, which also update the items' states, and calls the page's routine with each move.
 * Drawing goes to the menu board and appears through RefreshMenuBuf, so the waiting loops keep
 * calling that. handlewhich, yinc and the cursor's lump and size are shared by all pages, so a
 * nested HandleMenu changes them for the outer one too.
 */
#include "menus/menu_loop.h"

#include <array>
#include <cctype>

#include "base/errors.h"
#include "base/wad.h"
#include "base/zone.h"
#include "gfx/fonts.h"
#include "gfx/text.h"
#include "input/clock.h"
#include "input/joystick.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "menus/load_save.h"
#include "menus/menu_board.h"
#include "menus/upcalls.h"
#include "render/frame.h"
#include "render/scalers.h"
#include "sound/sound_numbers.h"
#include "sound/sounds.h"
#include "state/settings.h"
#include "state/switches.h"

namespace zorv {

const char* const FontNames[NUMMENUFONTS] = {"itnyfont", "ifnt", "sifont", "lifont"};
// Line spacing in pixels, indexed like FontNames. HandleMenu sets the cursor's step from its own
// 6, 7, 9 and 14; change both together, or the cursor and the captions drift apart.
const int32_t FontSize[NUMMENUFONTS] = {6, 7, 9, 14};
// A `nums` table for MN_GetActive and MN_DrawButtons in which a row's value is its own index, for
// up to 14 rows.
const int32_t OptionNums[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// The kind of page being run. It is only read here, so it has to be set before HandleMenu is
// called.
int32_t MenuNum = MENU_ORDINARY;
int32_t handlewhich = 0;
int32_t CursorNum = 0;
int32_t yinc = 14;
int32_t CSTactive = 0;
boolean inhmenu = false;

namespace {

constexpr int32_t kCursorSteps = 24;
// The cursor rests on frame 0 for nine steps, then runs up to 8 and back down to 1. The frame is
// added to the number of the first cursor lump, so the nine pictures must be consecutive lumps.
constexpr std::array<int32_t, kCursorSteps> CursorFrame = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3,
                                                           4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2, 1};

const char* CursorLump = "cursor01";
int32_t cursorwidth = 16;
int32_t cursorheight = 16;

constexpr int32_t kMouseMotion = 59;
constexpr int32_t kJoyMotion = 60;
constexpr int32_t kHalfStep = 6;
constexpr int32_t kAnimationTics = 2;
constexpr int32_t kMenuPacingTics = 2;
constexpr int32_t kInfoY = 149;

// Both sound tables are indexed by the MENUSND_ numbers and have to keep the same order.
constexpr std::array<int32_t, 4> kMenuSounds = {SD_MENUFLIP, SD_ESCPRESSEDSND, SD_MOVECURSORSND,
                                                SD_SELECTSND};
constexpr std::array<int32_t, 4> kSillyMenuSounds = {SD_MENUFLIP, SD_SOUNDESCSND, SD_SILLYMOVESND,
                                                     SD_SOUNDSELECTSND};

// The resting colour of an item's caption, -1 for states that are not drawn.
int32_t RestingColor(int32_t state) {
    switch (state) {
        case CP_Inactive:
            return MENUCOLOR_INACTIVE;
        case CP_Active:
        case CP_CursorLocation:
            return MENUCOLOR_ACTIVE;
        case CP_Refused:
            return MENUCOLOR_REFUSED;
        case CP_Dark:
            return MENUCOLOR_DARK;
        default:
            return -1;
    }
}

int32_t DrawnColor(int32_t state) {
    return state == CP_CursorLocation ? MENUCOLOR_HIGHLIGHT : RestingColor(state);
}

cfont_t* MenuFont(mn_fontsize size) {
    static_assert(NUMMENUFONTS == mn_largefont + 1);
    return CacheIntensityFont(FontNames[size], PU_CACHE);
}

// One item's caption (text or picture) with its top at rowy.
void DrawCaption(const CP_iteminfo& info, const CP_itemtype& item, int32_t which, int32_t rowy,
                 int32_t color) {
    const int32_t x = info.x + info.indent;
    if (info.names != nullptr) {
        IFont = MenuFont(info.fontsize);
        // Tiny text first gets a copy in colour 0, one pixel to the right and one down, as a
        // shadow; the caption has to come second to lie on top.
        if (info.fontsize == mn_tinyfont) DrawMenuBufIString(x + 1, rowy, info.names[which], 0);
        DrawMenuBufIString(x, rowy - 1, info.names[which], color);
    } else {
        DrawIMenuBufItem(x, rowy, W_GetNumForName(item.texture), color);
    }
}

bool PicturePage() {
    return MenuNum == MENU_PICTURES;
}
bool SlotPage() {
    return MenuNum == MENU_SAVE || MenuNum == MENU_LOAD;
}
// Whether a cursor move redraws the captions.
bool RedrawsCaptions() {
    return PicturePage() || !SlotPage();
}

void EraseCursor(int32_t x, int32_t y) {
    EraseMenuBufRegion(x, y, cursorwidth, cursorheight);
}

void AdvanceCursor() {
    if (++CursorNum >= kCursorSteps) CursorNum = 0;
}

// About two tics a cursor move, less what the last frame took.
void PaceCursorMove(int32_t start) {
    while (GetTicCount() < start - tics + kMenuPacingTics) RefreshMenuBuf(0);
}

bool Selects(const CursorInfo& ci) {
    return ci.button0 || MenuKey(sc_Space) || MenuKey(sc_Return);
}
bool Cancels(const CursorInfo& ci) {
    return ci.button1 || MenuKey(sc_Escape);
}

void CheckInstaQuit(const char* message) {
    if (Keyboard[sc_CapsLock] && Keyboard[sc_Q]) Error("%s", message);
}

// The arrows, Home and End pass over CP_Active3 items, although GetNumActive counts them.
bool Selectable(int32_t state) {
    return state != CP_Inactive && state != CP_Active3;
}

}  // namespace

// LastScan also catches a key pressed and released between two reads. It is not cleared here, so
// the answer stays true until LastScan changes.
boolean MenuKey(int32_t scan) {
    return Keyboard[scan] || LastScan == scan;
}

void MN_PlayMenuSnd(int32_t which) {
    // Nothing plays before the sound system has started or for a number outside the tables, so
    // callers need no check of their own.
    if (!SD_Started || which < 0 || which >= static_cast<int32_t>(kMenuSounds.size())) return;
    SD_Play(blurpkin ? kSillyMenuSounds[which] : kMenuSounds[which]);
}

void DrawMenuCursor(int32_t x, int32_t y) {
    DrawMenuBufItem(x, y, W_GetNumForName(CursorLump) + CursorFrame[CursorNum]);
}

// Shows the large cursor on every page, where DrawMenuCursor follows the lump that HandleMenu
// chose.
void DrawLargeMenuCursor(int32_t x, int32_t y) {
    DrawMenuBufItem(x, y, W_GetNumForName("cursor01") + CursorFrame[CursorNum]);
}

void DrawMenu(CP_iteminfo* item_i, CP_itemtype* items) {
    WindowX = item_i->x + item_i->indent;
    WindowY = item_i->y;
    WindowW = 320;
    WindowH = 200;
    const int32_t line = FontSize[item_i->fontsize];
    for (int32_t i = 0; i < item_i->amount; i++) {
        const int32_t color = DrawnColor(items[i].active);
        // A state without a colour leaves its row empty; the rows below do not move up.
        if (color < 0) continue;
        DrawCaption(*item_i, items[i], i, item_i->y + i * line, color);
    }
}

void HideCursor(CP_iteminfo* item_i, CP_itemtype* items, int32_t x, int32_t y, int32_t which) {
    // Taken before the drawing, so that the drawing counts towards the pause in PaceCursorMove.
    // While tics is 1 the wait ends one tic after start; with 2 or more there is none.
    const int32_t start = GetTicCount();
    if (!PicturePage()) EraseCursor(x, y);
    CP_itemtype& item = items[which];
    const int32_t color = RestingColor(item.active);
    if (RedrawsCaptions() && color >= 0)
        DrawCaption(*item_i, item, which, item_i->y + which * yinc, color);
    // Inactive and refused items keep their state. The others become CP_Active, so an item that
    // was CP_Dark before ShowCursor marked it does not get that state back.
    if (item.active != CP_Inactive && item.active != CP_Refused) item.active = CP_Active;
    PaceCursorMove(start);
}

// `y` comes in as the place where the cursor was last drawn, perhaps between two rows, and goes
// out as its new row. With basey 28 and a step of 14, item 3 is at 28 + 42 = 70.
void ShowCursor(CP_iteminfo* item_i, CP_itemtype* items, int32_t x, int32_t* y, int32_t which,
                int32_t basey) {
    const int32_t start = GetTicCount();
    EraseCursor(x, *y);
    *y = basey + which * yinc;
    if (!PicturePage()) DrawMenuCursor(x, *y);
    CP_itemtype& item = items[which];
    // A refused item keeps both its state and its colour under the cursor.
    if (item.active != CP_Refused) {
        if (RedrawsCaptions())
            DrawCaption(*item_i, item, which, item_i->y + which * yinc, MENUCOLOR_HIGHLIGHT);
        item.active = CP_CursorLocation;
    }
    PaceCursorMove(start);
}

int32_t GetNumActive(CP_iteminfo* item_i, CP_itemtype* items) {
    int32_t n = 0;
    for (int32_t i = 0; i < item_i->amount; i++)
        if (items[i].active != CP_Inactive) n++;
    return n;
}

// Returns handlewhich after a choice, MENU_ESCAPED, or on a paged list MENU_PAGEUP or
// MENU_PAGEDOWN. item_i->curpos supplies the starting row and holds the last row afterwards.
// `routine` may be null; its last call comes on leaving, and on a paged exit that call receives
// the page code rather than a row, so it must not use its argument as an index unchecked.
int32_t HandleMenu(CP_iteminfo* item_i, CP_itemtype* items, menuptr routine) {
    enum class Exit { none, chosen, escaped, paged };
    handlewhich = item_i->curpos;
    const int32_t x = item_i->x;
    int32_t basey;
    // The load and save pages use the step of 9 and the small cursor whatever their font size
    // says.
    if (SlotPage() || item_i->fontsize == mn_smallfont) {
        yinc = 9, CursorLump = "smallc01", cursorwidth = cursorheight = 8, basey = item_i->y;
    } else if (item_i->fontsize == mn_8x8font) {
        yinc = 7, CursorLump = "smallc01", cursorwidth = cursorheight = 8, basey = item_i->y - 1;
    } else if (item_i->fontsize == mn_tinyfont) {
        yinc = 6, CursorLump = "smallc01", cursorwidth = cursorheight = 8, basey = item_i->y - 2;
    } else {
        yinc = 14, CursorLump = "cursor01", cursorwidth = cursorheight = 16, basey = item_i->y - 2;
    }
    int32_t y = item_i->curpos * yinc + basey;
    if (!PicturePage()) DrawMenuCursor(x, y);
    if (routine) routine(handlewhich);
    int32_t timer = GetTicCount();
    IN_ClearKeysDown();

    const int32_t amount = item_i->amount;
    // Counted once on entry. With a single active item the arrows, Home and End do nothing.
    const int32_t numactive = GetNumActive(item_i, items);
    auto moveto = [&](int32_t target) {
        handlewhich = target;
        MN_PlayMenuSnd(MENUSND_MOVE);
        ShowCursor(item_i, items, x, &y, handlewhich, basey);
        if (routine) routine(handlewhich);
        RefreshMenuBuf(0);
    };

    Exit exit = Exit::none;
    CursorInfo ci{};
    while (exit == Exit::none) {
        ReadAnyControl(&ci);
        RefreshMenuBuf(0);
        // The cursor advances after more than 2 tics, so each picture stays for at least 3 however
        // fast the loop runs.
        if (GetTicCount() - timer > kAnimationTics && !PicturePage()) {
            timer = GetTicCount();
            AdvanceCursor();
            EraseCursor(x, y);
            DrawMenuCursor(x, y);
        }

        if (const char key = getASCII(); key != 0) {
            // The key is compared in upper case, so items[].letter has to be upper case as well.
            // The search starts behind the cursor and then goes on from the top, so repeating a
            // letter steps through the items that share it: with matches at 1 and 4 and the cursor
            // on 2, it goes to 4, then to 1.
            const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
            int32_t found = -1;
            for (int32_t i = handlewhich + 1; i < amount && found < 0; i++)
                if (items[i].active != CP_Inactive && items[i].letter == upper) found = i;
            for (int32_t i = 0; i < handlewhich && found < 0; i++)
                if (items[i].active != CP_Inactive && items[i].letter == upper) found = i;
            if (found >= 0) {
                HideCursor(item_i, items, x, y, handlewhich);
                MN_PlayMenuSnd(MENUSND_MOVE);
                handlewhich = found;
                if (routine) routine(handlewhich);
                ShowCursor(item_i, items, x, &y, handlewhich, basey);
                IN_ClearKeysDown();
            }
        }

        ReadAnyControl(&ci);
        if (numactive > 1 && (ci.dir == dir_North || ci.dir == dir_South)) {
            const bool up = ci.dir == dir_North;
            HideCursor(item_i, items, x, y, handlewhich);
            AdvanceCursor();
            // This can be -1 or amount at the ends of the list; the range test in halfstep runs
            // first and keeps items[next] from being read then.
            const int32_t next = up ? handlewhich - 1 : handlewhich + 1;
            const bool halfstep =
                (up ? handlewhich > 0 : handlewhich < amount - 1) &&
                (items[next].active == CP_Active || items[next].active == CP_CursorLocation);
            // If the neighbour takes the cursor, one frame shows it 6 pixels along the way. y
            // keeps that half-way place so that ShowCursor erases the cursor there.
            if (halfstep) {
                y += up ? -kHalfStep : kHalfStep;
                MN_PlayMenuSnd(MENUSND_MOVE);
                if (!PicturePage()) DrawMenuCursor(x, y);
                RefreshMenuBuf(0);
                AdvanceCursor();
            } else {
                RefreshMenuBuf(0);
            }
            // Steps on with wrap-around until an item takes the cursor, and stops at the starting
            // item if no other does. With 4 items and item 3 inactive, down from item 2 tries 3
            // and lands on 0.
            int32_t target = handlewhich;
            do {
                target = up ? (target == 0 ? amount - 1 : target - 1)
                            : (target == amount - 1 ? 0 : target + 1);
            } while (!Selectable(items[target].active) && target != handlewhich);
            if (!halfstep) MN_PlayMenuSnd(MENUSND_MOVE);
            handlewhich = target;
            ShowCursor(item_i, items, x, &y, handlewhich, basey);
            if (routine) routine(handlewhich);
            RefreshMenuBuf(0);
        }

        ReadAnyControl(&ci);
        if (Selects(ci)) {
            // Waiting for the release first keeps the same press from also choosing something on
            // the page that follows.
            WaitKeyUp();
            MN_PlayMenuSnd(MENUSND_SELECT);
            exit = Exit::chosen;
        } else if (Cancels(ci)) {
            WaitKeyUp();
            exit = Exit::escaped;
        } else if (numactive > 1 && (Keyboard[sc_Home] || Keyboard[sc_End])) {
            // Home, like End, stops on an item that takes the cursor, so that a greyed first
            // item can never be chosen.
            int32_t target = 0;
            if (Keyboard[sc_End]) {
                target = amount - 1;
                while (target > 0 && !Selectable(items[target].active)) target--;
            } else {
                while (target < amount - 1 && !Selectable(items[target].active)) target++;
            }
            if (target != handlewhich) {
                HideCursor(item_i, items, x, y, handlewhich);
                AdvanceCursor();
                RefreshMenuBuf(0);
                moveto(target);
            }
        }

        if (exit == Exit::none && MenuNum == MENU_PAGEDLIST) {
            // On a paged list item 1 tells whether there is a page before this one and item 0
            // whether there is one after. The row goes into curpos first, since handlewhich then
            // carries the page code.
            if (Keyboard[sc_PgUp] && items[1].active != CP_Inactive) {
                item_i->curpos = handlewhich;
                handlewhich = MENU_PAGEUP;
                exit = Exit::paged;
            } else if (Keyboard[sc_PgDn] && items[0].active != CP_Inactive) {
                item_i->curpos = handlewhich;
                handlewhich = MENU_PAGEDOWN;
                exit = Exit::paged;
            }
            if (exit == Exit::paged) MN_PlayMenuSnd(MENUSND_SELECT);
        }

        if (exit == Exit::none && SlotPage() && Keyboard[sc_Delete])
            DeleteSavedGameSlot(handlewhich);

        if (Keyboard[sc_CapsLock]) {
            if (Keyboard[sc_C] || Keyboard[sc_X]) {
                inhmenu = true;
                SaveScreen(Keyboard[sc_C]);
                inhmenu = false;
                // Both keys are cleared so that one press does not save a screen on every pass of
                // the loop.
                Keyboard[sc_C] = Keyboard[sc_X] = false;
            }
            CheckInstaQuit("Insta-Menu Quit!");
        }
    }

    IN_ClearKeysDown();
    if (routine) routine(handlewhich);
    if (exit == Exit::paged) {
        if (MenuNum == MENU_CONTROLS) CSTactive = handlewhich;
        return handlewhich;
    }
    // Stored before the item's routine runs, because a HandleMenu nested in that routine
    // overwrites the global handlewhich.
    item_i->curpos = handlewhich;
    if (exit == Exit::escaped) {
        if (MenuNum == MENU_CONTROLS) CSTactive = -1;
        MN_PlayMenuSnd(MENUSND_ESCAPE);
        return MENU_ESCAPED;
    }
    if (MenuNum == MENU_CONTROLS) CSTactive = handlewhich;
    if (items[handlewhich].routine != nullptr) {
        items[handlewhich].routine(0);
        return handlewhich;
    }
    return handlewhich;
}

// Reads the keyboard, then the mouse, then the joystick, each able to replace the direction found
// before. A mouse that moved at all or has a button down ends the read, so the joystick counts
// only while the mouse is idle.
void ReadAnyControl(CursorInfo* ci) {
    IN_UpdateKeyboard();
    IN_ReadControl(0, ci);
    // An arrow pressed and released since the last read still moves once.
    if (ci->dir == dir_None) {
        switch (LastScan) {
            case sc_UpArrow:
                ci->dir = dir_North;
                break;
            case sc_DownArrow:
                ci->dir = dir_South;
                break;
            case sc_LeftArrow:
                ci->dir = dir_West;
                break;
            case sc_RightArrow:
                ci->dir = dir_East;
                break;
            default:
                break;
        }
        // Used up here, so that one tap gives one move. Other keys stay in LastScan for MenuKey
        // and getASCII.
        if (ci->dir != dir_None) LastScan = 0;
    }
    if (MousePresent && mouseenabled) {
        int32_t mousex = 0, mousey = 0;
        INL_GetMouseDelta(&mousex, &mousey);
        // The motion must exceed 59, so 60 is the first that moves. The vertical axis is tested
        // last and wins over the horizontal one.
        if (mousex > kMouseMotion)
            ci->dir = dir_East;
        else if (mousex < -kMouseMotion)
            ci->dir = dir_West;
        if (mousey > kMouseMotion)
            ci->dir = dir_South;
        else if (mousey < -kMouseMotion)
            ci->dir = dir_North;
        if (const uint32_t buttons = IN_GetMouseButtons(); buttons != 0) {
            ci->button0 = (buttons & 1) != 0;
            ci->button1 = (buttons & 2) != 0;
            ci->button2 = (buttons & 4) != 0;
            ci->button3 = false;
            return;
        }
        if (mousey != 0 || mousex != 0) return;
    }
    if (!joystickenabled) return;
    int32_t joyx = 0, joyy = 0;
    INL_GetJoyDelta(joystickport, &joyx, &joyy);
    // The stick is tested the other way round, so here the horizontal axis wins.
    if (joyy < -kJoyMotion)
        ci->dir = dir_North;
    else if (joyy > kJoyMotion)
        ci->dir = dir_South;
    if (joyx < -kJoyMotion)
        ci->dir = dir_West;
    else if (joyx > kJoyMotion)
        ci->dir = dir_East;
    if (const word buttons = INL_GetJoyButtons(joystickport); buttons != 0) {
        ci->button0 = (buttons & 1) != 0;
        ci->button1 = (buttons & 2) != 0;
        ci->button2 = joypadenabled && (buttons & 4) != 0;
        ci->button3 = joypadenabled && (buttons & 8) != 0;
    }
}

// Returns once no button and none of Space, Return and Escape is down, and keeps drawing frames
// until then. If a key seems held for good, Caps Lock with Q still ends the program through
// CheckInstaQuit.
void WaitKeyUp() {
    IN_IgnoreMouseButtons();
    CursorInfo ci{};
    for (;;) {
        ReadAnyControl(&ci);
        CheckInstaQuit("Stuck in WaitKeyUp");
        if (!(ci.button0 || ci.button1 || ci.button2 || ci.button3 || Keyboard[sc_Space] ||
              Keyboard[sc_Return] || Keyboard[sc_Escape]))
            return;
        RefreshMenuBuf(0);
    }
}

char getASCII() {
    IN_UpdateKeyboard();
    const boolean lshift = Keyboard[sc_LShift];
    const boolean rshift = Keyboard[sc_RShift];
    // Hidden during the search, as a held shift could otherwise be found as the key itself. Both
    // are restored below, since the array is shared with the rest of the input code.
    Keyboard[sc_LShift] = Keyboard[sc_RShift] = false;
    int32_t code = -1;
    // If several keys are down, the lowest scan code wins.
    for (int32_t i = 0; i < NumCodes - 1 && code < 0; i++)
        if (Keyboard[i]) code = i;
    Keyboard[sc_LShift] = lshift;
    Keyboard[sc_RShift] = rshift;
    // A letter or digit pressed and released since the last look still counts.
    if (code < 0 && LastScan > 0 && LastScan < NumCodes &&
        std::isalnum(static_cast<unsigned char>(ASCIINames[LastScan]))) {
        // Only letters and digits are taken from LastScan, so a tapped Space, Return or Escape
        // remains there for MenuKey.
        code = LastScan;
        LastScan = 0;
    }
    if (code <= 0) return 0;
    return static_cast<char>(lshift || rshift ? ShiftNames[code] : ASCIINames[code]);
}

// `nums` needs a value for each row. Every row whose value equals `check` is drawn as on, so
// duplicates light up together, and CP_Active3 rows get no button.
void MN_DrawButtons(CP_iteminfo* item_i, CP_itemtype* items, int32_t check, const int32_t* nums) {
    const int32_t on = W_GetNumForName("snd_on");
    const int32_t off = W_GetNumForName("snd_off");
    const int32_t line = FontSize[item_i->fontsize];
    for (int32_t i = 0; i < item_i->amount; i++) {
        if (items[i].active == CP_Active3) continue;
        DrawMenuBufItem(item_i->x + 27, item_i->y - 1 + i * line, nums[i] == check ? on : off);
    }
}

// Points curpos at the first item marked as the cursor's. Without one, the first CP_Active item is
// marked and used; if there is none either, curpos stays as it was.
void MN_GetCursorLocation(CP_iteminfo* item_i, CP_itemtype* items) {
    for (int32_t i = 0; i < item_i->amount; i++)
        if (items[i].active == CP_CursorLocation) {
            item_i->curpos = i;
            return;
        }
    for (int32_t i = 0; i < item_i->amount; i++)
        if (items[i].active == CP_Active) {
            items[i].active = CP_CursorLocation;
            item_i->curpos = i;
            return;
        }
}

// Resets every item to CP_Active, inactive ones included, and marks those whose value equals
// `check`. With duplicates the last match becomes curpos; with no match the result is 0, curpos is
// unchanged and no item is marked.
int32_t MN_GetActive(CP_iteminfo* item_i, CP_itemtype* items, int32_t check, const int32_t* nums) {
    int32_t found = 0;
    for (int32_t i = 0; i < item_i->amount; i++) {
        items[i].active = CP_Active;
        if (nums[i] == check) {
            items[i].active = CP_CursorLocation;
            item_i->curpos = found = i;
        }
    }
    return found;
}

// Inactive items are made active as well, so a caller that wants some greyed has to set them after
// this. `which` must be a valid index.
void MN_MakeActive(CP_iteminfo* item_i, CP_itemtype* items, int32_t which) {
    for (int32_t i = 0; i < item_i->amount; i++) items[i].active = CP_Active;
    items[which].active = CP_CursorLocation;
    item_i->curpos = which;
}

// `which` counts from 0 at the lump info1, so the info pictures have to follow it in order. With
// kInfoY at 149 and no top offset, a picture may be at most 8 rows high before the board's bounds
// check fails.
void DisplayInfo(int32_t which) {
    const int32_t lump = W_GetNumForName("info1") + which;
    const patch_t* p = CachePatch(lump, PU_CACHE);
    DrawMenuBufItem((MENUBUFWIDTH - p->width) / 2, kInfoY, lump);
}

// Replaces the line of text at the top of the page and shows it at once, unless a flip is pending.
// CurrentFont is left at tinyfont. Only columns 16 to 271 are erased, so a header wider than 256
// pixels would leave its ends behind for the next one.
void SetMenuHeader(const char* header) {
    EraseMenuBufRegion(16, 0, 256, 16);
    CurrentFont = tinyfont;
    int32_t w = 0, h = 0;
    VW_MeasurePropString(header, w, h);
    DrawMenuBufPropString((MENUBUFWIDTH - w) / 2, 4, header);
    RefreshMenuBuf(0);
}

}  // namespace zorv
