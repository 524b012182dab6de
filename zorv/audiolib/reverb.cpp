// Reverb: each new page starts as a delayed, attenuated copy of the ring instead of silence.
#include <algorithm>
#include <cstring>

#include "audiolib/driver.h"
#include "audiolib/voices.h"

namespace zorv {
namespace {

// Through a volume row: 8-bit output keeps a byte, 16-bit output rebuilds the sample from its
// high byte's row entry and its low byte's.
void TableReverb(const uint8_t* src, uint8_t* dest, int32_t bytes, const int16_t* table) {
    if (MV_Bits == 8) {
        for (int32_t i = 0; i < bytes; ++i) {
            dest[i] = static_cast<uint8_t>(table[src[i]] + 128);
        }
        return;
    }
    const auto* in = reinterpret_cast<const int16_t*>(src);
    auto* out = reinterpret_cast<int16_t*>(dest);
    for (int32_t i = 0; i < bytes / 2; ++i) {
        auto sample = static_cast<uint16_t>(in[i]);
        // The high byte is signed, -128 to 127, so adding 128 gives a row index of 0 to 255. For
        // 0x1234 the entries used are 146 and 52; for 0xFF00 they are 127 and 0.
        int32_t high = static_cast<int8_t>(sample >> 8);
        int32_t low = sample & 0xFF;
        int32_t value =
            static_cast<int8_t>(static_cast<uint16_t>(table[low]) >> 8) + table[high + 128] + 128;
        out[i] = static_cast<int16_t>(value);
    }
}

// No table: the level is a shift.
void FastReverb(const uint8_t* src, uint8_t* dest, int32_t bytes, int32_t shift) {
    if (MV_Bits == 8) {
        for (int32_t i = 0; i < bytes; ++i) {
            int32_t s = src[i];
            // Scales around the centre 128. With a shift of 2, 255 becomes 159 and 0 becomes 97.
            // The extra 1 below the centre offsets the downward rounding: 127 becomes 128, so a
            // fading echo settles at silence.
            int32_t value = (s >> shift) - (128 >> shift) + 128 + (s < 128 ? 1 : 0);
            dest[i] = static_cast<uint8_t>(value);
        }
        return;
    }
    const auto* in = reinterpret_cast<const int16_t*>(src);
    auto* out = reinterpret_cast<int16_t*>(dest);
    for (int32_t i = 0; i < bytes / 2; ++i) out[i] = static_cast<int16_t>(in[i] >> shift);
}

void Reverb(const uint8_t* src, uint8_t* dest, int32_t bytes) {
    if (MV_ReverbTable != nullptr) {
        TableReverb(src, dest, bytes, MV_ReverbTable);
    } else {
        FastReverb(src, dest, bytes, MV_ReverbLevel);
    }
}

}  // namespace

void MV_PreparePage(uint8_t* page) {
    if (MV_ReverbLevel == 0) {
        std::memset(page, MV_Bits == 8 ? MV_Silence : 0, static_cast<size_t>(MV_BufferSize));
        return;
    }
    uint8_t* ring = MV_MixBuffer[0];
    // Steps back by the delay and wraps around the ring. With 1024-byte pages, a page at 1024 and
    // a delay of 1536 give -512, hence 3584; 512 bytes then come from the ring's end and 512 from
    // its start.
    int32_t offset = static_cast<int32_t>(page - ring) - MV_ReverbDelay;
    if (offset < 0) offset += MixBufferSize;
    int32_t first = std::min(MV_BufferSize, MixBufferSize - offset);
    Reverb(ring + offset, page, first);
    if (first < MV_BufferSize) Reverb(ring, page + first, MV_BufferSize - first);
}

void MV_SetReverb(int32_t reverb) {
    SoundLock lock;
    // Maps 0 to 255 onto the 64 rows of the volume table: 200 picks row 50, while 1 to 3 give
    // level 0, which turns reverb off.
    MV_ReverbLevel = std::clamp(reverb, 0, 255) / 4;
    MV_ReverbTable = MV_ReverbLevel != 0 ? MV_VolumeTable[MV_ReverbLevel] : nullptr;
}

void MV_SetFastReverb(int32_t reverb) {
    SoundLock lock;
    // Here the level is a shift count, so a larger value gives a fainter echo and 0 turns it off.
    // The null table is what makes Reverb choose the shift.
    MV_ReverbLevel = std::clamp(reverb, 0, 16);
    MV_ReverbTable = nullptr;
}

int32_t MV_GetMaxReverbDelay() {
    SoundLock lock;
    return MV_NumberOfBuffers * MixPageSamples;
}

int32_t MV_GetReverbDelay() {
    SoundLock lock;
    return MV_ReverbDelay / MV_SampleSize;
}

void MV_SetReverbDelay(int32_t delay) {
    SoundLock lock;
    // The delay is given in output frames and stored in bytes. At least one page is required,
    // since a shorter delay would read from the page that is being filled.
    int32_t samples = std::clamp(delay, MixPageSamples, MV_NumberOfBuffers * MixPageSamples);
    MV_ReverbDelay = samples * MV_SampleSize;
}

}  // namespace zorv
