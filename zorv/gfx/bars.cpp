/*
 * Draws solid and translucent rectangles straight into the frame buffer and shifts the view's
 * picture for the screen shake. Bars and straight lines end in Bar or TranslucentBar, which clip
 * to the buffer first; a line is a bar one pixel thick. The VWB_ forms add a test against a fixed
 * 320x224 area before they call their VL_ partners. The shake functions go through ShiftRow, whose
 * order of rows matters because source and destination share one buffer.
 */
#include "gfx/bars.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/errors.h"
#include "gfx/video.h"

namespace zorv {

byte* colormap = nullptr;

namespace {

constexpr int32_t kCheckWidth = 320;
constexpr int32_t kCheckHeight = 224;
constexpr int32_t kBorderThickness = 5;
constexpr int32_t kShakeStep = 3;
constexpr int32_t kStatusBarViewSize = 8;  // the view sits 8 rows lower at this size
constexpr int32_t kStatusBarDrop = 8;

void Bar(int32_t x, int32_t y, int32_t width, int32_t height, int32_t color) {
    const FrameRect frame = ClipToFrame(x, y, width, height);
    for (int32_t row = 0; row < frame.height; row++)
        std::memset(frame.origin + row * linewidth, color, frame.width);
}

// Replaces each pixel by its entry in one 256-byte row of the colour map, so row 27 starts at byte
// 6912. The result depends on what is already there: drawing twice over the same pixels shades
// them twice. colormap must point at a map before this runs.
void TranslucentBar(int32_t x, int32_t y, int32_t width, int32_t height, int32_t maprow) {
    const FrameRect frame = ClipToFrame(x, y, width, height);
    const byte* map = colormap + maprow * 256;
    for (int32_t row = 0; row < frame.height; row++) {
        byte* pixel = frame.origin + row * linewidth;
        for (int32_t col = 0; col < frame.width; col++) pixel[col] = map[pixel[col]];
    }
}

int32_t LineRow(boolean up) {
    return up ? LIGHTENROW : DARKENROW;
}

// The address of `length` pixels from (x, y) when all of them lie inside the buffer.
byte* WholeSpan(int32_t x, int32_t y, int32_t length) {
    // A span that loses pixels to clipping gives null, so ShiftRow leaves that row alone and never
    // copies a partly clipped one.
    const FrameRect frame = ClipToFrame(x, y, length, 1);
    return frame.width == length ? frame.origin : nullptr;
}

struct ViewPlace {
    int32_t left, top;
};
// Centres the view in the buffer. With a screen height of 200 and a view height of 168 the top is
// 16, or 24 at the view size that sits lower.
ViewPlace ViewWindow() {
    int32_t top = (iGLOBAL_SCREENHEIGHT - viewheight) / 2;
    if (viewsize == kStatusBarViewSize) top += kStatusBarDrop;
    return {(iGLOBAL_SCREENWIDTH - viewwidth) / 2, top};
}

// Row `to` from column `tocolumn` of the view takes row `from` from column `fromcolumn`.
void ShiftRow(int32_t to, int32_t tocolumn, int32_t from, int32_t fromcolumn) {
    const ViewPlace view = ViewWindow();
    const int32_t length = viewwidth - kShakeStep;
    if (length <= 0) return;
    byte* dest = WholeSpan(view.left + tocolumn, view.top + to, length);
    const byte* src = WholeSpan(view.left + fromcolumn, view.top + from, length);
    if (dest != nullptr && src != nullptr) std::memmove(dest, src, length);
}

}  // namespace

// Only tests and records nothing. Both corners are inclusive: x1 = 319 can still pass, while x1 =
// 320 or x2 = -1 gives 0.
int32_t VW_MarkUpdateBlock(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return x1 >= kCheckWidth || y1 >= kCheckHeight || x2 < 0 || y2 < 0 ? 0 : 1;
}

void VL_Bar(int32_t x, int32_t y, int32_t width, int32_t height, int32_t color) {
    Bar(x, y, width, height, color);
}

void VWB_Bar(int32_t x, int32_t y, int32_t width, int32_t height, int32_t color) {
    if ((iGLOBAL_SCREENWIDTH == kCheckWidth || StretchScreen) &&
        !VW_MarkUpdateBlock(x, y, x + width, y + height - 1))
        return;
    VL_Bar(x, y, width, height, color);
}

void VL_TBar(int32_t x, int32_t y, int32_t width, int32_t height) {
    TranslucentBar(x, y, width, height, DARKENROW);
}

void VWB_TBar(int32_t x, int32_t y, int32_t width, int32_t height) {
    if (height == 0 || !VW_MarkUpdateBlock(x, y, x + width, y + height - 1)) return;
    VL_TBar(x, y, width, height);
}

void VL_Hlin(int32_t x, int32_t y, int32_t width, int32_t color) {
    Bar(x, y, width, 1, color);
}

void VL_Vlin(int32_t x, int32_t y, int32_t height, int32_t color) {
    Bar(x, y, 1, height, color);
}

// Both ends are drawn, hence the + 1: x1 = 10 and x2 = 19 give a width of 10.
void VWB_Hlin(int32_t x1, int32_t x2, int32_t y, int32_t color) {
    if (VW_MarkUpdateBlock(x1, y, x2, y)) VL_Hlin(x1, y, x2 - x1 + 1, color);
}

void VWB_Vlin(int32_t y1, int32_t y2, int32_t x, int32_t color) {
    if (VW_MarkUpdateBlock(x, y1, x, y2)) VL_Vlin(x, y1, y2 - y1 + 1, color);
}

void VL_THlin(int32_t x, int32_t y, int32_t width, boolean up) {
    TranslucentBar(x, y, width, 1, LineRow(up));
}

void VL_TVlin(int32_t x, int32_t y, int32_t height, boolean up) {
    TranslucentBar(x, y, 1, height, LineRow(up));
}

void VWB_THlin(int32_t x1, int32_t x2, int32_t y, boolean up) {
    if (VW_MarkUpdateBlock(x1, y, x2, y)) VL_THlin(x1, y, x2 - x1 + 1, up);
}

void VWB_TVlin(int32_t y1, int32_t y2, int32_t x, boolean up) {
    if (VW_MarkUpdateBlock(x, y1, x, y2)) VL_TVlin(x, y1, y2 - y1 + 1, up);
}

// Steps one pixel at a time along the longer axis, with both coordinates in 16.16 fixed point held
// in 64 bits. From (0, 0) to (4, 2) there are 4 steps of 1.0 and 0.5, which plot (0, 0), (1, 0),
// (2, 1) and (3, 1). Equal end points return early, which also avoids a division by zero. Points
// for which FramePixel gives null are skipped.
void VL_DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color) {
    const int64_t dx = int64_t(x2) - x1;
    const int64_t dy = int64_t(y2) - y1;
    const int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
    if (steps == 0) return;
    const int64_t stepx = dx * 65536 / steps;
    const int64_t stepy = dy * 65536 / steps;
    int64_t x = int64_t(x1) * 65536;
    int64_t y = int64_t(y1) * 65536;
    for (int64_t i = 0; i < steps; i++) {
        if (byte* pixel = FramePixel(int32_t(x >> 16), int32_t(y >> 16))) *pixel = byte(color);
        x += stepx;
        y += stepy;
    }
}

void SetBorderColor(int32_t color) {
    const int32_t width = viewwidth;
    const int32_t height = viewheight;
    Bar(0, 0, width, kBorderThickness, color);
    Bar(0, height - kBorderThickness, width, kBorderThickness, color);
    Bar(0, 0, kBorderThickness, height, color);
    Bar(width - kBorderThickness, 0, kBorderThickness, height, color);
}

void SetBorderColorInterrupt(int32_t) {
    ZORV_STUB();
}

// Works from the top down: each source row lies 3 below its destination, so it is read before a
// later step overwrites it.
void MoveScreenUpLeft() {
    for (int32_t row = 0; row < viewheight - kShakeStep; row++)
        ShiftRow(row, 0, row + kShakeStep, kShakeStep);
}

void MoveScreenUpRight() {
    for (int32_t row = 0; row < viewheight - kShakeStep; row++)
        ShiftRow(row, kShakeStep, row + kShakeStep, 0);
}

// Works from the bottom up, because the destination lies 3 below the source; going down would copy
// rows that had already been replaced. With a view height of 160 the first copy takes row 156 to
// row 159.
void MoveScreenDownLeft() {
    for (int32_t row = viewheight - kShakeStep - 1; row >= 1; row--)
        ShiftRow(row + kShakeStep, 0, row, kShakeStep);
}

void MoveScreenDownRight() {
    for (int32_t row = viewheight - kShakeStep - 1; row >= 1; row--)
        ShiftRow(row + kShakeStep, kShakeStep, row, 0);
}

}  // namespace zorv
