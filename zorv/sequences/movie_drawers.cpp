// The cinematic drawers that the full-screen pictures share with the movie player.
#include <algorithm>
#include <cstring>

#include "base/converters.h"
#include "base/errors.h"
#include "base/wad.h"
#include "base/zone.h"
#include "gfx/resolution.h"
#include "gfx/upcalls.h"
#include "gfx/video.h"
#include "render/scalers.h"
#include "sequences/movies.h"

namespace zorv {

// The length is checked twice: first that the header can be read at all, then that the pixels it
// promises are there, with the product taken in 64 bits so that it cannot wrap. The result is
// purgeable, so a later allocation may discard it.
const lpic_t* CacheBackground(int32_t lump) {
    const int32_t length = W_LumpLength(lump);
    if (length < LPICHEADERSIZE) Error("Picture %s is too short\n", W_GetNameForNum(lump));
    const auto* pic = W_CacheLumpNum<const lpic_t>(lump, PU_CACHE, Cvt_lpic_t, 1);
    if (pic->width <= 0 || pic->height <= 0 ||
        LPICHEADERSIZE + int64_t(pic->width) * pic->height > length)
        Error("Picture %s does not hold its %d x %d pixels\n", W_GetNameForNum(lump), pic->width,
              pic->height);
    return pic;
}

namespace {

// The picture column at screen column i, wrapped once either side.
int32_t WrappedColumn(int32_t offset, int32_t i, int32_t width) {
    // One correction is enough while the offset stays within a width of the picture: with width
    // 320, offset 300 and i 50 give 350, which becomes 30. Further out the result can still miss
    // the picture, so the callers test it again.
    int32_t c = offset + i;
    if (c >= width) c -= width;
    if (c < 0) c += width;
    return c;
}

}  // namespace

void DrawFilmPost(byte* dest, const byte* src, int32_t height) {
    for (int32_t i = 0; i < height; i++, dest += linewidth) *dest = src[i];
}

boolean DrawCinematicBackground(const backevent& back) {
    const lpic_t* pic = CacheBackground(W_GetNumForName(back.name));
    const int32_t width = iGLOBAL_SCREENWIDTH, height = iGLOBAL_SCREENHEIGHT;
    const int32_t top = std::clamp(back.yoffset, 0, height);
    const int32_t rows = std::clamp(std::min<int32_t>(pic->height, height - top), 0, height);
    // Rows the picture does not cover would otherwise keep the pixels of an earlier frame.
    if (rows != height) std::memset(bufferofs, 0, size_t(width) * height);
    const int32_t offset = back.currentoffset >> 16;
    for (int32_t i = 0; i < width; i++) {
        const int32_t c = WrappedColumn(offset, i, back.backdropwidth);
        // A column the wrap does not bring back into the picture stays blank.
        if (c < 0 || c >= pic->width) continue;
        // Pixels are stored column by column, so column c starts c * height bytes in and its rows
        // lie next to each other.
        DrawFilmPost(bufferofs + ylookup[top] + i, pic->data + size_t(c) * pic->height, rows);
    }
    return true;
}

// A patch column is a chain of posts: start row, pixel count, then the pixels, with 255 as the end
// mark. Gaps between posts are left untouched, so whatever was drawn before shows through.
boolean DrawCinematicBackdrop(const backevent& back) {
    const patch_t* patch = CachePatch(W_GetNumForName(back.name), PU_CACHE);
    const byte* const base = reinterpret_cast<const byte*>(patch);
    const int32_t width = iGLOBAL_SCREENWIDTH, height = iGLOBAL_SCREENHEIGHT;
    const int32_t offset = back.currentoffset >> 16;
    for (int32_t i = 0; i < width; i++) {
        const int32_t c = WrappedColumn(offset, i, back.backdropwidth);
        if (c < 0 || c >= patch->width) continue;
        for (const byte* post = base + patch->collumnofs[c]; post[0] != 255; post += post[1] + 2) {
            // Rows that fall off the screen are not drawn.
            int32_t row = back.yoffset + post[0] - patch->topoffset;
            const byte* src = post + 2;
            int32_t count = post[1];
            // Here row is negative, so subtracting it moves src forward: row -5 with 20 pixels
            // skips 5 and draws 15 from row 0.
            if (row < 0) {
                src -= row;
                count += row;
                row = 0;
            }
            count = std::min(count, height - row);
            if (count > 0) DrawFilmPost(bufferofs + ylookup[row] + i, src, count);
        }
    }
    return true;
}

// The zeroed record means no scroll and no vertical shift. A patch narrower than the screen starts
// again at its right edge, because the column wraps once.
void DrawCinematicPostPic(int32_t lump) {
    backevent back{};
    // Lump names fill their 8 bytes without a terminator.
    std::strncpy(back.name, W_GetNameForNum(lump), 8);
    back.backdropwidth = CachePatch(lump, PU_CACHE)->width;
    DrawCinematicBackdrop(back);
}

}  // namespace zorv
