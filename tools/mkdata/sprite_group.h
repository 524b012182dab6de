// The sprite group of the archive: every run of the game's sprite list, in its order.
#pragma once

#include "figures.h"

namespace zorv::mkdata {

// The picture of one sprite number (not a marker); fatal when its run has no painter.
SpriteArt PaintSprite(int sprite);
// The stored lump of one sprite number: a zero-length marker or a column-post picture.
Bytes SpriteLump(int sprite);

}  // namespace zorv::mkdata
