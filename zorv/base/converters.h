// Byte-order converters, run once over a lump when it is cached. Each puts the 16-bit fields
// of its record type into host order; on this little-endian host they leave the bytes as they
// are, but every one checks that the records it is asked for, and the tables their own counts
// describe, lie inside the lump.
#pragma once

#include <cstdint>
#include <span>

#include "base/types.h"

namespace zorv {

// The lump's bytes, the number of records the caller expects (laid end to end) and the lump's
// name for error messages.
using converter_t = void (*)(std::span<byte> lump, int32_t numrec, const char* lumpname);

enum CacheType : int32_t {
    cache_pic_t = 1,
    cache_lpic_t = 2,
    cache_font_t = 3,
    cache_lbm_t = 4,
    cache_patch_t = 5,
    cache_transpatch_t = 6,
    cache_cfont_t = 7,
};

void CvtNull(std::span<byte> lump, int32_t numrec, const char* lumpname);
void Cvt_pic_t(std::span<byte> lump, int32_t numrec, const char* lumpname);
void Cvt_lpic_t(std::span<byte> lump, int32_t numrec, const char* lumpname);
void Cvt_font_t(std::span<byte> lump, int32_t numrec, const char* lumpname);
void Cvt_lbm_t(std::span<byte> lump, int32_t numrec, const char* lumpname);
void Cvt_patch_t(std::span<byte> lump, int32_t numrec, const char* lumpname);
void Cvt_transpatch_t(std::span<byte> lump, int32_t numrec, const char* lumpname);
void Cvt_cfont_t(std::span<byte> lump, int32_t numrec, const char* lumpname);

// The converter of a cache type; CvtNull for any other number.
converter_t CvtForType(int32_t type);

}  // namespace zorv
