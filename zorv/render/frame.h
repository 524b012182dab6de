// One frame of the game: the 3-D view from the player's eyes, the weapon and overlays, the
// messages, and the page flip.
#pragma once

#include <cstdint>

namespace zorv {

void ThreeDRefresh();

// The tics elapsed since the last CalcTics, and the tic count at that call.
extern int32_t tics;
extern volatile int32_t oldtime;
// Waits for the next tic and sets tics and oldtime.
void CalcTics();
// Ends any screen shake.
void TurnShakeOff();
// Once a frame with automatic detail: the detail that keeps the frame rate.
void AdaptDetail();

}  // namespace zorv
