#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "generators.h"
#include "materials.h"

namespace zorv::mkdata {
namespace {

using P = Pattern;
using R = RampId;
using D = Decor;

constexpr int kFlatSize = 128;  // one picture spans 2 x 2 tiles
constexpr int kFlatHeader = 8;

// FLRCL1 .. FLRCL16, floors and ceilings alike.
constexpr Material kFlats[] = {
    {P::kBlocks, R::kGrey, R::kSlate, 0.55f, 4, 4, D::kNone, 500},   // flagstones
    {P::kPlanks, R::kBrown, R::kBrown, 0.55f, 8, 1, D::kNone, 501},  // floorboards
    {P::kTread, R::kSteel, R::kSlate, 0.45f, 0, 0, D::kNone, 502},   // tread plate
    {P::kTiles, R::kTan, R::kBrown, 0.6f, 8, 0, D::kNone, 503},      // terracotta tiles
    {P::kGround, R::kBrown, R::kTan, 0.45f, 0, 0, D::kNone, 504},    // packed earth
    {P::kGround, R::kGreen, R::kGold, 0.42f, 0, 0, D::kNone, 505},   // turf
    {P::kMarble, R::kGrey, R::kSlate, 0.78f, 0, 0, D::kNone, 506},   // marble
    {P::kBlocks, R::kGrey, R::kSlate, 0.5f, 16, 10, D::kNone, 507},  // cobbles
    {P::kConcrete, R::kGrey, R::kSlate, 0.5f, 0, 0, D::kNone, 508},  // concrete
    {P::kBlocks, R::kBrick, R::kGrey, 0.55f, 16, 8, D::kNone, 509},  // brick paving
    {P::kGrate, R::kSteel, R::kSlate, 0.45f, 16, 0, D::kNone, 510},  // floor grating
    {P::kTiles, R::kTeal, R::kGrey, 0.55f, 16, 0, D::kNone, 511},    // glazed tiles
    {P::kRock, R::kRed, R::kRed, 0.40f, 0, 0, D::kNone, 512},        // carpet
    {P::kBlocks, R::kGrey, R::kSlate, 0.32f, 4, 2, D::kMoss, 513},   // dungeon floor
    {P::kPanels, R::kTan, R::kBrown, 0.6f, 4, 4, D::kNone, 514},     // ceiling panels
    {P::kLogs, R::kBrown, R::kBrown, 0.45f, 8, 0, D::kNone, 515},    // ceiling beams
};
static_assert(std::size(kFlats) == 16);

Bytes Flat(const Material& material) {
    Canvas canvas(kFlatSize, kFlatSize);
    PaintMaterial(canvas, material);
    if (material.ramp == R::kRed) {
        // A carpet is soft: no relief, a fine weave and a border.
        for (int y = 0; y < kFlatSize; ++y) {
            for (int x = 0; x < kFlatSize; ++x) {
                Texel& t = canvas.At(x, y);
                t.height = 0;
                t.tone = 0.42f + ((x + y) % 4 < 2 ? 0.06f : 0) +
                         (Fbm(x / 32.0f, y / 32.0f, 4, 2, 516) - 0.5f) * 0.12f;
                const int edge = std::min({x, y, kFlatSize - 1 - x, kFlatSize - 1 - y});
                if (edge >= 6 && edge < 10) t = {R::kGold, 0.55f, 0, 0};
            }
        }
    }
    Bytes out = {kFlatSize, 0, kFlatSize, 0, 0, 0, 0, 0};
    const Bytes texels = ColumnMajor(canvas.Render(0.08f));
    out.insert(out.end(), texels.begin(), texels.end());
    static_assert(kFlatHeader == 8);
    return out;
}

// Skies: 256 columns that wrap round a quarter turn, 400 rows from the zenith down, the
// horizon near row 250. The upper 200 rows and the lower 200 are lumps of their own.
constexpr int kSkyWidth = 256;
constexpr int kSkyRows = 400;
constexpr int kSkyHalf = 200;
constexpr int kHorizon = 250;

struct Rgbf {
    float r, g, b;
};

Rgbf Mix(Rgbf a, Rgbf b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

struct SkyLook {
    Rgbf zenith, mid, horizon;  // the sky's colour from the top down
    Rgbf cloud;
    float cover;              // 0 clear .. 1 overcast
    Rgbf far, near;           // the two ranges of hills, and the land below them
    int sunX = 0, sunY = -1;  // disc centre; no disc when sunY < 0
    Rgbf sun = {};
    int stars = 0;
};

constexpr SkyLook kSkies[] = {
    // A clear day over green hills.
    {.zenith = {40, 90, 200},
     .mid = {90, 150, 225},
     .horizon = {170, 210, 240},
     .cloud = {250, 250, 255},
     .cover = 0.35f,
     .far = {110, 130, 165},
     .near = {40, 96, 40},
     .sunX = 60,
     .sunY = 110,
     .sun = {255, 255, 230}},
    // Sunset behind violet ridges.
    {.zenith = {40, 30, 90},
     .mid = {170, 60, 110},
     .horizon = {255, 150, 70},
     .cloud = {240, 130, 110},
     .cover = 0.3f,
     .far = {90, 50, 80},
     .near = {40, 24, 36},
     .sunX = 170,
     .sunY = 238,
     .sun = {255, 230, 130}},
    // A starry night with a moon.
    {.zenith = {4, 6, 24},
     .mid = {12, 18, 50},
     .horizon = {30, 40, 86},
     .cloud = {40, 48, 80},
     .cover = 0.15f,
     .far = {16, 20, 40},
     .near = {6, 8, 14},
     .sunX = 200,
     .sunY = 90,
     .sun = {230, 235, 250},
     .stars = 220},
    // Storm clouds, for lightning.
    {.zenith = {40, 42, 50},
     .mid = {70, 72, 82},
     .horizon = {100, 104, 112},
     .cloud = {70, 72, 80},
     .cover = 0.85f,
     .far = {60, 62, 70},
     .near = {30, 32, 36}},
    // Dawn over misty mountains.
    {.zenith = {90, 140, 190},
     .mid = {220, 180, 170},
     .horizon = {250, 200, 160},
     .cloud = {255, 230, 220},
     .cover = 0.25f,
     .far = {150, 150, 180},
     .near = {60, 100, 60},
     .sunX = 90,
     .sunY = 244,
     .sun = {255, 250, 220}},
    // A burning red sky over black spires.
    {.zenith = {60, 4, 8},
     .mid = {150, 30, 20},
     .horizon = {240, 90, 40},
     .cloud = {120, 20, 20},
     .cover = 0.5f,
     .far = {60, 16, 20},
     .near = {20, 4, 6},
     .sunX = 128,
     .sunY = 150,
     .sun = {255, 220, 120},
     .stars = 40},
};
static_assert(std::size(kSkies) == 6);

constexpr float kDither[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Height of a range of hills above the horizon at column x, repeating every kSkyWidth.
float Ridge(int x, float height, uint32_t seed) {
    return height * Fbm(x / 32.0f, 0.5f, kSkyWidth / 32, 4, seed);
}

Bitmap PaintSky(const SkyLook& s, uint32_t seed) {
    Bitmap image(kSkyWidth, kSkyRows, 0);
    for (int x = 0; x < kSkyWidth; ++x) {
        const float farTop = kHorizon - 12 - Ridge(x, 50, seed);
        const float nearTop = kHorizon + 6 - Ridge(x, 36, seed + 1);
        for (int y = 0; y < kSkyRows; ++y) {
            const float t = static_cast<float>(y) / kHorizon;
            const float u = std::min(1.0f, t) * std::min(1.0f, t);
            Rgbf c = u < 0.5f ? Mix(s.zenith, s.mid, u * 2) : Mix(s.mid, s.horizon, u * 2 - 1);
            // Clouds: stretched noise, thicker towards the horizon.
            const float n = Fbm(x / 32.0f, y / 14.0f, kSkyWidth / 32, 5, seed + 2);
            const float cloud = (n - (1 - s.cover) * 0.62f - 0.18f) * 3;
            if (y < kHorizon && cloud > 0) c = Mix(c, Mix(s.cloud, s.horizon, t * 0.5f), cloud);
            if (s.sunY >= 0) {
                const float d = std::hypot(float(x - s.sunX), float(y - s.sunY));
                if (d < 40) c = Mix(c, s.sun, (40 - d) / 80);
                if (d < 11) c = s.sun;
            }
            if (y >= farTop) c = Mix(s.far, s.horizon, (kSkyRows - y) / 900.0f);
            if (y >= nearTop) {
                // The land: hazy at the ridge, fields and woods nearer.
                const float haze = std::max(0.0f, 0.25f - (y - nearTop) / 120.0f);
                const float patch = Fbm(x / 16.0f, y / 6.0f, kSkyWidth / 16, 3, seed + 3);
                const float k = 0.7f + patch * 0.6f;
                c = Mix({s.near.r * k, s.near.g * k, s.near.b * k}, s.far, haze);
            }
            const float dither = (kDither[y & 3][x & 3] / 16 - 0.5f) * 16;
            uint8_t index =
                NearestColor(static_cast<int>(c.r + dither), static_cast<int>(c.g + dither),
                             static_cast<int>(c.b + dither));
            if (s.sunY >= 0 && std::hypot(float(x - s.sunX), float(y - s.sunY)) < 9 && y < farTop) {
                index = NearestBrightColor(static_cast<int>(s.sun.r), static_cast<int>(s.sun.g),
                                           static_cast<int>(s.sun.b));
            }
            image.At(x, y) = index;
        }
    }
    for (int k = 0; k < s.stars; ++k) {
        const int x = static_cast<int>(Hash(k, 1, seed) * kSkyWidth);
        const int y = static_cast<int>(Hash(k, 2, seed) * Hash(k, 3, seed) * (kHorizon - 40));
        image.At(x, y) = k % 7 == 0 ? 240 : k % 3 == 0 ? 234 : RampColor(R::kGrey, 2);
    }
    return image;
}

Bytes SkyHalf(const Bitmap& sky, int firstRow) {
    Bytes out;
    for (int x = 0; x < kSkyWidth; ++x) {
        for (int y = firstRow; y < firstRow + kSkyHalf; ++y) out.push_back(sky.At(x, y));
    }
    return out;
}

}  // namespace

void AddFloorsAndSkies(Archive& archive, const Paths&) {
    for (size_t i = 0; i < std::size(kFlats); ++i) {
        archive.Add("FLRCL" + std::to_string(i + 1), Flat(kFlats[i]));
    }
    archive.Marker("SKYSTART");
    for (size_t i = 0; i < std::size(kSkies); ++i) {
        const Bitmap sky = PaintSky(kSkies[i], 600 + 10 * static_cast<uint32_t>(i));
        // The game's sky n is the lump pair after the marker: the lower half, then the upper.
        archive.Add("SKY" + std::to_string(i + 1) + "LOW", SkyHalf(sky, kSkyHalf));
        archive.Add("SKY" + std::to_string(i + 1) + "HIGH", SkyHalf(sky, 0));
    }
}

}  // namespace zorv::mkdata
