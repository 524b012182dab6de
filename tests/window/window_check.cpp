// Opens the real window through the SDL platform, draws a known picture, bars and a line of text
// with a known palette, then reports every key that reaches the key queue as its scan code, one
// a line, until Escape. tests/window/run.sh drives it under a virtual X display.
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/errors.h"
#include "base/zone.h"
#include "gfx/bars.h"
#include "gfx/fonts.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "gfx/resolution.h"
#include "gfx/text.h"
#include "gfx/video.h"
#include "input/input.h"
#include "input/keyboard.h"
#include "platform/platform.h"

namespace zorv {
namespace {

enum : byte { kBlack, kRed, kGreen, kBlue, kWhite, kYellow };

void SetTestPalette() {
    for (int32_t level = 0; level < NUMGAMMALEVELS; ++level) {
        for (int32_t v = 0; v < 64; ++v) gammatable[level * 64 + v] = static_cast<byte>(v);
    }
    gammaindex = 0;
    byte palette[768] = {};
    const byte colours[][3] = {{0, 0, 0},  {63, 0, 0},   {0, 63, 0},
                               {0, 0, 63}, {63, 63, 63}, {63, 63, 0}};
    std::memcpy(palette, colours, sizeof colours);
    VL_SetPalette(palette);
}

// A planar picture of 16 x 16 pixels: its left half yellow, its right half blue.
std::vector<byte> MakePicture() {
    constexpr int32_t kWidth = 4, kHeight = 16;  // width in units of 4 pixels
    std::vector<byte> pic(PICHEADERSIZE + 4 * kWidth * kHeight);
    pic[0] = kWidth;
    pic[1] = kHeight;
    byte* data = pic.data() + PICHEADERSIZE;
    for (int32_t plane = 0; plane < 4; ++plane) {
        for (int32_t row = 0; row < kHeight; ++row) {
            for (int32_t k = 0; k < kWidth; ++k) {
                const int32_t column = plane + 4 * k;
                *data++ = column < 8 ? kYellow : kBlue;
            }
        }
    }
    return pic;
}

// A proportional font whose every glyph is a solid white block 4 pixels wide and 7 high, with
// one transparent column after it.
std::vector<byte> MakeFont() {
    constexpr int16_t kHeight = 7;
    std::vector<byte> font(sizeof(font_t), 0);
    font[0] = kHeight;
    for (int32_t c = 'A'; c <= 'Z'; ++c) {
        const int32_t slot = FontSlot(static_cast<char>(c));
        font[offsetof(font_t, width) + slot] = 5;
        const auto offset = static_cast<uint16_t>(font.size());
        font[offsetof(font_t, charofs) + 2 * slot] = static_cast<byte>(offset);
        font[offsetof(font_t, charofs) + 2 * slot + 1] = static_cast<byte>(offset >> 8);
        for (int32_t column = 0; column < 5; ++column) {
            for (int32_t row = 0; row < kHeight; ++row) font.push_back(column < 4 ? kWhite : 0);
        }
    }
    const int32_t space = FontSlot(' ');
    font[offsetof(font_t, width) + space] = 3;
    return font;
}

int Run() {
    quiet = true;
    Z_Init(50000, 1000000);
    SetZorvScreenRes(640, 480);
    VL_SetVGAPlaneMode();
    SetTestPalette();
    IN_Startup();

    // Laid out for 320 x 200 and stretched to the window.
    VL_ClearBuffer(bufferofs, kBlack);
    VWB_Bar(10, 10, 60, 40, kRed);
    VWB_Bar(80, 10, 60, 40, kGreen);
    std::vector<byte> picture = MakePicture();
    VWB_DrawPic(160, 10, reinterpret_cast<const pic_t*>(picture.data()));
    std::vector<byte> font = MakeFont();
    CurrentFont = reinterpret_cast<font_t*>(font.data());
    px = 10;
    py = 100;
    VW_DrawPropString("VEXMOOR");
    VW_UpdateScreen();
    std::printf("ready\n");
    std::fflush(stdout);

    for (;;) {
        IN_PumpEvents();
        while (Keyhead != Keytail) {
            const int32_t code = KeyboardQueue[Keyhead];
            Keyhead = (Keyhead + 1) % KeyboardQueueSize;
            std::printf("%02X\n", code);
            std::fflush(stdout);
            if (code == sc_Escape) return 0;
        }
        VW_UpdateScreen();
        platform::Sleep(10);
    }
}

}  // namespace
}  // namespace zorv

int main() {
    return zorv::Run();
}
