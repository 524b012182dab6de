// The multiplayer command exchange: sending, receiving, recovery and sync checks.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/types.h"
#include "net/commands.h"

namespace zorv {

// Sends one packet to player `dest`.
void SendPacket(std::span<const byte> pkt, int32_t dest);
// Handles every packet that has arrived.
void CheckForPacket();
// Asks `dest` again for `numtics` commands from `time` on.
void RequestPacket(int32_t time, int32_t dest, int32_t numtics);
// The server builds and sends the packets that are due.
void ProcessServer();
// The values recorded at the last sync check: entry i holds player i's place and angle; entry 0
// also holds the check's time and the random index.
extern std::array<COM_CheckSyncType, MAXPLAYERS> PlayerSync;
// A sync check command of the last check's time has been executed for player `src`.
void ProcessSyncCheckPacket(std::span<const byte> pkt, int32_t src);

// A relay server's whole life.
[[noreturn]] void ServerLoop();
// Once a frame: a client's clock slews toward the server's.
void SyncToServer();
// Each tic and each paused frame: the periodic comparison of every machine's world.
void CheckForSyncCheck();

}  // namespace zorv
