// The game's clock of 35 tics a second, counted from the platform's millisecond counter and
// rebased whenever the game resets its time; and the timed wait for a key.
#pragma once

#include <cstdint>

namespace zorv {

constexpr int VBLCOUNTER = 35;  // tics a second

// The tic count at the last rebase, and the platform's milliseconds at that moment.
extern int32_t ticbase;
extern uint32_t ticoffset;

int32_t GetTicCount();
// The count continues from `time` now.
void ISR_SetTime(int32_t time);
// Clears the keys, then waits `tenths` tenths of a second or until a key is pressed or a mouse
// button is down.
void I_Delay(int32_t tenths);

int32_t GetFastTics();
void SetFastTics(int32_t settics);
void I_StartupTimer();
void I_ShutdownTimer();
void I_StartupKeyboard();
void I_ShutdownKeyboard();

}  // namespace zorv
