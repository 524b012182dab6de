#include <cmath>
#include <numbers>

#include "color_maps.h"

namespace zorv::mkdata {
namespace {

constexpr int kFineAngles = 2048;
constexpr int kSineEntries = kFineAngles + kFineAngles / 4 + 1;  // the cosine reads a quarter on
constexpr int kProjectionEntries = 1600;
constexpr int kGammaLevels = 8;
constexpr int kGammaSteps = 64;
// A vertical tangent is scaled so that a distance in 16.16 times it, shifted by 25, is a
// height in the map's 64 units a tile.
constexpr double kTangentScale = 32768.0;

void PutLE(Bytes& out, int64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

int64_t Round(double v) {
    return std::llround(v);
}

}  // namespace

Bytes MakeTables() {
    const double radians = 2 * std::numbers::pi / kFineAngles;
    Bytes out;
    // Fine-angle offset of each part of the half view, centre outwards: a 90-degree view.
    PutLE(out, kProjectionEntries, 4);
    for (int i = 0; i < kProjectionEntries; ++i) {
        PutLE(out, Round(std::atan((i + 0.5) / kProjectionEntries) / radians), 4);
    }
    PutLE(out, kSineEntries, 4);
    for (int i = 0; i < kSineEntries; ++i) PutLE(out, Round(std::sin(i * radians) * 65536), 4);
    PutLE(out, kFineAngles, 4);
    for (int i = 0; i < kFineAngles; ++i) {
        const double t = std::tan(i * radians) * kTangentScale;
        PutLE(out, t > 32767 ? 32767 : t < -32767 ? -32767 : Round(t), 2);
    }
    // Level 0 leaves the palette as it is; each further level lifts the dark colours.
    PutLE(out, kGammaLevels * kGammaSteps, 4);
    for (int level = 0; level < kGammaLevels; ++level) {
        const double exponent = 1.0 / (1.0 + 0.12 * level);
        for (int v = 0; v < kGammaSteps; ++v) {
            PutLE(out, Round(63 * std::pow(v / 63.0, exponent)), 1);
        }
    }
    return out;
}

}  // namespace zorv::mkdata
