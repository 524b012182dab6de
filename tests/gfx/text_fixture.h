// Small fonts built in memory and a 320x200 (or wider) frame buffer read back as text, so that a
// test can draw a string and compare what landed with a picture written in characters.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "gfx/fonts.h"
#include "gfx/palette.h"
#include "gfx/resolution.h"
#include "gfx/text.h"
#include "gfx/video.h"
#include "host/host.h"

namespace zorv::test {

// A font lump under construction. Glyphs are given as rows of characters: '.' is transparent,
// any other character c stands for the pixel value `value(c)`.
class FontLump {
public:
    // `intensity` builds a cfont_t lump (transparent 254), otherwise a font_t lump (0).
    FontLump(int16_t height, bool intensity)
        : intensity(intensity),
          height(height),
          bytes(intensity ? sizeof(cfont_t) : sizeof(font_t), 0) {
        Put16(HeightOffset(), height);
    }

    void Glyph(unsigned char c, std::initializer_list<const char*> rows) {
        const int32_t width =
            rows.size() == 0 ? 0 : static_cast<int32_t>(std::strlen(*rows.begin()));
        const int32_t slot = c - FONTFIRSTCHAR;
        bytes[WidthOffset() + slot] = static_cast<uint8_t>(width);
        Put16(CharofsOffset() + 2 * slot, static_cast<int16_t>(bytes.size()));
        for (int32_t col = 0; col < width; col++) {
            for (const char* row : rows) {
                const char p = row[col];
                bytes.push_back(p == '.' ? Transparent() : Value(p));
            }
        }
    }
    // A slot whose width and offset are set by hand, for damaged fonts.
    void RawSlot(unsigned char c, int8_t width, int16_t offset) {
        const int32_t slot = c - FONTFIRSTCHAR;
        bytes[WidthOffset() + slot] = static_cast<uint8_t>(width);
        Put16(CharofsOffset() + 2 * slot, offset);
    }

    // '#' is 7 and '+' is 9 in a proportional font; in an intensity font a digit d is
    // intensity d.
    uint8_t Value(char p) const {
        if (intensity) return static_cast<uint8_t>(p - '0');
        return p == '#' ? 7 : p == '+' ? 9 : 1;
    }
    uint8_t Transparent() const { return intensity ? INTENSITY_TRANSPARENT : 0; }

    std::vector<uint8_t>& Bytes() { return bytes; }
    font_t* Font() { return reinterpret_cast<font_t*>(bytes.data()); }
    cfont_t* IntensityFont() { return reinterpret_cast<cfont_t*>(bytes.data()); }

private:
    size_t HeightOffset() const { return intensity ? offsetof(cfont_t, height) : 0; }
    size_t WidthOffset() const {
        return intensity ? offsetof(cfont_t, width) : offsetof(font_t, width);
    }
    size_t CharofsOffset() const {
        return intensity ? offsetof(cfont_t, charofs) : offsetof(font_t, charofs);
    }
    void Put16(size_t at, int16_t v) {
        bytes[at] = static_cast<uint8_t>(v);
        bytes[at + 1] = static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8);
    }

    bool intensity;
    int16_t height;
    std::vector<uint8_t> bytes;
};

// Sets a mode through the scripted host and clears the buffer to `background`.
inline void SetMode(int32_t width, int32_t height, uint8_t background = 0) {
    host::Reset();
    SetZorvScreenRes(width, height);
    VL_SetVGAPlaneMode();
    std::memset(bufferofs, background, static_cast<size_t>(screensize));
}

inline uint8_t Pixel(int32_t x, int32_t y) {
    return bufferofs[y * linewidth + x];
}

// Rows of the frame buffer from (x, y), w by h, each pixel through `legend`: the character at
// position i of `legend` stands for value `values[i]`; an unlisted value shows as '?'.
inline std::vector<std::string> Region(int32_t x, int32_t y, int32_t w, int32_t h,
                                       const std::string& legend,
                                       const std::vector<uint8_t>& values) {
    std::vector<std::string> rows;
    for (int32_t r = 0; r < h; r++) {
        std::string row;
        for (int32_t c = 0; c < w; c++) {
            const uint8_t v = Pixel(x + c, y + r);
            char shown = '?';
            for (size_t i = 0; i < values.size(); i++)
                if (values[i] == v) shown = legend[i];
            row += shown;
        }
        rows.push_back(row);
    }
    return rows;
}

// The proportional legend: background 0 '.', 7 '#', 9 '+'.
inline std::vector<std::string> PropRegion(int32_t x, int32_t y, int32_t w, int32_t h) {
    return Region(x, y, w, h, ".#+", {0, 7, 9});
}

}  // namespace zorv::test
