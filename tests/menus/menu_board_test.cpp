/*
 * Checks the menu board, an off-screen page that is drawn into through menubuf and then shown on
 * the screen, turned to an angle. Some tests compare menubuf byte by byte, others look at pixels
 * of the last frame presented, and others expect a fatal error with a given message. The order of
 * calls matters: SetupMenuBuf comes before any drawing, and FlipMenuBuf needs a
 * SetAlternateMenuBuf before it.
 */
#include "menus/menu_board.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gfx/fonts.h"
#include "gfx/text.h"
#include "menus/menu_fixture.h"
#include "support/fatal.h"

namespace zorv {
namespace {

class MenuBoardTest : public test::MenuTest {};

TEST_F(MenuBoardTest, PrimitivesRefuseTheLastColumnAndRowOfTheBuffer) {
    struct Case {
        // The lambdas capture nothing and so convert to plain function pointers. The call is then
        // made inside EXPECT_FATAL and not while the table is built.
        void (*draw)();
        const char* message;
    };
    // The limits are reached by position plus size: 280 + 8 and 0 + 288 are refused across, 150 +
    // 8 and 100 + 58 are refused down.
    const Case cases[] = {
        {[] { EraseMenuBufRegion(280, 0, 8, 4); }, "EraseMenuBufRegion: x is out of range"},
        {[] { EraseMenuBufRegion(0, 150, 4, 8); }, "EraseMenuBufRegion: y is out of range"},
        {[] { EraseMenuBufRegion(-1, 0, 4, 4); }, "EraseMenuBufRegion: x is out of range"},
        {[] { DrawTMenuBufBox(0, 0, 288, 4); }, "DrawTMenuBar : x is out of range"},
        {[] { DrawTMenuBufVLine(0, 100, 58, true); }, "DrawTMenuBufBox: y is out of range"},
        {[] { DrawMenuBufItem(280, 0, W_GetNumForName("snd_on")); },
         "DrawMenuBufItem: x is out of range"},
        {[] { DrawMenuBufIString(0, 0, "A", 256); }, "Intensity Color out of range"},
    };
    for (const Case& c : cases) EXPECT_FATAL(c.draw(), c.message) << c.message;
    // The largest rectangles that are allowed.
    EraseMenuBufRegion(0, 0, MENUBUFWIDTH - 1, MENUBUFHEIGHT - 1);
    DrawTMenuBufBox(0, 0, MENUBUFWIDTH - 1, MENUBUFHEIGHT - 1);
}

TEST_F(MenuBoardTest, DrawingBeforeTheBoardStartsIsFatal) {
    ShutdownMenuBuf();
    EXPECT_FATAL(ClearMenuBuf(), "Called ClearMenuBuf without menubuf started");
    EXPECT_FATAL(FlipMenuBuf(), "Called FlipMenuBuf without menubuf started");
    // Gives the next check a board that is started but has no page begun, and gives TearDown one
    // to shut down.
    SetupMenuBuf();
    EXPECT_FATAL(FlipMenuBuf(), "FlipMenuBuf called without SetAlternateMenuBuf beforehand");
}

TEST_F(MenuBoardTest, TextStopsAtTheEdgesOfThePage) {
    // The two pages lie side by side; text run off the first must not reach the second.
    SetAlternateMenuBuf();
    ClearMenuBuf();
    // Keeps the first page as it is when cleared; the text below goes to the second one.
    std::vector<byte> other(menubuf, menubuf + MENUBUFSIZE);
    SetAlternateMenuBuf();
    ClearMenuBuf();
    IFont = CacheIntensityFont("lifont", PU_CACHE);
    // Twenty wide letters starting at x 250 run past the right edge. The string after it starts at
    // negative positions, to run over the left and top edges too.
    DrawMenuBufIString(250, 150, "WWWWWWWWWWWWWWWWWWWW", 241);
    CurrentFont = smallfont;
    DrawMenuBufPropString(-20, -4, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    FlipMenuBuf();
    // Turns menubuf back to the first page, the one that was copied.
    SetAlternateMenuBuf();
    EXPECT_EQ(std::memcmp(other.data(), menubuf, MENUBUFSIZE), 0);
}

TEST_F(MenuBoardTest, TheBoardFacingTheViewerShowsThePage) {
    ClearMenuBuf();
    std::memset(menubuf, 100, MENUBUFSIZE);
    RefreshMenuBuf(0);
    const host::Frame& frame = host::LastFrame();
    ASSERT_EQ(frame.width, 320);
    // Row 16 of the colour map, with 256 entries to a row: colour 100 is looked up at 16 * 256 +
    // 100 = 4196.
    const byte shown = colormap[16 * 256 + 100];
    // The centre of the screen and the two ends of the row through it lie on the page.
    EXPECT_EQ(frame.pixels[110 * 320 + 160], shown);
    EXPECT_EQ(frame.pixels[110 * 320 + 40], shown);
    EXPECT_EQ(frame.pixels[110 * 320 + 280], shown);
    // The corners are background.
    EXPECT_NE(frame.pixels[2 * 320 + 2], shown);
}

TEST_F(MenuBoardTest, ARefreshBetweenStartingAndShowingAPageShowsNothing) {
    const int before = host::FramesPresented();
    SetAlternateMenuBuf();
    RefreshMenuBuf(0);
    RefreshMenuBuf(5);
    EXPECT_EQ(host::FramesPresented(), before);
    FlipMenuBuf();
    EXPECT_GT(host::FramesPresented(), before);
}

TEST_F(MenuBoardTest, TheSpinTakesFlipSpeedLessFiveTics) {
    for (const int32_t speed : {5, 6, 15}) {
        Menuflipspeed = speed;
        SetAlternateMenuBuf();
        ClearMenuBuf();
        const int32_t start = GetTicCount();
        FlipMenuBuf();
        const int32_t took = GetTicCount() - start;
        // Speed 15 should take 10 tics, and up to 12 are accepted since the clock may move on
        // around the call. Speed 5 leaves nothing to wait for, so 0 to 2 pass.
        EXPECT_LE(took, std::max(speed - 5, 0) + 2) << speed;
        EXPECT_GE(took, speed - 5) << speed;
    }
}

TEST_F(MenuBoardTest, TheBoardCanBeSeenFromEveryAngle) {
    ClearMenuBuf();
    // A full turn is 2048, so steps of 16 give 128 positions. The test passes if none of them ends
    // in a fatal error.
    for (int32_t angle = 0; angle < 2048; angle += 16)
        PositionMenuBuf(angle, MENUBOARDDISTANCE, true);
    // Edge-on, the board is a thin strip in the middle.
    PositionMenuBuf(512, MENUBOARDDISTANCE, true);
    SUCCEED();
}

TEST_F(MenuBoardTest, CentredTextOfAHundredAndTwentyEightCharactersIsNotPrinted) {
    ClearMenuBuf();
    std::vector<byte> before(menubuf, menubuf + MENUBUFSIZE);
    CurrentFont = tinyfont;
    WindowX = 0;
    WindowW = MENUBUFWIDTH;
    PrintY = 10;
    MenuBufCPrint(std::string(128, 'I').c_str());
    EXPECT_EQ(std::memcmp(before.data(), menubuf, MENUBUFSIZE), 0);
    // An unmoved PrintY shows that the call gave up before printing, and did not just clip the
    // text.
    EXPECT_EQ(PrintY, 10);
}

TEST_F(MenuBoardTest, AtEveryResolutionTheBoardFillsTheStretchedScreen) {
    for (const auto& [w, h] : {std::pair{640, 480}, std::pair{800, 600}, std::pair{320, 200}}) {
        // The board is closed before the screen changes size and started again afterwards, at the
        // new resolution.
        ShutdownMenuBuf();
        Screen(w, h);
        SetupMenuBuf();
        ClearMenuBuf();
        std::memset(menubuf, 100, MENUBUFSIZE);
        RefreshMenuBuf(0);
        const host::Frame& frame = host::LastFrame();
        ASSERT_EQ(frame.width, w);
        // A point in the middle column, a little below the centre: at 640x480 it is row 240 + 24 =
        // 264, and at 320x200 it is row 110.
        EXPECT_EQ(frame.pixels[(h / 2 + h / 20) * w + w / 2], colormap[16 * 256 + 100]) << w;
    }
}

}  // namespace
}  // namespace zorv
