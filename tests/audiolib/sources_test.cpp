/*
 * Plays WAV and VOC data, built in memory or written by sox, through the offline mixer and
 * measures what comes out. A test starts the mixer, hands the bytes to a play call, mixes a set
 * number of frames, then counts sounding frames, crossings of the centre line or samples of a
 * known level. Silence is 128 in 8-bit output and 0 in 16-bit output, which is why the checks
 * change with the format given to Start.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "mix_helpers.h"
#include "sound_files.h"

namespace zorv::test {
namespace {

using SourceTest = OfflineMixer;

// Output frames until the voice of `handle` ends, at most `limit`.
size_t PlayedFrames(int32_t handle, int channels, int bits, size_t limit = 200000) {
    // Counts whole blocks of 256, so a length is rounded up: 350 samples give 512 frames. For a
    // voice that does not end, the loop stops at the first multiple of 256 that reaches `limit`.
    size_t frames = 0;
    while (MV_VoicePlaying(handle) && frames < limit) {
        Mix(channels, bits, 256);
        frames += 256;
    }
    return frames;
}

// A sample equal to `centre` belongs to the upper side, so touching the line from above is no
// crossing. A tone crosses twice per cycle: 500 Hz for one second gives about 1,000.
int Crossings(const Output& out, size_t frames, int32_t centre) {
    int crossings = 0;
    for (size_t i = 1; i < frames; ++i) {
        if ((out.At(i - 1) >= centre) != (out.At(i) >= centre)) ++crossings;
    }
    return crossings;
}

std::vector<uint8_t> Cut(std::vector<uint8_t> file, size_t size) {
    file.resize(size);
    return file;
}

// `offset` must lie inside the file, since the index is not checked.
std::vector<uint8_t> WithByte(std::vector<uint8_t> file, size_t offset, uint8_t value) {
    file[offset] = value;
    return file;
}

TEST_F(SourceTest, BadWavFilesAreRefused) {
    Start(1, 8);
    auto tone = Tone8(100, 441, 11025);
    // A standard WAV header keeps the format chunk's length in bytes 16 to 19, low byte first, and
    // its fields from byte 20. Writing 0x7F to byte 17 therefore claims at least 32,512 bytes, and
    // a cut at 30 ends the file among the fields.
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
    } cases[] = {
        {"stereo", MakeWav(tone, {.channels = 2})},
        {"24-bit", MakeWav(tone, {.bits = 24})},
        {"compressed", MakeWav(tone, {.format = 2})},
        {"no data chunk after the format", MakeWav(tone, {.dataTag = "LIST"})},
        {"rate 0", MakeWav(tone, {.rate = 0})},
        {"cut inside the format", Cut(MakeWav(tone), 30)},
        {"format chunk longer than the file", WithByte(MakeWav(tone), 17, 0x7F)},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MV_PlayWAV(c.file, 0, 255, 255, 255, 5, 1), MV_Error) << c.what;
        EXPECT_STREQ(MV_ErrorString(MV_Error), "Invalid WAV file passed in to Zezedari.") << c.what;
    }
    // A refused file must not leave a voice allocated.
    EXPECT_EQ(MV_VoicesPlaying(), 0);
}

TEST_F(SourceTest, WavLengthsComeFromTheData) {
    Start(1, 8);
    // The fill bytes 200 and 0x40 are both away from the silent level, so each sample can be told
    // from the silence after it. The 1,001 bytes of 16-bit data hold 500 whole samples, and the
    // odd byte is dropped.
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        size_t samples;
    } cases[] = {
        {"8-bit", MakeWav(std::vector<uint8_t>(1000, 200)), 1000},
        {"16-bit with an odd size", MakeWav(std::vector<uint8_t>(1001, 0x40), {.bits = 16}), 500},
        {"claims more than it has",
         MakeWav(std::vector<uint8_t>(700, 200), {.claimedSize = 1 << 30}), 700},
        {"claims less than it has", MakeWav(std::vector<uint8_t>(700, 200), {.claimedSize = 300}),
         300},
        {"longer format chunk", MakeWav(std::vector<uint8_t>(600, 200), {.extraFormatBytes = 2}),
         600},
    };
    for (const Case& c : cases) {
        ASSERT_GT(MV_PlayWAV(c.file, 0, 255, 255, 255, 5, 1), 0) << c.what;
        // Longer than the longest case, so the voice has ended before the next case starts and
        // cannot leak into its output.
        Output out = Mix(2048);
        size_t sounding = 0;
        while (sounding < out.Frames() && out.At(sounding) != 128) ++sounding;
        EXPECT_EQ(sounding, c.samples) << c.what;
        EXPECT_EQ(MV_VoicesPlaying(), 0) << c.what;
    }
}

TEST_F(SourceTest, ALoopedWavRepeatsItsLoop) {
    Start(1, 8);
    auto file = MakeWav({10, 20, 30, 40, 50});
    // The loop runs from sample 1 up to, but not including, sample 3: after the lead-in 10 it
    // repeats 20 and 30, and 40 is not reached.
    int32_t handle = MV_PlayLoopedWAV(file, 1, 3, 0, 255, 255, 255, 5, 1);
    Output out = Mix(7);
    EXPECT_EQ(out.samples, (std::vector<int32_t>{10, 20, 30, 20, 30, 20, 30}));
    // A looped voice does not end by itself.
    MV_Kill(handle);
}

TEST_F(SourceTest, VocTimeConstantSetsTheRate) {
    Start(1, 8);
    auto file = VocHeader();
    VocSound(file, 165, Tone8(10989, 500, 10989));
    VocEnd(file);
    int32_t handle = MV_PlayVOC(file, 0, 255, 255, 255, 5, 1);
    ASSERT_GT(handle, 0);
    Output out = Mix(11025);
    // 256,000,000 / (65536 - 165 * 256) = 10,989 Hz: one second of sound plays for one second.
    EXPECT_NEAR(Crossings(out, 11025, 128), 1000, 3);
    EXPECT_FALSE(MV_VoicePlaying(handle));
}

TEST_F(SourceTest, VocRepeatsPlayCountPlusOneTimes) {
    Start(1, 8);
    std::vector<uint8_t> section(100, 200);
    auto file = VocHeader();
    VocSilence(file, 50);
    // A count of 2 means two repeats after the first pass, so the section sounds three times: 50 +
    // 3 * 100 = 350 samples, which end in the second block of 256.
    VocRepeat(file, 2);
    VocNewFormat(file, 11025, 8, 0, section);
    VocRepeatEnd(file);
    VocEnd(file);
    int32_t handle = MV_PlayVOC(file, 0, 255, 255, 255, 5, 1);
    EXPECT_EQ(PlayedFrames(handle, 1, 8), 512u);
    // Mixed ahead of the ring: count the loud samples the voice left in the output.
    MV_KillAllVoices();

    handle = MV_PlayVOC(file, 0, 255, 255, 255, 5, 1);
    Output out = Mix(512);
    size_t loud = 0;
    // The comparison adds 1 for each sample at the section's level; the silent block and the tail
    // after the end do not match.
    for (int32_t sample : out.samples) loud += sample == 200;
    EXPECT_EQ(loud, 300u);

    auto forever = VocHeader();
    // A count of 0xFFFF repeats without end, so only the limit stops the counting: 78 blocks are
    // 19,968 frames, still below 20,000, and the 79th makes 20,224.
    VocRepeat(forever, 0xFFFF);
    VocNewFormat(forever, 11025, 8, 0, section);
    VocRepeatEnd(forever);
    VocEnd(forever);
    handle = MV_PlayVOC(forever, 0, 255, 255, 255, 5, 1);
    EXPECT_EQ(PlayedFrames(handle, 1, 8, 20000), 20224u);
    EXPECT_EQ(MV_Kill(handle), MV_Ok);
}

TEST_F(SourceTest, VocBlocksThatCannotPlayAreSkippedAndNothingSpins) {
    Start(1, 16);
    auto tone16 = Tone16(300, 441, 11025);
    auto file = VocHeader();
    VocContinuation(file, tone16);            // more of a sound that has no rate yet
    VocNewFormat(file, 11025, 8, 1, tone16);  // packed
    VocNewFormat(file, 0, 8, 0, tone16);      // no rate
    VocRepeat(file, 0xFFFF);                  // a repeat of nothing but silence
    VocSilence(file, 10);
    VocRepeatEnd(file);
    VocNewFormat(file, 11025, 16, 4, tone16);  // plays: 300 samples
    VocEnd(file);
    int32_t handle = MV_PlayVOC(file, 0, 255, 255, 255, 5, 1);
    ASSERT_GT(handle, 0);
    Output out = Mix(512);
    EXPECT_NE(out.At(10), 0);
    // Frame 300 is the first one after the tone only if the blocks before it took up no output
    // time.
    EXPECT_EQ(out.At(300), 0);
    EXPECT_FALSE(MV_VoicePlaying(handle));

    // A block that claims more than the file holds plays what is there.
    auto cut = VocHeader();
    VocSound(cut, 165, std::vector<uint8_t>(200, 0xC0));
    // A VOC header is 26 bytes, then come the block type and a three-byte length, low byte first.
    // Overwriting the two low bytes makes the block claim 65,535 bytes, far more than the 200
    // samples present.
    cut[27] = 0xFF;
    cut[28] = 0xFF;
    handle = MV_PlayVOC(cut, 0, 255, 255, 255, 5, 1);
    ASSERT_GT(handle, 0);
    out = Mix(512);
    EXPECT_FALSE(MV_VoicePlaying(handle));

    // A type above 9 ends the sound.
    auto odd = VocHeader();
    odd.push_back(12);
    handle = MV_PlayVOC(odd, 0, 255, 255, 255, 5, 1);
    Mix(256);
    EXPECT_FALSE(MV_VoicePlaying(handle));

    auto notvoc = VocHeader();
    notvoc[0] = 'X';
    EXPECT_EQ(MV_PlayVOC(notvoc, 0, 255, 255, 255, 5, 1), MV_Error);
    EXPECT_STREQ(MV_ErrorString(MV_Error), "Invalid VOC file passed in to Zezedari.");
    // Ten bytes are too few for the 26-byte header.
    EXPECT_EQ(MV_PlayVOC(std::vector<uint8_t>(10, 'C'), 0, 255, 255, 255, 5, 1), MV_Error);
}

// Reads up to the end of the stream; a file that cannot be opened gives an empty vector.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Files written by another program: a 1,000 Hz tone of half a second at 8,000 Hz, as WAV and
// VOC, 8-bit and 16-bit. Each must last half a second and keep its pitch.
TEST_F(SourceTest, FilesFromSoxPlayWithTheirLengthAndPitch) {
    if (std::system("sox --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "sox is not installed";
    Start(1, 16);
    // The process id keeps test runs going on at the same time out of each other's files.
    auto dir =
        std::filesystem::temp_directory_path() / ("audiolib-sox-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    for (const char* kind : {"wav", "voc"}) {
        for (const char* bits : {"8", "16"}) {
            auto path = dir / (std::string("tone") + bits + "." + kind);
            std::string command =
                std::string("sox -n -r 8000 -c 1 -b ") + bits + " " +
                (std::string(bits) == "8" ? "-e unsigned-integer " : "-e signed-integer ") +
                path.string() + " synth 0.5 sine 1000 vol 0.5 2>/dev/null";
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
            auto file = ReadFile(path);
            int32_t handle = std::string(kind) == "wav" ? MV_PlayWAV(file, 0, 255, 255, 255, 5, 1)
                                                        : MV_PlayVOC(file, 0, 255, 255, 255, 5, 1);
            ASSERT_GT(handle, 0) << path;
            Output out = Mix(11025);
            // The voice starts on the next page, which may be into the output.
            size_t first = out.Frames(), last = 0;
            for (size_t i = 0; i < out.Frames(); ++i) {
                if (std::abs(out.At(i)) > 1000) {
                    first = std::min(first, i);
                    last = i + 1;
                }
            }
            // Half a second is 4,000 samples in the file but 5,512.5 frames at the mixer's 11,025
            // Hz. The margin covers frames at either end of the tone that stay under the threshold
            // of 1,000.
            EXPECT_NEAR(double(last - first), 11025 / 2.0, 8) << path;
            EXPECT_NEAR(Crossings(out, last, 0), 1000, 4) << path;
            EXPECT_FALSE(MV_VoicePlaying(handle)) << path;
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zorv::test
