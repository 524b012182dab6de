#include "input/clock.h"

#include "base/upcalls.h"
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

int64_t CalendarSeconds() {
    platform::Calendar now;
    if (!platform::LocalTime(now)) return 0;
    // Days from the civil date (proleptic Gregorian), counted from 1970-01-01.
    const int64_t y = now.year - (now.month <= 2 ? 1 : 0);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (now.month + (now.month > 2 ? -3 : 9)) + 2) / 5 + now.day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t days = era * 146097 + doe - 719468;
    return days * 86400 + now.hour * 3600 + now.minute * 60 + now.second;
}

}  // namespace zorv
