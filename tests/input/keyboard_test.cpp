/*
 * Follows a key from the scripted host to the game. IN_PumpEvents turns host events into scan
 * codes, updates Keystate and LastScan at once and puts the codes into the ring between Keyhead
 * and Keytail. IN_UpdateKeyboard and IN_InputUpdateKeyboard later move them from the ring into
 * Keyboard, which the game reads. Tests of the translation take the ring's contents through
 * Queued, which leaves Keyboard alone; the others look at the tables after a drain. Some keys and
 * combinations act on their own and never reach the ring.
 */
#include <gtest/gtest.h>

#include "input_fixture.h"
#include "platform/keys.h"

namespace zorv {
namespace {

using namespace platform;
using KeyboardTest = InputTest;
using Codes = std::vector<int32_t>;

TEST_F(KeyboardTest, KeysArriveAsSetOneCodesWithTheirReleases) {
    struct Case {
        int key;
        int32_t code;
    };
    // Several keys may share a code: both Shifts give 0x36, and left and right Ctrl both give
    // 0x1D. The game cannot tell such keys apart.
    const Case cases[] = {
        {KEY_a, 0x1E},        {KEY_m, 0x32},         {KEY_z, 0x2C},        {KEY_1, 0x02},
        {KEY_0, 0x0B},        {KEY_BACKQUOTE, 0x29}, {KEY_WORLD_63, 0x2B}, {KEY_SPACE, 0x39},
        {KEY_ESCAPE, 0x01},   {KEY_KP0, 0x52},       {KEY_KP7, 0x47},      {KEY_KP_DIVIDE, 0x35},
        {KEY_KP_MINUS, 0x0C}, {KEY_KP_PLUS, 0x0D},   {KEY_KP_ENTER, 0x1C}, {KEY_F1, 0x3B},
        {KEY_F10, 0x44},      {KEY_F11, 0x57},       {KEY_F12, 0x58},      {KEY_LSHIFT, 0x36},
        {KEY_RSHIFT, 0x36},   {KEY_LCTRL, 0x1D},     {KEY_RCTRL, 0x1D},    {KEY_LALT, 0x38},
        {KEY_MODE, 0x38},     {KEY_PAGEDOWN, 0x51},  {KEY_RIGHT, 0x4D},    {KEY_DELETE, 0x53},
    };
    for (const Case& c : cases) {
        Tap(c.key);
        // A release is the press code plus 0x80, so KEY_a gives 0x1E and then 0x9E. Queued empties
        // the ring, so the next case starts clean.
        EXPECT_EQ(Queued(), (Codes{c.code, c.code + 0x80})) << "key " << c.key;
    }
}

TEST_F(KeyboardTest, KeysWithoutACodeAreDropped) {
    // The list includes -1, a number that must be turned away rather than used to look up a code.
    for (int key :
         std::initializer_list<int>{KEY_PRINT, KEY_LSUPER, KEY_MENU, KEY_F13, KEY_KP_PERIOD,
                                    KEY_KP_MULTIPLY, KEY_KP_EQUALS, KEY_UNKNOWN, KEY_COUNT, -1})
        Tap(key);
    EXPECT_EQ(Queued(), Codes{});
    EXPECT_EQ(LastScan, 0);
}

TEST_F(KeyboardTest, PressSetsHeldAndLastScanAtOnceReleaseClearsHeld) {
    host::PushKey(KEY_w, true);
    IN_PumpEvents();
    EXPECT_EQ(Keystate[sc_W], 1);
    EXPECT_EQ(LastScan, sc_W);
    EXPECT_EQ(Keyboard[sc_W], 0);  // the game sees it once it drains the ring
    host::PushKey(KEY_w, false);
    IN_PumpEvents();
    EXPECT_EQ(Keystate[sc_W], 0);
    // LastScan keeps the last press after the key is up, so a quick tap can still be noticed
    // later.
    EXPECT_EQ(LastScan, sc_W);
}

TEST_F(KeyboardTest, ShiftReturnReadsAsKeypadEnterUntilReturnIsReleased) {
    host::PushKey(KEY_RSHIFT, true);
    host::PushKey(KEY_RETURN, true, MOD_RSHIFT);
    // Shift goes up first, so the release of Return arrives without the modifier. It must still
    // queue 0x9C, the partner of the 0x1C its press queued, or the key would stay held.
    host::PushKey(KEY_RSHIFT, false);
    host::PushKey(KEY_RETURN, false);
    EXPECT_EQ(Queued(), (Codes{0x36, 0x1C, 0xB6, 0x9C}));
    EXPECT_EQ(Keystate[sc_Return], 0);
}

TEST_F(KeyboardTest, LockKeysReportAPressOnEveryChange) {
    Tap(KEY_CAPSLOCK);
    Tap(KEY_NUMLOCK);
    // Press and release both arrive as a press code, and no code with 0x80 added follows. Keystate
    // therefore stays at 1 after a full tap.
    EXPECT_EQ(Queued(), (Codes{0x3A, 0x3A, 0x45, 0x45}));
    EXPECT_EQ(Keystate[sc_CapsLock], 1);
    EXPECT_EQ(Keystate[sc_NumLock], 1);
}

TEST_F(KeyboardTest, PauseAndScrollLockRaiseTheirFlagsWithoutQueueing) {
    Tap(KEY_PAUSE);
    EXPECT_EQ(Queued(), Codes{});
    EXPECT_TRUE(PausePressed);
    EXPECT_FALSE(PanicPressed);

    // The release alone is enough to raise the flag for this key.
    host::PushKey(KEY_SCROLLOCK, false);
    EXPECT_EQ(Queued(), Codes{});
    EXPECT_TRUE(PanicPressed);
    EXPECT_EQ(LastScan, 0);
}

TEST_F(KeyboardTest, CtrlGTogglesTheGrabInAWindowOnly) {
    OpenScreen(false);
    host::PushKey(KEY_g, true, MOD_LCTRL);
    EXPECT_EQ(Queued(), Codes{});
    EXPECT_TRUE(InputGrabbed());
    EXPECT_TRUE(sdl_mouse_grabbed);
    host::PushKey(KEY_g, true, MOD_RCTRL);
    EXPECT_EQ(Queued(), Codes{});
    EXPECT_FALSE(InputGrabbed());

    // In full screen the combination is still swallowed, but the grab does not change.
    OpenScreen(true);
    host::PushKey(KEY_g, true, MOD_LCTRL);
    EXPECT_EQ(Queued(), Codes{});
    EXPECT_FALSE(InputGrabbed());

    host::PushKey(KEY_g, true);  // without Ctrl it is a letter
    EXPECT_EQ(Queued(), Codes{sc_G});
}

TEST_F(KeyboardTest, AltReturnTogglesFullScreenWithoutQueueing) {
    OpenScreen(false);
    host::PushKey(KEY_RETURN, true, MOD_LALT);
    EXPECT_EQ(Queued(), Codes{});
    EXPECT_TRUE(FullScreen());
    // Either Alt works with either Enter key, and the second toggle leads back to the window.
    host::PushKey(KEY_KP_ENTER, true, MOD_RALT);
    EXPECT_EQ(Queued(), Codes{});
    EXPECT_FALSE(FullScreen());
    EXPECT_EQ(LastScan, 0);
}

TEST_F(KeyboardTest, UpdateKeyboardDrainsTheRingInOrder) {
    host::PushKey(KEY_a, true);
    host::PushKey(KEY_b, true);
    host::PushKey(KEY_a, false);
    IN_UpdateKeyboard();
    // A was pressed and then released, B only pressed. Applying the codes out of order could leave
    // A held.
    EXPECT_EQ(Keyboard[sc_A], 0);
    EXPECT_EQ(Keyboard[sc_B], 1);
    EXPECT_EQ(Keyhead, Keytail);

    // Text entry has pumped already: the next update only drains.
    host::PushKey(KEY_c, true);
    // With this flag set the update skips the pump, so C waits in the host as the one pending
    // event. The update also clears the flag, so the following call pumps again and C arrives.
    queuegotit = true;
    IN_UpdateKeyboard();
    EXPECT_EQ(Keyboard[sc_C], 0);
    EXPECT_EQ(host::PendingEvents(), 1u);
    EXPECT_FALSE(queuegotit);
    IN_UpdateKeyboard();
    EXPECT_EQ(Keyboard[sc_C], 1);
}

TEST_F(KeyboardTest, InputUpdateStopsAtEachPress) {
    Keyboard[sc_X] = 1;
    host::PushKey(KEY_x, false);
    host::PushKey(KEY_a, true);
    host::PushKey(KEY_b, true);
    IN_PumpEvents();
    // The call applies codes up to and including the first press and returns that press. The
    // release of X is handled on the way, while B stays in the ring for the next call. A result of
    // 0 means no press was left.
    EXPECT_EQ(IN_InputUpdateKeyboard(), sc_A);
    EXPECT_EQ(Keyboard[sc_X], 0);
    EXPECT_EQ(Keyboard[sc_A], 1);
    EXPECT_EQ(Keyboard[sc_B], 0);
    EXPECT_EQ(IN_InputUpdateKeyboard(), sc_B);
    EXPECT_EQ(IN_InputUpdateKeyboard(), 0);
}

TEST_F(KeyboardTest, TheRingKeepsOnlyTheNewestEventsPastItsSize) {
    struct Case {
        int events;
        size_t read;
    };
    // Equal head and tail mean an empty ring, and nothing marks a full lap. The count read is thus
    // the number of events modulo 256: 256 events read as none, and 300 leave 300 - 256 = 44.
    for (const Case c : {Case{255, 255}, Case{256, 0}, Case{257, 1}, Case{300, 44}}) {
        Restart({});
        for (int i = 0; i < c.events; i++) host::PushKey(i % 2 ? KEY_b : KEY_a, true);
        const Codes codes = Queued();
        EXPECT_EQ(codes.size(), c.read) << c.events << " events";
        if (!codes.empty()) {
            // Even turns press A and odd turns press B, so the last of 300 events, number 299,
            // must be B.
            EXPECT_EQ(codes.back(), (c.events - 1) % 2 ? sc_B : sc_A);
        }
    }
}

TEST_F(KeyboardTest, ClearKeysDownLeavesTheRingAndHeldKeys) {
    host::PushKey(KEY_a, true);
    IN_PumpEvents();
    Keyboard[sc_B] = 1;
    IN_ClearKeysDown();
    EXPECT_EQ(LastScan, 0);
    EXPECT_EQ(Keyboard[sc_B], 0);
    EXPECT_EQ(Keystate[sc_A], 1);
    // Restart put both positions at 0, so the plain difference is the count, with no wrap to allow
    // for.
    EXPECT_EQ(Keytail - Keyhead, 1);
}

TEST_F(KeyboardTest, WaitForKeySleepsUntilAPressAndConsumesIt) {
    host::OnSleep([] {
        // The tap queues press and release together, so Y may already be up when the wait looks.
        // It must still return the press.
        if (platform::Ticks() >= 500 && host::PendingEvents() == 0) Tap(KEY_y);
    });
    EXPECT_EQ(IN_WaitForKey(), sc_Y);
    EXPECT_EQ(LastScan, 0);
    EXPECT_GE(host::SleptMilliseconds(), 500u);
}

TEST_F(KeyboardTest, CharacterTablesFollowAUsKeyboard) {
    struct Case {
        int32_t code;
        int plain, shifted, name, shiftname;
    };
    // The first two tables hold characters to type and give 0 for Escape, Tab or Return. The two
    // name tables also hold control codes such as 27 and 13, and digits for the navigation keys
    // that share codes with the keypad, such as 7 for Home.
    const Case cases[] = {
        {sc_A, 'a', 'A', 'a', 'A'},
        {sc_1, '1', '!', '1', '!'},
        {sc_Equals, '=', '+', '=', '+'},
        {sc_Tilde, '`', '~', '`', '~'},
        {sc_BackSlash, '\\', '|', '\\', '|'},
        {sc_Slash, '/', '?', '/', '?'},
        {sc_Space, ' ', ' ', ' ', ' '},
        {sc_KeypadMinus, '-', '-', '-', '-'},
        {sc_Keypad5, '5', '5', '5', '5'},
        {sc_KeypadPlus, '+', '+', '+', '+'},
        {sc_Escape, 0, 0, 27, 27},
        {sc_BackSpace, 0, 0, 8, 8},
        {sc_Tab, 0, 0, 9, 9},
        {sc_Return, 0, 0, 13, 13},
        {sc_PrintScreen, 0, 0, '*', '*'},
        {sc_Home, 0, 0, '7', '7'},
        {sc_End, 0, 0, '1', '1'},
        {sc_Insert, 0, 0, '0', '0'},
        {sc_Delete, 0, 0, 127, 127},
        {sc_F1, 0, 0, 0, 0},
        {sc_Control, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScanChars[c.code], c.plain) << c.code;
        EXPECT_EQ(ShiftedScanChars[c.code], c.shifted) << c.code;
        EXPECT_EQ(ASCIINames[c.code], c.name) << c.code;
        EXPECT_EQ(ShiftNames[c.code], c.shiftname) << c.code;
    }
}

TEST_F(KeyboardTest, ReadControlTurnsArrowsIntoACursor) {
    struct Case {
        std::vector<int32_t> held;
        int32_t x, y;
        Direction dir;
    };
    // A held arrow counts as full deflection, 127, and y grows downward, so up is -127.
    const Case cases[] = {
        {{}, 0, 0, dir_None},
        {{sc_UpArrow}, 0, -127, dir_North},
        {{sc_DownArrow, sc_RightArrow}, 127, 127, dir_SouthEast},
        {{sc_UpArrow, sc_LeftArrow}, -127, -127, dir_NorthWest},
        {{sc_LeftArrow}, -127, 0, dir_West},
        // Up before down, left before right.
        {{sc_UpArrow, sc_DownArrow, sc_LeftArrow, sc_RightArrow}, -127, -127, dir_NorthWest},
    };
    for (const Case& c : cases) {
        Keyboard.fill(0);
        for (int32_t code : c.held) Keyboard[code] = 1;
        CursorInfo info{};
        IN_ReadControl(0, &info);
        EXPECT_EQ(info.x, c.x);
        EXPECT_EQ(info.y, c.y);
        // Dividing by 127 leaves the sign, -1, 0 or 1, which is what the axis fields hold.
        EXPECT_EQ(info.xaxis, c.x / 127);
        EXPECT_EQ(info.yaxis, c.y / 127);
        EXPECT_EQ(info.dir, c.dir);
        EXPECT_EQ(info.button0, 0);
    }
    // Clears the arrows left held by the last case, so that the buttons are tested alone.
    Keyboard.fill(0);
    Keyboard[sc_Control] = Keyboard[sc_Alt] = 1;
    CursorInfo info{};
    IN_ReadControl(3, &info);
    EXPECT_EQ(info.button0, 1);
    // The second button reports 2, not 1: a pressed button holds its own bit value.
    EXPECT_EQ(info.button1, 2);
    EXPECT_EQ(info.button2 + info.button3, 0);
}

TEST_F(KeyboardTest, ClosingTheWindowExitsWithStatus42) {
    platform::Event quit;
    quit.type = EventType::Quit;
    host::PushEvent(quit);
    // The pump runs in a child process, so its exit does not end the test program. The text is
    // matched against what the child writes to standard error.
    EXPECT_EXIT(IN_PumpEvents(), ::testing::ExitedWithCode(42), "SDL_QUIT!");
}

}  // namespace
}  // namespace zorv
