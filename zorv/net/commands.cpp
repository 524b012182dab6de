/*
 * Converts commands between records and little-endian slot bytes one field at a time, so struct
 * padding and host byte order never reach a slot. Each full reader starts at byte 0 and skips
 * three padding bytes to reach the time at byte 4. The record writers get those first 8 bytes from
 * Head and carry on with the writer it returns. None of them tests the type, so the caller must
 * pick the function that fits the slot.
 */
#include <algorithm>

#include "base/bytes.h"
#include "base/errors.h"
#include "net/commands.h"

namespace zorv {

namespace {

// One place sets the fault mode and the name for every reader here, so a slot that is too short is
// treated alike by all of them.
ByteReader Reader(std::span<const byte> slot) {
    return ByteReader(slot, ByteFaults::Fatal, "command");
}

// Little-endian fields written in place: a command costs no allocation.
class SlotWriter {
public:
    explicit SlotWriter(std::span<byte> slot) : slot(slot) {}
    void UInt8(uint32_t v) { Put(v, 1); }
    void Int16(int32_t v) { Put(static_cast<uint32_t>(v), 2); }
    void UInt16(uint32_t v) { Put(v, 2); }
    void Int32(int32_t v) { Put(static_cast<uint32_t>(v), 4); }
    void Zeros(size_t n) {
        for (size_t i = 0; i < n; i++) Put(0, 1);
    }
    void Bytes(std::span<const uint8_t> bytes) {
        for (uint8_t b : bytes) Put(b, 1);
    }

private:
    void Put(uint32_t v, size_t n) {
        // Room for the whole field is tested before its first byte is written: with at = 43 in a
        // 44-byte slot, a two-byte field needs 45 and ends in Error.
        if (at + n > slot.size()) Error("Command of %zu bytes overflows its slot", at + n);
        // The low n bytes go out lowest first and the rest of v is dropped: Int16(-2) arrives as
        // 0xFFFFFFFE and leaves FE FF.
        for (size_t i = 0; i < n; i++) slot[at++] = static_cast<byte>(v >> (8 * i));
    }
    std::span<byte> slot;
    size_t at = 0;
};

// The writer comes back by value with its position at 8, and its span still refers to the caller's
// slot, so the next field lands right behind the time.
SlotWriter Head(std::span<byte> slot, byte type, int32_t time) {
    SlotWriter w(slot);
    w.UInt8(type);
    w.Zeros(3);
    w.Int32(time);
    return w;
}

}  // namespace

int32_t CommandTime(std::span<const byte> slot) {
    ByteReader in = Reader(slot);
    in.Skip(4);
    return in.Int32();
}

void StampCommandTime(std::span<byte> slot, int32_t time) {
    // The slot must hold at least 4 bytes for subspan to be valid; Put then tests that the time
    // fits.
    SlotWriter w(slot.subspan(4));
    w.Int32(time);
}

MoveType ReadMove(std::span<const byte> slot) {
    ByteReader in = Reader(slot);
    MoveType m{};
    m.type = in.UInt8();
    in.Skip(3);
    m.time = in.Int32();
    m.momx = in.Int16();
    m.momy = in.Int16();
    m.dangle = in.UInt16();
    m.buttons = in.UInt16();
    return m;
}

void WriteMove(std::span<byte> slot, const MoveType& move) {
    SlotWriter w = Head(slot, move.type, move.time);
    w.Int16(move.momx);
    w.Int16(move.momy);
    w.UInt16(move.dangle);
    w.UInt16(move.buttons);
}

NullMoveType ReadShortCommand(std::span<const byte> slot) {
    ByteReader in = Reader(slot);
    NullMoveType c{};
    c.type = in.UInt8();
    in.Skip(3);
    c.time = in.Int32();
    return c;
}

void WriteShortCommand(std::span<byte> slot, byte type, int32_t time) {
    // The returned writer is dropped because the command is complete at 8 bytes.
    Head(slot, type, time);
}

COM_TextType ReadText(std::span<const byte> slot) {
    ByteReader in = Reader(slot);
    COM_TextType t{};
    t.type = in.UInt8();
    in.Skip(3);
    t.time = in.Int32();
    t.towho = in.UInt8();
    in.Bytes(std::span<uint8_t>(reinterpret_cast<uint8_t*>(t.string), sizeof t.string));
    // The text always ends inside its field.
    t.string[TEXTLENGTH] = 0;
    return t;
}

void WriteText(std::span<byte> slot, const COM_TextType& text) {
    SlotWriter w = Head(slot, text.type, text.time);
    w.UInt8(text.towho);
    // The whole field goes out, not just the text up to its terminator, which keeps the size
    // fixed: 8 + 1 + 33 + 2 = 44 bytes.
    w.Bytes(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.string),
                                     sizeof text.string));
    w.Zeros(2);
}

COM_RizaveDadudidiType ReadRizaveDadudidi(std::span<const byte> slot) {
    ByteReader in = Reader(slot);
    COM_RizaveDadudidiType t{};
    t.type = in.UInt8();
    in.Skip(3);
    t.time = in.Int32();
    t.player = in.UInt8();
    t.num = in.UInt8();
    t.towho = in.UInt8();
    return t;
}

void WriteRizaveDadudidi(std::span<byte> slot, const COM_RizaveDadudidiType& taunt) {
    SlotWriter w = Head(slot, taunt.type, taunt.time);
    w.UInt8(taunt.player);
    w.UInt8(taunt.num);
    w.UInt8(taunt.towho);
    w.Zeros(1);
}

COM_CheckSyncType ReadCheckSync(std::span<const byte> slot) {
    ByteReader in = Reader(slot);
    COM_CheckSyncType s{};
    s.type = in.UInt8();
    in.Skip(3);
    s.time = in.Int32();
    s.synctime = in.Int32();
    s.x = in.Int32();
    s.y = in.Int32();
    s.z = in.Int32();
    s.angle = in.UInt16();
    s.randomindex = in.UInt16();
    return s;
}

void WriteCheckSync(std::span<byte> slot, const COM_CheckSyncType& sync) {
    SlotWriter w = Head(slot, sync.type, sync.time);
    w.Int32(sync.synctime);
    w.Int32(sync.x);
    w.Int32(sync.y);
    w.Int32(sync.z);
    w.UInt16(sync.angle);
    w.UInt16(sync.randomindex);
}

}  // namespace zorv
