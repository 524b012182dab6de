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
// One received packet from player `src`. A packet that is malformed, comes from a player that
// may not send it, or carries a command already taken in or out of reach is dropped.
void ProcessPacket(std::span<const byte> pkt, int32_t src);
// Writes a packet to every player still in the game.
void BroadcastServerPacket(std::span<const byte> pkt);
// A peer's command, stored as it arrived.
void AddModemSubPacket(std::span<const byte> incoming);
// A set-the-clock packet.
void ProcessSyncTimePacket(std::span<const byte> pkt);
// The relay server must go back to waiting for a new game.
extern boolean restartgame;
// Asks `dest` again for `numtics` commands from `time` on.
void RequestPacket(int32_t time, int32_t dest, int32_t numtics);
// The server builds and sends the packets that are due.
void ProcessServer();
// The values recorded at the last sync check: entry i holds player i's place and angle; entry 0
// also holds the check's time and the random index.
extern std::array<COM_CheckSyncType, MAXPLAYERS> PlayerSync;
// A sync check command of the last check's time has been executed for player `src`.
void ProcessSyncCheckPacket(std::span<const byte> pkt, int32_t src);
// Sends this machine's values of the last sync check as a command of its own.
void SendSyncCheckPacket();

// At the end of a battle: the machines that others still depend on (a playing server, either
// peer) go on answering requests until none has come for a while, so that a machine that
// missed the last packets can finish the battle too.
void ServeLastPackets();

// A relay server's whole life.
[[noreturn]] void ServerLoop();
// Once a frame: a client's clock slews toward the server's.
void SyncToServer();
// Each tic and each paused frame: the periodic comparison of every machine's world.
void CheckForSyncCheck();

}  // namespace zorv
