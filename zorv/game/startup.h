// Program start-up and shut-down: the road from the command line to the outer game loop, and
// the two ways out that the game takes itself.
#pragma once

#include <cstdint>
#include <string>

#include "base/types.h"

namespace zorv {

// The directory the program started in.
extern std::string CWD;

// The screen-update block map: 20 by 13 blocks, and the start of each row.
constexpr uint32_t UPDATEWIDE = 20;
constexpr uint32_t UPDATEHIGH = 13;
extern uint32_t uwidthtable[UPDATEHIGH];
extern byte update[UPDATEWIDE * UPDATEHIGH];
extern byte* updateptr;

// Brings every subsystem up in order and enters the outer game loop; returns only when start-up
// cannot go on.
int SDL_main(int argc, char* argv[]);
// The palette, the fonts and the update tables.
void Init_Tables();
// A new game at once, for NOW; never returns.
[[noreturn]] void PlayTurboGame();
// Stops the subsystems that started; the fatal path calls it before the process ends.
void ShutDown();
// The orderly end: fades the music, writes the statistics asked for, exits with status 0.
// The settings are not written here.
[[noreturn]] void QuitGame();

}  // namespace zorv
