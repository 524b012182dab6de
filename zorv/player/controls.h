// Control polling: samples the keyboard, mouse and joystick once and turns them into the local
// move (x and y momentum in world axes, turn) and the buttons that the next command carries.
#pragma once

#include <array>
#include <cstdint>

#include "actors/actor.h"
#include "base/types.h"
#include "player/buttons.h"

namespace zorv {

extern std::array<boolean, NUMBUTTONS> buttonpoll;  // buttons down in this poll
extern int32_t KX, KY, MX, MY, JX, JY, CX, CY, VX, VY;
extern int32_t turnheldtime;
extern int32_t turnaround, turnaroundtime;
extern boolean aimbuttonpressed;
extern boolean CYBERLOOKUP, CYBERLOOKDOWN;
extern int32_t lastpolltime;

void PollControls();
void PollKeyboardButtons();
void PollMouseButtons();
void PollJoystickButtons();
void PollKeyboardMove();
void PollMouseMove();
void PollJoystickMove();
void PollCyberman();
void PollAssassin();
void PollMove();
void StartVRFeedback();
void StopVRFeedback();
void PollVirtualReality();

// Wriggling out of a net. The escape runs in the world, from each tic's command, so that every
// machine and every replay frees the player at the same tic; the poll only hands the turn on.
struct NetEscape {
    int32_t leftmom = 0, rightmom = 0;  // turn pushed to each side
    int32_t lastmom = 0;                // 0 after a right turn, 1 after a left turn
    int32_t first = 1;                  // the capture has not been seen yet
    int32_t nettics = 0;                // the tic before which nobody breaks free
};
// One tic of a netted player's escape; `turn` is the turn of the player's command.
void EscapeNet(objtype* ob, int32_t turn);
void ResetNetEscape(int32_t p);
const NetEscape& NetEscapeOf(int32_t p);

// Clears the double-click, turn and escape-from-net state: a new stretch of play.
void ResetControlState();

}  // namespace zorv
