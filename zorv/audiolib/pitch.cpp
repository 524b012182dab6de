/*
 * Turns an offset in cents into a 16.16 factor by reducing it to one octave, looking that up in a
 * table built at start-up and shifting the entry by the whole octaves.
 */
#include "audiolib/pitch.h"

#include <array>
#include <cmath>

namespace zorv {
namespace {

constexpr int32_t Semitones = 12;
constexpr int32_t StepsPerSemitone = 25;  // 4 cents a step

using PitchRows = std::array<std::array<uint32_t, StepsPerSemitone>, Semitones>;

PitchRows MakePitchTable() {
    PitchRows table{};
    for (int32_t s = 0; s < Semitones; ++s) {
        for (int32_t j = 0; j < StepsPerSemitone; ++j) {
            double cents = 100.0 * s + 4.0 * j;
            table[s][j] = static_cast<uint32_t>(std::floor(65536.0 * std::exp2(cents / 1200.0)));
        }
    }
    return table;
}

const PitchRows PitchTable = MakePitchTable();

}  // namespace

uint32_t PITCH_GetScale(int32_t pitchoffset) {
    if (pitchoffset == 0) return PitchTable[0][0];
    int32_t within = pitchoffset % 1200;
    // Keeps the table index positive for negative offsets: -100 gives within 1100 and octaves -1,
    // so the entry 123715 is shifted right once to 61857.
    if (within < 0) within += 1200;
    uint32_t base = PitchTable[within / 100][(within % 100) / 4];
    int32_t octaves = (pitchoffset - within) / 1200;
    // Beyond these shifts the factor leaves 32 bits or reaches 0.
    if (octaves >= 15) return base << 15;
    if (octaves <= -31) return 0;
    return octaves >= 0 ? base << octaves : base >> -octaves;
}

int32_t PITCH_LockMemory() {
    return 0;
}
void PITCH_UnlockMemory() {}

}  // namespace zorv
