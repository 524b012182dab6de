/*
 * Draws pictures stored as columns of posts into the frame buffer, scaled or at their own size. A
 * picture is fetched and checked once per layout, placed by a Span across and a PostRows down, and
 * its columns go through ColumnRuns or straight to DrawPosts, which clips each post and fills
 * rows. The dc_ globals, shadingtable and centeryclipped carry the scale, texture row, shading and
 * centre to the innermost loops, so they must be set before any post is drawn. The public post and
 * column functions take nearly everything from those globals; the whole-picture functions set them
 * up themselves.
 */
#include "render/scalers.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/converters.h"
#include "base/errors.h"
#include "base/fixed.h"
#include "base/wad.h"
#include "base/zone.h"
#include "gfx/bars.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "player/player_state.h"
#include "render/frame.h"
#include "render/light_levels.h"
#include "render/plane_columns.h"
#include "render/view.h"
#include "render/visible.h"
#include "render/walls.h"
#include "state/sprites.h"

namespace zorv {

// 16.16 screen pixels per texel; dc_iscale is its reciprocal, texels per pixel, rounded down. The
// two must be changed together, since one places a post's rows and the other steps through its
// texels.
int32_t dc_invscale;
int32_t dc_iscale;
fixed dc_texturemid;
// A 32-bit copy of PostRows::top. The whole-picture functions draw from the 64-bit value; only the
// single-post functions read this one back, through CurrentRows.
fixed sprtopoffset;
int32_t dc_yl, dc_yh;
byte* dc_source;
byte* shadingtable;
// Screen row on which dc_texturemid falls for clipped drawing; unclipped drawing uses centery
// instead.
int32_t centeryclipped;

namespace {

constexpr byte kEndOfColumn = 255;
constexpr byte kTranslucentRun = 254;
constexpr int32_t kMapRowBytes = 256;
constexpr int32_t kPatchHeader = 10;
constexpr int32_t kTransPatchHeader = 12;
constexpr int32_t kGasMaskBorder = 36;
constexpr int32_t kNearSpriteHeight = 4096;  // nearer than this, low detail keeps every column

// Which layouts each lump has been checked in; the archive's bytes do not change.
enum : byte { kCheckedPatch = 1, kCheckedTransPatch = 2 };
// One byte of flags for each lump, grown on first use. The layouts have separate bits because
// passing as one says nothing about the other: the header size and the post format both differ.
std::vector<byte> checked;

[[noreturn]] void Damaged(int32_t lump, const char* what) {
    Error("Picture %.8s is damaged: %s.", W_GetNameForNum(lump), what);
}

// Follows each column as DrawPosts will, so the drawing loops can run without bounds tests. Texels
// need no test of their own: a post reaching past the lump leaves the next position at or beyond
// size, which the next turn rejects. The frame size must be positive because the scaling code
// divides by it.
void CheckPicture(int32_t lump, const byte* data, int32_t header, bool translucent) {
    const int32_t size = W_LumpLength(lump);
    const auto* p = reinterpret_cast<const patch_t*>(data);
    if (p->origsize <= 0) Damaged(lump, "its frame size is not positive");
    const auto* offsets = reinterpret_cast<const uint16_t*>(data + header);
    for (int32_t c = 0; c < p->width; c++) {
        int32_t at = offsets[c];
        // The offset table fills the bytes from header to header + width * 2, so a column may
        // start no earlier than its end.
        if (at < header + p->width * 2) Damaged(lump, "a column starts inside the header");
        for (;;) {
            if (at >= size) Damaged(lump, "a column runs past its end");
            if (data[at] == kEndOfColumn) break;
            if (at + 2 >= size) Damaged(lump, "a post runs past its end");
            const int32_t length = data[at + 1];
            // A translucent run is three bytes, start row, length and marker, with no texels after
            // it. In a plain patch the marker value is an ordinary colour, so the layout has to be
            // known here.
            at += translucent && data[at + 2] == kTranslucentRun ? 3 : 2 + length;
        }
    }
}

template <typename Picture>
const Picture* CachedPicture(int32_t lump, int32_t tag, converter_t converter, int32_t header,
                             byte flag) {
    if (lump < 0 || lump >= W_NumLumps()) Error("Picture lump %d is not in the archive.", lump);
    const auto* picture = W_CacheLumpNum<const Picture>(lump, tag, converter);
    if (checked.size() < static_cast<size_t>(W_NumLumps())) checked.resize(W_NumLumps(), 0);
    // The flag is set only after CheckPicture returns, and a damaged picture never gets that far.
    // Later calls still fetch the lump but skip the walk over its columns.
    if (!(checked[lump] & flag)) {
        CheckPicture(lump, reinterpret_cast<const byte*>(picture), header,
                     flag == kCheckedTransPatch);
        checked[lump] |= flag;
    }
    return picture;
}

template <typename Picture>
byte* ColumnOf(const Picture* picture, int32_t column) {
    // Column offsets count from the start of the picture header, not from the end of the offset
    // table.
    return reinterpret_cast<byte*>(const_cast<Picture*>(picture)) + picture->collumnofs[column];
}

// The posts' rows are figured in 64 bits from a 64-bit picture top: near sprites on tall
// levels reach far beyond 32-bit screen rows.
struct PostRows {
    int64_t top;  // 16.16 screen row of picture row 0
    int64_t s;    // 16.16 screen rows per picture row
};

// Sets dc_yl and dc_yh for a post; false when none of it is in the view.
bool MaskedRows(const PostRows& r, int32_t t, int32_t n) {
    const int64_t y0 = r.top + r.s * t;
    const int64_t yl = y0 + 0x10000 < 0 ? 0 : (y0 + 0x10000) >> 16;
    const int64_t yh = std::min<int64_t>((y0 + r.s * n - 1) >> 16, viewheight - 1);
    if (yh < yl) return false;
    dc_yl = static_cast<int32_t>(yl);
    dc_yh = static_cast<int32_t>(yh);
    return true;
}

// Rounds the top edge up, so a post starting exactly on a row includes it: top 10.0, scale 1.0 and
// 4 texels give rows 10 to 13. For tops between two rows it agrees with MaskedRows.
bool ClippedRows(const PostRows& r, int32_t t, int32_t n) {
    const int64_t y0 = r.top + r.s * t;
    const int64_t yl = y0 + 0xFFFF < 0 ? 0 : (y0 + 0xFFFF) >> 16;
    const int64_t yh = std::min<int64_t>((r.top + r.s * (t + n) - 1) >> 16, viewheight - 1);
    if (yh < yl) return false;
    dc_yl = static_cast<int32_t>(yl);
    dc_yh = static_cast<int32_t>(yh);
    return true;
}

enum class Ink { Shaded, Translucent, Solid };

// Sets width bytes from d on to one value. A sprite nearer than a texel a column shows each
// picture column in a run of screen columns, which are so filled a row at a time.
void FillRun(byte* d, byte value, int32_t width) {
    if (width == 1) {
        *d = value;
        return;
    }
    const uint64_t pattern = value * 0x0101010101010101ull;
    if (width < 4) {
        const uint16_t two = static_cast<uint16_t>(pattern);
        std::memcpy(d, &two, 2);
        std::memcpy(d + width - 2, &two, 2);
    } else if (width <= 8) {
        const uint32_t four = static_cast<uint32_t>(pattern);
        std::memcpy(d, &four, 4);
        std::memcpy(d + width - 4, &four, 4);
    } else {
        for (int32_t i = 0; i < width - 8; i += 8) std::memcpy(d + i, &pattern, 8);
        std::memcpy(d + width - 8, &pattern, 8);
    }
}

// Rows yl .. yh of width columns from dest on, all showing the column of dc_source.
void DrawColumnFrom(int32_t yl, int32_t yh, int32_t centre, byte* dest, int32_t width) {
    const byte* const source = dc_source;
    const byte* const shades = shadingtable;
    const int32_t pitch = linewidth;
    const uint32_t step = static_cast<uint32_t>(dc_iscale);
    uint32_t f = static_cast<uint32_t>(dc_iscale) * static_cast<uint32_t>(yl - centre) +
                 static_cast<uint32_t>(dc_texturemid);
    byte* d = dest + ylookup[yl];
    if (width == 1) {
        for (int32_t y = yl; y <= yh; y++, d += pitch, f += step)
            *d = shades[source[static_cast<int32_t>(f) >> 16]];
        return;
    }
    for (int32_t y = yl; y <= yh; y++, d += pitch, f += step)
        FillRun(d, shades[source[static_cast<int32_t>(f) >> 16]], width);
}

// Darkens rows dc_yl .. dc_yh of width columns through shadingtable.
void TransColumns(byte* dest, int32_t width) {
    const byte* const shades = shadingtable;
    const int32_t pitch = linewidth;
    byte* d = dest + ylookup[dc_yl];
    for (int32_t y = dc_yl; y <= dc_yh; y++, d += pitch)
        for (int32_t i = 0; i < width; i++) d[i] = shades[d[i]];
}

// Walks one column's posts into width screen columns from dest on. Translucent runs darken
// what is on screen by the level's row.
template <bool Clipped>
void DrawPosts(const PostRows& r, byte* column, byte* dest, Ink ink, int32_t value,
               int32_t width = 1) {
    const int32_t centre = Clipped ? centeryclipped : centery;
    for (byte* post = column; post[0] != kEndOfColumn;) {
        const int32_t t = post[0];
        const int32_t n = post[1];
        if (ink == Ink::Translucent && post[2] == kTranslucentRun) {
            if (Clipped ? ClippedRows(r, t, n) : MaskedRows(r, t, n)) {
                byte* const saved = shadingtable;
                // Level 0 gives row 16; levels from -64 to 60 and above cover rows 0 to 31. The
                // old table is put back because ordinary posts in the same column still need it.
                shadingtable = colormap + std::clamp((value + 64) >> 2, 0, 31) * kMapRowBytes;
                TransColumns(dest, width);
                shadingtable = saved;
            }
            post += 3;
            continue;
        }
        if (Clipped ? ClippedRows(r, t, n) : MaskedRows(r, t, n)) {
            if (ink == Ink::Solid) {
                const int32_t pitch = linewidth;
                byte* d = dest + ylookup[dc_yl];
                for (int32_t y = dc_yl; y <= dc_yh; y++, d += pitch)
                    FillRun(d, static_cast<byte>(value), width);
            } else {
                // Moved back by the post's start row so that the source can be indexed by picture
                // row, which is what DrawColumnFrom computes, rather than by position within the
                // post.
                dc_source = post + 2 - t;
                DrawColumnFrom(dc_yl, dc_yh, centre, dest, width);
            }
        }
        post += 2 + n;
    }
}

// Gathers neighbouring screen columns that show the same picture column, so that their posts
// are walked once and their rows filled together. Columns come left to right.
template <bool Clipped, typename Picture>
class ColumnRuns {
public:
    ColumnRuns(const Picture* p, const PostRows& rows, Ink ink, int32_t value)
        : p_(p), rows_(rows), ink_(ink), value_(value), view_(bufferofs) {}
    ~ColumnRuns() { Flush(); }

    void Add(int32_t x, int32_t width, int32_t column) {
        // A gap in x also ends a run, as when a wall hides some columns. Screen columns 10, 11 and
        // 12 showing picture columns 5, 5 and 6 become a run of two at 10 and a new run at 12.
        if (width_ > 0 && column == column_ && x == x_ + width_) {
            width_ += width;
            return;
        }
        Flush();
        x_ = x;
        width_ = width;
        column_ = column;
    }

private:
    void Flush() {
        if (width_ > 0)
            DrawPosts<Clipped>(rows_, ColumnOf(p_, column_), view_ + x_, ink_, value_, width_);
        width_ = 0;
    }

    const Picture* p_;
    PostRows rows_;
    Ink ink_;
    int32_t value_;
    byte* view_;
    int32_t x_ = 0, width_ = 0, column_ = 0;
};

PostRows CurrentRows() {
    return {sprtopoffset, dc_invscale};
}

// The columns x1 .. x2 of a scaled picture whose left edge is c (16.16) at s a column, and
// the picture column of x1; x2 < x1 when none is in view.
struct Span {
    int32_t x1, x2;
    uint32_t f;
    int32_t iscale;
};

// Here s is in screen pixels per texel. With c at 10.0, s at 2.0, leftoffset 16 and width 32, the
// edges fall at -22 and 41, so x1 becomes 0 and f skips ahead to picture column 10.
bool ScaledSpan(int64_t c, int64_t s, int32_t leftoffset, int32_t width, Span& span) {
    const int64_t x1 = (c - s * leftoffset) >> 16;
    if (x1 >= viewwidth) return false;
    const int64_t x2 = ((c + (width - leftoffset) * s) >> 16) - 1;
    if (x2 < 0 || s <= 0) return false;
    // Rounding down keeps the column index below the picture's width at the right edge. The test
    // above has already ruled out a zero divisor.
    span.iscale = static_cast<int32_t>(0xFFFFFFFFu / static_cast<uint32_t>(s));
    span.f = 0;
    span.x1 = static_cast<int32_t>(x1);
    if (x1 < 0) {
        span.f = static_cast<uint32_t>(-x1) * static_cast<uint32_t>(span.iscale);
        span.x1 = 0;
    }
    span.x2 = static_cast<int32_t>(std::min<int64_t>(x2, viewwidth - 1));
    return true;
}

template <typename Picture>
void Scale3D(visobj_t* sprite, const Picture* p, Ink ink, bool pairs) {
    const int32_t k = p->origsize >> 7;
    const int32_t h = sprite->viewheight;
    const int64_t s = int64_t{h} << (4 - k);
    const int64_t c =
        (int64_t{sprite->viewx} << 16) - int64_t{h} * 512 + (ink == Ink::Translucent ? 0 : 0x8000);
    Span span;
    if (!ScaledSpan(c, s, p->leftoffset, p->width, span)) return;
    dc_invscale = static_cast<int32_t>(s);
    dc_iscale = span.iscale;
    // Picture row that falls on the view's centre line; rows.top is found by going up from that
    // line by as many scaled rows.
    dc_texturemid = ((sprite->h1 << k) + p->topoffset) << 16;
    const PostRows rows = {int64_t{centeryfrac} - ((int64_t{dc_texturemid} * s + 0x8000) >> 16), s};
    sprtopoffset = Clamp32(rows.top);
    shadingtable = sprite->colormap;
    // Means a colour for Solid and a light level for Translucent; Shaded ignores it.
    const int32_t value = sprite->h2;
    uint32_t f = span.f;
    ColumnRuns<false, Picture> runs(p, rows, ink, value);
    if (pairs) {
        for (int32_t x = span.x1; x <= span.x2; x += 2, f += 2 * static_cast<uint32_t>(dc_iscale)) {
            const bool next = x + 1 < viewwidth;
            // A pair is drawn whole if either of its columns is in front of its wall. The next
            // test keeps both the posts lookup and the two-column run inside the view when x is
            // the last column.
            if (h < posts[x].wallheight && !(next && h >= posts[x + 1].wallheight)) continue;
            runs.Add(x, next ? 2 : 1, static_cast<int32_t>(f >> 16));
        }
        return;
    }
    for (int32_t x = span.x1; x <= span.x2; x++, f += static_cast<uint32_t>(dc_iscale)) {
        // A sprite exactly as tall as the wall counts as in front of it.
        if (h >= posts[x].wallheight) runs.Add(x, 1, static_cast<int32_t>(f >> 16));
    }
}

template <typename Picture>
void DrawClippedSpan(const Picture* p, const Span& span, const PostRows& rows, Ink ink,
                     int32_t level) {
    uint32_t f = span.f;
    ColumnRuns<true, Picture> runs(p, rows, ink, level);
    for (int32_t x = span.x1; x <= span.x2; x++, f += static_cast<uint32_t>(span.iscale)) {
        const int32_t column = static_cast<int32_t>(f >> 16);
        // Needed for spans that were not cut to the picture's width, such as the full-width one of
        // DrawScreenSizedSprite, where a picture narrower than its frame runs out of columns
        // early.
        if (column >= p->width) break;
        runs.Add(x, 1, column);
    }
}

// Weapon pictures, counted from the first one.
constexpr int32_t kLastWeaponTable = 12;
constexpr int32_t kLastWeaponPicture = 14;
constexpr int32_t weaponshape[] = {38, 41, 45, 49, 53, 57, 60, 68, 72, 78, 85};  // 2 .. 12
constexpr int32_t kWeaponX[kLastWeaponTable + 1] = {0, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0};
constexpr int32_t kWeaponY[kLastWeaponTable + 1] = {0, 0, 0, 0, 20, 10, 0, 10, 0, 20, 0, 0, 0};
constexpr int32_t kCapturedX = 60;
constexpr int32_t kLeftPistolX = -80;

// Picture offsets from gunsstart: one for weapon 0, right and left for the pair drawn by weapon 1.
struct PistolShapes {
    int32_t one, right, left;
};
PistolShapes PistolsOf(int32_t character) {
    if (character == 1 || character == 3) return {29, 32, 35};
    if (character == 2) return {11, 14, 17};
    return {20, 23, 26};
}

void CheckWeaponPicture(int32_t shape, int32_t index, int32_t frame) {
    // Both bounds are found by name, so the weapon lumps have to lie between these two in the
    // archive.
    if (shape < W_GetNumForName("KNIFE1") || shape > W_GetNumForName("DOGPAW4"))
        Error("\n illegal weapon shapenum %d, index %d, weaponframe %d", shape, index, frame);
}

// Puts picture row texturemid on screen row centre, rounding to the nearest 1/65536 of a row. The
// centre passed must equal centeryclipped, which DrawPosts uses to pick texels.
PostRows ClippedRowsFor(int32_t centre, fixed texturemid, int64_t s) {
    const int64_t top = (int64_t{centre} << 16) - ((int64_t{texturemid} * s + 0x8000) >> 16);
    sprtopoffset = Clamp32(top);
    return {top, s};
}

}  // namespace

const patch_t* CachePatch(int32_t lump, int32_t tag) {
    return CachedPicture<patch_t>(lump, tag, Cvt_patch_t, kPatchHeader, kCheckedPatch);
}

const transpatch_t* CacheTransPatch(int32_t lump, int32_t tag) {
    return CachedPicture<transpatch_t>(lump, tag, Cvt_transpatch_t, kTransPatchHeader,
                                       kCheckedTransPatch);
}

// Draws rows dc_yl to dc_yh without clipping; the caller sets those, dc_source, dc_iscale,
// dc_texturemid and shadingtable beforehand.
void R_DrawColumn(byte* dest) {
    DrawColumnFrom(dc_yl, dc_yh, centery, dest, 1);
}

void R_DrawClippedColumn(byte* dest) {
    DrawColumnFrom(dc_yl, dc_yh, centeryclipped, dest, 1);
}

void R_TransColumn(byte* dest) {
    TransColumns(dest, 1);
}

// Takes position and scale from sprtopoffset and dc_invscale, and overwrites dc_yl, dc_yh and
// dc_source as it goes.
void ScaleMaskedPost(byte* column, byte* dest) {
    DrawPosts<false>(CurrentRows(), column, dest, Ink::Shaded, 0);
}

// The level affects translucent runs only; ordinary posts in the column are still shaded through
// shadingtable.
void ScaleTransparentPost(byte* column, byte* dest, int32_t level) {
    DrawPosts<false>(CurrentRows(), column, dest, Ink::Translucent, level);
}

// Every texel takes the one colour, so shadingtable, dc_iscale and dc_texturemid play no part.
void ScaleSolidMaskedPost(int32_t colour, byte* column, byte* dest) {
    DrawPosts<false>(CurrentRows(), column, dest, Ink::Solid, colour);
}

void ScaleClippedPost(byte* column, byte* dest) {
    DrawPosts<true>(CurrentRows(), column, dest, Ink::Shaded, 0);
}

void ScaleTransparentClippedPost(byte* column, byte* dest, int32_t level) {
    DrawPosts<true>(CurrentRows(), column, dest, Ink::Translucent, level);
}

void ScaleShape(visobj_t* sprite) {
    const patch_t* p = CachePatch(sprite->shapenum, PU_CACHE);
    const int32_t k = p->origsize >> 7;
    // This height is where the scale reaches one screen column per texel: 4096 << 4 is 0x10000 for
    // k = 0, and 8192 << 3 for k = 1. Beyond it, ColumnRuns already joins repeated columns.
    const bool pairs = doublestep >= 2 && sprite->viewheight <= (kNearSpriteHeight << k);
    Scale3D(sprite, p, Ink::Shaded, pairs);
}

void ScaleTransparentShape(visobj_t* sprite) {
    Scale3D(sprite, CacheTransPatch(sprite->shapenum, PU_CACHE), Ink::Translucent, false);
}

void ScaleSolidShape(visobj_t* sprite) {
    Scale3D(sprite, CachePatch(sprite->shapenum, PU_CACHE), Ink::Solid, false);
}

void ScaleWeapon(int32_t xoff, int32_t y, int32_t lump) {
    // No table is chosen below, so the weapon is drawn with whatever shading is in force after
    // this call.
    SetPlayerLightLevel();
    const patch_t* p = CachePatch(lump, PU_CACHE);
    const int32_t w = weaponscale;
    const int32_t o = p->origsize;
    const int32_t half = (o * w) >> 17;
    // With y at 0 the scaled frame's bottom edge rests on the bottom of the view; a positive y
    // pushes it lower, where the rows are clipped.
    centeryclipped = viewheight + FixedMul(y, w) - half;
    const int64_t c = int64_t{FixedMul(xoff, w) + centerx - half} << 16;
    // Rounds the scaled frame down to an even number of pixels, to agree with half. A 128 frame at
    // 0x10200 would be 129 pixels wide; it becomes 128, giving a scale of exactly 1.0. A frame
    // under two pixels gives 0 and is not drawn.
    const uint32_t s = (static_cast<uint32_t>(o * w) & 0xFFFE0000u) / static_cast<uint32_t>(o);
    Span span;
    if (s == 0 || !ScaledSpan(c, s, p->leftoffset, p->width, span)) return;
    dc_invscale = static_cast<int32_t>(s);
    dc_iscale = span.iscale;
    dc_texturemid = ((p->topoffset + (o >> 1)) << 16) | 0x4000;
    DrawClippedSpan(p, span, ClippedRowsFor(centeryclipped, dc_texturemid, s), Ink::Shaded, 0);
}

void DrawScreenSprite(int32_t x, int32_t y, int32_t lump) {
    // Turns coordinates on a 320 by 200 screen into offsets from the bottom centre: (160, 200)
    // becomes (0, 0).
    ScaleWeapon(x - 160, y - 200, lump);
}

void DrawScreenSizedSprite(int32_t lump) {
    shadingtable = colormap + NORMALLIGHTROW * kMapRowBytes;
    const patch_t* p = CachePatch(lump, PU_CACHE);
    centeryclipped = viewheight >> 1;
    const int64_t s = int64_t{viewwidth} * 0x10000 / p->origsize;
    // Also returns when s is 0, which protects the division below.
    if (((-p->leftoffset * s) >> 16) >= viewwidth || (p->width - p->leftoffset) * s <= 0xFFFF)
        return;
    dc_invscale = static_cast<int32_t>(s);
    dc_iscale = static_cast<int32_t>(0xFFFFFFFFu / static_cast<uint32_t>(s));
    dc_texturemid = ((p->topoffset + (p->origsize >> 1)) << 16) | 0x8000;
    const PostRows rows = ClippedRowsFor(viewheight >> 1, dc_texturemid, s);
    if (lump == G_gmasklump && iGLOBAL_SCREENWIDTH > 320 && p->width > 0) {
        const byte* first = ColumnOf(p, 0);
        // ClippedRows leaves its result in dc_yl and dc_yh, so they are copied at once. Rows
        // outside the first column's first post are filled across the view before the picture is
        // drawn.
        if (first[0] != kEndOfColumn && ClippedRows(rows, first[0], first[1])) {
            const int32_t top = dc_yl;
            const int32_t bottom = dc_yh + 1;
            for (int32_t y = 0; y < viewheight; y++) {
                if (y >= top && y < bottom) continue;
                std::memset(bufferofs + ylookup[y], kGasMaskBorder, viewwidth);
            }
        }
    }
    // Starts at the view's left edge with picture column 0; leftoffset counts only in the
    // visibility test above.
    Span span = {0, viewwidth - 1, 0, dc_iscale};
    DrawClippedSpan(p, span, rows, Ink::Shaded, 0);
}

void DrawUnScaledSprite(int32_t x, int32_t y, int32_t lump, int32_t shade) {
    shadingtable = colormap + std::clamp(shade, 0, 31) * kMapRowBytes;
    const patch_t* p = CachePatch(lump, PU_CACHE);
    dc_invscale = dc_iscale = 0x10000;
    const int32_t x1 = x - (p->origsize >> 1) - p->leftoffset;
    centeryclipped = y;
    dc_texturemid = (p->topoffset + (p->height >> 1)) << 16;
    const PostRows rows = ClippedRowsFor(y, dc_texturemid, 0x10000);
    byte* const view = bufferofs;
    // Skips columns left of the view: with x at 10, a 64 frame and no leftoffset, x1 is -22 and
    // drawing starts at picture column 22.
    for (int32_t i = std::max(0, -x1); i < p->width && x1 + i < viewwidth; i++)
        DrawPosts<true>(rows, ColumnOf(p, i), view + x1 + i, Ink::Shaded, 0);
}

void DrawPositionedScaledSprite(int32_t x, int32_t y, int32_t lump, int32_t height, int32_t type) {
    shadingtable = colormap + NORMALLIGHTROW * kMapRowBytes;
    centeryclipped = y;
    // Only origsize, width and the two offsets are read through p for type 1, so both headers must
    // hold them at the same places. The column table starts later in a transpatch_t, which is why
    // the drawing below uses the real type.
    const patch_t* p = type == 1 ? reinterpret_cast<const patch_t*>(CacheTransPatch(lump, PU_CACHE))
                                 : CachePatch(lump, PU_CACHE);
    const int32_t k = p->origsize >> 7;
    // Makes height the size of the whole frame in pixels, centred on x and y: a 64 frame at height
    // 64 is drawn at 1.0.
    const int64_t s = int64_t{height} << (10 - k);
    const int64_t c = (int64_t{x} << 16) - int64_t{height} * 0x8000;
    Span span;
    if (!ScaledSpan(c, s, p->leftoffset, p->width, span)) return;
    dc_invscale = static_cast<int32_t>(s);
    dc_iscale = span.iscale;
    dc_texturemid = (((32 << k) + p->topoffset) << 16) | 0x8000;
    const PostRows rows = ClippedRowsFor(y, dc_texturemid, s);
    if (type == 1) {
        DrawClippedSpan(CacheTransPatch(lump, PU_CACHE), span, rows, Ink::Translucent,
                        transparentlevel);
    } else {
        DrawClippedSpan(p, span, rows, Ink::Shaded, 0);
    }
}

// Copies texels straight to the screen, with no scaling or shading. A picture that does not fit is
// an error rather than being clipped.
void DrawNormalSprite(int32_t x, int32_t y, int32_t lump) {
    const patch_t* p = CachePatch(lump, PU_CACHE);
    const int32_t left = x - p->leftoffset;
    const int32_t top = y - p->topoffset;
    if (left < 0 || left + p->width > iGLOBAL_SCREENWIDTH)
        Error("DrawNormalSprite: x is out of range x=%d\n", left + p->width);
    if (top < 0 || top + p->height > iGLOBAL_SCREENHEIGHT)
        Error("DrawNormalSprite: y is out of range y=%d\n", top + p->height);
    for (int32_t c = 0; c < p->width; c++) {
        for (const byte* post = ColumnOf(p, c); post[0] != kEndOfColumn; post += 2 + post[1]) {
            // A post below the picture's own height stops at the screen's edge.
            const int32_t rows = std::min<int32_t>(post[1], iGLOBAL_SCREENHEIGHT - top - post[0]);
            byte* dest = bufferofs + ylookup[top] + left + c + post[0] * linewidth;
            for (int32_t i = 0; i < rows; i++, dest += linewidth) *dest = post[2 + i];
        }
    }
}

void DrawPlayerWeapon() {
    const playertype& pstate = *locplayerstate;
    if ((pstate.NETCAPTURED == 1 && pstate.HASKNIFE == 0) || pstate.weapon == -1) return;
    const int32_t bx = weaponbobx;
    const int32_t by = weaponboby;
    const int32_t w = weaponscale;
    const int32_t frame = pstate.weaponframe;
    const int32_t weapon = pstate.weapon;
    const bool captured = pstate.NETCAPTURED > 0 || pstate.NETCAPTURED == -2;
    // ScaleWeapon reads the global weaponscale, so the swing is applied there and undone
    // afterwards; otherwise it would build up from frame to frame. A bx of 16 shrinks the picture
    // by an eighth.
    auto one = [&](int32_t xd, int32_t yd, int32_t shape) {
        weaponscale = w - FixedMul(bx << 9, w);
        ScaleWeapon(xd + bx, yd + by + pstate.weaponheight, shape);
        weaponscale = w;
    };
    if (captured && pstate.HASKNIFE == 1) {
        one(kCapturedX, 0, gunsstart + frame + 1);
        return;
    }
    // Both tests must come before the tables are indexed, as these end at weapon 12. Weapons 13
    // and 14 pass the first and stop at the second.
    if (weapon > kLastWeaponPicture) Error("Weapon shapenum out of range\n");
    if (weapon > kLastWeaponTable) Error("Illegal weapon value = %d\n", weapon);
    const bool table = pstate.NETCAPTURED == 0 || pstate.NETCAPTURED == -1 || pstate.HASKNIFE == 0;
    const int32_t xd = table ? kWeaponX[weapon] : kCapturedX;
    const int32_t yd = table ? kWeaponY[weapon] : 0;
    const PistolShapes pistols = PistolsOf(pstate.player);
    if (weapon == 1) {
        // The pair share one frame counter: 0 to 2 move the right picture, 3 and up the left,
        // while the other rests on its first. Frame 4 shows right + 0 and left + 1.
        const int32_t right = gunsstart + pistols.right + (frame <= 2 ? frame : 0);
        const int32_t left = gunsstart + pistols.left + (frame >= 3 ? frame - 3 : 0);
        CheckWeaponPicture(right, weapon, frame);
        CheckWeaponPicture(left, weapon, frame);
        // The right picture swings against bx and grows as bx rises, while the left moves with it
        // at the plain scale. The left is drawn second and so covers the right where they meet.
        weaponscale = w + FixedMul(bx << 9, w);
        ScaleWeapon(xd - bx, yd + by + pstate.weaponheight, right);
        weaponscale = w;
        ScaleWeapon(bx + kLeftPistolX, yd + by + pstate.weaponheight, left);
        return;
    }
    // weaponshape begins at weapon 2, so weapon 2 on frame 1 gives gunsstart + 39.
    const int32_t base = weapon == 0 ? pistols.one : weaponshape[weapon - 2];
    const int32_t shape = gunsstart + base + frame;
    // The table of weapon pictures counts from one entry before the pistol.
    CheckWeaponPicture(shape, weapon + 1, frame);
    one(xd, yd, shape);
}

}  // namespace zorv
