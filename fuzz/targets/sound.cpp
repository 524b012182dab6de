// A sound effect from outside, as the game plays them: the first byte chooses a VOC or a WAV
// file, looped or not, placed in the view or not, and its pitch; the rest is the file, which is
// started on the mixer and mixed to its end or for a few seconds.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "audiolib/fx_man.h"
#include "audiolib/mixer.h"
#include "base/wad.h"
#include "base/zone.h"
#include "support/harness.h"

namespace zorv {
namespace {

constexpr int32_t kRate = 11025;
constexpr int32_t kVoices = 8;
constexpr int32_t kChannels = 2;
constexpr int32_t kBits = 16;
constexpr size_t kPageFrames = 1024;
constexpr int32_t kPagesMixed = 40;  // about four seconds
constexpr int32_t kPriority = 5;
constexpr int32_t kLoudest = 255;

// The choice byte.
constexpr uint8_t kWav = 1;
constexpr uint8_t kLooped = 2;
constexpr uint8_t kPlaced = 4;
constexpr int32_t kPitchShift = 3;  // the top five bits, a signed pitch offset

constexpr size_t kSeedsOfAKind = 3;

int32_t Play(uint8_t choice, std::span<const uint8_t> file) {
    const int32_t pitch = (static_cast<int8_t>(choice) >> kPitchShift) * 64;
    const bool wav = (choice & kWav) != 0;
    if (choice & kPlaced) {
        return wav ? FX_PlayWAV3D(file, pitch, choice, choice >> 1, kPriority, 0)
                   : FX_PlayVOC3D(file, pitch, choice, choice >> 1, kPriority, 0);
    }
    if (choice & kLooped) {
        const int32_t end = static_cast<int32_t>(file.size());
        return wav ? FX_PlayLoopedWAV(file, 0, end, pitch, kLoudest, kLoudest, kLoudest, kPriority,
                                      0)
                   : FX_PlayLoopedVOC(file, 0, end, pitch, kLoudest, kLoudest, kLoudest, kPriority,
                                      0);
    }
    return wav ? FX_PlayWAV(file, pitch, kLoudest, kLoudest, kLoudest, kPriority, 0)
               : FX_PlayVOC(file, pitch, kLoudest, kLoudest, kLoudest, kPriority, 0);
}

bool StartsWith(const byte* data, int32_t size, const char* text) {
    const size_t length = std::strlen(text);
    return size >= static_cast<int32_t>(length) && std::memcmp(data, text, length) == 0;
}

// The first few VOC and WAV lumps of the stand-in archive.
void WriteSeeds(const std::string& folder) {
    W_InitFile((fuzz::DataDir() + "/VESPRIN.WAD").c_str());
    size_t vocs = 0, wavs = 0;
    for (int32_t lump = 0; lump < numlumps; lump++) {
        const int32_t size = W_LumpLength(lump);
        const byte* data = W_CacheLumpNum<byte>(lump, PU_CACHE);
        const bool voc = StartsWith(data, size, "Creative Voice File");
        const bool wav = StartsWith(data, size, "RIFF");
        if ((voc && vocs < kSeedsOfAKind) || (wav && wavs < kSeedsOfAKind)) {
            std::vector<uint8_t> seed = {static_cast<uint8_t>(wav ? kWav : 0)};
            seed.insert(seed.end(), data, data + size);
            fuzz::WriteFile(
                folder + "/" + (wav ? "wav" : "voc") + std::to_string(wav ? wavs : vocs), seed);
            (wav ? wavs : vocs)++;
        }
    }
}

}  // namespace
}  // namespace zorv

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace zorv;
    fuzz::Start(fuzz::World::Bare, WriteSeeds);
    MV_InitOffline(kRate, kVoices, kChannels, kBits);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zorv;
    if (size == 0) return 0;
    const std::vector<uint8_t> file(data + 1, data + size);  // exactly as long as the input
    fuzz::Guarded([&] {
        const int32_t handle = Play(data[0], file);
        std::vector<uint8_t> page(kPageFrames * kChannels * kBits / 8);
        for (int32_t i = 0; i < kPagesMixed && handle > 0 && FX_SoundActive(handle); i++)
            MV_MixOffline(page);
    });
    FX_StopAllSounds();
    return 0;
}
