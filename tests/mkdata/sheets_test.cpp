// Contact sheets: a group of pictures laid out in one PNG image that any viewer can show.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "generators.h"
#include "palette.h"
#include "support/test_archive.h"

namespace zorv::mkdata {
namespace {

uint32_t BigEndian(const Bytes& b, size_t at) {
    return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3];
}

// The image rows of a PNG whose zlib stream is stored blocks, as the sheets write it.
Bytes StoredRows(const Bytes& png) {
    Bytes stream;
    for (size_t at = 8; at + 8 <= png.size();) {
        const uint32_t length = BigEndian(png, at);
        if (std::string(png.begin() + at + 4, png.begin() + at + 8) == "IDAT") {
            stream.insert(stream.end(), png.begin() + at + 8, png.begin() + at + 8 + length);
        }
        at += 12 + length;
    }
    Bytes rows;
    size_t at = 2;  // past the zlib header
    for (bool last = false; !last;) {
        last = stream.at(at) & 1;
        const size_t n = stream.at(at + 1) | stream.at(at + 2) << 8;
        EXPECT_EQ(n ^ 0xFFFF, static_cast<size_t>(stream.at(at + 3) | stream.at(at + 4) << 8));
        rows.insert(rows.end(), stream.begin() + at + 5, stream.begin() + at + 5 + n);
        at += 5 + n;
    }
    return rows;
}

TEST(ContactSheets, ShowEachWallInItsPaletteColours) {
    Archive archive;
    archive.Marker("WALLSTRT");
    archive.Add("STONE1", Bytes(64 * 64, 5));
    archive.Add("STONE2", Bytes(64 * 64, 48));
    archive.Add("RAMDOOR1", Bytes(64 * 64, 0));
    test::TempDir dir;
    WriteSheets(archive, dir.Path(""));

    std::ifstream in(dir.Path("walls.png"), std::ios::binary);
    const Bytes png{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    const uint32_t width = BigEndian(png, 16), height = BigEndian(png, 20);
    const Bytes rows = StoredRows(png);
    ASSERT_EQ(rows.size(), (width * 3 + 1) * height);
    // Two walls side by side, the first at the sheet's margin, the second after a gap.
    auto pixel = [&](int x, int y) {
        const size_t at = y * (width * 3 + 1) + 1 + x * 3;
        return Rgb{rows[at], rows[at + 1], rows[at + 2]};
    };
    const Rgb first = pixel(10, 10), second = pixel(200, 10);
    const auto& pal = GamePalette();
    EXPECT_EQ(first.r, pal[5].r);
    EXPECT_EQ(first.g, pal[5].g);
    EXPECT_EQ(second.r, pal[48].r);
    EXPECT_EQ(second.b, pal[48].b);
}

}  // namespace
}  // namespace zorv::mkdata
