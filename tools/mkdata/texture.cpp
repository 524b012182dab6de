/*
 * Supplies repeating noise and a canvas whose texels hold a ramp, a tone and a height until Render
 * turns them into palette entries. Hash feeds Noise, Noise feeds Fbm, and Grime and Grain vary the
 * tones with Fbm. Painting calls build on each other in order: Fill overwrites a texel, Plate and
 * Stud add to the height already there, and all three clear a glow, so glows go on last. Tones may
 * leave the range 0 to 1 on the way, as Render clamps them.
 */
#include "texture.h"

#include <algorithm>
#include <cmath>

namespace zorv::mkdata {
namespace {

float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

// A 4 x 4 ordered dither, in fractions of a shade step.
constexpr float kDither[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

}  // namespace

float Hash(int x, int y, uint32_t seed) {
    // Unsigned arithmetic wraps, so negative coordinates are allowed, and equal inputs give equal
    // values on every run.
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^
                 seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

float Noise(float x, float y, int period, uint32_t seed) {
    return Noise(x, y, period, period, seed);
}

float Noise(float x, float y, int periodX, int periodY, uint32_t seed) {
    // Unlike a cast, floor takes -0.3 down to -1, which keeps the fractions below between 0 and 1.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = Smooth(x - fx), ty = Smooth(y - fy);
    auto at = [&](int dx, int dy) {
        // A remainder takes the sign of its left side: -1 with period 4 stays -1, and adding 4
        // gives 3. Periods must be positive.
        const int px = ((ix + dx) % periodX + periodX) % periodX;
        const int py = ((iy + dy) % periodY + periodY) % periodY;
        return Hash(px, py, seed);
    };
    const float top = at(0, 0) + (at(1, 0) - at(0, 0)) * tx;
    const float bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * tx;
    return top + (bottom - top) * ty;
}

float Fbm(float x, float y, int period, int octaves, uint32_t seed) {
    float sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += Noise(x, y, period, seed + o * 7919) * weight;
        total += weight;
        x *= 2;
        y *= 2;
        // The period doubles with the coordinates, so the finer octaves still repeat where the
        // coarsest does.
        period *= 2;
        weight *= 0.5f;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75. With no octaves this would be 0 / 0.
    return sum / total;
}

CellDistance Cells(float x, float y, float cell, int period, uint32_t seed) {
    const int cx = static_cast<int>(std::floor(x / cell)),
              cy = static_cast<int>(std::floor(y / cell));
    CellDistance d = {1e9f, 1e9f, 0};
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            const int gx = cx + i, gy = cy + j;
            // The jitter is looked up by the wrapped cell but placed at the unwrapped one. With
            // period 4, cell -1 therefore carries the point of cell 3, shifted by a whole tile.
            const int wx = ((gx % period) + period) % period,
                      wy = ((gy % period) + period) % period;
            // Points keep to the middle 0.15 to 0.85 of their cell, so two never coincide.
            const float px = (gx + 0.15f + 0.7f * Hash(wx, wy, seed)) * cell;
            const float py = (gy + 0.15f + 0.7f * Hash(wy, wx, seed + 1)) * cell;
            const float dist = std::hypot(x - px, y - py);
            if (dist < d.nearest) {
                d.second = d.nearest;
                d.nearest = dist;
                d.id = wy * period + wx;
            } else if (dist < d.second) {
                d.second = dist;
            }
        }
    }
    return d;
}

void Canvas::Fill(int x0, int y0, int x1, int y1, RampId ramp, float tone, float height) {
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) At(x, y) = {ramp, tone, height, 0};
    }
}

void Canvas::Plate(int x0, int y0, int x1, int y1, RampId ramp, float tone, float height,
                   int bevel) {
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const int edge = std::min({x - x0, x1 - 1 - x, y - y0, y1 - 1 - y});
            // With a bevel of 2 the outermost ring gets 0.25 of the height, the next 0.75 and the
            // rest all of it.
            const float rise = bevel > 0 ? std::min(1.0f, (edge + 0.5f) / bevel) : 1.0f;
            Texel& t = At(x, y);
            t.ramp = ramp;
            t.tone = tone;
            t.height += height * rise;
            t.fixed = 0;
        }
    }
}

void Canvas::Stud(float cx, float cy, float radius, RampId ramp, float tone, float height) {
    const int r = static_cast<int>(std::ceil(radius));
    for (int y = -r; y <= r; ++y) {
        for (int x = -r; x <= r; ++x) {
            // A dome on the whole texel below the centre. A radius of 1.5 takes in the corners at
            // distance 1.41, so it fills 3 x 3 texels, the corners at a third of the height. The
            // radius must be positive.
            const float d = std::sqrt(static_cast<float>(x * x + y * y)) / radius;
            if (d > 1) continue;
            Texel& t =
                At(static_cast<int>(std::floor(cx)) + x, static_cast<int>(std::floor(cy)) + y);
            t.ramp = ramp;
            t.tone = tone;
            t.height += height * std::sqrt(1 - d * d);
            t.fixed = 0;
        }
    }
}

void Canvas::Glow(int x0, int y0, int x1, int y1, uint8_t color) {
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) At(x, y).fixed = color;
    }
}

void Canvas::Grime(float amount, int period, uint32_t seed) {
    // The width sets the cell size for both axes, so the noise repeats after width_ texels down as
    // well as across.
    const float cell = static_cast<float>(width_) / period;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float n = Fbm(x / cell, y / cell, period, 3, seed);
            // Noise up to 0.45 leaves the tone alone, which makes patches instead of an even veil;
            // 0.7 takes off half of `amount`.
            At(x, y).tone -= amount * std::max(0.0f, n - 0.45f) * 2;
        }
    }
}

void Canvas::Grain(float amount, int period, uint32_t seed) {
    const float cell = static_cast<float>(width_) / period;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            At(x, y).tone += amount * (Fbm(x / cell, y / cell, period, 2, seed) - 0.5f) * 2;
        }
    }
}

Bitmap Canvas::Render(float relief) const {
    Bitmap image(width_, height_, 0);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Texel& t = At(x, y);
            // Entry 0 means no glow, so it cannot be used as a glow colour.
            if (t.fixed != 0) {
                image.At(x, y) = t.fixed;
                continue;
            }
            const float dx = At(x + 1, y).height - At(x - 1, y).height;
            const float dy = At(x, y + 1).height - At(x, y - 1).height;
            const float lit = t.tone - relief * (0.6f * dx + 0.8f * dy);
            // Shade 0 is the brightest. The dither adds between -0.42 and 0.42, less than half a
            // step: a tone right on a shade keeps it, one between two shades is split over the 4 x
            // 4 pattern, and rounding stays within 0 to kShades - 1.
            const float shade = (1 - std::clamp(lit, 0.0f, 1.0f)) * (kShades - 1) +
                                (kDither[y & 3][x & 3] / 16 - 0.47f) * 0.9f;
            image.At(x, y) = RampColor(t.ramp, static_cast<int>(std::lround(shade)));
        }
    }
    return image;
}

std::vector<uint8_t> ColumnMajor(const Bitmap& image) {
    std::vector<uint8_t> out;
    out.reserve(image.pixels.size());
    for (int x = 0; x < image.width; ++x) {
        // Texel (x, y) ends up at x * height + y; in a 64 x 64 picture (2, 5) is byte 133.
        for (int y = 0; y < image.height; ++y) out.push_back(image.At(x, y));
    }
    return out;
}

}  // namespace zorv::mkdata
