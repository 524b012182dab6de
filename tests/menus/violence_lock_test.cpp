/*
 * Checks the password that guards the violence level, the page that sets or clears it, and the
 * line editor used for typing text. The lock lives in globals: `pword` and `POK` hold the plain
 * password and whether there is one, `gamestate.violence` the level, and `passwordstring` the
 * coded form of both. Tests set the plain globals, run a page with scripted keys, and compare the
 * plain values or decode the string again. GetMenuInfo goes the other way, from the coded string
 * to the globals.
 */
#include "menus/violence_lock.h"

#include <gtest/gtest.h>

#include <cstring>

#include "gfx/fonts.h"
#include "gfx/text.h"
#include "menus/line_input.h"
#include "menus/menu_fixture.h"
#include "state/game_state.h"
#include "state/play_state.h"

namespace zorv {
namespace {

using platform::KEY_DOWN;
using platform::KEY_ESCAPE;
using platform::KEY_RETURN;

class ViolenceLockTest : public test::MenuTest {
protected:
    // The base fixture is set up first. Then a running game is ruled out, since the level cannot
    // be changed during one, and the lock is emptied, as the globals keep what an earlier test
    // left.
    void SetUp() override {
        MenuTest::SetUp();
        ingame = false;
        Lock("");
    }
    // Sets the plain globals but not `passwordstring`. Zeroing first removes the tail of a longer
    // earlier password. The new one must fit `pword` together with its terminator.
    void Lock(const char* password) {
        std::memset(pword, 0, sizeof pword);
        std::strcpy(pword, password);
        POK = pword[0] != '\0';
    }
    // Unlocks with `typed`, then moves one level down and leaves.
    void ChangeLevel(const std::string& typed) {
        std::vector<Step> steps;
        // The password is typed only when a lock is set; without one `typed` is ignored, because
        // its letters would go to the level page.
        if (POK) steps = Join({Text(typed), Taps({KEY_RETURN})});
        steps = Join({steps, Taps({KEY_DOWN, KEY_RETURN, KEY_ESCAPE, KEY_ESCAPE})});
        Script(steps);
        CP_ViolenceLevel(0);
    }
};

TEST_F(ViolenceLockTest, WithoutAPasswordTheLevelPageOpensAtOnce) {
    gamestate.violence = 1;
    ChangeLevel("");
    EXPECT_EQ(gamestate.violence, 2);
    // What was chosen is stored in the coded lock.
    EXPECT_EQ(ConvertPasswordStringToPassword(passwordstring).violence, 2);
}

TEST_F(ViolenceLockTest, OnlyTheExactPasswordUnlocksTheLevel) {
    const std::pair<const char*, int32_t> cases[] = {
        {"secret", 0},  // another case
        {"Sec", 0},     // only the beginning
        {"Secret1", 0},
        {"Secret", 1},
    };
    // Level and lock are set anew for each case. The keys that would move the level down follow a
    // wrong password too, and must then leave it at 0.
    for (const auto& [typed, level] : cases) {
        Lock("Secret");
        gamestate.violence = 0;
        ChangeLevel(typed);
        EXPECT_EQ(gamestate.violence, level) << typed;
    }
}

TEST_F(ViolenceLockTest, DuringAGameTheLevelCannotBeChanged) {
    ingame = true;
    gamestate.violence = 3;
    Type({platform::KEY_k, KEY_DOWN, KEY_RETURN, KEY_ESCAPE});
    CP_ViolenceLevel(0);
    EXPECT_EQ(gamestate.violence, 3);
    // LineInputTest does not run this fixture's SetUp, so the flag has to be cleared here.
    ingame = false;
}

// The first entry decides the spelling that is kept: "aBC" confirms "Abc", and "Abc" is stored.
// Unlocking, by contrast, compares case.
TEST_F(ViolenceLockTest, ANewPasswordIsTypedTwiceTheSecondTimeInAnyCase) {
    Script(Join({Text("Abc"), Taps({KEY_RETURN}), Text("aBC"), Taps({KEY_RETURN})}));
    CP_PWMenu(0);
    EXPECT_STREQ(pword, "Abc");
    EXPECT_TRUE(POK);
    EXPECT_STREQ(ConvertPasswordStringToPassword(passwordstring).pword.data(), "Abc");
}

TEST_F(ViolenceLockTest, TwoEntriesThatDifferKeepTheOldPassword) {
    Lock("old");
    Script(Join({Text("old"), Taps({KEY_RETURN}), Text("one"), Taps({KEY_RETURN}), Text("two"),
                 Taps({KEY_RETURN, KEY_RETURN})}));
    CP_PWMenu(0);
    EXPECT_STREQ(pword, "old");
}

TEST_F(ViolenceLockTest, ClearingThePasswordNeedsTheOldOneAndAConfirmation) {
    Lock("pw");
    // A wrong old password changes nothing.
    Script(Join({Text("px"), Taps({KEY_RETURN, KEY_RETURN})}));
    CP_PWMenu(0);
    EXPECT_STREQ(pword, "pw");
    // The right one, an empty new one, and yes.
    Script(Join({Text("pw"), Taps({KEY_RETURN, KEY_RETURN}), Taps({platform::KEY_y})}));
    CP_PWMenu(0);
    EXPECT_FALSE(ranout);
    EXPECT_STREQ(pword, "");
    EXPECT_FALSE(POK);
}

TEST_F(ViolenceLockTest, TheStoredLockIsDecodedAtStartUp) {
    // The braces zero the whole lock, so the three copied letters are followed by a terminator.
    ViolenceLock lock{};
    std::memcpy(lock.pword.data(), "xyz", 3);
    lock.violence = 2;
    passwordstring = ConvertPasswordToPasswordString(lock);
    GetMenuInfo();
    EXPECT_STREQ(pword, "xyz");
    EXPECT_TRUE(POK);
    EXPECT_EQ(gamestate.violence, 2);
}

class LineInputTest : public test::MenuTest {
protected:
    // Runs the editor once and returns the buffer. "unchanged" is put in beforehand to show
    // whether the editor wrote to it. The font is chosen before the call because the editor draws
    // with the current one. With `maxchars` 0 the number of characters has no limit of its own.
    std::string Edit(std::vector<Step> steps, const char* def = nullptr, boolean escok = true,
                     int32_t maxchars = 0, bool* accepted = nullptr) {
        Script(steps);
        char buf[MAXLINEINPUT + 1] = "unchanged";
        CurrentFont = smallfont;
        const boolean ok = US_LineInput(20, 20, buf, def, escok, maxchars, 200, 0);
        if (accepted) *accepted = ok;
        return buf;
    }
};

// The cursor starts behind the default text: "x" after "ab" gives "abx", and one Left before "X"
// gives "aXb". A refused ninth character does not end the edit; Enter still accepts the first
// eight.
TEST_F(LineInputTest, EditingKeys) {
    using platform::KEY_BACKSPACE;
    using platform::KEY_DELETE;
    using platform::KEY_HOME;
    using platform::KEY_LEFT;
    struct Case {
        const char* what;
        std::vector<Step> steps;
        const char* def;
        int32_t maxchars;
        const char* result;
    };
    const Case cases[] = {
        {"typed", Join({Text("Ab1"), Taps({KEY_RETURN})}), nullptr, 0, "Ab1"},
        {"after the default", Join({Text("x"), Taps({KEY_RETURN})}), "ab", 0, "abx"},
        {"backspace at the start", Taps({KEY_HOME, KEY_BACKSPACE, KEY_RETURN}), "ab", 0, "ab"},
        {"delete at the cursor", Taps({KEY_HOME, KEY_DELETE, KEY_RETURN}), "abc", 0, "bc"},
        {"insert in the middle", Join({Taps({KEY_LEFT}), Text("X"), Taps({KEY_RETURN})}), "ab", 0,
         "aXb"},
        {"a ninth character is refused", Join({Text("123456789"), Taps({KEY_RETURN})}), nullptr, 8,
         "12345678"},
    };
    for (const Case& c : cases) {
        bool ok = false;
        EXPECT_EQ(Edit(c.steps, c.def, true, c.maxchars, &ok), c.result) << c.what;
        EXPECT_TRUE(ok) << c.what;
        EXPECT_FALSE(ranout) << c.what;
    }
}

// A permitted Escape drops the typed "ab" and leaves the caller's buffer as it was. A forbidden
// one is passed over and typing goes on.
TEST_F(LineInputTest, EscapeLeavesOnlyWhenAllowed) {
    bool ok = true;
    EXPECT_EQ(Edit(Join({Text("ab"), Taps({KEY_ESCAPE})}), nullptr, true, 0, &ok), "unchanged");
    EXPECT_FALSE(ok);
    EXPECT_EQ(
        Edit(Join({Taps({KEY_ESCAPE}), Text("ab"), Taps({KEY_RETURN})}), nullptr, false, 0, &ok),
        "ab");
    EXPECT_TRUE(ok);
}

// No character limit is given, so the width of the field has to stop the input. The bounds are
// wide, 6 to 39 characters, because the exact number depends on the font.
TEST_F(LineInputTest, TheFieldStopsAcceptingWhenItIsFull) {
    std::string typed = Edit(Join({Text(std::string(100, 'm')), Taps({KEY_RETURN})}));
    EXPECT_LT(typed.size(), 40u);
    EXPECT_GT(typed.size(), 5u);
}

}  // namespace
}  // namespace zorv
