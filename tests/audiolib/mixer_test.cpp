/*
 * Plays generated sounds through the mixer without a device and judges the numbers that come out.
 * Most tests start the mixer in a given format, start voices, pull frames with Mix and compare
 * samples, loudness, zero crossings or the recorded end callbacks. Time advances only as frames
 * are pulled, so a voice's end falls at a known frame. The last tests run without a started mixer
 * and check the refusal of calls, the pitch factors and the pan table.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "audiolib/pitch.h"
#include "audiolib/voices.h"
#include "mix_helpers.h"
#include "sound_files.h"

namespace zorv::test {
namespace {

using MixerTest = OfflineMixer;

// Counts how often the signal passes centre between frames from and to. A sine crosses twice per
// period, so the count is twice the frequency times the duration. centre is the silent level, 0
// for 16-bit output.
int ZeroCrossings(const Output& out, int channel, size_t from, size_t to, int32_t centre) {
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) {
        bool before = out.At(i - 1, channel) >= centre;
        bool now = out.At(i, channel) >= centre;
        if (before != now) ++crossings;
    }
    return crossings;
}

// Sums distances from 0, so it suits 16-bit output only; 8-bit silence is 128 and would count as
// sound.
double Energy(const Output& out, int channel, size_t frames) {
    double sum = 0;
    for (size_t i = 0; i < frames; ++i) sum += std::abs(double(out.At(i, channel)));
    return sum;
}

TEST_F(MixerTest, ASourceOnTheLeftIsLouderOnTheLeft) {
    Start(2, 16);
    auto wav = MakeWav(Tone16(4000, 441, 11025), {.bits = 16});
    // Angle 24 is hard left and 40 is the distance. The 4,000 samples outlast the 2,048 frames
    // mixed, so silence after the end does not enter the sums.
    ASSERT_GT(MV_PlayWAV3D(wav, 0, 24, 40, 5, 1), 0);
    Output out = Mix(2048);
    double left = Energy(out, 0, 2048);
    double right = Energy(out, 1, 2048);
    EXPECT_GT(left, 0);
    EXPECT_GT(left, 4 * right);

    // Ahead is centred.
    MV_KillAllVoices();
    ASSERT_GT(MV_PlayWAV3D(wav, 0, 0, 40, 5, 1), 0);
    out = Mix(2048);
    EXPECT_NEAR(Energy(out, 0, 2048), Energy(out, 1, 2048), 1);
}

TEST_F(MixerTest, ReverseStereoSwapsTheSides) {
    Start(2, 8);
    MV_SetReverseStereo(1);
    auto tone = Tone8(2048, 441, 11025);
    // The voice is given left 255 and right 0, so with the sides swapped all of it must come out
    // on the right.
    ASSERT_GT(MV_PlayRaw(tone, 11025, 0, 255, 255, 0, 5, 1), 0);
    Output out = Mix(1024);
    double left = 0, right = 0;
    for (size_t i = 0; i < 1024; ++i) {
        left += std::abs(out.At(i, 0) - 128);
        right += std::abs(out.At(i, 1) - 128);
    }
    EXPECT_EQ(left, 0);
    EXPECT_GT(right, 0);
}

TEST_F(MixerTest, TwelveHundredCentsDoublesTheFrequency) {
    Start(1, 16);
    auto tone = Tone8(11025, 300, 11025);
    ASSERT_GT(MV_PlayRaw(tone, 11025, 0, 255, 255, 255, 5, 1), 0);
    Output plain = Mix(4096);
    MV_KillAllVoices();
    ASSERT_GT(MV_PlayRaw(tone, 11025, 1200, 255, 255, 255, 5, 1), 0);
    // An octave up, 4,096 frames use up 8,192 of the tone's 11,025 samples, so the tone does not
    // run out before the count is done.
    Output high = Mix(4096);
    int base = ZeroCrossings(plain, 0, 0, 4096, 0);
    // 300 Hz crosses zero 600 times a second.
    EXPECT_NEAR(base, 600 * 4096 / 11025, 2);
    EXPECT_NEAR(ZeroCrossings(high, 0, 0, 4096, 0), 2 * base, 2);
}

TEST_F(MixerTest, FullVolumeEightBitMonoPassesSamplesThroughAndClips) {
    Start(1, 8);
    // Every byte value, and across a window boundary: 40,000 samples are two windows.
    std::vector<uint8_t> ramp(40000);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<uint8_t>(i * 7);
    auto wav = MakeWav(ramp);
    ASSERT_GT(MV_PlayWAV(wav, 0, 255, 255, 255, 5, 7), 0);
    // The 960 frames beyond the ramp show that the output falls back to silence, 128, and they let
    // the voice end so that its callback is recorded.
    Output out = Mix(40960);
    for (size_t i = 0; i < ramp.size(); ++i) {
        ASSERT_EQ(out.At(i), ramp[i]) << "sample " << i;
    }
    EXPECT_EQ(out.At(40000), 128);
    EXPECT_EQ(EndedVoices(), std::vector<uint32_t>{7});

    std::vector<uint8_t> loud(512, 200);
    ASSERT_GT(MV_PlayRaw(loud, 11025, 0, 255, 255, 255, 5, 1), 0);
    ASSERT_GT(MV_PlayRaw(loud, 11025, 0, 255, 255, 255, 5, 2), 0);
    out = Mix(256);
    // Each voice lies 72 above the centre of 128. Two of them make 128 + 144 = 272, which must
    // clip to 255 and not wrap round to 16.
    EXPECT_EQ(out.At(10), 255);
}

TEST_F(MixerTest, AVoiceAtTheOutputRateStepsOneSampleASample) {
    Start(1, 8);
    auto tone = Tone8(300, 100, 11025);
    ASSERT_GT(MV_PlayRaw(tone, 11025, 0, 255, 255, 255, 5, 1), 0);
    EXPECT_EQ(MV_VoicesPlaying(), 1);
    Output out = Mix(256);
    EXPECT_EQ(MV_VoicesPlaying(), 1);
    // Makes room for the tone's last 44 samples, which the second Mix delivers at its start: 256 +
    // 44 = 300. Frame 44 of that second part is then the first silent one.
    out.samples.resize(300);
    Output rest = Mix(256);
    std::copy_n(rest.samples.begin(), 44, out.samples.begin() + 256);
    EXPECT_EQ(out.samples, std::vector<int32_t>(tone.begin(), tone.end()));
    EXPECT_EQ(rest.At(44), 128);
    EXPECT_EQ(EndedVoices().size(), 1u);
    EXPECT_EQ(MV_VoicesPlaying(), 0);
}

// Fills all four voices at priority 10. A sound of priority 9 finds none it may replace, while one
// of priority 10 takes over the voice that started first, whose end callback (100) is still made.
TEST_F(MixerTest, AWeakerSoundGetsNoVoiceAndAnEqualOneStealsTheOldest) {
    Start(1, 8, 4);
    std::vector<uint8_t> sound(20000, 128);
    int32_t handles[4];
    for (uint32_t i = 0; i < 4; ++i) {
        handles[i] = MV_PlayRaw(sound, 11025, 0, 255, 255, 255, 10, 100 + i);
        ASSERT_GT(handles[i], 0);
    }
    EXPECT_EQ(handles[0], 2);  // the first handle of a run
    EXPECT_FALSE(MV_VoiceAvailable(9));
    EXPECT_EQ(MV_PlayRaw(sound, 11025, 0, 255, 255, 255, 9, 200), MV_Error);
    EXPECT_STREQ(MV_ErrorString(MV_Error), "No free voices available to Zezedari.");
    EXPECT_TRUE(MV_VoiceAvailable(10));
    int32_t fifth = MV_PlayRaw(sound, 11025, 0, 255, 255, 255, 10, 300);
    ASSERT_GT(fifth, 0);
    EXPECT_EQ(EndedVoices(), std::vector<uint32_t>{100});
    EXPECT_FALSE(MV_VoicePlaying(handles[0]));
    EXPECT_TRUE(MV_VoicePlaying(fifth));
    // The new voice must not share a handle with a voice that still plays, or a caller stopping
    // one would stop the other.
    for (int i = 1; i < 4; ++i) EXPECT_NE(fifth, handles[i]);
}

TEST_F(MixerTest, StoppingAVoiceCallsItsEndOnceAndUnknownHandlesFail) {
    Start(1, 8);
    std::vector<uint8_t> sound(20000, 128);
    int32_t handle = MV_PlayRaw(sound, 11025, 0, 255, 255, 255, 5, 42);
    ASSERT_EQ(MV_Kill(handle), MV_Ok);
    EXPECT_EQ(EndedVoices(), std::vector<uint32_t>{42});
    // Mixing on after the kill would show a second callback if the voice were still on the playing
    // list.
    Mix(512);
    EXPECT_EQ(EndedVoices().size(), 1u);

    // An unknown handle is an error for MV_Kill and MV_SetPitch but a warning for the pan and loop
    // calls; asking for the warning's text gives that of the latest failure.
    EXPECT_EQ(MV_Kill(handle), MV_Error);
    EXPECT_EQ(MV_SetPitch(handle, 0), MV_Error);
    EXPECT_EQ(MV_SetPan(handle, 1, 2, 3), MV_Warning);
    EXPECT_EQ(MV_Pan3D(handle, 1, 2), MV_Warning);
    EXPECT_EQ(MV_EndLooping(handle), MV_Warning);
    EXPECT_STREQ(MV_ErrorString(MV_Warning), "No voice with matching handle found.");
}

TEST_F(MixerTest, ALoopedRawVoicePlaysUntilItsLoopIsEnded) {
    Start(1, 8);
    std::vector<uint8_t> sound = {10, 20, 30, 40};
    // The loop runs from sample 2 to sample 3, both included: 10 and 20 play once, then 30 and 40
    // repeat. MV_EndLooping lets the voice run out instead of cutting it off.
    int32_t handle = MV_PlayLoopedRaw(sound, 2, 3, 11025, 0, 255, 255, 255, 5, 1);
    Output out = Mix(8);
    EXPECT_EQ(out.samples, (std::vector<int32_t>{10, 20, 30, 40, 30, 40, 30, 40}));
    EXPECT_TRUE(MV_VoicePlaying(handle));
    EXPECT_EQ(MV_EndLooping(handle), MV_Ok);
    Mix(512);
    EXPECT_FALSE(MV_VoicePlaying(handle));
}

TEST_F(MixerTest, FastReverbEchoesAPageAfterTheDelay) {
    Start(1, 16);
    MV_SetFastReverb(1);
    EXPECT_EQ(MV_GetReverbDelay(), 768);
    std::vector<uint8_t> click(16, 255);  // 16 samples of +127 * 256
    ASSERT_GT(MV_PlayRaw(click, 11025, 0, 255, 255, 255, 5, 1), 0);
    Output out = Mix(2048);
    EXPECT_GT(out.At(0), 30000);
    EXPECT_EQ(out.At(100), 0);
    // Each echo comes back at half the level of the one before: a click of 32,512 gives 16,256 at
    // frame 768 and 8,128 at frame 1,536. Frame 100 lies after the click and before its first
    // echo, so it is silent.
    EXPECT_EQ(out.At(768), out.At(0) >> 1);
    EXPECT_EQ(out.At(1536), out.At(0) >> 2);
    // Requests outside the range are clamped, not refused: 10 becomes 256 and 100,000 becomes the
    // maximum.
    MV_SetReverbDelay(10);
    EXPECT_EQ(MV_GetReverbDelay(), 256);
    MV_SetReverbDelay(100000);
    EXPECT_EQ(MV_GetReverbDelay(), MV_GetMaxReverbDelay());
}

TEST_F(MixerTest, ADemandFedVoiceWithoutDataStaysSilentButKeepsItsVoice) {
    Start(1, 8);
    // Static because the feed is a plain function pointer and its lambda can capture nothing. It
    // is reset below since a static keeps its value when the test is repeated in one process.
    static int asked;
    asked = 0;
    int32_t handle = MV_StartDemandFeedPlayback(
        [](const uint8_t** block, uint32_t* length) {
            ++asked;
            *block = nullptr;
            *length = 0;
        },
        11025, 0, 255, 255, 255, 5, 9);
    ASSERT_GT(handle, 0);
    Output out = Mix(1024);
    for (int32_t sample : out.samples) ASSERT_EQ(sample, 128);
    // An empty answer must not end the voice: over 1,024 frames the feed is asked again and again,
    // and only the kill makes the end callback.
    EXPECT_GE(asked, 4);
    EXPECT_TRUE(MV_VoicePlaying(handle));
    EXPECT_TRUE(EndedVoices().empty());
    MV_Kill(handle);
    EXPECT_EQ(EndedVoices(), std::vector<uint32_t>{9});
}

TEST_F(MixerTest, ADemandFedVoicePlaysWhatItsFeedGives) {
    Start(1, 8);
    static const uint8_t block[3] = {1, 2, 3};
    MV_StartDemandFeedPlayback(
        [](const uint8_t** start, uint32_t* length) {
            *start = block;
            *length = 3;
        },
        11025, 0, 255, 255, 255, 5, 9);
    Output out = Mix(7);
    // Seven frames need three blocks of three samples, so the feed is asked again each time a
    // block runs out, with no gap between blocks.
    EXPECT_EQ(out.samples, (std::vector<int32_t>{1, 2, 3, 1, 2, 3, 1}));
}

TEST_F(MixerTest, HighRatesAndPitchesDoNotOverflowTheStep) {
    Start(1, 16);
    auto tone = Tone16(44100, 441, 44100);
    // 44,100 Hz an octave up: the rate times the pitch factor needs more than 32 bits.
    auto wav = MakeWav(tone, {.rate = 44100, .bits = 16});
    // The product is 44,100 * 131,072 = 5,780,275,200, above the 32-bit limit of 4,294,967,295. A
    // wrapped product would give a much lower pitch and too few crossings.
    ASSERT_GT(MV_PlayWAV(wav, 1200, 255, 255, 255, 5, 1), 0);
    Output out = Mix(2048);
    // 441 Hz an octave up: 882 Hz, 1,764 crossings a second.
    EXPECT_NEAR(ZeroCrossings(out, 0, 0, 2048, 0), 1764 * 2048 / 11025, 2);
}

TEST(MixerNotInstalled, EveryCallReportsIt) {
    std::vector<uint8_t> sound(10, 128);
    EXPECT_EQ(MV_PlayRaw(sound, 11025, 0, 255, 255, 255, 5, 1), MV_Error);
    EXPECT_STREQ(MV_ErrorString(MV_Error), "Zezedari not installed.");
    EXPECT_EQ(MV_Kill(2), MV_Error);
    EXPECT_FALSE(MV_VoicePlaying(2));
}

// A factor is 16.16 fixed point: 65,536 is unchanged pitch and 131,072 an octave up. The factors
// come in steps: 50 cents gives 67,378, the value for 48 cents, where the exact factor would be
// 67,456.
TEST(Pitch, CentsBecomeFactors) {
    struct Case {
        int32_t cents;
        uint32_t scale;
    } cases[] = {{0, 65536},  {1200, 131072}, {-1200, 32768},
                 {50, 67378}, {2400, 262144}, {100, 69432}};
    for (const Case& c : cases) EXPECT_EQ(PITCH_GetScale(c.cents), c.scale) << c.cents;
}

TEST(PanTable, AnglesAndDistancesGiveTheSides) {
    // No mixer is started here, so the table has to be filled before any lookup.
    MV_CalcPanTable();
    struct Case {
        int32_t angle, distance, vol, left, right;
    } cases[] = {
        {8, 0, 255, 0, 255},    {24, 0, 255, 255, 0}, {0, 0, 255, 255, 255},
        {16, 0, 255, 255, 255}, {0, 255, 0, 0, 0},    {4, 0, 255, 128, 255},
    };
    // The angles make a circle of 32: 0 is ahead, 8 right, 16 behind and 24 left. Angle 4, halfway
    // to the right, keeps the right side full and halves the left to 128. Distance only lowers
    // vol, which reaches 0 at 255.
    for (const Case& c : cases) {
        int32_t vol, left, right;
        MV_Pan3DVolumes(c.angle, c.distance, vol, left, right);
        EXPECT_EQ(vol, c.vol) << c.angle << "," << c.distance;
        EXPECT_EQ(left, c.left) << c.angle << "," << c.distance;
        EXPECT_EQ(right, c.right) << c.angle << "," << c.distance;
    }
    // Behind: angle 8 at a negative distance is heard as angle 24.
    int32_t vol, left, right;
    // The distance counts by its size, so the volume is 255 - 10 = 245, and the angle turns half a
    // circle, 8 + 16 = 24.
    MV_Pan3DVolumes(8, -10, vol, left, right);
    EXPECT_GT(left, right);
    EXPECT_EQ(vol, 245);
}

}  // namespace
}  // namespace zorv::test
