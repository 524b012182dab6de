// The game's basic value types: bytes, words, truth values and 16.16 fixed point.
#pragma once

#include <cstdint>

namespace zorv {

using byte = uint8_t;
using word = uint16_t;
using boolean = uint8_t;

// Signed 16.16 fixed point; one map tile is 0x10000.
using fixed = int32_t;

constexpr fixed FRACUNIT = 0x10000;
constexpr int FRACBITS = 16;

}  // namespace zorv
