/*
 * Checks the two screenshot encoders byte by byte and the choice of a free file name. The expected
 * sizes and offsets are worked out from the PCX and LBM layouts, using small made-up pictures and
 * a six-bit palette.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "base/paths.h"
#include "game/screenshots.h"
#include "support/test_archive.h"

namespace zorv::test {
namespace {

std::vector<byte> Palette() {
    std::vector<byte> pal(768);
    // Values stay within 0 to 63, the six-bit range that the encoders scale by 4 when they write
    // the palette.
    for (int i = 0; i < 768; i++) pal[i] = static_cast<byte>(i % 64);
    return pal;
}

std::vector<byte> Coded(std::vector<byte> row) {
    std::vector<byte> out;
    PutBytes(row, out);
    return out;
}

TEST(PcxRows, RunsAndHighBytesAreCodedAsPublished) {
    struct Case {
        std::vector<byte> row;
        std::vector<byte> coded;
    };
    // In PCX a byte of 0xC0 or more is a run count, with the count in its low six bits, so a run
    // holds at most 63. For the same reason a single 200 needs the prefix 0xC1, while 0xBF can
    // stand alone.
    const std::vector<byte> run64(64, 7);
    const std::vector<byte> run2high(2, 0xC5);
    const Case cases[] = {
        {run64, {0xFF, 7, 7}},  // 63, then the one left over
        {{200}, {0xC1, 200}},     {{0xBF}, {0xBF}},
        {run2high, {0xC2, 0xC5}}, {{1, 2, 2, 3}, {1, 0xC2, 2, 3}},
    };
    for (const Case& c : cases) EXPECT_EQ(Coded(c.row), c.coded);
}

TEST(PcxFile, BusyPictureOfHighColoursIsCodedWhole) {
    // Every pixel differs from its neighbour and is 0xC0 or above: two bytes a pixel, more
    // than the picture's own size.
    const int w = 320, h = 200;
    std::vector<byte> pixels(w * h);
    for (int i = 0; i < w * h; i++) pixels[i] = static_cast<byte>(0xC0 + (i & 1));
    const auto pal = Palette();
    const auto file = EncodePCX(pixels, w, h, pal);
    // The header takes 128 bytes, the pixels 128000, the palette marker 1 and the palette 768.
    ASSERT_EQ(file.size(), size_t(128 + 2 * w * h + 1 + 768));
    EXPECT_EQ(file[0], 10);
    EXPECT_EQ(file[1], 5);
    // The header stores the last column and row, not the size, low byte first: 319 and 199.
    EXPECT_EQ(file[8] | file[9] << 8, w - 1);
    EXPECT_EQ(file[10] | file[11] << 8, h - 1);
    EXPECT_EQ(file[66] | file[67] << 8, w);
    EXPECT_EQ(file[file.size() - 769], 12);
    EXPECT_EQ(file[file.size() - 768 + 5], pal[5] * 4);
    EXPECT_EQ(file[128], 0xC1);
    EXPECT_EQ(file[129], 0xC0);
}

TEST(LbmFile, HasPublishedLayoutAndLength) {
    const int w = 320, h = 200;
    std::vector<byte> pixels(w * h, 3);
    pixels[0] = 9;
    const auto file = EncodeLBM(pixels, w, h, Palette());
    // Pixels begin at 824, and 824 + 64000 = 64824. The FORM length leaves out its own 8-byte
    // header, which gives 64816.
    ASSERT_EQ(file.size(), 64824u);
    const uint32_t form = file[4] << 24 | file[5] << 16 | file[6] << 8 | file[7];
    EXPECT_EQ(form, 64816u);
    EXPECT_EQ(std::string(file.begin() + 8, file.begin() + 16), "PBM BMHD");
    EXPECT_EQ(file[20] << 8 | file[21], w);
    // The palette starts at 48 and fills 768 bytes, so the BODY tag sits at 816 and its length at
    // 820.
    EXPECT_EQ(std::string(file.begin() + 816, file.begin() + 820), "BODY");
    EXPECT_EQ(file[824], 9);
    EXPECT_EQ(file[48 + 3], 4 * (3 % 64));
}

TEST(LbmFile, OddBodyIsPadded) {
    std::vector<byte> pixels(3 * 3, 1);
    const auto file = EncodeLBM(pixels, 3, 3, Palette());
    // Nine pixel bytes are an odd count, and IFF chunks are padded to an even length with a zero.
    EXPECT_EQ(file.size(), 824u + 9 + 1);
    EXPECT_EQ(file.back(), 0);
}

TEST(ScreenshotNames, TakeTheFirstFreeNumberPerFormat) {
    TempDir dir;
    std::snprintf(VelmarPath, sizeof VelmarPath, "%s", dir.Path("").c_str());
    const std::vector<byte> none;
    dir.Write("zorv0000.pcx", none);
    dir.Write("zorv0001.pcx", none);
    GetFileName(false);
    EXPECT_STREQ(savename, "zorv0002.pcx");
    // Numbers are counted for each extension separately, so the two PCX files do not use up 0000
    // for LBM.
    GetFileName(true);
    EXPECT_STREQ(savename, "zorv0000.lbm");
    // The temporary directory goes away with this test, so the global path must not keep naming
    // it.
    std::snprintf(VelmarPath, sizeof VelmarPath, "./");
}

}  // namespace
}  // namespace zorv::test
