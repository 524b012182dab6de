// The fonts, the 2-D pictures (status bar, menu board, screens) and the movie scripts, and the
// encoders of the picture forms that the game's 2-D drawers read.
#pragma once

#include <optional>
#include <string_view>

#include "archive.h"
#include "texture.h"

namespace zorv::mkdata {

void AddFonts(Archive& archive);
void AddScreens(Archive& archive);
void AddMovies(Archive& archive);

// Planar picture (pic_t): width a multiple of 4, at most 1020 by 255.
// The game palette as 768 bytes of 8-bit red, green and blue.
Bytes EncodeGamePalette();
Bytes EncodePlanar(const Bitmap& image);
// Column picture with its own size and origin (lpic_t).
Bytes EncodeColumns(const Bitmap& image);
// Compressed full-screen picture with its palette (lbm_t), rows packed in byte runs.
Bytes EncodeCompressed(const Bitmap& image);
// Column-post picture (patch_t) in a frame of its own size; identical columns share their
// posts, so that a full-screen picture fits the 16-bit column offsets. Fatal when it does not.
Bytes EncodeScreenPatch(const Bitmap& image, bool keepHoles = true);

// A picture of a lump that these generators made, for the contact sheets: a font shows a
// sample of its glyphs. Nothing for other lumps.
std::optional<Bitmap> PreviewScreenLump(const Lump& lump);
std::optional<Bitmap> PreviewFont(const Lump& lump);

}  // namespace zorv::mkdata
