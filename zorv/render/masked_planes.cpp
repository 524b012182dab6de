/*
 * Draws doors and masked walls column by column over a view whose wall posts already have their
 * heights. PlaneColumns steps through the plane and rules out columns outside the view or behind a
 * wall post, SetColumnScale loads the shared dc_ scale values, and the post drawers read those
 * together with shadingtable. Scale and light must therefore be set for a column before its posts
 * are drawn. Storeys are stacked upward from the lowest by moving sprtopoffset, with screen rows
 * kept in 64 bits until Clamp32.
 */
#include <algorithm>
#include <array>
#include <climits>

#include "base/errors.h"
#include "base/wad.h"
#include "base/zone.h"
#include "gfx/video.h"
#include "render/light_levels.h"
#include "render/plane_columns.h"
#include "render/scalers.h"
#include "render/wall_planes.h"
#include "render/walls.h"
#include "world/map.h"

namespace zorv {

namespace {

constexpr int32_t kStoreyUnits = 64;
constexpr int32_t kMaskedLevelLift = 8;  // masked walls are a little more see-through

// A picture held in zone memory while a plane is drawn: caching the next one must not purge
// it. Let go, it is an ordinary cached lump again.
template <typename Picture>
class HeldPicture {
public:
    // A negative lump means no picture: get() and Column() then give null, and the destructor has
    // nothing to let go.
    HeldPicture(int32_t lump, converter_t converter) : lump(lump) {
        if (lump >= 0) picture = W_CacheLumpNum<Picture>(lump, PU_STATIC, converter);
    }
    ~HeldPicture() {
        if (picture != nullptr) W_CacheLumpNum(lump, PU_CACHE, CvtNull, 1);
    }
    // A copy would let the lump go while the other holder still draws from it.
    HeldPicture(const HeldPicture&) = delete;
    HeldPicture& operator=(const HeldPicture&) = delete;

    const Picture* get() const { return picture; }
    // Column `column` of the picture, or null outside it.
    byte* Column(int32_t column) const {
        if (picture == nullptr || column < 0 || column >= picture->width) return nullptr;
        return reinterpret_cast<byte*>(const_cast<Picture*>(picture)) + picture->collumnofs[column];
    }

private:
    int32_t lump;
    const Picture* picture = nullptr;
};

// Sets the drawers' scale for a column of this height; returns the 16.16 screen row of the
// picture's row 0 on the lowest storey, in 64 bits for near planes on tall levels.
int64_t SetColumnScale(int32_t height, int32_t topoffset) {
    // s is screen rows per texel in 16.16 and dc_iscale its reciprocal. A height of 6400 gives s =
    // 102400, or 1.5625 rows a texel, so a storey of 64 texels covers 100 rows. The minimum of 1
    // keeps the division from meeting zero.
    const int32_t s = std::max(height << 4, 1);
    dc_invscale = s;
    dc_iscale = static_cast<int32_t>(0xFFFFFFFFu / static_cast<uint32_t>(s));
    dc_texturemid = ((pheight + topoffset - nominalheight) << 16) | 0x8000;
    const int64_t top = int64_t{centeryfrac} - ((int64_t{dc_texturemid} * s + 0x8000) >> 16);
    sprtopoffset = Clamp32(top);
    return top;
}

// The storeys above a door: its raw upper picture down to the door's top.
void DrawAboveDoor(const byte* above, int32_t texture, int64_t lowtop, int32_t s, byte* dest) {
    const int64_t top = lowtop - int64_t{s} * kStoreyUnits * (levelheight - 1);
    // Both ends round up to whole rows and stay in 64 bits until they are clamped to the view.
    const int64_t yl = (top + 0xFFFF) >> 16;
    const int64_t yh = ((top + int64_t{s} * nominalheight - 1) >> 16) + 1;
    sprtopoffset = Clamp32(top);
    if (yl >= viewheight) return;
    dc_yl = static_cast<int32_t>(std::max<int64_t>(yl, 0));
    dc_yh = static_cast<int32_t>(std::clamp<int64_t>(yh, 0, viewheight));
    // The picture is stored by columns, so the wrapped column number times WALLPICSIZE finds its
    // first texel.
    dc_source = const_cast<byte*>(above) + ((texture >> 6) & (WALLPICSIZE - 1)) * WALLPICSIZE;
    R_DrawWallColumn(dest);
}

}  // namespace

void InterpolateDoor(visobj_t* plane) {
    const PlaneColumns columns(*plane);
    if (!columns.Valid()) return;
    const HeldPicture<patch_t> door(plane->shapenum, Cvt_patch_t);
    const byte* above =
        levelheight >= 2 && plane->altshapenum > 0 ? WallPicture(plane->altshapenum) : nullptr;
    byte* const view = bufferofs;
    for (int32_t i = 0; i < columns.Count(); i++) {
        const PlaneColumn c = columns.At(i);
        if (!columns.Shows(c)) continue;
        const int64_t top = SetColumnScale(c.height, door.get()->topoffset);
        const int32_t texture = columns.Texture(c);
        shadingtable = SetLightLevel(c.height);
        if (byte* column = door.Column(texture >> 6)) ScaleMaskedPost(column, view + c.x);
        // Comes after the door's own post because DrawAboveDoor overwrites sprtopoffset.
        if (above != nullptr) DrawAboveDoor(above, texture, top, dc_invscale, view + c.x);
    }
}

void InterpolateMaskedWall(visobj_t* plane) {
    const PlaneColumns columns(*plane);
    if (!columns.Valid()) return;
    const HeldPicture<transpatch_t> bottom(plane->shapenum, Cvt_transpatch_t);
    const HeldPicture<transpatch_t> middle(plane->altshapenum, Cvt_transpatch_t);
    // viewx carries the lump of the top storey's picture here, not a position.
    const HeldPicture<transpatch_t> top(plane->viewx, Cvt_transpatch_t);
    // One picture's topoffset places the whole stack, so another stands in when the bottom storey
    // has none.
    const transpatch_t* first = bottom.get() != nullptr ? bottom.get()
                                : top.get() != nullptr  ? top.get()
                                                        : middle.get();
    if (first == nullptr) return;

    byte* const view = bufferofs;
    auto draw = [](const HeldPicture<transpatch_t>& picture, int32_t column, byte* dest) {
        if (byte* posts = picture.Column(column)) {
            ScaleTransparentPost(posts, dest, picture.get()->translevel + kMaskedLevelLift);
        }
    };
    for (int32_t i = 0; i < columns.Count(); i++) {
        const PlaneColumn c = columns.At(i);
        if (!columns.Shows(c)) continue;
        int64_t storeytop = SetColumnScale(c.height, first->topoffset);
        const int64_t storey = int64_t{dc_invscale} * kStoreyUnits;
        const int32_t column = columns.Texture(c) >> 6;
        shadingtable = SetLightLevel(c.height);
        byte* const dest = view + c.x;
        draw(bottom, column, dest);
        // One storey up is 64 texels; sprtopoffset and dc_texturemid move together because both
        // describe the same row 0. This runs even where a storey has nothing to draw, or the
        // storeys above it would slip down.
        auto up = [&] {
            storeytop -= storey;
            sprtopoffset = Clamp32(storeytop);
            dc_texturemid += kStoreyUnits << 16;
        };
        // A levelheight of 3 gives bottom, one middle and top; a levelheight of 1 gives the bottom
        // alone.
        for (int32_t k = 0; k < levelheight - 2; k++) {
            up();
            draw(middle, column, dest);
        }
        if (levelheight > 1) {
            up();
            draw(top, column, dest);
        }
    }
}

}  // namespace zorv
