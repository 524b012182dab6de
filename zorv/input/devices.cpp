/*
 * Answers the Spaceball and SWIFT calls for the rest of the input code. The calls with a result
 * pass through ZORV_STUB and return 0, so IN_Startup leaves CybermanPresent and AssassinPresent
 * false even when their switches are given.
 */
#include "input/devices.h"

#include "base/errors.h"

namespace zorv {

boolean SpaceBallPresent = false;
boolean CybermanPresent = false;
boolean AssassinPresent = false;
boolean spaceballenabled = false;
boolean cybermanenabled = false;
boolean assassinenabled = false;

int PollSpaceBall() {
    ZORV_STUB();
    return 0;
}

int OpenSpaceBall() {
    ZORV_STUB();
    return 0;
}

int GetSpaceBallButtons() {
    ZORV_STUB();
    return 0;
}

void CloseSpaceBall() {}

int SWIFT_Initialize() {
    ZORV_STUB();
    return 0;
}

int SWIFT_Terminate() {
    ZORV_STUB();
    return 0;
}

int SWIFT_Get3DStatus(SWIFT_3DStatus*) {
    ZORV_STUB();
    return 0;
}

int SWIFT_TactileFeedback(int, int, int) {
    ZORV_STUB();
    return 0;
}

int SWIFT_GetDynamicDeviceData() {
    ZORV_STUB();
    return 0;
}

}  // namespace zorv
