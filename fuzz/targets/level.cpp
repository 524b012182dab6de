// A level file from outside, given as the user level file of a one-player game: its first map is
// set up, played for some tics and drawn.
#include <cstdint>
#include <cstdio>
#include <string>

#include "level/setup.h"
#include "net/commands.h"
#include "state/game_state.h"
#include "state/setup_files.h"
#include "support/harness.h"

namespace {
constexpr int32_t kTicsPlayed = 24;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zorv::fuzz::Start(zorv::fuzz::World::StandInGame);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zorv;
    fuzz::ResetGame();
    fuzz::WriteFile(fuzz::WorkPath("FUZZ.ZVL"), {data, size});
    std::snprintf(GameLevels.path, sizeof GameLevels.path, "%s", fuzz::WorkDir().c_str());
    std::snprintf(GameLevels.file, sizeof GameLevels.file, "FUZZ.ZVL");
    const bool played = fuzz::Guarded([] {
        SetupGameLevel();
        StartupClientControls();
        fuzz::PlayTics(kTicsPlayed);
    });
    fuzz::EndLevel(!played);
    return 0;
}
