// Small sound files built in memory: tones, and WAV and VOC files around them.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace zorv::test {

// Appends the low 16 bits, low byte first, and drops the rest, which lets Put24 and Put32 pass
// their whole value on.
inline void Put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}
// Low byte first: 0x123456 becomes 56 34 12.
inline void Put24(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, value);
    out.push_back(static_cast<uint8_t>(value >> 16));
}
inline void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, value);
    Put16(out, value >> 16);
}
// Adds the characters alone, with no terminator or length, as file tags need.
inline void PutText(std::vector<uint8_t>& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
}

// A sine of `hz` at `rate`, 8-bit unsigned.
inline std::vector<uint8_t> Tone8(int samples, double hz, double rate, double amplitude = 100) {
    std::vector<uint8_t> out;
    for (int i = 0; i < samples; ++i) {
        // The amplitude must stay at or below 127 for the sum to fit a byte; the default of 100
        // gives 28 to 228.
        out.push_back(static_cast<uint8_t>(
            128 + std::lround(amplitude * std::sin(2 * M_PI * hz * i / rate))));
    }
    return out;
}

// The same as 16-bit little-endian signed samples.
inline std::vector<uint8_t> Tone16(int samples, double hz, double rate, double amplitude = 20000) {
    // Holds bytes, not samples, so the result is twice as long as the sample count.
    std::vector<uint8_t> out;
    for (int i = 0; i < samples; ++i) {
        auto value =
            static_cast<int16_t>(std::lround(amplitude * std::sin(2 * M_PI * hz * i / rate)));
        Put16(out, static_cast<uint16_t>(value));
    }
    return out;
}

// Describes the header MakeWav writes. Nothing is checked against the samples, so a test can build
// files whose header and contents disagree.
struct WavShape {
    uint16_t format = 1;
    uint16_t channels = 1;
    uint32_t rate = 11025;
    uint16_t bits = 8;
    // Four characters keep the chunk layout intact; a different tag gives a file without a data
    // chunk.
    std::string dataTag = "data";
    uint32_t extraFormatBytes = 0;  // bytes of format chunk beyond its 16
    int64_t claimedSize = -1;       // the data chunk's size field; -1 for the true size
};

inline std::vector<uint8_t> MakeWav(const std::vector<uint8_t>& samples,
                                    const WavShape& shape = {}) {
    std::vector<uint8_t> out;
    PutText(out, "RIFF");
    // The 36 counts what follows this field besides the samples: 4 for the WAVE tag, 8 + 16 for
    // the format chunk and 8 for the data chunk's header. It uses the true sample size even when
    // claimedSize is set.
    Put32(out, static_cast<uint32_t>(36 + shape.extraFormatBytes + samples.size()));
    PutText(out, "WAVEfmt ");
    Put32(out, 16 + shape.extraFormatBytes);
    Put16(out, shape.format);
    Put16(out, shape.channels);
    Put32(out, shape.rate);
    // Bytes per second, then bytes per frame: 16-bit mono at 11,025 Hz gives 22,050 and 2.
    Put32(out, shape.rate * shape.channels * shape.bits / 8);
    Put16(out, static_cast<uint16_t>(shape.channels * shape.bits / 8));
    Put16(out, shape.bits);
    out.insert(out.end(), shape.extraFormatBytes, 0);
    PutText(out, shape.dataTag);
    Put32(out, shape.claimedSize < 0 ? static_cast<uint32_t>(samples.size())
                                     : static_cast<uint32_t>(shape.claimedSize));
    out.insert(out.end(), samples.begin(), samples.end());
    return out;
}

// A VOC file is a header and then blocks appended with these.
inline std::vector<uint8_t> VocHeader() {
    std::vector<uint8_t> out;
    PutText(out, "Creative Voice File");
    out.push_back(0x1A);
    // The header's own length: 19 characters, the 0x1A byte and three 16-bit fields make 26, so
    // blocks can be appended directly.
    Put16(out, 26);      // first block
    Put16(out, 0x010A);  // version
    // Derived from the version as its complement plus 0x1234, cut to 16 bits: 0xFEF5 + 0x1234
    // gives 0x1129.
    Put16(out, 0x1129);  // its check value
    return out;
}
inline void VocSound(std::vector<uint8_t>& out, uint8_t timeconstant,
                     const std::vector<uint8_t>& samples) {
    out.push_back(1);
    // A block's length leaves out the type byte and the length field itself. The 2 covers the time
    // constant and the byte after it, so 500 samples give 502.
    Put24(out, static_cast<uint32_t>(samples.size() + 2));
    out.push_back(timeconstant);
    out.push_back(0);
    out.insert(out.end(), samples.begin(), samples.end());
}
inline void VocNewFormat(std::vector<uint8_t>& out, uint32_t rate, uint8_t bits, uint16_t format,
                         const std::vector<uint8_t>& samples) {
    out.push_back(9);
    // The 12 covers the fields before the samples: rate 4, bits 1, channels 1, format 2 and four
    // zero bytes.
    Put24(out, static_cast<uint32_t>(samples.size() + 12));
    Put32(out, rate);
    out.push_back(bits);
    out.push_back(1);
    Put16(out, format);
    Put32(out, 0);
    out.insert(out.end(), samples.begin(), samples.end());
}
// More samples at the rate and size of the sound block before.
inline void VocContinuation(std::vector<uint8_t>& out, const std::vector<uint8_t>& samples) {
    out.push_back(2);
    // No parameter bytes come first, so the length is that of the samples alone.
    Put24(out, static_cast<uint32_t>(samples.size()));
    out.insert(out.end(), samples.begin(), samples.end());
}
inline void VocSilence(std::vector<uint8_t>& out, uint16_t length) {
    out.push_back(3);
    Put24(out, 3);
    Put16(out, length);
    out.push_back(0xA5);
}
// Opens a repeated section; the blocks appended between this and VocRepeatEnd are the ones
// repeated.
inline void VocRepeat(std::vector<uint8_t>& out, uint16_t count) {
    out.push_back(6);
    Put24(out, 2);
    Put16(out, count);
}
inline void VocRepeatEnd(std::vector<uint8_t>& out) {
    out.push_back(7);
    // The block has no body but still carries its length field, unlike the end block, which is a
    // single byte.
    Put24(out, 0);
}
inline void VocEnd(std::vector<uint8_t>& out) {
    out.push_back(0);
}

}  // namespace zorv::test
