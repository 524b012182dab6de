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
    Rgbf zenith, horizon;
    Rgbf cloud;
    float cover;     // 0 clear .. 1 overcast
    Rgbf far, near;  // the two ranges of hills
    int sunX, sunY;  // disc centre, or sunY < 0 for none
    Rgbf sun;
    int stars;  // how many
};

constexpr SkyLook kSkies[] = {
    {{40, 90, 200},
     {170, 210, 240},
     {250, 250, 255},
     0.35f,
     {110, 130, 160},
     {50, 80, 60},
     60,
     110,
     {255, 255, 230},
     0},
    {{40, 30, 90},
     {255, 150, 70},
     {230, 120, 120},
     0.3f,
     {90, 50, 80},
     {40, 24, 36},
     170,
     238,
     {255, 230, 130},
     0},
    {{4, 6, 24},
     {30, 40, 86},
     {40, 48, 80},
     0.15f,
     {16, 20, 40},
     {6, 8, 14},
     200,
     90,
     {230, 235, 250},
     220},
    {{40, 42, 50}, {100, 104, 112}, {70, 72, 80}, 0.85f, {60, 62, 70}, {30, 32, 36}, 0, -1, {}, 0},
    {{90, 140, 190},
     {240, 190, 200},
     {255, 230, 235},
     0.25f,
     {150, 150, 180},
     {70, 110, 80},
     90,
     244,
     {255, 250, 220},
     0},
    {{60, 4, 8},
     {240, 90, 40},
     {120, 20, 20},
     0.5f,
     {60, 16, 20},
     {20, 4, 6},
     128,
     150,
     {255, 220, 120},
     40},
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
            Rgbf c = Mix(s.zenith, s.horizon, t * t);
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
            if (y >= nearTop)
                c = Mix(s.near, s.far, 0.15f * Noise(x / 4.0f, y / 4.0f, 64, seed + 3));
            const float dither = (kDither[y & 3][x & 3] / 16 - 0.5f) * 10;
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
