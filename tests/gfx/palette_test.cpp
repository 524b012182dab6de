#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "gfx/palette.h"
#include "gfx_fixture.h"
#include "platform/platform.h"

namespace zorv::test {
namespace {

class PaletteTest : public GfxTest {
protected:
    void SetUp() override {
        GfxTest::SetUp();
        SetMode(640, 480);
    }
    static platform::Rgb Shown(int entry) {
        platform::Rgb colors[256];
        platform::GetColors(colors);
        return colors[entry];
    }
    static std::vector<byte> Current() {
        std::vector<byte> palette(PALETTESIZE);
        VL_GetPalette(palette.data());
        return palette;
    }
};

TEST_F(PaletteTest, SixBitPalettesPassThroughTheChosenGammaCurve) {
    for (int v = 0; v < 64; v++) gammatable[3 * 64 + v] = byte(63 - v);
    gammaindex = 3;
    std::vector<byte> palette = GreyPalette();
    palette[0] = 10, palette[1] = 20, palette[2] = 63;
    VL_SetPalette(palette.data());
    EXPECT_EQ(Shown(0).r, (63 - 10) * 4);
    EXPECT_EQ(Shown(0).g, (63 - 20) * 4);
    EXPECT_EQ(Shown(0).b, 0);
    EXPECT_EQ(Current()[0], 63 - 10);

    // A gamma setting or a component out of range still reads inside the table.
    gammaindex = 11;
    palette[0] = 64 + 10;
    VL_SetPalette(palette.data());
    EXPECT_EQ(Shown(0).r, (63 - 10) * 4);
}

TEST_F(PaletteTest, EightBitFormsBypassGammaAndFillSetsEveryEntry) {
    for (int v = 0; v < 64; v++) gammatable[v] = 0;
    std::vector<byte> palette(PALETTESIZE);
    for (int i = 0; i < PALETTESIZE; i++) palette[i] = byte(i * 7);
    SetaPalette(palette.data());
    std::vector<byte> back(PALETTESIZE);
    GetaPalette(back.data());
    EXPECT_EQ(back, palette);

    VL_NormalizePalette(palette.data());
    EXPECT_EQ(palette[100], byte(700) >> 2);

    VL_FillPalette(1, 2, 63);
    EXPECT_EQ(Shown(0).r, 4);
    EXPECT_EQ(Shown(255).g, 8);
    EXPECT_EQ(Shown(128).b, 252);
}

TEST_F(PaletteTest, BestColorWeighsGreenMostAndKeepsTheLowerOfTies) {
    std::vector<byte> palette(PALETTESIZE, 200);
    auto put = [&](int entry, byte r, byte g, byte b) {
        palette[entry * 3] = r, palette[entry * 3 + 1] = g, palette[entry * 3 + 2] = b;
    };
    put(0, 0, 0, 0);
    put(5, 0, 0, 0);
    EXPECT_EQ(BestColor(0, 0, 0, palette.data()), 0);

    // An exact match wins even when black is sought and entry 0 is not black.
    put(0, 50, 50, 50);
    EXPECT_EQ(BestColor(0, 0, 0, palette.data()), 5);

    // 10 off in red costs 300, 10 off in green 500, 10 off in blue 200.
    put(7, 110, 100, 100);
    put(8, 100, 110, 100);
    put(9, 100, 100, 110);
    EXPECT_EQ(BestColor(100, 100, 100, palette.data()), 9);
    put(3, 100, 100, 110);  // the same distance, lower index
    EXPECT_EQ(BestColor(100, 100, 100, palette.data()), 3);
}

TEST_F(PaletteTest, FindEGAColorsSearchesTheGamePalette) {
    std::vector<byte> palette(PALETTESIZE, 0);
    auto put = [&](int entry, byte r, byte g, byte b) {
        palette[entry * 3] = r, palette[entry * 3 + 1] = g, palette[entry * 3 + 2] = b;
    };
    put(40, 170, 0, 0);     // near red
    put(41, 255, 255, 90);  // near yellow
    put(42, 0, 160, 0);     // near green
    put(43, 255, 255, 255);
    origpal = palette.data();
    FindEGAColors();
    EXPECT_EQ(egacolor[0], 0);
    EXPECT_EQ(egacolor[4], 40);
    EXPECT_EQ(egacolor[14], 41);
    EXPECT_EQ(egacolor[2], 42);
    EXPECT_EQ(egacolor[15], 43);
    origpal = nullptr;
}

TEST_F(PaletteTest, FadeOutStepsTowardTheTargetThenFillsIt) {
    std::vector<byte> black(PALETTESIZE, 0);
    VL_SetPalette(black.data());
    std::vector<int> reds;  // entry 0's red as each retrace begins
    host::OnSleep([&] { reds.push_back(Shown(0).r / 4); });

    VL_FadeOut(0, 255, 60, 30, 0, 3);
    // One retrace to read the palette, then steps 0, 1, 2 of 0 + i x 60 / 3.
    EXPECT_EQ(reds, (std::vector<int>{0, 0, 0, 20}));
    EXPECT_EQ(Shown(0).r, 60 * 4);
    EXPECT_EQ(Shown(255).g, 30 * 4);
    EXPECT_TRUE(screenfaded);

    // Already faded: nothing happens.
    host::OnSleep(nullptr);
    const uint64_t slept = host::SleptMilliseconds();
    VL_FadeOut(0, 255, 0, 0, 0, 3);
    EXPECT_EQ(host::SleptMilliseconds(), slept);
    EXPECT_EQ(Shown(0).r, 60 * 4);
}

TEST_F(PaletteTest, FadeOutOfNoStepsSetsTheTargetAtOnce) {
    VL_FadeOut(0, 255, 10, 20, 30, 0);
    EXPECT_EQ(Shown(17).r, 40);
    EXPECT_EQ(Shown(17).b, 120);
    EXPECT_TRUE(screenfaded);
}

TEST_F(PaletteTest, FadeInMovesOnlyItsEntriesAndEndsOnThePalette) {
    std::vector<byte> black(PALETTESIZE, 0);
    VL_SetPalette(black.data());
    std::vector<byte> target(PALETTESIZE, 40);
    screenfaded = true;
    std::vector<int> seen;  // entry 10's red and entry 11's red as each retrace begins
    host::OnSleep([&] {
        seen.push_back(Shown(10).r / 4);
        seen.push_back(Shown(11).r / 4);
    });
    VL_FadeIn(0, 10, target.data(), 4);
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 0, 0, 0, 0, 10, 0, 20, 0}));
    EXPECT_EQ(Shown(11).r, 160);  // the final set is the whole palette
    EXPECT_FALSE(screenfaded);

    host::OnSleep(nullptr);
    VL_SetPalette(black.data());
    VL_FadeIn(0, 255, target.data(), 0);
    EXPECT_EQ(Shown(200).g, 160);
}

TEST_F(PaletteTest, FadeToColorEndsOnTheEightBitTargetOverItsTics) {
    std::vector<byte> black(PALETTESIZE, 0);
    VL_SetPalette(black.data());
    std::vector<int> reds;
    host::OnSleep([&] { reds.push_back(Shown(0).r / 4); });
    // Each frame waits for the next tic: steps at i = 0, 1, 2, 3 of (255 >> 2) x i / 4, rounded.
    VL_FadeToColor(4, 255, 128, 0);
    reds.erase(std::unique(reds.begin(), reds.end()), reds.end());
    EXPECT_EQ(reds, (std::vector<int>{0, 16, 32, 47}));
    EXPECT_EQ(Shown(0).r, 63 * 4);
    EXPECT_EQ(Shown(0).g, 32 * 4);
    EXPECT_TRUE(screenfaded);

    reds.clear();
    VL_FadeToColor(4, 0, 0, 0);
    EXPECT_TRUE(reds.empty());
}

TEST_F(PaletteTest, SwitchPaletteFadesThroughBlackAndClearsThePageOnShow) {
    std::vector<byte> grey = GreyPalette();
    VL_SetPalette(grey.data());
    Fill(9);
    std::vector<byte> target(PALETTESIZE, 50);
    SwitchPalette(target.data(), 8);
    EXPECT_EQ(At(0, 0), 0);
    EXPECT_EQ(At(319, 199), 0);
    EXPECT_EQ(At(320, 0), 9);
    EXPECT_EQ(At(0, 200), 9);
    EXPECT_EQ(Current(), target);
    EXPECT_FALSE(screenfaded);
    // Four steps out and four in, each after a retrace, and one read before each fade.
    EXPECT_EQ(host::SleptMilliseconds(), 10u * 16);
}

}  // namespace
}  // namespace zorv::test
