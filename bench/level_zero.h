// Level 0 of the stand-in data set, set up for a benchmark at 800 x 600 with view size 10,
// full detail and textured floors and ceilings. `data` names the data set's folder.
#pragma once

namespace zorv::bench {

// Starts the game's memory, archive and screen and sets up the level, once a run; true when the
// level has a player. A benchmark that adds actors takes them away again when it ends.
bool StartLevelZero(const char* data);

}  // namespace zorv::bench
