// What the two halves of the scripted host share: the clock, events and calendar half resets
// the video half from host::Reset().
#pragma once

namespace zorv::host {

// Back to no mode set: no screen, no off-screen surface, black palette, no frame captured.
void ResetVideo();
// Whether the screen is in full-screen mode (set with the mode, flipped by the toggle).
bool ScreenFullScreen();

}  // namespace zorv::host
