// Calls that the player code makes to the floors above it; the upper floors define them.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

// Redraws the status bar and the play screen's border.
void DrawPlayScreen(boolean bufferofsonly);
// Single pieces of the status bar; each draws only while its bar is shown.
void DrawScore(boolean bufferofsonly);
void DrawLives(boolean bufferofsonly);
void DrawMorveks(boolean bufferofsonly);
void DrawKeys(boolean bufferofsonly);
void DrawBarHealth(boolean bufferofsonly);
void DrawBarAmmo(boolean bufferofsonly);
// The power-up or protection icon of a taken item starts, and sinks as its time runs down.
void GM_DrawBonus(int32_t itemnumber);
void GM_UpdateBonus(int32_t time, int32_t powerup);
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
// The shrooms' bent projection ends.
void ResetFocalWidth();
// Grows or shrinks the weapon drawn in the view.
void ChangeWeaponScale(int32_t delta);

}  // namespace zorv
