/*
 * Checks how a screen size and a view size become the window's layout, the projection constants
 * and the angle tables, and how the screen behind the window is filled. Most tests call the
 * fixture's Screen() and then read the renderer's globals, so anything the sizing takes as input,
 * such as StatusBar, has to be set before that call. The damaged-table tests instead open an
 * archive of their own and expect a fatal error, and the background test draws into the fixture's
 * frame and reads back its left edge.
 */
#include <string>

#include "gfx/fonts.h"
#include "render/view.h"
#include "render_fixture.h"
#include "support/fatal.h"

namespace zorv::test {
namespace {

using ViewTest = RenderTest;

TEST_F(ViewTest, ViewSizesLayTheWindowOutAtEachResolution) {
    struct Case {
        int32_t width, height, size, statusbar;
        int32_t viewwidth, viewheight, top, bits;
    };
    // The heights follow from the 16-row bars: at 320 x 200, size 7 keeps both and leaves 200 - 32
    // = 168 rows, size 8 keeps the top one and leaves 184. In the first row the top is 16 + (168 -
    // 48) / 2 = 76.
    const Case cases[] = {
        // The smallest view is centred between the bars.
        {320, 200, 0, 0, 80, 48, 76, STATUS_BOTTOMBAR | STATUS_TOPBAR},
        {320, 200, 7, 0, 320, 168, 16, STATUS_BOTTOMBAR | STATUS_TOPBAR},
        {320, 200, 8, 0, 320, 184, 16, STATUS_STATSINVIEW | STATUS_TOPBAR},
        {320, 200, 9, 0, 320, 200, 0, STATUS_STATSINVIEW},
        {320, 200, 10, 0, 320, 200, 0, 0},
        // The kill row takes 24 rows from the bottom.
        {320, 200, 10, STATUS_KILLROW, 320, 176, 0, STATUS_KILLROW},
        {640, 480, 0, 0, 380, 336, 16 + (480 - 32 - 336) / 2, STATUS_BOTTOMBAR | STATUS_TOPBAR},
        {640, 480, 8, 0, 640, 464, 16, STATUS_STATSINVIEW | STATUS_TOPBAR},
        {800, 600, 6, 0, 748, 568, 16, STATUS_BOTTOMBAR | STATUS_TOPBAR},
        {800, 600, 10, 0, 800, 600, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " wide, size " << c.size);
        // All three layout bits go in set, so a size that fails to clear the ones it does not use
        // is caught. STATUS_KILLROW is an input that must survive the sizing.
        StatusBar = c.statusbar | STATUS_STATSINVIEW | STATUS_BOTTOMBAR | STATUS_TOPBAR;
        Screen(c.width, c.height, c.size);
        EXPECT_EQ(viewwidth, c.viewwidth);
        EXPECT_EQ(viewheight, c.viewheight);
        EXPECT_EQ(StatusBar, c.bits);
        // The offset of the window's top-left pixel: for the first case (320 - 80) / 2 + 76 * 320
        // = 24440.
        EXPECT_EQ(screenofs, (c.width - c.viewwidth) / 2 + c.top * c.width);
        EXPECT_EQ(centerx, c.viewwidth / 2);
    }
}

TEST_F(ViewTest, TheHorizonAndLookFactorComeFromTheTableHeight) {
    StatusBar = STATUS_KILLROW;
    Screen(320, 200, 10);
    EXPECT_EQ(viewheight, 176);
    // Half of the 200-row screen, not half of the 176-row view, which would be 88: the kill row
    // shortens the window without moving the horizon.
    EXPECT_EQ(centery, 100);
    EXPECT_EQ(centeryfrac, 100 << 16);
    EXPECT_EQ(yzangleconverter, 44933);
    EXPECT_EQ(weaponscale, 0x10000);
}

TEST_F(ViewTest, ProjectionConstantsFitAtEveryWidth) {
    struct Case {
        int32_t width, height, amount;
        int32_t scale;
        // Unsigned because the widest case needs the top bit: 9600 << 18 is 2516582400, above the
        // signed limit of 2147483647.
        uint32_t heightnumerator;
    };
    // In these rows the numerator equals scale << 22, as in 500 << 22 = 8000 << 18, so the two
    // constants must change together when the focal width does.
    const Case cases[] = {
        {320, 200, 0, 160, 2560u << 18},
        {640, 480, 0, 360, (18u * 320) << 18},
        {800, 600, 0, 500, (20u * 400) << 18},
        // The widest focal width that the mushroom reaches still fits.
        {800, 600, 40, 600, (24u * 400) << 18},
        {800, 600, -40, 400, (16u * 400) << 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " wide, focal change " << c.amount);
        Screen(c.width, c.height, 9);
        if (c.amount != 0) ChangeFocalWidth(c.amount);
        EXPECT_EQ(scale, c.scale);
        EXPECT_EQ(heightnumerator, c.heightnumerator);
        ResetFocalWidth();
        EXPECT_EQ(focalwidth, iGLOBAL_FOCALWIDTH);
    }
}

TEST_F(ViewTest, AnIllegalSizeIsReportedAndTakenAsEight) {
    for (const int32_t size : {11, -1}) {
        SCOPED_TRACE(size);
        // A legal size other than 8, so that finding 8 afterwards proves the fallback stored it.
        viewsize = 3;
        ::testing::internal::CaptureStdout();
        SetViewSize(size);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(),
                  "Illegal screen size = " + std::to_string(size) + "\n");
        EXPECT_EQ(viewsize, 8);
        EXPECT_EQ(viewheight, 184);
    }
    // A legal size lays out the view but leaves viewsize alone; storing the chosen size is up to
    // the caller.
    viewsize = 3;
    SetViewSize(10);
    EXPECT_EQ(viewsize, 3);
}

TEST_F(ViewTest, ColumnAnglesAreSymmetricAndSpanTheView) {
    for (const int32_t width : {320, 800}) {
        Screen(width, width * 3 / 4, 10);
        SCOPED_TRACE(width);
        // The view width is even, so the mirror line falls between two columns: with 320 columns,
        // 159 pairs with 160.
        for (int32_t x = 0; x < viewwidth; x++)
            ASSERT_EQ(pixelangle[x], -pixelangle[viewwidth - 1 - x]) << x;
        // Angles fall from left to right. Checking the left half is enough, since the symmetry
        // above carries the order over to the right half.
        for (int32_t x = 1; x < centerx; x++) ASSERT_LE(pixelangle[x], pixelangle[x - 1]) << x;
        // A quarter-turn view: the edge columns look nearly 45 degrees off the centre.
        EXPECT_GE(pixelangle[0], 254);
        // The centre lies between two columns, so the column just left of it may be off by one
        // step but must not be negative.
        EXPECT_LE(pixelangle[centerx - 1], 1);
        EXPECT_GE(pixelangle[centerx - 1], 0);
    }
}

TEST_F(ViewTest, AnglesTurnToTheNearestCompassDirection) {
    // Eight directions of 256 angles, each centred on its own: (angle + 128) / 256 modulo 8. So
    // 1919 gives 7, while 1920 reaches 2048 and wraps to 0.
    const std::pair<int32_t, int32_t> cases[] = {{0, 0},    {127, 0},  {128, 1},  {512, 2},
                                                 {1024, 4}, {1919, 7}, {1920, 0}, {2047, 0}};
    for (const auto& [angle, dir] : cases) EXPECT_EQ(angletodir[angle], dir) << angle;
    EXPECT_EQ(costable[0], 0x10000);
    // The cosine of the last fine angle is read from the table's last entries.
    EXPECT_GT(costable[FINEANGLES - 1], 0xFFF0);
}

class BadTablesTest : public ArchiveTest {
protected:
    void Open(std::vector<uint8_t> tables) {
        // c_str() is taken inside the call so that a temporary path string lives until W_InitFile
        // returns.
        W_InitFile(
            dir.WriteArchive("bad.wad",
                             {{"TABLES", std::move(tables)}, {"NET1", {1}}, {"P_GMASK", {1}}})
                .c_str());
    }
};

TEST_F(BadTablesTest, TablesThatDoNotFitEndTheGame) {
    // A table one entry too long must be refused as well, not just a short one.
    EXPECT_FATAL(
        {
            Open(TablesLump(1600, SINTABLESIZE + 1));
            BuildTables();
        },
        "sine table .* 2562 entries");
    // Ten bytes are cut from the end of an otherwise whole lump, so its contents run out early.
    EXPECT_FATAL(
        {
            const std::vector<uint8_t> whole = TablesLump();
            Open(std::vector<uint8_t>(whole.begin(), whole.end() - 10));
            BuildTables();
        },
        "tables");
    // The block goes on to SetViewSize, so the test holds whichever of the two calls refuses the
    // empty table.
    EXPECT_FATAL(
        {
            Open(TablesLump(0));
            BuildTables();
            SetViewSize(9);
        },
        "projection table .* empty");
}

// A background tile 4 pixels wide whose every pixel holds 100 + its row.
class BackgroundTest : public RenderTest {
protected:
    std::vector<TestLump> Lumps() override {
        auto lumps = RenderTest::Lumps();
        // The first byte is the width in units of four pixels, the second the height. The pixels
        // follow plane by plane, 4 * 32 bytes here; with all planes alike, a pixel's value depends
        // on its row alone.
        std::vector<uint8_t> tile = {1, 32};
        for (int plane = 0; plane < 4; plane++)
            for (int row = 0; row < 32; row++) tile.push_back(static_cast<uint8_t>(100 + row));
        lumps.push_back({"BACKTILE", tile});
        // The status bar's frames, blank, over the rows the background leaves alone.
        std::vector<uint8_t> bar = {80, 16};
        // 80 units of four pixels make 320 columns, times 16 rows, after the two size bytes.
        bar.resize(2 + 320 * 16, 0);
        lumps.push_back({"STAT_BAR", bar});
        lumps.push_back({"BOTTBAR", bar});
        return lumps;
    }
    void SetUp() override {
        RenderTest::SetUp();
        tinyfont = &blankfont;
    }
    void TearDown() override {
        // blankfont dies with the fixture, so the global must not go on pointing at it.
        tinyfont = nullptr;
        RenderTest::TearDown();
    }
    font_t blankfont{};
};

TEST_F(BackgroundTest, TheBackgroundPatternIsFixedToTheScreen) {
    // The frame serves as the first page, and the size must match it, as the background is written
    // there.
    page1start = frame.data();
    screensize = 320 * 200;
    viewsize = 3;
    SetupScreen(false);
    // Left of the view, each screen row shows the tile row it would show if tiled from (0, 0).
    for (int32_t y : {16, 31, 32, 100, 183}) EXPECT_EQ(frame[y * 320], 100 + y % 32) << y;
    // Rows 15 and 184 belong to the two bars, whose blank pictures give 0; a background one row
    // too tall would leave 115 or 124 here.
    EXPECT_EQ(frame[15 * 320], 0);
    EXPECT_EQ(frame[184 * 320], 0);
}

}  // namespace
}  // namespace zorv::test
