/*
 * Drives the music calls with tiny MIDI songs built in memory. A song is written to a file under
 * VelmarPath and played from there, so the fixture points that global path at a temporary
 * directory and the tests read the file back to see what was written. Stopping a song needs the
 * effects device as well as the music system. Where no device or no MIDI playback is available,
 * the playing test skips what it cannot check.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "audiolib/fx_man.h"
#include "audiolib/music.h"
#include "base/paths.h"
#include "host/host.h"
#include "sound_files.h"
#include "support/test_archive.h"

namespace zorv::test {
namespace {

// One track: a note of `key` held for half a second at the default tempo, then the end.
std::vector<uint8_t> Midi(uint8_t key) {
    std::vector<uint8_t> track = {0x00, 0x90, key,  0x60, 0x83, 0x60, 0x80,
                                  key,  0x40, 0x00, 0xFF, 0x2F, 0x00};
    std::vector<uint8_t> out;
    PutText(out, "MThd");
    out.insert(out.end(), {0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0});
    PutText(out, "MTrk");
    // Only the lowest byte of the four-byte length is filled in, which is enough while the track
    // stays under 256 bytes; it has 13.
    out.insert(out.end(), {0, 0, 0, static_cast<uint8_t>(track.size())});
    out.insert(out.end(), track.begin(), track.end());
    return out;
}

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::snprintf(VelmarPath, sizeof VelmarPath, "%s", dir.Path("").c_str());
    }
    void TearDown() override {
        // Both shutdowns run whether or not the test started anything, so their results are
        // ignored. VelmarPath is a global and must be put back, or later tests would look in this
        // test's directory.
        MUSIC_Shutdown();
        FX_Shutdown();
        std::snprintf(VelmarPath, sizeof VelmarPath, "./");
    }
    std::vector<uint8_t> SongFile() {
        std::ifstream in(dir.Path(MUSIC_SongFileName), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    TempDir dir;
};

TEST_F(MusicTest, InitTakesOnlyCardOneAndOnlyOnce) {
    EXPECT_EQ(MUSIC_Init(3, 0), MUSIC_Error);
    EXPECT_STREQ(MUSIC_ErrorString(MUSIC_Error), "Card not found.");
    // Succeeds after the refused card, so a failed start must not leave the system marked as
    // initialized.
    ASSERT_EQ(MUSIC_Init(1, 0), MUSIC_Ok);
    EXPECT_EQ(MUSIC_Init(1, 0), MUSIC_Error);
    EXPECT_STREQ(MUSIC_ErrorString(-1), "Music system is already initialized.");
    EXPECT_EQ(MUSIC_Shutdown(), MUSIC_Ok);
    EXPECT_EQ(MUSIC_Shutdown(), MUSIC_Error);
    EXPECT_STREQ(MUSIC_ErrorString(-1), "Music system is not currently initialized.");
    EXPECT_STREQ(MUSIC_ErrorString(MUSIC_MidiError), "MIDI error.");
    EXPECT_STREQ(MUSIC_ErrorString(99), "Unknown error.");
}

TEST_F(MusicTest, VolumeIsHalvedForTheMixer) {
    MUSIC_SetVolume(255);
    // Passing -1 asks SDL_mixer for its volume without changing it. 255 is halved to 127 and
    // doubled again to 254, so odd volumes come back one lower; 64 survives exactly.
    EXPECT_EQ(Mix_VolumeMusic(-1), 127);
    EXPECT_EQ(MUSIC_GetVolume(), 254);
    MUSIC_SetVolume(64);
    EXPECT_EQ(MUSIC_GetVolume(), 64);
}

TEST_F(MusicTest, WithoutTheEffectsDeviceStoppingFails) {
    ASSERT_EQ(MUSIC_Init(1, 0), MUSIC_Ok);
    EXPECT_EQ(MUSIC_StopSong(), MUSIC_Error);
    EXPECT_STREQ(MUSIC_ErrorString(-1), "Need FX system initialized, too. Sorry.");
    // The song still goes to its file.
    auto song = Midi(60);
    // The return value is not checked because no device is open; what counts is that the file was
    // written.
    MUSIC_PlaySongZorv(song.data(), int32_t(song.size()), 1);
    EXPECT_EQ(SongFile(), song);
}

TEST_F(MusicTest, SongsPlayFromTheTemporaryFileOnTheEffectsDevice) {
    if (FX_Init(1, 8, 2, 16, 11025) != FX_Ok) GTEST_SKIP() << FX_ErrorString(FX_Error);
    ASSERT_EQ(MUSIC_Init(1, 0), MUSIC_Ok);
    auto first = Midi(60);
    auto second = Midi(72);
    second.push_back(0);  // a different length as well
    int32_t played = MUSIC_PlaySongZorv(first.data(), int32_t(first.size()), 1);
    MUSIC_PlaySongZorv(second.data(), int32_t(second.size()), 0);
    // Comes before the skip below, so the replacement of the first song's file is checked even
    // where MIDI cannot be played.
    EXPECT_EQ(SongFile(), second);
    if (played != 0) GTEST_SKIP() << "SDL_mixer plays no MIDI here (no sound font?)";
    EXPECT_TRUE(MUSIC_SongPlaying());
    MUSIC_Pause();
    MUSIC_Continue();
    EXPECT_TRUE(MUSIC_SongPlaying());
    // A fade to 100 takes effect at once and leaves no fade running, while a fade to 0 really runs
    // over time.
    EXPECT_EQ(MUSIC_FadeVolume(100, 200), MUSIC_Ok);
    EXPECT_FALSE(MUSIC_FadeActive());
    EXPECT_EQ(MUSIC_GetVolume(), 100);
    EXPECT_EQ(MUSIC_FadeVolume(0, 200), MUSIC_Ok);
    EXPECT_TRUE(MUSIC_FadeActive());
    EXPECT_EQ(MUSIC_StopSong(), MUSIC_Ok);
    EXPECT_FALSE(MUSIC_SongPlaying());
}

TEST(MusicDebugLog, AMinusSendsItToStandardOutput) {
    // A fresh process: the environment is read on the first start only.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in a child process whose standard error is matched against the pattern.
    // The log goes to standard output, so that is redirected first. The variable must be set
    // before MUSIC_Init, and std::exit flushes the buffered log before the child ends.
    EXPECT_EXIT(
        {
            dup2(STDERR_FILENO, STDOUT_FILENO);
            host::SetEnv("DEDUDEZ_DEBUG", "-");
            MUSIC_Init(1, 0);
            MUSIC_SetMidiChannelVolume(3, 90);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0),
        "BROGMUS: INIT! card=>1, address=>0\\.\\.\\.\nBROGMUS: STUB \\.\\.\\. "
        "MUSIC_SetMidiChannelVolume\\(3, 90\\)\\.\n\n");
}

}  // namespace
}  // namespace zorv::test
