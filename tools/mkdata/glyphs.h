// The pixel alphabets that every font and every lettered picture of the data set is drawn
// from: a 3 x 5 capital alphabet for the smallest text and a 5 x 7 one with lower case.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zorv::mkdata {

enum class Alphabet : uint8_t { kTiny, kSmall };

// A glyph as rows of bits, bit (columns - 1 - x) set for a pixel in column x, cut to the
// columns it uses (a space keeps its full width).
struct Glyph {
    int columns = 0;
    std::vector<uint8_t> rows;
    bool Pixel(int x, int y) const { return (rows[y] >> (columns - 1 - x)) & 1; }
};

// Rows of every glyph of the alphabet: 5 or 7.
int AlphabetRows(Alphabet alphabet);
// The glyph of character `code` (32..126, 0x80 and 0x81), or nothing (columns 0).
Glyph GlyphOf(Alphabet alphabet, int code);

// Text laid out in one alphabet: pixel (x, y) is set where a glyph covers it. Glyphs stand one
// column apart and `scale` times their size.
struct Lettering {
    int width = 0, height = 0;
    std::vector<uint8_t> set;  // row by row
    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && set[y * width + x];
    }
};
Lettering Letter(std::string_view text, Alphabet alphabet, int scale = 1);

}  // namespace zorv::mkdata
