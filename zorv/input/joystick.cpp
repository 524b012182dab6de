/*
 * Reads the sticks' axes and scales them to signed motion. INL_StartJoy takes the resting position
 * as the centre and hands limits to IN_SetupJoy, which derives the dead zone and, through
 * INL_SetJoyScale, the multipliers. INL_GetJoyDelta then applies the stored JoyDefs entry to a
 * fresh reading, so a stick must be set up before its motion means anything.
 */
#include "input/joystick.h"

#include <algorithm>

#include "platform/platform.h"

namespace zorv {

namespace {

// This is 128 times 256: full travel times its multiplier comes to about 32768, and the shift by 8
// brings that to about 128.
constexpr int32_t kJoyScale = 32768;
// A stick whose axes rest outside this range is taken as absent.
constexpr word kRestMin = 1;
constexpr word kRestMax = 4990;
constexpr int32_t kMaxDelta = 127;

bool joysticksStarted = false;
std::array<word, MaxJoys> joyButtons{};

// A side of an axis without travel (its limit equals its threshold) gets multiplier 0: the
// motion on that side is 0 in any case, and the division is never by zero.
word JoyMultiplier(int32_t travel) {
    if (travel == 0) return 0;
    return static_cast<word>(kJoyScale / travel);
}

// The depth past the threshold is scaled, and the thresholds themselves still count as rest. With
// limits 0 and 2000 the low threshold is 334 and the multiplier 98: a value of 100 lies 234 deep,
// 234 * 98 = 22932, and the shift gives 89, so the result is -89.
int32_t AxisDelta(word value, word joyMin, word threshMin, word threshMax, word joyMax, word multL,
                  word multH) {
    if (value < threshMin) {
        const uint32_t depth = static_cast<uint32_t>(threshMin - std::max(value, joyMin));
        const uint32_t w = ((depth * multL) & 0xFFFF) >> 8;
        // Travel that divides 32768 evenly reaches 128 at the limit, as 256 * 128 >> 8 does, so
        // the result is held to 127.
        return w >= 128 ? -kMaxDelta : -static_cast<int32_t>(w);
    }
    if (value > threshMax) {
        const uint32_t depth = static_cast<uint32_t>(std::min(value, joyMax) - threshMax);
        const uint32_t w = ((depth * multH) & 0xFFFF) >> 8;
        return std::min<int32_t>(static_cast<int32_t>(w), kMaxDelta);
    }
    return 0;
}

}  // namespace

int32_t sdl_total_sticks = 0;
std::array<boolean, MaxJoys> JoysPresent{};
std::array<JoystickDef, MaxJoys> JoyDefs{};

bool INL_StartJoy(int joy) {
    if (!joysticksStarted) {
        // Set even when the platform fails to start: the count is then 0, and later calls report
        // no stick without trying again until INL_StopJoysticks resets this.
        joysticksStarted = true;
        sdl_total_sticks =
            platform::StartJoysticks() ? std::min(platform::NumJoysticks(), MaxJoys) : 0;
        joyButtons.fill(0);
        platform::EnableJoystickEvents();
    }
    if (joy < 0 || joy >= sdl_total_sticks || !platform::OpenJoystick(joy)) return false;

    word x, y;
    IN_GetJoyAbs(joy, &x, &y);
    const bool present = x >= kRestMin && x <= kRestMax && y >= kRestMin && y <= kRestMax;
    // The stick is assumed to rest at its centre, so twice the resting value is the upper limit: a
    // rest of 1000 gives 0..2000.
    if (present) IN_SetupJoy(joy, 0, static_cast<word>(2 * x), 0, static_cast<word>(2 * y));
    return present;
}

void INL_ShutJoy(int joy) {
    if (joy < 0 || joy >= MaxJoys) return;
    JoysPresent[joy] = false;
    if (joy < sdl_total_sticks) platform::CloseJoystick(joy);
}

void INL_StopJoysticks() {
    // The sticks are closed while sdl_total_sticks still holds their number, since INL_ShutJoy
    // closes none beyond it.
    for (int joy = 0; joy < MaxJoys; joy++) INL_ShutJoy(joy);
    if (joysticksStarted) platform::StopJoysticks();
    joysticksStarted = false;
    sdl_total_sticks = 0;
}

void IN_GetJoyAbs(int joy, word* xp, word* yp) {
    if (joy < 0 || joy >= sdl_total_sticks) {
        *xp = 0;
        *yp = 0;
        return;
    }
    *xp = static_cast<word>(platform::JoystickAxis(joy, 0));
    *yp = static_cast<word>(platform::JoystickAxis(joy, 1));
}

void IN_SetupJoy(int joy, word minx, word maxx, word miny, word maxy) {
    JoystickDef& def = JoyDefs[joy];
    def.joyMinX = minx;
    def.joyMaxX = maxx;
    def.joyMinY = miny;
    def.joyMaxY = maxy;

    const int32_t rangeX = maxx - minx;
    const int32_t rangeY = maxy - miny;
    // The dead zone reaches a third of the range to either side of the middle: 0..2000 gives 1000
    // - 666 = 334 and 1000 + 666 = 1666.
    def.threshMinX = static_cast<word>(minx + rangeX / 2 - rangeX / 3);
    def.threshMaxX = static_cast<word>(minx + rangeX / 2 + rangeX / 3);
    def.threshMinY = static_cast<word>(miny + rangeY / 2 - rangeY / 3);
    def.threshMaxY = static_cast<word>(miny + rangeY / 2 + rangeY / 3);
    INL_SetJoyScale(joy);
}

// Needs the limits and thresholds in place, and must run again whenever they change.
void INL_SetJoyScale(int joy) {
    JoystickDef& def = JoyDefs[joy];
    def.joyMultXL = JoyMultiplier(def.threshMinX - def.joyMinX);
    def.joyMultXH = JoyMultiplier(def.joyMaxX - def.threshMaxX);
    def.joyMultYL = JoyMultiplier(def.threshMinY - def.joyMinY);
    def.joyMultYH = JoyMultiplier(def.joyMaxY - def.threshMaxY);
}

// JoyDefs is indexed directly, so joy must be 0 or 1.
void INL_GetJoyDelta(int joy, int32_t* dx, int32_t* dy) {
    word x, y;
    IN_GetJoyAbs(joy, &x, &y);
    const JoystickDef& def = JoyDefs[joy];
    *dx = AxisDelta(x, def.joyMinX, def.threshMinX, def.threshMaxX, def.joyMaxX, def.joyMultXL,
                    def.joyMultXH);
    *dy = AxisDelta(y, def.joyMinY, def.threshMinY, def.threshMaxY, def.joyMaxY, def.joyMultYL,
                    def.joyMultYH);
}

word INL_GetJoyButtons(int joy) {
    return joyButtons[joy];
}

word IN_JoyButtons() {
    return 0;
}

void JoyStick_Vals() {}

}  // namespace zorv
