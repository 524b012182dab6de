/*
 * Keeps the violence level behind an optional password. passwordstring holds both in coded form:
 * GetMenuInfo decodes it into pword, POK and gamestate.violence, and StoreLock encodes password
 * and level again, so it has to follow a change to either. The violence menu leads to one routine
 * for the level and one for the password; when POK is set, both first ask for the current password
 * through DrawViolenceLevelPWord. Both redraw the violence menu when they finish.
 */
#include "menus/violence_lock.h"

#include <strings.h>
#include <cstring>
#include <iterator>

#include "base/zone.h"
#include "gfx/fonts.h"
#include "gfx/text.h"
#include "menus/line_input.h"
#include "menus/menu_board.h"
#include "menus/message_box.h"
#include "menus/options.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/settings.h"

namespace zorv {

char pword[PASSWORDCHARS + 1] = "";
boolean POK = false;

namespace {

// The same limit as pword, so what is typed fits both pword and the local buffers of kEditChars +
// 1.
constexpr int32_t kEditChars = PASSWORDCHARS;
constexpr int32_t kEditWidth = 110;

CP_MenuNames VMenuNames[] = {"SET VIOLENCE LEVEL", "ENTER PASSWORD"};
CP_itemtype VMenu[] = {
    {CP_CursorLocation, "msetv", 'S', CP_ViolenceLevel},
    {CP_Active, "mepass", 'E', CP_PWMenu},
};
CP_iteminfo VItems = {32, 60, std::size(VMenu), 0, 24, VMenuNames, mn_largefont};

CP_MenuNames ViolenceMenuNames[] = {"NONE", "SOME", "A LOT", "EXCESSIVE"};
// The row number is the violence level itself, from 0 for NONE to 3 for EXCESSIVE.
CP_itemtype ViolenceMenu[] = {
    {CP_CursorLocation, "vnone", 'N', nullptr},
    {CP_Active, "vsome", 'S', nullptr},
    {CP_Active, "valot", 'A', nullptr},
    {CP_Active, "vexcess", 'E', nullptr},
};
CP_iteminfo ViolenceItems = {32,          64, std::size(ViolenceMenu), 0, 45, ViolenceMenuNames,
                             mn_largefont};

// Stores the password and the violence level in their coded form.
void StoreLock() {
    // Starts zeroed, since only the characters are copied, without the terminator. A short
    // password is thus padded with zeros, and one of full length fills the field.
    ViolenceLock lock{};
    std::memcpy(lock.pword.data(), pword, std::strlen(pword));
    lock.violence = gamestate.violence;
    passwordstring = ConvertPasswordToPasswordString(lock);
}

void DecorateViolenceLevel() {
    IFont = CacheIntensityFont("lifont", PU_CACHE);
    DrawMenuBufIString(58, 24, "HOW MUCH ", MENUCOLOR_ACTIVE);
    // PrintX is where the text before stopped, so the word follows on in its own colour.
    DrawMenuBufIString(PrintX, 24, "BLOOD", 51);
    DrawMenuBufIString(71, 37, "DO YOU WANT?", MENUCOLOR_ACTIVE);
}

const ChoicePage kLevelPage{&ViolenceItems, ViolenceMenu, "Change Violence Level",
                            DecorateViolenceLevel};

// The exact password, case and length included.
bool Matches(const char* typed) {
    return std::strcmp(typed, pword) == 0;
}

void IncorrectPassword() {
    CP_ErrorMsg("Violence Password", "Incorrect Password.", mn_largefont);
}

}  // namespace

void GetMenuInfo() {
    const ViolenceLock lock = ConvertPasswordStringToPassword(passwordstring);
    // Only PASSWORDCHARS bytes are copied, so the cleared last byte still ends the string when the
    // password has full length.
    std::memset(pword, 0, sizeof pword);
    std::memcpy(pword, lock.pword.data(), PASSWORDCHARS);
    gamestate.violence = lock.violence;
    POK = pword[0] != '\0';
}

void DrawViolenceMenu() {
    MenuNum = MENU_ORDINARY;
    // The second row is rewritten on each draw, as POK may have changed since. Its name, picture
    // and hot key change together.
    std::strcpy(VMenuNames[1], POK ? "CHANGE PASSWORD" : "ENTER PASSWORD");
    std::strcpy(VMenu[1].texture, POK ? "mcpass" : "mepass");
    VMenu[1].letter = POK ? 'C' : 'E';
    if (VMenu[0].active != CP_CursorLocation) VMenu[0].active = CP_Active;
    SetAlternateMenuBuf();
    ClearMenuBuf();
    SetMenuTitle("Violence Level");
    MN_GetCursorLocation(&VItems, VMenu);
    DrawMenu(&VItems, VMenu);
    DisplayInfo(INFO_MENU);
    FlipMenuBuf();
}

void CP_ViolenceMenu(int32_t) {
    CurrentFont = smallfont;
    DrawViolenceMenu();
    while (HandleMenu(&VItems, VMenu, nullptr) != MENU_ESCAPED) {
    }
    handlewhich = MENU_SUBPAGE;
    DrawOptionsMenu();
}

boolean DrawViolenceLevelPWord(const char* prompt, int32_t x, char* typed) {
    MenuNum = MENU_ORDINARY;
    SetAlternateMenuBuf();
    ClearMenuBuf();
    SetMenuTitle("Violence Password");
    IFont = CacheIntensityFont("lifont", PU_CACHE);
    DrawMenuBufIString(x, 46, prompt, MENUCOLOR_ACTIVE);
    DrawSTMenuBuf(86, 71, 115, 12, false);
    FlipMenuBuf();
    CurrentFont = smallfont;
    // The edit starts empty; `typed` must have room for kEditChars + 1 characters.
    typed[0] = '\0';
    return US_lineinput(88, 72, typed, nullptr, true, kEditChars, kEditWidth, 0);
}

void DrawPWMenu() {
    DrawViolenceMenu();
}

void DrawViolenceLevel() {
    DrawChoicePage(kLevelPage, gamestate.violence);
}

void CP_ViolenceLevel(int32_t) {
    if (ingame) {
        CP_ErrorMsg("Change Violence Level",
                    "The current game must be ended to change the Violence Level.", mn_largefont);
    } else {
        bool unlocked = true;
        if (POK) {
            CurrentFont = smallfont;
            char typed[kEditChars + 1];
            unlocked = DrawViolenceLevelPWord("ENTER PASSWORD", 58, typed);
            // Escape has already given false and closes quietly; only a wrong entry brings the
            // message.
            if (unlocked && !Matches(typed)) {
                IncorrectPassword();
                unlocked = false;
            }
        }
        if (unlocked) {
            DrawViolenceLevel();
            RunChoicePage(kLevelPage, gamestate.violence);
            // RunChoicePage has changed gamestate.violence directly, so the coded lock is brought
            // up to date once, after Escape.
            StoreLock();
        }
    }
    handlewhich = MENU_SUBPAGE;
    DrawViolenceMenu();
}

void CP_PWMenu(int32_t) {
    CurrentFont = smallfont;
    char old[kEditChars + 1] = "";
    char first[kEditChars + 1] = "";
    char second[kEditChars + 1] = "";
    if (POK) {
        if (!DrawViolenceLevelPWord("ENTER OLD PASSWORD", 34, old)) {
            DrawViolenceMenu();
            return;
        }
        if (!Matches(old)) {
            IncorrectPassword();
            DrawViolenceMenu();
            return;
        }
    }
    // Goes round again only when an empty password was entered and the question about clearing was
    // declined.
    for (;;) {
        if (!DrawViolenceLevelPWord("ENTER NEW PASSWORD", 34, first)) break;
        if (first[0] != '\0') {
            if (!DrawViolenceLevelPWord("RETYPE PASSWORD", 58, second)) break;
            // The two entries may differ in case. The first is kept, and Matches then wants
            // exactly that one.
            if (strcasecmp(first, second) != 0) {
                CP_ErrorMsg("Violence Password", "Passwords did not match.", mn_largefont);
            } else {
                std::memset(pword, 0, sizeof pword);
                std::strcpy(pword, first);
                // Reads pword, so it has to come after the copy.
                StoreLock();
                POK = pword[0] != '\0';
            }
            break;
        }
        if (CP_DisplayMsg("Clear Password?\nAre you sure?", MSG_QUESTION)) {
            std::memset(pword, 0, sizeof pword);
            StoreLock();
            POK = false;
            break;
        }
    }
    DrawViolenceMenu();
}

}  // namespace zorv
