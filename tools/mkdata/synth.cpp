/*
 * Turns a recipe of layers into 8-bit samples and wraps samples in a VOC or WAV file. Synthesise
 * lets RenderLayer add each active layer to one float mix, then scales the whole mix to a common
 * peak. Within a layer a sample passes through pitch sweep, source, optional low-pass and
 * envelope, in that order. One Random runs through the layers in turn, so reordering them or
 * drawing one number more changes the noise that follows. Filters and phase start afresh for each
 * layer.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace zorv::mkdata {
namespace {

constexpr float kRate = kSampleRate;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kRelease = 0.012f;  // every layer fades out over its last 12 ms: no clicks
constexpr float kPeak = 0.92f;      // the loudest sample after normalising

// A voice's formants: centre frequencies and bandwidths in Hz.
struct Vowel {
    char name;
    float f[3];
    float gain[3];
};

constexpr Vowel kVowels[] = {
    {'a', {730, 1090, 2440}, {1.0f, 0.50f, 0.25f}}, {'e', {530, 1840, 2480}, {1.0f, 0.45f, 0.25f}},
    {'i', {290, 2250, 3000}, {1.0f, 0.30f, 0.20f}}, {'o', {570, 840, 2410}, {1.0f, 0.55f, 0.15f}},
    {'u', {310, 870, 2250}, {1.0f, 0.35f, 0.10f}},
};
constexpr float kFormantWidth[3] = {90, 120, 170};

// Anything but a vowel is a breath.
const Vowel* VowelOf(char name) {
    for (const Vowel& v : kVowels) {
        if (v.name == name) return &v;
    }
    return nullptr;
}

class Random {
public:
    // A xorshift never leaves the state 0, and every draw would then be -1, so a zero seed is
    // replaced.
    explicit Random(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    // -1 to 1.
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The low 24 bits fit a float exactly: 0 gives -1, 0x800000 gives 0 and 0xFFFFFF stays
        // just under 1.
        return static_cast<float>(state_ & 0xFFFFFF) / 8388608.0f - 1.0f;
    }

private:
    uint32_t state_;
};

// A two-pole resonator: passes a band around its centre.
class Resonator {
public:
    float Run(float x, float centre, float width) {
        // For a positive width r stays below 1, so the ringing dies away; 90 Hz gives about 0.975.
        // The centre is capped at 0.45 of the rate, about 4961 Hz, to stay below half the rate.
        const float r = std::exp(-std::numbers::pi_v<float> * width / kRate);
        const float a1 = 2 * r * std::cos(kTwoPi * std::min(centre, kRate * 0.45f) / kRate);
        const float a2 = -r * r;
        const float y = (1 - r) * x + a1 * y1_ + a2 * y2_;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    float y1_ = 0, y2_ = 0;
};

// Two one-pole low-pass stages.
class LowPass {
public:
    float Run(float x, float cutoff) {
        const float k = 1 - std::exp(-kTwoPi * std::min(cutoff, kRate * 0.45f) / kRate);
        a_ += k * (x - a_);
        b_ += k * (a_ - b_);
        return b_;
    }

private:
    float a_ = 0, b_ = 0;
};

float Sweep(float from, float to, float t) {
    // The ratio needs two positive ends; otherwise the start value holds. From 200 to 100 Hz the
    // pitch passes 141 Hz at t = 0.5, equal ratios taking equal times.
    if (to <= 0 || from <= 0) return from;
    return from * std::pow(to / from, t);
}

float Envelope(const Layer& layer, float t) {
    float level = layer.attack > 0 ? std::min(1.0f, t / layer.attack) : 1.0f;
    // One decay time after the attack the level is down to 0.37.
    if (layer.decay > 0 && t > layer.attack) level *= std::exp(-(t - layer.attack) / layer.decay);
    const float left = layer.length - t;
    if (left < kRelease) level *= std::max(0.0f, left / kRelease);
    // The factor moves between 0.1 and 1, so the pulse alone does not silence the layer.
    if (layer.pulse > 0) level *= 0.55f + 0.45f * std::sin(kTwoPi * layer.pulse * t);
    return level;
}

// A voice: a buzz through three formants that glide from one syllable's vowel to the next, each
// syllable swelling and falling so that the phrase breaks into syllables.
float VoiceSample(const Layer& layer, float t, float phase, Random& random,
                  std::array<Resonator, 3>& formants, float scale) {
    const auto syllables = static_cast<int>(layer.vowels.size());
    if (syllables == 0) return 0;
    // With three syllables in 0.9 s, t = 0.555 gives 1.85: syllable 1, 0.85 of the way through,
    // with the glide halfway to the next vowel.
    const float where = t / layer.length * static_cast<float>(syllables);
    // Rounding may bring the position up to the syllable count at the very end, hence the cap.
    const int index = std::min(syllables - 1, static_cast<int>(where));
    const float within = where - static_cast<float>(index);
    const char now = layer.vowels[index];
    const char next = layer.vowels[std::min(syllables - 1, index + 1)];
    const Vowel* voiced = VowelOf(now);
    // A breath borrows the formants of 'a'. Before a breath b equals a, so the glide changes
    // nothing.
    const Vowel& a = voiced ? *voiced : kVowels[0];
    const Vowel* following = VowelOf(next);
    const Vowel& b = following ? *following : a;
    const float glide = std::clamp((within - 0.7f) / 0.3f, 0.0f, 1.0f);

    const float saw = 2 * (phase - std::floor(phase)) - 1;
    const float breath = random.Next();
    const float source = voiced ? saw * 0.85f + breath * 0.15f : breath * 0.8f;
    float out = 0;
    for (int f = 0; f < 3; ++f) {
        const float centre = (a.f[f] + (b.f[f] - a.f[f]) * glide) * scale;
        const float gain = a.gain[f] + (b.gain[f] - a.gain[f]) * glide;
        out += gain * formants[f].Run(source, centre, kFormantWidth[f]);
    }
    // The syllable's shape: a quick onset with a consonant click, a held vowel, a short fall.
    const float shape =
        std::min(1.0f, within / 0.12f) * std::min(1.0f, (1 - within) / 0.25f + 0.2f);
    // Added outside the shape, which is still rising from 0 here and would swallow most of the
    // click.
    const float consonant = within < 0.04f ? breath * 0.3f : 0.0f;
    return out * 6 * shape + consonant;
}

void RenderLayer(const Layer& layer, float scale, Random& random, std::vector<float>& mix) {
    // Start and length must not be negative, as they become unsigned sample counts. Fractions are
    // cut: 0.01 s is 110 samples.
    const auto first = static_cast<size_t>(layer.start * kRate);
    const auto count = static_cast<size_t>(layer.length * kRate);
    // Growing appends silence and keeps what earlier layers have added.
    if (mix.size() < first + count) mix.resize(first + count, 0);
    Resonator band;
    LowPass lowpass;
    std::array<Resonator, 3> formants;
    float phase = 0, held = 0;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float along = layer.length > 0 ? t / layer.length : 0;
        float pitch = Sweep(layer.pitch, layer.pitchEnd, along) * scale;
        if (layer.wobble > 0) pitch *= 1 + layer.wobble * std::sin(kTwoPi * layer.wobbleRate * t);
        // Summing the phase step by step lets a swept or wobbling pitch bend without jumps;
        // keeping it between 0 and 1 preserves float precision in long layers.
        phase += pitch / kRate;
        phase -= std::floor(phase);
        float x = 0;
        switch (layer.source) {
            case Source::Off:
                return;
            case Source::Noise:
                x = random.Next();
                // A pitch of 400 Hz gets a band 140 Hz wide. The resonator scales its input down
                // by 1 - r, hence the gain of 4.
                if (pitch > 0) x = band.Run(x, pitch, pitch * 0.25f + 40) * 4;
                break;
            case Source::Sine:
                x = std::sin(kTwoPi * phase);
                break;
            case Source::Square:
                x = phase < 0.5f ? 0.6f : -0.6f;
                break;
            case Source::Saw:
                x = (2 * phase - 1) * 0.7f;
                break;
            case Source::Voice:
                x = VoiceSample(layer, t, phase, random, formants, scale);
                break;
            case Source::Crackle:
                // About 1.5% of the samples start a click, some 165 a second, and a click fades to
                // half in roughly ten samples.
                if (std::abs(random.Next()) > 0.985f) held = random.Next();
                held *= 0.93f;
                x = held * 2;
                break;
        }
        if (layer.lowpass > 0) {
            x = lowpass.Run(x, Sweep(layer.lowpass, layer.lowpassEnd, along) * scale);
        }
        mix[first + i] += x * layer.gain * Envelope(layer, t);
    }
}

// Low byte first. The casts drop the higher bits, which Put24 and Put32 rely on when they pass a
// wider value.
void Put16(Bytes& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put24(Bytes& out, uint32_t v) {
    Put16(out, v);
    out.push_back(static_cast<uint8_t>(v >> 16));
}
void Put32(Bytes& out, uint32_t v) {
    Put16(out, v);
    Put16(out, v >> 16);
}
void PutText(Bytes& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

Bytes Synthesise(const Recipe& recipe, float pitchScale, uint32_t seed) {
    Random random(seed);
    std::vector<float> mix;
    for (const Layer& layer : recipe.layers) {
        if (layer.source != Source::Off) RenderLayer(layer, pitchScale, random, mix);
    }
    float peak = 0;
    for (float x : mix) peak = std::max(peak, std::abs(x));
    // A silent mix gets a gain of 0 instead of a division by zero, and its samples all become the
    // midpoint 128.
    const float gain = peak > 0 ? kPeak / peak : 0;
    Bytes out;
    out.reserve(mix.size());
    for (float x : mix) {
        // The loudest sample lands 117 steps from the midpoint, as 0.92 * 127 is 116.84: at 245 or
        // 11.
        const long level = 128 + std::lround(std::clamp(x * gain, -1.0f, 1.0f) * 127);
        out.push_back(static_cast<uint8_t>(std::clamp(level, 0L, 255L)));
    }
    return out;
}

Bytes VocFile(const Bytes& samples) {
    // Version 1.20, whose new-format block gives the rate exactly.
    constexpr uint16_t kVersion = 0x0114;
    constexpr uint8_t kNewFormat = 9;
    constexpr uint16_t kUnsigned8 = 0;
    Bytes out;
    PutText(out, "Creative Voice File\x1A");
    // The size of this header: 20 bytes of text and three 16-bit fields.
    Put16(out, 26);
    Put16(out, kVersion);
    // A check value derived from the version, here 0x111F; it must change along with kVersion.
    Put16(out, static_cast<uint16_t>(~kVersion + 0x1234));
    out.push_back(kNewFormat);
    // The 12 bytes are the fields between this length and the samples: rate 4, bits 1, channels 1,
    // format 2, reserved 4. The length has three bytes, so a sound must stay below 16 MB.
    Put24(out, static_cast<uint32_t>(samples.size() + 12));
    Put32(out, kSampleRate);
    out.push_back(8);
    out.push_back(1);
    Put16(out, kUnsigned8);
    Put32(out, 0);
    out.insert(out.end(), samples.begin(), samples.end());
    out.push_back(0);  // the terminator
    return out;
}

Bytes WavFile(const Bytes& samples) {
    Bytes out;
    const size_t padding = samples.size() % 2;  // chunks are padded to an even length
    PutText(out, "RIFF");
    // 36 is the WAVE tag (4), the format chunk (24) and the data chunk's header (8). Padding
    // counts here but not in the data length: 101 samples give 138 here and 101 there.
    Put32(out, static_cast<uint32_t>(36 + samples.size() + padding));
    PutText(out, "WAVEfmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kSampleRate);
    Put32(out, kSampleRate);  // bytes a second
    Put16(out, 1);            // bytes a frame
    Put16(out, 8);
    PutText(out, "data");
    Put32(out, static_cast<uint32_t>(samples.size()));
    out.insert(out.end(), samples.begin(), samples.end());
    if (padding) out.push_back(0);
    return out;
}

uint32_t SeedOf(std::string_view name) {
    uint32_t hash = 2166136261u;
    // This is FNV-1a. The cast keeps characters above 127 from being sign-extended, so the seed
    // does not depend on whether char is signed.
    for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return hash;
}

}  // namespace zorv::mkdata
