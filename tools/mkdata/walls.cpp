/*
 * Paints the wall pictures and writes them as the first lumps of the archive. A table row gives a
 * name and a base material; the special walls add a fitting, drawn over that material before the
 * canvas is rendered. The finished picture is turned into columns and added under its name. Lumps
 * are found by position, so the order of the table rows and of the steps in AddWalls is part of
 * the format. The fittings use fixed coordinates laid out for a canvas of 64 x 64 texels.
 */
#include <array>
#include <cmath>
#include <string>

#include "generators.h"
#include "materials.h"
#include "walls.h"

namespace zorv::mkdata {
namespace {

using P = Pattern;
using R = RampId;
using D = Decor;

// A row of kWalls. Its place in the table is its picture number: METAL2 is the 22nd row and so
// picture 22. A new row in the middle would renumber all pictures after it.
struct WallLook {
    const char* name;
    Material material;
};

// The pictures WALLSTRT + 1 .. + 74, in lump order. Plane codes name them in families of four
// (the cheaper maps fold a family onto its first member), so each family is one material.
// Picture 22 is also what the game draws above switches and exits.
constexpr WallLook kWalls[] = {
    {"STONE1", {P::kBlocks, R::kGrey, R::kSlate, 0.62f, 4, 2}},
    {"STONE2", {P::kBlocks, R::kGrey, R::kSlate, 0.60f, 4, 2, D::kMoss, 2}},
    {"STONE3", {P::kBlocks, R::kGrey, R::kSlate, 0.58f, 4, 2, D::kCracks, 3}},
    {"STONE4", {P::kBlocks, R::kGrey, R::kSlate, 0.60f, 4, 2, D::kTorch, 4}},
    {"BRICK1", {P::kBlocks, R::kBrick, R::kGrey, 0.60f, 8, 4, D::kNone, 5}},
    {"BRICK2", {P::kBlocks, R::kBrick, R::kGrey, 0.55f, 8, 4, D::kStreaks, 6}},
    {"BRICK3", {P::kBlocks, R::kBrick, R::kGrey, 0.58f, 8, 4, D::kVent, 7}},
    {"BRICK4", {P::kBlocks, R::kBrick, R::kGrey, 0.56f, 8, 4, D::kCracks, 8}},
    {"SAND1", {P::kBlocks, R::kTan, R::kBrown, 0.62f, 4, 2, D::kNone, 9}},
    {"SAND2", {P::kBlocks, R::kTan, R::kBrown, 0.60f, 4, 2, D::kBanner, 10}},
    {"SAND3", {P::kBlocks, R::kTan, R::kBrown, 0.64f, 8, 3, D::kNone, 11}},
    {"SAND4", {P::kBlocks, R::kTan, R::kBrown, 0.60f, 4, 2, D::kMoss, 12}},
    {"WOOD1", {P::kPlanks, R::kBrown, R::kBrown, 0.60f, 6, 0, D::kNone, 13}},
    {"WOOD2", {P::kPlanks, R::kBrown, R::kBrown, 0.58f, 5, 1, D::kNone, 14}},
    {"WOOD3", {P::kPlanks, R::kBrown, R::kBrown, 0.62f, 6, 0, D::kBeam, 15}},
    {"WOOD4", {P::kPlanks, R::kBrown, R::kBrown, 0.42f, 5, 1, D::kStreaks, 16}},
    {"STEEL1", {P::kPanels, R::kSteel, R::kSlate, 0.55f, 2, 2, D::kNone, 17}},
    {"STEEL2", {P::kPanels, R::kSteel, R::kSlate, 0.52f, 1, 2, D::kVent, 18}},
    {"STEEL3", {P::kPanels, R::kSteel, R::kSlate, 0.50f, 2, 1, D::kPipes, 19}},
    {"STEEL4", {P::kPanels, R::kSteel, R::kSlate, 0.50f, 2, 2, D::kLights, 20}},
    {"METAL1", {P::kTread, R::kSteel, R::kSlate, 0.48f, 0, 0, D::kNone, 21}},
    {"METAL2", {P::kPanels, R::kSteel, R::kSlate, 0.45f, 1, 4, D::kNone, 22}},
    {"METAL3", {P::kGrate, R::kSteel, R::kSlate, 0.50f, 8, 0, D::kNone, 23}},
    {"METAL4", {P::kPanels, R::kSteel, R::kSlate, 0.46f, 2, 2, D::kRust, 24}},
    {"DUNGN1", {P::kBlocks, R::kGrey, R::kSlate, 0.38f, 3, 2, D::kNone, 25}},
    {"DUNGN2", {P::kBlocks, R::kGrey, R::kSlate, 0.36f, 3, 2, D::kMoss, 26}},
    {"DUNGN3", {P::kBlocks, R::kGrey, R::kSlate, 0.36f, 3, 2, D::kTorch, 27}},
    {"DUNGN4", {P::kBlocks, R::kGrey, R::kSlate, 0.34f, 3, 2, D::kStreaks, 28}},
    {"CONCR1", {P::kConcrete, R::kGrey, R::kSlate, 0.55f, 0, 0, D::kNone, 29}},
    {"CONCR2", {P::kConcrete, R::kGrey, R::kSlate, 0.52f, 0, 0, D::kStreaks, 30}},
    {"CONCR3", {P::kConcrete, R::kGrey, R::kSlate, 0.52f, 0, 0, D::kLights, 31}},
    {"CONCR4", {P::kConcrete, R::kGrey, R::kSlate, 0.50f, 0, 0, D::kPipes, 32}},
    {"ROCK1", {P::kRock, R::kGrey, R::kSlate, 0.50f, 0, 0, D::kNone, 33}},
    {"ROCK2", {P::kRock, R::kTan, R::kBrown, 0.48f, 0, 0, D::kNone, 34}},
    {"MARBLE1", {P::kMarble, R::kGrey, R::kSlate, 0.80f, 0, 0, D::kNone, 35}},
    {"MARBLE2", {P::kMarble, R::kTeal, R::kSlate, 0.62f, 0, 0, D::kNone, 36}},
    {"COBBLE1", {P::kBlocks, R::kGrey, R::kSlate, 0.55f, 8, 5, D::kNone, 37}},
    {"COBBLE2", {P::kBlocks, R::kGrey, R::kSlate, 0.52f, 8, 5, D::kMoss, 38}},
    {"TECH1", {P::kPanels, R::kBlue, R::kSlate, 0.50f, 2, 2, D::kLights, 39}},
    {"TECH2", {P::kPanels, R::kBlue, R::kSlate, 0.48f, 1, 2, D::kVent, 40}},
    {"OBRICK1", {P::kBlocks, R::kOlive, R::kSlate, 0.55f, 8, 4, D::kNone, 41}},
    {"OBRICK2", {P::kBlocks, R::kOlive, R::kSlate, 0.52f, 8, 4, D::kMoss, 42}},
    {"OBRICK3", {P::kBlocks, R::kOlive, R::kSlate, 0.52f, 8, 4, D::kStreaks, 43}},
    {"OBRICK4", {P::kBlocks, R::kOlive, R::kSlate, 0.50f, 8, 4, D::kCracks, 44}},
    {"GOLD1", {P::kPanels, R::kGold, R::kBrown, 0.55f, 2, 2, D::kNone, 45}},
    {"GOLD2", {P::kPanels, R::kGold, R::kBrown, 0.52f, 1, 1, D::kStuds, 46}},
    {"TILE1", {P::kTiles, R::kTeal, R::kGrey, 0.55f, 8, 0, D::kNone, 47}},
    {"TILE2", {P::kTiles, R::kTeal, R::kGrey, 0.52f, 8, 0, D::kCracks, 48}},
    {"CRYST1", {P::kRock, R::kPurple, R::kSlate, 0.50f, 0, 0, D::kNone, 49}},
    {"CRYST2", {P::kRock, R::kPurple, R::kSlate, 0.48f, 0, 0, D::kLights, 50}},
    {"LOGS1", {P::kLogs, R::kBrown, R::kBrown, 0.55f, 4, 0, D::kNone, 51}},
    {"LOGS2", {P::kLogs, R::kBrown, R::kBrown, 0.50f, 4, 0, D::kMoss, 52}},
    {"TILE3", {P::kTiles, R::kTan, R::kBrown, 0.60f, 4, 0, D::kNone, 53}},
    {"TILE4", {P::kTiles, R::kBlue, R::kGrey, 0.55f, 4, 0, D::kNone, 54}},
    {"PANEL1", {P::kPlanks, R::kTan, R::kBrown, 0.55f, 4, 0, D::kNone, 55}},
    {"PANEL2", {P::kPlanks, R::kTan, R::kBrown, 0.55f, 4, 0, D::kBeam, 56}},
    {"CELL1", {P::kBlocks, R::kGrey, R::kSlate, 0.30f, 2, 1, D::kNone, 57}},
    {"CELL2", {P::kBlocks, R::kGrey, R::kSlate, 0.30f, 2, 1, D::kCracks, 58}},
    {"CELL3", {P::kBlocks, R::kGrey, R::kSlate, 0.30f, 2, 1, D::kMoss, 59}},
    {"CELL4", {P::kBlocks, R::kGrey, R::kSlate, 0.32f, 2, 1, D::kTorch, 60}},
    {"HALL1", {P::kMarble, R::kTan, R::kBrown, 0.62f, 0, 0, D::kBanner, 61}},
    {"HALL2", {P::kMarble, R::kTan, R::kBrown, 0.62f, 0, 0, D::kNone, 62}},
    {"HALL3", {P::kMarble, R::kTan, R::kBrown, 0.60f, 0, 0, D::kTorch, 63}},
    {"BRICK5", {P::kBlocks, R::kBrick, R::kGrey, 0.58f, 8, 4, D::kTorch, 64}},
    {"GRATE1", {P::kGrate, R::kSteel, R::kSlate, 0.50f, 6, 0, D::kNone, 65}},
    {"GRATE2", {P::kGrate, R::kSteel, R::kSlate, 0.45f, 6, 0, D::kRust, 66}},
    {"GRATE3", {P::kGrate, R::kGold, R::kSlate, 0.50f, 8, 0, D::kNone, 67}},
    {"GRATE4", {P::kGrate, R::kSteel, R::kSlate, 0.48f, 4, 0, D::kStreaks, 68}},
    {"ROCK3", {P::kRock, R::kGrey, R::kSlate, 0.34f, 0, 0, D::kMoss, 69}},
    {"RUST1", {P::kPanels, R::kSteel, R::kSlate, 0.42f, 1, 1, D::kRust, 70}},
    {"HEDGE1", {P::kGround, R::kGreen, R::kOlive, 0.5f, 0, 0, D::kNone, 71}},
    {"WOOD5", {P::kPlanks, R::kBrown, R::kBrown, 0.55f, 6, 0, D::kBanner, 72}},
    {"STONE5", {P::kBlocks, R::kGrey, R::kSlate, 0.60f, 2, 1, D::kCracks, 73}},
    {"GATE1", {P::kGrate, R::kSteel, R::kGrey, 0.40f, 5, 0, D::kNone, 74}},
};
// Only the count is checked. Two swapped rows still compile, yet each picture then appears under
// the other's number.
static_assert(std::size(kWalls) == kWallPictures);

// Plain walls take the default relief of Render, as the special walls do, so that both kinds are
// lit with equal strength.
Bitmap PaintWall(const Material& material) {
    Canvas canvas(kWallSize, kWallSize);
    PaintMaterial(canvas, material);
    return canvas.Render();
}

// The special walls: a base material with a fitting on it.
enum class Fitting : uint8_t {
    kExitLamp,  // a steel door with a glowing arrow above the way out
    kLeverUp,   // the level's exit switch, and the same pulled
    kLeverDown,
    kCarPanel,  // the wall of an elevator car
    // Its two lamps have colours of their own, so the accent plays no part.
    kCallPanel,
    kButtonOff,  // a push button, unlit and lit
    kButtonOn,
    kSwitchOff,  // a wall switch, off and on
    kSwitchOn,
    kFrame,   // a door frame: the track a door slides in
    kLock,    // a door frame carrying the key's emblem
    kLintel,  // the wall above a door
};

// A named wall made of a material with one fitting over it; PaintSpecial draws it.
struct SpecialLook {
    const char* name;
    Material material;
    Fitting fitting;
    // Read by the exit lamp, the levers, the lock and the lintel; the other fittings bring their
    // own colours. For a lintel the default gold has a special meaning, see Fit.
    RampId accent = RampId::kGold;
};

// Shared by eleven special walls: EXITDOOR, both exit switches, both elevator buttons, SIDE8,
// SIDE21 and the four locks. A change here alters them all.
constexpr Material kSteelPlate = {P::kPanels, R::kSteel, R::kSlate, 0.48f, 1, 1, D::kNone, 200};
constexpr Material kStoneFrame = {P::kBlocks, R::kGrey, R::kSlate, 0.55f, 8, 1, D::kNone, 201};
constexpr Material kWoodFrame = {P::kPlanks, R::kBrown, R::kBrown, 0.5f, 2, 0, D::kNone, 202};

// Both exits wear the same door and sign; only the wall around them differs, steel plate in one
// and stone blocks in the other.
constexpr SpecialLook kExits[] = {
    {"EXITDOOR", kSteelPlate, Fitting::kExitLamp, R::kGreen},
    {"EXITDOR2",
     {P::kBlocks, R::kGrey, R::kSlate, 0.55f, 4, 2, D::kNone, 203},
     Fitting::kExitLamp,
     R::kGreen},
};

// The pictures of a switch come in pairs, off before on, and a pair shares its material down to
// the last number (206 for WALLSW1 and WALLSW2). Only the fitting and its accent differ, so the
// wall behind should not change when the switch is thrown. Edit both rows of a pair together.
constexpr SpecialLook kElevatorWalls[] = {
    {"EXITSW1", kSteelPlate, Fitting::kLeverUp, R::kRed},
    {"EXITSW2", kSteelPlate, Fitting::kLeverDown, R::kGreen},
    {"ELEVWAL1", {P::kPanels, R::kSteel, R::kSlate, 0.5f, 1, 4, D::kNone, 204}, Fitting::kCarPanel},
    {"ELEVWAL2",
     {P::kPanels, R::kSteel, R::kSlate, 0.5f, 1, 4, D::kNone, 205},
     Fitting::kCallPanel},
    {"ELEVSW1", kSteelPlate, Fitting::kButtonOff, R::kRed},
    {"ELEVSW2", kSteelPlate, Fitting::kButtonOn, R::kGreen},
    {"WALLSW1",
     {P::kBlocks, R::kGrey, R::kSlate, 0.6f, 4, 2, D::kNone, 206},
     Fitting::kSwitchOff,
     R::kRed},
    {"WALLSW2",
     {P::kBlocks, R::kGrey, R::kSlate, 0.6f, 4, 2, D::kNone, 206},
     Fitting::kSwitchOn,
     R::kGreen},
};

// Door frames and lintels. The locked frames carry the colour of their key: gold, silver,
// iron and the vazizo key's violet.
constexpr SpecialLook kFrames[] = {
    {"SIDE8", kSteelPlate, Fitting::kFrame},
    {"SIDE16", kStoneFrame, Fitting::kFrame},
    {"SIDE17", kWoodFrame, Fitting::kFrame},
    {"SIDE21", kSteelPlate, Fitting::kFrame},
    {"lock1", kSteelPlate, Fitting::kLock, R::kGold},
    {"lock2", kSteelPlate, Fitting::kLock, R::kGrey},
    {"lock3", kSteelPlate, Fitting::kLock, R::kSteel},
    {"lock4", kSteelPlate, Fitting::kLock, R::kPurple},
    {"ABOVEW3", {P::kPanels, R::kSteel, R::kSlate, 0.45f, 1, 2, D::kNone, 207}, Fitting::kLintel},
    {"ABOVEW16",
     {P::kBlocks, R::kGrey, R::kSlate, 0.55f, 4, 2, D::kNone, 208},
     Fitting::kLintel,
     R::kGrey},
    {"ABOVEW17",
     {P::kPlanks, R::kBrown, R::kBrown, 0.5f, 4, 1, D::kNone, 209},
     Fitting::kLintel,
     R::kBrown},
};

// The bright entry nearest the middle of a ramp's hue, for lamps.
uint8_t LampColor(RampId ramp) {
    // The results go to Canvas::Glow, so they have to be non-zero palette entries. Fit also writes
    // 236, 238 and 246 out by itself for panel, button and switch lamps; if the palette moves
    // these colours, both places must follow.
    switch (ramp) {
        case R::kGreen:
            return 238;
        case R::kRed:
            return 246;
        case R::kBlue:
            return 236;
        default:
            return 242;
    }
}

// Draws from back to front: plate, slot, shaft, knob, lamp. Each later part covers the one before,
// so the order of the calls matters.
void Lever(Canvas& c, bool up, RampId lamp) {
    c.Plate(22, 14, 42, 50, R::kSteel, 0.3f, 2, 2);
    c.Fill(30, 20, 34, 44, R::kSlate, 0.0f, -2);
    // The lever pivots at row 32, the middle of the slot. Up puts the knob at row 22 and the shaft
    // on rows 22 to 32; down puts it at row 42 with the shaft on rows 32 to 42.
    const int knob = up ? 22 : 42;
    for (int y = std::min(knob, 32); y <= std::max(knob, 32); ++y) {
        // Fill sets the height outright, so the shaft stands at 3 although the slot under it lies
        // at -2.
        c.Fill(31, y, 33, y + 1, R::kSteel, 0.7f, 3);
    }
    // Stud adds to what is there: the knob's middle reaches 6 over the shaft but only about 1 over
    // the slot beside it.
    c.Stud(32, knob, 3.5f, R::kRed, 0.6f, 3);
    // Below the plate, which ends at row 49, so the lamp stays clear of the lever in both
    // positions.
    c.Glow(24, 54, 40, 57, LampColor(lamp));
}

// Draws the fitting over a canvas that already holds its material. Rectangles exclude their right
// and bottom ends, so 10 to 54 means columns 10 to 53.
void Fit(Canvas& c, const SpecialLook& look) {
    const int w = c.Width();
    switch (look.fitting) {
        case Fitting::kExitLamp:
            c.Plate(10, 14, 54, 64, R::kSteel, 0.42f, 3, 2);
            // The dark seam between the two door leaves, drawn after the plate so that it cuts
            // into it.
            c.Fill(31, 16, 33, 64, R::kSlate, 0.1f, -1);
            c.Plate(16, 2, 48, 12, R::kSlate, 0.1f, 2, 1);
            // Three arrowheads pointing right, starting at columns 20, 29 and 38. The two strokes
            // run from rows 4 and 10 towards each other and meet at row 7 when d is 3. They have
            // to fit the sign plate, which covers columns 16 to 47 and rows 2 to 11.
            for (int i = 0; i < 3; ++i) {
                for (int d = 0; d < 4; ++d) {
                    c.Glow(20 + i * 9 + d, 4 + d, 22 + i * 9 + d, 5 + d, LampColor(look.accent));
                    c.Glow(20 + i * 9 + d, 10 - d, 22 + i * 9 + d, 11 - d, LampColor(look.accent));
                }
            }
            break;
        case Fitting::kLeverUp:
            Lever(c, true, look.accent);
            break;
        case Fitting::kLeverDown:
            Lever(c, false, look.accent);
            break;
        case Fitting::kCarPanel:
            c.Plate(4, 4, 60, 60, R::kSteel, 0.52f, 1, 1);
            // Fill replaces the height instead of adding to it, so the gold band stands at 2
            // whatever relief the panels have beneath it.
            c.Fill(4, 30, 60, 33, R::kGold, 0.45f, 2);
            break;
        case Fitting::kCallPanel:
            c.Plate(24, 20, 40, 44, R::kSteel, 0.3f, 2, 1);
            // Two lamps one above the other, given directly as palette entries; they lie on rows
            // 24 to 27 and 36 to 39 of the plate.
            c.Glow(28, 24, 36, 28, 241);
            c.Glow(28, 36, 36, 40, 236);
            break;
        case Fitting::kButtonOff:
        case Fitting::kButtonOn: {
            const bool on = look.fitting == Fitting::kButtonOn;
            c.Plate(20, 18, 44, 46, R::kSteel, 0.3f, 2, 2);
            // The lit button rises 1.5 above its plate and the unlit one 4, so it looks pushed in
            // when on.
            c.Stud(32, 32, 7, on ? R::kGreen : R::kRed, 0.55f, on ? 1.5f : 4);
            c.Glow(29, 21, 35, 23, on ? 238 : 246);
            break;
        }
        case Fitting::kSwitchOff:
        case Fitting::kSwitchOn: {
            const bool on = look.fitting == Fitting::kSwitchOn;
            c.Plate(22, 16, 42, 48, R::kSteel, 0.35f, 3, 2);
            // The rocker takes rows 20 to 31 when on and rows 32 to 43 when off.
            c.Plate(27, on ? 20 : 32, 37, on ? 32 : 44, R::kSteel, 0.65f, 5, 2);
            // The lamp sits in the half the rocker leaves free: rows 40 to 42 when on, 22 to 24
            // when off. Moving one means moving the other, or the lamp would shine through the
            // rocker.
            c.Glow(30, on ? 40 : 22, 34, on ? 43 : 25, on ? 238 : 246);
            break;
        }
        case Fitting::kFrame:
            // The door slides into the left of this face, the frame post stands on the right.
            c.Fill(0, 0, 8, 64, R::kSlate, 0.05f, -3);
            c.Plate(8, 0, 18, 64, R::kSteel, 0.5f, 3, 2);
            // Four rivets down the middle of the post, at rows 6, 22, 38 and 54. The spacing of 16
            // divides 64, so the row continues evenly into a picture above or below.
            for (int y = 6; y < 64; y += 16) c.Stud(13, y, 1.5f, R::kSteel, 0.7f, 1.5f);
            break;
        case Fitting::kLock:
            // The same track and post as in kFrame, without the rivets. Keep the measures equal,
            // or locked and plain frames no longer match.
            c.Fill(0, 0, 8, 64, R::kSlate, 0.05f, -3);
            c.Plate(8, 0, 18, 64, R::kSteel, 0.5f, 3, 2);
            // The emblem plate alone takes the accent, and it is all that sets lock1 to lock4
            // apart.
            c.Plate(28, 20, 56, 48, look.accent, 0.55f, 2, 2);
            // A keyhole under a key-shaped bow.
            c.Stud(42, 29, 4, R::kSlate, 0.05f, -2);
            // The slot starts at the middle row of the round hole, so the two join without a gap.
            c.Fill(41, 29, 44, 40, R::kSlate, 0.05f, -2);
            break;
        case Fitting::kLintel:
            // Gold is the default accent and stands here for a lintel without a colour of its own:
            // it gets a steel band with warning stripes, as ABOVEW3 does. Another accent colours
            // the band itself and leaves the stripes out. A plain gold band therefore cannot be
            // asked for.
            c.Plate(0, 44, w, 64, look.accent == R::kGold ? R::kSteel : look.accent, 0.4f, 3, 2);
            if (look.accent == R::kGold) {
                for (int x = 0; x < w; ++x) {
                    for (int y = 50; y < 58; ++y) {
                        // Diagonal stripes four texels wide. At row 50, column 0 gives 50 / 4 =
                        // 12, even and gold; column 2 gives 13, dark. The pattern repeats every 8
                        // texels, which divides 64, so it runs on across neighbouring walls.
                        const bool stripe = ((x + y) / 4) % 2 == 0;
                        // The whole texel is replaced, so the stripes lie flat at height 3 and no
                        // glow remains.
                        c.At(x, y) = {stripe ? R::kGold : R::kSlate, stripe ? 0.7f : 0.1f, 3, 0};
                    }
                }
            }
            break;
    }
}

// The material must come first, as the plates and studs of Fit add their height to its relief, and
// both must be done before the canvas is rendered.
Bitmap PaintSpecial(const SpecialLook& look) {
    Canvas canvas(kWallSize, kWallSize);
    PaintMaterial(canvas, look.material);
    Fit(canvas, look);
    return canvas.Render();
}

// The lump holds the pixels alone, without a width or height, so a reader has to know the picture
// size.
void AddPicture(Archive& archive, const char* name, const Bitmap& image) {
    archive.Add(name, ColumnMajor(image));
}

}  // namespace

// Images in table order, still stored by rows; AddPicture turns them into columns. Every call
// paints them all again.
std::vector<NamedImage> WallPictures() {
    std::vector<NamedImage> out;
    for (const WallLook& look : kWalls) out.push_back({look.name, PaintWall(look.material)});
    return out;
}

void AddWalls(Archive& archive, const Paths&) {
    // The pictures are numbered from the start of the archive, so a lump before them would shift
    // every number.
    if (archive.Count() != 0) Fatal("The walls must open the archive");
    archive.Marker("WALLSTRT");
    for (const NamedImage& wall : WallPictures())
        AddPicture(archive, wall.name.c_str(), wall.image);
    // From here on the order is fixed as well: a marker first, then its pictures in table order.
    archive.Marker("EXITSTRT");
    for (const SpecialLook& look : kExits) AddPicture(archive, look.name, PaintSpecial(look));
    archive.Marker("ELEVSTRT");
    for (const SpecialLook& look : kElevatorWalls)
        AddPicture(archive, look.name, PaintSpecial(look));
    // The frames have no marker of their own. They follow the eight elevator walls directly, so
    // SIDE8 is the ninth picture after ELEVSTRT, and an added elevator wall would move all frames
    // and lintels.
    for (const SpecialLook& look : kFrames) AddPicture(archive, look.name, PaintSpecial(look));
    // Comes last, so the number of animated pictures does not affect the places of the walls
    // above.
    AddAnimatedWalls(archive);
}

}  // namespace zorv::mkdata
