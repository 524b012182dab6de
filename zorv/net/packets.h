// Packet sizes, and the staging of packets in the transport block: each outgoing packet gets a
// CRC-16 behind it; each incoming one is checked against its own.
#pragma once

#include <cstdint>
#include <span>

#include "base/types.h"
#include "net/transport.h"

namespace zorv {

// The packet that arrived last, its length, and whether it was damaged on the way.
extern byte ZORVpacket[MAXCOMBUFFERSIZE];
extern int32_t ZORVpacketlength;
extern int32_t badpacket;

// Bytes of the game's set-up records.
constexpr int32_t GAMEPLAYERSIZE = 20;
constexpr int32_t GAMESTARTSIZE = 20;
constexpr int32_t GAMEMASTERSIZE = 296;
constexpr int32_t GAMEACKSIZE = 2;
constexpr int32_t SYNCPACKETSIZE = 48;
constexpr int32_t PLAYERDESCSIZE = 11;

// Stages one packet for `destination` and hands it to the transport.
void WritePacket(std::span<const byte> buffer, int32_t destination);
// Polls the transport: true when a packet has arrived in ZORVpacket, its source in the block's
// remotenode.
bool ReadPacket();
bool ValidSyncPacket();

// The size a packet's type gives it; for fixups and server packets only their head. An
// unknown type ends the program.
int32_t GetPacketSize(std::span<const byte> pkt);
int32_t GetTypeSize(byte type);
// A server packet measured over the commands it holds; any other packet by its type.
int32_t GetServerPacketSize(std::span<const byte> pkt);
// Whether the type is one this program sends.
bool KnownPacketType(byte type);

// The length that a received packet's contents give it, or -1 when it is malformed: an unknown
// type, a count or contained command that does not fit, or bytes beyond its end.
int32_t MeasuredPacketLength(std::span<const byte> pkt);

}  // namespace zorv
