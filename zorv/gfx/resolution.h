// The screen resolution and the values that follow from it: the focal width of the projection,
// where the status bar puts health and ammunition, and how far the view may pitch.
#pragma once

#include <cstdint>

namespace zorv {

extern int32_t iGLOBAL_SCREENWIDTH;
extern int32_t iGLOBAL_SCREENHEIGHT;
extern int32_t iGLOBAL_SCREENBWIDE;
extern int32_t iG_SCREENWIDTH;
extern int32_t iGLOBAL_FOCALWIDTH;
extern double dGLOBAL_FPFOCALWIDTH;
extern int32_t iGLOBAL_HEALTH_X, iGLOBAL_HEALTH_Y;
extern int32_t iGLOBAL_AMMO_X, iGLOBAL_AMMO_Y;

// Chooses the resolution before the mode is set. Widths of 320, 640 and 800 also set the values
// above, and the player's downward pitch limit through SetTopPitchLimit; any other width sets
// only the size.
void SetZorvScreenRes(int32_t width, int32_t height);

}  // namespace zorv
