/*
 * Tests HandleMenu, the loop that moves a cursor over a page of items and returns the chosen row
 * or a special code, along with a few helpers. Page() builds a small menu from a list of item
 * states, and Run() queues keys and enters the loop. The cursor position lives in info.curpos and
 * in the item marked CP_CursorLocation, so it carries over from one Run() to the next until Page()
 * is called again. Routines and focus callbacks report through globals.
 */
#include "menus/menu_loop.h"

#include <gtest/gtest.h>

#include <vector>

#include "input/mouse.h"
#include "menus/menu_fixture.h"
#include "support/fatal.h"

namespace zorv {
namespace {

using platform::KEY_DOWN;
using platform::KEY_END;
using platform::KEY_ESCAPE;
using platform::KEY_HOME;
using platform::KEY_RETURN;
using platform::KEY_UP;

class MenuLoopTest : public test::MenuTest {
protected:
    // A page of up to six text items with the given states and hot keys.
    void Page(std::vector<int32_t> states, const char* letters = "ABCDEF") {
        // curpos starts at 0 and stays there if no state is CP_CursorLocation, which the tests of
        // cursor placement rely on.
        info = {32, 20, static_cast<int32_t>(states.size()), 0, 32, names, mn_smallfont};
        for (size_t i = 0; i < states.size(); i++) {
            // letters needs a character for each state. The default has six, as many as the items
            // and names arrays hold.
            items[i] = {states[i], "", letters[i], nullptr};
            if (states[i] == CP_CursorLocation) info.curpos = static_cast<int32_t>(i);
        }
        MenuNum = MENU_ORDINARY;
        ClearMenuBuf();
        DrawMenu(&info, items);
    }

    int32_t Run(std::initializer_list<int> keys, menuptr focus = nullptr) {
        // The keys have to be queued first: HandleMenu does not return until it has received them
        // during its sleeps.
        Type(keys);
        return HandleMenu(&info, items, focus);
    }

    CP_MenuNames names[6] = {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX"};
    CP_itemtype items[6] = {};
    CP_iteminfo info = {};
};

TEST_F(MenuLoopTest, ArrowsHomeAndEndMoveOverTheItemsThatTakeTheCursor) {
    struct Case {
        const char* what;
        std::vector<int32_t> states;
        std::vector<int> keys;
        int32_t chosen;
    };
    const int32_t X = CP_Inactive, A = CP_Active, C = CP_CursorLocation, S = CP_Active3,
                  R = CP_Refused;
    // In the first case, Down from row 0 passes the greyed row 1 and the CP_Active3 row 2 and
    // stops on row 3.
    const Case cases[] = {
        {"down steps over greyed and hidden rows", {C, X, S, A}, {KEY_DOWN}, 3},
        {"down from the last wraps to the first", {A, X, A, C}, {KEY_DOWN}, 0},
        {"down twice past a greyed middle comes back round", {C, X, A}, {KEY_DOWN, KEY_DOWN}, 0},
        {"up twice past a greyed middle comes back round", {C, X, A}, {KEY_UP, KEY_UP}, 0},
        {"up from the first wraps to the last", {C, A, A, X}, {KEY_UP}, 2},
        {"end stops at the last selectable", {C, A, A, X, S}, {KEY_END}, 2},
        {"home goes to the first", {A, A, C}, {KEY_HOME}, 0},
        {"home passes a greyed first item", {X, S, A, C}, {KEY_HOME}, 2},
        {"a refused item takes the cursor", {C, R, A}, {KEY_DOWN}, 1},
        {"one selectable item ignores the arrows", {X, C, X}, {KEY_DOWN, KEY_UP, KEY_END}, 1},
    };
    for (const Case& c : cases) {
        Page(c.states);
        std::vector<int> keys = c.keys;
        keys.push_back(KEY_RETURN);
        // Type() takes an initializer list, which cannot be made from a vector filled at run time,
        // so the same taps are written out as steps.
        std::vector<Step> steps;
        for (int key : keys) {
            steps.push_back({key, true, 8});
            steps.push_back({key, false, 2});
        }
        Script(steps);
        EXPECT_EQ(HandleMenu(&info, items, nullptr), c.chosen) << c.what;
        EXPECT_EQ(info.curpos, c.chosen) << c.what;
        EXPECT_FALSE(ranout) << c.what;
    }
}

TEST_F(MenuLoopTest, TheMouseMovesTheCursorAndItsButtonChooses) {
    MousePresent = mouseenabled = true;
    Page({CP_CursorLocation, CP_Active, CP_Active});
    // Two motions of 80 move the cursor down two rows, from 0 to 2, and the left button then
    // chooses that row.
    Script({{kMouseDown80, true, 8},
            {kMouseDown80, true, 8},
            {kMouseLeft, true, 8},
            {kMouseLeft, false, 4}});
    EXPECT_EQ(HandleMenu(&info, items, nullptr), 2);
    EXPECT_FALSE(ranout);
    // These are globals; left on, they would let the mouse take part in later tests.
    MousePresent = mouseenabled = false;
}

TEST_F(MenuLoopTest, ARefusedItemIsNeverHighlighted) {
    Page({CP_CursorLocation, CP_Refused, CP_Active});
    EXPECT_EQ(Run({KEY_DOWN, KEY_RETURN}), 1);
    // The cursor stood on row 1 and Enter chose it, yet its state was not replaced by
    // CP_CursorLocation.
    EXPECT_EQ(items[1].active, CP_Refused);
}

TEST_F(MenuLoopTest, RepeatedHotKeysCycleThroughTheItemsThatShareThem) {
    Page({CP_CursorLocation, CP_Active, CP_Inactive, CP_Active, CP_Active}, "XSSSS");
    const int s = platform::KEY_s;
    // The page is not rebuilt between the runs, so each search starts from the row chosen before.
    // From row 4 it wraps past row 0, whose letter is X, and finds row 1 again.
    EXPECT_EQ(Run({s, KEY_RETURN}), 1);
    EXPECT_EQ(Run({s, KEY_RETURN}), 3);  // the greyed item 2 is passed over
    EXPECT_EQ(Run({s, KEY_RETURN}), 4);
    EXPECT_EQ(Run({s, KEY_RETURN}), 1);
}

TEST_F(MenuLoopTest, TheFillerLetterIsNoHotKey) {
    Page({CP_CursorLocation, CP_Active}, "Aa");
    // The A key does not reach row 1, whose letter is a lower-case a, so Enter still chooses row
    // 0.
    EXPECT_EQ(Run({platform::KEY_a, KEY_RETURN}), 0);
}

// The lambdas below capture nothing, so what they record has to live at namespace scope.
int32_t routinecalls = 0;
std::vector<int32_t> focused;

TEST_F(MenuLoopTest, EscapeCallsNoRoutineButTheFocusCallbackStillHearsOfTheEnd) {
    Page({CP_CursorLocation, CP_Active});
    items[0].routine = [](int32_t) { routinecalls++; };
    routinecalls = 0;
    focused.clear();
    EXPECT_EQ(Run({KEY_ESCAPE}, [](int32_t which) { focused.push_back(which); }), MENU_ESCAPED);
    EXPECT_EQ(routinecalls, 0);
    // Both calls carry row 0 because the cursor never moved; one of them is for the end of the
    // page.
    EXPECT_EQ(focused, (std::vector<int32_t>{0, 0}));
}

TEST_F(MenuLoopTest, ARoutineDecidesWhatTheLoopReturns) {
    Page({CP_CursorLocation, CP_Active});
    // The loop returns what the routine leaves in handlewhich, here MENU_SUBPAGE in place of row
    // 0.
    items[0].routine = [](int32_t) { handlewhich = MENU_SUBPAGE; };
    EXPECT_EQ(Run({KEY_RETURN}), MENU_SUBPAGE);
}

TEST_F(MenuLoopTest, APageWithNothingSelectableStillLeavesOnEscape) {
    // A CP_Active3 row does not take the cursor, so the arrows have nowhere to go, and Escape must
    // still work.
    Page({CP_Inactive, CP_Active3, CP_Inactive});
    EXPECT_EQ(Run({KEY_DOWN, KEY_UP, KEY_ESCAPE}), MENU_ESCAPED);
}

TEST_F(MenuLoopTest, ControlPagesReportTheChosenRowInCSTactive) {
    Page({CP_CursorLocation, CP_Active});
    // Set after Page(), which resets MenuNum to MENU_ORDINARY. It is set again before the second
    // run, so that this run does not depend on what the first one left there.
    MenuNum = MENU_CONTROLS;
    Run({KEY_DOWN, KEY_RETURN});
    EXPECT_EQ(CSTactive, 1);
    MenuNum = MENU_CONTROLS;
    Run({KEY_ESCAPE});
    EXPECT_EQ(CSTactive, -1);
}

TEST_F(MenuLoopTest, PagedListsLeaveOnPageKeysOnlyTowardsAPageThatExists) {
    // Item 0 is the next page, item 1 the previous one.
    Page({CP_Active, CP_Inactive, CP_CursorLocation});
    MenuNum = MENU_PAGEDLIST;
    // Page Up is ignored because item 1 is inactive. Page Down finds item 0 active and ends the
    // loop, with the cursor still on row 2.
    EXPECT_EQ(Run({platform::KEY_PAGEUP, platform::KEY_PAGEDOWN}), MENU_PAGEDOWN);
    EXPECT_EQ(info.curpos, 2);
}

TEST_F(MenuLoopTest, ValuePagesPutTheCursorOnTheCurrentValue) {
    Page({CP_Active, CP_Active, CP_Active});
    const int32_t nums[] = {0, 1, 2};
    // The value 2 stands at index 2 of nums, so row 2 becomes the cursor row and its index is
    // returned.
    EXPECT_EQ(MN_GetActive(&info, items, 2, nums), 2);
    EXPECT_EQ(items[2].active, CP_CursorLocation);
    EXPECT_EQ(items[0].active, CP_Active);
    info.curpos = 1;
    EXPECT_EQ(MN_GetActive(&info, items, 7, nums), 0);  // no match: the cursor stays
    EXPECT_EQ(info.curpos, 1);

    Page({CP_Inactive, CP_Active, CP_Active});
    // With no cursor row given, curpos is 0 and points at a greyed item. The call moves it to row
    // 1, the first that can be selected, and the count of 2 below includes that cursor row.
    MN_GetCursorLocation(&info, items);
    EXPECT_EQ(info.curpos, 1);
    EXPECT_EQ(items[1].active, CP_CursorLocation);
    EXPECT_EQ(GetNumActive(&info, items), 2);
}

TEST_F(MenuLoopTest, TheTypedCharacterIsTheLowestKeyHeld) {
    IN_ClearKeysDown();
    EXPECT_EQ(getASCII(), 0);
    // With both keys held, the result is the A, whichever was pressed first; once A is up, the S
    // still held is reported.
    Keyboard[sc_S] = Keyboard[sc_A] = true;
    EXPECT_EQ(getASCII(), 'a');
    Keyboard[sc_A] = false;
    EXPECT_EQ(getASCII(), 's');
    IN_ClearKeysDown();
}

TEST_F(MenuLoopTest, CapsLockAndQEndTheProgramFromAMenu) {
    Page({CP_CursorLocation, CP_Active});
    // Neither key is released, so Caps Lock is still down when Q arrives. Type() would let it up
    // again before the second key.
    const std::vector<Step> steps = {{platform::KEY_CAPSLOCK, true, 4}, {platform::KEY_q, true, 4}};
    Script(steps);
    EXPECT_FATAL(HandleMenu(&info, items, nullptr), "Insta-Menu Quit!");
}

TEST_F(MenuLoopTest, AMenuWaitingForAKeySleepsMostOfTheTime) {
    Page({CP_CursorLocation, CP_Active});
    const uint64_t slept = host::SleptMilliseconds();
    const int32_t start = GetTicCount();
    // The long gap of 350 tics leaves the loop idle, so nearly all of the measured time is
    // waiting.
    std::vector<Step> steps = {{KEY_ESCAPE, true, 350}, {KEY_ESCAPE, false, 2}};
    Script(steps);
    HandleMenu(&info, items, nullptr);
    const int32_t ms = (GetTicCount() - start) * 1000 / VBLCOUNTER;
    // Tics were turned into milliseconds above so that the two can be compared; at least nine
    // tenths of the time must have been slept, which a loop that polls without sleeping would
    // fail.
    EXPECT_GT(host::SleptMilliseconds() - slept, static_cast<uint64_t>(ms * 9 / 10));
}

}  // namespace
}  // namespace zorv
