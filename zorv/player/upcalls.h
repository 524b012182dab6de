// Calls that the player code makes to the floors above it; the upper floors define them.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

// Redraws the status bar and the play screen's border.
void DrawPlayScreen(boolean bufferofsonly);
// The light level of the local player's area.
void UpdateLightLevel(int32_t area);
// The battle kill display needs redrawing.
void UpdateKills();
// Tics that the last frame took (the frame loop's count), for the turn ramps.
int32_t FrameTics();
// Posts an in-game message of the type; returns its slot.
int32_t AddMessage(const char* text, int32_t type);
// Chat and taunt keys, read from the key queue on every poll.
void QueueLetterInput();
// Grows or shrinks the weapon drawn in the view.
void ChangeWeaponScale(int32_t delta);

}  // namespace zorv
