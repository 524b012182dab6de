// The options pages: input devices and their calibration, key and button bindings, user
// options, extended options, detail level and the sliders (screen size, flip and double-click
// speeds, volumes). Every page edits the settings in place; they are written when the control
// panel closes.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "menus/menu_loop.h"

namespace zorv {

// The options menu (OPTIONS, and F4 in play).
void CP_ControlMenu(int32_t);
void DrawControlMenu();

void CP_Control(int32_t);
void DrawCtlScreen();
void DrawCtlButtons();
void CP_Custom(int32_t);
void DrawCustomMenu();
void CP_Keyboard(int32_t);
void DrawCustomKeyboard();
void DefineKey(int32_t);
void CP_Mouse(int32_t);
void DrawCustomMouse();
void DefineMouseBtn(int32_t);
void CP_Joystick(int32_t);
void DrawCustomJoystick();
void DefineJoyBtn(int32_t);
boolean CalibrateJoystick();

void CP_OptionsMenu(int32_t);
void DrawOptionsMenu();
void DrawOptionsButtons();
void CP_ExtOptionsMenu(int32_t);
void DrawExtOptionsButtons();
void CP_DetailMenu(int32_t);
void DrawDetailMenu();

void MouseSensitivity(int32_t);
void DoThreshold(int32_t);
void MusicVolume(int32_t);
void FXVolume(int32_t);
void CP_DoubleClickSpeed(int32_t);
void MenuFlipSpeed(int32_t);
void CP_ScreenSize(int32_t);

// The name of a key; "?" for a code without one.
const char* IN_GetScanName(int32_t scan);

// A page that picks one of several values and shows the picked one with an on button: the
// detail and violence pages.
struct ChoicePage {
    CP_iteminfo* info;
    CP_itemtype* items;
    const char* title;
    void (*decorate)();  // extra drawing, or null
};
// Draws the page on a new board with the cursor on the item of `value`.
void DrawChoicePage(const ChoicePage& page, int32_t value);
// Runs the page until Escape; each choice becomes `value` and moves the on button.
void RunChoicePage(const ChoicePage& page, int32_t& value);

}  // namespace zorv
