// Multiplayer game set-up and clock synchronisation.
#pragma once

#include <cstdint>
#include <span>

#include "base/types.h"

namespace zorv {

// Synchronises the clocks of every machine and starts them together.
void ComSetTime();
// During play: the clock start goes again, every few tics, to each machine of which no command
// has come since it was sent.
void ResendClockStart();
// The server describes the game to the players; a player waits for the description.
void SetupGameMaster();
void SetupGamePlayer();

// Results of SetupCheckForPacket.
enum : int32_t { SETUP_NOTHING = 0, SETUP_GAMEDESC = 1, SETUP_OTHER = 2, SETUP_START = 3 };
// Polls once and handles a set-up packet.
int32_t SetupCheckForPacket();

void SendPlayerDescription();
void SendGameDescription();
void SendGameAck();
void SendGameStart();
// A player's or the game's description as it arrived; false when a value in it is out of
// range, and then nothing of it is taken.
bool SetPlayerDescription(std::span<const byte> pkt);
bool SetGameDescription(std::span<const byte> pkt);
bool AllPlayersReady();
bool GotAllPlayerDescriptions();

void SetTransitTime(int32_t client, int32_t time);
int32_t GetTransitTime(int32_t client);

}  // namespace zorv
