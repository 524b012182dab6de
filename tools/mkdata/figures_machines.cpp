// Machines and monsters without a human skeleton: the robot guard, the robot boss, Zodavure,
// the gun emplacements, the wallop craft and the level hazards.
#include <cmath>
#include <string_view>

#include "figures.h"

namespace zorv::mkdata {
namespace {

// Angles passed to Turned are in degrees. kPi is needed where std::sin and std::cos are called,
// because those take radians.
constexpr float kPi = 3.14159265f;

constexpr Material kMetal = Mat(RampId::kSteel, 4);
constexpr Material kDarkMetal = Mat(RampId::kSteel, 9);
constexpr Material kRedEye = Mat(RampId::kBright, 12, true);
constexpr Material kFire = Mat(RampId::kBright, 9, true);

// The robot guard: a dome on one wheel, a red eye and two gun arms at the front.
Scene RobotGuard(float wreck) {
    // wreck runs from 0 (intact) to 1 (wreckage). The ROBOGRDDIE1 row passes (f + 1) / (n + 1), so
    // a three-frame run gets 0.25, 0.5 and 0.75. Neither end is repeated, since SPR_ROBOGRD and
    // SPR_ROBOGRD_DEAD draw those.
    Scene s;
    const float drop = 18 * wreck;
    const Frame body = At(0, 26 - drop, 0).Turned(0, 40 * wreck);
    // Turning 90 degrees about x lays the taper's length along z, and moving back 3, half of its
    // length of 6, centres the wheel under the body. The wheel stays through the dying frames and
    // goes when wreck reaches 1.
    if (wreck < 1) s.Taper(At(0, 0, 0).Turned(0, 90).Moved({0, -3, 0}), 8, 6, 1, kDarkMetal);
    s.Ball(body, {11, 12, 11}, kMetal);
    s.Box(body.Moved({0, -9, 0}), {9, 2, 9}, Mat(RampId::kGold, 6));
    s.Ball(body.Moved({9, 3, 0}), {3, 3, 3}, wreck > 0 ? Mat(RampId::kSlate, 2) : kRedEye);
    for (const float z : {-12.0f, 12.0f}) {
        // Scaling z by 1 + wreck slides the arms away from the body, from 12 units out when intact
        // to 24 at full wreck. They hang off the body frame, so they sink and tip with it.
        Frame arm = body.Moved({2, -2, z * (1 + wreck)});
        s.Box(arm, {4, 2.5f, 2}, kDarkMetal);
        s.Box(arm.Moved({7, 0, 0}), {4, 1, 1}, kMetal);
    }
    return s;
}

// The robot boss's parts; the body loses pieces and blackens stage by stage.
Scene NmeHead(bool second, bool attack) {
    Scene s;
    const Frame head = At(0, 48, 0);
    // The second head differs from the first in a darker steel shade and the slate patch added
    // below. The attack flag changes only the visor and the antenna tip.
    const Material shell = second ? Mat(RampId::kSteel, 7) : Mat(RampId::kSteel, 3);
    s.Ball(head, {9, 7, 10}, shell);
    s.Taper(head.Moved({0, -6, 0}), 7, 3, 1, kDarkMetal);
    s.Box(head.Moved({7.5f, 1, 0}), {1.5f, 2.2f, 7},
          attack ? kRedEye : Mat(RampId::kBright, 1, true));
    s.Taper(head.Moved({-2, 5, 5}), 0.8f, 8, 0.5f, kDarkMetal);
    s.Ball(head.Moved({-2, 13, 5}), {1.2f, 1.2f, 1.2f}, attack ? kRedEye : kMetal);
    if (second) s.Box(head.Moved({3, 6, -3}), {3, 1, 3}, Mat(RampId::kSlate, 1));
    return s;
}

// stage is the frame number of the SPR_NME_BODY run, passed on unchanged. Stages 0 and 1 use gold
// shades 4 and 6, and later stages switch to brown.
Scene NmeBody(int stage) {
    Scene s;
    const Material plate = stage < 2 ? Mat(RampId::kGold, 4 + 2 * stage) : Mat(RampId::kBrown, 8);
    const Frame body = At(0, 28, 0);
    s.Taper(body.Moved({0, -12, 0}), 12, 22, 0.8f, plate);
    s.Ball(body.Moved({0, 9, 0}), {10, 5, 13}, plate);
    s.Box(body.Moved({8.5f, 0, 0}), {2, 7, 7}, Mat(RampId::kRed, 5));
    s.Ball(body.Moved({10.5f, 0, 0}), {1, 3, 3}, Mat(RampId::kBright, 11, true));
    // Side cannons, lost one by one.
    for (int side = 0; side < 2; ++side) {
        // Stage 2 drops the cannon at z = 15 and stage 3 the one at z = -15 as well.
        if (stage >= 2 + side) continue;
        const float z = side ? -15.0f : 15.0f;
        s.Ball(body.Moved({0, 8, z}), {5, 5, 4}, kDarkMetal);
        // A taper grows along its frame's y axis, so turning it -90 degrees about z points the
        // barrel along +x, the way the figure faces.
        s.Taper(body.Moved({2, 6, z}).Turned(2, -90), 2.2f, 12, 0.8f, kMetal);
    }
    // There is one fire per stage of damage, stepping down and across the chest: i = 0 sits at y
    // 9, z -8 and i = 1 at y 2, z -2. Earlier fires keep their place as new ones are added.
    for (int i = 0; i < stage; ++i) {
        s.Ball(body.Moved({10.5f, 9 - 7.0f * i, -8 + 6.0f * i}), {2, 2, 2}, kFire);
    }
    return s;
}

Scene NmeWheels(bool turning) {
    Scene s;
    for (const float z : {-12.0f, 12.0f}) {
        for (const float x : {-8.0f, 8.0f}) {
            // The wheel lies along z like the robot guard's, again moved back by half its length
            // to centre it on the axle position.
            const Frame wheel = At(x, 8, z).Turned(0, 90).Moved({0, -3, 0});
            s.Taper(wheel, 7, 6, 1, Mat(RampId::kSlate, 1));
            // Sliding the hub 2 units along the axle is the whole difference between the still and
            // the turning picture.
            s.Taper(wheel.Moved({0, turning ? 1.5f : -0.5f, 0}), 3, 7, 1, kMetal);
        }
    }
    s.Box(At(0, 14, 0), {11, 3, 12}, kDarkMetal);
    return s;
}

// Zodavure: a hovering armoured pod with a masked face and two clawed arms.
Scene Zodavure(float armRaise, float glow, float wreck) {
    Scene s;
    // At full wreck the pod has sunk from 34 to 14 and pitched 30 degrees forward. Nothing here
    // clamps wreck, so the formulas in the table decide how far it goes.
    const Frame body = At(0, 34 - 20 * wreck, 0).Turned(2, -30 * wreck);
    const Material shell = Mat(RampId::kPurple, 5 + static_cast<int>(4 * wreck));
    s.Ball(body, {13, 15, 13}, shell);
    s.Ball(body.Moved({8, 4, 0}), {6, 8, 9}, Mat(RampId::kGold, 3));
    for (const float z : {-3.5f, 3.5f}) s.Ball(body.Moved({13, 6, z}), {1.5f, 2, 1.5f}, kRedEye);
    s.Box(body.Moved({13, -1, 0}), {1, 1, 4}, Mat(RampId::kSlate, 0));
    for (const float z : {-1.0f, 1.0f}) {
        // The shoulder is taken to world space first, and the hand is then offset along the world
        // axes. The arms therefore follow a tipping body at the shoulder but keep their own angle
        // to the ground.
        const Vec3 shoulder = body.ToWorld({2, 2, z * 13});
        // The angle is measured from straight down: armRaise 0 gives 20 degrees, an arm hanging
        // slightly forward, and 1 gives 90, an arm held level in front.
        const float a = (20 + 70 * armRaise) * kPi / 180;
        const Vec3 hand = shoulder + Vec3{std::sin(a) * 14, -std::cos(a) * 14, z * 4};
        s.Limb(shoulder, hand, 3, 0.6f, shell);
        s.Ball({hand}, {2.5f, 2.5f, 2.5f}, Mat(RampId::kGold, 6));
    }
    if (wreck < 1) s.Ball(body.Moved({0, -17, 0}), {7, 3, 7}, Mat(RampId::kBright, 2, true));
    // glow is the radius of the ball of light in front of the pod, and zero leaves it out.
    if (glow > 0)
        s.Ball(body.Moved({16, -2, 0}), {glow, glow, glow}, Mat(RampId::kBright, 5, true));
    return s;
}

// A gun on a post that rises out of the floor.
Scene GunEmplacement(float raise, bool firing, float wreck) {
    Scene s;
    // The post is y + 2 long and the head sits at y + 6, so even at raise 0 a stub of post and the
    // gun head remain. At raise 1 the head is at 28.
    const float y = 22 * raise;
    s.Taper(At(0, 0, 0), 6, y + 2, 0.8f, kDarkMetal);
    const Frame head = At(0, y + 6, 0).Turned(2, -25 * wreck);
    s.Box(head, {7, 5, 7}, wreck > 0 ? Mat(RampId::kSlate, 2) : Mat(RampId::kOlive, 6));
    s.Box(head.Moved({10, 1, 0}), {6, 1.5f, 1.5f}, kMetal);
    if (firing) s.Ball(head.Moved({17, 1, 0}), {4, 3, 3}, Mat(RampId::kBright, 7, true));
    return s;
}

// The wallop: a small flying saucer with one gun.
Scene Wallop() {
    Scene s;
    const Frame hull = At(0, 30, 0);
    s.Ball(hull, {16, 4, 16}, kMetal);
    s.Ball(hull.Moved({0, 3, 0}), {6, 5, 6}, Mat(RampId::kTeal, 2));
    s.Box(hull.Moved({14, -1, 0}), {4, 1.5f, 1.5f}, kDarkMetal);
    s.Ball(hull.Moved({-14, 0, 0}), {2.5f, 1.5f, 4}, Mat(RampId::kBright, 9, true));
    return s;
}

// A blade disk rising from a slot: `rise` 0 hidden, 1 full height.
Scene Blade(float rise, float spin, bool ceiling) {
    Scene s;
    // From the floor the disk's centre climbs from -6 to 24, and from the ceiling it comes down
    // from 64 to 34. The SPINBLADE rows pass min(1, 3f / n), so a six-frame run gets 0, 0.5, 1 and
    // then stays out while it spins.
    const float y = ceiling ? 64 - 30 * rise : 30 * rise - 6;
    // The order matters: the first turn swings the disk about the vertical, and the 90 degree turn
    // then stands it on edge. Further turns about y on this frame run round the disk's own axle,
    // which is how the teeth are placed.
    const Frame disk = At(0, y, 0).Turned(1, spin).Turned(0, 90);
    s.Taper(disk.Moved({0, -0.8f, 0}), 16, 1.6f, 1, Mat(RampId::kSteel, 2));
    for (int i = 0; i < 6; ++i) {
        s.Box(disk.Turned(1, 60.0f * i + spin).Moved({17, 0, 0}), {3, 0.7f, 1.8f},
              Mat(RampId::kGrey, 1));
    }
    s.Taper(disk.Moved({0, -1.5f, 0}), 3, 3, 1, kDarkMetal);
    return s;
}

// A stone column that crushes from the floor or the ceiling.
Scene Column(float extent, bool fromCeiling) {
    Scene s;
    // The length runs from 4 to 60. The crush rows pass (f + 1) / n, so their last frame is the
    // fully extended column.
    const float length = 4 + 56 * extent;
    // Turning 180 degrees about x makes local y point down from the ceiling at 64, so the same
    // code below builds both directions. Spears and FireJet use the same turn.
    const Frame base = fromCeiling ? At(0, 64, 0).Turned(0, 180) : At(0, 0, 0);
    s.Taper(base, 13, length, 1, Mat(RampId::kGrey, 5));
    // The wider cap is 3 long and starts 3 short of the end, so it finishes flush with the shaft
    // at any extent.
    s.Taper(base.Moved({0, length - 3, 0}), 14, 3, 1, Mat(RampId::kGrey, 8));
    return s;
}

// A rack of spears thrust out of the floor or the ceiling.
Scene Spears(float extent, bool down) {
    Scene s;
    const Frame base = down ? At(0, 64, 0).Turned(0, 180) : At(0, 0, 0);
    for (int i = 0; i < 5; ++i) {
        const float x = -10 + 5.0f * i, z = (i % 2) * 6.0f - 3;
        // The factor cycles through 0.8, 0.9 and 1, which makes the rack uneven: at full extent
        // the lengths are 38, 42, 46, 38 and 42.
        const float length = 6 + 40 * extent * (0.8f + 0.1f * (i % 3));
        s.Taper(base.Moved({x, -2, z}), 1.2f, length, 0.9f, Mat(RampId::kBrown, 6));
        // The shaft starts at -2, so it ends at length - 2, exactly where the point begins. Change
        // both offsets together or a gap opens.
        s.Taper(base.Moved({x, length - 2, z}), 1.8f, 6, 0, Mat(RampId::kSteel, 2));
    }
    return s;
}

// y lifts the boulder for the drop and sink lowers it by up to 40. The drop row passes 60 * (n - 1
// - f) / n, so a four-frame run gives 45, 30, 15 and 0, landing on its last frame.
Scene Boulder(float spin, float y, float sink) {
    Scene s;
    const Frame rock = At(0, 24 + y - 40 * sink, 0).Turned(2, spin);
    s.Ball(rock, {24, 23, 22}, Mat(RampId::kTan, 7));
    for (int i = 0; i < 5; ++i) {
        // Five lumps sit 72 degrees apart round the rolling axis, alternately 4 units to either
        // side. They make the roll visible, since a plain ball would look nearly the same at any
        // spin.
        s.Ball(rock.Turned(2, 72.0f * i).Moved({0, 19, (i % 2) * 8.0f - 4}), {6, 5, 6},
               Mat(RampId::kTan, 10));
    }
    return s;
}

Scene Spring(float squash) {
    Scene s;
    s.Taper(At(0, 0, 0), 12, 2, 1, kDarkMetal);
    const int coils = 4;
    // The height shrinks from 14 to 5 as squash goes from 0 to 1. The coils are spaced by height,
    // at 3, 6.5, 10 and 13.5 when relaxed, so they close up together and stay under the top plate
    // at height + 3.
    const float height = 14 - 9 * squash;
    for (int i = 0; i < coils; ++i) {
        s.Ball(At(0, 3 + height * i / coils, 0), {9, 1.3f, 9}, Mat(RampId::kSteel, 2 + i % 2));
    }
    s.Taper(At(0, height + 3, 0), 12, 2.5f, 1, Mat(RampId::kRed, 5));
    return s;
}

Scene FireJet(float height, int flicker, bool down) {
    Scene s;
    const Frame base = down ? At(0, 64, 0).Turned(0, 180) : At(0, 0, 0);
    s.Taper(base.Moved({0, -1, 0}), 8, 3, 1, kDarkMetal);
    // With no flame the nozzle alone is drawn. The table drives height with a half sine over n - 1
    // steps, so the jet starts from nothing, peaks midway and dies down. Such runs need at least
    // two frames, because n - 1 is the divisor.
    if (height <= 0) return s;
    const float h = 60 * height;
    for (int i = 0; i < 5; ++i) {
        const float t = i / 4.0f;
        // The offset cycles through -2, 0 and 2 and shifts by one ball per frame, so the flame
        // appears to writhe. It depends on the frame number alone, so the output is repeatable.
        const float wobble = ((flicker + i) % 3 - 1) * 2.0f;
        // Going up the jet, t runs from 0 to 1 and the balls narrow from 7 to 3. Their vertical
        // radius grows with h, which helps them overlap in a tall flame.
        s.Ball(base.Moved({wobble, h * t + 4, -wobble}), {7 - 4 * t, h / 6 + 2, 7 - 4 * t},
               Mat(RampId::kBright, 7 + 2 * i - (flicker % 2), true));
    }
    return s;
}

Scene PushColumn(bool seenFromBelow) {
    Scene s;
    s.Taper(At(0, 0, 0), 14, 64, 1, Mat(RampId::kBrick, 5));
    // The collar is 6 high. Starting at 58 it ends flush with the 64-high shaft, and starting at
    // 60 it stands 2 above it.
    s.Taper(At(0, seenFromBelow ? 60 : 58, 0), 16, 6, 1, Mat(RampId::kBrick, 8));
    return s;
}

using SceneFn = Scene (*)(int frame, int frames);

// One row ties a sprite symbol to the function that builds its scene and to the way it is viewed.
// The scene functions are lambdas without captures, so they convert to plain function pointers and
// the table can be constexpr.
struct MachineRun {
    const char* symbol;
    SceneFn scene;
    int viewStep;  // frames of a numbered run that are views: 16 for the robot guard
    // A scale above 1 also marks the row as a portrait, which MachinePainter gives a larger
    // picture and a different default turn.
    float scale = 1;
    bool clip = false;
    float pitch = 6;  // the viewer's eye above (or below) the thing
};

// clang-format off
constexpr MachineRun kMachines[] = {
    {"SPR_ROBOGRD", [](int, int) { return RobotGuard(0); }, 16},
    {"SPR_ROBOGRD10", [](int, int) { return RobotGuard(0); }, 16},
    {"ROBOGRDDIE1", [](int f, int n) { return RobotGuard((f + 1.0f) / (n + 1)); }, 0},
    {"SPR_ROBOGRD_DEAD", [](int, int) { return RobotGuard(1); }, 0},
    {"SPR_NME_HEAD1", [](int, int) { return NmeHead(false, false); }, 0},
    {"SPR_NME_HEAD2", [](int, int) { return NmeHead(true, false); }, 0},
    {"SPR_NME_HEAD1ATTACK", [](int, int) { return NmeHead(false, true); }, 0},
    {"SPR_NME_HEAD2ATTACK", [](int, int) { return NmeHead(true, true); }, 0},
    {"SPR_NME_BODY", [](int f, int) { return NmeBody(f); }, 0},
    {"SPR_NME_WHEELS", [](int, int) { return NmeWheels(false); }, 0},
    {"SPR_NME_WHEELTURN", [](int, int) { return NmeWheels(true); }, 0},
    {"SPR_ZODA_STAND", [](int, int) { return Zodavure(0, 0, 0); }, 0},
    {"SPR_ZODA_CHASE", [](int, int) { return Zodavure(0.3f, 0, 0); }, 0},
    {"SPR_ZODA_SHOOT", [](int f, int n) { return Zodavure(std::sin(kPi * f / (n - 1)), 2.0f + (f % 4), 0); }, 0},
    {"SPR_ZODA_DEFEND", [](int, int) { return Zodavure(1, 8, 0); }, 0},
    {"SPR_ZODA_OOC", [](int f, int) { return Zodavure((f % 2) * 0.8f, 0, 0.15f * f); }, 0},
    {"SPR_ZODA_DIE", [](int f, int) { return Zodavure(0.5f, 0, 0.5f + 0.4f * f); }, 0},
    {"SPR_ZODA_DEAD", [](int f, int) { return Zodavure(0.2f * f, 0, 1); }, 0},
    {"SPR_DEAD_ZODAVURE", [](int, int) { return Zodavure(0.6f, 0, 0); }, 0, 1.9f},
    {"SPR_DEAD_NME", [](int, int) {
        // The three parts are modelled round the same origin at their final heights, so they can
        // be appended without any offset.
        Scene s = NmeWheels(false);
        s.Append(NmeBody(0));
        s.Append(NmeHead(false, false));
        return s; }, 0, 1.9f},
    {"SPR_GUN", [](int, int) { return GunEmplacement(1, false, 0); }, 0},
    {"SPR_GUN_FIRE", [](int, int) { return GunEmplacement(1, true, 0); }, 0},
    {"SPR_GUN_RISE", [](int f, int n) { return GunEmplacement((f + 1.0f) / (n + 1), false, 0); }, 0},
    {"SPR_GUN_DEAD", [](int f, int) { return GunEmplacement(1 - 0.4f * f, false, 1); }, 0},
    {"SPR_FOURWAYGUN", [](int f, int) {
        Scene s;
        s.Taper(At(0, 0, 0), 8, 30, 0.8f, kDarkMetal);
        for (int i = 0; i < 4; ++i) {
            // Four barrels are set 90 degrees apart about the vertical. Frame 0 is the gun at
            // rest, and later frames add a flash at every muzzle, its shade moving on with the
            // frame number.
            const Frame g = At(0, 30, 0).Turned(1, 90.0f * i);
            s.Box(g.Moved({7, 0, 0}), {6, 1.8f, 1.8f}, kMetal);
            if (f > 0) s.Ball(g.Moved({14, 0, 0}), {3, 3, 3}, Mat(RampId::kBright, 6 + f, true));
        }
        s.Ball(At(0, 31, 0), {7, 5, 7}, Mat(RampId::kOlive, 6));
        return s; }, 0},
    {"SPR_WALLOP", [](int, int) { return Wallop(); }, 16},
    {"SPR_SPINBLADE_UP", [](int f, int n) { return Blade(std::min(1.0f, 3.0f * f / n), f * 40.0f, false); }, 0},
    {"SPR_SPINBLADE_DOWN", [](int f, int n) { return Blade(std::min(1.0f, 3.0f * f / n), f * 40.0f, true); }, 0},
    {"SPR_BLADE_UP", [](int f, int n) { return Blade(std::sin(kPi * f / (n - 1)), f * 30.0f, false); }, 0, 1, true},
    {"SPR_BLADE_DOWN", [](int f, int n) { return Blade(std::sin(kPi * f / (n - 1)), f * 30.0f, true); }, 0},
    {"SPR_CRUSH_DOWN", [](int f, int n) { return Column((f + 1.0f) / n, true); }, 0},
    {"SPR_CRUSH_UP", [](int f, int n) { return Column((f + 1.0f) / n, false); }, 0},
    {"SPR_BOULDER_ROLL", [](int f, int) { return Boulder(45.0f * f, 0, 0); }, 0},
    {"SPR_BOULDER_DROP", [](int f, int n) { return Boulder(20.0f * f, 60.0f * (n - 1 - f) / n, 0); }, 0, 1, true},
    {"SPR_BOULDER_SINK", [](int f, int n) { return Boulder(0, 0, (f + 1.0f) / n); }, 0, 1, true},
    {"SPR_SPEAR_UP", [](int f, int) { return Spears(f < 6 ? (f + 1) / 6.0f : 1, false); }, 0, 1, true},
    {"SPR_SPEAR_UP10", [](int f, int) { return Spears(f < 3 ? 1 : (6 - f) / 4.0f, false); }, 0, 1, true},
    {"SPR_SPEAR_DOWN", [](int f, int) { return Spears(f < 6 ? (f + 1) / 6.0f : 1, true); }, 0},
    {"SPR_SPEAR_DOWN10", [](int f, int) { return Spears(f < 3 ? 1 : (6 - f) / 4.0f, true); }, 0},
    {"SPR_SPRING", [](int f, int) { return Spring(f == 1 || f == 2 ? 1.0f : f > 2 ? 0.4f : 0); }, 0},
    {"SPR_FIREJET_UP", [](int f, int n) { return FireJet(std::sin(kPi * f / (n - 1)), f, false); }, 0},
    {"SPR_FIREJET_DOWN", [](int f, int n) { return FireJet(std::sin(kPi * f / (n - 1)), f, true); }, 0},
    {"SPR_PUSHCOLUMN1", [](int, int) { return PushColumn(false); }, 0},
    {"SPR_PUSHCOLUMN1_ABOVE", [](int, int) { return PushColumn(true); }, 0, 1, false, 40},
};
// clang-format on

}  // namespace

// Looks the run's symbol up in kMachines and returns a painter that builds and renders one frame
// and view on demand. A symbol that is not in the table gives an empty Painter.
Painter MachinePainter(const SpriteRun& run) {
    // The string_view makes the comparison below go by characters, where two char pointers would
    // be compared by address.
    const std::string_view symbol = run.symbol;
    for (const MachineRun& m : kMachines) {
        if (symbol != m.symbol) continue;
        const int frames = run.frames, views = run.views;
        // A numbered run of views continues the previous run's: ROBGRD10 is view 9.
        const int viewBase = symbol == "SPR_ROBOGRD10" ? 9 : 0;
        const bool portrait = m.scale > 1;
        // Everything is captured by value, so the painter does not depend on run after this
        // function returns.
        return [m, frames, views, viewBase, portrait](int f, int v) {
            // The first matching case wins. With a viewStep the frame number itself selects the
            // view, so frame 2 of SPR_ROBOGRD10 is view 11 of 16. Otherwise a run with several
            // views is turned by v, and a single view gets a fixed three-quarter angle, turned the
            // opposite way for portraits.
            const float turn = m.viewStep  ? ViewTurn(viewBase + f + v, m.viewStep)
                               : views > 1 ? ViewTurn(v, views)
                               : portrait  ? 20.0f
                                           : -20.0f;
            // When the frames of a run are really views, the scene is given frame 0 so that the
            // pose stays the same while the turn changes.
            return RenderScene(m.scene(m.viewStep && views == 1 ? 0 : f, frames), {turn, m.pitch},
                               portrait ? 128 : 64, m.scale, 0, m.clip);
        };
    }
    return {};
}

}  // namespace zorv::mkdata
