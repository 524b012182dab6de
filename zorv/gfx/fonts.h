// The two kinds of bitmap font: proportional fonts, whose pixels are palette colours, and
// intensity fonts, whose pixels are brightness levels turned into a colour through the intensity
// table. A font lump is checked once when it is cached, so that the glyph drawers trust it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "base/types.h"

namespace zorv {

constexpr int32_t FONTSLOTS = 256;
// Character c is drawn from slot c - FONTFIRSTCHAR; characters below it have no slot.
constexpr int32_t FONTFIRSTCHAR = 31;
// The highest slot that a character can reach; the slots above it are never read.
constexpr int32_t FONTLASTSLOT = 255 - FONTFIRSTCHAR;

// Proportional font lump. A glyph's pixels start charofs[slot] bytes from the start of the
// lump, column by column, `height` bytes a column; 0 is transparent, any other value a palette
// index.
struct font_t {
    int16_t height;
    int8_t width[FONTSLOTS];
    int16_t charofs[FONTSLOTS];
    // the glyph bytes follow
};
static_assert(offsetof(font_t, width) == 2 && offsetof(font_t, charofs) == 258);
static_assert(sizeof(font_t) == 770);

// Intensity font lump: the same slots and glyph layout after a one-byte colour. Pixel 254 is
// transparent; any other value v is drawn as intensitytable[v * 256 + colour].
struct __attribute__((packed)) cfont_t {
    byte color;
    int16_t height;
    int8_t width[FONTSLOTS];
    int16_t charofs[FONTSLOTS];
    byte pal[768];
    // the glyph bytes follow
};
static_assert(offsetof(cfont_t, height) == 1 && offsetof(cfont_t, width) == 3);
static_assert(offsetof(cfont_t, charofs) == 259 && offsetof(cfont_t, pal) == 771);
static_assert(sizeof(cfont_t) == 1539);

constexpr byte INTENSITY_TRANSPARENT = 254;
constexpr int32_t INTENSITYTABLESIZE = 256 * 256;

// The proportional fonts of the program and the intensity table (256 x 256 bytes: entry
// pixel * 256 + colour is the palette index of an intensity pixel drawn in that colour).
extern font_t* smallfont;
extern font_t* tinyfont;
extern font_t* newfont1;
extern byte* intensitytable;

// The slot of character c, or -1 when the font has none for it.
constexpr int32_t FontSlot(char c) {
    const int32_t code = static_cast<unsigned char>(c);
    return code < FONTFIRSTCHAR ? -1 : code - FONTFIRSTCHAR;
}

// A glyph's width in columns; 0 for a character without a slot.
template <typename Font>
int32_t GlyphWidth(const Font& font, char c) {
    const int32_t slot = FontSlot(c);
    return slot < 0 ? 0 : font.width[slot];
}

// The first column of a glyph that GlyphWidth gave a width for.
template <typename Font>
const byte* GlyphColumns(const Font& font, char c) {
    return reinterpret_cast<const byte*>(&font) + font.charofs[FontSlot(c)];
}

// Fatal, naming the lump, unless the height is not negative and every glyph a character can
// reach has a width of 0 or more and lies inside the lump.
void CheckFont(std::span<const byte> lump, const char* name);
void CheckIntensityFont(std::span<const byte> lump, const char* name);

// Cache a font lump under `tag` and check it.
font_t* CacheFont(const char* name, int32_t tag);
cfont_t* CacheIntensityFont(const char* name, int32_t tag);
// Caches the intensity table; a lump shorter than 256 x 256 bytes is fatal.
byte* CacheIntensityTable(const char* name, int32_t tag);

}  // namespace zorv
