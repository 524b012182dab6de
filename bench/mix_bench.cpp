// The voice mixer's cost: eight voices with reverb into 16-bit stereo at the game's rate.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "audiolib/mixer.h"

namespace zorv {
namespace {

constexpr int32_t Rate = 11025;

std::vector<uint8_t> ToneWav(int samples, double hz) {
    std::vector<uint8_t> wav;
    auto put = [&wav](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    auto text = [&wav](const char* tag) { wav.insert(wav.end(), tag, tag + 4); };
    text("RIFF");
    put(36 + samples, 4);
    text("WAVE");
    text("fmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(Rate, 4);
    put(Rate, 4);
    put(1, 2);
    put(8, 2);
    text("data");
    put(samples, 4);
    for (int i = 0; i < samples; ++i) {
        wav.push_back(
            static_cast<uint8_t>(128 + std::lround(90 * std::sin(2 * M_PI * hz * i / Rate))));
    }
    return wav;
}

void MixEightVoices(benchmark::State& state) {
    MV_InitOffline(Rate, 8, 2, 16);
    MV_SetReverb(96);
    std::vector<std::vector<uint8_t>> sounds;
    for (int v = 0; v < 8; ++v) sounds.push_back(ToneWav(Rate * 4, 200 + 90 * v));
    std::vector<uint8_t> out(Rate * 4);  // a second of 16-bit stereo
    for (auto _ : state) {
        for (int v = 0; v < 8; ++v) {
            if (MV_VoicesPlaying() < 8) MV_PlayWAV3D(sounds[v], 25 * v, 4 * v, 10 * v, 5, v);
        }
        MV_MixOffline(out);
        benchmark::DoNotOptimize(out.data());
    }
    // Seconds of sound mixed per second: how many times faster than real time.
    state.counters["x_realtime"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    MV_Shutdown();
}
BENCHMARK(MixEightVoices)->Name("Mix/8voices")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorv
