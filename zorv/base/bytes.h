// The bounded little-endian reader and writer through which every file and packet passes, field
// by field. Running out of bytes, or a value outside the range that the caller gives, is an
// error, never a zero.
//
// A reader either ends the program through Error on its first fault, naming what it reads
// (the default, for game data), or, made with ByteFaults::Flag, records the fault and reads
// zeros from then on, so that a saved game or a packet can be refused as a whole:
//
//     ByteReader in(bytes, ByteFaults::Flag);
//     car.sx = in.Int16(0, MAPSIZE - 1);
//     ...
//     if (in.Failed()) return false;
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zorv {

enum class ByteFaults : uint8_t { Fatal, Flag };

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data, ByteFaults faults = ByteFaults::Fatal,
                        const char* what = "data")
        : data(data), faults(faults), what(what) {}

    int8_t Int8() { return static_cast<int8_t>(Take(1)); }
    int16_t Int16() { return static_cast<int16_t>(Take(2)); }
    int32_t Int32() { return static_cast<int32_t>(Take(4)); }
    uint8_t UInt8() { return static_cast<uint8_t>(Take(1)); }
    uint16_t UInt16() { return static_cast<uint16_t>(Take(2)); }
    uint32_t UInt32() { return Take(4); }

    // The same, with the value checked against the closed range [low, high].
    int8_t Int8(int32_t low, int32_t high) { return static_cast<int8_t>(Check(Int8(), low, high)); }
    int16_t Int16(int32_t low, int32_t high) {
        return static_cast<int16_t>(Check(Int16(), low, high));
    }
    int32_t Int32(int32_t low, int32_t high) {
        return static_cast<int32_t>(Check(Int32(), low, high));
    }
    uint8_t UInt8(uint32_t low, uint32_t high) {
        return static_cast<uint8_t>(CheckUnsigned(UInt8(), low, high));
    }
    uint16_t UInt16(uint32_t low, uint32_t high) {
        return static_cast<uint16_t>(CheckUnsigned(UInt16(), low, high));
    }
    uint32_t UInt32(uint32_t low, uint32_t high) { return CheckUnsigned(UInt32(), low, high); }

    // The next `count` bytes in place; empty after a fault.
    std::span<const uint8_t> Bytes(size_t count);
    // Copies the next out.size() bytes; zeros after a fault.
    void Bytes(std::span<uint8_t> out);
    void Skip(size_t count) { Bytes(count); }

    size_t Remaining() const { return data.size() - offset; }
    size_t Offset() const { return offset; }
    bool Failed() const { return failed; }

private:
    uint32_t Take(size_t count);
    int64_t Check(int64_t value, int64_t low, int64_t high);
    uint32_t CheckUnsigned(uint32_t value, uint32_t low, uint32_t high);
    void Fault(const char* format, int64_t a, int64_t b, int64_t c);

    std::span<const uint8_t> data;
    size_t offset = 0;
    ByteFaults faults;
    bool failed = false;
    const char* what;
};

// Appends little-endian fields to a byte vector.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : out(out) {}

    void Int8(int8_t value) { Put(static_cast<uint8_t>(value), 1); }
    void Int16(int16_t value) { Put(static_cast<uint16_t>(value), 2); }
    void Int32(int32_t value) { Put(static_cast<uint32_t>(value), 4); }
    void UInt8(uint8_t value) { Put(value, 1); }
    void UInt16(uint16_t value) { Put(value, 2); }
    void UInt32(uint32_t value) { Put(value, 4); }
    void Bytes(std::span<const uint8_t> bytes) {
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    // `count` zero bytes.
    void Zeros(size_t count) { out.insert(out.end(), count, 0); }

    size_t Size() const { return out.size(); }

private:
    void Put(uint32_t value, size_t count) {
        for (size_t i = 0; i < count; i++) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }

    std::vector<uint8_t>& out;
};

}  // namespace zorv
