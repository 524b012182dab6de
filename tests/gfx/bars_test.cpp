/*
 * Draws bars, lines, borders and screen shakes into the scripted host's frame buffer and checks
 * which pixels changed. The tests fill the buffer with one colour, draw, and then count the
 * changed pixels or compare their coordinates. Translucent drawing uses a colour map made by the
 * fixture, whose two rows give results that are easy to tell apart.
 */
#include "gfx/bars.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "gfx_fixture.h"

namespace zorv::test {
namespace {

class BarTest : public GfxTest {
protected:
    // A colour map whose darkening row adds 1 and whose lightening row adds 2.
    void SetUp() override {
        // The base set-up must come first, because it sets colormap to null.
        GfxTest::SetUp();
        map.assign(32 * 256, 0);
        for (int c = 0; c < 256; c++) {
            map[DARKENROW * 256 + c] = byte(c + 1);
            map[LIGHTENROW * 256 + c] = byte(c + 2);
        }
        // This points into the vector's storage, so map must not be resized while a test runs.
        colormap = map.data();
    }
    // Collects the coordinates that differ from the background. Anything drawn in the background
    // colour itself is not seen.
    std::set<std::pair<int, int>> Painted(byte background) {
        std::set<std::pair<int, int>> painted;
        for (int y = 0; y < iGLOBAL_SCREENHEIGHT; y++)
            for (int x = 0; x < iGLOBAL_SCREENWIDTH; x++)
                if (At(x, y) != background) painted.insert({x, y});
        return painted;
    }
    std::vector<byte> map;
};

TEST_F(BarTest, OffScreenCheckDependsOnWidthAndStretch) {
    SetMode(320, 200);
    Fill(0);
    VWB_Bar(0, 230, 10, 10, 5);
    EXPECT_EQ(Changed(0), 0);
    VWB_Bar(-10, 0, 10, 10, 5);  // its right edge x + width = 0 still counts as on
    EXPECT_EQ(Changed(0), 0);    // ... and nothing of it lies inside the buffer

    SetPlainMode(640, 480);
    Fill(0);
    VWB_Bar(0, 230, 10, 10, 5);
    EXPECT_EQ(Changed(0), 100);
    EXPECT_EQ(At(9, 239), 5);

    // The buffer is still 640x480, but with stretching on the same bar at row 230 counts as off
    // the screen.
    EnableScreenStretch();
    Fill(0);
    VWB_Bar(0, 230, 10, 10, 5);
    EXPECT_EQ(Changed(0), 0);
}

TEST_F(BarTest, BarsAreClippedToTheFrameBuffer) {
    SetPlainMode(640, 480);
    Fill(0);
    // Half of each side lies outside: 10 x 10 pixels of the first bar remain, and 5 x 5 of the
    // second.
    VL_Bar(630, 470, 20, 20, 3);
    VL_Bar(-5, -5, 10, 10, 4);
    EXPECT_EQ(Changed(0), 100 + 25);
    EXPECT_EQ(At(639, 479), 3);
    EXPECT_EQ(At(0, 0), 4);
    EXPECT_EQ(At(5, 5), 0);
}

TEST_F(BarTest, TranslucentFormsMapThroughTheirColourMapRows) {
    SetPlainMode(640, 480);
    Fill(10);
    // Eight pixels are darkened from 10 to 11. The flag on the two lines below picks lightening,
    // to 12, or darkening.
    VL_TBar(0, 0, 4, 2);
    VWB_THlin(10, 12, 5, true);
    VWB_TVlin(20, 21, 30, false);
    VWB_TBar(50, 50, 4, 0);  // no height: nothing
    VWB_TBar(400, 0, 4, 4);  // off a 320x224 screen: nothing
    EXPECT_EQ(At(3, 1), 11);
    EXPECT_EQ(At(10, 5), 12);
    EXPECT_EQ(At(12, 5), 12);
    EXPECT_EQ(At(30, 21), 11);
    EXPECT_EQ(Changed(10), 8 + 3 + 2);
}

TEST_F(BarTest, LinesIncludeBothEndPoints) {
    SetPlainMode(640, 480);
    Fill(0);
    VWB_Hlin(5, 8, 3, 1);
    VWB_Vlin(10, 12, 100, 2);
    // This form takes a width where the VWB forms take an end point, so 2 means columns 0 and 1.
    VL_Hlin(0, 400, 2, 3);  // VL forms draw below row 224 too
    const std::set<std::pair<int, int>> expected = {
        {5, 3}, {6, 3}, {7, 3}, {8, 3}, {100, 10}, {100, 11}, {100, 12}, {0, 400}, {1, 400}};
    EXPECT_EQ(Painted(0), expected);
}

TEST_F(BarTest, DrawLineStopsShortOfItsEnd) {
    SetPlainMode(640, 480);
    using Points = std::set<std::pair<int, int>>;
    struct Case {
        int x1, y1, x2, y2;
        Points points;
    };
    // The longer axis gives the number of steps and the end point is left out, so a line from a
    // point to itself draws nothing. From (0, 0) to (2, 4) there are four steps of half a column
    // each, rounded down to columns 0, 0, 1 and 1.
    const Case cases[] = {
        {0, 0, 3, 0, {{0, 0}, {1, 0}, {2, 0}}},
        {5, 5, 5, 5, {}},
        {10, 10, 7, 13, {{10, 10}, {9, 11}, {8, 12}}},
        {0, 0, 2, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {638, 478, 642, 482, {{638, 478}, {639, 479}}},  // the rest falls off the buffer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2);
        Fill(0);
        VL_DrawLine(c.x1, c.y1, c.x2, c.y2, 7);
        EXPECT_EQ(Painted(0), c.points);
    }
}

TEST_F(BarTest, BorderFramesTheViewSizedCorner) {
    SetPlainMode(640, 480);
    viewwidth = 20;
    viewheight = 12;
    Fill(0);
    SetBorderColor(6);
    const auto painted = Painted(0);
    for (int y = 0; y < 12; y++)
        for (int x = 0; x < 20; x++) {
            // The frame is 5 pixels thick, which leaves a hole of 10 x 2 in the 20 x 12 corner.
            const bool edge = x < 5 || x >= 15 || y < 5 || y >= 7;
            EXPECT_EQ(painted.count({x, y}), edge ? 1u : 0u) << x << "," << y;
        }
    EXPECT_EQ(painted.size(), 20u * 12 - 10 * 2);
}

TEST_F(BarTest, ScreenShakeMovesTheViewThreePixels) {
    SetPlainMode(640, 480);
    viewwidth = 20;
    viewheight = 10;
    viewsize = 8;  // the view sits 8 rows lower
    const int left = (640 - 20) / 2, top = (480 - 10) / 2 + 8;
    auto paint = [&] {
        // A pixel's value depends on its position, so a move shows: the pixel 3 right and 3 down
        // is larger by 12, modulo 256. It also lets the old picture be computed without keeping a
        // copy.
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) At(x, y) = byte(x + 3 * y);
    };
    auto before = [&](int x, int y) { return byte(x + 3 * y); };

    paint();
    MoveScreenUpLeft();
    // Three columns and three rows have no source inside the view, so 17 x 7 pixels move.
    EXPECT_EQ(At(left, top), before(left + 3, top + 3));
    EXPECT_EQ(At(left + 16, top + 6), before(left + 19, top + 9));
    EXPECT_EQ(At(left + 17, top), before(left + 17, top));  // beyond viewwidth - 3 bytes
    EXPECT_EQ(At(left, top + 7), before(left, top + 7));    // the last three rows stay

    paint();
    MoveScreenUpRight();
    EXPECT_EQ(At(left + 3, top), before(left, top + 3));

    paint();
    MoveScreenDownLeft();
    // Row 6 is both the source of row 9 and the target of row 3. This holds only if row 9 is
    // filled before row 6 is overwritten.
    EXPECT_EQ(At(left, top + 9), before(left + 3, top + 6));
    EXPECT_EQ(At(left, top + 4), before(left + 3, top + 1));
    EXPECT_EQ(At(left, top + 3), before(left, top + 3));  // row 0 is not copied

    paint();
    MoveScreenDownRight();
    EXPECT_EQ(At(left + 3, top + 9), before(left, top + 6));
    // Column 16 is the last of the 17 copied, and it lands on the view's right edge.
    EXPECT_EQ(At(left + 19, top + 9), before(left + 16, top + 6));
}

}  // namespace
}  // namespace zorv::test
