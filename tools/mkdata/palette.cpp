#include "palette.h"

namespace zorv::mkdata {
namespace {

// Each ramp is drawn through three key colours: its brightest, middle and darkest entries.
// Highlights lean warm and shadows cool, which keeps every hue of one family.
struct RampKeys {
    Rgb light, mid, dark;
};

constexpr std::array<RampKeys, static_cast<int>(RampId::kCount)> kRampKeys = {{
    {{236, 234, 226}, {132, 130, 128}, {22, 22, 26}},   // grey
    {{252, 228, 172}, {166, 132, 88}, {38, 28, 20}},    // tan
    {{78, 80, 90}, {40, 42, 48}, {8, 8, 10}},           // slate
    {{206, 216, 232}, {110, 120, 138}, {24, 28, 38}},   // steel
    {{255, 72, 52}, {170, 22, 16}, {34, 4, 6}},         // red
    {{238, 150, 108}, {150, 70, 44}, {38, 16, 14}},     // brick
    {{226, 176, 114}, {132, 86, 46}, {32, 20, 12}},     // brown
    {{150, 230, 110}, {54, 132, 44}, {10, 32, 14}},     // green
    {{200, 200, 120}, {110, 112, 52}, {26, 28, 14}},    // olive
    {{130, 170, 255}, {36, 64, 190}, {8, 12, 44}},      // blue
    {{120, 236, 220}, {24, 142, 140}, {4, 30, 36}},     // teal
    {{234, 140, 250}, {126, 48, 150}, {28, 8, 40}},     // purple
    {{255, 214, 180}, {198, 136, 100}, {62, 34, 26}},   // skin
    {{255, 186, 96}, {214, 102, 20}, {52, 20, 6}},      // orange
    {{255, 240, 130}, {196, 154, 36}, {50, 36, 8}},     // gold
    {{214, 234, 255}, {120, 168, 228}, {38, 76, 150}},  // sky
    {{}, {}, {}},                                       // bright: listed below
    {{30, 40, 86}, {18, 22, 56}, {4, 6, 20}},           // night
}};

constexpr std::array<Rgb, 15> kBrightColors = {{
    {200, 255, 255},  // 234 cool glows: lamps, screens, switch lights
    {110, 220, 255},
    {60, 150, 255},
    {170, 255, 130},
    {70, 230, 70},
    {255, 130, 255},
    {255, 255, 255},  // 240 fire, from white heat to embers
    {255, 238, 140},
    {255, 216, 90},
    {255, 186, 56},
    {255, 148, 36},
    {255, 108, 26},
    {236, 70, 18},
    {196, 40, 10},
    {146, 22, 6},  // 248
}};

constexpr uint8_t Lerp(uint8_t a, uint8_t b, int num, int den) {
    return static_cast<uint8_t>(a + ((b - a) * num + (b > a ? den / 2 : -den / 2)) / den);
}

constexpr Rgb Mix(Rgb a, Rgb b, int num, int den) {
    return {Lerp(a.r, b.r, num, den), Lerp(a.g, b.g, num, den), Lerp(a.b, b.b, num, den)};
}

constexpr std::array<Rgb, 256> MakePalette() {
    std::array<Rgb, 256> pal{};
    for (int id = 0; id < static_cast<int>(RampId::kCount); ++id) {
        const Ramp ramp = kRamps[id];
        const RampKeys keys = kRampKeys[id];
        for (int i = 0; i < ramp.count; ++i) {
            Rgb c;
            if (static_cast<RampId>(id) == RampId::kBright) {
                c = kBrightColors[i];
            } else {
                const int half = (ramp.count - 1) / 2;
                c = i <= half ? Mix(keys.light, keys.mid, i, half)
                              : Mix(keys.mid, keys.dark, i - half, ramp.count - 1 - half);
            }
            pal[ramp.first + i] = c;
        }
    }
    // Entry 0 and the two reserved entries stay black; as ties keep the lower index, a colour
    // search over the whole palette never lands on 254 or 255.
    return pal;
}

constexpr std::array<Rgb, 256> kPalette = MakePalette();

int Distortion(const Rgb& c, int r, int g, int b) {
    return 3 * (r - c.r) * (r - c.r) + 5 * (g - c.g) * (g - c.g) + 2 * (b - c.b) * (b - c.b);
}

uint8_t Nearest(int r, int g, int b, bool bright) {
    int best = 0;
    int bestd = Distortion(kPalette[0], r, g, b);
    for (int i = 1; i < kTranslucent; ++i) {
        if (!bright && i >= kFirstBright && i <= kLastBright) continue;
        const int d = Distortion(kPalette[i], r, g, b);
        if (d < bestd) {
            best = i;
            bestd = d;
        }
    }
    return static_cast<uint8_t>(best);
}

}  // namespace

const std::array<Rgb, 256>& GamePalette() {
    return kPalette;
}

uint8_t NearestColor(int r, int g, int b) {
    return Nearest(r, g, b, false);
}

uint8_t NearestBrightColor(int r, int g, int b) {
    return Nearest(r, g, b, true);
}

}  // namespace zorv::mkdata
