// Wall materials: a table row names a pattern, its ramps and sizes, and a decoration; the
// painters turn a row into a tileable 64 x 64 picture. Walls, door frames, floors and the
// animated walls share them, so that the whole set has one hand.
#pragma once

#include <cstdint>

#include "texture.h"

namespace zorv::mkdata {

enum class Pattern : uint8_t {
    kBlocks,    // dressed stone courses; a rows, b blocks a row
    kPlanks,    // a planks; b = 1 lays them across
    kPanels,    // riveted plates, a across and b down
    kRock,      // rough natural stone
    kTiles,     // glazed tiles, a a row
    kConcrete,  // poured slabs with form lines
    kMarble,    // large polished blocks with veins
    kLogs,      // a round logs laid across
    kGrate,     // bars a across over darkness
    kTread,     // raised diamond tread plate
    kGround,    // earth, turf or gravel: fine clumps and specks
};

enum class Decor : uint8_t {
    kNone,
    kMoss,
    kCracks,
    kTorch,
    kStreaks,
    kVent,
    kPipes,
    kLights,
    kBanner,
    kBeam,
    kStuds,
    kRust,
};

struct Material {
    Pattern pattern;
    RampId ramp;
    RampId second;  // mortar, grout, seams, the darkness behind a grate
    float tone;
    int a, b;
    Decor decor = Decor::kNone;
    uint32_t seed = 1;
};

// Paints the material over the whole canvas, decoration included.
void PaintMaterial(Canvas& canvas, const Material& material);

}  // namespace zorv::mkdata
