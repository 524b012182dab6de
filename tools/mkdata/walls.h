// The wall pictures: raw 64 x 64 lumps stored column by column.
#pragma once

#include <string>
#include <vector>

#include "archive.h"
#include "texture.h"

namespace zorv::mkdata {

constexpr int kWallSize = 64;
constexpr int kWallPictures = 74;  // WALLSTRT + 1 .. + 74

struct NamedImage {
    std::string name;
    Bitmap image;
};

std::vector<NamedImage> WallPictures();
// The seventeen kinds of animated wall, each a run of consecutive pictures.
void AddAnimatedWalls(Archive& archive);

}  // namespace zorv::mkdata
