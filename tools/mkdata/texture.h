// Procedural texturing: tileable noise, and a canvas of material texels that is lit from its
// own relief and shaded through the palette's ramps into an indexed picture.
#pragma once

#include <cstdint>
#include <vector>

#include "palette.h"

namespace zorv::mkdata {

// An indexed picture, rows top to bottom; kTransparent marks holes.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;

    Bitmap() = default;
    Bitmap(int w, int h, uint8_t fill = kTransparent) : width(w), height(h), pixels(w * h, fill) {}
    uint8_t& At(int x, int y) { return pixels[y * width + x]; }
    uint8_t At(int x, int y) const { return pixels[y * width + x]; }
};

// 0..1 from integer lattice coordinates and a seed.
float Hash(int x, int y, uint32_t seed);
// Smooth value noise, 0..1, repeating every `period` lattice cells in x and y.
float Noise(float x, float y, int period, uint32_t seed);
// The same with its own period along each axis.
float Noise(float x, float y, int periodX, int periodY, uint32_t seed);
// Octaves of Noise, each twice as fine and half as strong, 0..1; the texture repeats every
// `period` cells of the coarsest octave.
float Fbm(float x, float y, int period, int octaves, uint32_t seed);

// Distances to the nearest and second nearest of jittered points, one a cell of `cell` texels,
// repeating every `period` cells; `id` names the nearest point's cell.
struct CellDistance {
    float nearest, second;
    int id;
};
CellDistance Cells(float x, float y, float cell, int period, uint32_t seed);

struct Texel {
    RampId ramp = RampId::kGrey;
    float tone = 0.5f;  // 0 the ramp's darkest shade, 1 its brightest
    float height = 0;   // relief, in texels; lit from the upper left
    uint8_t fixed = 0;  // non-zero: this palette entry as it stands (lamps, glows)
};

class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height), texels_(width * height) {}
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Coordinates wrap, so that relief and strokes continue across the edges of a tile.
    Texel& At(int x, int y) { return texels_[Wrap(y, height_) * width_ + Wrap(x, width_)]; }
    const Texel& At(int x, int y) const {
        return texels_[Wrap(y, height_) * width_ + Wrap(x, width_)];
    }

    // Painting; each call applies to the texels of the rectangle or disc given.
    void Fill(int x0, int y0, int x1, int y1, RampId ramp, float tone, float height);
    // A raised (positive height) or sunken plate with bevelled edges `bevel` texels wide.
    void Plate(int x0, int y0, int x1, int y1, RampId ramp, float tone, float height, int bevel);
    // A round boss: rivet, bolt, knob.
    void Stud(float cx, float cy, float radius, RampId ramp, float tone, float height);
    void Glow(int x0, int y0, int x1, int y1, uint8_t color);
    // Darkens tones by `amount` times the noise (dirt, soot, damp).
    void Grime(float amount, int period, uint32_t seed);
    // Moves tones by +-amount of fine noise (grain of the material).
    void Grain(float amount, int period, uint32_t seed);

    // The picture: each texel's tone, lit from the relief, shaded through its ramp.
    Bitmap Render(float relief = 0.12f) const;

private:
    static int Wrap(int v, int n) { return ((v % n) + n) % n; }
    int width_, height_;
    std::vector<Texel> texels_;
};

// Picture columns left to right, each top to bottom: the layout of walls and sky halves.
std::vector<uint8_t> ColumnMajor(const Bitmap& image);

}  // namespace zorv::mkdata
