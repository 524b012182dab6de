// The Spaceball and the 3-D devices (Cyberman, Assassin). This machine has neither: every call
// reports itself on standard error and finds nothing.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

struct SWIFT_3DStatus {
    int16_t x, y, z;
    int16_t pitch, roll, yaw;
    int16_t buttons;
};

// Asked for on the command line; the 3-D devices only when one answered.
extern boolean SpaceBallPresent;
extern boolean CybermanPresent;
extern boolean AssassinPresent;
// The player's Spaceball setting; switched on when the command line asks for the Spaceball.
extern boolean spaceballenabled;
// The player's 3-D device settings, switched on in the control panel.
extern boolean cybermanenabled, assassinenabled;

int PollSpaceBall();
int OpenSpaceBall();
int GetSpaceBallButtons();
void CloseSpaceBall();

// 0: no device.
int SWIFT_Initialize();
int SWIFT_Terminate();
// Leaves `status` as it was.
int SWIFT_Get3DStatus(SWIFT_3DStatus* status);
int SWIFT_TactileFeedback(int duration, int on, int off);
int SWIFT_GetDynamicDeviceData();

}  // namespace zorv
