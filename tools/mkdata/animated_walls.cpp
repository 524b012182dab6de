/*
 * Paints the frames of the animated wall textures and adds them to the archive as column-major
 * pictures. AddAnimatedWalls walks the table of looks, and Frame paints each picture on a fresh
 * canvas according to the look's motion, handing flames and monitors to helpers. No state passes
 * from one frame to the next: everything that moves is worked out from the frame number or from
 * the phase, the fraction of the loop that has gone by. Painting goes from back to front, so the
 * order of the calls within a motion matters.
 */
#include <cmath>
#include <numbers>
#include <string>

#include "materials.h"
#include "walls.h"

namespace zorv::mkdata {
namespace {

using R = RampId;

// Selects the branch in Frame. Only the flow, screen, bubble and pulse branches read the ramp of
// the look; the others have fixed colours.
enum class Motion : uint8_t {
    kFireplace,
    kFlow,     // a liquid running down the wall
    kFire,     // flames over the whole face
    kMachine,  // a panel of blinking lamps
    kScreen,   // a monitor; `variant` picks what it shows
    kBubbles,
    kChains,
    kSteam,
    kStatic,
    kPulse,
};

struct AnimatedLook {
    const char* first;  // the run's first lump; the others count on from its last digit
    int frames;
    Motion motion;
    RampId ramp = R::kGrey;
    // Screen handles 0 to 3 by number, and any other value gives the radar.
    int variant = 0;
};

// In the order of the game's animated-wall kinds.
constexpr AnimatedLook kAnimated[] = {
    {"FPLACE1", 4, Motion::kFireplace},
    {"ANIMY1", 6, Motion::kFlow, R::kGold},
    {"ANIMR1", 6, Motion::kFlow, R::kRed},
    {"ANIMFAC1", 4, Motion::kMachine},
    {"ANIMONE1", 4, Motion::kScreen, R::kGreen, 0},
    {"ANIMTWO1", 4, Motion::kScreen, R::kTeal, 1},
    {"ANIMTHR1", 4, Motion::kScreen, R::kGreen, 2},
    {"ANIMFOR1", 4, Motion::kScreen, R::kTeal, 3},
    {"ANIMGW1", 6, Motion::kFlow, R::kGreen},
    {"ANIMYOU1", 6, Motion::kScreen, R::kRed, 4},
    {"ANIMBW1", 6, Motion::kFlow, R::kBlue},
    {"ANIMBP1", 6, Motion::kBubbles, R::kTeal},
    {"ANIMCHN1", 6, Motion::kChains},
    {"ANIMFW1", 6, Motion::kFire},
    {"ANIMLAT1", 6, Motion::kSteam},
    {"ANIMST1", 6, Motion::kStatic},
    {"ANIMRP1", 6, Motion::kPulse, R::kRed},
};
// Catches a row added or dropped by accident, but not two rows swapped, which would give kinds
// each other's pictures.
static_assert(std::size(kAnimated) == 17);

constexpr float kPi = std::numbers::pi_v<float>;
// Shared casing behind the screens, bubble tubes, static and pulse.
constexpr Material kFrameSteel = {Pattern::kPanels, R::kSteel, R::kSlate, 0.45f, 1, 1,
                                  Decor::kNone,     300};

// Flame heat 0..1 to the bright colours, white at the core.
uint8_t FlameColor(float heat) {
    // Cooler flames take higher indices. Heat 0.5 gives step 4 and colour 245; heat just above
    // 0.3, the least that Flames passes in, gives step 6 and colour 247. The cap keeps any lower
    // heat at 248.
    if (heat > 0.92f) return 240;
    const int step = static_cast<int>((1 - heat) * 9);
    return static_cast<uint8_t>(241 + std::min(step, 7));
}

// Rising flames; `phase` 0..1 loops.
void Flames(Canvas& c, int x0, int y0, int x1, int y1, float phase, uint32_t seed) {
    const int h = y1 - y0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Adding the phase makes the pattern climb, since y grows downwards. A full loop
            // shifts it by 8 cells, the same 8 that is passed as the period, so the last frame
            // leads back into the first.
            const float n = Fbm(x / 8.0f, y / 8.0f + phase * 8, 8, 3, seed);
            // The noise is cut by up to 0.8 at the top and by almost nothing at the foot. With n =
            // 0.8 the top row gets 1.08 - 0.8 = 0.28, too cold to draw, while the bottom row is
            // above 1 and needs the clamp below.
            const float heat = n * 1.35f - (1 - float(y - y0) / h) * 0.8f;
            // Colder texels are left untouched, so the wall behind shows between the flames.
            if (heat > 0.3f) c.At(x, y).fixed = FlameColor(std::min(1.0f, heat));
        }
    }
}

// Paints a bezel and dark glass over the casing that Frame has already laid down, then the moving
// content. The glass covers x 10 to 53 and y 12 to 51, and the content has to stay within it.
void Screen(Canvas& c, const AnimatedLook& look, float phase, int frame) {
    c.Plate(6, 8, 58, 56, R::kSteel, 0.4f, 3, 2);
    c.Fill(10, 12, 54, 52, R::kSlate, 0.08f, -1);
    const uint8_t ink = look.ramp == R::kRed ? 246 : look.ramp == R::kTeal ? 235 : 238;
    const uint8_t dim = look.ramp == R::kRed ? 248 : look.ramp == R::kTeal ? 236 : 238;
    switch (look.variant) {
        case 0:  // a trace sweeping across
            for (int x = 10; x < 54; ++x) {
                // The phase adds one whole turn per loop, so the trace closes on itself. It swings
                // between rows 20 and 44.
                const int y = 32 + static_cast<int>(std::sin(x * 0.35f + phase * 2 * kPi) * 12);
                c.Glow(x, y, x + 1, y + 2, ink);
            }
            break;
        case 1:  // bars rising and falling
            for (int b = 0; b < 6; ++b) {
                // Heights are hashed from bar and frame, not from the phase, so the bars jump from
                // frame to frame instead of gliding.
                const int top = 20 + static_cast<int>(Hash(b, frame, 17) * 26);
                c.Glow(13 + b * 7, top, 18 + b * 7, 50, b % 2 ? ink : dim);
            }
            break;
        case 2:  // a map with a blip
            for (int y = 14; y < 52; y += 6) c.Glow(10, y, 54, y + 1, dim);
            for (int x = 12; x < 54; x += 6) c.Glow(x, 12, x + 1, 52, dim);
            // The blip moves 8 right and 4 down each frame. In frame 3 it ends at x 47, still on
            // the glass; a fifth frame would take it to 55, past the edge at 54.
            c.Glow(20 + frame * 8, 24 + frame * 4, 23 + frame * 8, 27 + frame * 4, 241);
            break;
        case 3:  // lines of figures scrolling up
            for (int row = 0; row < 6; ++row) {
                for (int k = 0; k < 8; ++k) {
                    // Row and frame enter as a sum, so what row 1 shows in one frame appears on
                    // row 0 in the next and the text scrolls up a line at a time.
                    if (Hash(k, row + frame, 23) < 0.35f) continue;
                    c.Glow(12 + k * 5, 14 + row * 6, 15 + k * 5, 17 + row * 6, ink);
                }
            }
            break;
        default: {  // a radar sweep
            // One turn per loop, which is 60 degrees a frame for a run of six.
            const float a = phase * 2 * kPi;
            for (int r = 0; r < 19; ++r) {
                c.Glow(32 + static_cast<int>(std::cos(a) * r),
                       32 + static_cast<int>(std::sin(a) * r),
                       33 + static_cast<int>(std::cos(a) * r),
                       33 + static_cast<int>(std::sin(a) * r), ink);
            }
            // The ring has radius 19 around row 32, so it reaches from row 13 to row 51 and just
            // fits the glass.
            for (int k = 0; k < 64; ++k) {
                const float t = k * 2 * kPi / 64;
                c.Glow(32 + static_cast<int>(std::cos(t) * 19),
                       32 + static_cast<int>(std::sin(t) * 19),
                       33 + static_cast<int>(std::cos(t) * 19),
                       33 + static_cast<int>(std::sin(t) * 19), dim);
            }
            break;
        }
    }
}

Bitmap Frame(const AnimatedLook& look, int frame) {
    // Runs from 0 up to but not including 1, for example 0 to 5/6 with six frames. Phase 1 would
    // repeat frame 0 and make the loop stutter.
    const float phase = static_cast<float>(frame) / look.frames;
    Canvas c(kWallSize, kWallSize);
    switch (look.motion) {
        case Motion::kFireplace:
            PaintMaterial(c,
                          {Pattern::kBlocks, R::kGrey, R::kSlate, 0.55f, 4, 2, Decor::kNone, 310});
            c.Plate(8, 20, 56, 26, R::kGrey, 0.65f, 4, 2);
            c.Fill(12, 26, 52, 64, R::kSlate, 0.0f, -4);
            Flames(c, 14, 34, 50, 60, phase, 311);
            // The log comes last because the flames reach down to row 59 and it has to cover their
            // foot from row 58.
            c.Fill(16, 58, 48, 62, R::kBrown, 0.25f, 1);
            break;
        case Motion::kFlow:
            for (int y = 0; y < kWallSize; ++y) {
                for (int x = 0; x < kWallSize; ++x) {
                    // Subtracting the phase moves the pattern down the wall, the opposite of the
                    // flames.
                    const float n = Fbm(x / 16.0f, y / 16.0f - phase * 4, 4, 3, 320);
                    // Streaks four times longer than wide; the run moves one whole period a loop.
                    const float streak =
                        0.65f * Noise(x / 4.0f, y / 16.0f - phase * 4, 16, 4, 321) +
                        0.35f * Noise(x / 2.0f, y / 8.0f - phase * 8, 32, 8, 322);
                    // Six bright bands over the height of the wall, bent by the noise. A loop
                    // shifts the sine by 6 pi, three whole turns, so the bands join up as well.
                    const float crest = std::abs(std::sin((y / 64.0f - phase) * 6 * kPi + n * 5));
                    const float tone =
                        0.25f + n * 0.3f + (streak - 0.5f) * 0.6f + (crest > 0.93f ? 0.2f : 0);
                    Texel& t = c.At(x, y);
                    // This assignment also resets the fixed colour to 0, so the highlights below
                    // must come after it.
                    t = {look.ramp, tone, streak * 2, 0};
                    const bool hot = look.ramp == R::kRed || look.ramp == R::kGold;
                    // Red and gold glow in two steps, 244 above a tone of 0.7 and 242 above 0.8.
                    // Green has a single step, and blue keeps its ramp throughout.
                    if (hot && tone > 0.7f) t.fixed = tone > 0.8f ? 242 : 244;
                    if (look.ramp == R::kGreen && tone > 0.78f) t.fixed = 237;
                }
            }
            break;
        case Motion::kFire:
            PaintMaterial(c,
                          {Pattern::kBlocks, R::kGrey, R::kSlate, 0.25f, 4, 2, Decor::kNone, 330});
            Flames(c, 0, 0, kWallSize, kWallSize, phase, 331);
            break;
        case Motion::kMachine:
            PaintMaterial(
                c, {Pattern::kPanels, R::kSteel, R::kSlate, 0.45f, 2, 2, Decor::kPipes, 340});
            for (int k = 0; k < 4; ++k) {
                // Each lamp is lit for two frames out of four, one frame earlier than its left
                // neighbour: lamp 0 in frames 0 and 1, lamp 1 in frames 3 and 0. The mask of 3
                // matches the run of four frames.
                const bool lit = ((frame + k) & 3) < 2;
                c.Stud(11 + k * 14, 32, 3, R::kSteel, 0.3f, 2);
                c.Glow(10 + k * 14, 31, 13 + k * 14, 34, lit ? (k % 2 ? 238 : 243) : 248);
            }
            break;
        case Motion::kScreen:
            PaintMaterial(c, kFrameSteel);
            Screen(c, look, phase, frame);
            break;
        case Motion::kBubbles:
            PaintMaterial(c, kFrameSteel);
            for (const int tube : {18, 46}) {
                c.Fill(tube - 7, 0, tube + 8, kWallSize, look.ramp, 0.35f, -1);
                for (int b = 0; b < 5; ++b) {
                    // Adding 64 keeps the dividend positive, as fmod would otherwise return a
                    // negative row. In the tube at 18, bubble 0 starts at row 18 and is at row 50
                    // half a loop later, having climbed 32 rows and wrapped at the top.
                    const float y = std::fmod(b * 13.0f + 64 - phase * 64 + tube, 64.0f);
                    const float x = tube + std::sin(y * 0.3f + b) * 3;
                    c.Stud(x, y, 1.5f + (b % 2), look.ramp, 0.85f, 1);
                }
                // The caps go on after the bubbles and hide the rows where these leave at the top
                // and come in again at the bottom.
                c.Plate(tube - 9, 0, tube + 10, 4, R::kSteel, 0.55f, 3, 1);
                c.Plate(tube - 9, 60, tube + 10, 64, R::kSteel, 0.55f, 3, 1);
            }
            break;
        case Motion::kChains:
            c.Fill(0, 0, kWallSize, kWallSize, R::kSlate, 0.08f, -4);
            for (const int cx : {16, 48}) {
                for (int y = 0; y < kWallSize; ++y) {
                    // Links are 12 rows long and alternate between face-on and edge-on, so the
                    // pattern repeats after 24 rows. Six frames of 4 rows make exactly that, and
                    // another frame count would break the loop.
                    const int link = (y + frame * 4) % 12;
                    const bool across = ((y + frame * 4) / 12) % 2 == 0;
                    const float d = across ? std::abs(link - 6) / 6.0f : 0.0f;
                    const int half = across ? 5 : 2;
                    for (int x = cx - half; x <= cx + half; ++x) {
                        // Leaves the hole in a face-on link, five texels wide over rows 2 to 10,
                        // with the dark background showing through.
                        if (across && std::abs(x - cx) < 3 && link > 1 && link < 11) continue;
                        c.At(x, y) = {R::kSteel, 0.6f - d * 0.2f - std::abs(x - cx) * 0.04f, 3, 0};
                    }
                }
            }
            break;
        case Motion::kSteam:
            PaintMaterial(c,
                          {Pattern::kGrate, R::kSteel, R::kSlate, 0.45f, 4, 0, Decor::kNone, 350});
            for (int y = 0; y < kWallSize; ++y) {
                for (int x = 0; x < kWallSize; ++x) {
                    const float n = Fbm(x / 16.0f, y / 16.0f + phase * 4, 4, 3, 351);
                    // Steam is drawn only where the grate is recessed, so the bars stay in front
                    // of it.
                    if (n > 0.55f && c.At(x, y).height < 0) {
                        c.At(x, y) = {R::kGrey, 0.3f + (n - 0.55f) * 2, -4, 0};
                    }
                }
            }
            break;
        case Motion::kStatic:
            PaintMaterial(c, kFrameSteel);
            c.Plate(6, 8, 58, 56, R::kSteel, 0.4f, 3, 2);
            for (int y = 12; y < 52; ++y) {
                for (int x = 10; x < 54; ++x) {
                    // Halving x makes the grain two texels wide. The step of 97 per frame is
                    // larger than the 40 rows of the glass, so no two frames share a row of the
                    // hash.
                    c.At(x, y) = {R::kGrey, Hash(x / 2, y + frame * 97, 360) * 0.8f + 0.1f, 0, 0};
                }
            }
            break;
        case Motion::kPulse: {
            PaintMaterial(c, kFrameSteel);
            // Over six frames the glow runs 1, 0.75, 0.25, 0, 0.25, 0.75. The bright core
            // therefore shows in frames 0, 1 and 5, and takes its strongest colour in frame 0
            // alone.
            const float glow = 0.5f + 0.5f * std::cos(phase * 2 * kPi);
            c.Stud(32, 32, 12, R::kSteel, 0.35f, 3);
            c.Stud(32, 32, 9, look.ramp, 0.3f + glow * 0.5f, 2);
            if (glow > 0.6f) c.Glow(29, 29, 35, 35, glow > 0.9f ? 245 : 246);
            for (int x = 0; x < kWallSize; ++x) {
                for (int y = 0; y < 6; ++y) {
                    const bool stripe = ((x + y) / 4) % 2 == 0;
                    c.At(x, y) = {stripe ? R::kGold : R::kSlate, stripe ? 0.7f : 0.1f, 2, 0};
                    // Mirrors the warning stripe from the top six rows to the bottom six.
                    c.At(x, 63 - y) = c.At(x, y);
                }
            }
            break;
        }
    }
    return c.Render();
}

}  // namespace

void AddAnimatedWalls(Archive& archive) {
    for (const AnimatedLook& look : kAnimated) {
        std::string name = look.first;
        // Drops the closing 1 so that the frame number can be added: FPLACE1 becomes FPLACE and
        // gives FPLACE1 to FPLACE4. Just one character is removed, so names in the table must end
        // in a single digit.
        name.pop_back();
        for (int frame = 0; frame < look.frames; ++frame) {
            archive.Add(name + std::to_string(frame + 1), ColumnMajor(Frame(look, frame)));
        }
    }
}

}  // namespace zorv::mkdata
