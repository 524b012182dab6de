#include <gtest/gtest.h>

#include <cstring>

#include "base/random.h"
#include "base/zone.h"
#include "gfx/video.h"
#include "host/host.h"
#include "input/keyboard.h"
#include "platform/platform.h"
#include "render/effects.h"
#include "render/frame.h"
#include "render_fixture.h"

namespace zorv::test {
namespace {

class Rotation : public RenderTest {
protected:
    // The screen saver carries the wait sign: a 4 x 2 picture.
    std::vector<TestLump> Lumps() override {
        std::vector<TestLump> lumps = RenderTest::Lumps();
        std::vector<uint8_t> wait = {1, 2};
        wait.resize(2 + 4 * 2, 7);
        lumps.push_back({"WAIT", wait});
        return lumps;
    }
    void TearDown() override {
        ShutdownRotateBuffer();
        RenderTest::TearDown();
    }
    // A frame whose every pixel tells its place.
    void Pattern() {
        for (int32_t y = 0; y < iGLOBAL_SCREENHEIGHT; y++)
            for (int32_t x = 0; x < iGLOBAL_SCREENWIDTH; x++)
                frame[y * iGLOBAL_SCREENWIDTH + x] = static_cast<byte>(1 + (x + 3 * y) % 250);
    }
};

TEST_F(Rotation, FullScaleWithoutTurnGivesTheScreenBackAtEveryResolution) {
    for (auto [w, h] : {std::pair{320, 200}, {640, 480}, {800, 600}}) {
        Screen(w, h, 9);
        Pattern();
        const std::vector<byte> before = frame;
        StartupRotateBuffer(0);
        std::fill(frame.begin(), frame.end(), 0);
        DrawRotatedScreen(w / 2, h / 2, bufferofs, 0, 2048, 0);
        EXPECT_EQ(frame, before) << w;
        ShutdownRotateBuffer();
    }
}

// The level start draws its first frame while stretching still holds the pages off the
// screen: the spin must turn that frame, not the stale picture on the screen.
TEST_F(Rotation, CopyAtHighResolutionIsTheFrameDrawnWhileStretched) {
    Screen(640, 480, 9);
    ASSERT_TRUE(platform::StartVideo());
    ASSERT_TRUE(platform::SetVideoMode(640, 480, false));
    const platform::Surface shown = platform::Screen();
    for (int32_t y = 0; y < shown.height; y++)
        std::memset(shown.pixels + y * shown.pitch, 3, shown.width);
    Pattern();
    const std::vector<byte> drawn = frame;
    StretchScreen = true;
    StartupRotateBuffer(0);
    EXPECT_FALSE(StretchScreen);
    bufferofs = frame.data();
    std::fill(frame.begin(), frame.end(), 0);
    DrawRotatedScreen(320, 240, bufferofs, 0, 2048, 0);
    EXPECT_EQ(frame, drawn);
    platform::StopVideo();
}

TEST_F(Rotation, SecondStartupKeepsTheFirstCopy) {
    Pattern();
    const std::vector<byte> first = frame;
    StartupRotateBuffer(0);
    std::fill(frame.begin(), frame.end(), 77);
    StartupRotateBuffer(0);
    DrawRotatedScreen(160, 100, bufferofs, 0, 2048, 0);
    EXPECT_EQ(frame, first);
}

TEST_F(Rotation, FarSamplesReadTheBuffersFirstByteAndMaskedDrawingSkipsThem) {
    for (auto [w, h] : {std::pair{320, 200}, {640, 480}, {800, 600}}) {
        Screen(w, h, 9);
        Pattern();
        StartupRotateBuffer(0);
        // Zoomed far out and turned: most samples fall outside the copy, some outside the
        // buffer; none may be read from beyond it.
        DrawRotatedScreen(w / 2, h / 2, bufferofs, 300, 40000, 0);
        EXPECT_EQ(frame[0], 0);
        ShutdownRotateBuffer();

        // Masked mode keeps the top-left 320 x 200 at every width; the buffer around it is
        // transparent.
        Pattern();
        const byte centre = frame[100 * w + 160];
        StartupRotateBuffer(1);
        std::fill(frame.begin(), frame.end(), 5);
        DrawRotatedScreen(200, 100, bufferofs, 0, 2048, 1);
        EXPECT_EQ(frame[0], 5);
        EXPECT_EQ(frame[100 * w + 200], centre);
        ShutdownRotateBuffer();
    }
}

TEST_F(Rotation, ScreenSaverBouncesOffTheEdgesAndKeepsItsSpeed) {
    Pattern();
    StartupScreenSaver();
    ASSERT_TRUE(ScreenSaverStarted);
    for (int i = 0; i < 2000; i++) {
        tics = 1 + i % 3;
        UpdateScreenSaver();
        const screensaver_t& ss = *ScreenSaver;
        ASSERT_GE(ss.x, 40);
        ASSERT_LE(ss.x, iGLOBAL_SCREENWIDTH - 40);
        ASSERT_GE(ss.y, 40);
        ASSERT_LE(ss.y, iGLOBAL_SCREENHEIGHT - 40);
        ASSERT_LE(std::abs(ss.dx), 8);
        ASSERT_LE(std::abs(ss.dy), 8);
    }
    EXPECT_EQ(ScreenSaver->phase, 1);
    // Leaving it restarts the client controls, which this test has not started.
    Z_Free(ScreenSaver);
    ScreenSaver = nullptr;
    ScreenSaverStarted = false;
}

// At every width the toy and the screen saver turn about the middle of the screen, and the
// Escape that leaves the toy does not go on to open the menu.
// At every width the toy and the screen saver turn about the middle of the screen, and the
// Escape that leaves the toy does not go on to open the menu.
TEST_F(Rotation, ToyAndScreenSaverTurnAboutTheMiddleOfTheScreen) {
    Screen(640, 480, 9);
    Pattern();
    const std::vector<byte> before = frame;
    INL_SetupScanCodes();
    IN_ClearKeysDown();
    LastScan = 0;
    int32_t sleeps = 0;
    host::OnSleep([&] {
        if (++sleeps == 4) host::PushKey(platform::KEY_ESCAPE, true);
    });
    RotationFun();
    host::OnSleep(nullptr);
    EXPECT_EQ(frame, before);
    EXPECT_EQ(Keyboard[sc_Escape], 0);
    EXPECT_NE(LastScan, sc_Escape);

    StartupScreenSaver();
    EXPECT_EQ(ScreenSaver->x, 320);
    EXPECT_EQ(ScreenSaver->y, 240);
    Z_Free(ScreenSaver);
    ScreenSaver = nullptr;
    ScreenSaverStarted = false;
}

TEST_F(Rotation, ScaledScreenStaysOnTheScreen) {
    Pattern();
    const std::vector<byte> source = frame;
    std::fill(frame.begin(), frame.end(), 0);
    DrawScaledScreen(0, 0, 0x10000, source.data());
    EXPECT_EQ(frame, source);
    // Half size at (36, 48); and a step below 1:1 at an offset is cut at the edges.
    std::fill(frame.begin(), frame.end(), 0);
    DrawScaledScreen(36, 48, 0x20000, source.data());
    EXPECT_EQ(frame[48 * 320 + 36], source[0]);
    EXPECT_EQ(frame[48 * 320 + 37], source[2]);
    EXPECT_EQ(frame[47 * 320 + 36], 0);
    DrawScaledScreen(300, 190, 0x8000, source.data());
    EXPECT_EQ(frame[199 * 320 + 319], source[4 * 320 + 9]);
}

TEST_F(Rotation, MapPostStepsThroughTheColumn) {
    byte column[64];
    for (int i = 0; i < 64; i++) column[i] = static_cast<byte>(i);
    hp_srcstep = 0x40000;
    DrawMapPost(16, column, bufferofs);
    for (int i = 0; i < 16; i++) EXPECT_EQ(frame[i * 320], 4 * i);
    hp_startfrac = 0x20000;
    DrawMenuPost(4, column, bufferofs + 1);
    EXPECT_EQ(frame[1], 2);
    EXPECT_EQ(frame[321], 6);
    hp_startfrac = 0;
    hp_srcstep = 0x10000;
}

}  // namespace
}  // namespace zorv::test
