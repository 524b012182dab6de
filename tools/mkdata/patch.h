// Column-post pictures: an 8-bit image with holes, cut to its opaque box and stored as the
// game's sprite format (patch_t), or its translucent variant (transpatch_t).
#pragma once

#include <cstdint>
#include <vector>

#include "archive.h"

namespace zorv::mkdata {

// An image placed in its frame: pixel (0, 0) lies at frame column `frameX`, frame row `frameY`.
// kTransparent marks a hole; in a translucent picture kTranslucent marks a darkening run.
struct Image {
    int width = 0;
    int height = 0;
    int frameX = 0;
    int frameY = 0;
    std::vector<uint8_t> pixels;  // row by row

    Image() = default;
    Image(int w, int h);  // all holes
    uint8_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// `origsize` is the frame's size, 64 or 128. Fatal for a picture without an opaque pixel, one
// taller than a post can say (254 rows), or kTranslucent in an ordinary picture.
Bytes EncodePatch(const Image& image, int origsize);
Bytes EncodeTransPatch(const Image& image, int origsize, int translevel);

}  // namespace zorv::mkdata
