// The outer game loop: a state machine over `playstate` (state/play_state.h) that runs the
// titles and the attract sequence, new games, level changes, deaths, demos, the end of a
// battle and the end of the game, and the frame loop while a level is played.
#pragma once

#include <cstdint>

namespace zorv {

[[noreturn]] void GameLoop();
// One pass of the loop: the work of the current state, which sets the next.
void RunPlayState();
// The story screens before the current map; none with NOW.
void PlayCinematic();
// The local player and the game state for a new game.
void InitCharacter();
// The distinct uniform colours among the players.
int32_t NumberOfTeams();
// Offers the quick save after a death; true when it was loaded.
bool CheckForQuickLoad();

}  // namespace zorv
