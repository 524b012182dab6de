/*
 * Holds the keyboard's shared state, the tables from platform keys to scan codes and from scan
 * codes to characters, and the readers of the key ring. The event pump writes codes at Keytail,
 * and the readers take them from Keyhead and update Keyboard, which therefore lags behind Keystate
 * until a drain. LastScan bypasses the ring, so waiting loops can notice a press without draining
 * anything.
 */
#include "input/keyboard.h"

#include <string_view>

#include "platform/platform.h"

namespace zorv {

namespace {

// One row of the main block: the characters of consecutive codes from `first`.
struct CharRun {
    // Character i belongs to code first + i, so both strings must have the same length and follow
    // the key order without gaps.
    int first;
    std::string_view plain;
    std::string_view shifted;
};

// In the run from 0x10, 'r' is at index 3 and so lands on 0x13, sc_R. Codes outside these runs
// keep character 0.
constexpr CharRun kMainBlock[] = {
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {sc_Space, " ", " "},
    {sc_KeypadMinus, "-", "-"},
    {sc_Keypad5, "5", "5"},
    {sc_KeypadPlus, "+", "+"},
};

constexpr std::array<char, NumCodes> MakeScanChars(bool shifted) {
    std::array<char, NumCodes> table{};
    for (const CharRun& run : kMainBlock) {
        const std::string_view chars = shifted ? run.shifted : run.plain;
        for (size_t i = 0; i < chars.size(); i++) table[run.first + i] = chars[i];
    }
    return table;
}

constexpr int32_t kDeleteChar = 127;

// Starts from the plain characters, then writes the control keys and the keypad over them, so
// these entries come out the same with and without Shift.
constexpr std::array<int32_t, NumCodes> MakeNames(bool shifted) {
    std::array<int32_t, NumCodes> table{};
    const std::array<char, NumCodes> chars = MakeScanChars(shifted);
    for (int i = 0; i < NumCodes; i++) table[i] = chars[i];
    table[sc_Escape] = 27;
    table[sc_BackSpace] = 8;
    table[sc_Tab] = 9;
    table[sc_Return] = 13;
    table[sc_PrintScreen] = '*';
    constexpr std::string_view keypad = "789-456+1230";
    // The twelve characters cover sc_Home to sc_Insert in code order: index 0 puts '7' on sc_Home,
    // and index 11 puts '0' on sc_Insert. The arrow keys share these codes and so read as digits
    // here.
    for (size_t i = 0; i < keypad.size(); i++) table[sc_Home + i] = keypad[i];
    table[sc_Delete] = kDeleteChar;
    return table;
}

struct KeyCode {
    int key;
    int32_t code;
};

using namespace platform;

// Several platform keys may share a code, and the game then cannot tell them apart: both Shift
// keys give sc_RShift, and keypad 4 gives sc_LeftArrow. Code that tests for Shift must therefore
// look at sc_RShift, because no entry yields sc_LShift.
constexpr KeyCode kKeyCodes[] = {
    {KEY_a, sc_A},
    {KEY_b, sc_B},
    {KEY_c, sc_C},
    {KEY_d, sc_D},
    {KEY_e, sc_E},
    {KEY_f, sc_F},
    {KEY_g, sc_G},
    {KEY_h, sc_H},
    {KEY_i, sc_I},
    {KEY_j, sc_J},
    {KEY_k, sc_K},
    {KEY_l, sc_L},
    {KEY_m, sc_M},
    {KEY_n, sc_N},
    {KEY_o, sc_O},
    {KEY_p, sc_P},
    {KEY_q, sc_Q},
    {KEY_r, sc_R},
    {KEY_s, sc_S},
    {KEY_t, sc_T},
    {KEY_u, sc_U},
    {KEY_v, sc_V},
    {KEY_w, sc_W},
    {KEY_x, sc_X},
    {KEY_y, sc_Y},
    {KEY_z, sc_Z},

    {KEY_1, sc_1},
    {KEY_2, sc_2},
    {KEY_3, sc_3},
    {KEY_4, sc_4},
    {KEY_5, sc_5},
    {KEY_6, sc_6},
    {KEY_7, sc_7},
    {KEY_8, sc_8},
    {KEY_9, sc_9},
    {KEY_0, sc_0},

    {KEY_MINUS, sc_Minus},
    {KEY_EQUALS, sc_Equals},
    {KEY_LEFTBRACKET, sc_LeftBracket},
    {KEY_RIGHTBRACKET, sc_RightBracket},
    {KEY_SEMICOLON, sc_SemiColon},
    {KEY_QUOTE, sc_Quote},
    {KEY_BACKQUOTE, sc_Tilde},
    {KEY_BACKSLASH, sc_BackSlash},
    {KEY_COMMA, sc_Comma},
    {KEY_PERIOD, sc_Period},
    {KEY_SLASH, sc_Slash},
    {KEY_SPACE, sc_Space},
    {KEY_WORLD_63, sc_BackSlash},

    {KEY_BACKSPACE, sc_BackSpace},
    {KEY_TAB, sc_Tab},
    {KEY_RETURN, sc_Return},
    {KEY_ESCAPE, sc_Escape},
    {KEY_DELETE, sc_Delete},
    {KEY_INSERT, sc_Insert},
    {KEY_HOME, sc_Home},
    {KEY_END, sc_End},
    {KEY_PAGEUP, sc_PgUp},
    {KEY_PAGEDOWN, sc_PgDn},
    {KEY_UP, sc_UpArrow},
    {KEY_DOWN, sc_DownArrow},
    {KEY_LEFT, sc_LeftArrow},
    {KEY_RIGHT, sc_RightArrow},

    {KEY_KP0, sc_Insert},
    {KEY_KP1, sc_End},
    {KEY_KP2, sc_DownArrow},
    {KEY_KP3, sc_PgDn},
    {KEY_KP4, sc_LeftArrow},
    {KEY_KP5, sc_Keypad5},
    {KEY_KP6, sc_RightArrow},
    {KEY_KP7, sc_Home},
    {KEY_KP8, sc_UpArrow},
    {KEY_KP9, sc_PgUp},
    {KEY_KP_DIVIDE, sc_Slash},
    {KEY_KP_MINUS, sc_Minus},
    {KEY_KP_PLUS, sc_Equals},
    {KEY_KP_ENTER, sc_Return},

    {KEY_F1, sc_F1},
    {KEY_F2, sc_F2},
    {KEY_F3, sc_F3},
    {KEY_F4, sc_F4},
    {KEY_F5, sc_F5},
    {KEY_F6, sc_F6},
    {KEY_F7, sc_F7},
    {KEY_F8, sc_F8},
    {KEY_F9, sc_F9},
    {KEY_F10, sc_F10},
    {KEY_F11, sc_F11},
    {KEY_F12, sc_F12},

    {KEY_NUMLOCK, sc_NumLock},
    {KEY_CAPSLOCK, sc_CapsLock},
    {KEY_SCROLLOCK, sc_ScrollLock},
    {KEY_LSHIFT, sc_RShift},
    {KEY_RSHIFT, sc_RShift},
    {KEY_LCTRL, sc_Control},
    {KEY_RCTRL, sc_Control},
    {KEY_LALT, sc_Alt},
    {KEY_RALT, sc_Alt},
    {KEY_MODE, sc_Alt},
};

}  // namespace

std::array<int32_t, KeyboardQueueSize> KeyboardQueue{};
int32_t Keyhead = 0;
int32_t Keytail = 0;
std::array<boolean, NumCodes> Keystate{};
std::array<boolean, NumCodes> Keyboard{};
int32_t LastScan = 0;
boolean PausePressed = false;
boolean PanicPressed = false;
boolean queuegotit = false;

std::array<int32_t, platform::KEY_COUNT> scancodes{};

const std::array<char, NumCodes> ScanChars = MakeScanChars(false);
const std::array<char, NumCodes> ShiftedScanChars = MakeScanChars(true);
const std::array<int32_t, NumCodes> ASCIINames = MakeNames(false);
const std::array<int32_t, NumCodes> ShiftNames = MakeNames(true);

void INL_SetupScanCodes() {
    // Keys not listed must read as sc_None, since that is how HandleKey knows to drop them.
    scancodes.fill(sc_None);
    for (const KeyCode& entry : kKeyCodes) scancodes[entry.key] = entry.code;
}

// Drains the whole ring, so a key pressed and released since the last call ends up as not held in
// Keyboard; LastScan still shows that tap.
void IN_UpdateKeyboard() {
    if (!queuegotit) IN_PumpEvents();
    // The flag excuses one call from pumping and no more.
    queuegotit = false;
    while (Keyhead != Keytail) {
        const int32_t code = KeyboardQueue[Keyhead];
        Keyhead = (Keyhead + 1) % KeyboardQueueSize;
        // Codes from 128 up are releases: 0x9C less 0x80 is 0x1C, so Return is marked as up.
        if (code >= sc_Release)
            Keyboard[code - sc_Release] = 0;
        else
            Keyboard[code] = 1;
    }
}

// Stops at the first press and leaves the rest in the ring, so repeated calls deliver the presses
// one by one in order. The 0 for an empty ring is unambiguous, because sc_None is never queued.
int32_t IN_InputUpdateKeyboard() {
    while (Keyhead != Keytail) {
        const int32_t code = KeyboardQueue[Keyhead];
        Keyhead = (Keyhead + 1) % KeyboardQueueSize;
        if (code < sc_Release) {
            Keyboard[code] = 1;
            return code;
        }
        Keyboard[code - sc_Release] = 0;
    }
    return 0;
}

// Keystate and the ring are left alone: a key still held reads as up in Keyboard until another
// press code for it is drained, and codes already queued take effect at the next drain.
void IN_ClearKeysDown() {
    LastScan = 0;
    Keyboard.fill(0);
}

void IN_ClearKeyboardQueue() {}

// A press already recorded in LastScan is returned at once, so a caller that wants a new one must
// clear it first.
int32_t IN_WaitForKey() {
    for (;;) {
        IN_PumpEvents();
        if (LastScan != 0) break;
        platform::Sleep(POLL_MILLISECONDS);
    }
    const int32_t result = LastScan;
    // Consumes the press so that the next wait does not return it again; its code stays in the
    // ring.
    LastScan = 0;
    return result;
}

}  // namespace zorv
