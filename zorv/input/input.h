// Starting and stopping the input devices, the wait for a key or button (acknowledge), and the
// arrow-key cursor reading of the menus.
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"

namespace zorv {

enum Motion : int32_t {
    motion_Left = -1,
    motion_Up = -1,
    motion_None = 0,
    motion_Right = 1,
    motion_Down = 1
};

enum Direction : int32_t {
    dir_North,
    dir_NorthEast,
    dir_East,
    dir_SouthEast,
    dir_South,
    dir_SouthWest,
    dir_West,
    dir_NorthWest,
    dir_None,
};

struct CursorInfo {
    boolean button0, button1, button2, button3;
    int32_t x, y;  // -127..127
    Motion xaxis, yaxis;
    Direction dir;
};
using ControlInfo = CursorInfo;

constexpr int NumAckButtons = 8;
// Buttons held when the wait began; each must be released before it counts.
extern std::array<boolean, NumAckButtons> btnstate;

// Once per run, until IN_Shutdown: scan codes, the command-line device switches, the mouse,
// the sticks and the stand-in devices.
void IN_Startup();
void IN_Shutdown();

void IN_StartAck();
bool IN_CheckAck();
// Waits for a key or a newly pressed button.
void IN_Ack();
// Like IN_Ack, for at most `delay` tics; false when the time ran out.
bool IN_UserInput(int32_t delay);

// The arrow keys, Ctrl and Alt as seen in `Keyboard`; the player is not looked at.
void IN_ReadControl(int32_t player, CursorInfo* info);

}  // namespace zorv
