// A crowd on level 0 of the stand-in data set: a frame at 800 x 600 with a hundred guards in
// view, and one tic of a brawl, a hundred awake enemies chasing and shooting among three
// hundred flying gibs. ZORV_DATA names the data set's folder.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "actors/actor.h"
#include "actors/damage.h"
#include "actors/sight.h"
#include "actors/spawning.h"
#include "actors/state_driver.h"
#include "actors/states.h"
#include "level_zero.h"
#include "render/frame.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "world/areas.h"

namespace zorv {
namespace {

constexpr int32_t kCrowd = 100;
constexpr int32_t kGibs = 300;
// The open floor east of the start, in the player's view: columns 4..7, rows 2..7.
constexpr int32_t kFirstColumn = 4, kColumns = 4, kFirstRow = 2, kRows = 6;

// The guards gather at the start of a benchmark and go at its end, with all they threw.
objtype* Gather() {
    objtype* before = LASTACTOR;
    for (int32_t i = 0; i < kCrowd; i++) {
        SpawnStand(highguardobj, kFirstColumn + i % kColumns, kFirstRow + (i / kColumns) % kRows, 1,
                   0);
        MakeActive(new_);
    }
    return before;
}

void Disperse(objtype* before) {
    for (objtype* ob = before->next; ob != nullptr;) {
        objtype* next = ob->next;
        if (ob->obclass != playerobj) RemoveObj(ob);
        ob = next;
    }
    MISCVARS->numgibs = 0;
    SCREENEYE = nullptr;
    MISCVARS->NET_IN_FLIGHT = false;
}

bool Started(benchmark::State& state) {
    const char* data = std::getenv("ZORV_DATA");
    if (data == nullptr) {
        state.SkipWithError("ZORV_DATA names no data set");
        return false;
    }
    if (!bench::StartLevelZero(data)) {
        state.SkipWithError("level 0 has no player");
        return false;
    }
    return true;
}

void FrameCrowd(benchmark::State& state) {
    if (!Started(state)) return;
    objtype* before = Gather();
    for (auto _ : state) {
        DrawFrame();
        benchmark::ClobberMemory();
    }
    Disperse(before);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FrameCrowd)->Name("Frame/crowd")->Unit(benchmark::kMicrosecond);

// The world's actors but the player, as the frame loop runs them in a tic.
void RunEnemiesAndGibs() {
    for (objtype* ob = firstactive; ob != nullptr;) {
        // Read the link first: an actor may remove itself.
        objtype* next = ob->nextactive;
        if (ob->obclass != playerobj) DoActor(ob);
        ob = next;
    }
}

void TicBrawl(benchmark::State& state) {
    if (!Started(state)) return;
    objtype* before = Gather();
    const auto connected = areabyplayer;
    const int32_t violence = gamestate.violence;
    godmode = true;          // the brawl goes on round a player who cannot fall
    gamestate.violence = 3;  // body parts, which count toward the gibs in the air
    areabyplayer.fill(true);
    for (objtype* ob = firstactive; ob != nullptr; ob = ob->nextactive)
        if (ob->obclass == highguardobj && !(ob->flags & FL_ALERTED)) FirstSighting(ob);
    for (auto _ : state) {
        state.PauseTiming();
        // Keep the air full: landed gibs give their count back.
        for (objtype* ob = firstactive; MISCVARS->numgibs < kGibs && ob != nullptr;
             ob = ob->nextactive)
            if (ob->obclass == highguardobj) SpawnParticles(ob, 13, 10);
        MISCVARS->madenoise = false;
        state.ResumeTiming();
        RunEnemiesAndGibs();
        benchmark::ClobberMemory();
    }
    Disperse(before);
    godmode = false;
    gamestate.violence = violence;
    areabyplayer = connected;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TicBrawl)->Name("Tic/brawl")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorv
