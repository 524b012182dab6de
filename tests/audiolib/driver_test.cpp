/*
 * Feeds the audio driver from a page service that stamps each page with its serial number, so the
 * bytes copied out show which pages were taken and in what order. The service and the tests share
 * ring, pageSize and pagesServed, and pageSize must be set before the service runs because it
 * divides by it. The device tests start the driver through FX_Init instead and follow the sound by
 * polling and by recorded end callbacks.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "audiolib/driver.h"
#include "audiolib/fx_man.h"
#include "mix_helpers.h"
#include "sound_files.h"

namespace zorv::test {
namespace {

// A ring whose every page is filled with its own serial number.
uint8_t ring[4096];
int pageSize = 0;
int pagesServed = 0;

uint8_t* CountingService() {
    uint8_t* page = ring + (pagesServed % (4096 / pageSize)) * pageSize;
    // The first page served holds 1s, the second 2s. Pages reuse the ring in turn: with a pageSize
    // of 1024 the fifth page overwrites the first.
    std::memset(page, pagesServed + 1, pageSize);
    ++pagesServed;
    return page;
}

TEST(Driver, EachRequestTakesWholePagesAndContinuesAnUnfinishedOne) {
    struct Case {
        const char* what;
        int pages;
        int request;
    } cases[] = {
        {"8-bit mono", 16, 512},
        {"16-bit stereo", 4, 2048},
    };
    for (const Case& c : cases) {
        // Both requests span exactly two pages: 512 bytes of 256-byte pages, or 2,048 bytes of
        // 1,024-byte pages.
        pageSize = 4096 / c.pages;
        pagesServed = 0;
        DSL_AttachPages(ring, 4096, c.pages, 11025, CountingService);
        std::vector<uint8_t> out(c.request);
        DSL_FillStream(out.data(), c.request);
        EXPECT_EQ(pagesServed, 2) << c.what;
        EXPECT_EQ(out.front(), 1);
        EXPECT_EQ(out.back(), 2);

        // Half a page, then the rest of it and a page more.
        pagesServed = 0;
        DSL_AttachPages(ring, 4096, c.pages, 11025, CountingService);
        DSL_FillStream(out.data(), pageSize / 2);
        // This overwrites out from its start, so out begins with the second half of page 1 and
        // page 2 follows. Dropping the unfinished half would take a third page.
        DSL_FillStream(out.data(), pageSize * 3 / 2);
        EXPECT_EQ(pagesServed, 2) << c.what;
        EXPECT_EQ(out[pageSize / 2 - 1], 1) << c.what;
        EXPECT_EQ(out[pageSize / 2], 2) << c.what;
        DSL_StopPlayback();
    }
}

TEST(Driver, ErrorTextsFollowTheLastCode) {
    EXPECT_STREQ(DSL_ErrorString(DSL_Ok), "SDL Driver ok.");
    EXPECT_STREQ(DSL_ErrorString(DSL_SDLInitFailure), "SDL Audio initialization failed.");
    EXPECT_STREQ(DSL_ErrorString(DSL_MixerInitFailure), "SDL Mixer initialization failed.");
    EXPECT_STREQ(DSL_ErrorString(7), "Unknown SDL Driver error.");
}

// The rest needs an audio device; the tests run on SDL's dummy device.
class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (DSL_Init() != DSL_Ok) GTEST_SKIP() << "no audio device";
    }
    void TearDown() override {
        // Runs even when SetUp skipped the test, and again after a test that shut the effects down
        // itself, so the result is ignored.
        FX_Shutdown();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

TEST_F(DeviceTest, ASecondPlaybackWithoutAStopFails) {
    ASSERT_EQ(FX_Init(1, 8, 2, 16, 11025), FX_Ok) << FX_ErrorString(FX_Error);
    pageSize = 1024;
    // FX_Init has already started playback on the driver, so this second start must be refused.
    EXPECT_EQ(DSL_BeginBufferedPlayback(ring, 4096, 4, 11025, 3, CountingService), DSL_Error);
    EXPECT_STREQ(DSL_ErrorString(DSL_Error), "SDL Mixer already initialized.");
}

TEST_F(DeviceTest, TheDeviceMixesVoicesAndStoppingWaitsForTheEffect) {
    ASSERT_EQ(FX_Init(1, 8, 2, 16, 11025), FX_Ok) << FX_ErrorString(FX_Error);
    EndedVoices().clear();
    FX_SetCallBack(RecordEnd);
    std::vector<uint8_t> sound(2000, 200);
    ASSERT_GT(FX_PlayRaw(sound, 11025, 0, 255, 255, 255, 5, 77), 0);
    // The device pulls pages on its own thread; 2,000 samples take under a fifth of a second.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The deadline turns a voice that never ends into a failed check instead of an endless loop.
    while (FX_SoundsPlaying() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(FX_SoundsPlaying(), 0);
    EXPECT_EQ(EndedVoices(), std::vector<uint32_t>{77});
    // About 95 seconds of sound, so the voice is still playing at the shutdown, and 78 arriving in
    // the callback shows that the shutdown ended it.
    ASSERT_GT(FX_PlayRaw(std::vector<uint8_t>(1 << 20, 200), 11025, 0, 255, 255, 255, 5, 78), 0);
    EXPECT_EQ(FX_Shutdown(), FX_Ok);
    EXPECT_EQ(EndedVoices().back(), 78u);
    EXPECT_FALSE(FX_Installed);
}

}  // namespace
}  // namespace zorv::test
