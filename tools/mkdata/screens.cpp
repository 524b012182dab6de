/*
 * Turns the painted 2-D pictures into archive lumps, and lumps back into bitmaps for the contact
 * sheets. Writing goes from the picture list through the painter to the encoder that the form
 * selects, so lumps land in list order. Previewing finds a lump by name in the same list, then
 * either decodes its bytes or paints the picture anew.
 */
#include "screens.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "generators.h"
#include "glyphs.h"
#include "materials.h"
#include "palette.h"
#include "picture.h"
#include "screen_art.h"
#include "screen_pictures.h"

namespace zorv::mkdata {
namespace {

Bytes Encode(const Picture& p, const Bitmap& b) {
    switch (p.form) {
        case Form::kPlanar:
            return EncodePlanar(b);
        case Form::kPatch:
        case Form::kIntensity:
            return EncodeScreenPatch(b);
        case Form::kColumns:
            return EncodeColumns(b);
        case Form::kCompressed:
            return EncodeCompressed(b);
        case Form::kPalette:
            return EncodeGamePalette();
        // Width is stored low byte first, but height gets a single byte and so must stay below
        // 256: 288 by 158 gives 0x20, 0x01, 0x9E, and the other five header bytes stay zero.
        case Form::kBoard: {
            Bytes out(8, 0);
            out[0] = static_cast<uint8_t>(b.width), out[1] = static_cast<uint8_t>(b.width >> 8);
            out[2] = static_cast<uint8_t>(b.height);
            const auto columns = ColumnMajor(b);
            out.insert(out.end(), columns.begin(), columns.end());
            return out;
        }
        case Form::kMarker:
            return {};
    }
    return {};
}

// Cuts to eight characters before comparing with a lump name. The cast to unsigned char is needed
// because toupper is undefined for negative values.
std::string Upper(std::string_view s) {
    std::string u(s.substr(0, 8));
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

}  // namespace

void AddScreens(Archive& archive) {
    for (const auto& [name, p] : AllPictures()) {
        if (p.form == Form::kMarker) {
            archive.Marker(name);
            continue;
        }
        archive.Add(name, Encode(p, PaintNamed(name, p)));
    }
}

std::optional<Bitmap> PreviewScreenLump(const Lump& lump) {
    if (auto font = PreviewFont(lump)) return font;
    const Bytes& d = lump.data;
    // the films' backgrounds: a column picture after its size and origin
    if (lump.name.rfind("MV", 0) == 0 && d.size() >= 8) {
        const int w = d[0] | d[1] << 8, h = d[2] | d[3] << 8;
        // The prefix alone is not enough: 320 by 200 must come to exactly 64008 bytes, or the lump
        // goes on to the list below.
        if (d.size() == 8u + static_cast<size_t>(w) * h) {
            Bitmap b(w, h);
            for (int x = 0; x < w; ++x) {
                for (int y = 0; y < h; ++y) b.At(x, y) = d[8 + static_cast<size_t>(x) * h + y];
            }
            return b;
        }
    }
    for (const auto& [name, p] : AllPictures()) {
        if (Upper(name) != lump.name) continue;
        switch (p.form) {
            case Form::kPlanar: {
                // The first byte is a quarter of the width. Plane 1 fills x = 1, 5, 9 and so on
                // through all rows before plane 2 begins.
                Bitmap b(d[0] * 4, d[1]);
                size_t at = 2;
                for (int plane = 0; plane < 4; ++plane) {
                    for (int y = 0; y < b.height; ++y) {
                        for (int x = plane; x < b.width; x += 4) b.At(x, y) = d[at++];
                    }
                }
                return b;
            }
            case Form::kPatch:
            case Form::kIntensity: {
                auto patch = DecodePatch(d, false);
                if (!patch) return std::nullopt;
                if (p.form == Form::kIntensity) {
                    for (uint8_t& c : patch->image.pixels) {
                        // Higher intensities take lower ramp steps: 20 gives step 4, while 9 or
                        // less stops at 15 and 24 or more at 0. Holes are left alone so that they
                        // still show as holes.
                        if (c != kTransparent)
                            c = RampColor(RampId::kTan, std::clamp(24 - c, 0, 15));
                    }
                }
                return patch->image;
            }
            case Form::kCompressed:
            case Form::kBoard:
            case Form::kColumns:
                // Painted again rather than decoded, so the preview shows the painter's output and
                // would not reveal a change in these encoders.
                return PaintNamed(name, p);
            default:
                return std::nullopt;
        }
    }
    return std::nullopt;
}

void AddFontsAndScreens(Archive& archive, const Paths&) {
    // The contact sheets cut the archive into groups by lump position, so the order of these calls
    // decides which sheet a lump falls in.
    AddFonts(archive);
    AddScreens(archive);
    AddMovies(archive);
}

}  // namespace zorv::mkdata
