// Multiplayer game set-up and clock synchronisation.
#pragma once

namespace zorv {

// Synchronises the clocks of every machine and starts them together.
void ComSetTime();
// The server describes the game to the players; a player waits for the description.
void SetupGameMaster();
void SetupGamePlayer();

}  // namespace zorv
