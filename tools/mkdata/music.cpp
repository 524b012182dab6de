// The songs: a short tune of our own for each row of the song table, composed from a style
// (key, mode, tempo, instruments, drums, chord progression) and a seed. Each runs 30 to 60
// seconds in whole bars of four beats and ends on its key's chord, so that it loops cleanly.
#include <algorithm>
#include <array>
#include <iterator>

#include "audio.h"
#include "midi.h"
#include "sound/songs.h"

namespace zorv::mkdata {
namespace {

constexpr int kTicksPerQuarter = 96;
// With 96 ticks a quarter a bar is 384 ticks and an eighth 48, so every slot starts on a whole
// tick.
constexpr int kTicksPerBar = 4 * kTicksPerQuarter;
constexpr int kEighth = kTicksPerQuarter / 2;
constexpr int kSlotsPerBar = 8;
constexpr int kMinimumSeconds = 30;

// Channels count from 0, so 9 is the channel General MIDI keeps for percussion, where the key
// picks a drum and no program is set.
constexpr int kLeadChannel = 0, kBassChannel = 1, kPadChannel = 2, kDrumChannel = 9;
// Stands in Style::pad for a song without a pad; Song and AddPad both test for it.
constexpr int kNone = -1;

// General MIDI programs, counted from 0.
enum Program : int {
    Piano = 0,
    ElectricPiano = 4,
    Glockenspiel = 9,
    Marimba = 12,
    Organ = 19,
    Accordion = 21,
    NylonGuitar = 24,
    CleanGuitar = 27,
    OverdriveGuitar = 29,
    DistortionGuitar = 30,
    AcousticBass = 32,
    FingerBass = 33,
    PickedBass = 34,
    SynthBass = 38,
    Strings = 48,
    SlowStrings = 49,
    Choir = 52,
    Trumpet = 56,
    Tuba = 58,
    Brass = 61,
    Clarinet = 71,
    Flute = 73,
    SquareLead = 80,
    SawLead = 81,
    Pad = 88,
};

// General MIDI drum keys.
constexpr int kKick = 36, kSnare = 38, kClosedHat = 42, kOpenHat = 46, kCrash = 49;
constexpr int kTambourine = 54;

// The numeric value picks the row of kScales, so the two must keep the same order.
enum class Mode : uint8_t { Major, Minor, Dorian, Phrygian };
// Semitones above the tonic for the seven degrees of each mode.
constexpr std::array<std::array<int, 7>, 4> kScales = {{
    {0, 2, 4, 5, 7, 9, 11},
    {0, 2, 3, 5, 7, 8, 10},
    {0, 2, 3, 5, 7, 9, 10},
    {0, 1, 3, 5, 7, 8, 10},
}};

// Chooses the bass pattern in AddBass as well as the drum pattern in AddDrums.
enum class Drums : uint8_t { None, Light, Rock, Driving, March };

// Chord roots as scale degrees, one a bar.
constexpr std::array<std::array<int, 4>, 6> kProgressions = {{
    {0, 5, 3, 4},
    {0, 3, 4, 0},
    {0, 6, 5, 4},
    {0, 0, 3, 4},
    {0, 4, 5, 3},
    {0, 2, 3, 4},
}};

struct Style {
    int key;  // MIDI key of the tonic, in the lead's octave
    Mode mode;
    int tempo;  // beats a minute
    int lead, bass, pad;
    Drums drums;
    int progression;
    float density;  // how many of the eighths start a note, 0 to 1
    uint32_t seed;
};

using M = Mode;
using D = Drums;

// One row a song, in the song table's order.
constexpr Style kStyles[] = {
    {67, M::Major, 100, Brass, Tuba, Strings, D::March, 1, 0.5f, 11},         // fanfare
    {64, M::Minor, 92, Strings, AcousticBass, Choir, D::Light, 2, 0.4f, 12},  // title
    {62, M::Dorian, 108, ElectricPiano, FingerBass, Pad, D::Light, 0, 0.45f, 13},
    {67, M::Major, 126, Glockenspiel, PickedBass, Strings, D::Light, 0, 0.6f, 14},
    {65, M::Major, 98, ElectricPiano, AcousticBass, kNone, D::Light, 4, 0.4f, 15},
    {62, M::Major, 150, Accordion, Tuba, kNone, D::March, 1, 0.7f, 16},
    {60, M::Major, 112, Trumpet, FingerBass, Strings, D::Rock, 0, 0.5f, 17},  // tally
    {57, M::Minor, 72, Tuba, Tuba, SlowStrings, D::None, 1, 0.3f, 18},        // game over
    {62, M::Minor, 88, Strings, AcousticBass, Pad, D::Light, 5, 0.35f, 19},
    {69, M::Phrygian, 130, SquareLead, SynthBass, kNone, D::Driving, 3, 0.6f, 20},
    {64, M::Minor, 144, DistortionGuitar, PickedBass, kNone, D::Driving, 2, 0.6f, 21},  // levels
    {62, M::Dorian, 96, Flute, FingerBass, SlowStrings, D::Light, 0, 0.4f, 22},
    {57, M::Minor, 132, OverdriveGuitar, PickedBass, Organ, D::Rock, 3, 0.55f, 23},
    {60, M::Minor, 104, ElectricPiano, SynthBass, Pad, D::Rock, 5, 0.45f, 24},
    {65, M::Phrygian, 138, SawLead, SynthBass, kNone, D::Driving, 3, 0.65f, 25},
    {64, M::Minor, 156, DistortionGuitar, PickedBass, kNone, D::Driving, 2, 0.7f, 26},
    {67, M::Dorian, 100, CleanGuitar, FingerBass, Organ, D::Light, 4, 0.5f, 27},
    {57, M::Minor, 80, Choir, AcousticBass, Choir, D::None, 1, 0.3f, 28},        // chant
    {62, M::Dorian, 116, Flute, AcousticBass, Strings, D::March, 0, 0.55f, 29},  // medieval
    {60, M::Minor, 124, Brass, PickedBass, Strings, D::March, 2, 0.5f, 30},
    {64, M::Minor, 140, OverdriveGuitar, PickedBass, kNone, D::Rock, 0, 0.6f, 31},
    {60, M::Minor, 66, SlowStrings, AcousticBass, SlowStrings, D::None, 5, 0.3f, 32},
    {69, M::Phrygian, 120, Marimba, SynthBass, Pad, D::Rock, 3, 0.6f, 33},
    {62, M::Minor, 110, Piano, FingerBass, Strings, D::Light, 4, 0.5f, 34},
    {65, M::Minor, 136, SawLead, SynthBass, kNone, D::Driving, 2, 0.6f, 35},
    {64, M::Dorian, 118, Brass, Tuba, Strings, D::March, 1, 0.5f, 36},
    {67, M::Major, 128, CleanGuitar, FingerBass, Organ, D::Rock, 0, 0.55f, 37},
    {60, M::Major, 106, Clarinet, AcousticBass, kNone, D::Light, 4, 0.45f, 38},
    {62, M::Minor, 100, Organ, SynthBass, Pad, D::Rock, 5, 0.45f, 39},
    {57, M::Phrygian, 90, Brass, Tuba, Strings, D::March, 3, 0.4f, 40},  // boss dies
    {64, M::Phrygian, 148, DistortionGuitar, PickedBass, Organ, D::Driving, 3, 0.7f, 41},
    {62, M::Minor, 84, Choir, AcousticBass, SlowStrings, D::Light, 2, 0.35f, 42},
    {60, M::Major, 120, Trumpet, Tuba, Strings, D::March, 0, 0.55f, 43},  // victory
    {65, M::Major, 114, Piano, AcousticBass, kNone, D::Light, 4, 0.5f, 44},
};
// Song indexes kStyles by song number, so a missing or surplus row must stop the build. The
// assertion can't notice two rows in the wrong order.
static_assert(std::size(kStyles) == MAXSONGS);

// A linear congruential generator whose sequence depends on the seed alone, so a row gives the
// same tune on each run. Adding, dropping or reordering a draw changes everything composed after
// it.
class Random {
public:
    explicit Random(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    int Below(int n) {
        // Unsigned arithmetic wraps at 32 bits, which is the generator's modulus.
        state_ = state_ * 1664525u + 1013904223u;
        // Drops the low eight bits, as the low bits of such a generator repeat after very few
        // steps. The result lies in 0 to n - 1, and n must be positive.
        return static_cast<int>((state_ >> 8) % static_cast<uint32_t>(n));
    }
    // Works in thousandths: at p = 0 it never succeeds, at p = 1 it always does, and either way it
    // uses up one draw.
    bool Chance(float p) { return static_cast<float>(Below(1000)) < p * 1000; }

private:
    uint32_t state_;
};

// The key of scale degree `degree` (any integer) above the tonic `key`.
int KeyOf(const Style& style, int key, int degree) {
    const auto& scale = kScales[static_cast<int>(style.mode)];
    // Division truncates towards zero, so negative degrees are shifted to round down instead.
    // Degree -1 gives octave -1 and scale index 6, which in major is -12 + 11, one semitone below
    // the tonic.
    const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    return key + 12 * octave + scale[degree - 7 * octave];
}

// Two bars of melody as scale degrees above the chord's root, kNone for a held or silent
// eighth: strong beats start a note on a chord tone, the rest step about.
using Motif = std::array<int, 2 * kSlotsPerBar>;
// Lies outside the -3 to 9 that a motif's degrees may take; -1 would be mistaken for a real note.
constexpr int kHold = -100;

// A random walk over the scale. Slots 0 and 8 are strong and so always start a note, which means
// neither bar of a motif opens with a hold that AddMelody would have to carry over the bar line.
Motif MakeMotif(const Style& style, Random& random) {
    Motif motif{};
    // Begins at 0, 2 or 4: the root, third or fifth of the chord.
    int degree = random.Below(3) * 2;
    for (int slot = 0; slot < static_cast<int>(motif.size()); ++slot) {
        const bool strong = slot % 4 == 0;
        // A strong slot skips the density test and draws no number for it.
        if (!strong && !random.Chance(style.density)) {
            motif[slot] = kHold;
            continue;
        }
        // Moves by -2 to 2 degrees; 0 repeats the note.
        degree += random.Below(5) - 2;
        // Integer division drops an odd degree to the even one nearer zero: 5 becomes 4, -3
        // becomes -2.
        if (strong) degree = (degree / 2) * 2;  // a chord tone
        // The bounded value is also where the next step starts, so the walk can't drift out of
        // range.
        degree = std::clamp(degree, -3, 9);
        motif[slot] = degree;
    }
    return motif;
}

// Plays one bar of the motif, `half` choosing its first or second, with each degree shifted by the
// chord's root so that the same motif follows the harmony.
void AddMelody(MidiTrack& track, const Style& style, const Motif& motif, int bar, int half,
               int root) {
    const int base = bar * kTicksPerBar;
    for (int slot = 0; slot < kSlotsPerBar; ++slot) {
        const int degree = motif[half * kSlotsPerBar + slot];
        if (degree == kHold) continue;
        int length = 1;
        // The bound is tested first, since in the second half the slot after the last would lie
        // past the end of the array. Strong slots are never held, so a note lasts four eighths at
        // most.
        while (slot + length < kSlotsPerBar &&
               motif[half * kSlotsPerBar + slot + length] == kHold) {
            ++length;
        }
        const int velocity = slot % 4 == 0 ? 96 : 80;
        // Ends four ticks early, so that a repeated key is released before it is struck again: a
        // note held for four eighths sounds for 188 of 192 ticks.
        track.Note(kLeadChannel, base + slot * kEighth, length * kEighth - 4,
                   KeyOf(style, style.key, root + degree), velocity);
    }
}

// Plays two octaves below the lead. For key 64 in minor with root 0 the tonic is 40 and the fifth
// 47.
void AddBass(MidiTrack& track, const Style& style, int bar, int root) {
    const int base = bar * kTicksPerBar;
    const int tonic = KeyOf(style, style.key - 24, root);
    const int fifth = KeyOf(style, style.key - 24, root + 4);
    switch (style.drums) {
        case Drums::None:
            track.Note(kBassChannel, base, kTicksPerBar - 8, tonic, 80);
            break;
        case Drums::Light:
        case Drums::March:
            for (int beat = 0; beat < 4; ++beat) {
                // The chord's root on beats 0 and 2, its fifth on 1 and 3.
                track.Note(kBassChannel, base + beat * kTicksPerQuarter, kTicksPerQuarter - 8,
                           beat % 2 ? fifth : tonic, 88);
            }
            break;
        case Drums::Rock:
        case Drums::Driving:
            for (int slot = 0; slot < kSlotsPerBar; ++slot) {
                // Repeats the root in eighths, louder on the beat, and turns to the fifth only on
                // the last beat.
                track.Note(kBassChannel, base + slot * kEighth, kEighth - 6,
                           slot == 6 ? fifth : tonic, slot % 2 ? 80 : 96);
            }
            break;
    }
}

void AddPad(MidiTrack& track, const Style& style, int bar, int root) {
    if (style.pad == kNone) return;
    // Stacks every other degree into a triad, an octave below the lead: key 67 in major with root
    // 0 gives 55, 59 and 62.
    for (int tone = 0; tone < 3; ++tone) {
        track.Note(kPadChannel, bar * kTicksPerBar, kTicksPerBar - 4,
                   KeyOf(style, style.key - 12, root + 2 * tone), 52);
    }
}

void AddDrums(MidiTrack& track, const Style& style, int bar, bool fill) {
    const int base = bar * kTicksPerBar;
    auto hit = [&](int slot, int key, int velocity) {
        track.Note(kDrumChannel, base + slot * kEighth, kEighth / 2, key, velocity);
    };
    // Marks the start of the song, and so each return to it when it loops.
    if (bar == 0 && style.drums != Drums::None) hit(0, kCrash, 90);
    switch (style.drums) {
        case Drums::None:
            break;
        case Drums::Light:
            for (int slot = 0; slot < kSlotsPerBar; slot += 2) hit(slot, kClosedHat, 60);
            hit(0, kKick, 80);
            hit(4, kTambourine, 50);
            break;
        case Drums::Rock:
            for (int slot = 0; slot < kSlotsPerBar; ++slot)
                hit(slot, kClosedHat, slot % 2 ? 55 : 70);
            hit(0, kKick, 100);
            hit(4, kKick, 95);
            hit(5, kKick, 80);
            hit(2, kSnare, 100);
            hit(6, kSnare, 100);
            break;
        case Drums::Driving:
            for (int slot = 0; slot < kSlotsPerBar; ++slot) {
                hit(slot, slot % 2 ? kClosedHat : kKick, slot % 2 ? 60 : 105);
            }
            // Falls on top of the kick that the loop has already put on this slot.
            hit(2, kSnare, 105);
            hit(6, kSnare, 105);
            hit(7, kOpenHat, 60);
            break;
        case Drums::March:
            for (int slot = 0; slot < kSlotsPerBar; ++slot) hit(slot, kSnare, slot % 2 ? 55 : 85);
            hit(0, kKick, 95);
            hit(4, kKick, 90);
            break;
    }
    if (fill) {
        // A rising roll of velocities 115, 120 and 125, just under MIDI's limit of 127.
        for (int slot = 5; slot < kSlotsPerBar; ++slot) hit(slot, kSnare, 90 + 5 * slot);
    }
}

}  // namespace

// Composes bar by bar: the lead, bass, pad and drums of a bar all get the same root. `row` isn't
// checked and must be below MAXSONGS.
Bytes Song(int row) {
    const Style& style = kStyles[row];
    Random random(style.seed);
    const auto& progression = kProgressions[style.progression];

    // Whole four-bar phrases, enough to last the minimum time.
    int bars = 4;
    while (bars * 4 * 60 < kMinimumSeconds * style.tempo) bars += 4;

    // All three motifs draw from one generator, so their order is part of the tune.
    const Motif first = MakeMotif(style, random);
    const Motif second = MakeMotif(style, random);
    const Motif answer = MakeMotif(style, random);

    MidiTrack track(kTicksPerQuarter);
    track.Tempo(style.tempo);
    track.Program(kLeadChannel, style.lead);
    track.Program(kBassChannel, style.bass);
    if (style.pad != kNone) track.Program(kPadChannel, style.pad);

    for (int bar = 0; bar < bars; ++bar) {
        const int phrase = bar / 4;
        const int within = bar % 4;
        const bool last = bar == bars - 1;
        // The chord's root in whichever octave lies nearer the tonic, so that the tune follows
        // the chords by small steps.
        const int degree = last ? 0 : progression[within];
        // Keeps roots within -3 to 3: the progression 0, 5, 3, 4 is played as 0, -2, 3, -3.
        const int root = degree > 3 ? degree - 7 : degree;
        if (last) {
            track.Note(kLeadChannel, bar * kTicksPerBar, kTicksPerBar - 8,
                       KeyOf(style, style.key, 0), 90);
        } else {
            // A A' | B A: the second pair of bars alternates between two answers.
            const Motif& motif = within < 2 ? first : (phrase % 2 ? answer : second);
            // `within % 2` plays a motif's two bars in order, so a phrase is one whole motif
            // followed by another.
            AddMelody(track, style, motif, bar, within % 2, root);
        }
        AddBass(track, style, bar, root);
        AddPad(track, style, bar, root);
        // The fill leads into the next phrase, so the closing bar has none.
        AddDrums(track, style, bar, within == 3 && !last);
    }
    // The length is given in whole bars because the last notes stop a few ticks short of the bar
    // line.
    return track.File(bars * kTicksPerBar);
}

void AddSongs(Archive& archive) {
    // Name and style are paired by row number alone, so zorvsongs and kStyles must be reordered
    // together.
    for (int row = 0; row < MAXSONGS; ++row) archive.Add(zorvsongs[row].lumpname, Song(row));
}

}  // namespace zorv::mkdata
