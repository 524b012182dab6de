// Runs the mixer without a device and reads its output back as numbers.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "audiolib/mixer.h"

namespace zorv::test {

// Voices' callback values, in the order the voices ended.
inline std::vector<uint32_t>& EndedVoices() {
    static std::vector<uint32_t> ended;
    return ended;
}
inline void RecordEnd(uint32_t callbackval) {
    EndedVoices().push_back(callbackval);
}

struct Output {
    int channels;
    int bits;
    std::vector<int32_t> samples;  // interleaved; 8-bit output as 0 to 255

    int32_t At(size_t frame, int channel = 0) const { return samples[frame * channels + channel]; }
    size_t Frames() const { return samples.size() / channels; }
};

// The next `frames` output frames.
inline Output Mix(int channels, int bits, size_t frames) {
    size_t bytes = frames * channels * bits / 8;
    std::vector<uint8_t> raw(bytes);
    MV_MixOffline(raw);
    Output out{channels, bits, {}};
    if (bits == 8) {
        out.samples.assign(raw.begin(), raw.end());
    } else {
        for (size_t i = 0; i < bytes; i += 2) {
            int16_t value;
            std::memcpy(&value, &raw[i], 2);
            out.samples.push_back(value);
        }
    }
    return out;
}

class OfflineMixer : public ::testing::TestWithParam<int> {
protected:
    void Start(int channels, int bits, int voices = 8) {
        this->channels = channels;
        this->bits = bits;
        ASSERT_EQ(MV_InitOffline(11025, voices, channels, bits), MV_Ok);
        EndedVoices().clear();
        MV_SetCallBack(RecordEnd);
        MV_SetReverseStereo(0);  // kept from one start of the mixer to the next
    }
    void TearDown() override { MV_Shutdown(); }
    Output Mix(size_t frames) { return test::Mix(channels, bits, frames); }

    int channels = 1;
    int bits = 8;
};

}  // namespace zorv::test
