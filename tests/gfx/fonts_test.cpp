/*
 * Checks that damaged fonts and tables are refused with a message naming the lump, and that a text
 * window is framed and filled correctly. The first tests hand font bytes directly to the checkers,
 * while the later ones write an archive and go through the caching calls. Each kind of damage is
 * applied to a font that would otherwise pass, so the message can only come from that damage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/wad.h"
#include "base/zone.h"
#include "gfx/fonts.h"
#include "gfx/text.h"
#include "support/fatal.h"
#include "support/test_archive.h"
#include "text_fixture.h"

namespace zorv::test {
namespace {

// Both glyphs are three rows high; A is two pixels wide and B one. The flag picks the layout of an
// intensity font.
FontLump GoodFont(bool intensity) {
    FontLump lump(3, intensity);
    lump.Glyph('A', {"11", "11", "11"});
    lump.Glyph('B', {"1", "1", "1"});
    return lump;
}

TEST(FontCheck, SoundFontsPass) {
    FontLump font = GoodFont(false);
    CheckFont(font.Bytes(), "good");
    FontLump ifont = GoodFont(true);
    CheckIntensityFont(ifont.Bytes(), "good");
}

TEST(FontCheck, DamagedFontsAreFatalAndNamed) {
    struct Case {
        const char* what;
        void (*damage)(FontLump&);
        const char* message;
    };
    // Byte 1 is the high half of the height, so 0xFF turns 3 into -253. A needs 2 x 3 = 6 bytes,
    // so an offset 5 bytes before the end is too late by just one byte.
    const Case cases[] = {
        {"negative height", [](FontLump& f) { f.Bytes()[1] = 0xFF; }, "height of -"},
        {"glyph past the end",
         [](FontLump& f) { f.RawSlot('A', 2, static_cast<int16_t>(f.Bytes().size() - 5)); },
         "character 65 lies outside"},
        {"glyph before the start", [](FontLump& f) { f.RawSlot('B', 1, -4); },
         "character 66 lies outside"},
        {"negative width", [](FontLump& f) { f.RawSlot(0xFF, -1, 0); },
         "character 255 has a width of -1"},
        {"short header", [](FontLump& f) { f.Bytes().resize(600); }, "shorter than its"},
    };
    for (const Case& c : cases) {
        // The damage is written into the lump, so every case starts from a new font.
        FontLump font = GoodFont(false);
        c.damage(font);
        EXPECT_FATAL(CheckFont(font.Bytes(), "smallfont"),
                     std::string("Font smallfont.*") + c.message)
            << c.what;
    }
}

TEST(FontCheck, IntensityFontGlyphsAreCheckedAtTheirOwnOffsets) {
    FontLump font = GoodFont(true);
    font.RawSlot('A', 2, static_cast<int16_t>(font.Bytes().size() - 5));
    EXPECT_FATAL(CheckIntensityFont(font.Bytes(), "ifnt"), "Font ifnt.*character 65 lies outside");
}

std::vector<uint8_t> SolidPicture(uint8_t value) {
    // The width byte counts groups of four pixels, so 2 stands for 8 columns, while the height
    // byte counts rows.
    std::vector<uint8_t> pic = {2, 8};  // 8 x 8 pixels
    pic.resize(2 + 64, value);
    return pic;
}

class FontLumps : public ArchiveTest {};

TEST_F(FontLumps, FontsAndTheTableAreCheckedWhenCached) {
    FontLump bad = GoodFont(false);
    bad.RawSlot('A', 2, static_cast<int16_t>(bad.Bytes().size()));
    // Lump names here are upper case and at most eight letters long. The lower-case nine-letter
    // name used below must still find SMALLFON.
    W_InitFile(dir.WriteArchive("fonts.wad", {{"SMALLFON", GoodFont(false).Bytes()},
                                              {"IFNT", GoodFont(true).Bytes()},
                                              {"BADFONT", bad.Bytes()},
                                              {"MENUCMAP", std::vector<uint8_t>(65535)}})
                   .c_str());
    const font_t* font = CacheFont("smallfont", PU_STATIC);
    EXPECT_EQ(font->height, 3);
    // The width table starts at FONTFIRSTCHAR, so a character code has to be shifted before
    // indexing.
    EXPECT_EQ(font->width['A' - FONTFIRSTCHAR], 2);
    EXPECT_EQ(CacheIntensityFont("ifnt", PU_CACHE)->height, 3);
    EXPECT_FATAL(CacheFont("badfont", PU_CACHE), "Font badfont: character 65 lies outside");
    // A full table has 256 x 256 = 65536 entries, and this one is a single byte short.
    EXPECT_FATAL(CacheIntensityTable("menucmap", PU_STATIC), "menucmap is 65535 bytes");
}

TEST_F(FontLumps, WindowIsFramedInCellsAroundAFilledInside) {
    std::vector<TestLump> lumps;
    // Each picture is filled with its own number, so a pixel on the screen tells which picture was
    // drawn there.
    for (uint8_t i = 1; i <= 9; i++)
        lumps.push_back({"WINDOW" + std::to_string(i), SolidPicture(i)});
    W_InitFile(dir.WriteArchive("window.wad", lumps).c_str());
    SetMode(320, 200);

    // Arguments are in cells of 8 pixels and describe the inside. The frame adds one cell on every
    // side, so it begins at pixel 0 and covers 4 x 3 cells.
    US_DrawWindow(1, 1, 2, 1);
    EXPECT_EQ(WindowX, 8);
    EXPECT_EQ(WindowY, 8);
    EXPECT_EQ(WindowW, 16);
    EXPECT_EQ(WindowH, 8);
    EXPECT_EQ(PrintX, 8);
    EXPECT_EQ(PrintY, 8);
    // One sample from each 8 x 8 cell of the 4 x 3 cells that the window covers.
    std::vector<std::string> cells;
    for (int32_t cy = 0; cy < 3; cy++) {
        std::string row;
        for (int32_t cx = 0; cx < 4; cx++) {
            const uint8_t v = Pixel(cx * 8 + 3, cy * 8 + 3);
            // Colour 13 is the fill of the inside and is shown as D, since it does not fit in one
            // digit.
            row += v == 13 ? 'D' : static_cast<char>('0' + v);
        }
        cells.push_back(row);
    }
    EXPECT_EQ(cells, (std::vector<std::string>{"1223", "4DD6", "7889"}));
    // Column 32 and row 24 are the first ones beyond the frame and must stay untouched.
    EXPECT_EQ(Pixel(32, 3), 0);
    EXPECT_EQ(Pixel(3, 24), 0);

    US_CenterWindow(2, 1);
    // The screen has 40 x 25 cells: (40 - 2) / 2 = 19, and (25 - 1) / 2 = 12 rounded down.
    EXPECT_EQ(WindowX, 19 * 8);
    EXPECT_EQ(WindowY, 12 * 8);
}

}  // namespace
}  // namespace zorv::test
