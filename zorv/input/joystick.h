// Up to two joysticks read through the platform: presence, calibration limits with a dead zone
// of the middle third, and motion scaled to -127..127. Stick buttons are not read.
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"

namespace zorv {

constexpr int MaxJoys = 2;

struct JoystickDef {
    word joyMinX, joyMinY;
    word threshMinX, threshMinY;
    word threshMaxX, threshMaxY;
    word joyMaxX, joyMaxY;
    word joyMultXL, joyMultYL;
    word joyMultXH, joyMultYH;
};

extern int32_t sdl_total_sticks;
extern std::array<boolean, MaxJoys> JoysPresent;
extern std::array<JoystickDef, MaxJoys> JoyDefs;

// Opens stick `joy` (starting the joystick code on first use) and tells whether it is there:
// both axes must rest between 1 and 4990.
bool INL_StartJoy(int joy);
void INL_ShutJoy(int joy);
// Closes every stick and stops the joystick code; the next INL_StartJoy starts it again.
void INL_StopJoysticks();
// Raw axis values; 0 for a stick that does not exist.
void IN_GetJoyAbs(int joy, word* xp, word* yp);
void IN_SetupJoy(int joy, word minx, word maxx, word miny, word maxy);
void INL_SetJoyScale(int joy);
void INL_GetJoyDelta(int joy, int32_t* dx, int32_t* dy);
word INL_GetJoyButtons(int joy);
word IN_JoyButtons();
void JoyStick_Vals();

}  // namespace zorv
