// CRC-16 (reflected polynomial 0xA001, start value 0) as packets and saved games use it.
#pragma once

#include <cstdint>
#include <span>

#include "base/types.h"

namespace zorv {

// One step of the CRC over the byte c.
word updatecrc(word crc, byte c);
// The CRC of `size` bytes from `source`.
word CalculateCRC(const void* source, uint32_t size);
inline word CalculateCRC(std::span<const byte> bytes) {
    return CalculateCRC(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

}  // namespace zorv
