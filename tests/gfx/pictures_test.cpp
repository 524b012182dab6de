/*
 * Builds planar and run-length coded pictures byte by byte, draws them, and compares the buffer
 * with values worked out by hand. PicBytes and LbmBytes produce the lumps, while AsPic and Decode
 * hand their bytes to the drawing code. A test sets a mode before it fills or draws, since the
 * mode lays out the buffer, and fills again before the next count of changed pixels. XYPicTest
 * instead goes through an archive on disk, because the routine it exercises takes a lump number
 * and checks the lump's length.
 */
#include "gfx/pictures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/wad.h"
#include "gfx_fixture.h"
#include "platform/platform.h"
#include "support/fatal.h"
#include "support/test_archive.h"

namespace zorv::test {
namespace {

// A planar picture of 4 x width by height pixels whose pixel (x, y) is pixel(x, y).
template <typename Pixel>
std::vector<byte> PicBytes(int width, int height, Pixel pixel) {
    // The two header bytes hold the width in units of 4 pixels and the height in rows, so a lump
    // is 2 + 4 x width x height bytes long. Neither may exceed 255.
    std::vector<byte> bytes = {byte(width), byte(height)};
    // Planes are stored one after another: byte k of a row in plane p is column p + 4 x k. With
    // width 2, plane 1 holds columns 1 and 5.
    for (int plane = 0; plane < 4; plane++)
        for (int y = 0; y < height; y++)
            for (int k = 0; k < width; k++) bytes.push_back(pixel(plane + 4 * k, y));
    return bytes;
}

const pic_t* AsPic(const std::vector<byte>& bytes) {
    // The result points into the vector, so the vector must outlive it and must not grow
    // meanwhile.
    return reinterpret_cast<const pic_t*>(bytes.data());
}

using PictureTest = GfxTest;

TEST_F(PictureTest, PlanesFillEveryFourthColumn) {
    SetPlainMode(640, 480);
    Fill(0);
    const byte tiny[] = {10, 11, 12, 13};
    VL_MemToScreen(tiny, 1, 1, 0, 0);
    EXPECT_EQ(At(0, 0), 10);
    EXPECT_EQ(At(1, 0), 11);
    EXPECT_EQ(At(2, 0), 12);
    EXPECT_EQ(At(3, 0), 13);
    EXPECT_EQ(Changed(0), 4);

    // Values run from 1 to 24 without repeating, so a swapped plane or row shows up as a wrong
    // number, and none equals the cleared background.
    const auto pic = PicBytes(2, 3, [](int x, int y) { return byte(1 + x + 8 * y); });
    VL_MemToScreen(AsPic(pic)->data, 2, 3, 100, 50);
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 8; x++) EXPECT_EQ(At(100 + x, 50 + y), 1 + x + 8 * y);
}

TEST_F(PictureTest, ClippedFormLeavesValue255Transparent) {
    SetPlainMode(640, 480);
    Fill(7);
    // The 0 in the third place must be drawn over the 7: here 255 is the transparent value, not 0.
    const byte pixels[] = {255, 254, 0, 255};
    VL_MemToScreenClipped(pixels, 1, 1, 10, 10);
    EXPECT_EQ(At(10, 10), 7);
    EXPECT_EQ(At(11, 10), 254);
    EXPECT_EQ(At(12, 10), 0);
    EXPECT_EQ(At(13, 10), 7);
}

TEST_F(PictureTest, PicturesAcrossTheEdgesDrawOnlyWhatIsInside) {
    SetPlainMode(640, 480);
    const auto pic = PicBytes(2, 4, [](int x, int y) { return byte(1 + x + 8 * y); });
    struct Case {
        int x, y, visible;
    };
    // The picture is 8 by 4 pixels. At (-3, -2) it loses 3 columns and 2 rows, which leaves 5 x 2;
    // at -8 its last column is -1, just outside.
    const Case cases[] = {{-3, -2, 5 * 2}, {636, 477, 4 * 3}, {-8, 0, 0}, {0, 480, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Fill(0);
        VL_MemToScreen(AsPic(pic)->data, 2, 4, c.x, c.y);
        EXPECT_EQ(Changed(0), c.visible);
        if (c.visible == 0) continue;
        const int x0 = std::max(c.x, 0), y0 = std::max(c.y, 0);
        // The first visible pixel must come from inside the picture, not from its corner: at (-3,
        // -2) it is 1 + 3 + 8 x 2 = 20.
        EXPECT_EQ(At(x0, y0), 1 + (x0 - c.x) + 8 * (y0 - c.y));
    }
}

TEST_F(PictureTest, OffScreenCheckAppliesAt320AndInStretchMode) {
    const auto pic = PicBytes(1, 1, [](int, int) { return byte(5); });
    SetMode(320, 200);
    Fill(0);
    VWB_DrawPic(320, 0, AsPic(pic));
    VWB_DrawPic(0, 224, AsPic(pic));
    EXPECT_EQ(Changed(0), 0);
    VWB_DrawPic(-3, 223, AsPic(pic));  // its last column and row are on: drawn, where inside
    EXPECT_EQ(Changed(0), 0);
    VWB_DrawPic(316, 196, AsPic(pic));
    EXPECT_EQ(Changed(0), 4);

    SetPlainMode(640, 480);
    Fill(0);
    // This position lies outside 320x200 but is drawn, since neither a 320-wide mode nor
    // stretching is in force.
    VWB_DrawPic(400, 300, AsPic(pic));
    EXPECT_EQ(Changed(0), 4);
}

// Compressed pictures -------------------------------------------------------------------------

std::vector<byte> LbmBytes(int width, int height, const std::vector<byte>& runs, byte colour = 0) {
    // The header is two little-endian 16-bit sizes and a 768-byte palette whose entries are all
    // (colour, colour + 1, colour + 2). The runs therefore start at byte 772.
    std::vector<byte> bytes = {byte(width), byte(width >> 8), byte(height), byte(height >> 8)};
    for (int i = 0; i < 768; i++) bytes.push_back(byte(colour + i % 3));
    bytes.insert(bytes.end(), runs.begin(), runs.end());
    return bytes;
}

void Decode(const std::vector<byte>& lump, bool flip = false) {
    VL_DecompressLBM(reinterpret_cast<const lbm_t*>(lump.data()), int32_t(lump.size()), flip);
}

TEST_F(PictureTest, LbmRunsCopyRepeatAndSkipAtTheScreenStride) {
    SetMode(640, 480);
    DisableScreenStretch();  // decoding turns it back on
    Fill(0);
    // Row 0: copy 2 (1, 2), repeat 3 x 7, a no-op. Row 1: repeat 5 x 9.
    Decode(LbmBytes(5, 2, {1, 1, 2, 254, 7, 128, 252, 9}, 100));
    EXPECT_TRUE(StretchScreen);
    // A control byte n below 128 copies the next n + 1 bytes, and one above 128 repeats the next
    // byte 257 - n times: 254 gives 3 and 252 gives 5.
    const byte expected0[] = {1, 2, 7, 7, 7};
    for (int x = 0; x < 5; x++) EXPECT_EQ(At(x, 0), expected0[x]);
    EXPECT_EQ(At(5, 0), 0);
    // 320 bytes are skipped after each row at 640 wide: a picture 320 wide lands row under row.
    for (int x = 0; x < 5; x++) EXPECT_EQ(At(5 + 320 + x, 0), 9);
    EXPECT_EQ(Changed(0), 10);

    // The picture's palette, made six-bit, was faded in and set exactly.
    platform::Rgb colors[256];
    platform::GetColors(colors);
    EXPECT_EQ(colors[3].r, (100 >> 2) * 4);
    EXPECT_EQ(colors[3].g, (101 >> 2) * 4);
    EXPECT_FALSE(screenfaded);
    EXPECT_EQ(host::SleptMilliseconds(), 16u * 16);
}

TEST_F(PictureTest, LbmRunThatOvershootsPushesTheFollowingRowsAlong) {
    SetMode(320, 200);
    Fill(0);
    // 253 repeats 4 times, one more than the row holds. Nothing is skipped after a row at 320
    // wide, so the second row starts at 4 and its five pixels end at 8.
    Decode(LbmBytes(3, 2, {253, 4, 252, 5}));  // 4 bytes into a 3-wide row, then 5
    for (int x = 0; x < 4; x++) EXPECT_EQ(At(x, 0), 4);
    for (int x = 4; x < 9; x++) EXPECT_EQ(At(x, 0), 5);
    EXPECT_EQ(At(9, 0), 0);
}

TEST_F(PictureTest, LbmDecodingStopsWhereTheLumpOrTheBufferEnds) {
    SetMode(320, 200);
    Fill(0);
    // A literal run of 5 with only 2 bytes left: the rest of the lump is drawn, nothing more.
    Decode(LbmBytes(8, 4, {1, 3, 3, 4, 6, 6}));
    EXPECT_EQ(At(0, 0), 3);
    EXPECT_EQ(At(1, 0), 3);
    EXPECT_EQ(At(2, 0), 6);
    EXPECT_EQ(At(3, 0), 6);
    EXPECT_EQ(Changed(0), 4);

    // Rows of 400 bytes far past the buffer's end: it fills the buffer and stops.
    std::vector<byte> runs;
    // The control byte 157 repeats 257 - 157 = 100 times, so four runs make a row of 400. All rows
    // together come to 160000 bytes, against the buffer's 64000.
    for (int row = 0; row < 400; row++)
        for (int i = 0; i < 4; i++) runs.insert(runs.end(), {byte(257 - 100), 8});
    Fill(0);
    Decode(LbmBytes(400, 400, runs));
    EXPECT_EQ(Changed(0), 320 * 200);

    // 100 bytes cannot even hold the 772 bytes of sizes and palette, so this is fatal, unlike a
    // lump that ends within its runs.
    EXPECT_FATAL(Decode(std::vector<byte>(100)), "VL_DecompressLBM: .*100 bytes");
}

TEST_F(PictureTest, LbmFlipShowsThePicture) {
    SetMode(640, 480);
    const int before = host::FramesPresented();
    Decode(LbmBytes(1, 1, {0, 42}), true);
    EXPECT_EQ(host::FramesPresented(), before + 1);
    EXPECT_EQ(host::LastFrame().pixels[0], 42);
    // Index 641 is pixel (1, 1) of the 640-wide frame. It shows 42 too because stretching spreads
    // one source pixel over it.
    EXPECT_EQ(host::LastFrame().pixels[641], 42);
}

// The tiled fill ------------------------------------------------------------------------------

TEST_F(PictureTest, TiledRegionStaysFixedToTheScreenAndInsideItsRectangle) {
    SetPlainMode(640, 480);
    const int tw = 8, th = 5;
    const auto tile = PicBytes(2, th, [](int x, int y) { return byte(1 + x + tw * y); });
    Fill(0);
    // The vertical offset equals the region's top, so the pattern lines up with screen row 0 and
    // not with row 16. Tile values run from 1 to 40, so each covered pixel counts as changed.
    DrawTiledRegion(0, 16, 640, 480 - 32, 0, 16, AsPic(tile));
    EXPECT_EQ(Changed(0), 640 * (480 - 32));
    EXPECT_EQ(At(639, 15), 0);
    EXPECT_EQ(At(0, 480 - 16), 0);
    for (int y : {16, 17, 200, 480 - 17})
        for (int x : {0, 1, 7, 8, 333, 639}) EXPECT_EQ(At(x, y), 1 + x % tw + tw * (y % th));

    // An offset of one unit moves the pattern 4 pixels; a large one wraps.
    Fill(0);
    // The horizontal offset 11 is 44 pixels, which is 4 modulo the tile's 8; the vertical offset 7
    // counts rows and is 2 modulo 5. The first pixel is thus 1 + 4 + 8 x 2 = 21.
    DrawTiledRegion(10, 20, 3, 2, 1 + 2 * 5, 7, AsPic(tile));
    EXPECT_EQ(At(10, 20), 1 + 4 + tw * (7 % th));
    EXPECT_EQ(At(12, 21), 1 + 6 + tw * (8 % th));
    EXPECT_EQ(Changed(0), 6);

    // Partly off the buffer: only the inside is drawn, at the right place in the pattern.
    Fill(0);
    DrawTiledRegion(-3, 478, 5, 5, 0, 0, AsPic(tile));
    EXPECT_EQ(Changed(0), 2 * 2);
    EXPECT_EQ(At(0, 478), 1 + 3);
    EXPECT_EQ(At(1, 479), 1 + 4 + tw);
}

// Pictures by lump number -----------------------------------------------------------------------

class XYPicTest : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        host::Reset();
        SetZorvScreenRes(320, 200);
        VL_SetVGAPlaneMode();
        std::vector<byte> square = PicBytes(2, 10, [](int, int) { return byte(3); });
        std::vector<byte> shortened = square;
        // The header still promises 82 bytes while only 81 are stored, the smallest possible
        // shortfall.
        shortened.resize(square.size() - 1);
        W_InitFile(
            dir.WriteArchive("pics.wad", {{"SQUARE", square}, {"SHORT", shortened}}).c_str());
    }
    void TearDown() override {
        SetTextMode();
        ArchiveTest::TearDown();
    }
};

TEST_F(XYPicTest, DrawsInsideTheLaidOutScreenAndRefusesToLeaveIt) {
    const int32_t square = W_GetNumForName("SQUARE");
    // The picture is 8 by 10, so this is the last position accepted: x + 8 must stay below 320 and
    // y + 10 below 200. Column 319 and row 199 are never reached.
    DrawXYPic(320 - 8 - 1, 200 - 10 - 1, square);
    EXPECT_EQ(page1start[(200 - 11) * 320 + 311], 3);
    EXPECT_EQ(page1start[(200 - 2) * 320 + 318], 3);

    EXPECT_FATAL(DrawXYPic(320 - 8, 0, square), "DrawXYPic: x is out of range");
    EXPECT_FATAL(DrawXYPic(-1, 0, square), "DrawXYPic: x is out of range");
    EXPECT_FATAL(DrawXYPic(0, 200 - 10, square), "DrawXYPic: y is out of range");
    EXPECT_FATAL(DrawXYPic(0, -1, square), "DrawXYPic: y is out of range");
    EXPECT_FATAL(DrawXYPic(0, 0, W_GetNumForName("SHORT")), "SHORT is too short");
}

}  // namespace
}  // namespace zorv::test
