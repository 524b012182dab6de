/*
 * Brings the input devices up and down and offers the menus' waits and cursor reading on top of
 * the keyboard, mouse and clock. IN_Startup fills the scan code table, reads the switches, then
 * probes the devices and records what is present. The waits share btnstate: IN_StartAck marks the
 * buttons already held, and repeated IN_CheckAck calls report a key or a fresh button press.
 * IN_Ack and IN_UserInput are loops around that pair.
 */
#include "input/input.h"

#include <cstdio>

#include "base/errors.h"
#include "base/upcalls.h"
#include "input/clock.h"
#include "input/devices.h"
#include "input/joystick.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "platform/platform.h"

namespace zorv {

namespace {

// ReadSwitches compares US_CheckParm's result with these values, so their order must stay that of
// kParmStrings.
enum InputSwitch { sw_NoJoys, sw_NoMouse, sw_SpaceBall, sw_Cyberman, sw_Assassin };
constexpr const char* kParmStrings[] = {"nojoys",   "nomouse",  "spaceball",
                                        "cyberman", "assassin", nullptr};

bool IN_Started = false;

struct Wanted {
    bool joys = true;
    bool mouse = true;
    bool spaceball = false;
    bool cyberman = false;
    bool assassin = false;
};

// Argument 0 is the program itself and is skipped. Asking for a 3-D device also gives up the
// mouse, whether or not the device is found later, and no other switch brings it back.
Wanted ReadSwitches() {
    Wanted wanted;
    for (int i = 1; i < _argc; i++) {
        switch (US_CheckParm(_argv[i], kParmStrings)) {
            case sw_NoJoys:
                wanted.joys = false;
                break;
            case sw_NoMouse:
                wanted.mouse = false;
                break;
            case sw_SpaceBall:
                wanted.spaceball = true;
                break;
            case sw_Cyberman:
                wanted.cyberman = true;
                wanted.mouse = false;
                break;
            case sw_Assassin:
                wanted.assassin = true;
                wanted.mouse = false;
                break;
            default:
                break;
        }
    }
    return wanted;
}

void Say(const char* line) {
    if (!quiet) std::printf("%s\n", line);
}

// Mouse buttons not ignored, and the Spaceball's, as bits.
uint32_t AckButtons() {
    uint32_t buttons = IN_GetMouseButtons();
    if (SpaceBallPresent) buttons |= static_cast<uint32_t>(GetSpaceBallButtons());
    return buttons;
}

}  // namespace

std::array<boolean, NumAckButtons> btnstate{};

void IN_Startup() {
    if (IN_Started) return;

    INL_SetupScanCodes();
    SpaceBallPresent = false;
    CybermanPresent = false;
    AssassinPresent = false;
    const Wanted wanted = ReadSwitches();

    // A present mouse leaves mouseenabled as the player set it; an absent one forces it off.
    MousePresent = wanted.mouse && INL_StartMouse();
    if (MousePresent)
        Say("IN_Startup: Mouse Present");
    else
        mouseenabled = false;

    for (int joy = 0; joy < MaxJoys; joy++) {
        // With the sticks unwanted, INL_StartJoy is not called at all, so the joystick code never
        // starts.
        JoysPresent[joy] = wanted.joys && INL_StartJoy(joy);
        if (JoysPresent[joy]) Say("IN_Startup: Joystick Present");
    }

    if (wanted.spaceball) {
        SpaceBallPresent = true;
        OpenSpaceBall();
        spaceballenabled = true;
    }
    if (wanted.cyberman || wanted.assassin) {
        const bool found = SWIFT_Initialize() != 0;
        CybermanPresent = wanted.cyberman && found;
        AssassinPresent = wanted.assassin && found;
    }
    IN_Started = true;
}

void IN_Shutdown() {
    if (!IN_Started) return;
    INL_StopJoysticks();
    if (CybermanPresent || AssassinPresent) SWIFT_Terminate();
    if (SpaceBallPresent) CloseSpaceBall();
    IN_Started = false;
}

// A button that is already down must not end the wait by itself. With only button 0 held, the mask
// is 1 and btnstate[0] becomes 1, which IN_CheckAck reads as not yet released.
void IN_StartAck() {
    IN_ClearKeysDown();
    btnstate.fill(0);
    IN_PumpEvents();
    const uint32_t buttons = AckButtons();  // pumps once more
    for (int i = 0; i < NumAckButtons; i++)
        if (buttons & (1u << i)) btnstate[i] = 1;
}

// LastScan is tested before pumping, so a key that arrives in this call's own pump is reported by
// the next call.
bool IN_CheckAck() {
    if (LastScan != 0) return true;
    IN_PumpEvents();
    const uint32_t buttons = AckButtons();
    bool acknowledged = false;
    // The loop runs through all the buttons even after finding a fresh press, so that each release
    // clears its mark and the button's next press counts.
    for (int i = 0; i < NumAckButtons; i++) {
        if (!(buttons & (1u << i)))
            btnstate[i] = 0;
        else if (!btnstate[i])
            acknowledged = true;
    }
    return acknowledged;
}

void IN_Ack() {
    IN_StartAck();
    while (!IN_CheckAck()) platform::Sleep(POLL_MILLISECONDS);
}

// Input is looked at before the time, so even a delay of 0 gets one check.
bool IN_UserInput(int32_t delay) {
    const int32_t start = GetTicCount();
    IN_StartAck();
    for (;;) {
        if (IN_CheckAck()) return true;
        if (GetTicCount() - start >= delay) return false;
        platform::Sleep(POLL_MILLISECONDS);
    }
}

void IN_ReadControl(int32_t, CursorInfo* info) {
    // Rows: up, neither, down; columns: left, neither, right.
    constexpr Direction kDirections[3][3] = {
        {dir_NorthWest, dir_North, dir_NorthEast},
        {dir_West, dir_None, dir_East},
        {dir_SouthWest, dir_South, dir_SouthEast},
    };
    constexpr int32_t kFull = 127;

    // Keyboard changes only when the queue is drained, so the caller must have done that
    // beforehand. When opposite arrows are both held, up wins over down and left over right.
    Motion my = motion_None;
    if (Keyboard[sc_UpArrow])
        my = motion_Up;
    else if (Keyboard[sc_DownArrow])
        my = motion_Down;
    Motion mx = motion_None;
    if (Keyboard[sc_LeftArrow])
        mx = motion_Left;
    else if (Keyboard[sc_RightArrow])
        mx = motion_Right;

    info->x = mx * kFull;
    info->y = my * kFull;
    info->xaxis = mx;
    info->yaxis = my;
    // Adding 1 turns -1..1 into an index of 0..2: up with right is row 0, column 2, dir_NorthEast.
    info->dir = kDirections[my + 1][mx + 1];
    info->button0 = Keyboard[sc_Control] ? 1 : 0;
    info->button1 = Keyboard[sc_Alt] ? 2 : 0;
    info->button2 = 0;
    info->button3 = 0;
}

// The foundation's key waits -----------------------------------------------------------------

void BaseUpdateKeyboard() {
    IN_UpdateKeyboard();
}

// A code outside 0..127 counts as not held instead of indexing past the table.
bool BaseKeyDown(int scancode) {
    return scancode >= 0 && scancode < NumCodes && Keyboard[scancode] != 0;
}

void BaseIdle() {
    platform::Sleep(POLL_MILLISECONDS);
}

}  // namespace zorv
