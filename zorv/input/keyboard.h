// The keyboard as PC set-1 scan codes. The event pump turns each platform key into a scan code,
// keeps `Keystate` up to date at once and appends the code to a 256-entry ring; the game drains
// the ring into `Keyboard` when it is ready. Also the character tables of text entry.
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"
#include "platform/keys.h"

namespace zorv {

// Scan codes; a release is reported as the code plus sc_Release.
enum ScanCode : int32_t {
    sc_None = 0x00,
    sc_Escape = 0x01,
    sc_1 = 0x02,
    sc_2 = 0x03,
    sc_3 = 0x04,
    sc_4 = 0x05,
    sc_5 = 0x06,
    sc_6 = 0x07,
    sc_7 = 0x08,
    sc_8 = 0x09,
    sc_9 = 0x0A,
    sc_0 = 0x0B,
    sc_Minus = 0x0C,
    sc_Equals = 0x0D,
    sc_BackSpace = 0x0E,
    sc_Tab = 0x0F,
    sc_Q = 0x10,
    sc_W = 0x11,
    sc_E = 0x12,
    sc_R = 0x13,
    sc_T = 0x14,
    sc_Y = 0x15,
    sc_U = 0x16,
    sc_I = 0x17,
    sc_O = 0x18,
    sc_P = 0x19,
    sc_LeftBracket = 0x1A,
    sc_RightBracket = 0x1B,
    sc_Return = 0x1C,
    sc_Control = 0x1D,
    sc_A = 0x1E,
    sc_S = 0x1F,
    sc_D = 0x20,
    sc_F = 0x21,
    sc_G = 0x22,
    sc_H = 0x23,
    sc_J = 0x24,
    sc_K = 0x25,
    sc_L = 0x26,
    sc_SemiColon = 0x27,
    sc_Quote = 0x28,
    sc_Tilde = 0x29,
    sc_LShift = 0x2A,
    sc_BackSlash = 0x2B,
    sc_Z = 0x2C,
    sc_X = 0x2D,
    sc_C = 0x2E,
    sc_V = 0x2F,
    sc_B = 0x30,
    sc_N = 0x31,
    sc_M = 0x32,
    sc_Comma = 0x33,
    sc_Period = 0x34,
    sc_Slash = 0x35,
    sc_RShift = 0x36,
    sc_PrintScreen = 0x37,
    sc_Alt = 0x38,
    sc_Space = 0x39,
    sc_CapsLock = 0x3A,
    sc_F1 = 0x3B,
    sc_F2 = 0x3C,
    sc_F3 = 0x3D,
    sc_F4 = 0x3E,
    sc_F5 = 0x3F,
    sc_F6 = 0x40,
    sc_F7 = 0x41,
    sc_F8 = 0x42,
    sc_F9 = 0x43,
    sc_F10 = 0x44,
    sc_NumLock = 0x45,
    sc_ScrollLock = 0x46,
    sc_Home = 0x47,
    sc_UpArrow = 0x48,
    sc_PgUp = 0x49,
    sc_KeypadMinus = 0x4A,
    sc_LeftArrow = 0x4B,
    sc_Keypad5 = 0x4C,
    sc_RightArrow = 0x4D,
    sc_KeypadPlus = 0x4E,
    sc_End = 0x4F,
    sc_DownArrow = 0x50,
    sc_PgDn = 0x51,
    sc_Insert = 0x52,
    sc_Delete = 0x53,
    sc_F11 = 0x57,
    sc_F12 = 0x58,
    sc_Release = 0x80,
};

constexpr int NumCodes = 128;
constexpr int KeyboardQueueSize = 256;

// How long a waiting loop sleeps between two looks at the input, in milliseconds.
constexpr uint32_t POLL_MILLISECONDS = 2;

// The ring of pressed (code) and released (code + 128) keys; both positions advance modulo 256.
extern std::array<int32_t, KeyboardQueueSize> KeyboardQueue;
extern int32_t Keyhead;
extern int32_t Keytail;

// Held now, as the event pump saw it.
extern std::array<boolean, NumCodes> Keystate;
// Held as the game saw it when it last drained the queue.
extern std::array<boolean, NumCodes> Keyboard;
// The last pressed code; 0 once consumed.
extern int32_t LastScan;
extern boolean PausePressed;
extern boolean PanicPressed;
// Set by text entry when it has just pumped the events itself: the next IN_UpdateKeyboard
// then only drains.
extern boolean queuegotit;

// Scan code of each platform key symbol; 0 for keys the game does not read.
extern std::array<int32_t, platform::KEY_COUNT> scancodes;

// Characters of a US keyboard per scan code, unshifted and shifted; 0 where there is none.
extern const std::array<char, NumCodes> ScanChars;
extern const std::array<char, NumCodes> ShiftedScanChars;
// The same, with Escape, Backspace, Tab, Return and the keypad, for the menus.
extern const std::array<int32_t, NumCodes> ASCIINames;
extern const std::array<int32_t, NumCodes> ShiftNames;

// Fills `scancodes`.
void INL_SetupScanCodes();

// Takes every pending platform event.
void IN_PumpEvents();
// Pumps (unless text entry just did) and drains the queue into `Keyboard`.
void IN_UpdateKeyboard();
// Drains without pumping up to the first press, which it returns; 0 when the queue runs dry.
int32_t IN_InputUpdateKeyboard();
void IN_ClearKeysDown();
void IN_ClearKeyboardQueue();
// Waits for a key press and returns its code.
int32_t IN_WaitForKey();

}  // namespace zorv
