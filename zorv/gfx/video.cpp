/*
 * Sets the video mode and keeps the global drawing state that the other drawing code uses: the
 * page pointers, the row length and the crosshair's centre and limits. The three pages are one
 * buffer, which is either the screen or, in stretch mode, the off-screen surface whose 320x200
 * corner is enlarged at each update. VL_SetVGAPlaneMode must run before anything is drawn, and
 * SetTextMode clears the pointers again. Drawing code passes its rectangles through ClipToFrame to
 * get an address inside the current buffer.
 */
#include "gfx/video.h"

#include <algorithm>
#include <cstring>

#include "base/errors.h"
#include "base/upcalls.h"
#include "gfx/palette.h"
#include "platform/platform.h"

namespace zorv {

int32_t ylookup[MAXSCREENHEIGHT];
int32_t linewidth = 0;
int32_t screensize = 0;
byte* bufferofs = nullptr;
byte* displayofs = nullptr;
byte* page1start = nullptr;
byte* page2start = nullptr;
byte* page3start = nullptr;
byte* bufofsBottomLimit = nullptr;
byte* bufofsTopLimit = nullptr;
int32_t iG_X_center = 0;
int32_t iG_Y_center = 0;
byte* iG_buf_center = nullptr;
boolean StretchScreen = false;
boolean sdl_fullscreen = false;
boolean iG_aimCross = false;
int32_t viewwidth = 320;
int32_t viewheight = 200;
int32_t viewsize = 8;

namespace {

// Screens laid out for 320x200 fill this corner of the off-screen surface.
constexpr int kStretchWidth = 320;
constexpr int kStretchHeight = 200;

constexpr int kCrosshairNear = 4;  // first pixel of an arm from the centre
constexpr int kCrosshairFar = 10;  // last pixel of an arm
constexpr int32_t kFineAngles = 2048;

// Keeps the display offset within the page but sends bufferofs back to the start. displayofs must
// be computed first, because it needs the old page1start. The crosshair's pointers are not moved
// and keep referring to the screen.
void PointPagesAt(byte* pixels) {
    displayofs = pixels + (displayofs - page1start);
    bufferofs = page1start = page2start = page3start = pixels;
}

// Floor division, so that a drawing origin above or left of the buffer splits correctly.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

// The fatal error closes the window before it prints.
void ErrorLeaveGraphics() {
    SetTextMode();
}

void GraphicsMode() {
    if (!platform::StartVideo()) Error("Could not initialize SDL\n");
    platform::SetCaption("Vexmoor", "ZORV");
    platform::ShowCursor(false);
    if (!platform::SetVideoMode(iGLOBAL_SCREENWIDTH, iGLOBAL_SCREENHEIGHT, sdl_fullscreen))
        Error("Could not set video mode\n");
}

void VL_SetVGAPlaneMode() {
    GraphicsMode();
    const int32_t width = iGLOBAL_SCREENWIDTH;
    const int32_t height = iGLOBAL_SCREENHEIGHT;
    // The table holds MAXSCREENHEIGHT rows, so rows of a taller screen get no entry.
    for (int32_t row = 0; row < std::min(height, MAXSCREENHEIGHT); row++)
        ylookup[row] = row * width;
    linewidth = width;
    screensize = width * height;

    byte* pixels = platform::Screen().pixels;
    bufferofs = displayofs = page1start = page2start = page3start = pixels;
    // The limits are compared as addresses: the bottom one is the start of the second row, the
    // lower address, and the top one the start of the last row.
    bufofsBottomLimit = pixels + width;
    bufofsTopLimit = pixels + (height - 1) * width;
    iG_X_center = width / 2;
    iG_Y_center = height / 2 + 10;
    iG_buf_center = pixels + iG_Y_center * width;

    StretchScreen = false;  // the pages were just pointed at the screen
    EnableScreenStretch();
    VH_UpdateScreen();
}

void SetTextMode() {
    // Makes a repeated call harmless, and one made before video has started.
    if (!platform::VideoRunning()) return;
    platform::StopVideo();
    // The surfaces are gone: nothing may draw into them any more.
    bufferofs = displayofs = page1start = page2start = page3start = nullptr;
    // ClipToFrameAt returns an empty rectangle for a null page and DrawCrosshair returns for a
    // null centre, so late drawing calls end there.
    bufofsBottomLimit = bufofsTopLimit = iG_buf_center = nullptr;
    StretchScreen = false;
}

void EnableScreenStretch() {
    // At a width of 320 no stretching is needed and StretchScreen stays false, which is why other
    // code tests the width as well as the flag. Nothing is copied between the surfaces on a
    // switch.
    if (iGLOBAL_SCREENWIDTH == kStretchWidth || StretchScreen) return;
    byte* pixels = platform::Offscreen().pixels;
    if (pixels == nullptr) Error("Could not create the off-screen surface\n");
    PointPagesAt(pixels);
    StretchScreen = true;
}

void DisableScreenStretch() {
    if (iGLOBAL_SCREENWIDTH == kStretchWidth || !StretchScreen) return;
    PointPagesAt(platform::Screen().pixels);
    StretchScreen = false;
}

void VL_ClearVideo(byte color) {
    // Clears the screen surface even in stretch mode, row by row because the pitch may be larger
    // than the width.
    const platform::Surface screen = platform::Screen();
    for (int y = 0; y < screen.height; y++)
        std::memset(screen.pixels + y * screen.pitch, color, screen.width);
}

void ClearGraphicsScreen() {
    VL_ClearVideo(0);
}

void VL_ClearBuffer(byte* buffer, byte color) {
    // Writes screensize bytes from `buffer` on, so it must point to the start of a page, not into
    // one.
    std::memset(buffer, color, screensize);
}

void VL_CopyPlanarPage(const byte* src, byte* dest) {
    std::memcpy(dest, src, screensize);
}

void VL_CopyPlanarPageToMemory(const byte* src, byte* dest) {
    std::memcpy(dest, src, screensize);
}

void VL_CopyBufferToAll(byte*) {}
void VL_CopyDisplayToHidden() {}
void VL_DePlaneVGA() {}
void TurnOffTextCursor() {}

void WaitVBL() {
    // A fixed sleep takes the place of waiting for the retrace and sets the pace of the palette
    // fades.
    platform::Sleep(16);
}

void VH_UpdateScreen() {
    // The crosshair goes straight into the screen's pixels just before they are shown, and only
    // without stretching, since its addresses belong to the screen surface.
    if (StretchScreen)
        platform::StretchOffscreen(kStretchWidth, kStretchHeight);
    else
        DrawCrosshair(CrosshairGameView());
    platform::UpdateScreen();
}

void XFlipPage() {
    VH_UpdateScreen();
}

void VW_UpdateScreen() {
    VH_UpdateScreen();
}

void DrawCrosshair(const CrosshairView& view) {
    if (!iG_aimCross || view.paused || !view.ingame || iGLOBAL_SCREENWIDTH <= kStretchWidth ||
        iG_buf_center == nullptr)
        return;
    // Health in whole tenths of the maximum: 25 of 100 gives 2 and red, 35 gives 3 and yellow, 40
    // gives 4 and green.
    const int32_t healthtenths = view.health * 10 / view.maxhitpoints;
    const byte color = healthtenths <= 2   ? egacolor[4]
                       : healthtenths == 3 ? egacolor[14]
                                           : egacolor[2];

    int32_t tilt = view.tilt;
    // Large angles stand for small negative ones. At 640x480 a tilt of 2040 becomes -8, is halved
    // to -4, and puts the crosshair 4 rows below the centre.
    if (tilt < 0 || tilt > iGLOBAL_SCREENHEIGHT / 2) tilt -= kFineAngles;
    if (iGLOBAL_SCREENWIDTH == 640) tilt /= 2;

    // Addresses as offsets from the centre row, so that a far tilt is tested before it is used.
    const int64_t low = bufofsBottomLimit - iG_buf_center;
    const int64_t high = bufofsTopLimit - iG_buf_center;
    const int64_t centre = -int64_t(tilt) * linewidth + iG_X_center;
    auto plot = [&](int64_t offset) {
        // Both limits are exclusive, so the first and last rows are never drawn on and a far tilt
        // draws nothing.
        if (offset > low && offset < high) iG_buf_center[offset] = color;
    };
    for (int arm = kCrosshairNear; arm <= kCrosshairFar; arm++) {
        plot(centre - arm);
        plot(centre + arm);
        plot(centre - int64_t(arm) * linewidth);
        plot(centre + int64_t(arm) * linewidth);
    }
}

FrameRect ClipToFrameAt(const byte* from, int32_t x, int32_t y, int32_t width, int32_t height) {
    if (page1start == nullptr || from == nullptr || linewidth <= 0 || width <= 0 || height <= 0)
        return {};
    // Integers, not pointers: the origin may lie outside the buffer.
    const int64_t offset =
        int64_t(reinterpret_cast<intptr_t>(from)) - int64_t(reinterpret_cast<intptr_t>(page1start));
    // Splits the origin's distance from the page into row and column: 650 in a buffer 320 wide is
    // row 2, column 10. The rectangle's own x and y are then added in 64 bits, so large values do
    // not overflow.
    const int64_t originrow = FloorDiv(offset, linewidth);
    const int64_t left = offset - originrow * linewidth + x;
    const int64_t top = originrow + y;
    const int64_t x0 = std::max<int64_t>(left, 0);
    const int64_t y0 = std::max<int64_t>(top, 0);
    const int64_t x1 = std::min<int64_t>(left + width, linewidth);
    const int64_t y1 = std::min<int64_t>(top + height, screensize / linewidth);
    if (x0 >= x1 || y0 >= y1) return {};
    // `left` and `top` tell how much was cut off, in the rectangle's own coordinates, for use as
    // source offsets. At x = -3 a width of 8 gives left 3, width 5 and an origin in column 0.
    return {.left = int32_t(x0 - left),
            .top = int32_t(y0 - top),
            .width = int32_t(x1 - x0),
            .height = int32_t(y1 - y0),
            .origin = page1start + y0 * linewidth + x0};
}

FrameRect ClipToFrame(int32_t x, int32_t y, int32_t width, int32_t height) {
    return ClipToFrameAt(bufferofs, x, y, width, height);
}

byte* FramePixel(int32_t x, int32_t y) {
    return ClipToFrame(x, y, 1, 1).origin;
}

}  // namespace zorv
