#include <algorithm>
#include <cctype>
#include <string>

#include "generators.h"
#include "glyphs.h"
#include "palette.h"
#include "screens.h"

namespace zorv::mkdata {
namespace {

constexpr int kSlots = 256;
constexpr int kFirstChar = 31;  // character c is drawn from slot c - 31
constexpr size_t kPlainHeader = 2 + kSlots + 2 * kSlots;
constexpr size_t kIntensityHeader = 1 + kPlainHeader + 768;
constexpr uint8_t kPlainHole = 0;
constexpr uint8_t kIntensityHole = 254;

// A font's look. A plain font's pixels are palette entries: the face shades from `top` to
// `bottom` of its ramp. An intensity font's pixels are intensities, from `top` to `bottom`.
struct FontLook {
    const char* name;
    bool intensity;
    Alphabet alphabet;
    int scale;
    bool bold;    // each stroke one column wider
    bool shadow;  // a dark copy one pixel right and down
    RampId ramp;  // plain fonts
    int top, bottom;
    uint8_t color = 0;  // intensity fonts: the colour stored in the lump
    int face = 0;       // rows of ink, when fewer than the line: the rest is the gap below
};

constexpr FontLook kFonts[] = {
    // the status bar's names, code names, the kill row
    {"tinyfont", false, Alphabet::kTiny, 1, false, false, RampId::kGold, 1, 4},
    // most text of the program: screens, tallies, messages on the play screen
    {"smallfont", false, Alphabet::kSmall, 1, false, true, RampId::kGold, 0, 6},
    // page titles and the save page's lines
    {"newfnt1", false, Alphabet::kSmall, 1, true, true, RampId::kTan, 0, 7},
    // menu fonts, line heights 6, 7, 9 and 14, and the message font
    {"itnyfont", true, Alphabet::kTiny, 1, false, false, RampId::kGrey, 19, 14, kMenuText},
    {"ifnt", true, Alphabet::kSmall, 1, false, false, RampId::kGrey, 20, 13, kMenuText},
    {"sifont", true, Alphabet::kSmall, 1, false, true, RampId::kGrey, 21, 13, kMenuText},
    {"lifont", true, Alphabet::kSmall, 2, false, false, RampId::kGrey, 22, 12, kMenuText, 12},
};

constexpr int kShadowIntensity = 3;

int Rows(const FontLook& look) {
    return AlphabetRows(look.alphabet) * look.scale + (look.shadow ? 1 : 0);
}

// One glyph as columns of `Rows` pixels; empty for a character without one.
struct GlyphColumns {
    int width = 0;
    std::vector<uint8_t> pixels;  // column by column
};

GlyphColumns Draw(const FontLook& look, int code) {
    const Glyph glyph = GlyphOf(look.alphabet, code);
    if (glyph.columns == 0) return {};
    const int rows = Rows(look), full = AlphabetRows(look.alphabet) * look.scale;
    const int face = look.face > 0 ? look.face : full;
    const bool space = code == ' ';
    const int ink = space ? 0 : glyph.columns * look.scale + (look.bold ? 1 : 0);
    GlyphColumns out;
    out.width = space ? (look.alphabet == Alphabet::kTiny ? 3 : 4) * look.scale : ink + 1;
    const uint8_t hole = look.intensity ? kIntensityHole : kPlainHole;
    out.pixels.assign(static_cast<size_t>(out.width) * rows, hole);
    if (space) return out;
    auto inked = [&](int x, int y) {
        if (y < 0 || y >= face || x < 0) return false;
        for (int b = 0; b <= (look.bold ? 1 : 0); ++b) {
            const int gx = (x - b) / look.scale;
            const int gy = y * full / face / look.scale;
            if (x - b >= 0 && gx < glyph.columns && glyph.Pixel(gx, gy)) return true;
        }
        return false;
    };
    for (int x = 0; x < out.width; ++x) {
        for (int y = 0; y < rows; ++y) {
            uint8_t& p = out.pixels[static_cast<size_t>(x) * rows + y];
            if (inked(x, y)) {
                const int step = look.top + (look.bottom - look.top) * y / std::max(1, face - 1);
                p = look.intensity ? static_cast<uint8_t>(step) : RampColor(look.ramp, step);
            } else if (look.shadow && inked(x - 1, y - 1)) {
                p = look.intensity ? kShadowIntensity : RampColor(RampId::kSlate, 15);
            }
        }
    }
    return out;
}

void Put16(Bytes& out, size_t at, int v) {
    out[at] = static_cast<uint8_t>(v);
    out[at + 1] = static_cast<uint8_t>(v >> 8);
}

Bytes MakeFont(const FontLook& look) {
    const size_t header = look.intensity ? kIntensityHeader : kPlainHeader;
    const size_t fields = look.intensity ? 1 : 0;  // the colour byte comes first
    Bytes out(header, 0);
    if (look.intensity) {
        out[0] = look.color;
        const auto& pal = GamePalette();
        for (int i = 0; i < 256; ++i) {
            out[kIntensityHeader - 768 + 3 * i] = pal[i].r;
            out[kIntensityHeader - 768 + 3 * i + 1] = pal[i].g;
            out[kIntensityHeader - 768 + 3 * i + 2] = pal[i].b;
        }
    }
    Put16(out, fields, Rows(look));
    for (int slot = 0; slot < kSlots; ++slot) {
        const GlyphColumns g =
            slot + kFirstChar < 256 ? Draw(look, slot + kFirstChar) : GlyphColumns{};
        out[fields + 2 + slot] = static_cast<uint8_t>(g.width);
        Put16(out, fields + 2 + kSlots + 2 * slot, static_cast<int>(header));
        if (g.width == 0) continue;
        Put16(out, fields + 2 + kSlots + 2 * slot, static_cast<int>(out.size()));
        out.insert(out.end(), g.pixels.begin(), g.pixels.end());
    }
    if (out.size() > 0x7FFF) Fatal(std::string("Font ") + look.name + " outgrows its offsets");
    return out;
}

}  // namespace

void AddFonts(Archive& archive) {
    for (const FontLook& look : kFonts) archive.Add(look.name, MakeFont(look));
}

// Two lines of sample text on a dark ground, intensities shown in grey.
std::optional<Bitmap> PreviewFont(const Lump& lump) {
    const FontLook* look = nullptr;
    for (const FontLook& f : kFonts) {
        std::string upper = std::string(f.name).substr(0, 8);
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (upper == lump.name) look = &f;
    }
    if (look == nullptr) return std::nullopt;
    const Bytes& d = lump.data;
    const size_t fields = look->intensity ? 1 : 0;
    const int rows = d[fields] | d[fields + 1] << 8;
    const char* lines[] = {"THE QUICK BROWN FOX 0123456789 \x80\x81",
                           "jumps over the lazy dog: ,.;!?'\"()+-/%&"};
    auto advance = [&](char c) {
        return d[fields + 2 + static_cast<unsigned char>(c) - kFirstChar];
    };
    int widest = 0;
    for (const char* line : lines) {
        int w = 0;
        for (const char* s = line; *s != 0; ++s) w += advance(*s);
        widest = std::max(widest, w);
    }
    Bitmap image(std::max(320, widest + 4), 2 * (rows + 3) + 2, RampColor(RampId::kNight, 4));
    for (int line = 0; line < 2; ++line) {
        int x = 2;
        for (const char* s = lines[line]; *s != 0; ++s) {
            const int slot = static_cast<unsigned char>(*s) - kFirstChar;
            const int width = advance(*s);
            const int start = d[fields + 2 + kSlots + 2 * slot] | d[fields + 3 + kSlots + 2 * slot]
                                                                      << 8;
            for (int cx = 0; cx < width && x + cx < image.width; ++cx) {
                for (int y = 0; y < rows; ++y) {
                    const uint8_t v = d[start + cx * rows + y];
                    if (v == (look->intensity ? kIntensityHole : kPlainHole)) continue;
                    image.At(x + cx, 2 + line * (rows + 3) + y) =
                        look->intensity ? RampColor(RampId::kGrey, 15 - std::min(15, v * 2 / 3))
                                        : v;
                }
            }
            x += width;
        }
    }
    return image;
}

}  // namespace zorv::mkdata
