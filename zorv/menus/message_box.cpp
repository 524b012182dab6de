/*
 * Runs the modal pages of the control panel: question boxes, notices, sliders and paged lists.
 * Boxes and sliders draw into the menu buffer and then block in a loop of their own, alternating a
 * buffer refresh with an input read until something settles the result; paged lists fill a shared
 * item table and leave the input to HandleMenu. Text is laid out from shared globals such as
 * WindowW, IFont and CurrentFont, so these are set before anything is measured or printed.
 */
#include "menus/message_box.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "base/wad.h"
#include "base/zone.h"
#include "gfx/fonts.h"
#include "gfx/text.h"
#include "input/clock.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "menus/menu_board.h"
#include "render/frame.h"
#include "render/scalers.h"
#include "sound/sound_numbers.h"
#include "sound/sounds.h"
#include "sound/upcalls.h"

namespace zorv {

int32_t CP_Acknowledge = 0;

namespace {

constexpr int32_t kLastQuitPicture = 10;
constexpr int32_t kTextX = 122, kTextY = 42, kTextW = 102;
constexpr int32_t kButtonY = 76, kButtonW = 33, kButtonH = 10;
constexpr int32_t kYesX = 135, kNoX = 185;
constexpr int32_t kBoxRefreshes = 5;

constexpr int32_t kNoticeLines = 10;
constexpr int32_t kNoticeLineLength = 79;
// A wrapped line must measure less than the window width minus this: in a window of 300 pixels a
// line of 268 fits, while one of 269 is broken.
constexpr int32_t kNoticeMargin = 31;

constexpr int32_t kSliderTics = 5;

constexpr int32_t kPageNames = 12;
constexpr int32_t kFirstName = 2;  // items 0 and 1 turn the pages
constexpr int32_t kListItems = kPageNames + kFirstName;

// One set of tables serves all paged lists. The first two rows are fixed and the others are
// refilled for each page, so a routine that opens another paged list overwrites the rows of the
// list below it.
CP_MenuNames MultiPageCustomNames[kListItems] = {"NEXT PAGE", "PREVIOUS PAGE"};
CP_itemtype MultiPageCustomMenu[kListItems] = {
    {CP_Active, "", 'N', nullptr},
    {CP_Active, "", 'P', nullptr},
};
CP_iteminfo MultiPageCustomItems = {18, 17, kListItems, 0, 12, MultiPageCustomNames, mn_smallfont};

// Quit pictures are found by adding the number to the lump of QUIT01: 3 gives the third lump after
// it, so all eleven must stay adjacent in the WAD. Other numbers fall back to one of the two
// emblems.
int32_t MessagePicture(int32_t number) {
    if (number >= 0 && number <= kLastQuitPicture) return W_GetNumForName("QUIT01") + number;
    return W_GetNumForName(number == MSG_QUESTION ? "mvk2pic" : "mvk1pic");
}

int32_t MessageSound(int32_t number) {
    if (number == MSG_INFO) return SD_INFOBOXSND;
    if (number == MSG_QUESTION) return SD_QUESTIONBOXSND;
    return SD_WARNINGBOXSND;
}

// The selected button takes the same frame flag as the text window, and its word sits one pixel
// further right and down.
void DrawButton(int32_t x, const char* word, bool selected) {
    DrawSTMenuBuf(x, kButtonY, kButtonW, kButtonH, !selected);
    if (selected)
        DrawMenuBufIString(x + 3, kButtonY + 1, word, MENUCOLOR_HIGHLIGHT);
    else
        DrawMenuBufIString(x + 2, kButtonY, word, MENUCOLOR_ACTIVE);
}

struct MessageBox {
    const char* text;
    int32_t picture;
    int32_t height;

    // Repaints the whole box, so a changed choice needs no separate erasing of the old highlight.
    // `yes` has no effect without buttons.
    void Draw(bool buttons, bool yes) const {
        DrawMenuBufItem(50, 31, W_GetNumForName("quitpic"));
        DrawMenuBufItem(62, 42, picture);
        CurrentFont = tinyfont;
        WindowX = kTextX;
        WindowY = 2;
        WindowW = kTextW;
        WindowH = height;
        DrawSTMenuBuf(kTextX, kTextY, kTextW, height, false);
        PrintY = kTextY + 2;
        MenuBufCPrint(text);
        if (buttons) {
            IFont = CacheIntensityFont("sifont", PU_CACHE);
            DrawButton(kYesX, "YES", yes);
            DrawButton(kNoX, "NO", !yes);
        }
        for (int32_t i = 0; i < kBoxRefreshes; i++) RefreshMenuBuf(0);
    }
};

// Watches Return, Space and Escape only. The keyboard update inside the loop is what lets the
// release be noticed.
void WaitForRelease() {
    while (Keyboard[sc_Return] || Keyboard[sc_Space] || Keyboard[sc_Escape]) {
        RefreshMenuBuf(0);
        IN_UpdateKeyboard();
    }
}

int32_t LineCount(const char* text) {
    int32_t lines = 1;
    for (const char* c = text; *c; c++)
        if (*c == '\n') lines++;
    return lines;
}

int32_t Measure(const char* s) {
    int32_t w = 0, h = 0;
    VW_MeasureIntensityPropString(s, w, h);
    return w;
}

// Copies at most a notice line's length.
void CopyLine(char* line, const char* text) {
    const size_t n = std::min(std::strlen(text), static_cast<size_t>(kNoticeLineLength));
    std::memcpy(line, text, n);
    line[n] = '\0';
}

// Breaks the text into at most ten lines narrower than the window.
int32_t WrapNotice(const char* text, char (&lines)[kNoticeLines][kNoticeLineLength + 1]) {
    // While the loop runs this is the index of the line being filled, not yet a number of lines.
    int32_t count = 0;
    lines[0][0] = '\0';
    const char* s = text;
    while (*s && count < kNoticeLines) {
        char word[kNoticeLineLength + 1];
        int32_t n = 0;
        const char* start = s;
        while (*s && std::strchr(" \t\n", *s) && n < kNoticeLineLength) word[n++] = *s++;
        // Blanks before the word are counted apart: they separate it from the word before, but are
        // dropped when it starts a line.
        const int32_t lead = n;
        while (*s && !std::strchr(" \t\n", *s) && n < kNoticeLineLength) word[n++] = *s++;
        word[n] = '\0';
        // A word longer than a line is cut; the rest starts the next word.
        if (s == start) break;
        char* line = lines[count];
        const char* append = line[0] == '\0' ? word + lead : word;
        // Holds two full pieces of 79 characters and the terminator.
        char trial[2 * kNoticeLineLength + 2];
        std::snprintf(trial, sizeof trial, "%s%s", line, append);
        // The first word of a line is taken however wide it is; moving it down would only leave an
        // empty line behind.
        if (line[0] != '\0' && Measure(trial) >= WindowW - kNoticeMargin) {
            // Once the tenth line is full the rest of the text is dropped. Without the break the
            // copy below would write past the array.
            if (++count == kNoticeLines) break;
            CopyLine(lines[count], word + lead);
        } else {
            CopyLine(line, trial);
        }
    }
    // Turns the index into a count. A last line left empty adds nothing, so an empty text gives 0.
    if (count < kNoticeLines && lines[count][0] != '\0') count++;
    return count;
}

// Maps the value to a pixel column in 16.16 fixed point. With a range of 0 to 10, a track of 100,
// a knob 20 wide and no left offset, the travel is 80 pixels and the value 5 lands at erasex + 40.
// `lower` must not exceed `upper`, as std::clamp requires.
int32_t KnobX(int32_t value, int32_t lower, int32_t upper, int32_t erasex, int32_t erasew,
              const patch_t& knob) {
    // A stored value outside the range is shown at the nearer end.
    const uint32_t v = static_cast<uint32_t>(std::clamp(value, lower, upper) - lower);
    const uint32_t span = static_cast<uint32_t>(erasew + knob.leftoffset - knob.width) * 65536u;
    // Equal bounds would otherwise divide by zero; v is 0 then, so the knob stays at the left end.
    const uint32_t range = static_cast<uint32_t>(std::max(upper - lower, 1));
    return erasex + static_cast<int32_t>((v * span) / range / 65536u) - knob.leftoffset;
}

}  // namespace

// True means yes; no, Escape and a dismissed notice all return false. Old key presses are cleared
// first because MenuKey also reports keys pressed since the last clear, which could answer the box
// at once.
boolean CP_DisplayMsg(const char* text, int32_t number) {
    IN_ClearKeysDown();
    IN_IgnoreMouseButtons();
    // Three lines in a font 6 pixels high give a text window of 3 * 6 + 3 = 21 pixels.
    const MessageBox box{text, MessagePicture(number), LineCount(text) * tinyfont->height + 3};
    if (SD_Started) SD_Play(MessageSound(number));

    if (number == MSG_NOTICE) {
        box.Draw(false, false);
        // Zeroed so that only a scan code arriving from now on ends the wait. The mouse and
        // joystick are not read here.
        LastScan = 0;
        while (LastScan == 0) {
            RefreshMenuBuf(0);
            IN_UpdateKeyboard();
        }
        LastScan = 0;
        IN_ClearKeysDown();
        return false;
    }

    bool yes = true;
    box.Draw(true, yes);
    bool decided = false;
    bool answer = false;
    bool byletter = false;
    CursorInfo ci{};
    while (!decided) {
        RefreshMenuBuf(0);
        ReadAnyControl(&ci);
        // West counts only from NO and East only from YES, so a held direction moves the choice
        // once and then stays silent.
        if ((ci.dir == dir_West && !yes) || (ci.dir == dir_East && yes)) {
            MN_PlayMenuSnd(MENUSND_MOVE);
            if (!MenuKey(sc_Y) && !MenuKey(sc_N)) {
                yes = !yes;
                box.Draw(true, yes);
            }
        }
        // Letters are tested before the select keys, so they decide whichever button is
        // highlighted; the redraw shows the answer given.
        if (MenuKey(sc_Y)) {
            box.Draw(true, true);
            answer = decided = byletter = true;
        } else if (MenuKey(sc_N)) {
            box.Draw(true, false);
            answer = false;
            decided = byletter = true;
        } else if (ci.button0 || MenuKey(sc_Space) || MenuKey(sc_Return)) {
            if (yes) {
                MN_PlayMenuSnd(MENUSND_SELECT);
                CP_Acknowledge = 1;
                answer = true;
            } else {
                CP_Acknowledge = 0;
                MN_PlayMenuSnd(Keyboard[sc_N] ? MENUSND_SELECT : MENUSND_ESCAPE);
                answer = false;
            }
            decided = true;
        } else if (ci.button1 || MenuKey(sc_Escape)) {
            CP_Acknowledge = -1;
            MN_PlayMenuSnd(MENUSND_ESCAPE);
            answer = false;
            decided = true;
        }
    }
    // Y and N are not among the keys WaitForRelease watches. After the other exits, a key still
    // held could act on the page that follows.
    if (!byletter) WaitForRelease();
    IN_ClearKeysDown();
    return answer;
}

void CP_ErrorMsg(const char* title, const char* text, int32_t font) {
    SetAlternateMenuBuf();
    ClearMenuBuf();
    SetMenuTitle(title);
    // WrapNotice reads WindowW and the line height comes from IFont, so both are set before the
    // text is laid out.
    WindowX = 0;
    WindowY = 40;
    WindowW = MENUBUFWIDTH;
    WindowH = MENUBUFHEIGHT;
    IFont = CacheIntensityFont(FontNames[std::clamp(font, 0, NUMMENUFONTS - 1)], PU_CACHE);
    char lines[kNoticeLines][kNoticeLineLength + 1];
    const int32_t count = WrapNotice(text, lines);
    const int32_t height = IFont->height;
    // Centres the block: 4 lines of 10 pixels in a height of 160 start at 60. A block that is too
    // tall starts at 0, and lines that would reach the bottom are left out.
    int32_t y = std::max((MENUBUFHEIGHT - count * height) / 2, 0);
    for (int32_t i = 0; i < count; i++, y += height)
        if (y + height < MENUBUFHEIGHT)
            DrawMenuBufIString((MENUBUFWIDTH - Measure(lines[i])) / 2, y, lines[i],
                               MENUCOLOR_HIGHLIGHT);
    DisplayInfo(INFO_NOTICE);
    FlipMenuBuf();
    RefreshMenuBuf(0);
    IN_Ack();
    WaitKeyUp();
    MN_PlayMenuSnd(MENUSND_ESCAPE);
}

// Note the argument order: `upper` comes before `lower`, while KnobX takes them the other way
// round. The value is changed in place as the knob moves and is not restored on Escape, so a
// caller that wants to cancel must keep the old one and test the result.
boolean SliderMenu(int32_t* value, int32_t upper, int32_t lower, int32_t erasex, int32_t erasey,
                   int32_t erasew, int32_t step, const char* blockname, menuptr routine,
                   const char* title, const char* left, const char* right) {
    SetAlternateMenuBuf();
    ClearMenuBuf();
    SetMenuTitle(title);
    CurrentFont = CacheFont("newfnt1", PU_CACHE);
    DrawMenuBufPropString(25, 62, left);
    int32_t w = 0, h = 0;
    VW_MeasurePropString(right, w, h);
    DrawMenuBufPropString(263 - w, 62, right);

    const int32_t lump = W_GetNumForName(blockname);
    const patch_t& knob = *CachePatch(lump, PU_CACHE);
    DrawSTMenuBuf(erasex - 1, erasey - 1, erasew + 1, knob.height + 1, false);
    DrawMenuBufItem(KnobX(*value, lower, upper, erasex, erasew, knob), erasey, lump);
    DisplayInfo(INFO_SLIDER);
    FlipMenuBuf();

    int32_t lasttime = GetTicCount();
    Direction lastdir = dir_None;
    boolean result = false;
    CursorInfo ci{};
    for (;;) {
        RefreshMenuBuf(0);
        ReadAnyControl(&ci);
        // A new direction acts at once and a held one repeats after more than five tics: pressed
        // at tic 100, it steps again at 106.
        if (GetTicCount() - lasttime > kSliderTics || ci.dir != lastdir) {
            lasttime = GetTicCount();
            lastdir = ci.dir;
            const int32_t old = *value;
            if ((ci.dir == dir_North || ci.dir == dir_West) && *value > lower)
                *value = std::max(*value - step, lower);
            else if ((ci.dir == dir_South || ci.dir == dir_East) && *value < upper)
                *value = std::min(*value + step, upper);
            // At either end nothing changes, so there is no redraw, no callback and no sound.
            if (*value != old) {
                EraseMenuBufRegion(erasex, erasey, erasew, knob.height);
                DrawMenuBufItem(KnobX(*value, lower, upper, erasex, erasew, knob), erasey, lump);
                if (routine) routine(*value);
                MN_PlayMenuSnd(MENUSND_MOVE);
            }
        }
        if (ci.button0 || MenuKey(sc_Space) || MenuKey(sc_Return)) {
            MN_PlayMenuSnd(MENUSND_SELECT);
            result = true;
            break;
        }
        if (ci.button1 || MenuKey(sc_Escape)) {
            MN_PlayMenuSnd(MENUSND_ESCAPE);
            break;
        }
    }
    WaitKeyUp();
    LastScan = 0;
    return result;
}

// Draws whatever the shared tables hold, so they must be filled first. `redraw` runs before the
// flip, so its additions appear together with the page.
void DrawMultiPageCustomMenu(const char* title, void (*redraw)()) {
    SetAlternateMenuBuf();
    ClearMenuBuf();
    SetMenuTitle(title);
    DrawMenu(&MultiPageCustomItems, MultiPageCustomMenu);
    DisplayInfo(INFO_MENU);
    if (redraw) redraw();
    oldtime = GetTicCount();
    FlipMenuBuf();
    RefreshMenuBuf(0);
}

int32_t HandleMultiPageCustomMenu(const char* const* names, int32_t amount, int32_t curpos,
                                  const char* title, menuptr routine, void (*redraw)(),
                                  boolean exitonselect) {
    // An empty list has no row to select, and the clamp below would get an upper bound of -1.
    if (amount <= 0) return MENU_ESCAPED;
    curpos = std::clamp(curpos, 0, amount - 1);
    // With 30 names and curpos 29, the page starts at 24 and the cursor is 5 + 2 = 7, the last of
    // that page's 8 items.
    int32_t pagestart = (curpos / kPageNames) * kPageNames;
    int32_t cursor = curpos % kPageNames + kFirstName;
    for (;;) {
        MenuNum = MENU_PAGEDLIST;
        CP_itemtype* items = MultiPageCustomMenu;
        items[0].active = pagestart + kPageNames >= amount ? CP_Inactive : CP_Active;
        items[1].active = pagestart == 0 ? CP_Inactive : CP_Active;
        const int32_t count = std::min(amount - pagestart, kPageNames) + kFirstName;
        for (int32_t i = kFirstName; i < count; i++) {
            const char* name = names[pagestart + i - kFirstName];
            std::snprintf(MultiPageCustomNames[i], MENUNAMELENGTH, "%s", name);
            items[i].active = CP_Active;
            // The cast matters because std::isalpha is undefined for negative char values.
            const unsigned char first = static_cast<unsigned char>(name[0]);
            items[i].letter =
                std::isalpha(first) ? static_cast<char>(std::toupper(first)) : NOHOTKEY;
            items[i].routine = nullptr;
        }
        MultiPageCustomItems.amount = count;
        // After a turn to a shorter page the cursor drops to its last row. If it stands on a
        // greyed page-turning row it moves down, at the latest to the first name.
        if (cursor >= count) {
            cursor = count - 1;
        } else {
            while (cursor < count - 1 && items[cursor].active == CP_Inactive) cursor++;
        }
        items[cursor].active = CP_CursorLocation;
        MultiPageCustomItems.curpos = cursor;
        DrawMultiPageCustomMenu(title, redraw);

        // Choosing a name stays in this loop with the page as it is; only a page turn leaves it,
        // to refill the tables.
        for (;;) {
            const int32_t result = HandleMenu(&MultiPageCustomItems, items, nullptr);
            if (result >= kFirstName) {
                const int32_t index = pagestart + result - kFirstName;
                if (routine) routine(index);
                if (exitonselect) return index;
                continue;
            }
            if (result == MENU_ESCAPED) return MENU_ESCAPED;
            // Carries the cursor row over, so repeated page turns can be made from the same row.
            cursor = MultiPageCustomItems.curpos;
            if (result == 0 || result == MENU_PAGEDOWN)
                pagestart += kPageNames;
            else
                pagestart -= kPageNames;
            break;
        }
    }
}

// The sound module asks for these whether or not the board is up; without it there is no page
// to show them on.
void ShowSongList(const char* const* names, int32_t amount, int32_t current, const char* title,
                  void (*play)(int32_t), void (*redraw)()) {
    // With `exitonselect` false each chosen song is played and the list stays up until Escape.
    if (MenuBufStarted)
        HandleMultiPageCustomMenu(names, amount, current, title, play, redraw, false);
}

void SetSongMenuHeader(const char* header) {
    if (MenuBufStarted) SetMenuHeader(header);
}

}  // namespace zorv
