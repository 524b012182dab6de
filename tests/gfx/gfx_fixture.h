// A screen of the scripted host set up as the game sets it, with a plain gamma curve, and ways
// to read and paint the frame buffer.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <algorithm>

#include "gfx/bars.h"
#include "gfx/palette.h"
#include "gfx/video.h"
#include "host/host.h"

namespace zorv::test {

class GfxTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::Reset();
        for (int level = 0; level < NUMGAMMALEVELS; level++)
            for (int v = 0; v < 64; v++) gammatable[level * 64 + v] = byte(v);
        gammaindex = 0;
        screenfaded = false;
        iG_aimCross = false;
        sdl_fullscreen = false;
        colormap = nullptr;
    }
    void TearDown() override { SetTextMode(); }

    // The mode as start-up leaves it; stretch mode is on unless the width is 320.
    void SetMode(int width, int height) {
        SetZorvScreenRes(width, height);
        VL_SetVGAPlaneMode();
    }
    // The 3-D view's mode: drawing goes straight to the screen.
    void SetPlainMode(int width, int height) {
        SetMode(width, height);
        DisableScreenStretch();
    }

    // The frame buffer, row by row.
    byte& At(int x, int y) { return page1start[y * linewidth + x]; }
    void Fill(byte color) { std::fill(page1start, page1start + screensize, color); }
    // How many pixels of the frame buffer differ from `background`.
    int Changed(byte background) {
        return int(std::count_if(page1start, page1start + screensize,
                                 [&](byte b) { return b != background; }));
    }

    // A six-bit palette whose entry i is (i / 4, i / 4, i / 4) unless given.
    static std::vector<byte> GreyPalette() {
        std::vector<byte> palette(PALETTESIZE);
        for (int i = 0; i < PALETTESIZE; i++) palette[i] = byte(i / 3 / 4);
        return palette;
    }
};

}  // namespace zorv::test
