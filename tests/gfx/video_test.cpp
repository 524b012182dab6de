/*
 * Sets video modes on the scripted host and checks the geometry globals, the choice between the
 * screen and the off-screen surface, the frame that is finally shown, clipping and the crosshair.
 * A resolution is chosen first and the mode set up from it, after which drawing goes through
 * bufferofs. In stretch mode that pointer leads to the off-screen surface, whose 320x200 corner is
 * scaled to the whole screen on a page flip. CrosshairTest works without stretching and gives the
 * colours recognisable values, so that pixels can be found by position.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "gfx/pictures.h"
#include "gfx/video.h"
#include "gfx_fixture.h"
#include "platform/platform.h"
#include "player/player_move.h"
#include "support/fatal.h"
#include "support/test_archive.h"

namespace zorv::test {
namespace {

using VideoTest = GfxTest;

TEST_F(VideoTest, ScreenResolutionSetsItsPerWidthValues) {
    struct Case {
        int width, height, focal, healthx, healthy, ammox, ammoy, limit;
    };
    const Case cases[] = {
        {320, 200, 160, 20, 185, 300, 184, 250},
        {640, 480, 180, 40, 466, 600, 464, 238},
        {800, 600, 200, 40, 585, 750, 584, 512},
    };
    for (const Case& c : cases) {
        // Both start at a value other than 0, so the zeros expected below prove that the call
        // resets them.
        iGLOBAL_SCREENBWIDE = iG_SCREENWIDTH = 7;
        SetZorvScreenRes(c.width, c.height);
        EXPECT_EQ(iGLOBAL_SCREENWIDTH, c.width);
        EXPECT_EQ(iGLOBAL_SCREENHEIGHT, c.height);
        EXPECT_EQ(iGLOBAL_FOCALWIDTH, c.focal);
        EXPECT_EQ(dGLOBAL_FPFOCALWIDTH, c.focal);
        EXPECT_EQ(iGLOBAL_HEALTH_X, c.healthx);
        EXPECT_EQ(iGLOBAL_HEALTH_Y, c.healthy);
        EXPECT_EQ(iGLOBAL_AMMO_X, c.ammox);
        EXPECT_EQ(iGLOBAL_AMMO_Y, c.ammoy);
        EXPECT_EQ(dTopYZANGLELIMIT, c.limit);
        EXPECT_EQ(iGLOBAL_SCREENBWIDE, 0);
        EXPECT_EQ(iG_SCREENWIDTH, 0);
    }
    // Another width changes only the size.
    SetZorvScreenRes(1024, 768);
    EXPECT_EQ(iGLOBAL_SCREENWIDTH, 1024);
    EXPECT_EQ(iGLOBAL_SCREENHEIGHT, 768);
    // 200 is left over from the 800-wide case, which therefore has to stay last in the table.
    EXPECT_EQ(iGLOBAL_FOCALWIDTH, 200);
}

TEST_F(VideoTest, ModeSetUpLaysOutTheGeometryAndStretchesIntoTheOffscreenSurface) {
    SetMode(640, 480);
    EXPECT_EQ(host::Caption(), "Vexmoor");
    EXPECT_FALSE(host::CursorShown());
    EXPECT_EQ(linewidth, 640);
    EXPECT_EQ(screensize, 640 * 480);
    EXPECT_EQ(ylookup[1], 640);
    EXPECT_EQ(ylookup[479], 479 * 640);
    EXPECT_EQ(iG_X_center, 320);
    // The centre row is half the height plus 10: 240 + 10 here, and 300 + 10 = 310 at 600 rows.
    EXPECT_EQ(iG_Y_center, 250);

    byte* screen = platform::Screen().pixels;
    // The names follow addresses, not the picture: the bottom limit is the start of the second row
    // and the top limit the start of the last. Both point into the screen surface, even while
    // drawing goes to the off-screen one.
    EXPECT_EQ(bufofsBottomLimit, screen + 640);
    EXPECT_EQ(bufofsTopLimit, screen + 479 * 640);
    // This is the start of the centre row, without the 320 columns to its middle.
    EXPECT_EQ(iG_buf_center, screen + 250 * 640);

    EXPECT_TRUE(StretchScreen);
    byte* offscreen = platform::Offscreen().pixels;
    EXPECT_EQ(bufferofs, offscreen);
    EXPECT_EQ(displayofs, offscreen);
    EXPECT_EQ(page1start, offscreen);
    EXPECT_EQ(page3start, offscreen);
    EXPECT_EQ(host::FramesPresented(), 1);

    DisableScreenStretch();
    EXPECT_FALSE(StretchScreen);
    EXPECT_EQ(bufferofs, screen);
    EXPECT_EQ(page2start, screen);
    EXPECT_EQ(displayofs, screen);
}

TEST_F(VideoTest, StretchNeverTurnsOnAt320) {
    SetMode(320, 200);
    byte* screen = platform::Screen().pixels;
    EXPECT_FALSE(StretchScreen);
    EnableScreenStretch();
    EXPECT_FALSE(StretchScreen);
    EXPECT_EQ(bufferofs, screen);

    // Nor does the crosshair show.
    iG_aimCross = true;
    Fill(0);
    // The setting is on, the game runs and health is full, so the width of 320 is the one thing
    // left that hides the crosshair.
    DrawCrosshair({.ingame = true, .health = 100, .maxhitpoints = 100});
    EXPECT_EQ(Changed(0), 0);
}

TEST_F(VideoTest, PageFlipScalesTheStretchedCornerToTheWholeScreen) {
    SetMode(640, 480);
    Fill(0);
    At(0, 0) = 1;
    At(319, 199) = 2;
    At(320, 200) = 3;  // outside the corner that is shown
    VH_UpdateScreen();

    const host::Frame& frame = host::LastFrame();
    ASSERT_EQ(frame.width, 640);
    ASSERT_EQ(frame.height, 480);
    auto shown = [&](int x, int y) { return frame.pixels[y * 640 + x]; };
    EXPECT_EQ(shown(0, 0), 1);
    EXPECT_EQ(shown(1, 1), 1);
    // A shown pixel (x, y) comes from column x / 2 and row y x 200 / 480, rounded down. Column 2
    // is thus already source column 1, and (638, 478) still falls on (319, 199).
    EXPECT_EQ(shown(2, 0), 0);
    EXPECT_EQ(shown(639, 479), 2);
    EXPECT_EQ(shown(638, 478), 2);
    EXPECT_EQ(std::count(frame.pixels.begin(), frame.pixels.end(), 3), 0);
}

TEST_F(VideoTest, ShownFrameCarriesThePictureInItsPalette) {
    SetMode(640, 480);
    std::vector<byte> palette(PALETTESIZE, 0);
    palette[1 * 3] = 63;                          // 1 red
    palette[2 * 3 + 1] = 32;                      // 2 half green
    palette[3 * 3 + 2] = 16, palette[3 * 3] = 8;  // 3 blue and a little red
    // Six-bit components are shown multiplied by 4, hence the 252, 128, 64 and 32 expected below.
    VL_SetPalette(palette.data());
    VL_ClearBuffer(bufferofs, 0);
    // 4 x 2 pixels: red, green, blue, red over a row of green.
    const byte pic[] = {1, 2, 1, 2, 2, 2, 3, 2, 1, 2};
    VWB_DrawPic(100, 50, reinterpret_cast<const pic_t*>(pic));
    VH_UpdateScreen();

    const host::Frame& frame = host::LastFrame();
    auto rgb = [&](int x, int y) {
        const platform::Rgb c = frame.colors[frame.pixels[y * frame.width + x]];
        return std::vector<int>{c.r, c.g, c.b};
    };
    // The 320x200 layout is shown twice as wide and 2.4 times as high.
    EXPECT_EQ(rgb(200, 120), (std::vector<int>{252, 0, 0}));
    EXPECT_EQ(rgb(203, 120), (std::vector<int>{0, 128, 0}));
    EXPECT_EQ(rgb(204, 120), (std::vector<int>{32, 0, 64}));
    EXPECT_EQ(rgb(206, 121), (std::vector<int>{252, 0, 0}));
    // Source row 50 covers shown rows 120 to 122, since 122 x 200 / 480 is still 50. Row 123 is
    // the first one taken from source row 51.
    EXPECT_EQ(rgb(200, 123), (std::vector<int>{0, 128, 0}));
    EXPECT_EQ(rgb(199, 120), (std::vector<int>{0, 0, 0}));

    TempDir dir;
    const std::string path = dir.Path("frame.ppm");
    ASSERT_TRUE(host::SavePpm(frame, path));
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    const std::string header = "P6\n640 480\n255\n";
    ASSERT_EQ(bytes.size(), header.size() + 640 * 480 * 3);
    EXPECT_EQ(bytes.substr(0, header.size()), header);
    // The cast matters where char is signed, because 252 would read as a negative number. The
    // index skips the header and then takes 3 bytes per pixel, red first.
    EXPECT_EQ(byte(bytes[header.size() + (120 * 640 + 200) * 3]), 252);
}

TEST_F(VideoTest, AFailedOffscreenSurfaceIsFatal) {
    host::RefuseOffscreen(true);
    SetZorvScreenRes(640, 480);
    EXPECT_FATAL(VL_SetVGAPlaneMode(), "off-screen surface");
}

TEST_F(VideoTest, TextModeStopsTheVideoAndLeavesNothingToDrawInto) {
    SetTextMode();  // harmless before any mode
    SetMode(640, 480);
    SetTextMode();
    EXPECT_FALSE(platform::VideoRunning());
    EXPECT_EQ(bufferofs, nullptr);
    // An empty rectangle is how drawing code learns that there is no buffer, so VL_Bar can be
    // called with bufferofs null.
    EXPECT_EQ(ClipToFrame(0, 0, 10, 10).width, 0);
    VL_Bar(0, 0, 10, 10, 1);  // draws nothing, and does not crash
}

TEST_F(VideoTest, WaitVBLSleepsSixteenMilliseconds) {
    WaitVBL();
    WaitVBL();
    // Timing checks on fades elsewhere count retraces in this same unit of 16 milliseconds.
    EXPECT_EQ(host::SleptMilliseconds(), 32u);
}

TEST_F(VideoTest, ClippingKeepsRectanglesInsideTheFrameBuffer) {
    SetPlainMode(640, 480);
    struct Case {
        int x, y, width, height;
        FrameRect expected;  // origin given as the buffer offset in `offset`
        int offset;
    };
    // left and top tell how much was cut off before the first visible pixel, and width and height
    // what remains: 5 x 6 at (-3, -2) gives 3, 2, 2, 4. Offset -1 stands for a null origin,
    // expected when nothing is visible.
    const Case cases[] = {
        {10, 20, 5, 6, {0, 0, 5, 6}, 20 * 640 + 10},
        {-3, -2, 5, 6, {3, 2, 2, 4}, 0},
        {638, 478, 5, 6, {0, 0, 2, 2}, 478 * 640 + 638},
        {-10, 0, 5, 5, {}, -1},
        {0, 480, 5, 5, {}, -1},
        {0, 0, 0, 5, {}, -1},
        {-100, -100, 1000, 1000, {100, 100, 640, 480}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.width << "x" << c.height);
        const FrameRect r = ClipToFrame(c.x, c.y, c.width, c.height);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.width, c.expected.width);
        EXPECT_EQ(r.height, c.expected.height);
        EXPECT_EQ(r.origin, c.offset < 0 ? nullptr : page1start + c.offset);
    }

    // From a drawing origin inside the buffer (the 3-D view's corner), the same edges hold.
    bufferofs = page1start + 100 * 640 + 600;
    const FrameRect r = ClipToFrame(-700, -150, 1000, 1000);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 50);
    EXPECT_EQ(r.width, 640);
    EXPECT_EQ(r.height, 480);
    // 600 + 40 is column 640, one past the right edge. Without the check the address would fall on
    // the next row.
    EXPECT_EQ(FramePixel(40, 0), nullptr);
    EXPECT_EQ(FramePixel(39, 379), page1start + 479 * 640 + 639);
}

// The crosshair ------------------------------------------------------------------------------

class CrosshairTest : public GfxTest {
protected:
    void SetUp() override {
        GfxTest::SetUp();
        // Distinct values, none of them 0, tell which entry was used and stand out from the
        // cleared buffer: 102 is entry 2, 104 entry 4 and 114 entry 14.
        for (int i = 0; i < 16; i++) egacolor[i] = byte(100 + i);
        iG_aimCross = true;
    }
    // The pixels that the crosshair drew, as (x, y) pairs.
    std::vector<std::pair<int, int>> Drawn() {
        // Counts anything other than 0 as drawn, so the buffer must have been filled with 0 just
        // before the crosshair.
        std::vector<std::pair<int, int>> drawn;
        for (int y = 0; y < iGLOBAL_SCREENHEIGHT; y++)
            for (int x = 0; x < iGLOBAL_SCREENWIDTH; x++)
                if (At(x, y) != 0) drawn.push_back({x, y});
        return drawn;
    }
    static CrosshairView Playing(int tilt = 0) {
        return {.ingame = true, .health = 100, .maxhitpoints = 100, .tilt = tilt};
    }
};

TEST_F(CrosshairTest, DrawsFourArmsOfSevenAroundAFreeCentre) {
    SetPlainMode(800, 600);
    Fill(0);
    DrawCrosshair(Playing());
    const auto drawn = Drawn();
    // Four arms of 7 pixels, at distances 4 to 10 from the centre; the centre and 3 pixels on each
    // side stay free.
    EXPECT_EQ(drawn.size(), 28u);
    const int cx = 400, cy = 310;
    EXPECT_EQ(At(cx, cy), 0);
    for (int arm = 1; arm <= 3; arm++) EXPECT_EQ(At(cx + arm, cy), 0);
    for (int arm = 4; arm <= 10; arm++) {
        EXPECT_EQ(At(cx - arm, cy), 102);
        EXPECT_EQ(At(cx + arm, cy), 102);
        EXPECT_EQ(At(cx, cy - arm), 102);
        EXPECT_EQ(At(cx, cy + arm), 102);
    }
    EXPECT_EQ(At(cx + 11, cy), 0);
}

TEST_F(CrosshairTest, ColourFollowsHealthInTenths) {
    SetPlainMode(640, 480);
    struct Case {
        int health, max;
        byte color;
    };
    // The colour depends on whole tenths of the maximum, rounded down: below 3 gives 104, exactly
    // 3 gives 114, and 4 or more gives 102. 120 of 400 is 3 tenths, so it is not the bare number
    // that counts.
    const Case cases[] = {
        {29, 100, 104}, {20, 100, 104}, {0, 100, 104},   {30, 100, 114},
        {39, 100, 114}, {40, 100, 102}, {100, 100, 102}, {120, 400, 114},
    };
    for (const Case& c : cases) {
        Fill(0);
        DrawCrosshair({.ingame = true, .health = c.health, .maxhitpoints = c.max});
        // Column 330 is the outer end of the right arm, 10 from the centre at 320.
        EXPECT_EQ(At(330, 250), c.color) << c.health << "/" << c.max;
    }
}

TEST_F(CrosshairTest, ShowsOnlyWhenWantedInAGameThatRuns) {
    SetPlainMode(640, 480);
    struct Case {
        bool setting, ingame, paused;
    };
    // Each row breaks just one of the three conditions, so none can be dropped unnoticed.
    const Case hidden[] = {{false, true, false}, {true, false, false}, {true, true, true}};
    for (const Case& c : hidden) {
        iG_aimCross = c.setting;
        Fill(0);
        DrawCrosshair({.ingame = c.ingame, .paused = c.paused, .health = 100, .maxhitpoints = 100});
        EXPECT_EQ(Changed(0), 0);
    }
}

TEST_F(CrosshairTest, TiltMovesTheCentreHalvedOnlyAt640) {
    struct Case {
        int width, height, tilt, centrerow;
    };
    // A tilt that is negative or above half the height has 2048 taken off; the result is halved at
    // 640 and subtracted from the centre row. 2008 becomes -40, then -20, so the row is 270. -41
    // becomes -2089, then -1044 after truncation.
    const Case cases[] = {
        {640, 480, 0, 250},
        {640, 480, 2048 - 40, 250 + 20},  // looking down: the tilt wraps below zero
        {640, 480, 41, 250 - 20},         // truncated toward zero
        {640, 480, -41, 250 + 1044},      // negative: wraps further down
        {800, 600, 2048 - 40, 310 + 40},
        {800, 600, 40, 310 - 40},
        {800, 600, 301, 310 + 1747},  // above half the height: wraps, far off the screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " tilt " << c.tilt);
        SetPlainMode(c.width, c.height);
        Fill(0);
        DrawCrosshair(Playing(c.tilt));
        const int cx = c.width / 2;
        // The upper arm reaches 10 rows above the centre, so from this row on no part of the
        // crosshair can touch the buffer.
        if (c.centrerow >= c.height + 10) {
            EXPECT_EQ(Changed(0), 0);
            continue;
        }
        EXPECT_EQ(At(cx + 4, c.centrerow), 102);
        EXPECT_EQ(At(cx, c.centrerow + 4), 102);
        EXPECT_EQ(At(cx, c.centrerow - 4), 102);
    }
}

TEST_F(CrosshairTest, ArmsStopShortOfTheFirstAndLastRows) {
    SetPlainMode(800, 600);
    Fill(0);
    // 300 is exactly half the height and does not wrap, while 301 does.
    DrawCrosshair(Playing(300));  // centre row 10: the upper arm covers rows 0 to 6
    EXPECT_EQ(At(400, 0), 0);
    EXPECT_EQ(At(400, 1), 102);
    EXPECT_EQ(At(400, 6), 102);
    EXPECT_EQ(At(404, 10), 102);

    Fill(0);
    // 1759 - 2048 is -289, and 310 + 289 = 599. The side arms lie on the last row and are left
    // out, the lower arm is off the screen, and the 7 pixels of the upper arm remain.
    DrawCrosshair(Playing(2048 - 289));  // centre row 599, the last
    EXPECT_EQ(At(404, 599), 0);
    EXPECT_EQ(At(396, 599), 0);
    EXPECT_EQ(At(400, 595), 102);
    EXPECT_EQ(At(400, 589), 102);
    EXPECT_EQ(Changed(0), 7);
}

}  // namespace
}  // namespace zorv::test
