// The forms in which the screens' pictures are stored: planar pictures, column pictures,
// compressed pictures with their palette, and column-post pictures.
#include "screens.h"

#include <algorithm>

#include "generators.h"
#include "palette.h"

namespace zorv::mkdata {
namespace {

// Low byte first, whatever the host's byte order; bits above the sixteenth are dropped. 320
// becomes 0x40, 0x01.
void Put16(Bytes& out, int v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

}  // namespace

Bytes EncodeGamePalette() {
    Bytes out;
    for (const Rgb& c : GamePalette()) out.insert(out.end(), {c.r, c.g, c.b});
    return out;
}

// A pixel's plane is its column modulo 4, and the four planes follow one another, each row by row.
// A 320 by 16 picture gives 2 header bytes and 4 * 80 * 16 = 5120 pixels.
Bytes EncodePlanar(const Bitmap& image) {
    // The width is stored in fours in one byte, and 1020 / 4 = 255 is the largest that fits.
    if (image.width % 4 != 0 || image.width > 1020 || image.height > 255 || image.width == 0)
        Fatal("A planar picture must be a multiple of 4 wide, at most 1020 by 255");
    Bytes out = {static_cast<uint8_t>(image.width / 4), static_cast<uint8_t>(image.height)};
    for (int plane = 0; plane < 4; ++plane) {
        for (int y = 0; y < image.height; ++y) {
            for (int x = plane; x < image.width; x += 4) out.push_back(image.At(x, y));
        }
    }
    return out;
}

Bytes EncodeColumns(const Bitmap& image) {
    Bytes out;
    Put16(out, image.width);
    Put16(out, image.height);
    Put16(out, 0);
    Put16(out, 0);
    const auto columns = ColumnMajor(image);
    out.insert(out.end(), columns.begin(), columns.end());
    return out;
}

Bytes EncodeCompressed(const Bitmap& image) {
    Bytes out;
    Put16(out, image.width);
    Put16(out, image.height);
    const Bytes pal = EncodeGamePalette();
    out.insert(out.end(), pal.begin(), pal.end());
    // Each row is packed on its own, so a run stops at the row's end.
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* row = &image.pixels[static_cast<size_t>(y) * image.width];
        int x = 0;
        while (x < image.width) {
            int same = 1;
            while (x + same < image.width && same < 128 && row[x + same] == row[x]) ++same;
            if (same >= 3) {
                // Counts 129 to 254 mark a run, 0 to 127 a literal stretch: 5 5 5 7 8 becomes 254
                // 5, then 1 7 8. A pair stays literal, since as a run it saves nothing.
                out.push_back(static_cast<uint8_t>(257 - same));
                out.push_back(row[x]);
                x += same;
                continue;
            }
            // a literal run up to the next run of three
            int n = 0;
            while (x + n < image.width && n < 128) {
                if (x + n + 2 < image.width && row[x + n] == row[x + n + 1] &&
                    row[x + n] == row[x + n + 2])
                    break;
                ++n;
            }
            // n is at least 1 here: a run of three at x was taken above, so the loop can't break
            // at once.
            out.push_back(static_cast<uint8_t>(n - 1));
            out.insert(out.end(), row + x, row + x + n);
            x += n;
        }
    }
    return out;
}

Bytes EncodeScreenPatch(const Bitmap& image, bool keepHoles) {
    constexpr uint8_t kEnd = 255;
    // Keeps each post's first row below 255, the byte that ends a column.
    if (image.height > 254 || image.width <= 0) Fatal("A post picture taller than 254 rows");
    Bytes out;
    Put16(out, std::max(image.width, image.height));  // origsize
    Put16(out, image.width);
    Put16(out, image.height);
    Put16(out, 0);
    Put16(out, 0);
    // Offsets count from the start of the output, header included. A full 320 by 200 picture with
    // no shared columns starts its last one at 650 + 319 * 203 = 65407, just inside 16 bits.
    const size_t table = out.size();
    out.resize(table + 2 * image.width);
    std::vector<std::pair<Bytes, size_t>> seen;
    for (int x = 0; x < image.width; ++x) {
        Bytes column;
        for (int y = 0; y < image.height;) {
            const bool hole = keepHoles && image.At(x, y) == kTransparent;
            if (hole) {
                ++y;
                continue;
            }
            int end = y;
            while (end < image.height && !(keepHoles && image.At(x, end) == kTransparent)) ++end;
            column.push_back(static_cast<uint8_t>(y));
            column.push_back(static_cast<uint8_t>(end - y));
            for (int k = y; k < end; ++k) column.push_back(image.At(x, k));
            y = end;
        }
        // A column made of holes alone is just this byte.
        column.push_back(kEnd);
        size_t at = out.size();
        const auto same = std::find_if(seen.begin(), seen.end(),
                                       [&](const auto& s) { return s.first == column; });
        if (same != seen.end()) {
            at = same->second;
        } else {
            out.insert(out.end(), column.begin(), column.end());
            // Remembering the first 64 distinct columns bounds the search; a repeat of a later one
            // is stored again.
            if (seen.size() < 64) seen.emplace_back(column, at);
        }
        if (at > 0xFFFF) Fatal("A post picture too large for its 16-bit column offsets");
        out[table + 2 * x] = static_cast<uint8_t>(at);
        out[table + 2 * x + 1] = static_cast<uint8_t>(at >> 8);
    }
    return out;
}

}  // namespace zorv::mkdata
