// The mouse: motion gathered by the event pump until it is read, and the held buttons with
// those that are ignored until they are released.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

// Motion since the last read, the last absolute position (used in a window without grab).
extern int32_t sdl_mouse_delta_x;
extern int32_t sdl_mouse_delta_y;
extern int32_t sdl_mouse_last_x;
extern int32_t sdl_mouse_last_y;
// Bit 0 left, bit 1 right, bit 2 middle.
extern uint32_t sdl_mouse_button_mask;
// Buttons that read as up until they have been released.
extern uint32_t IgnoreMouse;
extern boolean sdl_mouse_grabbed;
extern boolean MousePresent;
// The player's mouse setting; cleared at start-up when there is no mouse.
extern boolean mouseenabled;

// Pumps, then hands over the motion since the last call.
void INL_GetMouseDelta(int32_t* x, int32_t* y);
// Pumps, then returns the held buttons that are not ignored.
uint32_t IN_GetMouseButtons();
// Pumps, then ignores every button held now until it is released.
void IN_IgnoreMouseButtons();
bool INL_StartMouse();

}  // namespace zorv
