/*
 * Hands out what the event pump has gathered about the mouse; the motion and button readers pump
 * first, and reading the motion resets it to zero.
 */
#include "input/mouse.h"

#include "input/keyboard.h"

namespace zorv {

int32_t sdl_mouse_delta_x = 0;
int32_t sdl_mouse_delta_y = 0;
int32_t sdl_mouse_last_x = 0;
int32_t sdl_mouse_last_y = 0;
uint32_t sdl_mouse_button_mask = 0;
uint32_t IgnoreMouse = 0;
boolean sdl_mouse_grabbed = false;
boolean MousePresent = false;
boolean mouseenabled = true;

void INL_GetMouseDelta(int32_t* x, int32_t* y) {
    IN_PumpEvents();
    *x = sdl_mouse_delta_x;
    *y = sdl_mouse_delta_y;
    sdl_mouse_delta_x = 0;
    sdl_mouse_delta_y = 0;
}

uint32_t IN_GetMouseButtons() {
    IN_PumpEvents();
    // A released button stops being ignored: with buttons 3 and ignored 1, the result is 2.
    IgnoreMouse &= sdl_mouse_button_mask;
    return sdl_mouse_button_mask & ~IgnoreMouse;
}

void IN_IgnoreMouseButtons() {
    IN_PumpEvents();
    IgnoreMouse |= sdl_mouse_button_mask;
}

bool INL_StartMouse() {
    return true;
}

}  // namespace zorv
