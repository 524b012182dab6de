// The calls that the drawing floor makes upward. The upper floors define them.
#pragma once

#include <cstdint>

namespace zorv {

// What the crosshair needs of the game: whether a game is in progress and not paused, the local
// player's health against the maximum of the character, and the view's tilt in fine angles.
struct CrosshairView {
    bool ingame = false;
    bool paused = false;
    int32_t health = 0;
    int32_t maxhitpoints = 0;
    int32_t tilt = 0;
};
CrosshairView CrosshairGameView();

// The 3-D view's light range, scaled down while the view fades to a colour.
struct ShadeRange {
    int32_t maxshade = 0;
    int32_t minshade = 0;
};
ShadeRange FadeShadeRange();
// Sets the light range, draws one frame of the 3-D view and returns the tics it took.
int32_t DrawFadeFrame(ShadeRange range);

// Draws a full-screen column-post picture with the cinematic player's backdrop drawer.
void DrawCinematicPostPic(int32_t lump);

// How far the view may pitch downward at the chosen width. The player's pitch code keeps the
// value (dTopYZANGLELIMIT) and sets it again for the walls in front of the player.
void SetTopPitchLimit(int32_t limit);

}  // namespace zorv
