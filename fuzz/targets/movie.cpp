// A cinematic script from outside, as a script file beside the game: it is read, its pictures
// cached from the stand-in archive and played until it ends or a key press stops it, as a
// player would who waits a few seconds.
#include <cstdint>
#include <string>

#include "base/wad.h"
#include "base/zone.h"
#include "host/host.h"
#include "platform/keys.h"
#include "sequences/movies.h"
#include "support/harness.h"

namespace zorv {
namespace {

// Sleeps of the game before the key goes down, and between presses after that.
constexpr int32_t kSleepsBeforeKey = 600;
constexpr const char* kScripts[] = {"shartitl", "shartit2"};

void WriteSeeds(const std::string& folder) {
    for (const char* name : kScripts) {
        const int32_t lump = W_GetNumForName(name);
        const byte* data = W_CacheLumpNum<byte>(lump, PU_CACHE);
        fuzz::WriteFile(folder + "/" + name, {data, static_cast<size_t>(W_LumpLength(lump))});
    }
}

}  // namespace
}  // namespace zorv

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace zorv;
    fuzz::Start(fuzz::World::StandInGame, WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zorv;
    fuzz::ResetGame();
    fuzz::WriteFile(fuzz::WorkPath("FUZZ.ms"), {data, size});
    int32_t sleeps = 0;
    host::OnSleep([&sleeps] {
        if (++sleeps % kSleepsBeforeKey == 0) host::PushKey(platform::KEY_SPACE, true);
        if (sleeps % kSleepsBeforeKey == 2) host::PushKey(platform::KEY_SPACE, false);
    });
    fuzz::Guarded([] { PlayMovie("FUZZ", false); });
    host::OnSleep(nullptr);
    // A script file stays loaded after its movie, refused or not.
    fuzz::FreeLeftBlocks();
    fuzz::CloseLeftOpen();
    return 0;
}
