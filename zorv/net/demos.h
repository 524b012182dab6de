// Demo recording and playback: the game state at the start of a level, then the local player's
// move of every command time. Playback feeds the recorded moves to the command ring in place of
// the input devices.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

constexpr int32_t DEMOHEADERSIZE = 272;  // the game state as recording began
constexpr int32_t DEMORECORDSIZE = 12;
constexpr int32_t DEMOBUFFERSIZE = 50000;
constexpr int32_t NUMDEMOS = 4;

// "DEMO<which>_<violence>.DMO" in the current directory, repaired for case; `name` holds
// PATH_BUFFER bytes.
void GetDemoFilename(int32_t which, char* name);

// Stops the demo being recorded or played and frees it.
void FreeDemo();
// Prepares recording, or the playback of the loaded demo, before the level is set up.
void RecordDemo();
void SetupDemo();
// Demo `which` (1 to 4) exists at the current violence level; when it does not, the violence
// level becomes 3 (the earlier one kept for after the demo) and the answer is for level 3.
boolean DemoExists(int32_t which);
// Loads demo `which` and sets the play state to play it back. A damaged file is fatal.
void LoadDemo(int32_t which);
// Appends the move of the command just produced to the demo being recorded; a full buffer
// ends the recording.
void RecordDemoCmd();
// Writes the recording as demo `which` and frees it. False when the file could not be
// written; an earlier file of that name is then as it was.
boolean SaveDemo(int32_t which);
// The time of the next recorded move; a finished demo ends here. -1 when none plays.
int32_t GetNextDemoTime();
// The next recorded move becomes the local move.
void AddDemoCmd();
// The next recorded move becomes the local move when its time is `time`.
void UpdateDemoPlayback(int32_t time);
void CheckForDemoDone();
void CheckForDemoOverflowed();

}  // namespace zorv
