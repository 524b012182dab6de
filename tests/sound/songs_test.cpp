/*
 * Plays songs through the MU_ calls against an archive of generated lumps and checks which song
 * number results from the level's map cell, the date, the jukebox or a saved music block. The
 * fixture lends the game its own info plane and starts music before each test, then stops it and
 * gives the plane back. The last test does without the fixture, because it needs a process in
 * which music was never on.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "audiolib/music.h"
#include "base/paths.h"
#include "base/wad.h"
#include "base/zone.h"
#include "host/host.h"
#include "sound/songs.h"
#include "sound_archive.h"
#include "state/settings.h"
#include "support/fatal.h"
#include "world/map.h"
#include "world/tile_codes.h"

namespace zorv::test {
namespace {

class Songs : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        host::Reset();
        std::snprintf(VelmarPath, sizeof VelmarPath, "%s", dir.Path("").c_str());
        W_InitFile(dir.WriteArchive("songs.wad", SoundArchive()).c_str());
        info.fill(0);
        // The info plane becomes this fixture's own array, so a test picks the level's song by
        // writing one cell. TearDown must put the old pointer back, as the array dies with the
        // fixture.
        savedplane = mapplanes[PLANE_INFO];
        mapplanes[PLANE_INFO] = info.data();
        // MusicMode has to be set before MU_Startup, which reads it to decide whether music
        // starts; with 0 it still returns 0 but MusicStarted() stays false.
        MusicMode = 6;
        ASSERT_EQ(MU_Startup(false), 0);
        ASSERT_TRUE(MusicStarted());
    }
    void TearDown() override {
        MU_StopSong();
        MU_Shutdown();
        mapplanes[PLANE_INFO] = savedplane;
        std::snprintf(VelmarPath, sizeof VelmarPath, "./");
        ArchiveTest::TearDown();
    }
    // Level songs begin at number 10: index 3 gives song 13 and index 2 gives 12, while 30 would
    // give 40, past the end of the list.
    void SetLevelSong(int index) { info[5] = static_cast<word>(INFO_SONG | index); }
    void SetDate(int month, int day) {
        platform::Calendar when;
        when.year = 1995;
        when.month = month;
        when.day = day;
        host::SetCalendar(when);
    }

    std::array<word, MAPSIZE * MAPSIZE> info;
    word* savedplane = nullptr;
};

TEST_F(Songs, TheLevelSongFollowsTheLevelExceptAtChristmas) {
    SetDate(6, 1);
    SetLevelSong(3);
    MU_StartSong(song_level);
    EXPECT_EQ(MU_GetSongNumber(), 13);
    EXPECT_STREQ(zorvsongs[13].lumpname, "SMOKE");
    int32_t lump = W_GetNumForName("SMOKE");
    EXPECT_NE(lumpcache[lump], nullptr);

    SetDate(12, 24);
    MU_StartSong(song_level);
    EXPECT_EQ(MU_GetSongNumber(), 3);
    // The old song may be purged now.
    SweepZone();
    // A cleared cache entry proves that the sweep freed the old song. The playing song must
    // survive the same sweep, so it has to stay unpurgeable until it is replaced.
    EXPECT_EQ(lumpcache[lump], nullptr);
    EXPECT_NE(lumpcache[W_GetNumForName("DEADLY")], nullptr);
}

TEST_F(Songs, TypesWithoutARowAndRowsOutOfRangeAreFatal) {
    EXPECT_FATAL(MU_StartSong(song_snakechase),
                 "MU_GetNumForType: could not find song type in list");
    EXPECT_FATAL(MU_PlaySong(34), "Song number out of range");
    SetLevelSong(30);
    EXPECT_FATAL(MU_StartSong(song_level), "Song number out of range");
}

TEST_F(Songs, ASongThatPlaysOnceInTheJukeboxGivesBackTheLevelSong) {
    SetDate(6, 1);
    SetLevelSong(2);
    MU_PlayJukeBoxSong(29);  // "Boss Blow" plays once
    MU_JukeBoxMenu();
    EXPECT_EQ(MU_GetSongNumber(), 12);
    MU_PlayJukeBoxSong(22);  // "Shards" loops
    MU_JukeBoxMenu();
    EXPECT_EQ(MU_GetSongNumber(), 22);
}

TEST_F(Songs, AGameSavedFromTheMenuRestartsTheLevelSong) {
    SetDate(6, 1);
    SetLevelSong(4);
    MU_PlaySong(14);
    MU_StoreSongPosition();
    MU_StartSong(song_menu);
    byte* block = nullptr;
    int32_t size = 0;
    MU_SaveMusic(&block, &size);
    ASSERT_EQ(size, MUSIC_BLOCK_SIZE);
    // Three little-endian 32-bit values: 14, 0 and -1. The first is the song noted by
    // MU_StoreSongPosition, not the menu song that is playing when the block is made.
    const uint8_t expected[12] = {14, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(std::memcmp(block, expected, 12), 0);

    MU_PlaySong(1);
    MU_LoadMusic(block, size);
    EXPECT_EQ(MU_GetSongNumber(), 14);
    EXPECT_FATAL(MU_LoadMusic(block, 11), "LoadMusic: Different number of parameters");
    SafeFree(block);
}

// Music off from the start: the block says no song, and loading it changes nothing.
bool MusicOffRoundTrip() {
    MusicMode = 0;
    // There is no fixture here to start the zones, and MU_SaveMusic hands back an allocated block.
    Z_Init(50000, 1000000);
    bool off = MU_Startup(true) == 0 && !MusicStarted();
    byte* block = nullptr;
    int32_t size = 0;
    MU_SaveMusic(&block, &size);
    const uint8_t none[12] = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    bool saved = size == 12 && std::memcmp(block, none, 12) == 0;
    MU_LoadMusic(block, size);
    return off && saved && MU_GetSongNumber() == -1;
}

TEST(SongsOff, WithMusicOffTheBlockSaysNoSongAndLoadsAsNothing) {
    // A fresh process, in which no song has played.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit code carries the result out of the child process: 0 for a pass, 2 for a failure.
    // The empty pattern accepts whatever the child prints.
    EXPECT_EXIT(std::exit(MusicOffRoundTrip() ? 0 : 2), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zorv::test
