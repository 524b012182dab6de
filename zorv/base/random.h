// The game's random numbers: two streams over one fixed 2048-byte table. The game stream
// decides everything that changes the outcome and must stay identical on every machine of a
// network game and in demos; the cosmetic stream serves sounds and effects, so that local-only
// events never move the game stream.
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"

namespace zorv {

constexpr int32_t RANDOMTABLESIZE = 2048;

// Every value 0 to 255 occurs exactly 8 times, in a fixed scrambled order.
extern const std::array<byte, RANDOMTABLESIZE> RandomTable;

extern int32_t rndindex;  // position of the game stream
extern int32_t sndindex;  // position of the cosmetic stream

// Next byte of the game stream.
byte GameRNG();
// Next byte of the cosmetic stream.
byte RNG();

// Sets both streams from the calendar.
void InitializeRNG();
// The game stream's position, as saved games, demos and peers carry it.
void SetRNGindex(int32_t i);
int32_t GetRNGindex();
// The calendar time in seconds modulo the table size.
int32_t GetRandomSeed();

}  // namespace zorv
