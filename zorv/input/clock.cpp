#include "input/clock.h"

#include "input/keyboard.h"
#include "input/mouse.h"
#include "platform/platform.h"

namespace zorv {

int32_t ticbase = 0;
uint32_t ticoffset = 0;

int32_t GetTicCount() {
    // Unsigned difference, so that the count survives the counter's wrap; 64 bits for the
    // product, so that a long run does not overflow it.
    const uint32_t elapsed = platform::Ticks() - ticoffset;
    return ticbase + static_cast<int32_t>(uint64_t{elapsed} * VBLCOUNTER / 1000);
}

void ISR_SetTime(int32_t time) {
    ticbase = time;
    ticoffset = platform::Ticks();
}

void I_Delay(int32_t tenths) {
    IN_ClearKeysDown();
    const int32_t start = GetTicCount();
    const int32_t wait = tenths * VBLCOUNTER / 10;
    for (;;) {
        IN_UpdateKeyboard();
        if (LastScan != 0 || sdl_mouse_button_mask != 0) return;
        if (GetTicCount() - start >= wait) return;
        platform::Sleep(POLL_MILLISECONDS);
    }
}

int32_t GetFastTics() {
    return 0;
}
void SetFastTics(int32_t) {}
void I_StartupTimer() {}
void I_ShutdownTimer() {}
void I_StartupKeyboard() {}
void I_ShutdownKeyboard() {}

}  // namespace zorv
