/*
 * Caches font lumps and proves their glyph tables sound before handing them out, so that drawing
 * code can index them without checks. Both font kinds share one checker, CheckGlyphs, which is
 * told through FontFields where each record keeps its fields. CacheChecked ties the steps
 * together: find the lump, cache it, check the bytes, and only then return them as a font record.
 */
#include "gfx/fonts.h"

#include <cstddef>

#include "base/converters.h"
#include "base/errors.h"
#include "base/wad.h"

namespace zorv {

font_t* smallfont = nullptr;
font_t* tinyfont = nullptr;
font_t* newfont1 = nullptr;
byte* intensitytable = nullptr;

namespace {

// The fields that both font records share, read at their offsets in the lump.
struct FontFields {
    size_t header;
    size_t height;
    size_t width;
    size_t charofs;
};
constexpr FontFields kFontFields = {sizeof(font_t), offsetof(font_t, height),
                                    offsetof(font_t, width), offsetof(font_t, charofs)};
constexpr FontFields kIntensityFontFields = {sizeof(cfont_t), offsetof(cfont_t, height),
                                             offsetof(cfont_t, width), offsetof(cfont_t, charofs)};

// Joins two bytes, low byte first, and sign-extends the result, so FF FF reads as -1. Reading by
// bytes also copes with the odd offsets of the packed intensity record.
int32_t Int16At(std::span<const byte> lump, size_t offset) {
    return static_cast<int16_t>(lump[offset] | lump[offset + 1] << 8);
}

void CheckGlyphs(std::span<const byte> lump, const char* name, const FontFields& fields) {
    // Must come first: the reads below index the header without further tests.
    if (lump.size() < fields.header)
        Error("Font %s is %zu bytes, shorter than its %zu-byte header", name, lump.size(),
              fields.header);
    const int32_t height = Int16At(lump, fields.height);
    if (height < 0) Error("Font %s has a height of %d", name, height);
    for (int32_t slot = 0; slot <= FONTLASTSLOT; slot++) {
        // Widths are signed bytes, so a stored 200 reads as -56 and is rejected.
        const int32_t width = static_cast<int8_t>(lump[fields.width + slot]);
        if (width < 0)
            Error("Font %s: character %d has a width of %d", name, slot + FONTFIRSTCHAR, width);
        const int32_t start = Int16At(lump, fields.charofs + 2 * slot);
        // Glyphs hold width times height bytes. One that starts at 770, 8 wide and 10 high, ends
        // at 850, so the lump needs at least 850 bytes. An empty glyph has no pixels to read, so
        // its offset is not tested.
        const int64_t end = start + int64_t{width} * height;
        if (width > 0 && height > 0 && (start < 0 || end > static_cast<int64_t>(lump.size())))
            Error("Font %s: character %d lies outside the lump", name, slot + FONTFIRSTCHAR);
    }
}

template <typename Record>
Record* CacheChecked(const char* name, int32_t tag, converter_t converter,
                     void (*check)(std::span<const byte>, const char*)) {
    const int32_t lump = W_GetNumForName(name);
    auto* data = W_CacheLumpNum<byte>(lump, tag, converter, 1);
    check(std::span<const byte>(data, static_cast<size_t>(W_LumpLength(lump))), name);
    return reinterpret_cast<Record*>(data);
}

}  // namespace

void CheckFont(std::span<const byte> lump, const char* name) {
    CheckGlyphs(lump, name, kFontFields);
}

void CheckIntensityFont(std::span<const byte> lump, const char* name) {
    CheckGlyphs(lump, name, kIntensityFontFields);
}

font_t* CacheFont(const char* name, int32_t tag) {
    return CacheChecked<font_t>(name, tag, Cvt_font_t, CheckFont);
}

cfont_t* CacheIntensityFont(const char* name, int32_t tag) {
    return CacheChecked<cfont_t>(name, tag, Cvt_cfont_t, CheckIntensityFont);
}

byte* CacheIntensityTable(const char* name, int32_t tag) {
    const int32_t lump = W_GetNumForName(name);
    // The largest index is 255 * 256 + 255 = 65535, so a full-sized table covers every pair of
    // pixel and colour.
    if (W_LumpLength(lump) < INTENSITYTABLESIZE)
        Error("Intensity table %s is %d bytes, shorter than %d", name, W_LumpLength(lump),
              INTENSITYTABLESIZE);
    return W_CacheLumpNum<byte>(lump, tag, CvtNull, 1);
}

}  // namespace zorv
