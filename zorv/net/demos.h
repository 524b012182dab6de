// Demo recording and playback.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

// Stops the demo being recorded or played and frees it.
void FreeDemo();
// Prepares recording, or the playback of the loaded demo, before the level is set up.
void RecordDemo();
void SetupDemo();
// Demo `which` (1 to 4) is in the archive.
boolean DemoExists(int32_t which);
// Loads demo `which` and sets the play state to play it back.
void LoadDemo(int32_t which);
// Appends the move of the command just produced to the demo being recorded.
void RecordDemoCmd();
// The time of the next recorded move; a finished demo ends here. -1 when none plays.
int32_t GetNextDemoTime();
// The next recorded move becomes the local move.
void AddDemoCmd();

}  // namespace zorv
