/*
 * Paints the doors and the see-through walls from tables of looks and appends them to the archive,
 * table order being lump order. A look is painted on a Canvas and rendered once to a Bitmap; the
 * moving pictures of a door and the shattering pictures of a pane are then cut from that one
 * Bitmap, so they agree with the picture they start from. Masked walls also carry a second bitmap
 * that marks open and glass texels, merged in after rendering. Many coordinates are literals that
 * presume a wall of 64 texels a side.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "generators.h"
#include "materials.h"
#include "picture.h"
#include "walls.h"

namespace zorv::mkdata {
namespace {

using P = Pattern;
using R = RampId;
using D = Decor;

// How a door clears its doorway over its eight moving pictures.
enum class Opening : uint8_t { kSlide, kSplit, kLift };

// What is painted over the door's material. It is chosen apart from the Opening, and since it is
// part of the closed picture it moves with the door.
enum class DoorTrim : uint8_t { kNone, kStripes, kWindow, kBands, kEmblem, kStuds, kArch };

struct DoorLook {
    // At most eight characters count. The first six also begin the names of the moving pictures,
    // so they must differ from those of the other doors.
    const char* name;
    Material material;
    Opening opening;
    DoorTrim trim;
    RampId accent = R::kGold;
};

// In the order of the door kinds' pictures; each is followed by its eight moving pictures.
constexpr DoorLook kDoors[] = {
    {"RAMDOOR1",
     {P::kPanels, R::kSteel, R::kSlate, 0.5f, 1, 2, D::kNone, 400},
     Opening::kSlide,
     DoorTrim::kStripes},
    {"DOOR2",
     {P::kPlanks, R::kBrown, R::kBrown, 0.55f, 5, 0, D::kNone, 401},
     Opening::kSlide,
     DoorTrim::kBands},
    {"MVKDOOR1",
     {P::kPanels, R::kRed, R::kGold, 0.45f, 2, 1, D::kNone, 402},
     Opening::kSplit,
     DoorTrim::kEmblem},
    {"SDOOR4",
     {P::kPanels, R::kSteel, R::kSlate, 0.45f, 1, 1, D::kNone, 403},
     Opening::kSlide,
     DoorTrim::kWindow},
    {"EDOOR",
     {P::kPanels, R::kSteel, R::kSlate, 0.55f, 2, 1, D::kNone, 404},
     Opening::kSplit,
     DoorTrim::kNone},
    {"SNDOOR",
     {P::kBlocks, R::kGrey, R::kSlate, 0.5f, 4, 2, D::kNone, 405},
     Opening::kLift,
     DoorTrim::kNone},
    {"SNADOOR",
     {P::kBlocks, R::kGrey, R::kSlate, 0.5f, 4, 2, D::kNone, 406},
     Opening::kLift,
     DoorTrim::kArch},
    {"SNKDOOR",
     {P::kBlocks, R::kGrey, R::kSlate, 0.45f, 4, 2, D::kMoss, 407},
     Opening::kLift,
     DoorTrim::kStuds},
    {"TNDOOR",
     {P::kPlanks, R::kBrown, R::kBrown, 0.5f, 4, 0, D::kNone, 408},
     Opening::kSlide,
     DoorTrim::kNone},
    {"TNADOOR",
     {P::kPlanks, R::kTan, R::kBrown, 0.5f, 4, 0, D::kNone, 409},
     Opening::kSlide,
     DoorTrim::kBands},
    {"TNKDOOR",
     {P::kPlanks, R::kBrown, R::kBrown, 0.4f, 6, 0, D::kNone, 410},
     Opening::kSplit,
     DoorTrim::kStuds},
};

constexpr int kDoorSteps = 8;
// Texels a door travels in one step. Eight steps make 56, so the last picture still shows a strip
// 8 texels wide, or 4 on each side for a split door.
constexpr int kStepTexels = 7;

// Paints on top of the material already on the canvas, so it has to run after PaintMaterial and
// before Render.
void Trim(Canvas& c, const DoorLook& look) {
    switch (look.trim) {
        case DoorTrim::kNone:
            break;
        case DoorTrim::kStripes:
            for (int x = 0; x < kWallSize; ++x) {
                for (int y = 52; y < 60; ++y) {
                    // Diagonal stripes 5 texels wide: in row 52, x = 0 gives 52 / 5 = 10, even and
                    // gold, while x = 3 gives 55 / 5 = 11, odd and slate.
                    const bool stripe = ((x + y) / 5) % 2 == 0;
                    c.At(x, y) = {stripe ? R::kGold : R::kSlate, stripe ? 0.7f : 0.1f, 2, 0};
                }
            }
            break;
        case DoorTrim::kWindow:
            // Painted from the outside in: the steel surround, the pane set 2 texels inside it,
            // then a small highlight. Another order would cover the smaller parts.
            c.Plate(22, 10, 42, 22, R::kSteel, 0.3f, -2, 1);
            c.Fill(24, 12, 40, 20, R::kSky, 0.3f, -3);
            c.Fill(26, 13, 29, 15, R::kSky, 0.8f, -3);
            break;
        case DoorTrim::kBands:
            for (const int y : {8, 54}) {
                c.Plate(0, y, kWallSize, y + 5, R::kSteel, 0.35f, 3, 1);
                for (int x = 4; x < kWallSize; x += 10)
                    c.Stud(x, y + 2, 1.4f, R::kSteel, 0.6f, 1.5f);
            }
            c.Stud(52, 34, 3, R::kSteel, 0.5f, 3);
            break;
        case DoorTrim::kEmblem:
            for (int y = 0; y < kWallSize; ++y) {
                for (int x = 0; x < kWallSize; ++x) {
                    const float d = std::hypot(x - 31.5f, y - 31.5f);
                    // Two figures about the same centre: a ring between radii 11 and 14, and a
                    // diamond reaching 8 texels along each axis. The gap between them keeps the
                    // material.
                    if ((d > 11 && d < 14) || std::abs(x - 31.5f) + std::abs(y - 31.5f) < 8) {
                        c.At(x, y) = {R::kGold, 0.75f, 3, 0};
                    }
                }
            }
            // Columns 31 and 32 lie on either side of the line where MovingDoor parts a split
            // door, so each half keeps one column of this strip.
            c.Fill(31, 0, 33, kWallSize, R::kGold, 0.4f, 1);
            break;
        case DoorTrim::kStuds:
            for (int y = 8; y < kWallSize; y += 12) {
                for (int x = 8; x < kWallSize; x += 12) c.Stud(x, y, 2, R::kSteel, 0.55f, 2);
            }
            break;
        case DoorTrim::kArch:
            for (int y = 0; y < kWallSize; ++y) {
                for (int x = 0; x < kWallSize; ++x) {
                    // Stretching y by 1.2 flattens the circle: the outer edge reaches 24 texels
                    // sideways but only 20 upwards, to about row 14. The y < 40 test cuts the ring
                    // off just below its centre, leaving an arch.
                    const float d = std::hypot(x - 31.5f, (y - 34.0f) * 1.2f);
                    if (d > 20 && d < 24 && y < 40) c.At(x, y) = {R::kTan, 0.6f, 3, 0};
                }
            }
            break;
    }
}

// Moving picture `step` (1..8) of a door: the closed door with the part that has left the
// doorway cut away.
Bitmap MovingDoor(const Bitmap& closed, Opening opening, int step) {
    // Works backwards: for each texel of the result it finds the texel of the closed door that has
    // moved there. A slide at step 2 has a shift of 14, so column 0 shows the door's column 14 and
    // the picture moves left.
    const int shift = step * kStepTexels;
    Bitmap out(kWallSize, kWallSize);
    for (int y = 0; y < kWallSize; ++y) {
        for (int x = 0; x < kWallSize; ++x) {
            int sx = x, sy = y;
            switch (opening) {
                case Opening::kSlide:
                    sx = x + shift;
                    break;
                case Opening::kSplit:
                    // Each half moves outwards by half the shift, rounded down: step 1 moves it 7
                    // / 2 = 3 texels, step 8 moves it 28.
                    sx = x < kWallSize / 2 ? x + shift / 2 : x - shift / 2;
                    // A source on the other side of the middle means this half has already left
                    // the texel. Without the test the left half would draw parts of the right one
                    // as it opens. The continue belongs to the x loop, so the texel keeps the
                    // bitmap's initial fill.
                    if ((x < kWallSize / 2) != (sx < kWallSize / 2)) continue;
                    break;
                case Opening::kLift:
                    // Rows count downwards, so reading from further down raises the door; at step
                    // 8 only its lowest 8 rows remain, at the top.
                    sy = y + shift;
                    break;
            }
            if (sx < 0 || sx >= kWallSize || sy >= kWallSize) continue;
            out.At(x, y) = closed.At(sx, sy);
        }
    }
    return out;
}

// Appends nine lumps a door, the closed picture and then steps 1 to 8. The closed picture is
// stored by ColumnMajor, the moving ones as patches, since they have gaps to leave out.
void AddDoors(Archive& archive) {
    for (const DoorLook& look : kDoors) {
        Canvas canvas(kWallSize, kWallSize);
        PaintMaterial(canvas, look.material);
        Trim(canvas, look);
        // The leading edge of a door is a dark rim, so that a half-open door reads as one.
        canvas.Plate(0, 0, 2, kWallSize, R::kSlate, 0.15f, 1, 1);
        canvas.Plate(kWallSize - 2, 0, kWallSize, kWallSize, R::kSlate, 0.15f, 1, 1);
        const Bitmap closed = canvas.Render();
        archive.Add(look.name, ColumnMajor(closed));
        // Six characters, a zero and the step fill the eight that the archive compares: RAMDOOR1
        // gives RAMDOO01 to RAMDOO08. A longer stem would push the step past the eighth character,
        // and Add would stop on the second picture as a duplicate.
        const std::string stem = std::string(look.name).substr(0, 6);
        for (int step = 1; step <= kDoorSteps; ++step) {
            archive.Add(stem + "0" + std::to_string(step),
                        EncodeFullPatch(MovingDoor(closed, look.opening, step), {}));
        }
    }
}

// Masked walls. A pane is glass (runs that darken what is behind) in an opaque frame; a
// shootable pane is followed by the nine pictures of its shattering, the last being the
// empty frame with a few teeth of glass left, which is also how an unbreakable pane shows.
enum class MaskedShape : uint8_t {
    kPane,      // framed all round
    kPaneLeft,  // the ends and middle of a row of panes that shatter together
    kPaneMiddle,
    kPaneRight,
    kLeaded,    // diamond leading
    kGridPane,  // four small panes
    kWoodPane,
    kPeephole,
    kDogHole,
    kArch,
    kRailing,
    kSolid,  // the storeys above a pane
    kLattice,
    kSwitchBase,
    kSwitchTop,
    kSlabTop,  // a raised platform's slab, seen level or from below
    kSlabUnder,
    kStruts,
    kGrating,
};

struct MaskedLook {
    const char* name;
    MaskedShape shape;
    // When set, nine shattering pictures follow this one in the archive, so changing it moves
    // every later lump.
    bool shatters;
    RampId ramp = R::kSteel;
    // Read differently by each shape: it picks the lamp or moss of an arch, the bars left out of a
    // lattice, the on state of a switch, or the height of a slab. Shapes that ignore it leave it
    // 0.
    int variant = 0;
};

constexpr int kGlassLevel = 8;
// Must stay a single digit, since it is appended to a seven-character stem. Shatter treats the
// last step apart from the others.
constexpr int kShatterSteps = 9;

// Everything ahead of the HMSKSTRT marker. The 20 looks make 83 lumps, because seven of them
// shatter and bring nine more each.
constexpr MaskedLook kMaskedBefore[] = {
    {"PEEPMASK", MaskedShape::kPeephole, false, R::kGrey},
    {"DOGMASK", MaskedShape::kDogHole, false, R::kBrick},
    {"MULTI1", MaskedShape::kPaneLeft, true},
    {"MULTI2", MaskedShape::kPaneMiddle, true},
    {"MULTI3", MaskedShape::kPaneRight, true},
    {"MASKED1", MaskedShape::kPane, true},
    {"MASKED2", MaskedShape::kLeaded, true, R::kGrey},
    {"MASKED3", MaskedShape::kGridPane, true},
    {"MASKED4", MaskedShape::kWoodPane, true, R::kBrown},
    {"EXITARCH", MaskedShape::kArch, false, R::kGrey, 1},
    {"EXITARCA", MaskedShape::kArch, false, R::kGrey, 2},
    {"ENTRARCH", MaskedShape::kArch, false, R::kTan, 0},
    {"RAILING", MaskedShape::kRailing, false},
    {"ABOVEM4", MaskedShape::kSolid, false, R::kSteel, 1},
    {"ABOVEM4A", MaskedShape::kLattice, false},
    {"ABOVEM9", MaskedShape::kSolid, false, R::kBrick},
    {"ABOVEM5", MaskedShape::kSolid, false, R::kSteel, 1},
    {"ABOVEM5A", MaskedShape::kLattice, false, R::kSteel, 1},
    {"ABOVEM5B", MaskedShape::kLattice, false, R::kSteel, 2},
    {"ABOVEM5C", MaskedShape::kLattice, false, R::kSteel, 3},
};

// HMSKSTRT + 1 .. + 16: the high switch, then the platforms (wooden, and metal from + 15).
constexpr MaskedLook kHighMasked[] = {
    {"HSWBASE", MaskedShape::kSwitchBase, false},
    {"HSWMID", MaskedShape::kLattice, false},
    {"HSWOFF", MaskedShape::kSwitchTop, false, R::kRed, 0},
    {"HSWON", MaskedShape::kSwitchTop, false, R::kGreen, 1},
    {"PLATLEG1", MaskedShape::kStruts, false, R::kBrown},
    {"PLATTOP1", MaskedShape::kSlabTop, false, R::kBrown},
    {"PLATUND1", MaskedShape::kSlabUnder, false, R::kBrown},
    {"PLATMID", MaskedShape::kStruts, false, R::kBrown},
    {"PLATLEG2", MaskedShape::kSlabTop, false, R::kBrown},
    {"PLATUND2", MaskedShape::kSlabUnder, false, R::kBrown},
    {"PLATTOP2", MaskedShape::kSlabTop, false, R::kBrown, 1},
    {"PLATUND3", MaskedShape::kSlabUnder, false, R::kBrown, 1},
    {"PLATLEG3", MaskedShape::kStruts, false, R::kBrown, 1},
    {"PLATUND4", MaskedShape::kSlabUnder, false, R::kBrown, 1},
    {"PLATMET1", MaskedShape::kGrating, false},
    {"PLATMET2", MaskedShape::kGrating, false, R::kSteel, 1},
};

// A frame `border` texels wide round a glass pane; `sides` says which edges carry it.
void Pane(Canvas& c, Bitmap& holes, RampId ramp, int border, bool left, bool right) {
    // Marks the inside as glass and leaves the frame's texels as they are, so it relies on holes
    // being 0 there beforehand. It must run before bars are put across the glass, or it would turn
    // them back to glass. Without left or right, the glass runs to that edge of the picture, so
    // that neighbouring panes join.
    for (int y = 0; y < kWallSize; ++y) {
        for (int x = 0; x < kWallSize; ++x) {
            const bool frame = y < border || y >= kWallSize - border || (left && x < border) ||
                               (right && x >= kWallSize - border);
            if (!frame) holes.At(x, y) = kTranslucent;
        }
    }
    c.Plate(0, 0, kWallSize, border, ramp, 0.5f, 3, 1);
    c.Plate(0, kWallSize - border, kWallSize, kWallSize, ramp, 0.45f, 3, 1);
    if (left) c.Plate(0, 0, border, kWallSize, ramp, 0.5f, 3, 1);
    if (right) c.Plate(kWallSize - border, 0, kWallSize, kWallSize, ramp, 0.5f, 3, 1);
}

// Where a shape is open (kTransparent), glass (kTranslucent) or solid (anything else).
Bitmap PaintMasked(const MaskedLook& look) {
    Canvas c(kWallSize, kWallSize);
    // Starts solid everywhere; 0 is the mark for solid. Walls with an opening cut it out of this,
    // while thin shapes such as the railing first open the whole picture and then set their bars
    // back to 0. Colour painted on a texel that is not 0 here is lost in the merge at the end.
    Bitmap holes(kWallSize, kWallSize, 0);
    // Opens a rectangle, upper bounds excluded. It is clamped to the picture, unlike the loops
    // below that write to holes directly.
    auto open = [&](int x0, int y0, int x1, int y1) {
        for (int y = std::max(0, y0); y < std::min(kWallSize, y1); ++y) {
            for (int x = std::max(0, x0); x < std::min(kWallSize, x1); ++x)
                holes.At(x, y) = kTransparent;
        }
    };
    switch (look.shape) {
        case MaskedShape::kPane:
            Pane(c, holes, look.ramp, 4, true, true);
            break;
        case MaskedShape::kPaneLeft:
            Pane(c, holes, look.ramp, 4, true, false);
            break;
        case MaskedShape::kPaneMiddle:
            Pane(c, holes, look.ramp, 4, false, false);
            break;
        case MaskedShape::kPaneRight:
            Pane(c, holes, look.ramp, 4, false, true);
            break;
        case MaskedShape::kLeaded:
            Pane(c, holes, look.ramp, 4, true, true);
            for (int y = 4; y < 60; ++y) {
                for (int x = 4; x < 60; ++x) {
                    // Two sets of diagonals cross to make the diamonds. Each lead texel needs both
                    // writes: holes back to 0, or the glass would replace it, and a colour to
                    // show.
                    if ((x + y) % 12 == 0 || (x - y + 64) % 12 == 0) {
                        holes.At(x, y) = 0;
                        c.At(x, y) = {R::kSlate, 0.9f, 1, 0};
                    }
                }
            }
            break;
        case MaskedShape::kGridPane:
            Pane(c, holes, look.ramp, 4, true, true);
            // A cross 4 texels wide is taken back from the glass, leaving four panes of 26 by 26
            // texels. The plates below colour it.
            for (int k = 30; k < 34; ++k) {
                for (int t = 0; t < kWallSize; ++t) {
                    holes.At(k, t) = 0;
                    holes.At(t, k) = 0;
                }
            }
            c.Plate(30, 0, 34, kWallSize, look.ramp, 0.5f, 2, 1);
            c.Plate(0, 30, kWallSize, 34, look.ramp, 0.5f, 2, 1);
            break;
        case MaskedShape::kWoodPane:
            PaintMaterial(c, {P::kPlanks, R::kBrown, R::kBrown, 0.5f, 2, 1, D::kNone, 420});
            Pane(c, holes, R::kBrown, 6, true, true);
            break;
        case MaskedShape::kPeephole:
            PaintMaterial(c, {P::kBlocks, R::kGrey, R::kSlate, 0.55f, 4, 2, D::kNone, 421});
            open(20, 26, 44, 32);
            // Reaches 2 texels beyond the slot on every side, which shows as a steel rim. A plate
            // changes only colours, so it does not close the slot.
            c.Plate(18, 24, 46, 34, R::kSteel, 0.4f, 2, 1);
            open(20, 26, 44, 32);
            break;
        case MaskedShape::kDogHole:
            PaintMaterial(c, {P::kBlocks, R::kBrick, R::kGrey, 0.58f, 8, 4, D::kNone, 422});
            for (int y = 40; y < kWallSize; ++y) {
                for (int x = 20; x < 44; ++x) {
                    // From row 50 down only the sideways distance counts, which gives straight
                    // sides; above it the distance is to a centre at row 50, which rounds the top.
                    // Row 40 opens 14 texels, row 50 all 24.
                    if (std::hypot(x - 31.5f, std::max(0.0f, 50.0f - y)) < 12)
                        holes.At(x, y) = kTransparent;
                }
            }
            break;
        case MaskedShape::kArch: {
            PaintMaterial(c, {P::kBlocks, look.ramp, R::kSlate, 0.55f, 8, 4,
                              look.variant == 2 ? D::kMoss : D::kNone, 423u + look.variant});
            for (int y = 0; y < kWallSize; ++y) {
                for (int x = 0; x < kWallSize; ++x) {
                    // Straight sides below row 30 and a half circle above it. An opening 44 texels
                    // wide is bordered by a band 4 texels wide, coloured only where the wall stays
                    // solid.
                    const float d = std::hypot(x - 31.5f, std::max(0.0f, 30.0f - y));
                    if (d < 22)
                        holes.At(x, y) = kTransparent;
                    else if (d < 26)
                        c.At(x, y) = {look.ramp, 0.7f, 3, 0};
                }
            }
            // Variants 0 and 1 each have a small lamp over the opening, in different colours;
            // variant 2 has none and gets moss in its material instead.
            if (look.variant == 1) c.Glow(28, 3, 36, 6, 238);
            if (look.variant == 0) c.Glow(28, 3, 36, 6, 242);
            break;
        }
        case MaskedShape::kRailing:
            open(0, 0, kWallSize, kWallSize);
            c.Plate(0, 28, kWallSize, 33, R::kSteel, 0.55f, 3, 1);
            for (int y = 28; y < 33; ++y) {
                for (int x = 0; x < kWallSize; ++x) holes.At(x, y) = 0;
            }
            // Posts 3 texels wide start at 4, 14 and so on to 54. The inner loop does not clamp x
            // + k, so another spacing must still end inside the picture.
            for (int x = 4; x < kWallSize; x += 10) {
                c.Plate(x, 33, x + 3, kWallSize, R::kSteel, 0.45f, 2, 1);
                for (int y = 33; y < kWallSize; ++y) {
                    for (int k = 0; k < 3; ++k) holes.At(x + k, y) = 0;
                }
            }
            break;
        case MaskedShape::kSolid:
            PaintMaterial(c, {look.ramp == R::kBrick ? P::kBlocks : P::kPanels, look.ramp,
                              R::kSlate, 0.5f, look.ramp == R::kBrick ? 8 : 1,
                              look.ramp == R::kBrick ? 4 : 2, D::kNone, 430u + look.variant});
            if (look.variant == 1) c.Plate(0, 56, kWallSize, kWallSize, R::kSteel, 0.4f, 3, 1);
            break;
        case MaskedShape::kLattice:
            open(0, 0, kWallSize, kWallSize);
            for (int y = 0; y < kWallSize; ++y) {
                for (int x = 0; x < kWallSize; ++x) {
                    // A bar is the outer border or one of two sets of diagonals. Variant 1 drops
                    // those that rise to the right, variant 2 those that fall; other values keep
                    // both. Adding 64 keeps x - y positive: -5 % 16 is -5 in C++ and would pass as
                    // a bar, while 59 % 16 is 11 and does not.
                    const bool bar = x < 4 || x >= 60 || y < 3 || y >= 61 ||
                                     (look.variant != 1 && (x + y) % 16 < 2) ||
                                     (look.variant != 2 && (x - y + 64) % 16 < 2);
                    if (!bar) continue;
                    holes.At(x, y) = 0;
                    c.At(x, y) = {R::kSteel, 0.5f, 2, 0};
                }
            }
            break;
        case MaskedShape::kSwitchBase:
            open(0, 0, kWallSize, kWallSize);
            c.Plate(24, 0, 40, kWallSize, R::kSteel, 0.45f, 3, 2);
            for (int y = 0; y < kWallSize; ++y) {
                for (int x = 24; x < 40; ++x) holes.At(x, y) = 0;
            }
            break;
        case MaskedShape::kSwitchTop: {
            open(0, 0, kWallSize, kWallSize);
            c.Plate(20, 20, 44, kWallSize, R::kSteel, 0.45f, 3, 2);
            const bool on = look.variant == 1;
            // The lever and the lamp trade places: on, the lever starts at row 24 and the lamp at
            // 54; off, the lever starts at row 40 and the lamp at 26.
            c.Plate(28, on ? 24 : 40, 36, on ? 36 : 52, R::kSteel, 0.7f, 5, 1);
            c.Glow(29, on ? 54 : 26, 35, on ? 57 : 29, on ? 238 : 246);
            for (int y = 20; y < kWallSize; ++y) {
                for (int x = 20; x < 44; ++x) holes.At(x, y) = 0;
            }
            break;
        }
        case MaskedShape::kSlabTop:
        case MaskedShape::kSlabUnder: {
            open(0, 0, kWallSize, kWallSize);
            const bool under = look.shape == MaskedShape::kSlabUnder;
            // The slab is 12 rows thick, at the top of the picture in variant 1 and otherwise at
            // the bottom, from row 52. Seen from below it keeps its place and is only painted
            // darker.
            const int y0 = look.variant == 1 ? 0 : 52;
            PaintMaterial(c, {P::kPlanks, look.ramp, look.ramp, under ? 0.3f : 0.55f, 8, 0,
                              D::kNone, 440u + look.variant});
            c.Plate(0, y0, kWallSize, y0 + 12, R::kBrown, under ? 0.3f : 0.5f, 3, 2);
            for (int y = y0; y < y0 + 12; ++y) {
                for (int x = 0; x < kWallSize; ++x) holes.At(x, y) = 0;
            }
            break;
        }
        case MaskedShape::kStruts:
            open(0, 0, kWallSize, kWallSize);
            for (const int x0 : {2, 56}) {
                c.Plate(x0, 0, x0 + 6, kWallSize, look.ramp, 0.45f, 3, 1);
                for (int y = 0; y < kWallSize; ++y) {
                    for (int x = x0; x < x0 + 6; ++x) holes.At(x, y) = 0;
                }
            }
            for (int t = 0; t < kWallSize; ++t) {
                for (int d = 0; d < 3; ++d) {
                    // A brace 3 texels thick from corner to corner, falling to the right in
                    // variant 1 and rising otherwise. It runs over the bottom edge at one end (y =
                    // 63 + 1), hence the check before the writes.
                    const int x = t, y = (look.variant == 1 ? t : 63 - t) + d;
                    if (y >= kWallSize) continue;
                    holes.At(x, y) = 0;
                    c.At(x, y) = {look.ramp, 0.4f, 2, 0};
                }
            }
            break;
        case MaskedShape::kGrating:
            open(0, 0, kWallSize, kWallSize);
            for (int y = look.variant == 1 ? 0 : 52; y < (look.variant == 1 ? 12 : kWallSize);
                 ++y) {
                for (int x = 0; x < kWallSize; ++x) {
                    if ((x % 6 < 2) || y % 12 < 2 || y % 12 > 9) {
                        holes.At(x, y) = 0;
                        c.At(x, y) = {R::kSteel, 0.55f, 2, 0};
                    }
                }
            }
            break;
    }
    Bitmap image = c.Render();
    // Only now do open and glass texels replace the rendered colours. The test works because both
    // special values differ from 0, and the shared index because both bitmaps have the same size.
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        if (holes.pixels[i] != 0) image.pixels[i] = holes.pixels[i];
    }
    // A few glints on the glass.
    for (int k = 0; k < 10; ++k) {
        const int x = 12 + k, y = 10 + k * 2;
        // Only texels still marked as glass are lit, so leading is not painted over, and shapes
        // without glass pass through unchanged.
        if (holes.At(x, y) == kTranslucent) image.At(x, y) = RampColor(R::kSky, 1);
    }
    return image;
}

// Shattering picture `step` (1..9): cracks run out from where the shot struck, then the shards
// fall, nearest the blow first, leaving teeth of glass along the frame.
Bitmap Shatter(const Bitmap& pane, int step) {
    // Each step is cut afresh from the whole pane, not from the step before. The seeds do not
    // depend on the step, so the cracks stay in place from picture to picture.
    constexpr int kShards = 28;
    constexpr float kStruckX = 34, kStruckY = 28;
    std::array<std::pair<float, float>, kShards> seeds;
    for (int k = 0; k < kShards; ++k) {
        // Shards are small near the blow and large towards the frame.
        const float angle = Hash(k, 1, 460) * 6.2832f;
        // Multiplying two fractions favours small values and so crowds the seeds round the blow:
        // 0.5 and 0.5 give 4 + 0.25 * 40 = 14, and the reach stays between 4 and 44.
        const float reach = 4 + Hash(k, 2, 460) * Hash(k, 3, 460) * 40;
        seeds[k] = {kStruckX + std::cos(angle) * reach, kStruckY + std::sin(angle) * reach};
    }
    Bitmap out = pane;
    for (int y = 0; y < kWallSize; ++y) {
        for (int x = 0; x < kWallSize; ++x) {
            // Frame and leading are not glass and stay as they are in every step.
            if (pane.At(x, y) != kTranslucent) continue;
            float best = 1e9f, second = 1e9f;
            int shard = 0;
            for (int k = 0; k < kShards; ++k) {
                const float d = std::hypot(x - seeds[k].first, y - seeds[k].second);
                if (d < best) {
                    // The old nearest seed has to become the second before it is overwritten. The
                    // gap between the two distances shrinks to nothing at the border of two
                    // shards, which is how the cracks are found below.
                    second = best;
                    best = d;
                    shard = k;
                } else if (d < second) {
                    second = d;
                }
            }
            // Measured from the shard's seed, not from this texel, so that a shard falls as one
            // piece.
            const float fromBlow =
                std::hypot(seeds[shard].first - kStruckX, seeds[shard].second - kStruckY);
            const int edge = std::min({x, y, kWallSize - 1 - x, kWallSize - 1 - y});
            // Glass close to the picture's edge stays in jagged teeth. The hash takes x / 3 and y
            // / 3, so the depth changes in blocks of 3 texels, between 5 and 10 from the edge.
            const bool tooth = edge < 5 + static_cast<int>(Hash(x / 3, y / 3, 454) * 6);
            // The last step in which the shard still hangs. A seed 4 texels from the blow gives 1,
            // so it is gone from step 2; one at 14 gives 3 and is gone from step 4. No shard gets
            // less than 1, so step 1 shows cracks alone.
            const int falls = 1 + static_cast<int>(fromBlow / 6);
            const bool gone = step == kShatterSteps ? !tooth : step > falls && !tooth;
            if (gone) {
                out.At(x, y) = kTransparent;
            } else if (second - best < 1.0f) {
                out.At(x, y) = RampColor(R::kSky, 1);  // a crack catches the light
            }
        }
    }
    return out;
}

void AddMasked(Archive& archive, const MaskedLook& look) {
    const Bitmap image = PaintMasked(look);
    // Every piece of a masked wall, the storeys above included, is drawn by the translucent
    // scaler, so each carries the level its glass darkens by.
    const std::optional<int16_t> level = kGlassLevel;
    archive.Add(look.name, EncodeFullPatch(image, {}, level));
    if (!look.shatters) return;
    // Seven characters and one digit: MASKED1 is followed by MASKED11 to MASKED19.
    const std::string stem = std::string(look.name).substr(0, 7);
    for (int step = 1; step <= kShatterSteps; ++step) {
        archive.Add(stem + std::to_string(step), EncodeFullPatch(Shatter(image, step), {}, level));
    }
}

}  // namespace

// The order of these calls is the order in the archive. The high group has to come straight after
// its marker, because its pictures are numbered from there; a new look in the middle of a table
// renumbers the ones behind it.
void AddDoorsAndMaskedWalls(Archive& archive, const Paths&) {
    AddDoors(archive);
    for (const MaskedLook& look : kMaskedBefore) AddMasked(archive, look);
    archive.Marker("HMSKSTRT");
    for (const MaskedLook& look : kHighMasked) AddMasked(archive, look);
}

}  // namespace zorv::mkdata
