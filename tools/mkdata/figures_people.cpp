// People: the walking enemies, the player characters, the two human bosses and the dog. Each
// kind is a look (build, colours, headgear, what it carries) and each action a pose for each of
// its frames; the same puppet draws every view.
#include <cmath>
#include <string>

#include "figures.h"

namespace zorv::mkdata {
namespace {

// Turns a sprite run's symbol into a painter that builds a puppet from simple solids and renders
// it for one frame and view. PeoplePainter handles the dog, the snake and the portraits first,
// then splits other symbols at the last underscore into a look and an action. When the painter
// runs, the action's function fills a fresh Pose and Extras, Humanoid turns them into a Scene, and
// RenderScene draws that. Painters keep pointers into the look table, which has static storage, so
// they stay valid. In figure space x points forward, y up and z sideways.
enum class Gear : uint8_t { kNone, kRifle, kPistol, kHeavyGun, kBolo, kLauncher };
enum class Hat : uint8_t { kHelmet, kCap, kBeret, kHood, kBare, kVisor, kHair, kCrown };

constexpr Material kSkin = Mat(RampId::kSkin, 3);
constexpr Material kBoots = Mat(RampId::kSlate, 1);
constexpr Material kGun = Mat(RampId::kSteel, 7);
constexpr Material kEyes = Mat(RampId::kSlate, 4);
constexpr Material kBlood = Mat(RampId::kRed, 6);
constexpr Material kFlash = Mat(RampId::kBright, 7, true);

// The table rows are positional, so a new field belongs at the end with a default. Otherwise the
// later values in the rows shift. PLAYER2 has to spell out its three flags just to reach the skin.
struct Look {
    const char* family;  // the run symbols' family: SPR_<family>_<action>
    Build build;
    // These colours serve more than their names say: trousers also paints the cape, hat paints the
    // armour plate and the whole hood, and trim paints the belt, cap peak, visor strip and crown
    // badge.
    Material coat, trousers, hat, trim;
    Hat head;
    Gear gear;
    bool robe = false;
    bool cape = false;
    bool armour = false;
    Material skin = kSkin;
};

constexpr Build kGuard{};
constexpr Build kBig{.scale = 1.12f, .shoulders = 9.5f, .limb = 3.2f};
constexpr Build kSlim{.scale = 0.97f, .shoulders = 7, .hips = 4.2f, .limb = 2.3f};
// A scale above 1.2 also makes PaintPerson and PaintPortrait pick their smaller drawing scale, so
// the enlarged figure takes less room in its frame.
constexpr Build kBoss{.scale = 1.3f, .shoulders = 9.5f, .limb = 3.2f, .headSize = 5.2f};

// clang-format off
constexpr Look kLooks[] = {
    {"LOWGRD", kGuard, Mat(RampId::kOlive, 5), Mat(RampId::kOlive, 8), Mat(RampId::kOlive, 7), Mat(RampId::kBrown, 6), Hat::kHelmet, Gear::kRifle},
    {"ALTLOWGRD", kGuard, Mat(RampId::kTan, 5), Mat(RampId::kBrown, 7), Mat(RampId::kBrown, 5), Mat(RampId::kRed, 5), Hat::kCap, Gear::kRifle},
    {"HIGHGRD", kBig, Mat(RampId::kSteel, 5), Mat(RampId::kSteel, 8), Mat(RampId::kSteel, 4), Mat(RampId::kGold, 4), Hat::kHelmet, Gear::kHeavyGun, false, false, true},
    {"ALTHIGHGRD", kBig, Mat(RampId::kBlue, 6), Mat(RampId::kSlate, 1), Mat(RampId::kBlue, 4), Mat(RampId::kGold, 4), Hat::kHelmet, Gear::kHeavyGun, false, false, true},
    {"OP", kGuard, Mat(RampId::kSlate, 0), Mat(RampId::kSlate, 2), Mat(RampId::kRed, 5), Mat(RampId::kRed, 4), Hat::kBeret, Gear::kBolo},
    {"ALTOP", kGuard, Mat(RampId::kTeal, 7), Mat(RampId::kSlate, 1), Mat(RampId::kTeal, 4), Mat(RampId::kGold, 4), Hat::kBeret, Gear::kBolo},
    {"STRIKE", kSlim, Mat(RampId::kSlate, 0), Mat(RampId::kSlate, 1), Mat(RampId::kSlate, 0), Mat(RampId::kOrange, 2), Hat::kVisor, Gear::kPistol},
    {"ALTSTRIKE", kSlim, Mat(RampId::kPurple, 8), Mat(RampId::kSlate, 1), Mat(RampId::kPurple, 9), Mat(RampId::kTeal, 2), Hat::kVisor, Gear::kPistol},
    {"BLITZ", kSlim, Mat(RampId::kGold, 4), Mat(RampId::kBrown, 8), Mat(RampId::kGold, 3), Mat(RampId::kBlue, 4), Hat::kCap, Gear::kPistol},
    {"ALTBLITZ", kSlim, Mat(RampId::kOrange, 4), Mat(RampId::kSlate, 2), Mat(RampId::kOrange, 3), Mat(RampId::kSteel, 3), Hat::kBare, Gear::kPistol},
    {"ENFORCER", kBig, Mat(RampId::kRed, 6), Mat(RampId::kSlate, 2), Mat(RampId::kRed, 4), Mat(RampId::kGold, 3), Hat::kVisor, Gear::kRifle, false, false, true},
    {"DMONK", kGuard, Mat(RampId::kSlate, 1), Mat(RampId::kSlate, 1), Mat(RampId::kSlate, 0), Mat(RampId::kPurple, 4), Hat::kHood, Gear::kNone, true},
    {"FIREMONK", kGuard, Mat(RampId::kRed, 8), Mat(RampId::kRed, 9), Mat(RampId::kRed, 7), Mat(RampId::kGold, 3), Hat::kHood, Gear::kNone, true},
    {"ALTFIREMONK", kGuard, Mat(RampId::kOrange, 6), Mat(RampId::kBrown, 8), Mat(RampId::kOrange, 5), Mat(RampId::kSlate, 1), Hat::kHood, Gear::kNone, true},
    {"DIRIDA", kBoss, Mat(RampId::kGrey, 2), Mat(RampId::kGrey, 5), Mat(RampId::kGrey, 2), Mat(RampId::kGold, 2), Hat::kCrown, Gear::kHeavyGun, false, true, true},
    {"DARKMONK", kBoss, Mat(RampId::kTeal, 10), Mat(RampId::kSlate, 1), Mat(RampId::kTeal, 9), Mat(RampId::kBright, 4, true), Hat::kHood, Gear::kNone, true, true},
    // The five player characters wear the uniform ramp, recoloured for each player.
    {"PLAYER0", kGuard, Mat(RampId::kGreen, 5), Mat(RampId::kGreen, 9), Mat(RampId::kBrown, 6), Mat(RampId::kSteel, 4), Hat::kHair, Gear::kRifle},
    {"PLAYER1", kSlim, Mat(RampId::kGreen, 4), Mat(RampId::kGreen, 8), Mat(RampId::kGold, 4), Mat(RampId::kSteel, 4), Hat::kHair, Gear::kPistol},
    {"PLAYER2", kBig, Mat(RampId::kGreen, 6), Mat(RampId::kGreen, 10), Mat(RampId::kSlate, 1), Mat(RampId::kSteel, 4), Hat::kBare, Gear::kHeavyGun, false, false, true, Mat(RampId::kBrown, 4)},
    {"PLAYER3", kSlim, Mat(RampId::kGreen, 4), Mat(RampId::kGreen, 9), Mat(RampId::kRed, 7), Mat(RampId::kSteel, 4), Hat::kHair, Gear::kPistol},
    {"PLAYER4", kGuard, Mat(RampId::kGreen, 5), Mat(RampId::kGreen, 9), Mat(RampId::kGreen, 7), Mat(RampId::kSteel, 4), Hat::kCap, Gear::kRifle},
};
// clang-format on

// What a frame shows beside the pose.
struct Extras {
    // Shows up only with a launcher or with a held gun that has a barrel length. A bolo carrier or
    // an empty-handed look draws nothing for it.
    bool flash = false;
    float blood = 0;    // 0 none, up to 1 a wide pool
    // Humanoid draws the pool from this flag alone, with a minimum size even at blood 0, so
    // clearing the blood means clearing this too.
    bool pool = false;  // lying in it
    // In scene units, not multiplied by the build's scale. Zero means no ball.
    float glow = 0;     // a spell between the hands: its radius
    Material glowColour = Mat(RampId::kBright, 3, true);
    // Ignored when launcher is set, since AddGear draws the tube before it looks at this.
    bool holding = true;    // the weapon is in hand
    bool clip = false;      // sinking through the floor
    float tumble = 0;       // the whole figure turned about its middle, to its left
    bool launcher = false;  // a missile launcher on the shoulder instead of the gun
};

// The resting pose that most actions start from and then adjust. It assigns a whole Pose, so an
// action must call it before setting its own angles.
Pose StandPose() {
    Pose p;
    p.armSwingR = 30;
    p.elbowR = 55;
    p.armSwingL = 38;
    p.elbowL = 60;
    p.armSpreadL = 2;
    return p;
}

// Four-step cycle: stride, pass, opposite stride, pass. The frame indexes the arrays directly and
// must be 0 to 3, which Walk ensures with a remainder.
Pose WalkPose(int frame) {
    static constexpr float kLeg[] = {26, 0, -26, 0};
    static constexpr float kLift[] = {0, 1, 0, -1};
    Pose p = StandPose();
    p.legSwingL = kLeg[frame];
    p.legSwingR = -kLeg[frame];
    // The lifted leg bends to 45, the trailing leg to 15 and the leading or standing leg to 6. In
    // frame 0 the left leg leads at 26 with knee 6, while the right trails at -26 with knee 15.
    p.kneeL = kLift[frame] > 0 ? 45 : kLeg[frame] < 0 ? 15 : 6;
    p.kneeR = kLift[frame] < 0 ? 45 : kLeg[frame] > 0 ? 15 : 6;
    // The body rides higher as the legs pass under it and sinks when they are spread, which gives
    // the walk its bob.
    p.height = kLift[frame] != 0 ? 0.5f : -1.0f;
    // The left arm swings against the left leg: 38 - 7.8 = 30.2 in frame 0 and 45.8 in frame 2.
    // The right arm stays put because it carries the weapon.
    p.armSwingL += -kLeg[frame] * 0.3f;
    p.lean = 4;
    return p;
}

// Blends the arms from rest at raise 0 to a levelled weapon at raise 1, where the right arm
// reaches swing 85 and elbow 5. The left arm comes inward to support the gun.
Pose AimPose(float raise) {
    Pose p = StandPose();
    p.armSwingR = 30 + 55 * raise;
    p.elbowR = 55 - 50 * raise;
    p.armSwingL = 38 + 45 * raise;
    p.elbowL = 60 - 30 * raise;
    p.armSpreadL = -12 * raise;
    p.twist = 8 * raise;
    return p;
}

// Falls backwards as t goes from 0 to 1, ending almost flat at a lean of -88. The side, 1 or -1,
// picks which way the body rolls, by up to 10 degrees.
Pose FallPose(float t, float side) {
    Pose p;
    p.lean = -88 * t;
    p.roll = side * 10 * t;
    p.forward = 4 * t;
    // A dip that is zero at both ends and deepest halfway: at t = 0.5 it is -6 * 0.5 * 0.5 * 4 =
    // -6. The knees below follow the same rhythm, from 8 up to 48 and back.
    p.height = -6 * t * (1 - t) * 4;
    p.kneeL = p.kneeR = 40 * std::sin(3.1416f * t) + 8;
    p.armSwingL = 60 + 90 * t;
    p.armSwingR = 40 + 120 * t;
    p.armSpreadL = p.armSpreadR = 20 + 30 * t;
    p.elbowL = p.elbowR = 30;
    p.nod = -20 * t;
    return p;
}

// Takes the end of the fall, so the body rests where FallPose left it, then replaces most limb
// angles. The variant shifts them a little, so that corpses differ.
Pose LyingPose(int variant) {
    Pose p = FallPose(1, 0);
    p.armSwingL = 150 + 10 * variant;
    p.armSwingR = 175 - 15 * variant;
    p.armSpreadL = 45;
    p.armSpreadR = 35 + 10 * variant;
    p.legSpreadL = 10;
    p.legSpreadR = 6 + 4 * variant;
    p.kneeL = 10 + 8 * variant;
    p.kneeR = 4;
    p.nod = -10;
    return p;
}

// Depth 0 leaves the standing pose and 1 is a full squat. Height, hips and knees scale together,
// so the body sinks as the legs fold: 0.8 gives a height of -12.8, thighs at 56 and knees at 104.
Pose CrouchPose(float depth) {
    Pose p = StandPose();
    p.height = -16 * depth;
    p.legSwingL = p.legSwingR = 70 * depth;
    p.kneeL = p.kneeR = 130 * depth;
    p.lean = 12 * depth;
    return p;
}

// The left leg keeps the crouch's bend with its foot forward. The right thigh is brought nearly
// upright and its shin folded back, so that knee carries the figure at the crouch's height.
Pose KneelPose() {
    Pose p = CrouchPose(0.8f);
    p.legSwingR = 10;
    p.kneeR = 95;
    p.lean = 0;
    return p;
}

// Builds the head upward from the neck joint. Sizes are fractions of the radius r, so hats and
// features fit a larger head, while small details scale with k alone.
void AddHead(Scene& s, const Look& look, const Frame& head, float k) {
    const float r = look.build.headSize * k;
    const Frame face = head.Moved({0, r + 1.2f * k, 0});
    // Under a hood the main ball is the cloth itself, so it takes the hat's colour. The face is
    // added as a separate ball.
    const Material skin = look.head == Hat::kHood ? look.hat : look.skin;
    s.Ball(face, {r * 0.95f, r * 1.1f, r * 0.9f}, skin);
    if (look.head == Hat::kHood) {
        // A face in the hood's shadow, its eyes glowing: which way it looks shows from afar.
        s.Ball(face.Moved({r * 0.35f, -0.2f * r, 0}), {r * 0.7f, r * 0.8f, r * 0.65f},
               Mat(RampId::kSlate, 3));
        for (const float z : {-0.35f, 0.35f}) {
            // A trim that glows colours the eyes; otherwise they get a common glowing shade.
            // DARKMONK is the hooded look whose trim glows.
            s.Ball(face.Moved({r * 0.95f, 0, z * r}), {0.9f * k, 0.7f * k, 0.8f * k},
                   look.trim.glows ? look.trim : Mat(RampId::kBright, 10, true));
        }
        // The narrowing cone gives the hood its peak. Returning here skips the ordinary eyes, the
        // nose and the hats.
        s.Taper(head.Moved({-r * 0.2f, r * 1.2f, 0}), r * 1.05f, r * 1.5f, 0.15f, look.hat);
        return;
    }
    for (const float z : {-0.38f, 0.38f}) {
        s.Ball(face.Moved({r * 0.85f, 0.15f * r, z * r}), {0.8f * k, 0.9f * k, 0.8f * k}, kEyes);
    }
    // The nose sticks out past the face, which helps to tell a front view from a back view.
    s.Ball(face.Moved({r * 0.95f, -0.2f * r, 0}), {0.8f * k, 1.0f * k, 0.7f * k}, look.skin);
    switch (look.head) {
        case Hat::kHelmet:
            s.Ball(face.Moved({-0.1f * r, 0.45f * r, 0}), {r * 1.08f, r * 0.75f, r * 1.02f},
                   look.hat);
            s.Box(face.Moved({0.1f * r, 0.2f * r, 0}), {r * 1.1f, 0.6f * k, r * 1.1f}, look.hat);
            break;
        case Hat::kCap:
            s.Ball(face.Moved({-0.05f * r, 0.55f * r, 0}), {r, r * 0.55f, r * 0.95f}, look.hat);
            s.Box(face.Moved({r * 0.9f, 0.45f * r, 0}), {r * 0.5f, 0.5f * k, r * 0.7f}, look.trim);
            break;
        case Hat::kBeret:
            s.Ball(face.Moved({-0.15f * r, 0.75f * r, 0.2f * r}), {r * 1.05f, r * 0.35f, r},
                   look.hat);
            break;
        case Hat::kVisor:
            s.Ball(face.Moved({-0.05f * r, 0.2f * r, 0}), {r * 1.05f, r * 1.12f, r * 0.98f},
                   look.hat);
            // The strip sits at eye height and reaches 0.8r + 0.35r = 1.15r, beyond the shell's
            // front at r. The trim is rebuilt with the glow set, so the strip shines even though
            // the trim on the belt does not.
            s.Box(face.Moved({r * 0.8f, 0.15f * r, 0}), {r * 0.35f, r * 0.28f, r * 0.8f},
                  Mat(look.trim.ramp, look.trim.shade, true));
            break;
        case Hat::kHair:
            // Set back by a quarter of the radius, the hair ends at 0.7r in front, behind the
            // face's 0.95r, so it covers the crown and nape without hiding the eyes.
            s.Ball(face.Moved({-0.25f * r, 0.3f * r, 0}), {r * 0.95f, r * 0.95f, r * 0.98f},
                   look.hat);
            break;
        case Hat::kCrown:
            s.Taper(face.Moved({0, 0.6f * r, 0}), r * 0.95f, r * 0.9f, 1.15f, look.hat);
            s.Box(face.Moved({r * 0.7f, 0.9f * r, 0}), {0.8f * k, r * 0.35f, r * 0.5f}, look.trim);
            break;
        case Hat::kBare:
        // A hood has already returned above; it is listed here so that the switch names each Hat
        // value.
        case Hat::kHood:
            break;
    }
}

// Draws what the figure carries. The launcher comes first and replaces the look's own gear,
// whether or not the weapon is held.
void AddGear(Scene& s, const Look& look, const Skeleton& j, const Extras& x, float k) {
    const Frame& chest = j[static_cast<int>(Joint::kChest)];
    if (x.launcher) {
        // A taper grows along its frame's y axis, so the quarter turn lays the tube forward. After
        // it, y offsets run along the barrel: the tube goes from -9 to 11, the muzzle ring starts
        // at 11 and the flash sits at 14.
        const Frame tube =
            chest.Moved({0, look.build.torso * k, -look.build.shoulders * k}).Turned(2, -90);
        s.Taper(tube.Moved({0, -9 * k, 0}), 2.4f * k, 20 * k, 1, kGun);
        s.Taper(tube.Moved({0, 11 * k, 0}), 2.8f * k, 2 * k, 1, Mat(RampId::kOlive, 7));
        if (x.flash) s.Ball(tube.Moved({0, 14 * k, 0}), {4 * k, 4 * k, 4 * k}, kFlash);
        return;
    }
    if (!x.holding || look.gear == Gear::kNone) return;
    const Frame& hand = j[static_cast<int>(Joint::kHandR)];
    // The gun takes its place from the hand but its direction from the chest. It therefore points
    // where the body faces, whatever the elbow does; the hand's own frame would tip the barrel
    // with the forearm.
    Frame grip = chest;
    grip.origin = hand.origin;
    // Also the distance to the muzzle. It stays 0 for gear without a barrel, which is what
    // suppresses the flash at the end.
    float length = 0;
    switch (look.gear) {
        case Gear::kRifle:
            length = 11 * k;
            s.Box(grip.Moved({length * 0.35f, 0.5f * k, 0}), {length * 0.6f, 1.1f * k, 0.9f * k},
                  kGun);
            s.Box(grip.Moved({-1.5f * k, -1.2f * k, 0}), {2.5f * k, 1.6f * k, 0.9f * k},
                  Mat(RampId::kBrown, 7));
            break;
        case Gear::kHeavyGun:
            length = 12 * k;
            s.Box(grip.Moved({length * 0.3f, 0.5f * k, 0}), {length * 0.6f, 2.2f * k, 1.8f * k},
                  Mat(RampId::kSteel, 9));
            s.Box(grip.Moved({length * 0.85f, 0.9f * k, 0}), {length * 0.25f, 0.9f * k, 0.9f * k},
                  kGun);
            break;
        case Gear::kPistol:
            length = 4 * k;
            s.Box(grip.Moved({length * 0.5f, 0.8f * k, 0}), {length * 0.55f, 0.9f * k, 0.7f * k},
                  kGun);
            break;
        case Gear::kBolo:
            // Held in the hand's own frame, unlike the guns, so it swings round with the arm
            // during a throw.
            s.Ball(hand.Moved({0, 3 * k, 0}), {1.6f * k, 1.6f * k, 1.6f * k},
                   Mat(RampId::kSteel, 4));
            break;
        case Gear::kLauncher:
        case Gear::kNone:
            break;
    }
    // The flash goes a tenth beyond the nominal length, which for a rifle is 11 * 1.1 = 12.1 times
    // k.
    if (x.flash && length > 0) {
        s.Ball(grip.Moved({length * 1.1f, 0.6f * k, 0}), {4 * k, 3.2f * k, 3.2f * k}, kFlash);
    }
}

// Assembles the figure from the posed joints. Build sizes are unscaled, so lengths taken from the
// build need the factor k, while joint positions are used as they come from the skeleton.
Scene Humanoid(const Look& look, const Pose& pose, const Extras& x) {
    Scene s;
    const Build& b = look.build;
    const float k = b.scale;
    const Skeleton j = PoseSkeleton(b, pose);
    // Hands out references into j, so they hold only while this function runs.
    const auto at = [&j](Joint joint) -> const Frame& { return j[static_cast<int>(joint)]; };
    // Legs, feet and, for the robed, the robe over them.
    const struct {
        Joint hip, knee, foot;
    } legs[] = {{Joint::kHipL, Joint::kKneeL, Joint::kFootL},
                {Joint::kHipR, Joint::kKneeR, Joint::kFootR}};
    for (const auto& leg : legs) {
        s.Limb(at(leg.hip).origin, at(leg.knee).origin, b.limb * 1.25f * k, 0.85f, look.trousers);
        s.Limb(at(leg.knee).origin, at(leg.foot).origin, b.limb * 1.05f * k, 0.8f, look.trousers);
        // The foot takes the pelvis's direction and the ankle's position, so the boot points the
        // way the body faces instead of following the shin.
        Frame foot = at(Joint::kPelvis);
        foot.origin = at(leg.foot).origin;
        s.Box(foot.Moved({1.6f * k, 0.6f * k, 0}), {3.2f * k, 1.3f * k, 1.8f * k}, kBoots);
    }
    const Frame& pelvis = at(Joint::kPelvis);
    if (look.robe) {
        // Turned upside down, the taper grows from the hips towards the floor and widens to one
        // and a half times. At 0.92 of the leg length it leaves the boots in sight.
        Frame skirt = pelvis.Turned(0, 180);
        s.Taper(skirt.Moved({0, -2 * k, 0}), b.hips * 1.5f * k, b.legLength * 0.92f * k, 1.5f,
                look.coat);
    }
    // Torso, belt and shoulders.
    const Frame& chest = at(Joint::kChest);
    // Centre and vertical radius are both 0.55 of the torso, so the ball spans from the chest
    // joint to 1.1 torso lengths above it and meets the neck.
    s.Ball(chest.Moved({0, b.torso * 0.55f * k, 0}), {4 * k, b.torso * 0.55f * k, b.shoulders * k},
           look.coat);
    s.Box(chest.Moved({0, 1.5f * k, 0}), {3.6f * k, 1.4f * k, (b.hips + 1) * k}, look.trim);
    if (look.armour) {
        s.Box(chest.Moved({1.5f * k, b.torso * 0.62f * k, 0}),
              {2.8f * k, b.torso * 0.3f * k, (b.shoulders - 1.5f) * k}, look.hat);
    }
    if (look.cape) {
        // At 4.4 behind the spine the cape clears the torso's radius of 4, so it isn't swallowed
        // by the body.
        s.Box(chest.Moved({-4.4f * k, b.torso * 0.3f * k, 0}),
              {0.6f * k, b.torso * 0.85f * k, (b.shoulders - 1) * k}, look.trousers);
    }
    AddHead(s, look, at(Joint::kHead), k);
    // Arms and hands.
    const struct {
        Joint shoulder, elbow, hand;
    } arms[] = {{Joint::kShoulderL, Joint::kElbowL, Joint::kHandL},
                {Joint::kShoulderR, Joint::kElbowR, Joint::kHandR}};
    for (const auto& arm : arms) {
        s.Limb(at(arm.shoulder).origin, at(arm.elbow).origin, b.limb * k, 0.9f, look.coat);
        s.Limb(at(arm.elbow).origin, at(arm.hand).origin, b.limb * 0.85f * k, 0.9f,
               look.robe ? look.coat : look.coat);
        s.Ball({at(arm.hand).origin}, {1.5f * k, 1.5f * k, 1.5f * k}, look.skin);
    }
    AddGear(s, look, j, x, k);
    if (x.glow > 0) {
        const Vec3 between = (at(Joint::kHandL).origin + at(Joint::kHandR).origin) * 0.5f;
        Frame f;
        // Halfway between a point in front of the chest and the middle of the hands. The spell
        // follows the arms, but stays before the body when they go high or wide.
        f.origin = chest.ToWorld({8 * k, b.torso * 0.6f * k, 0}) * 0.5f + between * 0.5f;
        s.Ball(f, {x.glow, x.glow, x.glow}, x.glowColour);
    }
    if (x.blood > 0) {
        // A wound on the front of the chest, set off centre. The added 1 keeps it visible at low
        // values: with k = 1, blood of 0.4 gives a half-height of 2.5 * 0.4 + 1 = 2.
        s.Ball(chest.Moved({3.6f * k, b.torso * 0.5f * k, 1.5f * k}),
               {1.2f * k, 2.5f * k * x.blood + 1, 2 * k * x.blood + 1}, kBlood);
    }
    // Must come after the body parts and before the pool: it turns what the scene holds so far,
    // and a pool added earlier would be swung off the floor with the figure.
    if (x.tumble != 0) s.Turn({0, 16 * k, 0}, 0, -x.tumble);
    if (x.pool) {
        Frame floor;
        // Lies behind the standing point, because FallPose drops the body backwards. The place is
        // fixed and doesn't follow the pose.
        floor.origin = {-b.legLength * 0.8f * k, 0.3f, 2};
        s.Ball(floor, {14 * k * x.blood + 4, 0.6f, 9 * k * x.blood + 3}, Mat(RampId::kRed, 9));
    }
    return s;
}

// An action names what each of its frames shows.
struct Action {
    // Includes the leading underscore, as PeoplePainter leaves it on the action part.
    const char* suffix;
    // Frames count from 0. The function sets the whole pose, while the extras arrive at their
    // defaults, so it needs to write just those it changes.
    void (*pose)(int frame, int frames, Pose& p, Extras& x);
};

void Stand(int, int, Pose& p, Extras&) {
    p = StandPose();
}
void Walk(int f, int, Pose& p, Extras&) {
    p = WalkPose(f % 4);
}
void Shoot(int f, int frames, Pose& p, Extras& x) {
    // Raise, aim, fire, recoil; longer runs hold the aim and fire on alternate frames.
    p = AimPose(f == 0 ? 0.5f : 1);
    // A two-frame run fires on frame 1. Three or four frames fire on frame 2, and a six-frame run
    // on frames 2 and 4.
    x.flash = frames <= 2 ? f == 1 : f == 2 || (frames > 4 && f % 2 == 0 && f > 2);
    if (frames > 2 && f == 3) p.bow = -5;
}
// Shoot supplies the timing, the twist and the left arm, and has to run first because it assigns
// the whole pose. The right arm is then folded up to the tube on the shoulder.
void Launch(int f, int frames, Pose& p, Extras& x) {
    Shoot(f, frames, p, x);
    p.armSwingR = 75;
    p.elbowR = 115;
    x.launcher = true;
}
// Frame 0 snaps the body back from the hit; later frames double it over.
void Pain(int f, int, Pose& p, Extras& x) {
    p = StandPose();
    p.lean = f == 0 ? -12 : 10;
    p.bow = f == 0 ? -8 : 14;
    p.nod = f == 0 ? -20 : 15;
    p.armSwingL = f == 0 ? 70 : 10;
    p.armSpreadL = 30;
    x.blood = 0.4f;
}
void Die(int f, int frames, Pose& p, Extras& x) {
    // Adding 1 on both sides keeps t strictly between standing and flat. Four frames give 0.2,
    // 0.4, 0.6 and 0.8, so the weapon is gone from frame 2 and the pool appears in frame 3.
    const float t = static_cast<float>(f + 1) / (frames + 1);
    // The roll changes side on alternate frames, so the body rocks as it drops.
    p = FallPose(t, f % 2 ? 1.0f : -1.0f);
    x.blood = 0.5f + 0.5f * t;
    x.pool = t > 0.7f;
    x.holding = t < 0.5f;
}
void Dead(int f, int, Pose& p, Extras& x) {
    p = LyingPose(f % 3);
    x.blood = 1;
    x.pool = true;
    x.holding = false;
}
void Rise(int f, int frames, Pose& p, Extras&) {
    // Ends short of upright: four frames give depths 1, 0.75, 0.5 and 0.25.
    p = CrouchPose(1 - static_cast<float>(f) / frames);
}
void Throw(int f, int frames, Pose& p, Extras& x) {
    // Divides by frames - 1 so that the last frame reaches t = 1, which requires a run of at least
    // two frames. With three, the arm goes through -60, 55 and 170, and the bolo leaves the hand
    // in the last.
    const float t = static_cast<float>(f) / (frames - 1);
    p = StandPose();
    p.armSwingR = -60 + 230 * t;
    p.elbowR = 40 - 30 * t;
    p.twist = 25 - 50 * t;
    p.legSwingL = 20;
    p.legSwingR = -15;
    x.holding = t < 0.7f;
}
void Roll(int f, int frames, Pose& p, Extras& x, float side) {
    p = CrouchPose(0.9f);
    // Leaves out the upright position at both ends of the turn: three frames show 90, 180 and 270
    // degrees. The side gives the direction.
    x.tumble = side * 360.0f * (f + 1) / (frames + 1);
    p.armSwingL = p.armSwingR = 100;
    p.elbowL = p.elbowR = 100;
    x.holding = false;
}
void RollRight(int f, int frames, Pose& p, Extras& x) {
    Roll(f, frames, p, x, -1);
}
void RollLeft(int f, int frames, Pose& p, Extras& x) {
    Roll(f, frames, p, x, 1);
}
void Steal(int f, int, Pose& p, Extras& x) {
    p = StandPose();
    p.bow = 35 + 10 * f;
    p.armSwingR = 70;
    p.elbowR = 10;
    x.holding = false;
}
// The same fall as Die with the blood taken away afterwards, since Die sets it. It serves both the
// feigned deaths and the _WDIE runs.
void FakeDie(int f, int frames, Pose& p, Extras& x) {
    Die(f, frames, p, x);
    x.blood = 0;
    x.pool = false;
}
void FakeDead(int f, int frames, Pose& p, Extras& x) {
    Dead(f, frames, p, x);
    x.blood = 0;
    x.pool = false;
}
// Over two frames the arms trade places, 100 and 150 then 150 and 100, while the left knee goes
// from 60 to 20, so the body seems to thrash.
void Struggle(int f, int, Pose& p, Extras& x) {
    p = LyingPose(f);
    p.armSwingL = 100 + 50 * f;
    p.armSwingR = 150 - 50 * f;
    p.kneeL = 60 - 40 * f;
    x.holding = false;
}
void Plead(int f, int, Pose& p, Extras& x) {
    p = KneelPose();
    // The raised arms shake by 12 degrees about 150. The bow below uses a different rate, so the
    // two movements don't fall in step.
    p.armSwingL = p.armSwingR = 150 + 12 * std::sin(f * 1.2f);
    p.elbowL = p.elbowR = 30;
    p.armSpreadL = p.armSpreadR = 12;
    p.bow = 6 * std::sin(f * 0.9f);
    x.holding = false;
}
void Use(int f, int, Pose& p, Extras& x) {
    p = StandPose();
    p.armSwingR = 85 + 10 * f;
    p.elbowR = 5;
    p.legSwingR = 12;
    x.holding = false;
}
void Cast(int f, int frames, Pose& p, Extras& x) {
    const float t = static_cast<float>(f) / (frames - 1);
    p = StandPose();
    p.armSwingL = p.armSwingR = 40 + 60 * t;
    p.elbowL = p.elbowR = 40 - 20 * t;
    p.armSpreadL = p.armSpreadR = -8;
    x.glow = 1 + 3.5f * t;
    // The cast to int drops the fraction, so the shade moves in whole steps: 10, 9 and 7 over a
    // three-frame run, while the ball grows from 1 to 4.5.
    x.glowColour = Mat(RampId::kBright, 10 - static_cast<int>(3 * t), true);
}
void Drain(int f, int frames, Pose& p, Extras& x) {
    Cast(f, frames, p, x);
    x.glowColour = Mat(RampId::kBright, 5, true);
}
// Sinks in equal steps to 60 below the floor; four frames give -15, -30, -45 and -60. The clip
// flag goes to RenderScene so that the buried part is cut off.
void Sink(int f, int frames, Pose& p, Extras& x) {
    p = StandPose();
    p.height = -60.0f * (f + 1) / frames;
    x.clip = true;
}
void RiseUp(int f, int frames, Pose& p, Extras& x) {
    p = StandPose();
    // Counts the other way from Sink and ends at exactly 0, so the last frame is the plain
    // standing pose.
    p.height = -60.0f * (frames - 1 - f) / frames;
    x.clip = true;
}
void Defend(int f, int, Pose& p, Extras& x) {
    p = StandPose();
    p.armSwingL = p.armSwingR = 95;
    p.elbowL = p.elbowR = 110;
    p.armSpreadL = p.armSpreadR = -20;
    x.holding = false;
    x.glow = 5 + f;
    x.glowColour = Mat(RampId::kBright, 1 + f, true);
}
void Fly(int f, int, Pose& p, Extras&) {
    p = StandPose();
    p.height = 12 + 3 * f;
    p.legSwingL = 20;
    p.legSwingR = 10;
    p.kneeL = p.kneeR = 30;
    p.armSpreadL = p.armSpreadR = 35 + 15 * f;
}
// A hovering figure whose arms and glow swell and fade along half a sine wave: the ball goes from
// 1.5 to 5.5 and back. Fly runs first because it assigns the whole pose.
void Spell(int f, int frames, Pose& p, Extras& x, RampId glow, int shade) {
    Fly(f % 2, 2, p, x);
    // A one-frame run takes t = 1 instead of dividing by zero.
    const float t = frames > 1 ? static_cast<float>(f) / (frames - 1) : 1;
    p.armSwingL = p.armSwingR = 60 + 100 * std::sin(3.1416f * t);
    p.elbowL = p.elbowR = 20;
    x.glow = 1.5f + 4 * std::sin(3.1416f * t);
    x.glowColour = Mat(glow, shade, true);
}
// The action table holds plain function pointers, with no room for a colour, so each spell needs a
// function of its own that passes its ramp and shade on.
#define ZORV_SPELL(name, ramp, shade)             \
    void name(int f, int n, Pose& p, Extras& x) { \
        Spell(f, n, p, x, RampId::ramp, shade);   \
    }
ZORV_SPELL(Lightning, kBright, 1)
ZORV_SPELL(Breathe, kBright, 9)
ZORV_SPELL(Summon, kPurple, 2)
ZORV_SPELL(Charge, kBright, 11)
ZORV_SPELL(Absorb, kBright, 2)
ZORV_SPELL(Sphere, kBright, 0)
ZORV_SPELL(GreenThing, kBright, 4)
ZORV_SPELL(HandBall, kBright, 7)
ZORV_SPELL(BodyBall, kBright, 12)
#undef ZORV_SPELL
void Awaken(int f, int frames, Pose& p, Extras& x) {
    Rise(f, frames, p, x);
}
// Defend's crossed arms with a stoop. Setting the glow to 0 removes the ball, because Humanoid
// draws one only above 0.
void Cover(int f, int, Pose& p, Extras& x) {
    Defend(f, 3, p, x);
    x.glow = 0;
    p.bow = 20;
}
void Scare(int f, int, Pose& p, Extras& x) {
    Fly(f % 2, 2, p, x);
    p.armSwingL = p.armSwingR = 150;
    p.armSpreadL = p.armSpreadR = 40;
    p.nod = -20;
}

// Longer suffixes first: a run's symbol is matched by its ending.
constexpr Action kActions[] = {
    {"_WPAIN", Pain},          {"_WDIE", FakeDie},      {"_WDEAD", FakeDead},
    {"_FAKEDIE", FakeDie},     {"_FAKEDEAD", FakeDead}, {"_SHOOT", Shoot},
    {"_MISSILE", Launch},      {"_STAND", Stand},       {"_WALK", Walk},
    {"_PAIN", Pain},           {"_DIE", Die},           {"_DEAD", Dead},
    {"_RISE", Rise},           {"_BOLO", Throw},        {"_THROW", Throw},
    {"_ROLLRIGHT", RollRight}, {"_ROLLLEFT", RollLeft}, {"_STEAL", Steal},
    {"_STRUGGLE", Struggle},   {"_PLEAD", Plead},       {"_USE", Use},
    {"_CAST", Cast},           {"_DRAIN", Drain},       {"_SINK", Sink},
    {"_DEFEND", Defend},       {"_FLY", Fly},           {"_LIGHTNING", Lightning},
    {"_BREATHE", Breathe},     {"_SUMMON", Summon},     {"_CHARGE", Charge},
    {"_AWAKEN", Awaken},       {"_COVER", Cover},       {"_SCARE", Scare},
    {"_ABSORB", Absorb},       {"_SPHERE", Sphere},     {"_GREENTHING", GreenThing},
    {"_HBALL", HandBall},      {"_BBALL", BodyBall},
};

// Dirida rises out of the floor; everyone else rises from a crouch.
using PoseFn = void (*)(int, int, Pose&, Extras&);
PoseFn FindAction(const Look& look, std::string_view action) {
    // Tested ahead of the table, which has a single function per suffix. Wrapping the family in a
    // view compares the text, not the pointers.
    if (action == "_RISE" && std::string_view(look.family) == "DIRIDA") return RiseUp;
    // The whole suffix has to be equal, so _WDIE can't be taken for _DIE. An unknown action gives
    // nullptr, and PeoplePainter then returns an empty painter.
    for (const Action& a : kActions) {
        if (action == a.suffix) return a.pose;
    }
    return nullptr;
}

SpriteArt PaintPerson(const Look& look, PoseFn pose, int frame, int frames, int view, int views,
                      bool bloodless) {
    Pose p;
    Extras x;
    pose(frame, frames, p, x);
    // Applied after the pose function, which would otherwise put the blood back. The _WPAIN runs
    // depend on this, as they share Pain with the ordinary ones.
    if (bloodless) {
        x.blood = 0;
        x.pool = false;
    }
    const bool big = look.build.scale > 1.2f;
    // Frames drawn only from the front turn a little, so that a levelled gun still shows.
    const float turn = views == 1 ? -25.0f : ViewTurn(view, views);
    return RenderScene(Humanoid(look, p, x), {turn, 6}, 64, big ? 0.9f : 1.0f, 0, x.clip);
}

// The dog a player becomes: walking and lunging, in eight views.
SpriteArt PaintDog(int frame, int view, bool attack) {
    Scene s;
    const Material fur = Mat(RampId::kBrown, 5), dark = Mat(RampId::kBrown, 10);
    const float lunge = attack ? 6 : 0;
    // In radians, a quarter turn per frame, so the swing in degrees runs 0, 16, 0, -16.
    const float gait = attack ? 0 : std::sin(frame * 1.5708f) * 16;
    Frame body;
    body.origin = {lunge, attack ? 17.0f : 14.0f, 0};
    // The lunge tips the front up. Head, tail and hips are placed through this frame, so they
    // follow the tilt.
    body = body.Turned(2, attack ? 12 : 0);
    s.Ball(body, {12, 6, 5.5f}, fur);
    const Frame neck = body.Moved({11, 5, 0});
    s.Ball(neck.Moved({3, 3, 0}), {5, 4.5f, 4}, fur);
    s.Box(neck.Moved({8.5f, 1.5f, 0}), {3, 2, 2.4f}, dark);
    s.Ball(neck.Moved({11, 2, 0}), {1, 1, 1}, Mat(RampId::kSlate, 0));
    for (const float z : {-1.8f, 1.8f}) {
        s.Ball(neck.Moved({6.5f, 5, z}), {0.8f, 0.8f, 0.8f}, Mat(RampId::kBright, 8, true));
        s.Taper(neck.Moved({2, 6.5f, z * 1.4f}), 1.6f, 4, 0, dark);
    }
    if (attack) s.Box(neck.Moved({9, -0.8f, 0}), {2.5f, 0.6f, 2}, Mat(RampId::kRed, 3));
    s.Limb(body.ToWorld({-11, 2, 0}), body.ToWorld({-19, 8, 0}), 1.2f, 0.5f, fur);
    const struct {
        // Diagonal legs share a phase, which makes the gait a trot.
        float x, z, phase;
    } legs[] = {{8, 3.5f, 1}, {8, -3.5f, -1}, {-8, 3.5f, -1}, {-8, -3.5f, 1}};
    for (const auto& leg : legs) {
        const Vec3 hip = body.ToWorld({leg.x, -2, leg.z});
        const float swing = (attack ? (leg.x > 0 ? 40 : -30) : gait * leg.phase) * 0.0175f;
        // The leg hangs from the hip in world axes, so it isn't tilted with the body. When
        // walking, a straight leg ends at 14 - 2 - 12 = 0, on the floor.
        const Vec3 paw = hip + Vec3{std::sin(swing) * 12, -std::cos(swing) * 12, 0};
        s.Limb(hip, paw, 2.2f, 0.7f, fur);
    }
    return RenderScene(s, {ViewTurn(view, 8), 6});
}

// The snake's head and links: a chain of glossy segments with a fanged head.
SpriteArt PaintSnake(int view, bool head, bool red) {
    Scene s;
    const Material skin = red ? Mat(RampId::kRed, 4) : Mat(RampId::kOlive, 7);
    const Material belly = red ? Mat(RampId::kOrange, 3) : Mat(RampId::kOlive, 3);
    Frame f;
    f.origin = {0, 20, 0};
    if (!head) {
        s.Ball(f, {8, 8, 8}, skin);
        s.Ball(f.Moved({1, -3, 0}), {7, 5, 7.5f}, belly);
        for (int i = 0; i < 4; ++i) {
            // Four spikes fan out over the top at -67, -22, 23 and 68 degrees. They start 7 from
            // the centre, inside the ball's radius of 8, so no gap shows at the root.
            s.Taper(f.Turned(2, 45.0f * i - 67).Moved({0, 7, 0}), 1.5f, 4, 0,
                    Mat(RampId::kBright, 10, true));
        }
    } else {
        s.Ball(f, {12, 8, 9}, skin);
        s.Box(f.Moved({9, -3, 0}), {5, 2, 6}, belly);
        for (const float z : {-4.0f, 4.0f}) {
            s.Ball(f.Moved({7, 4, z}), {2, 2, 2}, Mat(RampId::kBright, red ? 0 : 8, true));
            // Turned over, so that the fang's point hangs down from the jaw.
            s.Taper(f.Moved({11, -5, z * 0.6f}).Turned(0, 180), 1, 5, 0, Mat(RampId::kGrey, 0));
        }
    }
    return RenderScene(s, {ViewTurn(view, 8), 6});
}

const Look* FindLook(std::string_view family) {
    for (const Look& look : kLooks) {
        if (family == look.family) return &look;
    }
    return nullptr;
}

// A picture shown by itself on a screen: a figure in its pose at twice the size.
SpriteArt PaintPortrait(const Look& look, PoseFn pose, int frame, int frames) {
    // Follows PaintPerson's path, but with a fixed turn, a 128-pixel frame and no clipping.
    Pose p;
    Extras x;
    pose(frame, frames, p, x);
    return RenderScene(Humanoid(look, p, x), {20, 6}, 128, look.build.scale > 1.2f ? 1.6f : 1.9f);
}

}  // namespace

// Returns an empty painter for a symbol it doesn't know. The special names must be tried before
// the general split: SPR_STRIKE_PORTRAIT would otherwise be read as the look STRIKE with an
// unknown action.
Painter PeoplePainter(const SpriteRun& run) {
    const std::string_view symbol = run.symbol;
    const int frames = run.frames, views = run.views;
    if (symbol == "SPR_DOG_WALK" || symbol == "SPR_DOG_ATTACK") {
        const bool attack = symbol == "SPR_DOG_ATTACK";
        // The painter runs after this call has ended, so it captures values and not the run
        // itself.
        return [attack](int f, int v) { return PaintDog(f, v, attack); };
    }
    if (symbol.starts_with("SPR_SNAKE_")) {
        const bool head = EndsWith(symbol, "HEAD");
        const bool red = symbol.find("RED") != std::string_view::npos;
        return [head, red](int, int v) { return PaintSnake(v, head, red); };
    }
    const struct {
        const char* symbol;
        const char* family;
        PoseFn pose;
        bool large;
    } portraits[] = {
        {"SPR_DEAD_DIRIDA", "DIRIDA", Stand, true},
        {"SPR_DEAD_DARKMONK", "DARKMONK", Scare, true},
        {"SPR_STRIKE_PORTRAIT", "STRIKE", Shoot, false},
    };
    for (const auto& portrait : portraits) {
        if (symbol != portrait.symbol) continue;
        // Look and pose are copied out of the local array, which is gone by the time the painter
        // is called.
        const Look* look = FindLook(portrait.family);
        const PoseFn pose = portrait.pose;
        if (portrait.large)
            return [look, pose](int, int) { return PaintPortrait(*look, pose, 1, 4); };
        // The pose is frozen at frame 1 of 4: aimed, but not yet firing. One view selects the
        // slight turn used for frontal frames.
        return [look, pose](int, int) { return PaintPerson(*look, pose, 1, 4, 0, 1, false); };
    }
    if (!symbol.starts_with("SPR_")) return {};
    // For SPR_LOWGRD_SHOOT the cut is at 10, which gives the family LOWGRD and the action _SHOOT.
    // Suffixes in the table therefore can't contain a second underscore.
    const size_t cut = symbol.rfind('_');
    // Rejects symbols with no family, such as SPR_WALK, whose last underscore is at 3. The
    // subtraction below is unsigned and would wrap there.
    if (cut <= 4) return {};
    const Look* look = FindLook(symbol.substr(4, cut - 4));
    if (look == nullptr) return {};
    const std::string_view action = symbol.substr(cut);
    const PoseFn pose = FindAction(*look, action);
    if (pose == nullptr) return {};
    // The _W prefix marks the runs without blood; _WALK merely happens to begin the same way.
    const bool bloodless = action.starts_with("_W") && action != "_WALK";
    return [look, pose, frames, views, bloodless](int f, int v) {
        return PaintPerson(*look, pose, f, frames, v, views, bloodless);
    };
}

}  // namespace zorv::mkdata
