/*
 * Computes a table-driven CRC-16, with the table built at compile time and one lookup per byte.
 */
#include "base/crc.h"

#include <array>

namespace zorv {

namespace {

constexpr word kReflectedPoly = 0xA001;

constexpr std::array<word, 256> BuildCrcTable() {
    std::array<word, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        word crc = static_cast<word>(i);
        // Shifts out the low bit eight times, applying the polynomial whenever that bit was 1;
        // entry 1 becomes 0xC0C1.
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1) ? static_cast<word>((crc >> 1) ^ kReflectedPoly)
                            : static_cast<word>(crc >> 1);
        }
        table[i] = crc;
    }
    return table;
}

constexpr std::array<word, 256> crc16tab = BuildCrcTable();

}  // namespace

word updatecrc(word crc, byte c) {
    return static_cast<word>((crc >> 8) ^ crc16tab[(crc ^ c) & 0xFF]);
}

word CalculateCRC(const void* source, uint32_t size) {
    const byte* p = static_cast<const byte*>(source);
    // Empty input gives 0, and leading zero bytes leave the value at 0.
    word crc = 0;
    for (uint32_t i = 0; i < size; ++i) crc = updatecrc(crc, p[i]);
    return crc;
}

}  // namespace zorv
