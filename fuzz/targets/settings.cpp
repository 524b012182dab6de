// A settings file from outside: the first byte chooses which of the game's files the rest is,
// the others are absent, and the game reads its settings as at start-up.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "state/settings.h"
#include "state/setup_files.h"
#include "support/harness.h"

namespace zorv {
namespace {

constexpr const char* kFiles[] = {"config.zor", "sound.zor", "battle.zor",
                                  "scores.zor", "setup.zor", "zorv.zor"};
constexpr size_t kFileCount = std::size(kFiles);
// The files that the game writes, from which the seeds start.
constexpr size_t kWrittenFiles = 4;

void Remove() {
    for (const char* name : kFiles) std::remove(fuzz::WorkPath(name).c_str());
}

void WriteSeeds(const std::string& folder) {
    Remove();
    SetConfigDefaultValues();
    SetSoundDefaultValues();
    SetBattleDefaultValues();
    ConfigLoaded = true;
    WriteConfig();
    for (size_t i = 0; i < kWrittenFiles; i++) {
        std::ifstream in(fuzz::WorkPath(kFiles[i]), std::ios::binary);
        std::vector<uint8_t> seed = {static_cast<uint8_t>(i)};
        seed.insert(seed.end(), std::istreambuf_iterator<char>(in), {});
        fuzz::WriteFile(folder + "/" + kFiles[i], seed);
    }
}

}  // namespace
}  // namespace zorv

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace zorv;
    fuzz::Start(fuzz::World::Bare, WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zorv;
    if (size == 0) return 0;
    fuzz::ResetGame();
    Remove();
    fuzz::WriteFile(fuzz::WorkPath(kFiles[data[0] % kFileCount]), {data + 1, size - 1});
    SetConfigDefaultValues();
    SetSoundDefaultValues();
    SetBattleDefaultValues();
    const bool setup = fuzz::Guarded(ReadSETUPFiles);
    if (!fuzz::Guarded(ReadConfig) || !setup) fuzz::FreeLeftBlocks();
    fuzz::CloseLeftOpen();
    return 0;
}
