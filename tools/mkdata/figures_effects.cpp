// Effects: fire, explosions, smoke, sparks, blood, gibs, souls and missiles. Most are clusters
// of glowing or shaded balls placed by a fixed pseudo-random sequence, so each run is the same
// on every run of the generator.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "figures.h"

namespace zorv::mkdata {
namespace {

// Turns a run's symbol into a function that paints its frames. EffectPainter tries three special
// symbols, then the gib list, then a table whose entries pair a symbol with a function that builds
// a Scene from the frame number and the frame count. RenderScene makes the picture from that
// scene; the gas mask view skips that step and writes its pixels directly. Nothing is carried from
// frame to frame: builders work out their shapes afresh from the frame number or from an age
// between 0 and 1, so frames can be painted in any order.
constexpr float kPi = 3.14159265f;

// A small fixed sequence: the same numbers for the same seed.
struct Dice {
    uint32_t state;
    float Next() {
        // Unsigned arithmetic wraps modulo 2^32, which the language defines, so a seed gives the
        // same sequence on every platform.
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly. Dividing by 2^24 then
        // gives a value from 0 up to, but not including, 1; a wider number could round up to 1.
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    float Signed() { return Next() * 2 - 1; }
};

// A fireball that grows, whitens at its heart and darkens into smoke as it ages (t 0..1).
Scene Blast(float t, float size, uint32_t seed, float height) {
    Scene s;
    // The seed does not depend on t, and the loop takes the same four draws per puff at every age.
    // Puff i therefore keeps its direction through the run and the frames join into one motion. A
    // draw made at some ages only would make the later puffs jump.
    Dice dice{seed};
    const int puffs = 9;
    for (int i = 0; i < puffs; ++i) {
        const float dx = dice.Signed(), dy = dice.Signed(), dz = dice.Signed();
        // With size 20 the spread goes from 6 at t 0 to 20 at t 1, while the puff radius goes from
        // 4.2..7.2 to 8.4..14.4, so the puffs still overlap as they part.
        const float spread = size * (0.3f + 0.7f * t);
        const float r = size * (0.35f + 0.25f * dice.Next()) * (0.6f + 0.6f * t);
        const Vec3 at{dx * spread * 0.6f, height + dy * spread * 0.5f + 8 * t, dz * spread * 0.6f};
        // Glowing until t 0.6, then unlit grey, with the shade climbing by age in both halves. At
        // t 0.5 the puffs get 7 + 5 + (0, 1 or 2), that is 12 to 14; i % 3 keeps them from merging
        // into one flat colour.
        Material m = t < 0.6f ? Mat(RampId::kBright, 7 + static_cast<int>(t * 10) + i % 3, true)
                              : Mat(RampId::kGrey, 8 + static_cast<int>((t - 0.6f) * 15));
        // Replaces the choice above in the first moments, so that the whole burst starts in a
        // single glowing shade.
        if (t < 0.15f) m = Mat(RampId::kBright, 7, true);
        s.Ball(At(at.x, at.y, at.z), {r, r, r}, m);
    }
    // The core shrinks while the puffs grow: for size 20 its radius is 9 at t 0 and 6.75 at t
    // 0.25. It is gone from t 0.5, before the puffs turn to smoke.
    if (t < 0.5f) {
        const float core = size * 0.45f * (1 - t);
        s.Ball(At(0, height, 0), {core, core, core}, Mat(RampId::kBright, 7, true));
    }
    return s;
}

Scene Flame(int frame, float height, float width) {
    Scene s;
    // Seeded by frame, unlike Blast: frame 0 uses 13, frame 1 uses 7932. The balls are thrown anew
    // in each frame, which makes the fire flicker instead of drift.
    Dice dice{static_cast<uint32_t>(frame * 7919 + 13)};
    for (int i = 0; i < 6; ++i) {
        const float t = i / 5.0f;
        // Narrows from full width at the base to 0.3 of it at the tip, then varies by 0.8 to 1.2.
        // With width 8 the lowest ball is 6.4 to 9.6 wide in radius and the highest about 1.9 to
        // 2.9.
        const float w = width * (1 - 0.7f * t) * (0.8f + 0.4f * dice.Next());
        s.Ball(At(dice.Signed() * 2, height * t * 0.8f + w * 0.6f, dice.Signed() * 2),
               {w, w * 1.4f, w}, Mat(RampId::kBright, 7 + static_cast<int>(6 * t), true));
    }
    return s;
}

// The sideways offsets are multiplied by t, so at t 0 the puffs share one vertical axis and then
// drift apart. t may pass 1: the gas run feeds 0.6 + 0.3 * f, which is 1.2 at frame 2, and the
// cloud simply goes on widening.
Scene Smoke(float t, float size, uint32_t seed, Material base) {
    Scene s;
    Dice dice{seed};
    for (int i = 0; i < 5; ++i) {
        const float r = size * (0.4f + 0.6f * t) * (0.6f + 0.4f * dice.Next());
        s.Ball(At(dice.Signed() * size * t, 32 + dice.Signed() * size * 0.4f + 6 * t,
                  dice.Signed() * size * t),
               {r, r, r}, Mat(base.ramp, base.shade + static_cast<int>(6 * t), base.glows));
    }
    return s;
}

Scene Sparks(float t, int count, Material m, uint32_t seed, float height) {
    Scene s;
    Dice dice{seed};
    for (int i = 0; i < count; ++i) {
        const float a = dice.Next() * 2 * kPi, e = dice.Signed();
        // At t 0 the sparks sit 3 out from the axis whatever the dice say; at t 1 they are 10 to
        // 24 out. The radius below shrinks from 1.4 to 0.56 over the same time.
        const float d = 3 + 14 * t * (0.5f + dice.Next());
        const float r = 1.4f * (1 - 0.6f * t);
        s.Ball(At(std::cos(a) * d, height + e * d, std::sin(a) * d), {r, r, r}, m);
    }
    return s;
}

Scene Orb(float radius, Material core, Material halo, float height, int frame) {
    Scene s;
    // Four frames give 0.82, 0.94, 1.06 and 1.18, after which the halo snaps back to its smallest.
    // A radius of 6 thus swings between 4.92 and 7.08. The core ignores the pulse.
    const float pulse = 1 + 0.12f * ((frame % 4) - 1.5f);
    s.Ball(At(0, height, 0), {radius * pulse, radius * pulse, radius * pulse}, halo);
    s.Ball(At(radius * 0.3f, height, 0), {radius * 0.6f, radius * 0.6f, radius * 0.6f}, core);
    return s;
}

// The player's rocket, seen from sixteen sides.
Scene Rocket() {
    Scene s;
    // Tapers grow along their frame's y axis, so this turn lays the rocket down with its nose
    // towards +x. The parts are then placed by local y: hull from -12 to 10, nose cone from 10 to
    // 18.
    const Frame body = At(0, 32, 0).Turned(2, -90);
    s.Taper(body.Moved({0, -12, 0}), 3.2f, 22, 1, Mat(RampId::kSteel, 3));
    s.Taper(body.Moved({0, 10, 0}), 3.2f, 8, 0, Mat(RampId::kRed, 4));
    for (int i = 0; i < 4; ++i) {
        // Turned comes before Moved so that the offset of 4 is measured along the turned axis,
        // which sets the fins round the hull. Moving first would put all four at one spot, each
        // merely twisted.
        s.Box(body.Turned(1, 90.0f * i).Moved({4, -10, 0}), {2.6f, 3.4f, 0.5f},
              Mat(RampId::kSteel, 7));
    }
    s.Ball(body.Moved({0, -15, 0}), {3.6f, 5, 3.6f}, Mat(RampId::kBright, 8, true));
    return s;
}

// A body part: a small shaded solid of its kind.
void AddGibPiece(Scene& s, int kind, const Frame& at) {
    const Material flesh = Mat(RampId::kRed, 5), bone = Mat(RampId::kTan, 1),
                   skin = Mat(RampId::kSkin, 4);
    // The kind is an index into kGibKinds, so the cases and that list must keep the same order.
    // Kind 9 is drawn by the default. SPR_GUTS also calls this with kinds 1 to 9, so a changed
    // piece changes the heap too.
    switch (kind) {
        case 0:
            s.Box(at, {2.2f, 1.6f, 1.8f}, Mat(RampId::kGrey, 8));
            break;
        case 1:
            s.Ball(at, {2.8f, 2.2f, 2.4f}, Mat(RampId::kPurple, 6));
            break;
        case 2:
            for (int i = 0; i < 3; ++i) {
                s.Ball(at.Moved({0, 1.4f * i - 1.4f, 0}), {3, 0.6f, 0.6f}, bone);
            }
            break;
        case 3:
            s.Ball(at, {2.5f, 1.8f, 2.2f}, Mat(RampId::kSkin, 7));
            break;
        case 4:
            s.Ball(at, {3.2f, 3.6f, 3}, skin);
            s.Ball(at.Moved({2.5f, 0.6f, 0.9f}), {0.6f, 0.6f, 0.6f}, Mat(RampId::kSlate, 2));
            s.Ball(at.Moved({2.5f, 0.6f, -0.9f}), {0.6f, 0.6f, 0.6f}, Mat(RampId::kSlate, 2));
            break;
        case 5:
            s.Taper(at.Moved({0, -3, 0}), 1.3f, 6, 0.8f, skin);
            s.Ball(at.Moved({0, 3.2f, 0}), {1.4f, 1.4f, 1.4f}, skin);
            break;
        case 6:
            s.Taper(at.Moved({0, -4, 0}), 1.7f, 8, 0.8f, Mat(RampId::kOlive, 7));
            s.Box(at.Moved({1, -4, 0}), {2, 1, 1.3f}, Mat(RampId::kSlate, 1));
            break;
        case 7:
            s.Taper(at.Moved({0, -3.5f, 0}), 0.8f, 7, 1, bone);
            break;
        case 8:
            s.Ball(at, {3, 1.8f, 3.6f}, bone);
            break;
        default:
            s.Taper(at.Moved({0, -3, 0}), 1.5f, 6, 0.7f, flesh);
            break;
    }
}

// Frames 0..3 tumble through the air; 4..11 lie on the floor in a spreading stain.
Scene Gib(int kind, int frame) {
    Scene s;
    if (frame < 4) {
        AddGibPiece(s, kind, At(0, 32, 0).Turned(2, 90.0f * frame).Turned(0, 45.0f * frame));
        s.Ball(At(-2, 30, 1), {1, 1, 1}, Mat(RampId::kRed, 4));
    } else {
        // Frame 4 gives t 0 and frame 11 gives t 1, so the stain grows from 3 by 2.5 to 7 by 5.5.
        // The piece itself lies still.
        const float t = (frame - 4) / 7.0f;
        // Kind 0 is the grey debris, which leaves no stain.
        if (kind != 0)
            s.Ball(At(0, 0.3f, 0), {3 + 4 * t, 0.5f, 2.5f + 3 * t}, Mat(RampId::kRed, 8));
        AddGibPiece(s, kind, At(0, 1.5f, 0).Turned(2, 80));
    }
    return s;
}

Scene Eye(int frame) {
    Scene s;
    const Frame eye = At(0, 32 - 4.0f * frame, 0);
    s.Ball(eye, {5, 5, 5}, Mat(RampId::kGrey, 0));
    s.Ball(eye.Moved({4.2f, 0, 0}), {1.5f, 2.4f, 2.4f}, Mat(RampId::kBlue, 5));
    s.Ball(eye.Moved({5, 0, 0}), {0.8f, 1.1f, 1.1f}, Mat(RampId::kSlate, 0));
    // The free end climbs 3 per frame relative to the eye, so the cord streams out above as the
    // eye drops: at frame 2 the eye is at 24 and the end at 35. Limb takes world points, hence
    // ToWorld.
    s.Limb(eye.ToWorld({-4, 0, 0}), eye.ToWorld({-6, 5 + 3.0f * frame, 0}), 1, 0.6f,
           Mat(RampId::kRed, 5));
    return s;
}

Scene Skeleton(float t, int frame) {
    // Burning: a dark figure in flames that falls into a heap of bones.
    Scene s;
    // Squaring t makes the fall start slowly: h is 52 at t 0, 41.6 at t 0.5 and 10.4 at t 1. Hips,
    // ribs, skull and eyes are all placed by h, so they sink together.
    const float h = 52 * (1 - 0.8f * t * t);
    s.Taper(At(0, 0, 0), 6, h * 0.5f, 0.8f, Mat(RampId::kTan, t < 0.5f ? 10 : 2));
    s.Ball(At(0, h * 0.62f, 0), {6, h * 0.14f + 1, 7}, Mat(RampId::kTan, t < 0.5f ? 9 : 2));
    s.Ball(At(1, h * 0.8f + 3, 0), {4, 4.5f, 4}, Mat(RampId::kTan, 1));
    for (const float z : {-1.5f, 1.5f}) {
        s.Ball(At(4, h * 0.8f + 3.5f, z), {0.8f, 1, 0.8f}, Mat(RampId::kSlate, 0));
    }
    // The flames shrink with age and stop at t 0.85, which leaves the last frames to the bare
    // bones.
    if (t < 0.85f) s.Append(Flame(frame, 30 + 20 * (1 - t), 7 * (1 - t) + 2));
    return s;
}

Scene Soul(float size, int frame) {
    Scene s;
    s.Ball(At(0, 34, 0), {size, size * 1.2f, size}, Mat(RampId::kBright, 0, true));
    // The tail hangs below the head and widens upwards into it. For size 7 it runs from 15.8 to
    // 29.8 and its radius grows from 4.2 to 5.88.
    s.Taper(At(-size * 0.5f, 34 - size * 2.6f, 0), size * 0.6f, size * 2, 1.4f,
            Mat(RampId::kBright, 1 + frame % 2, true));
    for (const float z : {-0.4f, 0.4f}) {
        s.Ball(At(size * 0.85f, 35, z * size), {0.7f, 0.9f, 0.7f}, Mat(RampId::kSlate, 1));
    }
    return s;
}

// The net faces the viewer; over a caught player's view it is stretched across the screen.
Scene Net(int frame) {
    Scene s;
    // The strands lie in the local x and z plane. The first turn stands that plane up; the second
    // then turns it about its own normal, so the net rolls by 10 degrees a frame without tipping
    // away.
    const Frame net = At(0, 32, 0).Turned(2, 90).Turned(1, 10.0f * frame);
    const Material rope = Mat(RampId::kTan, 6);
    for (int i = -4; i <= 4; ++i) {
        s.Box(net.Moved({i * 7.0f, 0, 0}), {0.7f, 0.7f, 28}, rope);
        s.Box(net.Moved({0, 0, i * 7.0f}), {28, 0.7f, 0.7f}, rope);
    }
    for (const float x : {-28.0f, 28.0f}) {
        for (const float z : {-28.0f, 28.0f}) {
            s.Ball(net.Moved({x, 0, z}), {2.5f, 2.5f, 2.5f}, Mat(RampId::kGrey, 6));
        }
    }
    return s;
}

Scene Grenade(int frame, float y) {
    Scene s;
    const Frame g = At(0, y, 0).Turned(2, 50.0f * frame);
    s.Ball(g, {3, 3.6f, 3}, Mat(RampId::kOlive, 7));
    s.Box(g.Moved({0, 3.6f, 0}), {1, 1.2f, 1}, Mat(RampId::kSteel, 4));
    return s;
}

Scene Bolo(int frame) {
    Scene s;
    const Frame c = At(0, 32, 0).Turned(1, 45.0f * frame);
    for (int i = 0; i < 3; ++i) {
        const Frame arm = c.Turned(1, 120.0f * i);
        s.Limb(c.origin, arm.ToWorld({9, 0, 0}), 0.4f, 1, Mat(RampId::kTan, 6));
        s.Ball(arm.Moved({9, 0, 0}), {2.2f, 2.2f, 2.2f}, Mat(RampId::kSteel, 4));
    }
    return s;
}

Scene Shuriken(int frame) {
    Scene s;
    // The star is stood upright first and then spun in its own plane. With four equal blades, 22.5
    // degrees a frame brings back the same picture after four frames.
    const Frame c = At(0, 32, 0).Turned(0, 90).Turned(1, 22.5f * frame);
    for (int i = 0; i < 4; ++i) {
        s.Taper(c.Turned(1, 90.0f * i).Turned(2, -90), 2.2f, 8, 0, Mat(RampId::kSteel, 1));
    }
    s.Ball(c, {2, 1, 2}, Mat(RampId::kSteel, 6));
    return s;
}

Scene Saucer(int frame) {
    Scene s;
    const Frame c = At(0, 32, 0);
    s.Ball(c, {11, 3, 11}, Mat(RampId::kSteel, 3));
    for (int i = 0; i < 4; ++i) {
        // After four frames each lamp stands where its neighbour was, but the two colours
        // alternate, so the pattern repeats only after eight.
        s.Ball(c.Turned(1, 90.0f * i + 22.5f * frame).Moved({10, 0, 0}), {1.4f, 1.4f, 1.4f},
               Mat(RampId::kBright, 1 + i % 2, true));
    }
    s.Ball(c.Moved({0, 3, 0}), {4, 3, 4}, Mat(RampId::kBright, 12, true));
    return s;
}

Scene Marker(int frame, Material m) {
    Scene s;
    const float a = 45.0f * frame;
    for (int i = 0; i < 3; ++i) {
        // Each ring bobs by 4 about its own height, a third of a cycle apart. At frame 0 they are
        // at 4, about 19.5 and about 24.5; the motion repeats every eight frames. SPR_ITEMSPAWN
        // adds its frame count, which shifts the phase by 45 degrees for each frame of the run.
        const Frame ring = At(0, 4 + 12.0f * i + 4 * std::sin((a + 120 * i) * kPi / 180), 0);
        s.Ball(ring, {12 - 2.0f * i, 1, 12 - 2.0f * i}, Mat(m.ramp, m.shade + i, true));
    }
    return s;
}

Scene Disk() {
    // The platform disk: a wide round plate with a lit boss on top and ribs beneath.
    Scene s;
    const Frame plate = At(0, 56, 0);
    s.Taper(plate, 30, 6, 1, Mat(RampId::kSteel, 4));
    s.Taper(plate.Moved({0, -3, 0}), 24, 3, 1, Mat(RampId::kSteel, 8));
    // The ribs pass through the centre, so four of them at 45 degree steps show eight spokes. They
    // are longer than the lower plate's radius of 24 and so stick out beyond it.
    for (int i = 0; i < 4; ++i) {
        s.Box(plate.Turned(1, 45.0f * i).Moved({0, -1, 0}), {28, 1, 1.5f}, Mat(RampId::kSteel, 9));
    }
    s.Ball(plate.Moved({0, 6, 0}), {8, 1, 8}, Mat(RampId::kBright, 2, true));
    return s;
}

Scene Debris(int frame, Material m, int pieces, uint32_t seed) {
    Scene s;
    Dice dice{seed};
    // Frame 10 is the end of the fall. The wood run has its own pace and scales by f * 10 / 13 in
    // whole numbers, so its frames 0 and 1 both give 0 and frame 13 gives 10.
    const float t = frame / 10.0f;
    for (int i = 0; i < pieces; ++i) {
        const float spread = 4 + 18 * t;
        // The height shrinks with t squared, like a falling body. The floor of 1.5 stops the
        // centres from sinking into the ground: at t 1 the formula alone would give 1.
        const float y = std::max(1.5f, 20 * (1 - t * t) * dice.Next() + 1);
        const Frame p = At(dice.Signed() * spread, y, dice.Signed() * spread)
                            .Turned(2, 360 * dice.Next())
                            .Turned(0, 360 * dice.Next());
        s.Box(p, {1.5f + 1.5f * dice.Next(), 1 + dice.Next(), 1 + dice.Next()}, m);
    }
    return s;
}

using SceneFn = Scene (*)(int frame, int frames);

// Ties a symbol to its scene. The lambdas in the table capture nothing, which is what lets them
// convert to plain function pointers and the table be constexpr.
struct EffectRun {
    const char* symbol;
    SceneFn scene;
    bool sixteen = false;  // frames are the views of one thing
    // A missile's views count from behind it: view 0 flies away from the viewer.
    bool missile = false;
};

float Age(int f, int n) {
    // The first frame is 0 and the last exactly 1; five frames give 0, 0.25, 0.5, 0.75 and 1. A
    // run of one frame gets 0 instead of a division by zero.
    return n > 1 ? static_cast<float>(f) / (n - 1) : 0;
}

// clang-format off
constexpr EffectRun kEffects[] = {
    {"SPR_MISSILE", [](int, int) { return Rocket(); }, true, true},
    {"SPR_BOLO", [](int f, int) { return Bolo(f); }},
    {"SPR_GRENADE", [](int f, int) { return Grenade(f, 32); }},
    {"SPR_GRENADE_FALL", [](int f, int n) { return Grenade(f, 32 - 28 * Age(f, n)); }},
    {"SPR_MONKFIRE", [](int f, int) { return Orb(6, Mat(RampId::kBright, 7, true), Mat(RampId::kBright, 10, true), 32, f); }},
    {"SPR_FIREBALL_HIT", [](int f, int n) { return Blast(Age(f, n), 8, 11, 32); }},
    {"SPR_SHURIKEN", [](int f, int) { return Shuriken(f); }},
    {"SPR_SHURIKEN_HIT", [](int f, int n) { return Sparks(Age(f, n), 8, Mat(RampId::kBright, 1, true), 5, 32); }},
    {"SPR_NME_MINIBALL", [](int f, int) { return Orb(4, Mat(RampId::kBright, 2, true), Mat(RampId::kBright, 11, true), 32, f); }},
    {"SPR_NME_SAUCER", [](int f, int) { return Saucer(f); }},
    {"SPR_ZODA_MISSILE", [](int, int) { return Rocket(); }, false, true},
    {"SPR_ZODA_MISSILEHIT", [](int f, int n) { return Blast(Age(f, n), 9, 21, 32); }},
    {"SPR_ZODA_EXPLODE", [](int f, int n) { return Blast(Age(f, n), 22, 31, 26); }},
    {"SPR_LIGHTNING", [](int f, int) {
        Scene s;
        Dice dice{static_cast<uint32_t>(f + 77)};
        Vec3 at{0, 64, 0};
        for (int i = 0; i < 8; ++i) {
            // Eight steps of 8 lead from 64 down to 0, the floor. Each piece starts where the last
            // one ended, so the bolt has no gaps.
            const Vec3 next{dice.Signed() * 6, 64 - 8.0f * (i + 1), dice.Signed() * 6};
            s.Limb(at, next, 1.3f, 1, Mat(RampId::kBright, i % 2 ? 0 : 6, true));
            at = next;
        }
        return s; }},
    {"SPR_ENERGYSPHERE", [](int f, int) { return Orb(7, Mat(RampId::kBright, 7, true), Mat(RampId::kBright, 4, true), 32, f); }},
    {"SPR_HANDBALL", [](int f, int) { return Orb(5, Mat(RampId::kBright, 7, true), Mat(RampId::kBright, 8, true), 32, f); }},
    {"SPR_FACEBALL", [](int f, int) { return Orb(6, Mat(RampId::kBright, 0, true), Mat(RampId::kBright, 5, true), 32, f); }},
    {"SPR_SPIT", [](int f, int) { return Orb(3.5f, Mat(RampId::kBright, 3, true), Mat(RampId::kGreen, 3), 32, f); }},
    {"SPR_SPITHIT", [](int f, int n) { return Sparks(Age(f, n), 9, Mat(RampId::kGreen, 3), 3, 30); }},
    {"SPR_FLOORSPARK", [](int f, int n) { return Sparks(Age(f, n), 10, Mat(RampId::kBright, 1, true), 9, 6); }},
    {"SPR_GAS", [](int f, int) { return Smoke(0.6f + 0.3f * f, 14, 41 + f, Mat(RampId::kOlive, 2)); }},
    {"SPR_WALLFIRE", [](int f, int) { return Orb(7, Mat(RampId::kBright, 7, true), Mat(RampId::kBright, 11, true), 32, f); }},
    {"SPR_CROSSFIRE", [](int f, int) { return Flame(f, 40, 8); }},
    {"SPR_CROSSDONE", [](int f, int n) { return Smoke(Age(f, n), 10, 61, Mat(RampId::kGrey, 6)); }},
    {"SPR_BSTAR", [](int f, int) { return Orb(4, Mat(RampId::kBright, 0, true), Mat(RampId::kBright, 2, true), 32, f); }},
    {"SPR_BLOODSPURT", [](int f, int n) { return Sparks(Age(f, n), 10, Mat(RampId::kRed, 4), 71, 34); }},
    {"SPR_GUNSMOKE", [](int f, int n) { return Smoke(Age(f, n), 6, 81, Mat(RampId::kGrey, 5)); }},
    {"SPR_HITMETALWALL", [](int f, int n) { return Sparks(Age(f, n), 6, Mat(RampId::kBright, 2, true), 91, 32); }},
    {"SPR_HITMETALACTOR", [](int f, int n) { return Sparks(Age(f, n), 6, Mat(RampId::kBright, 7, true), 93, 32); }},
    {"SPR_BLOODDRIP", [](int f, int) {
        Scene s;
        s.Ball(At(0, 40 - 8.0f * f, 0), {1.5f, 2.5f + f, 1.5f}, Mat(RampId::kRed, 6));
        return s; }},
    {"SPR_DEADBLOOD", [](int f, int n) {
        Scene s;
        const float t = Age(f, n);
        s.Ball(At(0, 0.3f, 0), {4 + 12 * t, 0.6f, 3 + 9 * t}, Mat(RampId::kRed, 8));
        return s; }},
    {"SPR_ITEMSPAWN", [](int f, int n) { return Marker(f + n, Mat(RampId::kBright, 0, true)); }},
    {"SPR_FLASH", [](int f, int n) { return Orb(14 * (1 - Age(f, n)) + 2, Mat(RampId::kBright, 7, true), Mat(RampId::kBright, 0, true), 32, f); }},
    {"SPR_BASEMARKER", [](int f, int) { return Marker(f, Mat(RampId::kBright, 1, true)); }},
    {"SPR_DUST", [](int, int) { return Smoke(0.5f, 8, 101, Mat(RampId::kTan, 4)); }},
    {"SPR_FIREUNIT", [](int f, int) { return Flame(f, 44, 9); }},
    {"SPR_SKELETON", [](int f, int n) { return Skeleton(Age(f, n), f); }},
    {"SPR_VAPORIZED", [](int f, int n) { return Sparks(Age(f, n), 14, Mat(RampId::kBright, 3, true), 111, 30); }},
    {"SPR_BIGSOUL", [](int f, int) { return Soul(7, f); }},
    {"SPR_LITTLESOUL", [](int f, int) { return Soul(4, f); }},
    {"SPR_GODFIRE", [](int f, int) { return Orb(6, Mat(RampId::kBright, 0, true), Mat(RampId::kBright, 3, true), 32, f); }},
    {"SPR_KESSPHERE", [](int f, int) { return Orb(8, Mat(RampId::kBright, 5, true), Mat(RampId::kPurple, 2), 32, f); }},
    {"SPR_BATBLAST", [](int f, int) { return Orb(6, Mat(RampId::kBright, 1, true), Mat(RampId::kBright, 9, true), 32, f); }},
    {"SPR_SLOP", [](int f, int) {
        Scene s;
        s.Ball(At(0, 32 - 6.0f * f, 0), {3.0f + f, 3.5f - 0.5f * f, 3.0f + f}, Mat(RampId::kGreen, 6));
        return s; }},
    {"SPR_COLLECTOR", [](int f, int) {
        Scene s = Orb(8, Mat(RampId::kGold, 2), Mat(RampId::kGold, 5), 22, f);
        for (const float z : {-3.0f, 3.0f}) s.Ball(At(7, 25, z), {1.5f, 2, 1.5f}, Mat(RampId::kSlate, 0));
        s.Taper(At(0, 28, 0).Turned(2, 20.0f * ((f % 4) - 2)), 1, 10, 0.3f, Mat(RampId::kGold, 6));
        return s; }},
    {"MISSMOKE1", [](int f, int n) { return Smoke(Age(f, n), 6, 121, Mat(RampId::kGrey, 4)); }},
    {"RUBBLE1", [](int f, int) { return Debris(f, Mat(RampId::kGrey, 5), 9, 131); }},
    {"WOODFRAG1", [](int f, int) { return Debris(f * 10 / 13, Mat(RampId::kBrown, 5), 10, 141); }},
    {"SPR_GUTS", [](int f, int) {
        Scene s;
        for (int k = 1; k <= 9; ++k) {
            // The pieces stop moving at frame 6, while the stain further down keeps growing with
            // f.
            const float t = std::min(1.0f, f / 6.0f);
            // The pieces start on one axis and slide out to a circle of radius 10; nine steps of
            // 0.7 radians just about close it. Heights begin at 1.5, 13.5 or 25.5 by k % 3. The
            // product is already a float when it is divided by 2, so nothing is truncated.
            Frame at = At(std::cos(k * 0.7f) * 10 * t, 24 * (1 - t) * (k % 3) / 2 + 1.5f,
                          std::sin(k * 0.7f) * 10 * t);
            AddGibPiece(s, k, at.Turned(2, 40.0f * k));
        }
        s.Ball(At(0, 0.3f, 0), {6 + 1.2f * f, 0.5f, 5.0f + f}, Mat(RampId::kRed, 8));
        return s; }},
    {"SPR_EXPLOSION", [](int f, int n) { return Blast(Age(f, n), 20, 151, 28); }},
    {"SPR_GROUNDEXPLOSION", [](int f, int n) { return Blast(Age(f, n), 22, 161, 18); }},
    {"SPR_STATICEXPLOSION", [](int f, int n) { return Blast(Age(f, n), 18, 171, 30); }},
    {"SPR_EYE", [](int f, int) { return Eye(f); }},
    {"SPR_MINE1", [](int f, int) {
        // A spiked mine whose lamp blinks.
        Scene s;
        const Frame c = At(0, 6, 0);
        s.Ball(c, {6, 5, 6}, Mat(RampId::kSteel, 7));
        for (int i = 0; i < 6; ++i) {
            // Each spike leans 60 degrees from upright and is then moved along its own axis, so it
            // covers 4 to 8 from the centre and its base stays buried in the body.
            s.Taper(c.Turned(1, 60.0f * i).Turned(2, -60).Moved({0, 4, 0}), 1.2f, 4, 0, Mat(RampId::kSteel, 3));
        }
        s.Ball(c.Moved({0, 5, 0}), {1.6f, 1.6f, 1.6f}, f % 2 ? Mat(RampId::kBright, 13, true) : Mat(RampId::kRed, 9));
        return s; }},
};
// clang-format on

constexpr const char* kGibKinds[] = {
    "SPR_GIB_DEBRIS", "SPR_GIB_ORGAN", "SPR_GIB_RIB",      "SPR_GIB_FLESH",  "SPR_GIB_HEAD",
    "SPR_GIB_ARM",    "SPR_GIB_LEG",   "SPR_GIB_UPPERARM", "SPR_GIB_PELVIS", "SPR_GIB_LIMB",
};

// The gas mask seen from inside: a black rim with two round eye holes.
SpriteArt GasMaskView() {
    SpriteArt art;
    art.image = Image(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Tests the pixel's centre, hence the 0.5, against an ellipse 14 by 17 in half size.
            // The holes span 4 to 32 and 32 to 60 and meet in the middle.
            const auto hole = [&](float cx) {
                const float dx = (x + 0.5f - cx) / 14, dy = (y + 0.5f - 28) / 17;
                return dx * dx + dy * dy < 1;
            };
            if (!hole(18) && !hole(46)) art.image.At(x, y) = kMaskBorder;
        }
    }
    return art;
}

}  // namespace

Painter EffectPainter(const SpriteRun& run) {
    const std::string_view symbol = run.symbol;
    if (symbol == "SPR_GASMASK_VIEW") return [](int, int) { return GasMaskView(); };
    if (symbol == "SPR_NET") {
        // No outline: through the net's holes the caught player still sees.
        return [](int f, int) { return RenderScene(Net(f), {0, 6}, 64, 1, 0, false, false); };
    }
    if (symbol == "PLATFORM1") {
        // The disk's pictures go by where the eye is: far below it, then rising past it to
        // above it.
        return [](int f, int) {
            // One pitch per frame, so the run may have at most five frames.
            static constexpr float kPitch[] = {-40, -22, -8, 6, 35};
            return RenderScene(Disk(), {-20, kPitch[f]});
        };
    }
    // The position in the list becomes the kind; the bound must match the list's ten entries.
    for (int kind = 0; kind < 10; ++kind) {
        if (symbol == kGibKinds[kind]) {
            return [kind](int f, int) { return RenderScene(Gib(kind, f), {-20, 6}); };
        }
    }
    for (const EffectRun& e : kEffects) {
        if (symbol != e.symbol) continue;
        // Copied out, so that the painter does not depend on the run's lifetime.
        const int frames = run.frames, views = run.views;
        // For a sixteen-sided entry the frame number picks the side and the scene is always built
        // as frame 0. Rocket frame 4 gives 90 degrees plus 180, so 270. The others turn by view,
        // which needs a view count above zero.
        return [e, frames, views](int f, int v) {
            const float turn =
                (e.sixteen ? ViewTurn(f, 16) : ViewTurn(v, views)) + (e.missile ? 180 : 0);
            return RenderScene(e.scene(e.sixteen ? 0 : f, frames), {turn, 6});
        };
    }
    return {};
}

}  // namespace zorv::mkdata
