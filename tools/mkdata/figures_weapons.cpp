// The weapons in the player's hands, seen from the eye: each a small model with the hand and
// sleeve that hold it, in 128-pixel frames whose bottom is the bottom of the view.
#include <cmath>
#include <string_view>

#include "figures.h"

namespace zorv::mkdata {
namespace {

// Looks up a weapon run's symbol and returns a painter that builds the model for the requested
// frame and renders it. The scene functions place the weapon first and then run a forearm up to
// its grip, so the hands follow the kick or swing. They share one drawing scale and frame size,
// and a table entry may change the viewing turn. The view number is ignored, since a held weapon
// is seen from one side.
constexpr float kPi = 3.14159265f;

constexpr Material kGun = Mat(RampId::kSteel, 6);
constexpr Material kGrip = Mat(RampId::kBrown, 7);
constexpr Material kFlash = Mat(RampId::kBright, 8, true);

// Who holds the weapon: the sleeve and the skin differ by character.
struct Hands {
    Material sleeve, skin;
    // Thickens the arm and fist without changing the arm's length.
    float size;
};
constexpr Hands kPlainHands{Mat(RampId::kGreen, 6), Mat(RampId::kSkin, 3), 1};
constexpr Hands kSlimHands{Mat(RampId::kGreen, 4), Mat(RampId::kSkin, 2), 0.85f};
constexpr Hands kBigHands{Mat(RampId::kGreen, 8), Mat(RampId::kBrown, 4), 1.2f};

// A forearm rising from the bottom of the view to the grip at `hand`, with a cuff and a fist.
void AddArm(Scene& s, const Hands& h, Vec3 hand) {
    const Vec3 wrist = hand + Vec3{-3, -2.5f, 0};
    // The elbow is at -4 whatever the hand's height, below the bottom of the view, so the sleeve
    // runs out of the picture without a visible end. The factor on z spreads the elbows outward
    // from the middle.
    const Vec3 elbow{hand.x - 12, -4, hand.z * 1.2f};
    s.Limb(elbow, wrist, 4.2f * h.size, 0.75f, h.sleeve);
    // The cuff is three shades along from the sleeve on the same ramp, so a sleeve shade needs
    // that much room after it.
    s.Limb(wrist + Vec3{-1.5f, -1.2f, 0}, wrist, 3.4f * h.size, 1,
           Mat(h.sleeve.ramp, h.sleeve.shade + 3));
    s.Ball(At(hand.x, hand.y, hand.z), {3.6f * h.size, 3 * h.size, 3 * h.size}, h.skin);
}

// One pistol held out at side z; `frame` 0 rests, 1 fires, 2 recoils.
Scene Pistol(const Hands& h, float z, int frame) {
    Scene s;
    // The muzzle rises 3 degrees with the shot and 8 in the frame after it, so the strongest kick
    // follows the flash.
    const float kick = frame == 2 ? 8 : frame == 1 ? 3 : 0;
    const Frame gun = At(6, 26, z).Turned(2, kick);
    s.Box(gun.Moved({6, 2, 0}), {8, 1.8f, 1.3f}, kGun);
    s.Box(gun.Moved({0, -2, 0}), {2, 4, 1.2f}, kGrip);
    if (frame == 1) s.Ball(gun.Moved({16, 2, 0}), {5, 4, 4}, kFlash);
    // Placed through the tilted gun frame, so the fist stays on the grip during recoil.
    AddArm(s, h, gun.ToWorld({0, -3, 0}));
    return s;
}

Scene SubMachineGun(int frame) {
    Scene s;
    // The shot tilts the gun by 3 degrees; the next frame levels it but lifts it by 1.5.
    const Frame gun = At(4, 24 + (frame == 2 ? 1.5f : 0), -4).Turned(2, frame == 1 ? 3 : 0);
    s.Box(gun.Moved({6, 2, 0}), {12, 2.2f, 1.6f}, Mat(RampId::kSteel, 8));
    s.Box(gun.Moved({4, -3, 0}), {1.2f, 4, 1}, kGun);
    s.Box(gun.Moved({-3, -2, 0}), {2, 3.5f, 1.3f}, kGrip);
    if (frame == 1) s.Ball(gun.Moved({20, 2, 0}), {5, 4, 4}, kFlash);
    AddArm(s, kPlainHands, gun.ToWorld({-3, -4, 0}));
    AddArm(s, kPlainHands, gun.ToWorld({5, -4, 6}));
    return s;
}

// A shoulder launcher in its own colour; frame 1 fires, 2 and 3 recoil and settle.
Scene Launcher(Material body, int frame, float bore) {
    Scene s;
    // The launcher slides straight back along x by this amount instead of tilting. Parts placed
    // outside the tube's frame have to subtract it themselves, or they would come apart from the
    // tube.
    const float kick = frame == 1 ? 2 : frame == 2 ? 5 : frame == 3 ? 2 : 0;
    const Frame tube = At(-kick, 30, -6).Turned(2, -90);
    s.Taper(tube.Moved({0, -14, 0}), bore, 30, 1, body);
    s.Taper(tube.Moved({0, 14, 0}), bore + 1, 3, 1, Mat(RampId::kSteel, 8));
    // The sight is placed from the bore, so it stays outside a wider tube: a bore of 4 puts it at
    // z = -11.
    s.Box(At(-kick + 2, 27, -6 - bore - 1), {3, 2, 1}, kGun);
    if (frame == 1) s.Ball(At(-kick + 20, 30, -6), {6, 5, 5}, kFlash);
    AddArm(s, kPlainHands, {-kick + 2, 24, -7});
    AddArm(s, kPlainHands, {-kick + 10, 25, 2});
    return s;
}

Scene Knife(int frame) {
    Scene s;
    // Cutting at the net: the blade sweeps from side to side.
    const float a = frame == 0 ? 0 : std::sin(frame * kPi / 2.5f) * 50;
    const Frame grip = At(8, 24, -6 + a / 10).Turned(1, a).Turned(2, -20);
    s.Box(grip, {2.5f, 1.5f, 1.5f}, kGrip);
    s.Box(grip.Moved({2.5f, 0, 0}), {0.6f, 2.5f, 2}, kGun);
    s.Taper(grip.Moved({3, 0, 0}).Turned(2, -90), 2, 14, 0, Mat(RampId::kSteel, 1));
    AddArm(s, kPlainHands, grip.origin);
    return s;
}

Scene GodHand(int frame) {
    Scene s;
    const float t = frame / 7.0f;
    AddArm(s, {Mat(RampId::kBright, 0, true), Mat(RampId::kBright, 0, true), 1.1f}, {10, 26, -3});
    // Swells from 3 to nearly 10 about the middle and returns to 3 at frame 7. The shade below
    // alternates between two values, so the ball flickers.
    const float r = 3 + 7 * std::sin(kPi * t);
    s.Ball(At(16, 28, -3), {r, r, r}, Mat(RampId::kBright, 1 + frame % 2, true));
    return s;
}

Scene Kes(int frame) {
    Scene s;
    const float t = frame / 5.0f;
    s.Limb({-6, 4, -6}, {12, 34, -6}, 1.4f, 1, Mat(RampId::kBrown, 4));
    // Grows evenly from 3 at frame 0 to 8 at frame 5.
    const float r = 3 + 5 * t;
    s.Ball(At(13, 36, -6), {r, r, r}, Mat(RampId::kPurple, 2));
    s.Ball(At(14, 37, -6), {r * 0.5f, r * 0.5f, r * 0.5f}, Mat(RampId::kBright, 5, true));
    AddArm(s, kPlainHands, {4, 22, -6});
    return s;
}

Scene BatSwing(int frame) {
    Scene s;
    // From over the right shoulder across to the left.
    const float a = 70 - 28.0f * frame;
    const Frame grip = At(4, 20, -8 + 2.0f * frame).Turned(1, a).Turned(2, -35 - 8.0f * frame);
    s.Taper(grip, 1.3f, 30, 2.2f, Mat(RampId::kBrown, 3));
    AddArm(s, kPlainHands, grip.origin);
    return s;
}

// The dog's own snout and paws: sniffing, licking, and the paw's swipe.
Scene Dog(int frame) {
    Scene s;
    const Material fur = Mat(RampId::kBrown, 5);
    // One function serves three runs in blocks of four frames. The table adds 4 or 8 to reach the
    // later blocks, so a run longer than four would spill into the next movement.
    const int kind = frame / 4, f = frame % 4;
    s.Ball(At(8, 12 + (kind == 0 ? f : 0), 0), {12, 6, 8}, fur);
    s.Ball(At(19, 13 + (kind == 0 ? f : 0), 0), {3, 2.5f, 3}, Mat(RampId::kSlate, 0));
    if (kind == 1) s.Ball(At(20, 9 + f, 0), {3, 1, 2 + 0.3f * f}, Mat(RampId::kRed, 3));
    if (kind == 2) {
        // The paw goes out and back within the run: 0, about 10.4, 10.4 and 0.
        const float reach = std::sin(f * kPi / 3) * 12;
        s.Limb({-4, 2, -10}, {10 + reach, 20 + reach * 0.5f, -8}, 3, 0.9f, fur);
        s.Ball(At(11 + reach, 21 + reach * 0.5f, -8), {3.5f, 2.5f, 3.5f}, Mat(RampId::kBrown, 8));
    }
    return s;
}

using SceneFn = Scene (*)(int frame);

struct HandRun {
    const char* symbol;
    SceneFn scene;
    // The left-hand pistols use 200 instead, the same 20 degrees to the other side of 180.
    float turn = 160;
};

// clang-format off
constexpr HandRun kHands[] = {
    {"SPR_KNIFE", Knife},
    {"SPR_PISTOL_BM", [](int f) { return Pistol(kBigHands, -4, f); }},
    {"SPR_RPISTOL_BM", [](int f) { return Pistol(kBigHands, -2, f); }},
    {"SPR_LPISTOL_BM", [](int f) { return Pistol(kBigHands, 2, f); }, 200},
    {"SPR_PISTOL_M", [](int f) { return Pistol(kPlainHands, -4, f); }},
    {"SPR_RPISTOL_M", [](int f) { return Pistol(kPlainHands, -2, f); }},
    {"SPR_LPISTOL_M", [](int f) { return Pistol(kPlainHands, 2, f); }, 200},
    {"SPR_PISTOL_F", [](int f) { return Pistol(kSlimHands, -4, f); }},
    {"SPR_RPISTOL_F", [](int f) { return Pistol(kSlimHands, -2, f); }},
    {"SPR_LPISTOL_F", [](int f) { return Pistol(kSlimHands, 2, f); }, 200},
    {"SPR_HAND_MP40", SubMachineGun},
    {"SPR_HAND_BAZOOKA", [](int f) { return Launcher(Mat(RampId::kOlive, 5), f, 4); }},
    {"SPR_HAND_HEATSEEK", [](int f) { return Launcher(Mat(RampId::kBlue, 5), f, 3.6f); }},
    {"SPR_HAND_DRUNK", [](int f) { return Launcher(Mat(RampId::kTeal, 5), f, 3.2f); }},
    {"SPR_HAND_FIREBOMB", [](int f) { return Launcher(Mat(RampId::kRed, 5), f, 4.4f); }},
    {"SPR_HAND_FIREWALL", [](int f) { return Launcher(Mat(RampId::kOrange, 5), f, 4.8f); }},
    {"SPR_HAND_GODHAND", GodHand},
    {"SPR_HAND_SPLIT", [](int f) { return Launcher(Mat(RampId::kPurple, 5), f, 3.8f); }},
    {"SPR_HAND_KES", Kes},
    {"SPR_HAND_BAT", BatSwing},
    {"SPR_HAND_DOGNOSE", [](int f) { return Dog(f); }},
    {"SPR_HAND_DOGLICK", [](int f) { return Dog(4 + f); }},
    {"SPR_HAND_DOGPAW", [](int f) { return Dog(8 + f); }},
};
// clang-format on

}  // namespace

Painter WeaponPainter(const SpriteRun& run) {
    const std::string_view symbol = run.symbol;
    for (const HandRun& hand : kHands) {
        if (symbol != hand.symbol) continue;
        // Captures a copy of the entry. The final argument clips at the floor, which cuts off the
        // part of the sleeve below the view.
        return [hand](int f, int) {
            return RenderScene(hand.scene(f), {hand.turn, 28}, 128, 3.4f, 0, true);
        };
    }
    return {};
}

}  // namespace zorv::mkdata
