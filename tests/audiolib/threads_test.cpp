// The audio thread and the game thread together: voices start, are stolen and stop while the
// sound lumps they play are cached, released by the end-of-voice call and purged. Run it under
// ThreadSanitizer to check the locking.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "audiolib/driver.h"
#include "base/wad.h"
#include "base/zone.h"
#include "mix_helpers.h"
#include "sound_files.h"
#include "support/test_archive.h"

namespace zorv::test {
namespace {

constexpr int SoundCount = 6;
int32_t firstSound = 0;
int playing[SoundCount];  // voices playing each lump; guarded by the sound library's lock
std::atomic<int> ended{0};

// What the effects front end does when a voice ends: the lump may be purged once no voice
// plays it.
void ReleaseLump(uint32_t sound) {
    ++ended;
    if (--playing[sound] == 0) Z_ChangeTag(lumpcache[firstSound + sound], PU_CACHE);
}

class SoundThreads : public ArchiveTest {
protected:
    void TearDown() override {
        MV_Shutdown();
        ArchiveTest::TearDown();
    }
};

TEST_F(SoundThreads, VoicesAndTheLumpCacheShareTheLock) {
    std::vector<TestLump> lumps;
    for (int i = 0; i < SoundCount; ++i) {
        lumps.push_back(
            {"SND" + std::to_string(i), MakeWav(Tone8(600 + 400 * i, 300 + 50 * i, 11025))});
    }
    lumps.push_back({"FILLER", std::vector<uint8_t>(300000, 7)});
    W_InitFile(dir.WriteArchive("sounds.wad", lumps).c_str());
    firstSound = W_GetNumForName("SND0");
    int32_t filler = W_GetNumForName("FILLER");

    ASSERT_EQ(MV_InitOffline(11025, 4, 2, 16), MV_Ok);
    MV_SetCallBack(ReleaseLump);
    MV_SetReverb(64);
    for (int& count : playing) count = 0;
    ended = 0;

    std::atomic<bool> stop{false};
    std::thread audio([&stop] {
        std::vector<uint8_t> out(1024);
        while (!stop.load()) MV_MixOffline(out);
    });

    int started = 0;
    void* scratch = nullptr;
    for (int round = 0; round < 3000; ++round) {
        int sound = round % SoundCount;
        {
            SoundLock lock;
            auto* data = W_CacheLumpNum<uint8_t>(firstSound + sound, PU_STATIC);
            std::span<const uint8_t> bytes(data, W_LumpLength(firstSound + sound));
            ++playing[sound];
            int32_t handle =
                MV_PlayWAV3D(bytes, round % 300 - 150, round % 32, round % 200, round % 7, sound);
            if (handle > 0) {
                ++started;
                if (round % 5 == 0) MV_Kill(handle);
                if (round % 11 == 0) MV_Pan3D(handle, 8, 10);
            } else if (--playing[sound] == 0) {
                Z_ChangeTag(data, PU_CACHE);
            }
        }
        // Purgeable allocations that sweep released lumps out of the zone.
        if (round % 3 == 0) W_CacheLumpNum<uint8_t>(filler, PU_CACHE);
        if (round % 7 == 0) Z_Malloc(1000000, PU_CACHE, &scratch);
        if (round % 50 == 0) std::this_thread::yield();
    }
    MV_KillAllVoices();
    stop = true;
    audio.join();

    EXPECT_GT(started, 1000);
    EXPECT_EQ(ended.load(), started);
    for (int count : playing) EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace zorv::test
