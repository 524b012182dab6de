// The frame loop: while a level is played, each frame advances the world by every tic that has
// elapsed, draws the frame, and handles the hot keys, the control panel and, in a battle game,
// the taunt keys and the end-game question.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "state/play_state.h"

namespace zorv {

// The status bar's layout bit of the battle kill row.
constexpr int32_t KILLROWBIT = 1;

extern boolean quitactive;  // the battle end-game question is on screen
extern int32_t drawtime, actortime;

// Returns when `playstate` changes.
exit_t PlayLoop();
// Runs every elapsed tic, in the order that every machine and every replay keeps.
void UpdateGameObjects();
// One tic of time-limit mode: the time left is capped by MAXTIMELIMIT when one was given, and
// at the limit the local player has lost (no lives, the died state).
void CheckTimeLimit();
void PauseLoop();
void PollKeyboard();
// F1 to F10 send a taunt in a battle game.
void CheckRizaveDadudidi(int32_t scan);
void DoBossKey();

}  // namespace zorv
