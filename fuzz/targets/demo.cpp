// A demo from outside, as demo 1 at the highest violence: it is loaded, its level set up, and
// it is played to its end or for a few seconds, with a frame drawn every few tics.
#include <cstdint>
#include <string>

#include "level/setup.h"
#include "net/commands.h"
#include "net/demos.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "support/harness.h"

namespace {
constexpr int32_t kTicsPlayed = 200;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zorv::fuzz::Start(zorv::fuzz::World::StandInGame);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zorv;
    fuzz::ResetGame();
    fuzz::WriteFile(fuzz::WorkPath("DEMO1_3.DMO"), {data, size});
    const bool played = fuzz::Guarded([] {
        LoadDemo(1);
        SetupDemo();
        NewGame = true;
        SetupGameLevel();
        StartupClientControls();
        fuzz::PlayTics(kTicsPlayed);
    });
    fuzz::EndLevel(!played);
    return 0;
}
