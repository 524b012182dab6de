#include "color_maps.h"

#include <algorithm>
#include <array>

#include "generators.h"

namespace zorv::mkdata {
namespace {

// What the fog fades to, and how dark the darkest light row is (in 1/256).
constexpr Rgb kFogColor = {150, 152, 160};
constexpr int kDarkestLight = 40;
constexpr Rgb kFlashRed = {255, 24, 16};
constexpr Rgb kGasGreen = {110, 200, 40};

// Uniform colours, in the order of the colour names: gray, brown, black, tan, red, olive,
// blue, white, green, purple, orange. Each is the colour of the uniform's brightest shade.
constexpr std::array<Rgb, kUniformColors> kUniforms = {{
    {176, 176, 180},
    {176, 112, 60},
    {70, 70, 78},
    {232, 204, 150},
    {232, 44, 32},
    {176, 178, 90},
    {70, 110, 240},
    {250, 250, 250},
    {150, 230, 110},
    {190, 80, 220},
    {255, 150, 40},
}};

uint8_t Channel(int v) {
    return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

Rgb Blend(Rgb a, Rgb b, int num, int den) {
    return {Channel(a.r + (b.r - a.r) * num / den), Channel(a.g + (b.g - a.g) * num / den),
            Channel(a.b + (b.b - a.b) * num / den)};
}

int Luma(Rgb c) {
    return (3 * c.r + 5 * c.g + 2 * c.b) / 10;
}

bool IsBright(int i) {
    return i >= kFirstBright && i <= kLastBright;
}

// Reserved entries map to themselves in every row: a mapped hole stays a hole.
bool IsReserved(int i) {
    return i == kTranslucent || i == kTransparent;
}

// A row of a map, each entry the nearest entry to `shade`(its colour). Bright entries may stay
// bright; the others never become bright.
template <typename F>
void AddRow(Bytes& out, F shade) {
    const auto& pal = GamePalette();
    for (int i = 0; i < kMapRow; ++i) {
        if (IsReserved(i)) {
            out.push_back(static_cast<uint8_t>(i));
            continue;
        }
        const Rgb c = shade(i, pal[i]);
        out.push_back(IsBright(i) ? NearestBrightColor(c.r, c.g, c.b)
                                  : NearestColor(c.r, c.g, c.b));
    }
}

void AddIdentityRow(Bytes& out) {
    for (int i = 0; i < kMapRow; ++i) out.push_back(static_cast<uint8_t>(i));
}

}  // namespace

Rgb ShadeRgb(Rgb c, int row) {
    if (row < kNormalRow) return Blend(c, kFogColor, kNormalRow - row, kNormalRow);
    const int light =
        256 - (256 - kDarkestLight) * (row - kNormalRow) / (kLightRows - 1 - kNormalRow);
    return {Channel(c.r * light / 256), Channel(c.g * light / 256), Channel(c.b * light / 256)};
}

Bytes MakePaletteLump() {
    Bytes out;
    for (const Rgb& c : GamePalette()) out.insert(out.end(), {c.r, c.g, c.b});
    return out;
}

Bytes MakeColorMap() {
    Bytes out;
    for (int row = 0; row < kLightRows; ++row) {
        if (row == kNormalRow) {
            AddIdentityRow(out);
        } else {
            AddRow(out, [row](int, Rgb c) { return ShadeRgb(c, row); });
        }
    }
    return out;
}

Bytes MakeFlashMaps() {
    Bytes out;
    // Row 0 of each set is the plain colour; the tint grows with the row.
    for (int row = 0; row < kRedRows; ++row) {
        AddRow(out, [row](int, Rgb c) {
            const Rgb red = {Channel(kFlashRed.r * Luma(c) / 160 + 40), kFlashRed.g, kFlashRed.b};
            return Blend(c, red, row * 3, (kRedRows - 1) * 4);
        });
    }
    for (int row = 0; row < kGreenRows; ++row) {
        AddRow(out, [row](int, Rgb c) {
            const Rgb haze = Blend(kGasGreen, c, 1, 3);
            return Blend(c, haze, row * 2, (kGreenRows - 1) * 3);
        });
    }
    return out;
}

Bytes MakePlayerMap(int color) {
    const Ramp uniform = kRamps[static_cast<int>(kUniformRamp)];
    const auto& pal = GamePalette();
    const int top = Luma(pal[uniform.first]);
    const Rgb tint = kUniforms[color];
    Bytes out;
    for (int row = 0; row < kLightRows; ++row) {
        AddRow(out, [&](int i, Rgb c) {
            if (i >= uniform.first && i < uniform.first + uniform.count) {
                const int l = Luma(c) * 256 / top;
                c = {Channel(tint.r * l / 256), Channel(tint.g * l / 256),
                     Channel(tint.b * l / 256)};
            }
            return row == kNormalRow ? c : ShadeRgb(c, row);
        });
    }
    return out;
}

Bytes MakeIntensityTable() {
    const auto& pal = GamePalette();
    Bytes out;
    out.reserve(kMapRow * kMapRow);
    for (int v = 0; v < kMapRow; ++v) {
        for (int i = 0; i < kMapRow; ++i) {
            if (v == kIntensityFull) {
                out.push_back(static_cast<uint8_t>(i));
                continue;
            }
            const Rgb c = pal[i];
            const Rgb shown =
                v < kIntensityFull
                    ? Blend({0, 0, 0}, c, v, kIntensityFull)
                    : Blend(c, {255, 255, 255}, std::min(v, kIntensityMax) - kIntensityFull,
                            kIntensityMax - kIntensityFull + 4);
            out.push_back(NearestBrightColor(shown.r, shown.g, shown.b));
        }
    }
    return out;
}

void AddPaletteAndTables(Archive& archive, const Paths&) {
    archive.Add("pal", MakePaletteLump());
    archive.Add("colormap", MakeColorMap());
    archive.Marker("specmaps");
    archive.Add("flashmap", MakeFlashMaps());
    archive.Marker("playmaps");
    for (int color = 0; color < kUniformColors; ++color) {
        archive.Add((color < 10 ? "plmap0" : "plmap") + std::to_string(color),
                    MakePlayerMap(color));
    }
    archive.Add("menucmap", MakeIntensityTable());
    archive.Add("tables", MakeTables());
}

}  // namespace zorv::mkdata
