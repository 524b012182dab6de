// Screen rotation and zoom effects: the start of a loaded game and the screen saver.
#pragma once

#include <cstdint>

namespace zorv {

void DoLoadGameSequence();
// The rotate buffer, copied from the frame; a timed spin from it.
void StartupRotateBuffer(int32_t masked);
void ShutdownRotateBuffer();
void ScaleAndRotateBuffer(int32_t startangle, int32_t endangle, int32_t startscale,
                          int32_t endscale, int32_t time);
void StartupScreenSaver();
void UpdateScreenSaver();

}  // namespace zorv
