// One frame of the game: the 3-D view from the player's eyes, the weapon and overlays, the
// messages, and the page flip.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

void ThreeDRefresh();
// The same frame left in the frame buffer, not presented.
void DrawFrame();

// The weapon's sway this frame.
extern int32_t weaponbobx, weaponboby;
// The player's position read out in the view's corner.
extern boolean HUD;
// The view follows the player's missiles.
extern boolean missilecam;
// Present the frame, shaken while a shake lasts.
void FlipPage();
// One frame's camera, rays and walls.
void WallRefresh();
// Clears the seen tiles; without textured floors, paints flat ceiling and floor.
void RefreshClear();
void DrawPlayerLocation();

// The pulsing translucency of pulsing statics and translucent screen sprites.
extern int32_t transparentlevel;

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
