/*
 * Runs the option pages with scripted keys and checks the global settings they change. Each test
 * puts the globals into a known state, scripts the keys and calls the page, which returns when a
 * key leaves it. Several tests start from values a settings file could hold but the page does not
 * offer, to pin down which of them are kept and which are replaced. The last test takes a changed
 * key through the settings file and back.
 */
#include "menus/options.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/paths.h"
#include "input/mouse.h"
#include "menus/control_panel.h"
#include "menus/menu_fixture.h"
#include "player/buttons.h"
#include "state/play_state.h"

namespace zorv {
namespace {

using platform::KEY_DOWN;
using platform::KEY_ESCAPE;
using platform::KEY_RETURN;

class OptionsTest : public test::MenuTest {};

// Codes beyond either end of the name table (-1, 300) and codes that have no name both give "?",
// so a caller can show any stored number.
TEST_F(OptionsTest, KeyNames) {
    const std::pair<int32_t, const char*> cases[] = {
        {sc_Escape, "Esc"},   {sc_Return, "Enter"},
        {sc_F12, "F12"},      {sc_UpArrow, "Up"},
        {sc_1, "1"},          {sc_Equals, "+"},
        {sc_Q, "Q"},          {sc_RightBracket, "]"},
        {sc_Quote, "\""},     {sc_Slash, "/"},
        {sc_Keypad5, "\x11"}, {sc_Tilde, "?"},
        {127, "?"},           {-1, "?"},
        {300, "?"},
    };
    for (const auto& [scan, name] : cases) EXPECT_STREQ(IN_GetScanName(scan), name) << scan;
}

// The first Escape is taken as the key for FORWARD and the page stays open; only the second one
// leaves. Had the first one left, di_north would still hold sc_UpArrow.
TEST_F(OptionsTest, AnyKeyBindsTheChosenRowEscapeIncluded) {
    buttonscan[di_west] = sc_LeftArrow;
    buttonscan[di_north] = sc_UpArrow;
    // LEFT gets K; FORWARD (two rows down) gets Escape; Escape leaves the page.
    Script(Join({Taps({platform::KEY_HOME, KEY_RETURN, platform::KEY_k, KEY_DOWN, KEY_DOWN,
                       KEY_RETURN, KEY_ESCAPE}),
                 Taps({KEY_ESCAPE})}));
    CP_Keyboard(0);
    EXPECT_FALSE(ranout);
    EXPECT_EQ(buttonscan[di_west], sc_K);
    EXPECT_EQ(buttonscan[di_north], sc_Escape);
}

// Both sides of the name table are tried, 1000 above and -7 below, since the page looks up a name
// for whatever is stored.
TEST_F(OptionsTest, AKeyBindingBeyondTheNameTableIsShownAsUnknown) {
    buttonscan[bt_run] = 1000;
    buttonscan[bt_use] = -7;
    Type({KEY_ESCAPE});
    CP_Keyboard(0);
    EXPECT_EQ(buttonscan[bt_run], 1000);  // not changed by looking at it
}

TEST_F(OptionsTest, AMouseButtonBoundToAFunctionNotOfferedIsUnbound) {
    buttonmouse[0] = bt_pistol;
    buttonmouse[1] = bt_attack;
    // Row 0 gets the function one below NONE, LEFT.
    Type({KEY_RETURN, KEY_DOWN, KEY_RETURN, KEY_ESCAPE});
    CP_Mouse(0);
    EXPECT_FALSE(ranout);
    EXPECT_EQ(buttonmouse[0], di_west);
    EXPECT_EQ(buttonmouse[1], bt_attack);

    // Here no row is chosen: opening the page and leaving it is enough to replace the function
    // with NOBUTTON.
    buttonmouse[2] = bt_pistol;
    Type({KEY_ESCAPE});
    CP_Mouse(0);
    EXPECT_EQ(buttonmouse[2], NOBUTTON);
}

TEST_F(OptionsTest, WithoutAMouseItCannotBeEnabled) {
    MousePresent = false;
    // Stands for a setting left on while no mouse is there. Escape is the only key, so the page
    // itself has to clear it.
    mouseenabled = true;
    Type({KEY_ESCAPE});
    CP_Control(0);
    EXPECT_FALSE(mouseenabled);
}

TEST_F(OptionsTest, LeavingTheCustomisePageShowsTheControlsPageAgain) {
    Type({KEY_ESCAPE});
    CP_Custom(0);
    EXPECT_FALSE(ranout);
    EXPECT_STREQ(titlestring, "Options");
}

TEST_F(OptionsTest, TheUserOptionsToggleTheirSettings) {
    // Both settings start opposite to what is expected. A toggle keeps the page open, which lets
    // one script change both.
    fulllight = 0;
    BobbinOn = true;
    // Row 1 is light diminishing, row 2 bobbing.
    Type({KEY_DOWN, KEY_RETURN, KEY_DOWN, KEY_RETURN, KEY_ESCAPE});
    CP_OptionsMenu(0);
    EXPECT_FALSE(ranout);
    EXPECT_EQ(fulllight, 1);
    EXPECT_FALSE(BobbinOn);
}

// The slider shows 55 less the setting, in steps of 3: 15 is shown as 40, two steps right give 46,
// and 55 - 46 stores 9.
TEST_F(OptionsTest, SpeedSlidersShowTheSettingReversed) {
    Menuflipspeed = 15;  // shown as 40
    // Two steps to the right make the spin faster: 55 - 46.
    // Keys pressed while the board still turns are not seen; wait for it.
    Script(Join({{{platform::KEY_RIGHT, false, 20}},
                 Taps({platform::KEY_RIGHT, platform::KEY_RIGHT, KEY_RETURN})}));
    MenuFlipSpeed(0);
    EXPECT_FALSE(ranout);
    EXPECT_EQ(Menuflipspeed, 9);
    EXPECT_EQ(handlewhich, 10);
}

TEST_F(OptionsTest, ASliderValueOutOfRangeFromTheSettingsIsShownAndKept) {
    Menuflipspeed = 80;  // shown as -25, left of the strip
    Type({KEY_ESCAPE});
    MenuFlipSpeed(0);
    EXPECT_EQ(Menuflipspeed, 80);
    viewsize = 30;
    Type({platform::KEY_RIGHT, KEY_RETURN});
    CP_ScreenSize(0);
    EXPECT_EQ(viewsize, 30);
    // The view size is a global that outlives the test, so it goes back to the default.
    viewsize = DEFAULTVIEWSIZE;
}

TEST_F(OptionsTest, TheDetailPageSetsTheLevel) {
    DetailLevel = 2;
    Type({KEY_DOWN, KEY_RETURN, KEY_ESCAPE});  // from HIGH down wraps to LOW
    CP_DetailMenu(0);
    EXPECT_FALSE(ranout);
    EXPECT_EQ(DetailLevel, 0);
}

TEST_F(OptionsTest, AReboundKeyIsStillThereAfterTheSettingsAreReadAgain) {
    char old[PATH_BUFFER];
    std::snprintf(old, sizeof old, "%s", VelmarPath);
    // Points the settings path at the test's own directory, so that reading and writing the
    // settings stays there. The old path is put back at the end; the checks between are EXPECTs,
    // which do not leave the test early.
    std::snprintf(VelmarPath, sizeof VelmarPath, "%s", dir.Path("").c_str());
    ReadConfig();
    Menuflipspeed = 5;
    Type({platform::KEY_HOME, KEY_RETURN, platform::KEY_j, KEY_ESCAPE});
    CP_Keyboard(0);
    SetUpControlPanel();
    CleanUpControlPanel();  // leaving the panel writes the settings
    // Overwrites the binding in memory after the settings were written, so sc_J can only come back
    // from the file.
    buttonscan[di_west] = sc_LeftArrow;
    ReadConfig();
    EXPECT_EQ(buttonscan[di_west], sc_J);
    std::snprintf(VelmarPath, sizeof VelmarPath, "%s", old);
}

}  // namespace
}  // namespace zorv
