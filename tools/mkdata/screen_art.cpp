/*
 * Paints screen artwork into bitmaps of palette colours: panels, lettering, portraits and whole
 * backdrops. Later shapes cover earlier ones, so the order of calls is the layering: Face works
 * from the shoulders up to the features, Landscape from the sky to the hills and then the
 * buildings. The shape helpers write through Put, which drops pixels outside the bitmap, so art
 * may hang over an edge. Loops that write with At directly have to keep within the bounds
 * themselves.
 */
#include "screen_art.h"

#include <algorithm>
#include <cmath>

#include "materials.h"

namespace zorv::mkdata {
namespace {

uint8_t Dark() {
    return RampColor(RampId::kSlate, 15);
}

// The bounds check that lets the helpers take any position, including negative ones.
void Put(Bitmap& into, int x, int y, uint8_t color) {
    if (x >= 0 && y >= 0 && x < into.width && y < into.height) into.At(x, y) = color;
}

// Lettering's ink at (x, y) in a glyph cell, for shading by row.
template <typename Ink>
void Lay(Bitmap& into, std::string_view text, int x, int y, Alphabet alphabet, int scale,
         bool shadow, uint8_t shadowColor, Ink ink) {
    const Lettering l = Letter(text, alphabet, scale);
    // The whole shadow goes down before any ink, so one letter's shadow cannot darken the letter
    // beside it.
    if (shadow) {
        for (int ly = 0; ly < l.height; ++ly) {
            for (int lx = 0; lx < l.width; ++lx) {
                if (l.At(lx, ly)) Put(into, x + lx + 1, y + ly + 1, shadowColor);
            }
        }
    }
    for (int ly = 0; ly < l.height; ++ly) {
        for (int lx = 0; lx < l.width; ++lx) {
            if (l.At(lx, ly)) Put(into, x + lx, y + ly, ink(ly, l.height));
        }
    }
}

}  // namespace

// The sign of the relief passed to Plate is what makes a plaque sunken or raised. The lower limit
// of 1 keeps the size passed to Grain and Grime from becoming zero on narrow plaques, those under
// 8 and 16 pixels wide. Grime gets a seed of its own.
Bitmap Plaque(int width, int height, RampId ramp, float tone, bool sunken, int bevel,
              uint32_t seed) {
    Canvas canvas(width, height);
    canvas.Fill(0, 0, width, height, ramp, tone, 0);
    canvas.Plate(0, 0, width, height, ramp, tone, sunken ? -2.0f : 2.0f, bevel);
    canvas.Grain(0.05f, std::max(1, width / 8), seed);
    canvas.Grime(0.12f, std::max(1, width / 16), seed + 1);
    return canvas.Render(0.35f);
}

// Transparent pixels of the part are skipped, so what lies beneath them in the target stays
// visible.
void Paste(Bitmap& into, const Bitmap& part, int x, int y) {
    for (int py = 0; py < part.height; ++py) {
        for (int px = 0; px < part.width; ++px) {
            if (part.At(px, py) != kTransparent) Put(into, x + px, y + py, part.At(px, py));
        }
    }
}

void Inset(Bitmap& into, int x, int y, int width, int height, RampId ramp, float tone, bool sunken,
           uint32_t seed) {
    Paste(into, Plaque(width, height, ramp, tone, sunken, 2, seed), x, y);
}

int TextWidth(std::string_view text, Alphabet alphabet, int scale) {
    return Letter(text, alphabet, scale).width;
}

void Write(Bitmap& into, std::string_view text, int x, int y, Alphabet alphabet, int scale,
           RampId ramp, int top, int bottom, bool shadow) {
    Lay(into, text, x, y, alphabet, scale, shadow, Dark(), [&](int row, int rows) {
        // Blends from top on the first row to bottom on the last, multiplying before dividing to
        // keep the integer steps even: from 2 to 8 over 7 rows, row 3 gets 2 + 6 * 3 / 6 = 5. The
        // lower limit of 1 covers lettering a single row high.
        return RampColor(ramp, top + (bottom - top) * row / std::max(1, rows - 1));
    });
}

void WriteIntensity(Bitmap& into, std::string_view text, int x, int y, Alphabet alphabet, int scale,
                    int top, int bottom) {
    // Stores plain intensity values instead of ramp colours, so RampColor is not involved. The
    // shadow is always on, with the value 2.
    Lay(into, text, x, y, alphabet, scale, true, 2, [&](int row, int rows) {
        return static_cast<uint8_t>(top + (bottom - top) * row / std::max(1, rows - 1));
    });
}

void Ball(Bitmap& into, float cx, float cy, float radius, RampId ramp, int lightest) {
    // The range is a pixel wider than the disc because the casts cut off fractions; the distance
    // test decides what is drawn. The radius must be above zero, as it is divided by.
    for (int y = static_cast<int>(cy - radius) - 1; y <= cy + radius + 1; ++y) {
        for (int x = static_cast<int>(cx - radius) - 1; x <= cx + radius + 1; ++x) {
            const float dx = (x + 0.5f - cx) / radius, dy = (y + 0.5f - cy) / radius;
            const float d2 = dx * dx + dy * dy;
            if (d2 > 1) continue;
            // Height of the unit sphere over this pixel, which makes (dx, dy, dz) its surface
            // normal.
            const float dz = std::sqrt(1 - d2);
            // The light comes from the upper left and the front; y grows downwards, hence the
            // minus signs. With lightest 3, full light gives shade 3 and none gives 13.
            const float light = std::max(0.0f, -0.5f * dx - 0.6f * dy + 0.62f * dz);
            const int shade = lightest + static_cast<int>((1 - light) * (13 - lightest));
            Put(into, x, y, RampColor(ramp, shade));
        }
    }
}

void Ellipse(Bitmap& into, float cx, float cy, float rx, float ry, uint8_t color) {
    for (int y = static_cast<int>(cy - ry) - 1; y <= cy + ry + 1; ++y) {
        for (int x = static_cast<int>(cx - rx) - 1; x <= cx + rx + 1; ++x) {
            // Measured from pixel centres and scaled by each radius, so the test is that of a unit
            // circle.
            const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1) Put(into, x, y, color);
        }
    }
}

void Rect(Bitmap& into, int x, int y, int width, int height, uint8_t color) {
    for (int py = y; py < y + height; ++py) {
        for (int px = x; px < x + width; ++px) Put(into, px, py, color);
    }
}

void Face(Bitmap& into, int x, int y, int width, int height, int who, bool grim) {
    struct Look {
        RampId hair, skin, coat;
        bool beard, hood;
    };
    static constexpr Look kLooks[] = {
        {RampId::kBrown, RampId::kSkin, kUniformRamp, true, false},     // Halvard
        {RampId::kGold, RampId::kSkin, kUniformRamp, false, false},     // Sel
        {RampId::kSlate, RampId::kTan, kUniformRamp, false, false},     // Rafe
        {RampId::kRed, RampId::kSkin, kUniformRamp, false, false},      // Maeve
        {RampId::kGrey, RampId::kBrick, kUniformRamp, true, false},     // Corin Abel
        {RampId::kSlate, RampId::kSkin, RampId::kOlive, false, false},  // a guard
        {RampId::kBrown, RampId::kTan, RampId::kPurple, false, true},   // a monk
        {RampId::kSlate, RampId::kSkin, RampId::kTeal, true, true},     // the priest
    };
    // Numbers below 5 each have a look of their own; higher ones cycle through the last three
    // entries, so 8 shows the same look as 5. A negative number would index before the table.
    const Look& look = kLooks[who < 5 ? who : 5 + (who - 5) % 3];
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float cx = x + w / 2, headY = y + h * 0.42f, r = std::min(w, h) * 0.3f;
    // shoulders, then the head, hair and features
    Ellipse(into, cx, y + h * 1.02f, w * 0.46f, h * 0.3f, RampColor(look.coat, 7));
    // The smaller, lighter ellipse leaves a darker rim of the first one as the coat's edge.
    Ellipse(into, cx, y + h * 1.0f, w * 0.4f, h * 0.24f, RampColor(look.coat, 4));
    // The neck goes in before the head, whose ball then covers its upper end.
    Rect(into, static_cast<int>(cx - r * 0.35f), static_cast<int>(headY + r * 0.7f),
         static_cast<int>(r * 0.7f) + 1, static_cast<int>(r * 0.6f) + 1, RampColor(look.skin, 8));
    // The hood is a larger ball behind the head, so only its rim shows around the face. It takes
    // the place of hair.
    if (look.hood) Ball(into, cx, headY - r * 0.1f, r * 1.25f, look.coat, 3);
    Ball(into, cx, headY, r, look.skin, 2);
    if (!look.hood) {
        // Hair covers only the crown, ending 0.35 radii above the centre of the head. Odd and even
        // columns differ by one shade, which reads as strands.
        for (int py = static_cast<int>(headY - r) - 1; py < headY - r * 0.35f; ++py) {
            for (int px = static_cast<int>(cx - r) - 1; px <= cx + r; ++px) {
                const float dx = (px + 0.5f - cx) / (r * 1.05f), dy = (py + 0.5f - headY) / r;
                if (dx * dx + dy * dy <= 1.1f)
                    Put(into, px, py, RampColor(look.hair, 5 + (px & 1)));
            }
        }
    }
    if (look.beard)
        Ellipse(into, cx, headY + r * 0.6f, r * 0.7f, r * 0.45f, RampColor(look.hair, 7));
    const int eyeY = static_cast<int>(headY - r * 0.05f);
    const int eyeDx = std::max(1, static_cast<int>(r * 0.4f));
    Put(into, static_cast<int>(cx) - eyeDx, eyeY, Dark());
    // The -1 makes the eyes symmetric about the middle. With cx = 50 and eyeDx = 4 they fill
    // pixels 46 and 53, whose centres 46.5 and 53.5 lie equally far from 50.
    Put(into, static_cast<int>(cx) + eyeDx - 1, eyeY, Dark());
    // Small portraits, with a shorter side under about 20 pixels, have no room for the whites of
    // the eyes and the mouth.
    if (r >= 6) {
        Put(into, static_cast<int>(cx) - eyeDx - 1, eyeY, RampColor(RampId::kGrey, 2));
        Put(into, static_cast<int>(cx) + eyeDx, eyeY, RampColor(RampId::kGrey, 2));
        Rect(into, static_cast<int>(cx - r * 0.3f), static_cast<int>(headY + r * 0.45f),
             static_cast<int>(r * 0.6f), 1, RampColor(look.skin, grim ? 13 : 10));
    }
    if (grim) {
        // Reddens every fourth pixel in diagonal lines over the full rectangle, background
        // included. It comes last so that the features are tinted too.
        for (int py = y; py < y + height; ++py) {
            for (int px = x; px < x + width; ++px) {
                if (((px + py) & 3) == 0 && px >= 0 && py >= 0 && px < into.width &&
                    py < into.height)
                    into.At(px, py) = RampColor(RampId::kRed, 9);
            }
        }
    }
}

// Stone and space are finished early and return. Dusk, fire and night go on to share the hills and
// the buildings, and fire adds its flames last, over everything else.
Bitmap Landscape(int width, int height, Scene scene, uint32_t seed) {
    Bitmap image(width, height, 0);
    if (scene == Scene::kStone) {
        Canvas tile(64, 64);
        PaintMaterial(tile, {Pattern::kBlocks, RampId::kGrey, RampId::kSlate, 0.3f, 4, 2,
                             Decor::kCracks, seed});
        const Bitmap stone = tile.Render();
        // One 64 by 64 tile is repeated over the whole picture.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // darker towards the edges, so that text in the middle stands out
                const float ex = std::abs(x - width / 2.0f) / (width / 2.0f);
                const float ey = std::abs(y - height / 2.0f) / (height / 2.0f);
                const uint8_t c = stone.At(x % 64, y % 64);
                // Using the larger of the two distances darkens in rectangular bands, from no
                // extra shade in the middle to 4 at the edges, with 15 as the limit.
                const int shade =
                    std::min(15, (c - 1) * 16 / 15 + static_cast<int>(4 * std::max(ex, ey)));
                image.At(x, y) = RampColor(RampId::kGrey, shade);
            }
        }
        return image;
    }
    const float horizon = height * 0.68f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Runs from 0 at the top to 1 at the horizon and beyond 1 below it.
            const float t = y / horizon;
            uint8_t c;
            switch (scene) {
                case Scene::kDusk:
                    // Purple goes from shade 13 to 7, then orange from 14 to 4 at the horizon, so
                    // each band grows lighter on its way down.
                    c = t < 0.55f
                            ? RampColor(RampId::kPurple, 13 - static_cast<int>(t * 12))
                            : RampColor(RampId::kOrange, 14 - static_cast<int>((t - 0.55f) * 24));
                    break;
                case Scene::kFire:
                    // The remainder restarts at every half, so the brick band and the orange one
                    // below it each run from shade 13 to 5.
                    c = RampColor(t < 0.5f ? RampId::kBrick : RampId::kOrange,
                                  13 - static_cast<int>(std::fmod(t, 0.5f) * 18));
                    break;
                default:
                    c = RampColor(RampId::kNight, 4 - static_cast<int>(t * 4));
                    // Night and space both land here. Only the topmost hash values become stars,
                    // with a shade of 1 to 6 taken from the position.
                    if (Hash(x, y, seed) > 0.994f) c = RampColor(RampId::kGrey, 1 + (x * y) % 6);
                    break;
            }
            image.At(x, y) = c;
        }
    }
    if (scene == Scene::kSpace) {
        const float r = std::min(width, height) * 0.33f, cx = width * 0.5f, cy = height * 0.52f;
        Ball(image, cx, cy, r, RampId::kBlue, 3);
        for (int y = static_cast<int>(cy - r); y <= cy + r; ++y) {
            for (int x = static_cast<int>(cx - r); x <= cx + r; ++x) {
                const float dx = (x - cx) / r, dy = (y - cy) / r;
                // Stopping short of the full radius keeps a rim of sea around the land.
                if (dx * dx + dy * dy > 0.97f || x < 0 || y < 0 || x >= width || y >= height)
                    continue;
                if (Fbm(x / 24.0f, y / 24.0f, 64, 3, seed) > 0.55f) {
                    // The ball's lighting is read back from the blue pixel as its offset in the
                    // ramp and reused for the land, one step darker: an offset of 6 becomes olive
                    // shade 7. This only works after the ball has been drawn.
                    const int shade =
                        (image.At(x, y) - kRamps[static_cast<int>(RampId::kBlue)].first);
                    image.At(x, y) = RampColor(RampId::kOlive, std::clamp(shade + 1, 2, 15));
                }
            }
        }
        return image;
    }
    if (scene == Scene::kNight)
        Ball(image, width * 0.8f, height * 0.18f, height * 0.07f, RampId::kGrey, 1);
    // two ranges of hills, the far one paler
    for (int range = 0; range < 2; ++range) {
        // The far range is drawn first, so the near one covers its lower part.
        const RampId ramp = range == 0 ? RampId::kSlate : RampId::kOlive;
        for (int x = 0; x < width; ++x) {
            const float n =
                Fbm(x / (range == 0 ? 60.0f : 35.0f), range * 7.0f, 64, 3, seed + range);
            // Noise lifts the far range more than the near one: a value of 0.5 puts their tops 20
            // and 12 pixels above the horizon.
            const int top = static_cast<int>(horizon - (range == 0 ? 40 : 16) * n - range * 4);
            for (int y = std::max(0, top); y < height; ++y) {
                // The near hills darken by one shade every 12 rows below their crest, reaching 15
                // after 60. At night both ranges are flat silhouettes.
                const int shade = range == 0 ? 12 : std::min(15, 10 + (y - top) / 12);
                image.At(x, y) = RampColor(ramp, scene == Scene::kNight ? 15 : shade);
            }
        }
    }
    // the monastery on its hill: a keep, two towers with pointed roofs, lit windows
    const int base = static_cast<int>(horizon - 22), mid = width / 2;
    const uint8_t wall = RampColor(RampId::kSlate, 14), roof = Dark();
    // The offset from the middle and the width are given for a picture 320 wide and scale with it,
    // while the height stays in pixels. At width 640, {-74, 22} starts 148 pixels left of the
    // middle and is 44 wide.
    struct Block {
        int dx, w, h;
        bool roofed;
    };
    constexpr Block kBlocks[] = {{-60, 120, 36, false},
                                 {-74, 22, 66, true},
                                 {52, 22, 66, true},
                                 {-14, 28, 84, true},
                                 {-40, 14, 50, false}};
    for (const Block& b : kBlocks) {
        const int x0 = mid + b.dx * width / 320, w = b.w * width / 320;
        // The wall continues 24 pixels below the base line, down to about the horizon, so it
        // stands in the hill.
        Rect(image, x0, base - b.h, w, b.h + 24, wall);
        if (b.roofed) {
            for (int k = 0; k < w; ++k) {
                // Each column rises by its distance from the nearer side, which makes a pointed
                // roof: 22 columns peak at 10 * 3 / 2 = 15 rows.
                const int rise = std::min(k, w - 1 - k) * 3 / 2;
                Rect(image, x0 + k, base - b.h - rise, 1, rise, roof);
            }
        }
        // Battlements two pixels wide with one-pixel gaps. On roofed blocks they are drawn over
        // the lowest rows of the roof.
        for (int k = 0; k + 3 < w; k += 3) Rect(image, x0 + k, base - b.h - 2, 2, 2, wall);
        for (int wy = base - b.h + 8; wy < base - 4; wy += 14) {
            for (int wx = x0 + 4; wx + 3 < x0 + w; wx += 9) {
                // A low hash leaves a window dark; the smaller limit at dusk lights more of them.
                if (Hash(wx, wy, seed) < (scene == Scene::kDusk ? 0.35f : 0.6f)) continue;
                Rect(image, wx, wy, 2, 4,
                     scene == Scene::kFire ? kFirstBright + 8 : kFirstBright + 10);
            }
        }
    }
    if (scene == Scene::kFire) {
        for (int x = mid - 90; x < mid + 90; ++x) {
            const float n = Fbm(x / 9.0f, 3.0f, 64, 3, seed + 5);
            const int tall = static_cast<int>(30 + 70 * n);
            for (int k = 0; k < tall; ++k) {
                const int y = base + 10 - k;
                // The chance of a gap grows with height, up to nearly 0.8 at the tip, so the
                // flames fray towards the top.
                if (y < 0 || Hash(x, y, seed) < k / static_cast<float>(tall) * 0.8f) continue;
                // Moves from 6 at the foot of the flame to 13 at its tip.
                const int step = std::clamp(k * 8 / tall + 6, 6, 14);
                Put(image, x, y, static_cast<uint8_t>(kFirstBright + step));
            }
        }
    }
    return image;
}

}  // namespace zorv::mkdata
