/*
 * Sizes network packets and passes them to and from the transport block zorvcom, with a CRC in the
 * two bytes after each packet. GetPacketSize and GetServerPacketSize go by the bytes alone and
 * need a complete packet, while MeasuredPacketLength checks every step against the span and suits
 * bytes that just arrived. ReadPacket leaves its result in ZORVpacket, ZORVpacketlength and
 * badpacket, which the next call overwrites, so one packet must be dealt with before the next
 * poll.
 */
#include <algorithm>
#include <cstring>

#include "base/crc.h"
#include "base/errors.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "net/packets.h"
#include "net/transport.h"

namespace zorv {

byte ZORVpacket[MAXCOMBUFFERSIZE];
int32_t ZORVpacketlength;
int32_t badpacket;

namespace {

// A stand-alone command inside a fixup or a server packet: its length, or -1.
int32_t ContainedLength(std::span<const byte> rest) {
    // The type is filtered before GetTypeSize sees it, because a type without a size ends the
    // program there. Containers such as COM_SERVER and COM_FIXUP are refused, so commands cannot
    // nest further.
    if (rest.empty()) return -1;
    byte type = rest[0];
    switch (type) {
        case COM_DELTA:
        case COM_TEXT:
        case COM_PAUSE:
        case COM_QUIT:
        case COM_REMRIZ:
        case COM_RESPAWN:
        case COM_UNPAUSE:
        case COM_ENDGAME:
        case COM_CHECKSYNC:
        case COM_SOUNDANDDELTA:
        case COM_EXIT:
        case COM_GAMEEND:
        case COM_DELTANULL:
            break;
        default:
            return -1;
    }
    int32_t size = GetTypeSize(type);
    return rest.size() < static_cast<size_t>(size) ? -1 : size;
}

// A server packet's length, or -1.
int32_t ServerLength(std::span<const byte> pkt) {
    // The count in pkt[8] may be read only once the head is known to be there.
    if (pkt.size() < static_cast<size_t>(SERVERHEADERSIZE)) return -1;
    size_t at = SERVERHEADERSIZE;
    for (int32_t i = 0; i < pkt[8]; i++) {
        // The offset cannot pass the end, since a contained length is returned only if it fits in
        // the rest. At the very end the rest is empty and gives -1.
        int32_t n = ContainedLength(pkt.subspan(at));
        if (n < 0) return -1;
        at += static_cast<size_t>(n);
    }
    return static_cast<int32_t>(at);
}

}  // namespace

bool KnownPacketType(byte type) {
    // 9 and 14 lie inside the range but belong to no packet; GetPacketSize ends the program for
    // them.
    return (type >= COM_DELTA && type <= COM_DELTANULL && type != 9 && type != 14);
}

int32_t GetPacketSize(std::span<const byte> pkt) {
    byte type = pkt[0];
    switch (type) {
        case COM_DELTA:
            return sizeof(MoveType);
        case COM_REQUEST:
        case COM_FIXUP:
        case COM_REMRIZ:
            return 12;
        case COM_TEXT:
            return sizeof(COM_TextType);
        case COM_SERVER:
            return 11;
        case COM_GAMEDESC:
        case COM_GAMEPLAY:
            return GAMEPLAYERSIZE;
        case COM_GAMEMASTER:
            return GAMEMASTERSIZE;
        case COM_GAMEACK:
            return GAMEACKSIZE;
        case COM_CHECKSYNC:
            return sizeof(COM_CheckSyncType);
        case COM_SOUNDANDDELTA:
            return LARGEPACKETSIZE;
        case 0:
        case COM_SYNCTIME:
        case 9:
        case COM_START:
        case 14:
            break;
        default:
            // The remaining types up to COM_DELTANULL share one plain command layout, so a new
            // type in that range gets this size unless it has its own case.
            if (type <= COM_DELTANULL) return sizeof(NullMoveType);
            break;
    }
    Error("Unhandled packet type in GetPacketSize type=%d", type);
}

int32_t GetTypeSize(byte type) {
    // One byte is enough, because GetPacketSize reads nothing past the type.
    const byte pkt[1] = {type};
    return GetPacketSize(pkt);
}

int32_t GetServerPacketSize(std::span<const byte> pkt) {
    if (pkt[0] != COM_SERVER) return GetPacketSize(pkt);
    size_t at = SERVERHEADERSIZE;
    for (int32_t i = 0; i < pkt[8]; i++) at += static_cast<size_t>(GetPacketSize(pkt.subspan(at)));
    return static_cast<int32_t>(at);
}

int32_t MeasuredPacketLength(std::span<const byte> pkt) {
    // Unknown types must be turned away here, before the default case hands them to GetPacketSize.
    // A result smaller than pkt.size() means that bytes follow the packet; Acceptable compares the
    // two.
    if (pkt.empty() || !KnownPacketType(pkt[0])) return -1;
    switch (pkt[0]) {
        case COM_SYNCTIME:
        case COM_START:
            return pkt.size() < static_cast<size_t>(SYNCPACKETSIZE) ? -1 : SYNCPACKETSIZE;
        case COM_SERVER:
            return ServerLength(pkt);
        case COM_FIXUP: {
            if (pkt.size() < static_cast<size_t>(FIXUPHEADERSIZE)) return -1;
            size_t at = FIXUPHEADERSIZE;
            for (int32_t i = 0; i < pkt[8]; i++) {
                std::span<const byte> rest = pkt.subspan(at);
                int32_t n = !rest.empty() && rest[0] == COM_SERVER ? ServerLength(rest)
                                                                   : ContainedLength(rest);
                if (n < 0) return -1;
                at += static_cast<size_t>(n);
            }
            return static_cast<int32_t>(at);
        }
        default: {
            int32_t size = GetPacketSize(pkt);
            return pkt.size() < static_cast<size_t>(size) ? -1 : size;
        }
    }
}

void WritePacket(std::span<const byte> buffer, int32_t destination) {
    zorvcom->command = 1;
    zorvcom->remotenode = static_cast<int16_t>(destination);
    // This has to come before the copy: two bytes of the block stay reserved for the CRC.
    if (buffer.size() > MAXCOMBUFFERSIZE - 2) Error("WritePacket: Overflowed buffer\n");
    std::memcpy(zorvcom->data, buffer.data(), buffer.size());
    word crc = CalculateCRC(buffer);
    // Low byte first, as ReadPacket puts it together again: a CRC of 0x1234 is stored as 0x34,
    // 0x12.
    zorvcom->data[buffer.size()] = static_cast<byte>(crc & 0xFF);
    zorvcom->data[buffer.size() + 1] = static_cast<byte>(crc >> 8);
    zorvcom->datalength = static_cast<int16_t>(buffer.size() + 2);
    if (buffer.empty() || buffer[0] == 0) Error("Packet type = 0\n");
    // In this mode player n is reached at node n + 1.
    if (networkgame && zorvcom->client == 0) zorvcom->remotenode++;
    TransportSend(*zorvcom);
}

bool ReadPacket() {
    zorvcom->command = 2;
    zorvcom->remotenode = -1;
    badpacket = 0;
    if (!TransportReceive(*zorvcom)) return false;
    int32_t length = zorvcom->datalength;
    // Three is the least that can hold a type byte and the CRC. A damaged packet still returns
    // true, so callers must look at badpacket before using the contents.
    if (length < 3 || length > MAXCOMBUFFERSIZE) {
        badpacket = 1;
        ZORVpacketlength = 0;
        return true;
    }
    // With a datalength of 14 the packet is 12 bytes, and its CRC lies in data[12] and data[13].
    length -= 2;
    std::memcpy(ZORVpacket, zorvcom->data, static_cast<size_t>(length));
    // Whatever lay beyond the packet from an earlier one is not read as part of it.
    std::fill(ZORVpacket + length, ZORVpacket + MAXCOMBUFFERSIZE, byte{0});
    ZORVpacketlength = length;
    word crc = static_cast<word>(zorvcom->data[length] | (zorvcom->data[length + 1] << 8));
    if (crc != CalculateCRC(ZORVpacket, static_cast<uint32_t>(length))) badpacket = 1;
    return true;
}

bool ValidSyncPacket() {
    return ReadPacket();
}

}  // namespace zorv
