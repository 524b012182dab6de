// An archive from outside: its directory is read, and each of its first lumps is cached as every
// kind of picture and font and drawn as the game draws it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/converters.h"
#include "base/wad.h"
#include "base/zone.h"
#include "gfx/fonts.h"
#include "gfx/pictures.h"
#include "gfx/resolution.h"
#include "gfx/text.h"
#include "gfx/video.h"
#include "host/host.h"
#include "support/harness.h"
#include "support/test_archive.h"

namespace zorv {
namespace {

// Lumps of an input that are looked at; the rest are only listed.
constexpr int32_t kLumpsLooked = 16;
constexpr int32_t kCacheTypes = 7;  // the cache types 1 to 7 of the converters
// Lumps of the stand-in archive that start the seeds: a picture, a full-screen picture, a font
// and an intensity font.
constexpr const char* kSeedLumps[] = {"backtile", "mmbk", "deadboss", "tinyfont", "itnyfont"};

void Uncache(int32_t lump) {
    if (lumpcache[lump] != nullptr) Z_Free(lumpcache[lump]);
}

std::span<const byte> Cached(int32_t lump, int32_t type) {
    Uncache(lump);
    auto* data = W_CacheLumpNum<byte>(lump, PU_CACHE, CvtForType(type), 1);
    return {data, static_cast<size_t>(W_LumpLength(lump))};
}

void LookAt(int32_t lump) {
    const std::string name(W_GetNameForNum(lump), strnlen(W_GetNameForNum(lump), LUMPNAMELEN));
    for (int32_t type = 1; type <= kCacheTypes; type++) fuzz::Guarded([&] { Cached(lump, type); });
    fuzz::Guarded([&] {
        Uncache(lump);
        DrawXYPic(0, 0, lump);
    });
    fuzz::Guarded([&] {
        const std::span<const byte> lbm = Cached(lump, cache_lbm_t);
        VL_DecompressLBM(reinterpret_cast<const lbm_t*>(lbm.data()),
                         static_cast<int32_t>(lbm.size()), false);
    });
    fuzz::Guarded([&] {
        const std::span<const byte> font = Cached(lump, cache_font_t);
        CheckFont(font, name.c_str());
        CurrentFont = reinterpret_cast<font_t*>(const_cast<byte*>(font.data()));
        VW_DrawClippedString(0, 0, "The quick brown fox, 0123456789!?");
    });
    fuzz::Guarded([&] { CheckIntensityFont(Cached(lump, cache_cfont_t), name.c_str()); });
    Uncache(lump);
}

void WriteSeeds(const std::string& folder) {
    W_InitFile((fuzz::DataDir() + "/VESPRIN.WAD").c_str());
    std::vector<test::TestLump> lumps;
    for (const char* name : kSeedLumps) {
        const int32_t lump = W_CheckNumForName(name);
        if (lump < 0) continue;
        const byte* data = W_CacheLumpNum<byte>(lump, PU_CACHE);
        lumps.push_back({name, {data, data + W_LumpLength(lump)}});
        fuzz::WriteFile(folder + "/" + name, test::ArchiveBytes({lumps.back()}));
    }
    fuzz::WriteFile(folder + "/all", test::ArchiveBytes(lumps));
    test::ForgetArchives();
}

}  // namespace
}  // namespace zorv

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace zorv;
    fuzz::Start(fuzz::World::Bare, WriteSeeds);
    SetZorvScreenRes(320, 200);
    VL_SetVGAPlaneMode();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zorv;
    const std::string path = fuzz::WorkPath("FUZZ.WAD");
    fuzz::WriteFile(path, {data, size});
    if (fuzz::Guarded([&] { W_InitFile(path.c_str()); })) {
        for (int32_t lump = 0; lump < numlumps && lump < kLumpsLooked; lump++) LookAt(lump);
    }
    test::ForgetArchives();
    fuzz::CloseLeftOpen();
    return 0;
}
