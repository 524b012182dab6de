// The two short films of the attract loop, as scripts of timed events, and the pictures they
// show: a night sky that scrolls, the monastery's silhouette over it, and the agents' boat.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "generators.h"
#include "screen_art.h"
#include "screens.h"

namespace zorv::mkdata {
namespace {

constexpr int kBoatFrames = 4;

// A sky twice the screen's width, so that it can scroll a whole screen and wrap.
Bitmap Sky() {
    Bitmap sky(640, 200);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 640; ++x) {
            uint8_t c = RampColor(RampId::kNight, 4 - y / 30);
            if (y < 120 && Hash(x, y, 301) > 0.993f) c = RampColor(RampId::kGrey, 1 + (x * y) % 6);
            if (y >= 120) {
                const bool ripple = Hash(x / 3, y, 302) > 0.9f;
                c = RampColor(RampId::kNight, ripple ? 1 : 3 + (y - 120) / 40);
            }
            sky.At(x, y) = c;
        }
    }
    Ball(sky, 500, 36, 14, RampId::kGrey, 1);
    return sky;
}

// The monastery's silhouette on its hill: holes above it let the sky show.
Bitmap Skyline() {
    Bitmap hill = Landscape(320, 200, Scene::kNight, 303);
    Bitmap out(320, 200);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            const uint8_t c = hill.At(x, y);
            const uint8_t slate = RampColor(RampId::kSlate, 15),
                          olive = RampColor(RampId::kOlive, 15);
            const uint8_t wall = RampColor(RampId::kSlate, 14);
            if (c == slate || c == olive || c == wall || (c >= kFirstBright && c <= kLastBright))
                out.At(x, y) = c;
        }
    }
    return out;
}

// The boat seen from the side, its oars at one of four strokes.
Bitmap Boat(int frame) {
    Bitmap b(64, 32);
    for (int x = 6; x < 58; ++x) {
        const int depth = 8 - std::abs(x - 32) / 4;
        for (int y = 18; y < 18 + std::max(2, depth); ++y)
            b.At(x, y) = RampColor(RampId::kBrown, 5 + (y - 18));
    }
    for (int k = 0; k < 5; ++k) Face(b, 12 + 9 * k, 8, 8, 10, k);
    const int sweep = (frame % kBoatFrames) * 3 - 4;
    for (int side = 0; side < 2; ++side) {
        const int x0 = 20 + side * 24;
        for (int t = 0; t < 12; ++t) {
            const int x = x0 + sweep * t / 8, y = 18 + t;
            if (x >= 0 && x < 64 && y < 32) b.At(x, y) = RampColor(RampId::kTan, 4);
        }
    }
    return b;
}

// Each line: delay in tics after the one before, the event and its arguments.
constexpr const char* kTitleFilm =
    "; The agents row towards the monastery by night.\n"
    "0   BACKGROUND SCROLL mvsky 420 0 0 320\n"
    "0   BACKDROP NOSCROLL mvhill 420 0\n"
    "20  FOREGROUNDSPRITE mvboat1 380 4 8 -40 170 64 340 150 96\n"
    "400 FADEOUT\n"
    "10  MOVIEEND\n";

constexpr const char* kLogoFilm =
    "; The monastery at dusk, and the title rising over it.\n"
    "0   BACKGROUND NOSCROLL mvdusk 300 0\n"
    "10  FOREGROUNDSPRITE vm_titl 280 1 280 160 120 32 160 60 320\n"
    "290 FADEOUT\n"
    "10  MOVIEEND\n";

Bytes Text(const char* s) {
    return Bytes(s, s + std::char_traits<char>::length(s));
}

}  // namespace

void AddMovies(Archive& archive) {
    archive.Add("shartitl", Text(kTitleFilm));
    archive.Add("shartit2", Text(kLogoFilm));
    archive.Add("mvsky", EncodeColumns(Sky()));
    archive.Add("mvhill", EncodeScreenPatch(Skyline()));
    archive.Add("mvdusk", EncodeColumns(Landscape(320, 200, Scene::kDusk, 304)));
    for (int f = 0; f < kBoatFrames; ++f)
        archive.Add("mvboat" + std::to_string(f + 1), EncodeScreenPatch(Boat(f)));
}

}  // namespace zorv::mkdata
