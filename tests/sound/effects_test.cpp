/*
 * Runs the sound layer on a small test archive and checks which requests start a voice, which are
 * refused and how sound numbers map to lumps. The fixture opens the archive, sets the sound
 * settings and starts the system, and shuts it down again after each test. A positive handle means
 * a voice started and 0 means nothing played. The tests follow a sound through that handle and
 * through its entry in the sounds table, which holds the instance count, last handle and last
 * distance.
 */
#include <gtest/gtest.h>

#include "audiolib/fx_man.h"
#include "base/fixed.h"
#include "base/wad.h"
#include "base/zone.h"
#include "sound/sounds.h"
#include "sound_archive.h"
#include "state/settings.h"
#include "support/fatal.h"

namespace zorv::test {
namespace {

constexpr fixed Tile = 0x10000;

class Effects : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        W_InitFile(dir.WriteArchive("sounds.wad", SoundArchive()).c_str());
        // These settings are in place before SD_Startup is called, so the start below runs with
        // them.
        FXMode = 6;
        NumVoices = 8;
        NumChannels = 2;
        NumBits = 16;
        FXvolume = 255;
        // Both checks are needed, since SD_Startup can return 0 without starting, as the last test
        // shows. Skipping here keeps the test body from running, but gtest still calls TearDown.
        if (SD_Startup(false) != 0 || !SD_Started) GTEST_SKIP() << FX_ErrorString(FX_Error);
    }
    void TearDown() override {
        SD_Shutdown();
        ArchiveTest::TearDown();
    }
    // Heard from the origin, `tiles` to the east.
    int32_t PlayAt(int32_t sound, fixed distance) {
        return SD_PlayPositionedSound(sound, 0, 0, distance, 0);
    }
};

TEST_F(Effects, TheNearerInstanceOfASingleSoundWins) {
    int32_t far = PlayAt(SD_HITWALLSND, 5 * Tile);
    ASSERT_GT(far, 0);
    int32_t near = PlayAt(SD_HITWALLSND, 3 * Tile);
    ASSERT_GT(near, 0);
    EXPECT_FALSE(SD_SoundActive(far));
    EXPECT_TRUE(SD_SoundActive(near));
    EXPECT_EQ(sounds[SD_HITWALLSND].count, 1);

    // The farther request is refused while the nearer one plays, and the recorded handle must
    // still be that of the playing voice.
    EXPECT_EQ(PlayAt(SD_HITWALLSND, 5 * Tile), 0);
    EXPECT_TRUE(SD_SoundActive(near));
    EXPECT_EQ(sounds[SD_HITWALLSND].prevhandle, near);
}

TEST_F(Effects, AWeaponShotPlaysAgainOverItself) {
    int32_t before = sounds[SD_ATKPISTOLSND].prevhandle;
    int32_t first = SD_Play(SD_ATKPISTOLSND);
    int32_t second = SD_Play(SD_ATKPISTOLSND);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_TRUE(SD_SoundActive(first));
    EXPECT_EQ(sounds[SD_ATKPISTOLSND].count, 2);
    // Shots of this sound leave prevhandle as it was, so the handles returned by SD_Play are the
    // way to follow them.
    EXPECT_EQ(sounds[SD_ATKPISTOLSND].prevhandle, before);
}

TEST_F(Effects, DistanceIsSixteenUnitsATileUpToSixteenTiles) {
    // The farthest point due east whose measured distance is still within 16 tiles.
    fixed edge = 0;
    // Builds edge bit by bit from the highest step down, keeping a step when the distance still
    // fits. This relies on FindDistance not decreasing along the axis. The limit 0xFFFFF is 16 *
    // 65536 - 1.
    for (fixed step = 1 << 24; step > 0; step >>= 1) {
        if (FindDistance(edge + step, 0) <= 0xFFFFF) edge += step;
    }
    struct Case {
        fixed distance;
        bool heard;
        int32_t units;
    } cases[] = {
        {0, true, 0},
        {edge, true, FindDistance(edge, 0) >> 12},
        {edge + 1, false, 0},
        {2 * Tile, true, FindDistance(2 * Tile, 0) >> 12},
    };
    for (const Case& c : cases) {
        // Silences the previous case, so a nearer instance still playing cannot decide whether
        // this one is heard.
        SD_StopAllSounds();
        int32_t handle = PlayAt(SD_OPENDOORSND, c.distance);
        EXPECT_EQ(handle > 0, c.heard) << c.distance;
        if (c.heard) {
            EXPECT_EQ(sounds[SD_OPENDOORSND].prevdistance, c.units) << c.distance;
        }
    }
    EXPECT_EQ(FindDistance(edge, 0) >> 12, 255);
}

TEST_F(Effects, SoundsWithoutLumpsNeverPlayAndBadNumbersAreFatal) {
    EXPECT_EQ(SD_Play(SD_WATERSND), 0);
    // SD_LASTSOUND itself is accepted but plays nothing; the first fatal number is one above it,
    // 274.
    EXPECT_EQ(SD_Play(SD_LASTSOUND), 0);
    EXPECT_FATAL(SD_Play(SD_LASTSOUND + 1), "Illegal sound number, sound number = 274");
    EXPECT_FATAL(SD_Play(-1), "Illegal sound number, sound number = -1");
}

TEST_F(Effects, TauntsComeFromTheirOwnSet) {
    int32_t remostrt = W_GetNumForName("remostrt");
    EXPECT_EQ(SoundNumber(SD_REMOTEM3SND), remostrt + 3);
    EXPECT_GT(SD_Play(SD_REMOTEM3SND), 0);
    // Playing the sound must have loaded that very lump, which ties the number lookup to what is
    // actually played.
    EXPECT_NE(lumpcache[remostrt + 3], nullptr);
}

TEST_F(Effects, TheTableCountsLumpsFromTheBoundary) {
    int32_t digistrt = W_GetNumForName("digistrt");
    struct Case {
        int32_t sound, offset;
    } cases[] = {{SD_MENUFLIP, 0},      {SD_NOITEMSND, 23},       {SD_PLAYERTBDEATHSND, 26},
                 {SD_GASSTARTSND, 92},  {SD_LOWGUARDFIRESND, 47}, {SD_ELEVATORENDSND, 227},
                 {SD_BODYLANDSND, 236}, {SD_BLURPKINSND, 231}};
    for (const Case& c : cases) {
        // Offset 0 is the lump right after the digistrt marker, hence the extra 1: SD_NOITEMSND,
        // at offset 23, is lump digistrt + 24.
        EXPECT_EQ(SoundNumber(c.sound), digistrt + 1 + c.offset) << c.sound;
    }
    EXPECT_EQ(sounds[SD_HITWALLSND].priority, 5);
    EXPECT_EQ(sounds[SD_ATKMP40SND].flags, SD_MANYATONCE);
    EXPECT_EQ(sounds[SD_PLAYERTCHURTSND].flags, SD_WAITPREVIOUS);
}

TEST_F(Effects, AWaitingSoundIsRefusedWhileItsLastInstancePlays) {
    ASSERT_GT(SD_Play(SD_PLAYERTCHURTSND), 0);
    EXPECT_FALSE(SD_SoundOkay(SD_PLAYERTCHURTSND));
    SD_StopAllSounds();
    EXPECT_TRUE(SD_SoundOkay(SD_PLAYERTCHURTSND));
}

TEST_F(Effects, ASoundsLumpIsPurgeableOnlyOnceItsLastVoiceEnds) {
    int32_t lump = SoundNumber(SD_EXPLODESND);
    ASSERT_GT(PlayAt(SD_EXPLODESND, Tile), 0);
    // The sweep throws out purgeable blocks, so the lump surviving it shows that the playing voice
    // holds it.
    SweepZone();
    EXPECT_NE(lumpcache[lump], nullptr);
    SD_StopAllSounds();
    // The count has to be back at 0 before the second sweep, as the lump is released with its last
    // voice.
    EXPECT_EQ(sounds[SD_EXPLODESND].count, 0);
    SweepZone();
    EXPECT_EQ(lumpcache[lump], nullptr);
}

// This test stands outside the fixture because it needs a startup that succeeds, returning 0, yet
// leaves SD_Started false. SD_Play must then return 0 and not fail.
TEST(EffectsOff, AModeWithoutACardStartsNothing) {
    FXMode = 3;
    EXPECT_EQ(SD_Startup(true), 0);
    EXPECT_FALSE(SD_Started);
    EXPECT_EQ(SD_Play(SD_MENUFLIP), 0);
    // FXMode is a global, so it is set back to the value the fixture uses.
    FXMode = 6;
}

}  // namespace
}  // namespace zorv::test
