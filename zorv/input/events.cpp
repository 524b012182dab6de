/*
 * Takes the platform's pending events and turns them into the shared state that the other input
 * code polls. Mouse and ball motion adds up in the deltas until INL_GetMouseDelta collects it.
 * Keys are translated through scancodes, update Keystate and LastScan at once, and join the ring
 * that IN_UpdateKeyboard drains later. INL_SetupScanCodes must run first, because an unfilled
 * table maps keys to sc_None, which is dropped.
 */
#include <cstdio>
#include <cstdlib>

#include "input/keyboard.h"
#include "input/mouse.h"
#include "input/upcalls.h"
#include "platform/keys.h"
#include "platform/platform.h"

namespace zorv {

namespace {

using platform::Event;
using platform::EventType;

constexpr int QUIT_STATUS = 42;
// A joystick ball moves this many units for one unit of mouse motion.
constexpr int BALL_DIVISOR = 100;

// A Return pressed with Shift reads as keypad Enter, and so does its release.
bool returnIsKeypadEnter = false;

// Keytail is the next slot to write and wraps from 255 to 0; equal positions mean an empty ring to
// the readers.
void Enqueue(int32_t code) {
    KeyboardQueue[Keytail] = code;
    Keytail = (Keytail + 1) % KeyboardQueueSize;
}

void HandleMouseMotion(const Event& event) {
    if (platform::FullScreen() || sdl_mouse_grabbed) {
        sdl_mouse_delta_x += event.dx;
        sdl_mouse_delta_y += event.dy;
    } else {
        // An ungrabbed pointer is followed by its position, so motion is the step since the last
        // event: from x 100 to x 107 adds 7.
        sdl_mouse_delta_x += event.x - sdl_mouse_last_x;
        sdl_mouse_delta_y += event.y - sdl_mouse_last_y;
        sdl_mouse_last_x = event.x;
        sdl_mouse_last_y = event.y;
    }
}

void HandleKey(const Event& event) {
    const bool pressed = event.type == EventType::KeyDown;
    int key = event.key;
    if (key < 0 || key >= platform::KEY_COUNT) return;

    if (pressed && key == platform::KEY_g && (event.mods & platform::MOD_CTRL)) {
        if (!platform::FullScreen()) {
            // Asks for the opposite of the platform's actual grab, not of the flag's old value.
            sdl_mouse_grabbed = !platform::InputGrabbed();
            platform::GrabInput(sdl_mouse_grabbed);
        }
        return;
    }
    if (pressed && (key == platform::KEY_RETURN || key == platform::KEY_KP_ENTER) &&
        (event.mods & platform::MOD_ALT)) {
        if (platform::ToggleFullScreen()) IN_FullScreenToggled();
        return;
    }
    // The flag decides at release, not the modifiers, so letting go of Shift before Return still
    // releases the key that was pressed.
    if (key == platform::KEY_RETURN) {
        if (pressed && (event.mods & platform::MOD_SHIFT)) {
            returnIsKeypadEnter = true;
            key = platform::KEY_KP_ENTER;
        } else if (!pressed && returnIsKeypadEnter) {
            returnIsKeypadEnter = false;
            key = platform::KEY_KP_ENTER;
        }
    }
    if (pressed && key == platform::KEY_PAUSE) {
        PausePressed = true;
        return;
    }

    int32_t code = scancodes[key];
    if (code == sc_None) return;
    if (code == sc_ScrollLock) {
        PanicPressed = true;
        return;
    }
    // The lock keys report a press on each change of their light.
    const bool lockKey = code == sc_NumLock || code == sc_CapsLock;
    if (pressed || lockKey) {
        Keystate[code] = 1;
        LastScan = code;
    } else {
        // LastScan keeps the code after a release, so a tap that starts and ends within one pump
        // still ends a wait.
        Keystate[code] = 0;
        code += sc_Release;
    }
    Enqueue(code);
}

void HandleEvent(const Event& event) {
    switch (event.type) {
        case EventType::Quit:
            std::fputs("\n\n\nSDL_QUIT!\n\n\n", stderr);
            platform::Quit();
            std::exit(QUIT_STATUS);
        case EventType::MouseMotion:
            HandleMouseMotion(event);
            break;
        case EventType::JoyBall:
            sdl_mouse_delta_x += event.dx / BALL_DIVISOR;
            sdl_mouse_delta_y += event.dy / BALL_DIVISOR;
            break;
        case EventType::MouseButton:
            sdl_mouse_button_mask = platform::MouseButtons();
            break;
        case EventType::KeyDown:
        case EventType::KeyUp:
            HandleKey(event);
            break;
        case EventType::None:
            break;
    }
}

}  // namespace

void IN_PumpEvents() {
    Event event;
    while (platform::PollEvent(event)) HandleEvent(event);
}

}  // namespace zorv
