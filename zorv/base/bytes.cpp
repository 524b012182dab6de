/*
 * Reads advance one offset through a borrowed span, and each tests the sticky failed flag and the
 * remaining length before touching data. Problems go through Fault, which ends the program or sets
 * the flag, according to the mode. A read that runs short leaves the offset where it was.
 */
#include "base/bytes.h"

#include <cstring>

#include "base/errors.h"

namespace zorv {

// The first byte is the lowest: 0x34 then 0x12 gives 0x1234. count may be at most 4, the width of
// the result.
uint32_t ByteReader::Take(size_t count) {
    if (failed) return 0;
    if (Remaining() < count) {
        Fault("%s: ran out of bytes: %lld wanted at offset %lld of %lld",
              static_cast<int64_t>(count), static_cast<int64_t>(offset),
              static_cast<int64_t>(data.size()));
        return 0;
    }
    uint32_t value = 0;
    for (size_t i = 0; i < count; i++) value |= static_cast<uint32_t>(data[offset + i]) << (8 * i);
    offset += count;
    return value;
}

// Returns low after any fault, so a caller in Flag mode still gets a value inside its range: a
// read limited to 1 to 10 then gives 1, not 0.
int64_t ByteReader::Check(int64_t value, int64_t low, int64_t high) {
    if (failed) return low;
    if (value < low || value > high) {
        Fault("%s: value %lld is outside %lld to %lld", value, low, high);
        return low;
    }
    return value;
}

uint32_t ByteReader::CheckUnsigned(uint32_t value, uint32_t low, uint32_t high) {
    // Widening to 64 bits keeps large values positive: 0xFFFFFFFF is compared as 4294967295, not
    // -1.
    return static_cast<uint32_t>(Check(value, low, high));
}

std::span<const uint8_t> ByteReader::Bytes(size_t count) {
    if (failed) return {};
    if (Remaining() < count) {
        Fault("%s: ran out of bytes: %lld wanted at offset %lld of %lld",
              static_cast<int64_t>(count), static_cast<int64_t>(offset),
              static_cast<int64_t>(data.size()));
        return {};
    }
    std::span<const uint8_t> bytes = data.subspan(offset, count);
    offset += count;
    return bytes;
}

void ByteReader::Bytes(std::span<uint8_t> out) {
    std::span<const uint8_t> bytes = Bytes(out.size());
    // Also true when out itself is empty, where clearing zero bytes does nothing.
    if (bytes.empty()) {
        std::memset(out.data(), 0, out.size());
    } else {
        std::memcpy(out.data(), bytes.data(), out.size());
    }
}

void ByteReader::Fault(const char* format, int64_t a, int64_t b, int64_t c) {
    failed = true;
    if (faults == ByteFaults::Fatal)
        Error(format, what, static_cast<long long>(a), static_cast<long long>(b),
              static_cast<long long>(c));
}

}  // namespace zorv
