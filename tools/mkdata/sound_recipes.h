// The recipes of the sound effects, one a kind of sound: shots, blasts, doors, pick-ups,
// voices. A sound of the archive names its recipe and a pitch, so that kin sound alike.
#pragma once

#include "synth.h"

namespace zorv::mkdata::recipes {

using S = Source;

// Menus and screens.
constexpr Recipe kClick = {{{
    {.source = S::Square, .length = 0.035f, .pitch = 1400, .decay = 0.012f, .lowpass = 4000},
}}};
// Designated initialisers must follow the order in which the fields are declared, so start goes
// before length, attack before decay, and gain before lowpass. A layer with them out of order
// doesn't compile. Fields left out keep their defaults.
constexpr Recipe kTick = {{{
    {.source = S::Noise, .length = 0.02f, .pitch = 3000, .decay = 0.005f},
    {.source = S::Sine, .length = 0.03f, .pitch = 900, .decay = 0.01f, .gain = 0.6f},
}}};
// The second note starts at 0.06, exactly the length of the first, so 660 gives way to 990, a
// fifth higher, with no gap. A change to the first length needs the same change to the second
// start.
constexpr Recipe kBlipUp = {{{
    {.source = S::Square, .length = 0.06f, .pitch = 660, .lowpass = 3000},
    {.source = S::Square,
     .start = 0.06f,
     .length = 0.09f,
     .pitch = 990,
     .decay = 0.05f,
     .lowpass = 3000},
}}};
// One layer slides from 900 down to 300. The sound menu's escape uses it at 0.8, which makes the
// slide 720 to 240.
constexpr Recipe kBlipDown = {{{
    {.source = S::Square,
     .length = 0.16f,
     .pitch = 900,
     .pitchEnd = 300,
     .decay = 0.08f,
     .lowpass = 2500},
}}};
// The two pitches lie 6 apart, so they beat against each other and sound rough. At NOPE's 0.8 they
// become 88 and 92.8, and the beat slows to 4.8.
constexpr Recipe kBuzz = {{{
    {.source = S::Saw, .length = 0.28f, .pitch = 110, .lowpass = 1200, .pulse = 14},
    {.source = S::Square, .length = 0.28f, .pitch = 116, .gain = 0.5f, .lowpass = 900},
}}};
// 1320 is a fifth above 880 and enters 0.08 later, so the ear hears two strokes. The quiet 2640
// fades soonest and only brightens the start.
constexpr Recipe kChime = {{{
    {.source = S::Sine, .length = 0.6f, .pitch = 880, .decay = 0.2f},
    {.source = S::Sine, .start = 0.08f, .length = 0.6f, .pitch = 1320, .decay = 0.2f, .gain = 0.7f},
    {.source = S::Sine, .length = 0.6f, .pitch = 2640, .decay = 0.05f, .gain = 0.25f},
}}};
// The square layer lasts 0.4, the 0.15 and 0.25 of the two notes together, and binds them. Its
// 1174 is an octave above the first note.
constexpr Recipe kTwoTone = {{{
    {.source = S::Sine, .length = 0.15f, .pitch = 587, .gain = 0.8f},
    {.source = S::Sine, .start = 0.15f, .length = 0.25f, .pitch = 784, .decay = 0.12f},
    {.source = S::Square,
     .length = 0.4f,
     .pitch = 1174,
     .decay = 0.1f,
     .gain = 0.15f,
     .lowpass = 2000},
}}};
// The notes are C, E, G and the C above. Each of the first three lasts 0.12 but the next starts
// after 0.1, so they overlap by 0.02 and the run has no holes.
constexpr Recipe kArpeggio = {{{
    {.source = S::Square, .length = 0.12f, .pitch = 523, .lowpass = 2500},
    {.source = S::Square, .start = 0.1f, .length = 0.12f, .pitch = 659, .lowpass = 2500},
    {.source = S::Square, .start = 0.2f, .length = 0.12f, .pitch = 784, .lowpass = 2500},
    {.source = S::Square,
     .start = 0.3f,
     .length = 0.4f,
     .pitch = 1047,
     .decay = 0.2f,
     .lowpass = 2500},
}}};
// The last two layers start together at 0.4 and form a chord, 659 over 523, held until 1.2. Keep
// their start and length equal or the chord splits.
constexpr Recipe kFanfare = {{{
    {.source = S::Saw, .length = 0.2f, .pitch = 392, .lowpass = 1800},
    {.source = S::Saw, .start = 0.2f, .length = 0.2f, .pitch = 523, .lowpass = 1800},
    {.source = S::Saw,
     .start = 0.4f,
     .length = 0.8f,
     .pitch = 659,
     .decay = 0.5f,
     .lowpass = 1800,
     .wobble = 0.01f,
     .wobbleRate = 6},
    {.source = S::Saw,
     .start = 0.4f,
     .length = 0.8f,
     .pitch = 523,
     .decay = 0.5f,
     .gain = 0.6f,
     .lowpass = 1500},
}}};
// Each tone starts where the one before ends, at 0.3 and 0.6. The lowpass drops from 1400 to 1200
// to 1000, so the tones grow duller as they fall, and the last sinks a further semitone from 262
// to 247.
constexpr Recipe kFallingTones = {{{
    {.source = S::Saw, .length = 0.3f, .pitch = 392, .lowpass = 1400},
    {.source = S::Saw, .start = 0.3f, .length = 0.3f, .pitch = 330, .lowpass = 1200},
    {.source = S::Saw,
     .start = 0.6f,
     .length = 0.9f,
     .pitch = 262,
     .pitchEnd = 247,
     .decay = 0.5f,
     .lowpass = 1000,
     .wobble = 0.015f,
     .wobbleRate = 5},
}}};
// The upper layer is an octave above the lower and decays faster, so the stroke starts bright and
// rings on softly.
constexpr Recipe kDing = {{{
    {.source = S::Sine, .length = 0.45f, .pitch = 1568, .decay = 0.15f},
    {.source = S::Sine, .length = 0.45f, .pitch = 3136, .decay = 0.06f, .gain = 0.4f},
}}};

// Shots and weapons.
constexpr Recipe kGunshot = {{{
    {.source = S::Noise,
     .length = 0.28f,
     .attack = 0.001f,
     .decay = 0.05f,
     .lowpass = 7000,
     .lowpassEnd = 600},
    {.source = S::Sine,
     .length = 0.18f,
     .pitch = 150,
     .pitchEnd = 45,
     .attack = 0.001f,
     .decay = 0.05f,
     .gain = 0.9f},
    {.source = S::Noise, .length = 0.02f, .attack = 0.0005f, .decay = 0.004f, .gain = 0.8f},
}}};
// The second shot comes 0.07 after the first, while the first still sounds. It is slightly lower,
// 140 against 150, and duller, 6000 against 7000, so that it isn't heard as an echo of the same
// shot.
constexpr Recipe kDoubleShot = {{{
    {.source = S::Noise,
     .length = 0.25f,
     .attack = 0.001f,
     .decay = 0.05f,
     .lowpass = 7000,
     .lowpassEnd = 600},
    {.source = S::Sine, .length = 0.15f, .pitch = 150, .pitchEnd = 45, .decay = 0.05f},
    {.source = S::Noise,
     .start = 0.07f,
     .length = 0.25f,
     .attack = 0.001f,
     .decay = 0.05f,
     .lowpass = 6000,
     .lowpassEnd = 500},
    {.source = S::Sine,
     .start = 0.07f,
     .length = 0.15f,
     .pitch = 140,
     .pitchEnd = 42,
     .decay = 0.05f},
}}};
// Both main layers have pulse 16 and the same length, so crack and thump fall together; change
// them as a pair. The last layer starts at 0.3, before they stop at 0.32, and covers the abrupt
// end.
constexpr Recipe kBurst = {{{
    {.source = S::Noise,
     .length = 0.32f,
     .attack = 0.001f,
     .lowpass = 5000,
     .lowpassEnd = 1500,
     .pulse = 16},
    {.source = S::Sine, .length = 0.32f, .pitch = 120, .pitchEnd = 60, .gain = 0.7f, .pulse = 16},
    {.source = S::Noise,
     .start = 0.3f,
     .length = 0.2f,
     .decay = 0.05f,
     .gain = 0.6f,
     .lowpass = 1200},
}}};
// The click of the impact comes first, and the whine joins at 0.01. The three ricochets differ by
// pitch: 0.8 makes the whine 2560 to 1120, and 1.2 makes it 3840 to 1680.
constexpr Recipe kRicochet = {{{
    {.source = S::Noise, .length = 0.03f, .attack = 0.0005f, .decay = 0.008f},
    {.source = S::Sine,
     .start = 0.01f,
     .length = 0.4f,
     .pitch = 3200,
     .pitchEnd = 1400,
     .decay = 0.15f,
     .gain = 0.7f,
     .wobble = 0.03f,
     .wobbleRate = 40},
}}};
// The lowpass opens from 900 to 3500, the reverse of a gunshot, so the noise brightens as the
// rocket leaves. The short last layer is the ignition.
constexpr Recipe kRocketLaunch = {{{
    {.source = S::Noise,
     .length = 0.7f,
     .attack = 0.01f,
     .decay = 0.35f,
     .lowpass = 900,
     .lowpassEnd = 3500},
    {.source = S::Sine, .length = 0.25f, .pitch = 90, .pitchEnd = 40, .decay = 0.08f},
    {.source = S::Noise, .length = 0.05f, .attack = 0.001f, .decay = 0.01f, .gain = 0.7f},
}}};
// The slow attack, 0.2 of a length of 0.55, makes the sound swell as if something passes. A short
// attack would turn it into a shot.
constexpr Recipe kWhoosh = {{{
    {.source = S::Noise,
     .length = 0.55f,
     .attack = 0.2f,
     .decay = 0.15f,
     .lowpass = 400,
     .lowpassEnd = 2500},
}}};
// Only the noise is pulsed. The steady crackle fills the dips between pulses, so the flame
// flickers without breaking up.
constexpr Recipe kRoar = {{{
    {.source = S::Noise,
     .length = 0.9f,
     .attack = 0.06f,
     .decay = 0.6f,
     .lowpass = 700,
     .lowpassEnd = 1400,
     .pulse = 9},
    {.source = S::Crackle, .length = 0.9f, .decay = 0.6f, .gain = 0.5f},
}}};
// The sound table never plays this at its own pitch. Its factors run from 0.45, where the saw
// sweeps 810 to 90, to 1.3, where it sweeps 2340 to 260.
constexpr Recipe kZap = {{{
    {.source = S::Saw,
     .length = 0.3f,
     .pitch = 1800,
     .pitchEnd = 200,
     .decay = 0.12f,
     .lowpass = 5000},
    {.source = S::Square,
     .length = 0.3f,
     .pitch = 1200,
     .pitchEnd = 150,
     .decay = 0.1f,
     .gain = 0.5f},
}}};
// The sine stays an octave above the saw at both ends of the sweep, 240 over 120 and 1800 over
// 900. Neither layer sets a decay, since the charge has to build towards its end.
constexpr Recipe kChargeUp = {{{
    {.source = S::Saw,
     .length = 0.8f,
     .pitch = 120,
     .pitchEnd = 900,
     .attack = 0.3f,
     .lowpass = 600,
     .lowpassEnd = 4000,
     .wobble = 0.04f,
     .wobbleRate = 12},
    {.source = S::Sine,
     .length = 0.8f,
     .pitch = 240,
     .pitchEnd = 1800,
     .attack = 0.4f,
     .gain = 0.5f},
}}};
// The sine is an octave above the saw and alone is pulsed, so the throb rides on a steady drone.
constexpr Recipe kHum = {{{
    {.source = S::Saw,
     .length = 0.8f,
     .pitch = 70,
     .attack = 0.05f,
     .lowpass = 500,
     .wobble = 0.02f,
     .wobbleRate = 4},
    {.source = S::Sine, .length = 0.8f, .pitch = 140, .attack = 0.05f, .gain = 0.5f, .pulse = 6},
}}};
// In this header a noise layer sets a pitch or a lowpass, or neither, but not both. Here the pitch
// moves from 700 to 2200; the menu flip at 1.6 makes that 1120 to 3520.
constexpr Recipe kSwing = {{{
    {.source = S::Noise,
     .length = 0.3f,
     .pitch = 700,
     .pitchEnd = 2200,
     .attack = 0.12f,
     .decay = 0.06f},
}}};
// The three sines aren't whole multiples of each other, 1390 being about 1.7 times 820, which
// gives the sound of struck metal. The higher ones fade sooner.
constexpr Recipe kClang = {{{
    {.source = S::Noise, .length = 0.04f, .attack = 0.0005f, .decay = 0.01f},
    {.source = S::Sine, .length = 0.7f, .pitch = 820, .decay = 0.2f, .gain = 0.7f},
    {.source = S::Sine, .length = 0.7f, .pitch = 1390, .decay = 0.15f, .gain = 0.5f},
    {.source = S::Sine, .length = 0.7f, .pitch = 2270, .decay = 0.1f, .gain = 0.35f},
}}};
constexpr Recipe kPing = {{{
    {.source = S::Sine, .length = 0.35f, .pitch = 1900, .decay = 0.08f},
    {.source = S::Sine, .length = 0.35f, .pitch = 2850, .decay = 0.05f, .gain = 0.5f},
}}};
// The sines keep a fifth apart from start to end, 700 with 1050 and 1400 with 2100. Their wobble
// rates differ, 9 and 7, so they drift in and out of step, which makes the shimmer.
constexpr Recipe kShimmer = {{{
    {.source = S::Sine,
     .length = 0.9f,
     .pitch = 700,
     .pitchEnd = 1400,
     .attack = 0.2f,
     .decay = 0.5f,
     .wobble = 0.02f,
     .wobbleRate = 9},
    {.source = S::Sine,
     .length = 0.9f,
     .pitch = 1050,
     .pitchEnd = 2100,
     .attack = 0.3f,
     .decay = 0.5f,
     .gain = 0.6f,
     .wobble = 0.02f,
     .wobbleRate = 7},
    {.source = S::Noise,
     .length = 0.9f,
     .pitch = 5000,
     .attack = 0.3f,
     .decay = 0.3f,
     .gain = 0.2f},
}}};
// Two voices a fifth apart, with different attacks and wobble rates so that they sound like
// several singers. The three god mode sounds at 1, 1.12 and 1.26 climb by about a whole tone each.
constexpr Recipe kChoir = {{{
    {.source = S::Voice,
     .length = 0.9f,
     .pitch = 220,
     .attack = 0.15f,
     .wobble = 0.02f,
     .wobbleRate = 5,
     .vowels = "aao"},
    {.source = S::Voice,
     .length = 0.9f,
     .pitch = 330,
     .attack = 0.2f,
     .gain = 0.7f,
     .wobble = 0.02f,
     .wobbleRate = 6,
     .vowels = "aao"},
    {.source = S::Sine, .length = 0.9f, .pitch = 1320, .attack = 0.3f, .gain = 0.15f},
}}};
// The square runs an octave under the sine at both ends, and both drop three octaves: 1200 to 150
// and 600 to 75.
constexpr Recipe kFalling = {{{
    {.source = S::Sine,
     .length = 0.7f,
     .pitch = 1200,
     .pitchEnd = 150,
     .decay = 0.4f,
     .wobble = 0.03f,
     .wobbleRate = 10},
    {.source = S::Square,
     .length = 0.7f,
     .pitch = 600,
     .pitchEnd = 75,
     .decay = 0.3f,
     .gain = 0.3f,
     .lowpass = 1500},
}}};

// Blasts and impacts.
constexpr Recipe kExplosion = {{{
    {.source = S::Noise,
     .length = 1.1f,
     .attack = 0.002f,
     .decay = 0.3f,
     .lowpass = 3000,
     .lowpassEnd = 200},
    {.source = S::Sine,
     .length = 0.6f,
     .pitch = 70,
     .pitchEnd = 30,
     .attack = 0.002f,
     .decay = 0.2f,
     .gain = 1.2f},
    {.source = S::Crackle, .start = 0.05f, .length = 0.9f, .decay = 0.3f, .gain = 0.6f},
}}};
constexpr Recipe kPop = {{{
    {.source = S::Noise, .length = 0.15f, .attack = 0.001f, .decay = 0.03f, .lowpass = 2500},
    {.source = S::Sine, .length = 0.12f, .pitch = 300, .pitchEnd = 90, .decay = 0.04f},
}}};
// Many landings and hits share this recipe, so a change is heard in all of them. NETFALL and
// ACTLAND even share the pitch 0.9; only the seed taken from their names sets them apart.
constexpr Recipe kThud = {{{
    {.source = S::Noise, .length = 0.2f, .attack = 0.001f, .decay = 0.04f, .lowpass = 500},
    {.source = S::Sine,
     .length = 0.2f,
     .pitch = 110,
     .pitchEnd = 50,
     .attack = 0.001f,
     .decay = 0.05f},
}}};
// The 620 layer decays faster than the 180 one, so a short metallic knock sits on a duller body.
constexpr Recipe kClunk = {{{
    {.source = S::Noise, .length = 0.25f, .attack = 0.001f, .decay = 0.04f, .lowpass = 1500},
    {.source = S::Sine, .length = 0.25f, .pitch = 180, .pitchEnd = 120, .decay = 0.07f},
    {.source = S::Sine, .length = 0.25f, .pitch = 620, .decay = 0.04f, .gain = 0.4f},
}}};
// The strong, fast wobble on the falling sine gives the wet sound; without it this would be close
// to a thud.
constexpr Recipe kSplat = {{{
    {.source = S::Noise,
     .length = 0.3f,
     .attack = 0.002f,
     .decay = 0.07f,
     .lowpass = 1800,
     .lowpassEnd = 300},
    {.source = S::Sine,
     .length = 0.2f,
     .pitch = 200,
     .pitchEnd = 60,
     .decay = 0.05f,
     .gain = 0.6f,
     .wobble = 0.2f,
     .wobbleRate = 30},
}}};
// The second sine enters at 0.06, so the shards don't all ring at once, and the crackle scatters
// smaller pieces through the tail.
constexpr Recipe kGlass = {{{
    {.source = S::Noise, .length = 0.6f, .pitch = 4200, .attack = 0.001f, .decay = 0.15f},
    {.source = S::Sine, .length = 0.5f, .pitch = 2900, .decay = 0.1f, .gain = 0.4f},
    {.source = S::Sine,
     .start = 0.06f,
     .length = 0.4f,
     .pitch = 3700,
     .decay = 0.08f,
     .gain = 0.35f},
    {.source = S::Crackle, .length = 0.6f, .decay = 0.2f, .gain = 0.5f},
}}};
// Both layers have the same length, attack and decay, so the quiet noise rises and dies with the
// crackle it supports.
constexpr Recipe kCrackle = {{{
    {.source = S::Crackle, .length = 0.7f, .attack = 0.02f, .decay = 0.3f},
    {.source = S::Noise,
     .length = 0.7f,
     .attack = 0.02f,
     .decay = 0.3f,
     .gain = 0.4f,
     .lowpass = 1500},
}}};
// No decay is set, since gas escapes steadily. The end of the gas plays it at 0.7, which lowers
// 5000 to 3500.
constexpr Recipe kHiss = {{{
    {.source = S::Noise, .length = 0.9f, .pitch = 5000, .attack = 0.1f, .gain = 0.7f},
}}};
constexpr Recipe kRattle = {{{
    {.source = S::Crackle, .length = 0.6f, .decay = 0.3f},
    {.source = S::Noise, .length = 0.6f, .pitch = 1800, .decay = 0.2f, .gain = 0.5f, .pulse = 18},
}}};
// A lowpass of 300 falling to 120 removes most of the noise's strength, and the gain of 5 makes up
// for it. Raising the lowpass without lowering the gain would make this layer far too loud.
constexpr Recipe kThunder = {{{
    {.source = S::Noise, .length = 0.08f, .attack = 0.001f, .decay = 0.02f, .gain = 0.5f},
    {.source = S::Noise,
     .length = 1.6f,
     .attack = 0.05f,
     .decay = 0.6f,
     .gain = 5,
     .lowpass = 300,
     .lowpassEnd = 120,
     .pulse = 3},
    {.source = S::Sine, .length = 1.2f, .pitch = 45, .pitchEnd = 30, .decay = 0.4f, .gain = 0.6f},
}}};

// Machines and the world.
constexpr Recipe kSlide = {{{
    {.source = S::Noise, .length = 0.7f, .attack = 0.05f, .lowpass = 450, .pulse = 11},
    {.source = S::Saw, .length = 0.7f, .pitch = 55, .attack = 0.05f, .gain = 0.5f, .lowpass = 300},
}}};
// The first two layers are those of the opening door, cut from 0.7 to 0.5. The bang starts at 0.5,
// just as they stop, so a new sliding time needs both later starts moved too.
constexpr Recipe kSlideShut = {{{
    {.source = S::Noise, .length = 0.5f, .attack = 0.05f, .lowpass = 450, .pulse = 11},
    {.source = S::Saw, .length = 0.5f, .pitch = 55, .attack = 0.05f, .gain = 0.5f, .lowpass = 300},
    {.source = S::Noise,
     .start = 0.5f,
     .length = 0.25f,
     .attack = 0.001f,
     .decay = 0.05f,
     .gain = 1.2f,
     .lowpass = 700},
    {.source = S::Sine,
     .start = 0.5f,
     .length = 0.25f,
     .pitch = 100,
     .pitchEnd = 50,
     .decay = 0.06f},
}}};
// Low noise and a saw at 40 give weight, and the crackle gives grit. Faster walls use higher
// pitches: 1.2 brings the saw to 48 and 1.6 to 64.
constexpr Recipe kGrind = {{{
    {.source = S::Noise, .length = 0.9f, .attack = 0.1f, .lowpass = 260, .pulse = 5},
    {.source = S::Crackle, .length = 0.9f, .attack = 0.1f, .gain = 0.5f},
    {.source = S::Saw, .length = 0.9f, .pitch = 40, .attack = 0.1f, .gain = 0.4f, .lowpass = 200},
}}};
// Saw and noise share pulse 22 so that they fire as one engine; different values would sound like
// two.
constexpr Recipe kEngine = {{{
    {.source = S::Saw, .length = 0.8f, .pitch = 60, .attack = 0.05f, .lowpass = 700, .pulse = 22},
    {.source = S::Noise,
     .length = 0.8f,
     .attack = 0.05f,
     .gain = 0.4f,
     .lowpass = 500,
     .pulse = 22},
}}};
constexpr Recipe kServo = {{{
    {.source = S::Square,
     .length = 0.35f,
     .pitch = 300,
     .pitchEnd = 520,
     .attack = 0.03f,
     .lowpass = 1500,
     .wobble = 0.05f,
     .wobbleRate = 30},
}}};
// The first beep ends at 0.09 and the second starts at 0.15, which leaves a gap of 0.06 between
// two equal beeps.
constexpr Recipe kBeep = {{{
    {.source = S::Square, .length = 0.09f, .pitch = 1760, .lowpass = 4000},
    {.source = S::Square, .start = 0.15f, .length = 0.09f, .pitch = 1760, .lowpass = 4000},
}}};
// Three beeps of 0.08 start 0.1 apart, leaving gaps of 0.02, and the low saw follows at 0.3 as a
// closing growl.
constexpr Recipe kBeeps = {{{
    {.source = S::Square, .length = 0.08f, .pitch = 1320, .lowpass = 3500},
    {.source = S::Square, .start = 0.1f, .length = 0.08f, .pitch = 990, .lowpass = 3500},
    {.source = S::Square, .start = 0.2f, .length = 0.08f, .pitch = 1480, .lowpass = 3500},
    {.source = S::Saw,
     .start = 0.3f,
     .length = 0.3f,
     .pitch = 160,
     .pitchEnd = 110,
     .decay = 0.2f,
     .lowpass = 1200},
}}};
// Both layers are pulsed at 28, so the tone and the rush of air come round with the same turn of
// the blade.
constexpr Recipe kWhirr = {{{
    {.source = S::Saw, .length = 0.7f, .pitch = 260, .attack = 0.05f, .lowpass = 2400, .pulse = 28},
    {.source = S::Noise, .length = 0.7f, .pitch = 2500, .attack = 0.05f, .gain = 0.4f, .pulse = 28},
}}};
// The pitch climbs from 180 to 520 while a deep wobble shakes it, which gives the twang of a
// spring.
constexpr Recipe kBoing = {{{
    {.source = S::Sine,
     .length = 0.5f,
     .pitch = 180,
     .pitchEnd = 520,
     .attack = 0.002f,
     .decay = 0.2f,
     .wobble = 0.12f,
     .wobbleRate = 18},
}}};
// The two bands of noise sway at unrelated rates, 0.8 and 1.3, so the gusts don't repeat in an
// obvious pattern. Long attacks let the wind rise from nothing.
constexpr Recipe kWind = {{{
    {.source = S::Noise,
     .length = 1.4f,
     .pitch = 500,
     .pitchEnd = 900,
     .attack = 0.4f,
     .wobble = 0.3f,
     .wobbleRate = 0.8f},
    {.source = S::Noise,
     .length = 1.4f,
     .pitch = 1300,
     .attack = 0.5f,
     .gain = 0.4f,
     .wobble = 0.2f,
     .wobbleRate = 1.3f},
}}};
constexpr Recipe kHydraulic = {{{
    {.source = S::Noise,
     .length = 0.6f,
     .pitch = 3500,
     .attack = 0.03f,
     .decay = 0.4f,
     .gain = 0.6f},
    {.source = S::Saw,
     .length = 0.6f,
     .pitch = 80,
     .pitchEnd = 110,
     .attack = 0.05f,
     .gain = 0.6f,
     .lowpass = 600},
}}};
// The gain of 1.4 makes up for what a lowpass of 160 takes from the noise.
constexpr Recipe kRumble = {{{
    {.source = S::Noise, .length = 1.0f, .attack = 0.1f, .gain = 1.4f, .lowpass = 160, .pulse = 4},
    {.source = S::Crackle, .length = 1.0f, .attack = 0.1f, .gain = 0.3f},
}}};
constexpr Recipe kShing = {{{
    {.source = S::Noise,
     .length = 0.35f,
     .pitch = 2500,
     .pitchEnd = 6000,
     .attack = 0.01f,
     .decay = 0.1f},
    {.source = S::Sine, .length = 0.35f, .pitch = 3400, .decay = 0.12f, .gain = 0.4f},
}}};
constexpr Recipe kBreath = {{{
    {.source = S::Noise,
     .length = 0.7f,
     .pitch = 900,
     .pitchEnd = 500,
     .attack = 0.25f,
     .decay = 0.3f},
}}};
// Breath and voice share pulse 5 and the same length, so each pant carries a little voice.
constexpr Recipe kPant = {{{
    {.source = S::Noise, .length = 0.8f, .pitch = 1200, .pulse = 5},
    {.source = S::Voice, .length = 0.8f, .pitch = 300, .gain = 0.3f, .pulse = 5, .vowels = "----"},
}}};
// The second, duller snap starts at 0.06, before the first ends at 0.09, so the two are heard as
// one closing of the jaws.
constexpr Recipe kBite = {{{
    {.source = S::Noise, .length = 0.09f, .pitch = 2000, .attack = 0.001f, .decay = 0.02f},
    {.source = S::Noise,
     .start = 0.06f,
     .length = 0.12f,
     .attack = 0.001f,
     .decay = 0.03f,
     .lowpass = 900},
}}};
constexpr Recipe kSlurp = {{{
    {.source = S::Noise,
     .length = 0.45f,
     .pitch = 400,
     .pitchEnd = 1600,
     .attack = 0.05f,
     .decay = 0.2f,
     .wobble = 0.3f,
     .wobbleRate = 14},
}}};

// Voices: a few syllables of a formant-filtered buzz.
constexpr Recipe kShout = {{{
    {.source = S::Voice,
     .length = 0.45f,
     .pitch = 150,
     .pitchEnd = 120,
     .attack = 0.01f,
     .vowels = "ha"},
}}};
// The pitch rises, 140 to 170, where the shout falls, 150 to 120, which tells the two calls apart
// for a guard who uses both at one factor.
constexpr Recipe kHalt = {{{
    {.source = S::Voice,
     .length = 0.55f,
     .pitch = 140,
     .pitchEnd = 170,
     .attack = 0.01f,
     .vowels = "eia"},
}}};
constexpr Recipe kOuch = {{{
    {.source = S::Voice,
     .length = 0.22f,
     .pitch = 170,
     .pitchEnd = 120,
     .attack = 0.005f,
     .vowels = "u"},
}}};
// The long fall from 180 to 70 carries the sound. At the final boss's 0.55 it becomes 99 to 38.5.
constexpr Recipe kDeath = {{{
    {.source = S::Voice,
     .length = 0.9f,
     .pitch = 180,
     .pitchEnd = 70,
     .attack = 0.01f,
     .decay = 0.7f,
     .wobble = 0.04f,
     .wobbleRate = 7,
     .vowels = "aao"},
}}};
// The faint noise adds breath to the voice and decays sooner, so the end is voice alone.
constexpr Recipe kScream = {{{
    {.source = S::Voice,
     .length = 0.9f,
     .pitch = 380,
     .pitchEnd = 260,
     .attack = 0.02f,
     .decay = 0.8f,
     .wobble = 0.06f,
     .wobbleRate = 8,
     .vowels = "aaa"},
    {.source = S::Noise,
     .length = 0.9f,
     .pitch = 3000,
     .attack = 0.05f,
     .decay = 0.5f,
     .gain = 0.2f},
}}};
constexpr Recipe kGrunt = {{{
    {.source = S::Voice,
     .length = 0.25f,
     .pitch = 120,
     .pitchEnd = 100,
     .attack = 0.01f,
     .vowels = "o"},
}}};
// QUIT4 and DIRGONNA play this at the same pitch, as do QUIT1 and LGSEE3, so within each pair only
// the seed from the name differs.
constexpr Recipe kPhrase = {{{
    {.source = S::Voice,
     .length = 0.8f,
     .pitch = 140,
     .pitchEnd = 110,
     .attack = 0.01f,
     .wobble = 0.03f,
     .wobbleRate = 3,
     .vowels = "oeau"},
}}};
// The pitch rises, as a question does. The blitz guard's three pleas use 0.95, 1.05 and 0.9, so
// they start at 190, 210 and 180.
constexpr Recipe kPlea = {{{
    {.source = S::Voice,
     .length = 0.9f,
     .pitch = 200,
     .pitchEnd = 260,
     .attack = 0.01f,
     .wobble = 0.05f,
     .wobbleRate = 6,
     .vowels = "oio-e"},
}}};
// The factors run from 0.55 for the final boss, starting at 82.5, to 1.76 for the first boss,
// starting at 264.
constexpr Recipe kLaugh = {{{
    {.source = S::Voice,
     .length = 0.9f,
     .pitch = 150,
     .pitchEnd = 115,
     .attack = 0.01f,
     .vowels = "a-a-a-"},
}}};
constexpr Recipe kCough = {{{
    {.source = S::Voice, .length = 0.6f, .pitch = 130, .attack = 0.002f, .vowels = "-a-a"},
    {.source = S::Noise,
     .length = 0.6f,
     .attack = 0.002f,
     .gain = 0.6f,
     .lowpass = 900,
     .pulse = 6},
}}};
// Two barks: the first ends at 0.18 and the second starts at 0.25. The second has another vowel
// and a slightly higher pitch, so it isn't a plain repeat.
constexpr Recipe kBark = {{{
    {.source = S::Voice,
     .length = 0.18f,
     .pitch = 420,
     .pitchEnd = 250,
     .attack = 0.003f,
     .vowels = "a"},
    {.source = S::Voice,
     .start = 0.25f,
     .length = 0.2f,
     .pitch = 440,
     .pitchEnd = 260,
     .attack = 0.003f,
     .vowels = "o"},
}}};
// The wobble rate of 25, the fastest of the voices here, roughens a low tone into a growl.
constexpr Recipe kGrowl = {{{
    {.source = S::Voice,
     .length = 0.7f,
     .pitch = 80,
     .pitchEnd = 95,
     .attack = 0.1f,
     .wobble = 0.08f,
     .wobbleRate = 25,
     .vowels = "uoo"},
}}};
constexpr Recipe kSnakeHiss = {{{
    {.source = S::Noise, .length = 0.8f, .pitch = 4500, .attack = 0.05f, .decay = 0.5f},
    {.source = S::Voice,
     .length = 0.8f,
     .pitch = 90,
     .attack = 0.1f,
     .decay = 0.5f,
     .gain = 0.5f,
     .vowels = "-i"},
}}};
// The hurt and dying snake use this same roar at 1.4 and 0.8, so the voice starts at 98 and 56.
constexpr Recipe kSnakeRoar = {{{
    {.source = S::Voice,
     .length = 0.9f,
     .pitch = 70,
     .pitchEnd = 55,
     .attack = 0.05f,
     .decay = 0.6f,
     .wobble = 0.1f,
     .wobbleRate = 20,
     .vowels = "aao"},
    {.source = S::Noise,
     .length = 0.9f,
     .attack = 0.05f,
     .decay = 0.5f,
     .gain = 0.5f,
     .lowpass = 900},
}}};
// The square has the same pitch, 95, and the same pulse, 30, as the voice. It adds a mechanical
// edge without being heard as a second sound, so keep the pairs equal.
constexpr Recipe kRobotVoice = {{{
    {.source = S::Voice,
     .length = 0.7f,
     .pitch = 95,
     .attack = 0.01f,
     .pulse = 30,
     .vowels = "eoi"},
    {.source = S::Square, .length = 0.7f, .pitch = 95, .gain = 0.15f, .lowpass = 800, .pulse = 30},
}}};
// The rise from 300 to 500 with a wide wobble makes the voice comic. The title's 1.3 takes it from
// 390 to 650.
constexpr Recipe kSilly = {{{
    {.source = S::Voice,
     .length = 0.6f,
     .pitch = 300,
     .pitchEnd = 500,
     .attack = 0.01f,
     .wobble = 0.1f,
     .wobbleRate = 9,
     .vowels = "uiu"},
}}};

}  // namespace zorv::mkdata::recipes
