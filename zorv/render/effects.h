// Screen rotation and zoom effects: the start of a loaded game and the screen saver.
#pragma once

namespace zorv {

void DoLoadGameSequence();
void StartupScreenSaver();
void UpdateScreenSaver();

}  // namespace zorv
