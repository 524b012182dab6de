/*
 * Runs the modal menu screens (message boxes, sliders, paged lists, the song list) against
 * scripted keys and checks what they return and store. A test hands its key steps to the fixture
 * with Script or Type first, since the screen then runs its own loop until a key ends it. Where
 * `ranout` is checked, it must still be false once the screen has returned. Callbacks report
 * through the file's `values` vector, which a test clears before it counts on the contents.
 */
#include "menus/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/menu_fixture.h"
#include "sound/upcalls.h"

namespace zorv {
namespace {

using platform::KEY_ESCAPE;
using platform::KEY_LEFT;
using platform::KEY_RETURN;
using platform::KEY_RIGHT;

class MessageBoxTest : public test::MenuTest {};

TEST_F(MessageBoxTest, TheAnswerAndHowTheBoxWasLeft) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        bool answer;
        int32_t acknowledge;  // -2: not set by the answer
    };
    const Case cases[] = {
        {"Enter on YES", {KEY_RETURN}, true, 1},
        {"Enter on NO", {KEY_RIGHT, KEY_RETURN}, false, 0},
        {"back to YES", {KEY_RIGHT, KEY_LEFT, KEY_RETURN}, true, 1},
        {"Escape", {KEY_ESCAPE}, false, -1},
        {"Y while NO is selected", {KEY_RIGHT, platform::KEY_y}, true, -2},
        {"N while YES is selected", {platform::KEY_n}, false, -2},
    };
    for (const Case& c : cases) {
        std::vector<Step> steps;
        for (int key : c.keys) {
            // The number in a step is the wait in tics before its event, so the key goes down
            // after 8 tics and comes up 2 later.
            steps.push_back({key, true, 8});
            steps.push_back({key, false, 2});
        }
        Script(steps);
        // -2 is none of the values an answer writes here, so it shows when CP_Acknowledge was left
        // alone, as with Y and N. It is set again for each case because the global keeps the last
        // answer. Escape and NO both return false; only -1 against 0 tells them apart.
        CP_Acknowledge = -2;
        EXPECT_EQ(CP_DisplayMsg("Are you sure?\nReally?", MSG_QUESTION), c.answer) << c.what;
        EXPECT_EQ(CP_Acknowledge, c.acknowledge) << c.what;
        EXPECT_FALSE(ranout) << c.what;
    }
}

// The script has a press and no release. A box that waited for the key to come up would use up the
// script before it returned.
TEST_F(MessageBoxTest, YAnswersWithoutWaitingForItsRelease) {
    std::vector<Step> steps = {{platform::KEY_y, true, 8}};
    Script(steps);
    EXPECT_TRUE(CP_DisplayMsg("Quit?", 3));
    EXPECT_FALSE(ranout);
}

TEST_F(MessageBoxTest, ANoticeWaitsForAnyKey) {
    Type({platform::KEY_k});
    EXPECT_FALSE(CP_DisplayMsg("Saved.", MSG_NOTICE));
    EXPECT_FALSE(ranout);
}

// Record receives nothing but the value, so what it collects has to live outside the tests.
std::vector<int32_t> values;

void Record(int32_t v) {
    values.push_back(v);
}

TEST_F(MessageBoxTest, SlidersStepWithinTheirRangeAndReportEachStep) {
    struct Case {
        const char* what;
        int32_t start;
        std::vector<int> keys;
        int32_t end;
        std::vector<int32_t> reported;
    };
    const Case cases[] = {
        {"one step right", 3, {KEY_RIGHT}, 4, {4}},
        {"held at the top", 5, {KEY_RIGHT, KEY_RIGHT}, 5, {}},
        {"left from the bottom", 0, {KEY_LEFT}, 0, {}},
        // A stored value above the range keeps it until moved down.
        {"above the range", 60, {KEY_RIGHT, KEY_LEFT}, 57, {57}},
        {"below the range", -4, {KEY_LEFT, KEY_RIGHT}, -1, {-1}},
    };
    for (const Case& c : cases) {
        values.clear();
        std::vector<Step> steps;
        for (int key : c.keys) {
            // Released after one tic, well before a held arrow repeats, so each tap counts as one
            // step.
            steps.push_back({key, true, 10});
            steps.push_back({key, false, 1});
        }
        steps.push_back({KEY_RETURN, true, 10});
        steps.push_back({KEY_RETURN, false, 2});
        Script(steps);
        int32_t value = c.start;
        // 60 gets the range 0 to 50 and steps of 3: Right leaves it alone, and Left gives 57,
        // still above the range. -4 gets 0 to 5 and steps of 3: Left leaves it alone, and Right
        // gives -1. The starts from 0 to 5 use steps of 1. A key that changes nothing must not
        // call Record.
        const int32_t upper = c.start > 5 ? 50 : 5;
        const int32_t step = c.start > 5 || c.start < 0 ? 3 : 1;
        EXPECT_TRUE(SliderMenu(&value, upper, 0, 33, 81, 225, step, "block1", Record, "Slider",
                               "Low", "High"))
            << c.what;
        EXPECT_EQ(value, c.end) << c.what;
        EXPECT_EQ(values, c.reported) << c.what;
    }
}

// The upper limit of 100 is far off, so the release and not the range ends the steps. A fourth
// step would need the key held for 18 tics.
TEST_F(MessageBoxTest, AHeldArrowStepsOnceAndThenEverySixTics) {
    values.clear();
    std::vector<Step> steps = {{KEY_RIGHT, true, 8},
                               {KEY_RIGHT, false, 13},
                               {KEY_ESCAPE, true, 8},
                               {KEY_ESCAPE, false, 2}};
    Script(steps);
    int32_t value = 0;
    EXPECT_FALSE(
        SliderMenu(&value, 100, 0, 33, 81, 225, 1, "block1", Record, "Slider", "Low", "High"));
    // Down for 13 tics: at once, after 6 and after 12.
    EXPECT_EQ(values, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(value, 3);  // Escape keeps what was set
}

std::vector<std::string> Names(int n) {
    std::vector<std::string> names;
    for (int i = 0; i < n; i++) names.push_back("Name " + std::to_string(i));
    return names;
}

// Page down adds 12 to the index: row 3 becomes 15. Where the new page has no such row the last
// name is taken, so 11 of 14 names gives 13 and not 23. The last case goes up from the first name
// to reach the page item, and after the flip moves down twice to name 12.
TEST_F(MessageBoxTest, PagedListsShowTwelveNamesAPage) {
    struct Case {
        const char* what;
        int amount, curpos;
        std::vector<int> keys;
        int32_t chosen;
    };
    using platform::KEY_DOWN;
    using platform::KEY_PAGEDOWN;
    using platform::KEY_PAGEUP;
    using platform::KEY_UP;
    const Case cases[] = {
        {"the first name", 30, 0, {KEY_RETURN}, 0},
        {"page down keeps the row", 30, 3, {KEY_PAGEDOWN, KEY_RETURN}, 15},
        {"page down on the last page does nothing", 12, 5, {KEY_PAGEDOWN, KEY_RETURN}, 5},
        {"page up on the first page does nothing", 13, 2, {KEY_PAGEUP, KEY_RETURN}, 2},
        {"a thirteenth name has a page of its own", 13, 0, {KEY_PAGEDOWN, KEY_RETURN}, 12},
        {"the row beyond a short last page", 14, 11, {KEY_PAGEDOWN, KEY_RETURN}, 13},
        {"next page by its item", 30, 0, {KEY_UP, KEY_RETURN, KEY_DOWN, KEY_DOWN, KEY_RETURN}, 12},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> names = Names(c.amount);
        std::vector<const char*> list;
        // The list holds bare pointers into `names`, which therefore must stay alive and unchanged
        // until the menu returns.
        for (const std::string& n : names) list.push_back(n.c_str());
        std::vector<Step> steps;
        for (int key : c.keys) {
            steps.push_back({key, true, 10});
            steps.push_back({key, false, 2});
        }
        Script(steps);
        EXPECT_EQ(HandleMultiPageCustomMenu(list.data(), c.amount, c.curpos, "List", nullptr,
                                            nullptr, true),
                  c.chosen)
            << c.what;
        EXPECT_FALSE(ranout) << c.what;
    }
}

// No keys are scripted and the list is null, so the call may neither wait for input nor look at an
// entry.
TEST_F(MessageBoxTest, AnEmptyListReturnsAtOnce) {
    EXPECT_EQ(HandleMultiPageCustomMenu(nullptr, 0, 0, "List", nullptr, nullptr, true),
              MENU_ESCAPED);
}

TEST_F(MessageBoxTest, LongListNamesAreCut) {
    const std::string name(200, 'W');
    const char* list[] = {name.c_str()};
    Type({KEY_RETURN});
    EXPECT_EQ(HandleMultiPageCustomMenu(list, 1, 0, "List", nullptr, nullptr, true), 0);
}

TEST_F(MessageBoxTest, ANoticeOfManyWordsWrapsAndWaitsForAKey) {
    std::string text;
    for (int i = 0; i < 300; i++) text += "word" + std::to_string(i) + " ";
    // 150 characters without a space give the word wrap no place to break, unlike the 300 short
    // words before them.
    text += std::string(150, 'X');
    Type({platform::KEY_k});
    CP_ErrorMsg("Notice", text.c_str(), mn_largefont);
    EXPECT_FALSE(ranout);
}

// Enter reports song 0, Down and Enter report song 1, and Escape leaves. A list that closed after
// the first choice would leave just {0} in `values`.
TEST_F(MessageBoxTest, TheJukeboxPlaysEachChosenSongAndStaysOpen) {
    const char* songs[] = {"Title", "Level", "Boss"};
    values.clear();
    Type({KEY_RETURN, platform::KEY_DOWN, KEY_RETURN, KEY_ESCAPE});
    ShowSongList(songs, 3, 0, "Jukebox", Record, nullptr);
    EXPECT_FALSE(ranout);
    EXPECT_EQ(values, (std::vector<int32_t>{0, 1}));
}

}  // namespace
}  // namespace zorv
