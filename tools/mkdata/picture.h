// Column-post pictures: the masked picture lumps of sprites, doors and masked walls.
#pragma once

#include <cstdint>
#include <optional>

#include "archive.h"
#include "texture.h"

namespace zorv::mkdata {

struct PatchPlacement {
    int origsize = 64;  // the frame the picture was cut from: 64 or 128
    int leftoffset = 0;
    int topoffset = 0;
};

// Runs of pixels other than kTransparent become posts. With a translucency level the lump
// is the translucent form, and runs of kTranslucent become runs that darken what is behind.
Bytes EncodeFullPatch(const Bitmap& image, PatchPlacement placement,
                      std::optional<int16_t> translevel = std::nullopt);

struct DecodedPatch {
    Bitmap image;  // kTransparent where no post covers a pixel
    PatchPlacement placement;
    std::optional<int16_t> translevel;
};
// The reverse of EncodeFullPatch; nothing for bytes that are no such picture.
std::optional<DecodedPatch> DecodePatch(const Bytes& lump, bool translucent);

}  // namespace zorv::mkdata
