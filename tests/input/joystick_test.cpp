/*
 * Checks how startup finds and calibrates joysticks, how a raw reading becomes a signed delta, and
 * which devices the command-line words turn on or off. Sticks are added to the scripted host
 * before IN_Startup runs, because presence and calibration are settled there. IN_Startup acts once
 * until IN_Shutdown, so a test that wants other sticks or words shuts input down first. The
 * startup tests at the end do without the fixture and set the globals they depend on themselves.
 */
#include <gtest/gtest.h>

#include "input/devices.h"
#include "input/joystick.h"
#include "input_fixture.h"

namespace zorv {
namespace {

class JoystickTest : public InputTest {
protected:
    // Input started again over a host with these sticks resting where they are given.
    static void StartWith(std::vector<std::pair<int, int>> sticks) {
        // The order matters: shutdown lets startup run again, the reset clears the host, and the
        // sticks must be in place before startup looks for them.
        IN_Shutdown();
        host::Reset();
        for (auto [x, y] : sticks) host::AddJoystick(x, y);
        IN_Startup();
    }
};

TEST_F(JoystickTest, PresentOnlyWhenBothAxesRestInRange) {
    struct Case {
        int x, y;
        bool present;
    };
    // An axis counts when it rests within 1 to 4990, and one axis outside that range rules out the
    // whole stick.
    const Case cases[] = {
        {0, 0, false},       {2000, 2000, true}, {1, 4990, true},
        {4991, 2000, false}, {2000, 0, false},   {-1, 2000, false},
    };
    for (const Case& c : cases) {
        StartWith({{c.x, c.y}});
        EXPECT_EQ(JoysPresent[0], c.present) << c.x << "," << c.y;
        EXPECT_FALSE(JoysPresent[1]);
    }
}

TEST_F(JoystickTest, APresentStickIsCalibratedAroundItsRest) {
    StartWith({{2000, 2000}, {1000, 3000}});
    ASSERT_TRUE(JoysPresent[0]);
    ASSERT_TRUE(JoysPresent[1]);
    // The range runs from 0 to twice the rest, here 0 to 4000. The dead zone reaches a third of
    // the range to either side of the middle: 4000 / 3 = 1333, so 2000 - 1333 = 667 and 2000 +
    // 1333 = 3333. The multiplier is 32768 over the travel left outside the dead zone.
    const JoystickDef& def = JoyDefs[0];
    EXPECT_EQ(def.joyMinX, 0);
    EXPECT_EQ(def.joyMaxX, 4000);
    EXPECT_EQ(def.threshMinX, 667);
    EXPECT_EQ(def.threshMaxX, 3333);
    EXPECT_EQ(def.joyMultXL, 32768 / 667);
    EXPECT_EQ(def.joyMultXH, 32768 / 667);
    // This stick rests at 3000 on y: the range is 0 to 6000, and 3000 + 2000 = 5000.
    EXPECT_EQ(JoyDefs[1].threshMaxY, 5000);

    int32_t dx, dy;
    INL_GetJoyDelta(0, &dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    EXPECT_EQ(INL_GetJoyButtons(0), 0);
    EXPECT_EQ(IN_JoyButtons(), 0);
}

TEST_F(JoystickTest, NoJoysLeavesEveryStickAbsent) {
    IN_Shutdown();
    host::Reset();
    host::AddJoystick(2000, 2000);
    _argc = 2;
    // The list is built by hand because Restart resets the host, which would lose the stick added
    // above. The program name is taken from the old _argv before that pointer is replaced.
    char* words[] = {_argv[0], const_cast<char*>("-nojoysticks"), nullptr};
    _argv = words;
    IN_Startup();
    EXPECT_FALSE(JoysPresent[0]);
    IN_Shutdown();
}

TEST_F(JoystickTest, DeltaScalesOutsideTheDeadZone) {
    StartWith({{2000, 2000}});
    struct Case {
        word minx, maxx, miny, maxy;
        int32_t dx, dy;
    };
    // The stick stays at 2000, 2000 while the limits move around it. A reading beyond a limit is
    // first pulled back to it, so with a minimum of 3000 the reading of 2000 counts as 3000.
    // Results stop at 127 either way.
    const Case cases[] = {
        // x: thresholds 4000 and 8000, 32 a unit: (4000 - 3000) x 32 >> 8 = 125 to the left.
        // y: thresholds 200 and 1000, 163 a unit: (1200 - 1000) x 163 >> 8 = 127 down.
        {3000, 9000, 0, 1200, -125, 127},
        // Travel of 1024 below: 1024 x 32 = 32768, >> 8 = 128, which reads as full left.
        // y: thresholds 1500 and 2500 around the rest: no motion.
        {2048, 8192, 1000, 3000, -127, 0},
        // No travel at all: both limits at the rest. The scale divides by nothing.
        {2000, 2000, 2000, 2000, 0, 0},
        // One unit of range: no travel below (multiplier 0), one unit above (32768).
        {3000, 3001, 1000, 1001, 0, 127},
    };
    for (const Case& c : cases) {
        IN_SetupJoy(0, c.minx, c.maxx, c.miny, c.maxy);
        int32_t dx, dy;
        INL_GetJoyDelta(0, &dx, &dy);
        EXPECT_EQ(dx, c.dx) << c.minx << ".." << c.maxx;
        EXPECT_EQ(dy, c.dy) << c.miny << ".." << c.maxy;
    }
    // These are the multipliers of the last case. Its range of 1 gives a dead zone of width 0 at
    // the minimum, so the travel is 0 below and 1 above.
    EXPECT_EQ(JoyDefs[0].joyMultXL, 0);
    EXPECT_EQ(JoyDefs[0].joyMultYH, 32768);
}

TEST_F(JoystickTest, AMissingStickReadsZero) {
    // Starts from 1 so that the zeros below prove the call wrote both values.
    word x = 1, y = 1;
    IN_GetJoyAbs(1, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_FALSE(JoysPresent[0]);
}

TEST(InputStartupTest, SwitchesChooseTheDevices) {
    struct Case {
        const char* word;
        bool mouse, spaceball;
        const char* stubs;  // what standard error must show
    };
    // A word matches with a dash, a slash or no prefix, in capitals too, and with characters after
    // it, as in -nomouse2. The words cyberman and ASSASSIN also turn the mouse off, though neither
    // device is then found.
    const Case cases[] = {
        {"-nomouse2", false, false, ""},
        {"/nomouse", false, false, ""},
        {"cyberman", false, false, "STUB: SWIFT_Initialize at devices, line "},
        {"ASSASSIN", false, false, "STUB: SWIFT_Initialize"},
        {"spaceball", true, true, "STUB: OpenSpaceBall at devices, line "},
        {"nomice", true, false, ""},
    };
    for (const Case& c : cases) {
        IN_Shutdown();
        host::Reset();
        // Startup clears this flag when a word turns the mouse off, so it must be set again for
        // the next case.
        mouseenabled = true;
        spaceballenabled = false;
        char program[] = "zorv";
        char* words[] = {program, const_cast<char*>(c.word), nullptr};
        _argc = 2;
        _argv = words;
        quiet = false;
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        IN_Startup();
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(MousePresent, c.mouse) << c.word;
        EXPECT_EQ(mouseenabled, c.mouse) << c.word;
        EXPECT_EQ(out, c.mouse ? "IN_Startup: Mouse Present\n" : "") << c.word;
        EXPECT_EQ(spaceballenabled, c.spaceball) << c.word;
        EXPECT_EQ(SpaceBallPresent, c.spaceball) << c.word;
        EXPECT_FALSE(CybermanPresent || AssassinPresent) << c.word;
        EXPECT_NE(err.find(c.stubs), std::string::npos) << c.word << ": " << err;
        // With no stub text to look for, the search above accepts any output, so silence is
        // checked separately.
        if (!*c.stubs) {
            EXPECT_EQ(err, "") << c.word;
        }
    }
    IN_Shutdown();
    quiet = true;
}

TEST(InputStartupTest, ReportsAPresentStickUnlessQuiet) {
    for (bool beQuiet : {false, true}) {
        IN_Shutdown();
        host::Reset();
        host::AddJoystick(2000, 2000);
        char program[] = "zorv";
        char* words[] = {program, nullptr};
        _argc = 1;
        _argv = words;
        quiet = beQuiet;
        ::testing::internal::CaptureStdout();
        IN_Startup();
        IN_Startup();  // once per run: a second call does nothing
        const std::string out = ::testing::internal::GetCapturedStdout();
        // One copy of each message shows that the second call did nothing.
        EXPECT_EQ(out, beQuiet ? "" : "IN_Startup: Mouse Present\nIN_Startup: Joystick Present\n");
    }
    IN_Shutdown();
    quiet = true;
}

}  // namespace
}  // namespace zorv
