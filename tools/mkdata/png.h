// A small PNG writer: 8-bit RGB, stored without compression, so that it needs no library.
#pragma once

#include <string>
#include <vector>

#include "archive.h"

namespace zorv::mkdata {

// `rgb` holds width * height * 3 bytes, rows top to bottom.
Bytes EncodePng(int width, int height, const std::vector<uint8_t>& rgb);

}  // namespace zorv::mkdata
