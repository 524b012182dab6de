/*
 * Draws short strings in a tiny font built in memory and compares the frame buffer with pictures
 * written in characters. The fixture points the global font, the measuring and drawing hooks and
 * the print window at known values before a test and resets the font and hooks afterwards. Tests
 * of the print calls set PrintX and PrintY, then check both where the glyphs landed and where the
 * position was left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/text.h"
#include "support/fatal.h"
#include "text_fixture.h"

namespace zorv::test {
namespace {

using Rows = std::vector<std::string>;

// It differs from the glyph values 7 and 9 and also from 0, the font's transparent value, so a
// transparent pixel drawn by mistake counts as a change.
constexpr uint8_t kBackground = 3;

// Proportional font of height 3: 'A' two columns, 'B' three, 'Z' no columns, 0x80 one.
class PropText : public ::testing::Test {
protected:
    void SetUp() override {
        SetMode(320, 200, kBackground);
        lump.Glyph('A', {"#.", "##", ".#"});
        lump.Glyph('B', {"+#+", "...", "#.#"});
        lump.Glyph('Z', {});
        lump.Glyph(0x80, {"#", "#", "#"});
        // This has to follow the last Glyph call: each one appends to the lump's bytes, which may
        // move them and leave an earlier pointer dangling.
        CurrentFont = lump.Font();
        USL_MeasureString = VW_MeasurePropString;
        USL_DrawString = VWB_DrawPropString;
        WindowX = WindowY = 0;
        WindowW = 320;
        WindowH = 200;
    }
    void TearDown() override {
        // The font belongs to the fixture and dies with it, and a test may have replaced the
        // hooks. Both are globals that would otherwise carry over into the next test.
        CurrentFont = nullptr;
        USL_MeasureString = VW_MeasurePropString;
        USL_DrawString = VWB_DrawPropString;
    }

    // With the background shown as 'o'.
    Rows At(int32_t x, int32_t y, int32_t w, int32_t h) {
        return Region(x, y, w, h, "o#+", {kBackground, 7, 9});
    }
    int32_t ChangedPixels() {
        int32_t changed = 0;
        for (int32_t i = 0; i < screensize; i++) changed += bufferofs[i] != kBackground;
        return changed;
    }

    FontLump lump{3, false};
};

TEST_F(PropText, DrawsOnlyNonZeroPixelsAndAdvancesByTheWidths) {
    px = 10;
    py = 20;
    VW_DrawPropString("AB");
    // 'A' is 2 columns and 'B' 3, with no gap between them, so px ends at 10 + 2 + 3 = 15.
    EXPECT_EQ(At(10, 20, 6, 3), (Rows{"#o+#+o", "##oooo", "o##o#o"}));
    EXPECT_EQ(px, 15);
    EXPECT_EQ(py, 20);
}

TEST_F(PropText, CharactersWithoutGlyphsDrawNothingAndTakeNoRoom) {
    // 0x01 has no slot, 'Z' an empty one, 'Q' was never given; 0x80 is a high character.
    px = 0;
    py = 0;
    VW_DrawPropString(
        "\x01Z"
        "QA\x80");
    EXPECT_EQ(px, 3);
    EXPECT_EQ(At(0, 0, 4, 3), (Rows{"#o#o", "###o", "o##o"}));
    EXPECT_EQ(ChangedPixels(), 7);

    int32_t w = 0, h = 0;
    // The literal is split because B is a hexadecimal digit and would be taken as part of the \x80
    // escape. The widths add up to 2 + 0 + 1 + 3 = 6.
    VW_MeasurePropString(
        "A\x01Z\x80"
        "B",
        w, h);
    EXPECT_EQ(w, 6);
    EXPECT_EQ(h, 3);
}

TEST_F(PropText, GlyphsAreClippedToTheFrameBuffer) {
    struct Case {
        const char* what;
        int32_t x, y;
        int32_t rx, ry;  // where to look
        Rows expected;
        int32_t changed;
    };
    const Case cases[] = {
        {"right edge", 318, 10, 318, 10, {"+#", "oo", "#o"}, 3},
        {"left edge", -1, 10, 0, 10, {"#+", "oo", "o#"}, 3},
        {"top edge", 5, -2, 5, 0, {"#o#"}, 2},
        {"bottom edge", 5, 199, 5, 199, {"+#+"}, 3},
        {"bottom-right corner", 319, 199, 319, 199, {"+"}, 1},
        {"wholly off", 400, -50, 0, 0, {"o"}, 0},
    };
    for (const Case& c : cases) {
        std::memset(bufferofs, kBackground, static_cast<size_t>(screensize));
        VW_DrawClippedString(c.x, c.y, "B");
        const int32_t h = static_cast<int32_t>(c.expected.size());
        const int32_t w = static_cast<int32_t>(c.expected[0].size());
        EXPECT_EQ(At(c.rx, c.ry, w, h), c.expected) << c.what;
        // Nothing wraps into the next row or lands elsewhere.
        EXPECT_EQ(ChangedPixels(), c.changed) << c.what;
        // The position advances by the full width even where the glyph is partly or wholly cut
        // off.
        EXPECT_EQ(px, c.x + 3) << c.what;
    }
}

TEST_F(PropText, PrintReturnsToTheWindowAfterALineBreak) {
    WindowX = 4;
    PrintX = 10;
    PrintY = 20;
    US_Print("AB\nA");
    EXPECT_EQ(At(10, 20, 5, 1), (Rows{"#o+#+"}));
    EXPECT_EQ(At(4, 23, 2, 3), (Rows{"#o", "##", "o#"}));
    // The second line starts at WindowX, so it ends at 4 + 2 = 6, whereas US_BufPrint goes back to
    // the 10 it began at and ends at 12.
    EXPECT_EQ(PrintX, 6);
    EXPECT_EQ(PrintY, 23);
}

TEST_F(PropText, BufPrintReturnsToItsStartAfterALineBreak) {
    WindowX = 4;
    PrintX = 10;
    PrintY = 20;
    US_BufPrint("AB\nA");
    EXPECT_EQ(At(10, 23, 2, 3), (Rows{"#o", "##", "o#"}));
    EXPECT_EQ(PrintX, 12);
    EXPECT_EQ(PrintY, 23);
}

TEST_F(PropText, ClippedPrintPutsEachLineOneFontHeightLower) {
    US_ClippedPrint(7, 30, "A\nB");
    EXPECT_EQ(At(7, 30, 3, 6), (Rows{"#oo", "##o", "o#o", "+#+", "ooo", "#o#"}));
}

TEST_F(PropText, CentredLinesSitInTheMiddleOfTheWindow) {
    WindowX = 100;
    WindowW = 11;
    PrintY = 5;
    US_CPrint("A\nAB");
    // (11 - 2) / 2 = 4 and (11 - 5) / 2 = 3.
    EXPECT_EQ(At(104, 5, 2, 1), (Rows{"#o"}));
    EXPECT_EQ(At(103, 8, 5, 1), (Rows{"#o+#+"}));
    // Two lines of height 3 move PrintY from 5 to 11, as the last line also ends with a line
    // break.
    EXPECT_EQ(PrintY, 11);
}

TEST_F(PropText, CentredLineWiderThanTheWindowIsFatal) {
    WindowW = 4;
    EXPECT_FATAL(US_CPrintLine("AB"), "US_CPrintLine\\(\\) - String exceeds width");
}

TEST_F(PropText, MeasureFormatsThenGivesTheWidestLineAndAllLineHeights) {
    int32_t w = 0, h = 0;
    US_MeasureStr(w, h, "%sA\n%c", "AB", 'B');
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 6);
}

TEST_F(PropText, OverlongTextsAreCutToWhatTheCopyHolds) {
    const std::string longtext(1000, 'A');
    int32_t w = 0, h = 0;
    US_MeasureStr(w, h, "%s", longtext.c_str());
    // Only MAXPRINTTEXT characters survive the copy, at 2 columns each; the uncut string would
    // measure 2000.
    EXPECT_EQ(w, 2 * MAXPRINTTEXT);

    PrintX = PrintY = 0;
    US_Print(longtext.c_str());
    EXPECT_EQ(PrintX, 2 * MAXPRINTTEXT);
}

std::vector<std::string> drawn;
// Keeps the text with px and py as the caller left them, which shows that the position is set
// before the hook runs. It draws nothing and does not advance px.
void RecordDraw(const char* s) {
    drawn.push_back(std::string(s) + "@" + std::to_string(px) + "," + std::to_string(py));
}
void MeasureFixed(const char*, int32_t& w, int32_t& h) {
    w = 10;
    h = 4;
}

TEST_F(PropText, PrintGoesThroughTheReplaceableHooks) {
    drawn.clear();
    USL_MeasureString = MeasureFixed;
    USL_DrawString = RecordDraw;
    WindowX = 2;
    PrintX = 5;
    PrintY = 6;
    US_Print("ab\ncd");
    // The hook's height of 4 replaces the font's 3, so the second line is at 6 + 4 = 10, and its
    // width of 10 takes PrintX from 2 to 12.
    EXPECT_EQ(drawn, (std::vector<std::string>{"ab@5,6", "cd@2,10"}));
    EXPECT_EQ(PrintX, 12);
    EXPECT_EQ(ChangedPixels(), 0);
}

}  // namespace
}  // namespace zorv::test
