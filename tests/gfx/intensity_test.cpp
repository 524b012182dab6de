/*
 * Draws text in an intensity font and reads the pixels back to check shading, doubling, clipping
 * and the colour escapes. The shade table adds intensity to colour, so the expected pixels can be
 * worked out by hand. The fixture installs its own font and table in the globals that the drawing
 * code uses, and the escape tests build on it with one-pixel glyphs.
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

// Entry v * 256 + c of the table is c + v, so that a drawn pixel tells both.
std::vector<uint8_t> SumTable() {
    std::vector<uint8_t> table(INTENSITYTABLESIZE);
    // With intensity 3 and colour 100 the entry is 103. Sums above 255 wrap round to stay within a
    // byte.
    for (int32_t v = 0; v < 256; v++)
        for (int32_t c = 0; c < 256; c++) table[v * 256 + c] = static_cast<uint8_t>(c + v);
    return table;
}

class IntensityText : public ::testing::Test {
protected:
    void SetUp() override {
        lump.Glyph('a', {"12", "3."});
        IFont = lump.IntensityFont();
        intensitytable = table.data();
    }
    void TearDown() override {
        // The table belongs to the fixture and is destroyed with it, so the globals are cleared
        // first.
        IFont = nullptr;
        intensitytable = nullptr;
    }

    FontLump lump{2, true};
    std::vector<uint8_t> table = SumTable();
};

TEST_F(IntensityText, GlyphPixelsAreShadesOfTheFontColour) {
    SetMode(320, 200);
    DrawIntensityString(5, 5, "a", 100);
    EXPECT_EQ(Pixel(5, 5), 101);
    EXPECT_EQ(Pixel(6, 5), 102);
    EXPECT_EQ(Pixel(5, 6), 103);
    EXPECT_EQ(Pixel(6, 6), 0);  // 254 is transparent
    EXPECT_EQ(px, 7);
    EXPECT_EQ(fontcolor, 100);
    EXPECT_EQ(GetIntensityColor(3), 103);

    int32_t w = 0, h = 0;
    // Each glyph is two pixels wide, and the character 1 adds nothing to the width.
    VW_MeasureIntensityPropString("aa\x01", w, h);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 2);
}

TEST_F(IntensityText, WideScreenWithoutStretchDoublesEveryPixel) {
    SetMode(640, 480);
    DisableScreenStretch();
    DrawIntensityString(5, 5, "a", 100);
    // Region shows each listed colour as the character at the same place in the string: 0 as a
    // dot, 101 as 1.
    EXPECT_EQ(Region(5, 5, 5, 5, ".123", {0, 101, 102, 103}),
              (Rows{"1122.", "1122.", "33...", "33...", "....."}));
    // The pen moves by the doubled width, 5 + 2 * 2.
    EXPECT_EQ(px, 9);
}

TEST_F(IntensityText, WideScreenInStretchModeDrawsOnePixelAPixel) {
    SetMode(640, 480);
    // SetMode leaves stretching on at this width, and the rest of the test means nothing without
    // it.
    ASSERT_TRUE(StretchScreen);
    DrawIntensityString(5, 5, "a", 100);
    EXPECT_EQ(Region(5, 5, 3, 3, ".123", {0, 101, 102, 103}), (Rows{"12.", "3..", "..."}));
}

TEST_F(IntensityText, DoubledGlyphIsClippedAtTheEdge) {
    SetMode(640, 480);
    DisableScreenStretch();
    // The doubled glyph is 4 x 4 pixels, of which three columns and two rows fit. Without
    // clipping, the fourth pixel of row 478 would appear at column 0 of row 479.
    DrawIntensityString(637, 478, "a", 100);
    EXPECT_EQ(Region(637, 478, 3, 2, ".123", {0, 101, 102, 103}), (Rows{"112", "112"}));
    EXPECT_EQ(Pixel(0, 479), 0);
}

TEST_F(IntensityText, ColourOutsideTheTableIsFatal) {
    SetMode(320, 200);
    // A row of the table has 256 entries, so 255 is the last colour.
    EXPECT_FATAL(DrawIntensityString(0, 0, "a", 256), "Intensity Color out of range");
    EXPECT_FATAL(DrawIntensityString(0, 0, "a", -1), "Intensity Color out of range");
}

// Escapes: every printable character is one pixel of intensity 1, so a drawn text becomes a
// row of colours. The text starts in colour 50 (shown 'b'); egacolor[d] is 100 + d (shown as
// the hex digit d).
class ColourEscapes : public IntensityText {
protected:
    void SetUp() override {
        IntensityText::SetUp();
        SetMode(320, 200);
        for (int c = ' '; c <= '~'; c++) lump.Glyph(static_cast<unsigned char>(c), {"1"});
        // The font is fetched again once the printable glyphs have been added to the lump.
        IFont = lump.IntensityFont();
        for (int d = 0; d < 16; d++) egacolor[d] = static_cast<uint8_t>(100 + d);
    }
    std::string Drawn() {
        std::string shown;
        // Text is read up to the first empty pixel. Spaces are drawn as a pixel too, so they do
        // not end it. Taking 1 off undoes the glyph's intensity.
        for (int32_t x = 0; x < 320 && Pixel(x, 0) != 0; x++) {
            const int32_t color = Pixel(x, 0) - 1;
            shown += color == 50 ? 'b' : "0123456789abcdef"[color - 100];
        }
        return shown;
    }
};

TEST_F(ColourEscapes, EscapesSetTheColourAndAreNotDrawn) {
    struct Case {
        const char* text;
        const char* drawn;
        int32_t endcolor;
    };
    // Some escapes hold for one word: in the second row the space after Silver is already back in
    // colour 50. The \N form takes a hex digit and lasts beyond spaces and the end of the text, so
    // \nE leaves 114 behind.
    const Case cases[] = {
        {"AutoRun is \\cON", "bbbbbbbbbbbcc", 50},
        {"You got the \\FSilver key.", "bbbbbbbbbbbbffffffbbbbb", 50},
        {"(\\FY\\O/\\EN\\O)", "bfbeb", 50},
        {"\\N4ab \\nEc", "444e", 114},
        {"\\Xa\\yb\\Zc", "4e2", 102},
        {"a\\Fbc\\O d", "bffbb", 50},
        {"a`b c", "bbbb", 50},
        {"\\qz\\N", "bb", 50},
        {"end\\", "bbb", 50},
    };
    for (const Case& c : cases) {
        // A longer text from the previous row would otherwise show through after the end of a
        // shorter one.
        std::memset(bufferofs, 0, static_cast<size_t>(screensize));
        fontcolor = oldfontcolor = 50;
        highlight = false;
        DrawIString(0, 0, c.text, 0);
        EXPECT_EQ(Drawn(), c.drawn) << c.text;
        EXPECT_EQ(fontcolor, c.endcolor) << c.text;
        EXPECT_FALSE(highlight) << c.text;
    }
}

TEST_F(ColourEscapes, RawFlagDrawsTheEscapesToo) {
    fontcolor = oldfontcolor = 50;
    DrawIString(0, 0, "\\cON", ISTRING_RAW);
    // All four characters, backslash included, are drawn in the starting colour.
    EXPECT_EQ(Drawn(), "bbbb");
}

}  // namespace
}  // namespace zorv::test
