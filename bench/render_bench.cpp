// The least that a textured 800 x 600 frame can cost: every pixel written row by row through
// one texture look-up and one colour-map look-up. The frame's own cost is measured against it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace zorv {
namespace {

constexpr int32_t Width = 800;
constexpr int32_t Height = 600;
constexpr int32_t TextureSize = 64;

void ReferenceFill(benchmark::State& state) {
    std::vector<uint8_t> frame(Width * Height);
    std::vector<uint8_t> texture(TextureSize * TextureSize);
    std::vector<uint8_t> shades(256);
    for (size_t i = 0; i < texture.size(); i++) texture[i] = static_cast<uint8_t>(i * 7 + i / 64);
    for (size_t i = 0; i < shades.size(); i++) shades[i] = static_cast<uint8_t>(255 - i);
    for (auto _ : state) {
        for (int32_t y = 0; y < Height; y++) {
            uint8_t* row = frame.data() + y * Width;
            const uint8_t* texels = texture.data() + (y & (TextureSize - 1)) * TextureSize;
            for (int32_t x = 0; x < Width; x++) row[x] = shades[texels[x & (TextureSize - 1)]];
        }
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Width * Height);
}
BENCHMARK(ReferenceFill);

}  // namespace
}  // namespace zorv
