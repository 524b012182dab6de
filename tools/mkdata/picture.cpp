/*
 * Writes a masked picture as columns of posts and reads it back. A lump holds a header of 16-bit
 * fields, a table with one offset for each column, then the posts, each a start row, a length and
 * pixels. The encoder fills the table as it appends columns; the decoder follows it and returns
 * nothing once a bound fails. The lump doesn't say whether it is translucent, so the caller must
 * know.
 */
#include "picture.h"

#include "generators.h"

namespace zorv::mkdata {
namespace {

constexpr uint8_t kEndOfColumn = 255;
constexpr int kMaxRun = 254;

// Low byte first; a negative offset keeps its two's complement bits.
void Put16(Bytes& out, int v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Sign-extends, as placement offsets may be negative.
int Get16(const Bytes& in, size_t at) {
    return static_cast<int16_t>(in[at] | in[at + 1] << 8);
}

}  // namespace

Bytes EncodeFullPatch(const Bitmap& image, PatchPlacement placement,
                      std::optional<int16_t> translevel) {
    Bytes out;
    Put16(out, placement.origsize);
    Put16(out, image.width);
    Put16(out, image.height);
    Put16(out, placement.leftoffset);
    Put16(out, placement.topoffset);
    if (translevel) Put16(out, *translevel);
    const size_t table = out.size();
    // Reserves the table before any post is written, since offsets count from the start of the
    // lump.
    out.resize(table + 2 * image.width);
    for (int x = 0; x < image.width; ++x) {
        const size_t at = out.size();
        out[table + 2 * x] = static_cast<uint8_t>(at);
        out[table + 2 * x + 1] = static_cast<uint8_t>(at >> 8);
        int y = 0;
        while (y < image.height) {
            const uint8_t first = image.At(x, y);
            if (first == kTransparent) {
                ++y;
                continue;
            }
            // A translucent run holds one byte; a row of 255 would end the column, so runs
            // never start there.
            const bool clear = translevel && first == kTranslucent;
            int end = y;
            // A solid column of 255 rows becomes two posts, 254 rows from row 0 and one from row
            // 254.
            while (end < image.height && end - y < kMaxRun && end < kEndOfColumn) {
                const uint8_t p = image.At(x, end);
                if (p == kTransparent || (translevel && (p == kTranslucent) != clear)) break;
                ++end;
            }
            // From here on the run is empty, and y would never advance.
            if (y >= kEndOfColumn) break;
            out.push_back(static_cast<uint8_t>(y));
            out.push_back(static_cast<uint8_t>(end - y));
            if (clear) {
                out.push_back(kTranslucent);
            } else {
                for (int k = y; k < end; ++k) out.push_back(image.At(x, k));
            }
            y = end;
        }
        out.push_back(kEndOfColumn);
    }
    // Offsets only grow, so the final size bounds them all.
    if (out.size() > 0xFFFF) Fatal("A picture too large for its 16-bit column offsets");
    return out;
}

std::optional<DecodedPatch> DecodePatch(const Bytes& lump, bool translucent) {
    const size_t header = translucent ? 12 : 10;
    if (lump.size() < header) return std::nullopt;
    DecodedPatch d;
    d.placement = {Get16(lump, 0), Get16(lump, 6), Get16(lump, 8)};
    const int width = Get16(lump, 2), height = Get16(lump, 4);
    if (width <= 0 || height <= 0 || width > 1024 || height > 1024) return std::nullopt;
    if (translucent) d.translevel = static_cast<int16_t>(Get16(lump, 10));
    if (lump.size() < header + 2 * width) return std::nullopt;
    d.image = Bitmap(width, height);
    for (int x = 0; x < width; ++x) {
        // Undoes the sign extension: bytes 0x00, 0x90 mean 36864, not a negative offset.
        size_t at = static_cast<uint16_t>(Get16(lump, header + 2 * x));
        if (at < header + 2 * width) return std::nullopt;
        // Each post moves `at` forward by two bytes or more, so the walk ends at a 255 or at the
        // lump's end.
        while (true) {
            if (at >= lump.size()) return std::nullopt;
            const int top = lump[at];
            if (top == kEndOfColumn) break;
            if (at + 2 >= lump.size()) return std::nullopt;
            const int length = lump[at + 1];
            // Keeps the writes below inside the bitmap.
            if (top + length > height) return std::nullopt;
            if (translucent && lump[at + 2] == kTranslucent) {
                for (int k = 0; k < length; ++k) d.image.At(x, top + k) = kTranslucent;
                at += 3;
                continue;
            }
            if (at + 2 + length > lump.size()) return std::nullopt;
            for (int k = 0; k < length; ++k) d.image.At(x, top + k) = lump[at + 2 + k];
            at += 2 + length;
        }
    }
    return d;
}

}  // namespace zorv::mkdata
