// Calls that the command ring makes to the floors above it; the upper floors define them.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

// Waits for the next tic and counts the tics of the frame.
void CalcTics();
// Draws one frame of the 3-D view.
void RefreshView();
// The frame clock continues from `time` (the tic clock has just been set to it).
void ResetFrameClock(int32_t time);
// The pause screen's saver stops and the play screen returns.
void ShutdownScreenSaver();
void SetupScreen(boolean flip);
[[noreturn]] void QuitGame();
// Posts an in-game message of the type; returns its slot.
int32_t AddMessage(const char* text, int32_t type);
// Sets up the local player's character for a new game or a demo.
void InitCharacter();
// The demo buffer is full: asks for its number and saves it.
void EndDemo();

}  // namespace zorv
