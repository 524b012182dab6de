// The cost of a whole frame, presenting aside: level 0 of the stand-in data set at 800 x 600,
// view size 10, full detail, textured floors and ceilings, along a walk that turns away from
// walls. ZORV_DATA names the data set's folder.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "actors/actor.h"
#include "base/fixed.h"
#include "level_zero.h"
#include "render/frame.h"
#include "state/trig_tables.h"
#include "world/map.h"

namespace zorv {
namespace {

constexpr fixed kStep = 0x1800;       // a brisk walk, a little over a tenth of a tile a frame
constexpr fixed kLookAhead = 0x8000;  // turn when the tile half a tile ahead is not open
constexpr int32_t kTurn = 192;
constexpr int32_t kDrift = 3;  // the walk also turns slowly, to see the rooms from every side

bool Open(fixed x, fixed y) {
    const int32_t tx = x >> 16;
    const int32_t ty = y >> 16;
    return OnMap(tx, ty) && tilemap[tx][ty] == 0;
}

void Walk(objtype& ob) {
    ob.angle = static_cast<int16_t>((ob.angle + kDrift) & (FINEANGLES - 1));
    const fixed dx = FixedMul(costable[ob.angle], kLookAhead);
    const fixed dy = -FixedMul(sintable[ob.angle], kLookAhead);
    if (!Open(ob.x + dx, ob.y + dy)) {
        ob.angle = static_cast<int16_t>((ob.angle + kTurn) & (FINEANGLES - 1));
        return;
    }
    ob.x += FixedMul(costable[ob.angle], kStep);
    ob.y -= FixedMul(sintable[ob.angle], kStep);
    ob.tilex = static_cast<byte>(ob.x >> 16);
    ob.tiley = static_cast<byte>(ob.y >> 16);
}

void FrameWalk(benchmark::State& state) {
    const char* data = std::getenv("ZORV_DATA");
    if (data == nullptr) {
        state.SkipWithError("ZORV_DATA names no data set");
        return;
    }
    if (!bench::StartLevelZero(data)) {
        state.SkipWithError("level 0 has no player");
        return;
    }
    for (auto _ : state) {
        DrawFrame();
        benchmark::ClobberMemory();
        Walk(*player);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FrameWalk)->Name("Frame/walk")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorv
