// A small synthesiser for the sound effects and taunts: a sound is a few layers of noise, tones
// or a formant-filtered voice, each swept, filtered and shaped by an envelope, mixed and
// written as 8-bit mono samples at 11025 Hz in a VOC or WAV file.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "archive.h"

namespace zorv::mkdata {

constexpr int kSampleRate = 11025;

enum class Source : uint8_t {
    Off,    // an unused layer
    Noise,  // white noise; with a pitch, only the band around it
    Sine,
    Square,
    Saw,
    Voice,    // a buzz at the pitch through the formants of `vowels`, one vowel a syllable
    Crackle,  // sparse random clicks, as of fire or rattling bones
};

struct Layer {
    Source source = Source::Off;
    float start = 0;                // seconds into the sound
    float length = 0;               // seconds
    float pitch = 0, pitchEnd = 0;  // Hz, swept exponentially; pitchEnd 0 holds the pitch
    float attack = 0.004f;          // seconds to full level
    float decay = 0;                // seconds per fall by 1/e after the attack; 0 holds the level
    float gain = 1;
    float lowpass = 0, lowpassEnd = 0;  // Hz; 0 leaves the layer unfiltered
    float wobble = 0, wobbleRate = 0;   // vibrato as a fraction of the pitch, and its rate in Hz
    float pulse = 0;                    // Hz of an on-off chop of the level (engines, panting)
    std::string_view vowels = {};  // for Voice: "a", "e", "i", "o", "u"; anything else a breath
};

struct Recipe {
    std::array<Layer, 4> layers;
};

// The samples of `recipe` with every pitch and filter scaled by `pitchScale`, normalised and
// as unsigned 8-bit values. `seed` picks the noise.
Bytes Synthesise(const Recipe& recipe, float pitchScale, uint32_t seed);

// A Creative Voice File of one 8-bit block at 11025 Hz, and a RIFF WAVE file of the same.
Bytes VocFile(const Bytes& samples);
Bytes WavFile(const Bytes& samples);

// A seed from a name, so that each sound has noise of its own on every run.
uint32_t SeedOf(std::string_view name);

}  // namespace zorv::mkdata
