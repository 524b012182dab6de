/*
 * Paints a wall picture in three passes over one Canvas: a base pattern, a decoration on top of
 * it, and grime over both. PaintMaterial picks the painter by m.pattern, and the passes
 * communicate through the canvas alone, whose texels carry a ramp, a tone, a height and a fixed
 * value. The order matters because several decorations add to, or read, the tones and heights the
 * pattern left. Variation comes from hashes and noise seeded from m.seed. The patterns mostly
 * scale with the canvas, while many decorations use fixed coordinates laid out for 64 x 64.
 */
#include "materials.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorv::mkdata {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Over the width x / cell runs from 0 to cells, and the same count goes to Fbm, so the two must
// change together. With size 64 and cells 8, one noise cell spans 8 texels.
float Rough(float x, float y, int size, int cells, uint32_t seed) {
    const float cell = static_cast<float>(size) / cells;
    return Fbm(x / cell, y / cell, cells, 3, seed);
}

void Blocks(Canvas& c, const Material& m) {
    const int w = c.Width(), h = c.Height();
    const int rows = m.a, cols = m.b;
    const int bh = h / rows, bw = w / cols;
    // Low courses get a thinner joint: 4 rows on 64 texels are 16 high and take 2, while 8 rows
    // are 8 high and take 1.
    const int mortar = bh >= 12 ? 2 : 1;
    c.Fill(0, 0, w, h, m.second, 0.35f, 0);
    for (int r = 0; r < rows; ++r) {
        const int shift = (r & 1) ? bw / 2 : 0;
        // The count runs one past cols because odd rows start half a block to the left. With 4
        // blocks of 16, such a row has blocks at -8, 8, 24, 40 and 56, and the fifth fills the
        // right edge.
        for (int k = 0; k <= cols; ++k) {
            const int x0 = k * bw - shift;
            const float tone = m.tone + (Hash(k, r, m.seed) - 0.5f) * 0.16f;
            c.Plate(x0 + mortar, r * bh + mortar, x0 + bw, (r + 1) * bh, m.ramp, tone, 2.5f, 2);
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Texel& t = c.At(x, y);
            const float n = Rough(x, y, w, 8, m.seed + 3);
            t.height += (n - 0.5f) * 2.2f;
            // The roughness changes the height of stone and mortar alike, but the tone of the
            // block ramp alone, so the joints stay even in colour.
            if (t.ramp == m.ramp) t.tone += (n - 0.5f) * 0.25f;
        }
    }
}

void Planks(Canvas& c, const Material& m) {
    const int w = c.Width(), h = c.Height();
    const bool across = m.b == 1;
    const int n = m.a;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int along = across ? x : y, over = across ? y : x;
            const int size = across ? h : w;
            // The plank index and the offset inside it come from integer arithmetic. With 4 planks
            // on 64 texels, over = 16 gives plank 1 and edge 0, the dark sunken seam, and over =
            // 17 gives edge 1.
            const int plank = over * n / size;
            const int edge = over - plank * size / n;
            // Slow steps along the plank and quick ones across it stretch the noise into fibres.
            // Adding the plank index to the seed gives neighbouring planks different grain.
            const float grain =
                Noise(along / 16.0f, over * 0.9f, across ? w / 16 : h / 16, m.seed + plank);
            const float rings = 0.5f + 0.5f * std::sin(over * 1.7f + grain * 9 + plank * 2.1f);
            Texel& t = c.At(x, y);
            t.ramp = m.ramp;
            t.tone = m.tone + (Hash(plank, 0, m.seed) - 0.5f) * 0.2f + (rings - 0.5f) * 0.18f;
            t.height = edge == 0 ? -1.5f : 0;
            if (edge == 0) t.tone -= 0.3f;
        }
    }
    for (int p = 0; p < n; ++p) {
        // Nails sit on the centre line of a plank, near both ends. The 5 and 58 are distances
        // along the plank and suit a 64-texel length; 4 planks put the centre lines at 8, 24, 40
        // and 56.
        const float mid = (p + 0.5f) * (across ? h : w) / n;
        for (const float at : {5.0f, 58.0f}) {
            const float x = across ? at : mid, y = across ? mid : at;
            c.Stud(x, y, 1.2f, RampId::kSteel, 0.45f, 1.0f);
        }
    }
}

void Panels(Canvas& c, const Material& m) {
    const int w = c.Width(), h = c.Height();
    c.Fill(0, 0, w, h, m.second, 0.2f, 0);
    const int pw = w / m.a, ph = h / m.b;
    for (int j = 0; j < m.b; ++j) {
        for (int i = 0; i < m.a; ++i) {
            const float tone = m.tone + (Hash(i, j, m.seed) - 0.5f) * 0.1f;
            // Starting one texel in leaves a line of the second ramp from the fill showing as the
            // seam.
            const int x0 = i * pw + 1, y0 = j * ph + 1, x1 = (i + 1) * pw, y1 = (j + 1) * ph;
            c.Plate(x0, y0, x1, y1, m.ramp, tone, 2, 2);
            // Rivets stand 7 texels apart and stop short of the right edge. A plate from 1 to 32
            // gets them at 4, 11, 18 and 25.
            for (int x = x0 + 3; x < x1 - 2; x += 7) {
                c.Stud(x, y0 + 3, 1.3f, m.ramp, tone + 0.1f, 1.2f);
                c.Stud(x, y1 - 4, 1.3f, m.ramp, tone + 0.1f, 1.2f);
            }
        }
    }
    c.Grain(0.05f, 16, m.seed + 5);
}

// Rough stones laid in mortar: each a cell round a jittered point, rounded off at its edges.
void Rock(Canvas& c, const Material& m) {
    const int w = c.Width(), h = c.Height();
    const float cell = 16;
    const int period = static_cast<int>(w / cell);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const CellDistance d = Cells(x + 0.5f, y + 0.5f, cell, period, m.seed);
            // The difference is near zero where two stones are equally close, so a low value marks
            // the joint whatever the shape of the stones.
            const float edge = d.second - d.nearest;
            const float n = Fbm(x / 16.0f, y / 16.0f, w / 16, 4, m.seed + 2);
            Texel& t = c.At(x, y);
            if (edge < 1.6f) {
                t = {m.second, 0.25f + n * 0.2f, -1, 0};
                continue;
            }
            // The stone rises from the joint over the next 5 units and is level after that: an
            // edge of 4.1 gives 0.5, or a height of 2 before the noise is added.
            const float round = std::min(1.0f, (edge - 1.6f) / 5);
            t = {m.ramp, m.tone + (Hash(d.id, 7, m.seed) - 0.5f) * 0.2f + (n - 0.5f) * 0.3f,
                 round * 4 + n * 2, 0};
        }
    }
}

void Tiles(Canvas& c, const Material& m) {
    const int w = c.Width(), h = c.Height();
    // Both loops use m.a and this width, so the tiles are square and the painter expects a square
    // canvas.
    const int size = w / m.a;
    c.Fill(0, 0, w, h, m.second, 0.6f, 0);
    for (int j = 0; j < m.a; ++j) {
        for (int i = 0; i < m.a; ++i) {
            const float tone = m.tone + (Hash(i, j, m.seed) - 0.5f) * 0.14f;
            c.Plate(i * size + 1, j * size + 1, (i + 1) * size, (j + 1) * size, m.ramp, tone, 1.5f,
                    1);
            // A glint on the glaze.
            c.At(i * size + 3, j * size + 3).tone = tone + 0.25f;
            c.At(i * size + 4, j * size + 3).tone = tone + 0.2f;
        }
    }
}

void Concrete(Canvas& c, const Material& m) {
    const int w = c.Width(), h = c.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Texel& t = c.At(x, y);
            const float n = Rough(x, y, w, 16, m.seed);
            t = {m.ramp, m.tone + (n - 0.5f) * 0.22f, n * 0.8f, 0};
            if (y % 32 == 0) t = {m.ramp, m.tone - 0.25f, -1, 0};
        }
    }
    // Tie holes, two by two in each 64-texel slab.
    for (int y = 16; y < h; y += 32) {
        // The holes fall midway between the form lines at y = 0 and 32. The last argument is
        // negative here, where the raised studs elsewhere pass a positive one.
        for (int x = 12; x < w; x += 32) c.Stud(x, y, 1.6f, m.second, 0.2f, -1.5f);
    }
}

void Marble(Canvas& c, const Material& m) {
    const int w = c.Width(), h = c.Height();
    c.Fill(0, 0, w, h, m.second, 0.3f, 0);
    c.Plate(1, 1, w, h / 2, m.ramp, m.tone, 1, 1);
    // The lower blocks run past the sides of the canvas, so the upright joint of this half lies at
    // x = 32 on a 64-texel width, staggered against the one at x = 0 in the upper half.
    c.Plate(1 - w / 2, h / 2 + 1, w / 2, h, m.ramp, m.tone - 0.05f, 1, 1);
    c.Plate(w / 2 + 1, h / 2 + 1, w + w / 2, h, m.ramp, m.tone + 0.03f, 1, 1);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Texel& t = c.At(x, y);
            if (t.ramp != m.ramp) continue;
            const float n = Fbm(x / 16.0f, y / 16.0f, w / 16, 4, m.seed);
            // Moving 64 texels along x or y shifts the sine by a full turn, so the diagonal veins
            // meet at the edges of a 64-texel picture. Noise bends them, and the square below
            // keeps them narrow: 0 darkens by 0.5, but 0.5 by just 0.125.
            const float vein = std::abs(std::sin((x + y) * kPi / 32 + n * 7));
            t.tone -= (1 - vein) * (1 - vein) * 0.5f;
        }
    }
}

void Logs(Canvas& c, const Material& m) {
    const int w = c.Width(), h = c.Height();
    const int size = h / m.a;
    for (int y = 0; y < h; ++y) {
        const int log = y / size;
        // v runs from nearly -1 at the top of a log to nearly 1 at its bottom, and the height
        // follows a half circle. For 16-texel logs the first row has v = -0.9375 and a height of
        // about 1.4, the middle almost 4. m.a must lie between 1 and h, or size is zero and the
        // division fails.
        const float v = (y - log * size + 0.5f) / size * 2 - 1;
        for (int x = 0; x < w; ++x) {
            const float grain = Noise(x / 8.0f, y * 0.7f, w / 8, m.seed + log);
            Texel& t = c.At(x, y);
            t.ramp = m.ramp;
            t.height = std::sqrt(std::max(0.0f, 1 - v * v)) * 4;
            t.tone = m.tone + (grain - 0.5f) * 0.25f - v * v * 0.3f;
        }
    }
}

void Grate(Canvas& c, const Material& m) {
    const int w = c.Width(), h = c.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            c.At(x, y) = {m.second, 0.12f + Rough(x, y, w, 8, m.seed) * 0.15f, -4, 0};
        }
    }
    const int gap = w / m.a;
    for (int i = 0; i < m.a; ++i) {
        for (int y = 0; y < h; ++y) {
            // A bar is five texels wide and falls off from its middle: height 3 at d = 0 and 1.4
            // at d = 2, with the tone dropping alongside.
            for (int d = -2; d <= 2; ++d) {
                Texel& t = c.At(i * gap + gap / 2 + d, y);
                t = {m.ramp, m.tone + 0.1f - std::abs(d) * 0.12f, 3 - std::abs(d) * 0.8f, 0};
            }
        }
    }
    // The cross straps come after the bars so that they lie over them.
    for (int y = 4; y < h; y += 32) c.Plate(0, y, w, y + 5, m.ramp, m.tone, 3, 1);
}

void Tread(Canvas& c, const Material& m) {
    const int w = c.Width(), h = c.Height();
    c.Fill(0, 0, w, h, m.ramp, m.tone, 0);
    for (int j = 0; j < h / 8; ++j) {
        for (int i = 0; i < w / 8; ++i) {
            const float cx = i * 8 + ((j & 1) ? 4 : 0), cy = j * 8 + 4;
            for (int d = -2; d <= 2; ++d) {
                // Neighbouring strokes lean opposite ways. With i = 0 on an even row the stroke
                // reaches x = -2, so At has to accept coordinates just outside the canvas.
                const int sx = (j + i) & 1 ? d : -d;
                Texel& t = c.At(static_cast<int>(cx) + sx, static_cast<int>(cy) + d);
                t.height += 1.5f;
            }
        }
    }
    c.Grain(0.06f, 8, m.seed);
}

void Ground(Canvas& c, const Material& m) {
    const int w = c.Width(), h = c.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float clump = Fbm(x / 16.0f, y / 16.0f, w / 16, 4, m.seed);
            const float speck = Hash(x, y, m.seed + 1);
            Texel& t = c.At(x, y);
            t = {m.ramp, m.tone + (clump - 0.5f) * 0.45f + (speck - 0.5f) * 0.22f,
                 clump * 3 + speck, 0};
            // If Hash spreads evenly over 0 to 1, about three texels in a hundred take the second
            // ramp.
            if (speck > 0.97f) t = {m.second, 0.6f, 2, 0};  // a pebble or a flower
        }
    }
}

void Decorate(Canvas& c, const Material& m) {
    const int w = c.Width(), h = c.Height();
    switch (m.decor) {
        case Decor::kNone:
            break;
        case Decor::kMoss:
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const float n = Fbm(x / 16.0f, y / 16.0f, w / 16, 3, m.seed + 77);
                    // Moss favours the lower part and the recesses: the row adds from -0.25 at the
                    // top to almost 0.25 at the bottom, and a height below 1 adds 0.15. With n =
                    // 0.5 the bottom row reaches 0.74 and is overgrown, while the top stays at 0.4
                    // or less and is bare.
                    const float reach =
                        n + (y - h * 0.5f) / h * 0.5f + (c.At(x, y).height < 1 ? 0.15f : 0);
                    const float speck = Hash(x, y, m.seed + 78);
                    if (reach > 0.62f + speck * 0.08f) {
                        Texel& t = c.At(x, y);
                        t.ramp = speck > 0.5f ? RampId::kOlive : RampId::kGreen;
                        t.tone = 0.18f + n * 0.3f + speck * 0.12f;
                        t.height += 0.6f + speck;
                    }
                }
            }
            break;
        case Decor::kCracks: {
            float x = Hash(1, 2, m.seed) * w, y = 6;
            for (int step = 0; step < 60; ++step) {
                Texel& t = c.At(static_cast<int>(x), static_cast<int>(y));
                t.tone = 0.05f;
                t.height -= 2;
                x += (Hash(step, 5, m.seed) - 0.5f) * 3;
                // A step below one texel keeps the crack from skipping a row. Some rows are
                // visited twice, and a texel hit twice sinks by 4.
                y += 0.9f;
            }
            break;
        }
        case Decor::kTorch:
            c.Plate(29, 30, 35, 44, RampId::kSteel, 0.25f, 3, 1);
            c.Plate(27, 26, 37, 30, RampId::kSteel, 0.35f, 3, 1);
            for (int y = 12; y < 26; ++y) {
                const int half = (y - 10) / 3;
                for (int x = 32 - half; x <= 32 + half; ++x) {
                    // The flame is hottest low in the middle: the second term is 0 at y = 25 and
                    // grows to 3 at y = 12, so the tip gets the outermost value. The glow below
                    // adds up to 0.3 to the tone, fading to nothing 12 texels from the centre.
                    const int core = std::abs(x - 32) + (26 - y) / 4;
                    c.At(x, y).fixed = core <= 1 ? 241 : core <= 2 ? 243 : 245;
                }
            }
            for (int y = 8; y < 46; ++y) {
                for (int x = 22; x < 43; ++x) {
                    const float d = std::hypot(x - 32.0f, y - 20.0f);
                    if (d < 12) c.At(x, y).tone += (12 - d) / 40;
                }
            }
            break;
        case Decor::kStreaks:
            for (int x = 0; x < w; ++x) {
                const float s = Noise(x / 3.0f, 0, w / 3 + 1, m.seed + 31);
                if (s < 0.55f) continue;
                // Stronger noise makes a longer streak: s = 0.75 on 64 rows gives 28. A length of
                // zero skips the loop, so the division by len is not reached.
                const int len = static_cast<int>((s - 0.55f) * 2.2f * h);
                for (int y = 0; y < len; ++y) c.At(x, y).tone -= 0.2f * (1 - float(y) / len);
            }
            break;
        case Decor::kVent:
            c.Plate(18, 20, 46, 44, RampId::kSteel, 0.35f, 2, 1);
            for (int y = 23; y < 42; y += 3) c.Fill(21, y, 43, y + 1, RampId::kSlate, 0.0f, -2);
            for (const auto& [x, y] : {std::pair{20, 22}, {44, 22}, {20, 42}, {44, 42}}) {
                c.Stud(x, y, 1.1f, RampId::kSteel, 0.6f, 1);
            }
            break;
        case Decor::kPipes:
            for (const int px : {14, 44}) {
                for (int y = 0; y < h; ++y) {
                    for (int d = -4; d <= 4; ++d) {
                        // Dividing by 4.5 rather than 4 keeps v within 0.89 of the axis, so the
                        // rim still has a height of about 2.3. The tone falls from left to right,
                        // as if lit from the left.
                        const float v = d / 4.5f;
                        c.At(px + d, y) = {RampId::kSteel, 0.55f - v * 0.35f,
                                           std::sqrt(1 - v * v) * 5, 0};
                    }
                }
                c.Plate(px - 6, 40, px + 7, 44, RampId::kSteel, 0.5f, 6, 1);
            }
            break;
        case Decor::kLights:
            c.Plate(4, 28, 60, 36, RampId::kSteel, 0.3f, 2, 1);
            c.Glow(6, 30, 58, 34, 235);
            for (int x = 6; x < 58; x += 13) c.Glow(x, 30, x + 1, 34, 236);
            break;
        case Decor::kBanner:
            for (int y = 2; y < 54; ++y) {
                // Below row 44 each side loses a texel per row, which draws the point: row 53 is 6
                // texels wide, from 29 to 34.
                const int tip = y > 44 ? (y - 44) : 0;
                for (int x = 20 + tip; x < 44 - tip; ++x) {
                    const bool trim = x < 22 + tip || x >= 42 - tip || y < 5;
                    const float fold = std::sin(x * 0.8f) * 0.08f;
                    c.At(x, y) = {trim ? RampId::kGold : RampId::kRed, (trim ? 0.6f : 0.5f) + fold,
                                  1.5f, 0};
                }
            }
            // The emblem: a gold ring round a diamond.
            for (int y = 14; y < 36; ++y) {
                for (int x = 22; x < 42; ++x) {
                    const float d = std::hypot(x - 31.5f, y - 24.5f);
                    if ((d > 7 && d < 9) || std::abs(x - 31.5f) + std::abs(y - 24.5f) < 5) {
                        c.At(x, y) = {RampId::kGold, 0.75f, 2, 0};
                    }
                }
            }
            // The rod comes last because it covers the banner's top row.
            c.Fill(18, 1, 46, 3, RampId::kBrown, 0.4f, 3);
            break;
        case Decor::kBeam:
            c.Plate(0, 26, w, 38, RampId::kBrown, 0.35f, 4, 2);
            for (int x = 0; x < w; ++x) {
                for (int y = 27; y < 37; ++y) {
                    c.At(x, y).tone += (Noise(x / 6.0f, y * 0.8f, w / 6 + 1, m.seed) - 0.5f) * 0.2f;
                }
            }
            break;
        case Decor::kStuds:
            for (int y = 8; y < h; y += 16) {
                for (int x = 8; x < w; x += 16) c.Stud(x, y, 3, m.ramp, m.tone + 0.15f, 3);
            }
            break;
        case Decor::kRust:
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const float n = Fbm(x / 16.0f, y / 16.0f, w / 16, 4, m.seed + 13);
                    if (n > 0.56f) {
                        Texel& t = c.At(x, y);
                        // The height is left alone, so the relief of the pattern shows through the
                        // rust.
                        t.ramp = RampId::kBrick;
                        t.tone = 0.25f + (n - 0.56f) * 1.5f;
                    }
                }
            }
            break;
    }
}

}  // namespace

void PaintMaterial(Canvas& canvas, const Material& m) {
    // There is no default: a new Pattern value needs a case here, or it gets just the decoration
    // and grime.
    switch (m.pattern) {
        case Pattern::kBlocks:
            Blocks(canvas, m);
            break;
        case Pattern::kPlanks:
            Planks(canvas, m);
            break;
        case Pattern::kPanels:
            Panels(canvas, m);
            break;
        case Pattern::kRock:
            Rock(canvas, m);
            break;
        case Pattern::kTiles:
            Tiles(canvas, m);
            break;
        case Pattern::kConcrete:
            Concrete(canvas, m);
            break;
        case Pattern::kMarble:
            Marble(canvas, m);
            break;
        case Pattern::kLogs:
            Logs(canvas, m);
            break;
        case Pattern::kGrate:
            Grate(canvas, m);
            break;
        case Pattern::kTread:
            Tread(canvas, m);
            break;
        case Pattern::kGround:
            Ground(canvas, m);
            break;
    }
    Decorate(canvas, m);
    canvas.Grime(0.18f, 4, m.seed + 101);
}

}  // namespace zorv::mkdata
