/*
 * Copies pictures from lumps into the frame buffer, turning four separate planes into adjacent
 * pixels. Planar pictures and tiles first go through ClipToFrame, which yields the visible part
 * and the address where it starts, so the copy loops need no bounds tests of their own. Compressed
 * pictures take another path: their byte runs are unpacked straight into the buffer from
 * bufferofs, bounded by the buffer's end, and their palette is faded in last. The video mode must
 * be set first, because linewidth, bufferofs and the page pointers come from it.
 */
#include "gfx/pictures.h"

#include <algorithm>
#include <cstring>

#include "base/converters.h"
#include "base/errors.h"
#include "base/wad.h"
#include "base/zone.h"
#include "gfx/bars.h"
#include "gfx/palette.h"
#include "gfx/upcalls.h"
#include "gfx/video.h"

namespace zorv {

namespace {

constexpr int32_t kLbmSteps = 15;    // retraces of the palette fade-in
constexpr int32_t kLbmStride = 320;  // the compressed pictures are laid out for this width
constexpr int32_t kPicScreenWidth = 320;
constexpr int32_t kPicScreenHeight = 200;

// The remainder takes the sign of the dividend, so a negative one is moved up by a divisor: -3
// with divisor 8 gives -3, then 5. The divisor must be positive.
int32_t PositiveMod(int32_t value, int32_t divisor) {
    const int32_t m = value % divisor;
    return m < 0 ? m + divisor : m;
}

// `width` counts groups of 4 pixels and so is also the bytes in one row of a plane. The
// transparency choice is a template argument, fixed for each instance rather than passed at run
// time.
template <bool kTransparent>
void MemToScreen(const byte* source, int32_t width, int32_t height, int32_t x, int32_t y) {
    const FrameRect frame = ClipToFrame(x, y, 4 * width, height);
    if (frame.width == 0) return;
    const int32_t planesize = width * height;
    const int32_t stride = linewidth;
    // Both bounds round up to the plane's next column. With frame.left 5, plane 0 starts at k = 2
    // (column 8) and plane 1 at k = 1 (column 5). The + 3 also keeps the dividend from going
    // negative for plane 3.
    for (int32_t plane = 0; plane < 4; plane++) {
        // The picture's columns plane + 4k that lie inside: left <= plane + 4k < left + width.
        const int32_t first = (frame.left - plane + 3) / 4;
        const int32_t end = (frame.left + frame.width - plane + 3) / 4;
        for (int32_t row = frame.top; row < frame.top + frame.height; row++) {
            const byte* from = source + plane * planesize + row * width;
            byte* to = frame.origin + (row - frame.top) * stride;
            for (int32_t k = first; k < end; k++) {
                const byte pixel = from[k];
                if (!kTransparent || pixel != TRANSPARENTCOLOR)
                    to[plane + 4 * k - frame.left] = pixel;
            }
        }
    }
}

// The decoder's output: the bytes from bufferofs to the end of the frame buffer.
struct LbmOutput {
    // `next` must not pass `end`; each method limits its step to the room left, so a damaged lump
    // cannot write beyond the buffer.
    byte* next;
    byte* end;

    // False once the buffer is full; what does not fit is dropped.
    bool Put(const byte* from, int32_t count) {
        const int32_t room = int32_t(std::min<ptrdiff_t>(count, end - next));
        std::memcpy(next, from, room);
        next += room;
        return room == count;
    }
    bool Fill(byte value, int32_t count) {
        const int32_t room = int32_t(std::min<ptrdiff_t>(count, end - next));
        std::memset(next, value, room);
        next += room;
        return room == count;
    }
    // Unlike Put and Fill, this moves nothing when the whole count does not fit.
    bool Skip(int32_t count) {
        if (end - next < count) return false;
        next += count;
        return true;
    }
};

// Unpacks the byte runs row by row until the rows, the lump or the buffer run out.
void UnpackRows(const lbm_t& lbm, const byte* in, const byte* inend, LbmOutput& out) {
    // Takes `next` from the end of a 320-pixel row to the start of the next buffer row; at a width
    // of 640 it is 320.
    const int32_t skip = iGLOBAL_SCREENWIDTH > kLbmStride ? iGLOBAL_SCREENWIDTH - kLbmStride : 0;
    for (int32_t row = 0; row < lbm.height; row++) {
        int32_t count = 0;
        while (count < lbm.width) {
            if (in >= inend) return;
            const byte control = *in++;
            // A control byte of 2 copies the next 3 bytes, and 254 repeats the next byte 3 times.
            // 128 matches neither branch: it is consumed and adds no pixels.
            if (control < 128) {
                const int32_t run = control + 1;
                // A literal run cut off by the end of the lump still delivers the bytes that are
                // there, then decoding ends.
                const int32_t available = int32_t(std::min<ptrdiff_t>(run, inend - in));
                if (!out.Put(in, available) || available < run) return;
                in += run;
                count += run;
            } else if (control > 128) {
                const int32_t run = 257 - control;
                if (in >= inend) return;
                if (!out.Fill(*in++, run)) return;
                count += run;
            }
        }
        if (!out.Skip(skip)) return;
    }
}

}  // namespace

void VL_MemToScreen(const byte* source, int32_t width, int32_t height, int32_t x, int32_t y) {
    MemToScreen<false>(source, width, height, x, y);
}

void VL_MemToScreenClipped(const byte* source, int32_t width, int32_t height, int32_t x,
                           int32_t y) {
    MemToScreen<true>(source, width, height, x, y);
}

void VWB_DrawPic(int32_t x, int32_t y, const pic_t* pic) {
    // The block is marked for update in inclusive coordinates, hence the - 1. At other widths
    // without stretching the mark is not made, and clipping alone decides what is drawn.
    if ((iGLOBAL_SCREENWIDTH == kPicScreenWidth || StretchScreen) &&
        !VW_MarkUpdateBlock(x, y, x + 4 * pic->width - 1, y + pic->height - 1))
        return;
    VL_MemToScreen(pic->data, pic->width, pic->height, x, y);
}

void DrawXYPic(int32_t x, int32_t y, int32_t shapenum) {
    const int32_t length = W_LumpLength(shapenum);
    const pic_t* pic = W_CacheLumpNum<pic_t>(shapenum, PU_CACHE, Cvt_pic_t, 1);
    // The header size is tested first, so width and height are read only when the lump holds them.
    // A picture of width 2 and height 8 needs 2 + 4 * 2 * 8 = 66 bytes.
    if (length < PICHEADERSIZE || length < PICHEADERSIZE + 4 * pic->width * pic->height)
        Error("DrawXYPic: lump %.8s is too short for its picture\n", W_GetNameForNum(shapenum));
    if (x < 0 || x + 4 * pic->width > kPicScreenWidth - 1) Error("DrawXYPic: x is out of range\n");
    if (y < 0 || y + pic->height > kPicScreenHeight - 1) Error("DrawXYPic: y is out of range\n");
    VL_MemToScreen(pic->data, pic->width, pic->height, x, y);
}

void VL_DrawPostPic(int32_t lump) {
    DrawCinematicPostPic(lump);
}

void VL_DecompressLBM(const lbm_t* lbm, int32_t lumpsize, boolean flip) {
    if (lumpsize < LBMHEADERSIZE)
        Error("VL_DecompressLBM: a picture of %d bytes has no room for its palette\n", lumpsize);
    // Must come before bufferofs is used, because entering stretch mode points it at the
    // off-screen surface.
    EnableScreenStretch();
    byte palette[PALETTESIZE];
    // Normalizing works in place, so it is done on a copy and the cached lump keeps its eight-bit
    // values.
    std::memcpy(palette, lbm->palette, PALETTESIZE);
    VL_NormalizePalette(palette);

    const byte* in = lbm->data;
    const byte* inend = reinterpret_cast<const byte*>(lbm) + lumpsize;
    // Clipping one pixel at the origin tests whether bufferofs itself lies in the frame buffer;
    // only then is the distance to the buffer's end meaningful for the decoder.
    const FrameRect frame = ClipToFrame(0, 0, 1, 1);
    if (frame.origin == bufferofs) {
        LbmOutput out = {.next = bufferofs, .end = page1start + screensize};
        UnpackRows(*lbm, in, inend, out);
    }

    if (flip) VH_UpdateScreen();
    VL_FadeIn(0, 255, palette, kLbmSteps);
}

void DrawTiledRegion(int32_t x, int32_t y, int32_t width, int32_t height, int32_t offx,
                     int32_t offy, const pic_t* tile) {
    const int32_t tilewidth = 4 * tile->width;
    const int32_t tileheight = tile->height;
    // An empty tile would make the remainders below divide by zero.
    if (tilewidth == 0 || tileheight == 0) return;
    if (offx >= tile->width) offx %= tile->width;
    if (offy >= tileheight) offy %= tileheight;

    const FrameRect frame = ClipToFrame(x, y, width, height);
    const int32_t planesize = tile->width * tileheight;
    // Adding the clipped-off columns and rows keeps the pattern in place when the rectangle's left
    // or top edge is cut.
    const int32_t firstcolumn = PositiveMod(4 * offx + frame.left, tilewidth);
    int32_t tilerow = PositiveMod(offy + frame.top, tileheight);
    for (int32_t row = 0; row < frame.height; row++) {
        const byte* source = tile->data + tilerow * tile->width;
        byte* to = frame.origin + row * linewidth;
        int32_t column = firstcolumn;
        for (int32_t col = 0; col < frame.width; col++) {
            // The low two bits of the column choose the plane, the rest the byte in its row:
            // column 5 of an 8-pixel tile is byte 1 of plane 1.
            to[col] = source[(column & 3) * planesize + (column >> 2)];
            if (++column == tilewidth) column = 0;
        }
        if (++tilerow == tileheight) tilerow = 0;
    }
}

}  // namespace zorv
