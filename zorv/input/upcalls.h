// Calls from the input code to the code that owns the video settings.
#pragma once

namespace zorv {

// The player toggled full screen with Alt+Return and the platform did it: the stored
// full-screen setting flips to match.
void IN_FullScreenToggled();

}  // namespace zorv
