// The sample mixers: one loop for every output size, output channel count and source size.
// Mixing is table driven: one volume-row look-up per sample and channel, and for 8-bit output
// one look-up in the clip table.
#include <algorithm>

#include "audiolib/voices.h"

namespace zorv {
namespace {

// The row's contribution for one source sample, in the output's own terms.
template <typename Out, int SourceBits>
struct Sample;

// 8-bit output: rows hold (s - 128) * level / 63; the clip table turns the sum back into a byte.
template <>
struct Sample<uint8_t, 8> {
    static int32_t Scaled(const int16_t* row, const uint8_t* src, uint32_t index) {
        return static_cast<int8_t>(row[src[index]]);
    }
};
template <>
struct Sample<uint8_t, 16> {
    static int32_t Scaled(const int16_t* row, const uint8_t* src, uint32_t index) {
        int32_t high = static_cast<int8_t>(src[2 * index + 1]);
        return static_cast<int8_t>(row[high + 128]);
    }
};
// 16-bit output: rows hold (256 * s - 32768) * level / 63.
template <>
struct Sample<int16_t, 8> {
    static int32_t Scaled(const int16_t* row, const uint8_t* src, uint32_t index) {
        return row[src[index]];
    }
};
template <>
struct Sample<int16_t, 16> {
    // The high byte scales through the row directly; the low byte through the row's high byte.
    static int32_t Scaled(const int16_t* row, const uint8_t* src, uint32_t index) {
        int32_t low = src[2 * index];
        int32_t high = static_cast<int8_t>(src[2 * index + 1]);
        return row[high + 128] + static_cast<int8_t>(static_cast<uint16_t>(row[low]) >> 8) + 128;
    }
};

inline void Accumulate(uint8_t& out, int32_t scaled) {
    out = MV_HarshClipTable[scaled + out + 128];
}
inline void Accumulate(int16_t& out, int32_t scaled) {
    out = static_cast<int16_t>(std::clamp(out + scaled, -32768, 32767));
}

// Channels 1 writes one channel stepping `Step` output samples (2 for one side of stereo);
// Channels 2 writes left and right.
template <typename Out, int SourceBits, int Channels, int Step>
void MixLoop(MixCursor& cursor, int32_t count) {
    const uint8_t* src = cursor.source;
    uint32_t position = cursor.position;
    const uint32_t rate = cursor.rate;
    const int16_t* left = cursor.left;
    const int16_t* right = cursor.right;
    Out* dest = reinterpret_cast<Out*>(cursor.dest);
    for (int32_t i = 0; i < count; ++i) {
        uint32_t index = position >> 16;
        Accumulate(dest[0], Sample<Out, SourceBits>::Scaled(left, src, index));
        if constexpr (Channels == 2)
            Accumulate(dest[1], Sample<Out, SourceBits>::Scaled(right, src, index));
        position += rate;
        dest += Step;
    }
    cursor.position = position;
    cursor.dest = reinterpret_cast<uint8_t*>(dest);
}

constexpr MixFunction MV_Mix8BitMono = MixLoop<uint8_t, 8, 1, 1>;
constexpr MixFunction MV_Mix8BitStereo = MixLoop<uint8_t, 8, 2, 2>;
constexpr MixFunction MV_Mix16BitMono = MixLoop<int16_t, 8, 1, 1>;
constexpr MixFunction MV_Mix16BitStereo = MixLoop<int16_t, 8, 2, 2>;
constexpr MixFunction MV_Mix8BitMono16 = MixLoop<uint8_t, 16, 1, 1>;
constexpr MixFunction MV_Mix8BitStereo16 = MixLoop<uint8_t, 16, 2, 2>;
constexpr MixFunction MV_Mix16BitMono16 = MixLoop<int16_t, 16, 1, 1>;
constexpr MixFunction MV_Mix16BitStereo16 = MixLoop<int16_t, 16, 2, 2>;

// One side of a stereo page: the mono mixer stepping over the other channel.
constexpr MixFunction kOneSide[2][2] = {
    {MixLoop<uint8_t, 8, 1, 2>, MixLoop<uint8_t, 16, 1, 2>},
    {MixLoop<int16_t, 8, 1, 2>, MixLoop<int16_t, 16, 1, 2>},
};

// Indexed by output 16-bit, stereo, source 16-bit.
constexpr MixFunction kMixers[2][2][2] = {
    {{MV_Mix8BitMono, MV_Mix8BitMono16}, {MV_Mix8BitStereo, MV_Mix8BitStereo16}},
    {{MV_Mix16BitMono, MV_Mix16BitMono16}, {MV_Mix16BitStereo, MV_Mix16BitStereo16}},
};

}  // namespace

MixFunction MV_ChooseMixer(int32_t outputbits, int32_t outputchannels, int32_t sourcebits,
                           bool oneside) {
    int out16 = outputbits == 16;
    int src16 = sourcebits == 16;
    if (outputchannels == 2 && oneside) return kOneSide[out16][src16];
    return kMixers[out16][outputchannels == 2][src16];
}

}  // namespace zorv
