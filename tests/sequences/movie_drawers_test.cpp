/*
 * Draws cinematic backgrounds into a plain 320 x 200 byte buffer and reads single pixels back. The
 * fixture writes test pictures into an archive and points the video globals at its own buffer, so
 * no screen is involved. Three values tell the outcomes apart: 7 is an untouched pixel, 0 a
 * cleared one, and 10 plus the column a drawn one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/wad.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "sequences/movies.h"
#include "support/test_archive.h"

namespace zorv::test {
namespace {

// A background of `width` columns and `height` rows whose pixel is 10 + its column.
std::vector<uint8_t> Background(int width, int height) {
    // The header holds width and height as 16-bit values, low byte first, so 320 is stored as 64,
    // 1. Four zero bytes follow before the pixels.
    std::vector<uint8_t> out = {
        uint8_t(width), uint8_t(width >> 8), uint8_t(height), uint8_t(height >> 8), 0, 0, 0, 0};
    // Pixels are stored column by column, so the column loop has to be the outer one.
    for (int c = 0; c < width; c++)
        for (int r = 0; r < height; r++) out.push_back(uint8_t(10 + c));
    return out;
}

class MovieDrawers : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        W_InitFile(dir.WriteArchive("film.wad", {{"WIDE", Background(320, 200)},
                                                 {"SHORT", Background(320, 180)},
                                                 {"NARROW", Background(4, 200)}})
                       .c_str());
        iGLOBAL_SCREENWIDTH = 320;
        iGLOBAL_SCREENHEIGHT = 200;
        linewidth = 320;
        for (int y = 0; y < MAXSCREENHEIGHT; y++) ylookup[y] = y * 320;
        frame.assign(320 * 200, 7);
        // Later frame.assign calls use the same size, so the vector keeps its storage and this
        // pointer stays valid. Assigning a larger size could leave it dangling.
        bufferofs = frame.data();
    }
    backevent Back(const char* name, int32_t yoffset, int32_t offset, int32_t width) {
        backevent b{};
        std::strcpy(b.name, name);
        b.yoffset = yoffset;
        // The scroll position is 16.16 fixed point, so one column is 65536.
        b.currentoffset = offset * 65536;
        b.backdropwidth = width;
        return b;
    }
    byte At(int x, int y) const { return frame[y * 320 + x]; }
    std::vector<byte> frame;
};

TEST_F(MovieDrawers, AFullPictureDrawsOverTheBufferAndALowerOneClearsItFirst) {
    DrawCinematicBackground(Back("WIDE", 0, 0, 320));
    EXPECT_EQ(At(0, 0), 10);
    EXPECT_EQ(At(5, 199), 15);

    frame.assign(320 * 200, 7);
    // Source row 0 lands on row 20, and the picture's last 20 rows fall below the screen and must
    // be cut off.
    DrawCinematicBackground(Back("WIDE", 20, 0, 320));
    EXPECT_EQ(At(3, 19), 0);
    EXPECT_EQ(At(3, 20), 13);
    EXPECT_EQ(At(3, 199), 13);

    frame.assign(320 * 200, 7);
    // Here 20 + 180 = 200, so the shorter picture ends exactly on the last row.
    DrawCinematicBackground(Back("SHORT", 20, 0, 320));
    EXPECT_EQ(At(3, 10), 0);
    EXPECT_EQ(At(3, 199), 13);
}

TEST_F(MovieDrawers, PicturesPlacedOrScrolledOffTheScreenAreClipped) {
    DrawCinematicBackground(Back("WIDE", 250, 0, 320));  // below the screen: nothing but black
    EXPECT_EQ(At(0, 199), 0);
    DrawCinematicBackground(Back("WIDE", -30, 0, 320));  // above it: drawn from the top
    EXPECT_EQ(At(1, 0), 11);
    DrawCinematicBackground(Back("WIDE", 0, -1, 320));  // one column back wraps once
    EXPECT_EQ(At(0, 0), 10 + 319 - 256);                // the pixel byte wraps at 256
    EXPECT_EQ(At(1, 0), 10);
    // A picture narrower than the screen leaves the columns it cannot fill untouched.
    frame.assign(320 * 200, 7);
    DrawCinematicBackground(Back("NARROW", 0, 0, 4));
    EXPECT_EQ(At(3, 0), 13);
    EXPECT_EQ(At(300, 0), 7);
}

}  // namespace
}  // namespace zorv::test
