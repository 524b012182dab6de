/*
 * Cuts a framed image to the smallest box that holds its opaque pixels and hands it on as column
 * posts. Both public functions go through Encode, which differs only in whether a translucency
 * level is present.
 */
#include "patch.h"

#include <algorithm>

#include "generators.h"
#include "palette.h"
#include "picture.h"

namespace zorv::mkdata {
namespace {

// A post's start row is one byte and 255 ends a column.
constexpr int kMaxRows = 254;

struct Box {
    int x0, y0, x1, y1;  // inclusive
};

Box OpaqueBox(const Image& image) {
    // Starts inside out, so the first opaque pixel sets all four edges and an untouched x1 of -1
    // means there was none.
    Box box{image.width, image.height, -1, -1};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y) == kTransparent) continue;
            box.x0 = std::min(box.x0, x);
            box.y0 = std::min(box.y0, y);
            box.x1 = std::max(box.x1, x);
            box.y1 = std::max(box.y1, y);
        }
    }
    if (box.x1 < 0) Fatal("A picture without a single opaque pixel");
    // Measures the box, so empty rows around the picture don't count.
    if (box.y1 - box.y0 + 1 > kMaxRows) Fatal("A picture taller than a column post can hold");
    return box;
}

Bytes Encode(const Image& image, int origsize, std::optional<int16_t> translevel) {
    if (origsize != 64 && origsize != 128) Fatal("A picture's frame must be 64 or 128 wide");
    const Box box = OpaqueBox(image);
    Bitmap cut(box.x1 - box.x0 + 1, box.y1 - box.y0 + 1);
    for (int y = 0; y < cut.height; ++y) {
        for (int x = 0; x < cut.width; ++x) {
            const uint8_t p = image.At(box.x0 + x, box.y0 + y);
            if (p == kTranslucent && !translevel) Fatal("A translucent run in an ordinary picture");
            cut.At(x, y) = p;
        }
    }
    // The drawers place picture column 0 at frame column -leftoffset, row 0 at -topoffset.
    const PatchPlacement placement{origsize, -(image.frameX + box.x0), -(image.frameY + box.y0)};
    // With frameX 10 and three empty columns cut off, leftoffset is -13.
    return EncodeFullPatch(cut, placement, translevel);
}

}  // namespace

Image::Image(int w, int h)
    : width(w), height(h), pixels(static_cast<size_t>(w) * h, kTransparent) {}

Bytes EncodePatch(const Image& image, int origsize) {
    return Encode(image, origsize, {});
}

Bytes EncodeTransPatch(const Image& image, int origsize, int translevel) {
    return Encode(image, origsize, static_cast<int16_t>(translevel));
}

}  // namespace zorv::mkdata
