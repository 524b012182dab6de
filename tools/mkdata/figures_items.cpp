// Statics: lights, pick-ups, furniture and debris, each a small still model. Animated pick-ups
// turn in place (the view goes round them) and bob; signs and bullet holes are translucent.
#include <cmath>
#include <string_view>

#include "figures.h"

namespace zorv::mkdata {
namespace {

// Builds the pictures of still objects. ItemPainter looks a symbol up, first among three flat
// pictures written pixel by pixel, then in a table that pairs it with a function building a Scene,
// and returns an empty painter when nothing matches. The painter picks the angle to look from, by
// view, by frame or fixed, and hands scene and scale to RenderScene. The builders share a few
// materials and take the frame number where something moves; they keep no state, so a frame comes
// out the same whenever it is painted.
constexpr float kPi = 3.14159265f;

constexpr Material kWood = Mat(RampId::kBrown, 5);
constexpr Material kIron = Mat(RampId::kSteel, 7);
constexpr Material kStone = Mat(RampId::kGrey, 4);
constexpr Material kGold = Mat(RampId::kGold, 3);

Scene CeilingLight(Material glass) {
    Scene s;
    // The stem runs from 56 to 64, the top of the frame, so that the light seems to hang from the
    // ceiling. The shade below it spans 50 to 56, and the glass bulges out of its open lower end.
    s.Taper(At(0, 56, 0), 1, 8, 1, kIron);
    s.Taper(At(0, 50, 0), 7, 6, 0.4f, kIron);
    s.Ball(At(0, 50, 0), {5, 3, 5}, glass);
    return s;
}

Scene Chandelier() {
    Scene s;
    s.Taper(At(0, 54, 0), 0.8f, 10, 1, kIron);
    s.Ball(At(0, 50, 0), {12, 1.2f, 12}, Mat(RampId::kGold, 5));
    for (int i = 0; i < 6; ++i) {
        // The turn comes first, so the offset of 11 points outwards in six directions and the
        // candles stand in a circle. Reversed, all six would share one place.
        const Frame arm = At(0, 50, 0).Turned(1, 60.0f * i).Moved({11, 1, 0});
        s.Taper(arm, 1, 3, 1, Mat(RampId::kTan, 1));
        s.Ball(arm.Moved({0, 4.5f, 0}), {1, 1.6f, 1}, Mat(RampId::kBright, 9, true));
    }
    return s;
}

Scene Lamp() {
    Scene s;
    s.Taper(At(0, 0, 0), 6, 2, 1, kIron);
    s.Taper(At(0, 2, 0), 1.2f, 36, 1, kIron);
    // Starts at 36 although the pole reaches 38; the overlap hides the joint.
    s.Taper(At(0, 36, 0), 8, 8, 0.5f, Mat(RampId::kTan, 3));
    return s;
}

// The foot and the cap take 3 each and the shaft gets the rest, so the height must be more than 6.
// At 20 the parts span 0 to 3, 3 to 17 and 17 to 20.
Scene Pedestal(float height = 20) {
    Scene s;
    s.Taper(At(0, 0, 0), 9, 3, 1, kStone);
    s.Taper(At(0, 3, 0), 6, height - 6, 1, Mat(RampId::kGrey, 6));
    s.Taper(At(0, height - 3, 0), 9, 3, 1, kStone);
    return s;
}

Scene Key() {
    // Drawn in the uniform ramp, so that the colour map gives each key its colour.
    Scene s = Pedestal();
    const Material key = Mat(RampId::kGreen, 3);
    const Frame k = At(0, 32, 0);
    // A flat disc stood upright as the key's bow. The last move, made after the turn, shifts it by
    // half its thickness of 2 so that it is centred on the shaft.
    s.Taper(k.Moved({0, 4, 0}).Turned(0, 90).Moved({0, -1, 0}), 4, 2, 1, key);
    // Box sizes are half extents: this shaft spans 23 to 33, which leaves the key floating clear
    // of the pedestal's top at 20.
    s.Box(k.Moved({0, -4, 0}), {1.2f, 5, 1}, key);
    s.Box(k.Moved({2, -7, 0}), {2, 1, 1}, key);
    s.Box(k.Moved({2, -4.5f, 0}), {1.5f, 0.8f, 1}, key);
    return s;
}

Scene Bowl(bool steam, int frame) {
    Scene s;
    s.Taper(At(0, 0, 0), 5, 5, 1.6f, Mat(RampId::kBrown, 7));
    s.Ball(At(0, 5, 0), {7, 1.5f, 7}, Mat(RampId::kTan, 2));
    if (steam) {
        for (int i = 0; i < 3; ++i) {
            // The puffs sway out of step because each adds 2 to the angle. They stay at heights
            // 10, 15 and 20; the frame changes only the sideways position.
            s.Ball(At(std::sin(frame + i * 2.0f) * 2, 10 + 5.0f * i, 0), {2, 2.5f, 2},
                   Mat(RampId::kGrey, 1 + i));
        }
    }
    return s;
}

Scene Crystal(Material m, int frame) {
    Scene s;
    // Bobs by 2 either way and repeats every eight frames. A run of another length would jump
    // where it loops.
    const Frame c = At(0, 14 + 2 * std::sin(frame * kPi / 4), 0);
    s.Taper(c, 5, 8, 0, m);
    // The lower point is the same cone turned upside down from the shared origin. Its shade is 3
    // further along the ramp, so the base shade must leave room for that.
    s.Taper(c.Turned(0, 180), 5, 6, 0, Mat(m.ramp, m.shade + 3, m.glows));
    return s;
}

Scene Token(int count, Material m) {
    Scene s;
    for (int i = 0; i < count; ++i) {
        // The discs stand upright, one above the other at 12, 21 and 30. With a radius of 6 and
        // steps of 9 they overlap like a stack of coins seen from the front.
        const Frame c = At(0, 12 + 9.0f * i, 0).Turned(0, 90);
        s.Taper(c.Moved({0, -1, 0}), 6, 2, 1, m);
        // The red boss sits on one face, so the two sides differ as the token turns.
        s.Ball(c.Moved({0, 1, 0}), {3, 0.8f, 3}, Mat(RampId::kRed, 3));
    }
    return s;
}

Scene Brazier(bool lit, int frame) {
    Scene s;
    s.Taper(At(0, 0, 0), 5, 3, 1, kIron);
    s.Taper(At(0, 3, 0), 2, 22, 1, kIron);
    s.Taper(At(0, 24, 0), 6, 6, 1.6f, kIron);
    if (lit) {
        for (int i = 0; i < 4; ++i) {
            // The radius falls from 5 to 1.7 over the four balls while they rise from 32 to 44,
            // which gives the flame its point. Shades go 8, 10, 12, 14.
            const float w = 5 - i * 1.1f;
            s.Ball(At(std::sin(frame * 1.7f + i) * 1.5f, 32 + 4.0f * i, std::cos(frame + i) * 1.5f),
                   {w, w * 1.4f, w}, Mat(RampId::kBright, 8 + 2 * i, true));
        }
    }
    return s;
}

Scene Basin(bool full, int frame) {
    Scene s;
    s.Taper(At(0, 0, 0), 6, 14, 1, kStone);
    s.Taper(At(0, 14, 0), 9, 6, 1.5f, kStone);
    if (full) {
        // The surface lies at 20, the height of the rim. The bowl is 9 * 1.5 = 13.5 wide in radius
        // there, so a radius of 12 stays inside it. The frame swaps between two shades and
        // thickens the water a little.
        s.Ball(At(0, 20, 0), {12, 1 + 0.3f * frame, 12}, Mat(RampId::kBright, 1 + frame % 2, true));
    }
    return s;
}

Scene Bat() {
    Scene s;
    s.Taper(At(0, 16, 0).Turned(2, -70), 1.5f, 30, 2.2f, Mat(RampId::kBrown, 3));
    return s;
}

Scene Statue(bool knife) {
    Scene s;
    s.Box(At(0, 4, 0), {10, 4, 10}, kStone);
    s.Taper(At(0, 8, 0), 5, 28, 0.7f, Mat(RampId::kGrey, 3));
    s.Ball(At(0, 40, 0), {5, 6, 5}, Mat(RampId::kGrey, 2));
    s.Limb({4, 30, -5}, {10, 32, -5}, 1.8f, 0.8f, Mat(RampId::kGrey, 3));
    // The blade reaches from x 9 to 19 and the hand ends at 10, so the two overlap. Without the
    // knife the arm is still held out.
    if (knife) s.Box(At(14, 32, -5), {5, 0.6f, 1.2f}, Mat(RampId::kSteel, 1));
    return s;
}

// Weapons lying on the floor: a shape and a colour each.
Scene FloorWeapon(int kind) {
    Scene s;
    // The 30 degree turn is part of the model, on top of the angle that the painter looks from.
    const Frame g = At(0, 3, 0).Turned(1, 30);
    switch (kind) {
        case 0:
            s.Box(g.Moved({0, 0, -4}), {5, 1, 1.2f}, kIron);
            s.Box(g.Moved({0, 0, 4}), {5, 1, 1.2f}, kIron);
            break;
        case 1:
            s.Box(g, {10, 1.5f, 1.5f}, kIron);
            s.Box(g.Moved({-2, -2, 0}), {1.2f, 3, 1}, Mat(RampId::kSlate, 1));
            break;
        // Takes kinds 2 to 8, one colour each; the modulo would start the colours again at kind 9.
        default: {
            // Launchers: a tube in the weapon's colour, longer or stouter by kind.
            static constexpr RampId kColours[] = {RampId::kOlive,  RampId::kRed,    RampId::kBlue,
                                                  RampId::kOrange, RampId::kPurple, RampId::kTeal,
                                                  RampId::kGold};
            const Material m = Mat(kColours[(kind - 2) % 7], 5);
            // The tube is laid along x and moved back by half its length of 20 to centre it. Only
            // the radius varies with the kind: 2.8 for kind 2, 2.2 for kind 3 and 2.5 for kind 4,
            // then round again.
            s.Taper(g.Turned(2, -90).Moved({0, -10, 0}), 2.2f + 0.3f * (kind % 3), 20, 1, m);
            s.Box(g.Moved({0, -0.5f, 0}), {3, 2, 1.6f}, kIron);
            // The muzzle glow uses shade 10 - kind, so 8 down to 2 for the kinds in the table. A
            // kind above 10 would make the shade negative.
            s.Ball(g.Moved({11, 0, 0}), {1.6f, 1.6f, 1.6f}, Mat(RampId::kBright, 10 - kind, true));
        }
    }
    return s;
}

Scene LifeItem(int kind, int frame) {
    Scene s;
    // One height drives all the parts of an item, so they bob together. Eight frames make a full
    // cycle.
    const float y = 16 + 2 * std::sin(frame * kPi / 4);
    switch (kind) {
        case 0:  // ankh
            s.Box(At(0, y, 0), {1.3f, 6, 1.3f}, kGold);
            s.Box(At(0, y + 2, 0), {1.3f, 1.3f, 5}, kGold);
            s.Ball(At(0, y + 8, 0), {1.3f, 3, 2.8f}, kGold);
            break;
        case 1:  // heart
            s.Ball(At(0, y, 2), {3, 4, 3}, Mat(RampId::kRed, 3));
            s.Ball(At(0, y, -2), {3, 4, 3}, Mat(RampId::kRed, 3));
            // The cone is turned upside down to give the two round lobes their lower point.
            s.Taper(At(0, y - 2, 0).Turned(0, 180), 4, 5, 0, Mat(RampId::kRed, 3));
            break;
        case 2:  // chalice
            s.Taper(At(0, y - 8, 0), 4, 2, 1, kGold);
            s.Taper(At(0, y - 6, 0), 1, 6, 1, kGold);
            s.Taper(At(0, y, 0), 2, 6, 2.5f, kGold);
            s.Ball(At(0, y + 6, 0), {4, 0.6f, 4}, Mat(RampId::kBright, 12, true));
            break;
        default:  // star
            for (int i = 0; i < 5; ++i) {
                // Stood upright first, then fanned out in that plane by 72 degrees each. The last
                // turn points the cone's tip away from the centre.
                s.Taper(At(0, y, 0).Turned(0, 90).Turned(1, 72.0f * i).Turned(2, -90), 2, 7, 0,
                        Mat(RampId::kBright, 2, true));
            }
    }
    return s;
}

Scene Crate(bool tnt) {
    Scene s;
    s.Box(At(0, 12, 0), {12, 12, 12}, tnt ? Mat(RampId::kRed, 6) : kWood);
    // The band is 0.3 larger than the crate on each side so that it shows in front of the faces;
    // at equal size the two surfaces would coincide.
    s.Box(At(0, 12, 0), {12.3f, 2, 12.3f}, tnt ? Mat(RampId::kGold, 2) : Mat(RampId::kBrown, 8));
    return s;
}

Scene Barrel(Material m) {
    Scene s;
    s.Taper(At(0, 0, 0), 9, 24, 1, m);
    // The hoops need a radius above the barrel's 9 to be seen.
    for (const float y : {3.0f, 20.0f}) s.Taper(At(0, y, 0), 9.4f, 1.5f, 1, kIron);
    return s;
}

Scene Orb(Material m) {
    Scene s;
    s.Ball(At(0, 14, 0), {7, 7, 7}, m);
    s.Ball(At(2, 16, 2), {2, 2, 2}, Mat(RampId::kBright, 0, true));
    return s;
}

Scene TouchPillar(int frame) {
    Scene s;
    s.Taper(At(0, 0, 0), 7, 22, 0.8f, kStone);
    // The frame number is the shade offset, so the light changes colour from frame to frame and
    // the run's length decides how far along the ramp it goes.
    s.Ball(At(0, 24, 0), {5, 5, 5}, Mat(RampId::kBright, 1 + frame, true));
    return s;
}

Scene Head(int frame) {
    Scene s;
    const float y = 14 + 2 * std::sin(frame * 0.9f);
    s.Ball(At(0, y, 0), {7, 8, 7}, Mat(RampId::kSkin, 4));
    // The hair is a second ball, set 1 back and 4 up, so it covers the crown and leaves the face
    // at +x bare.
    s.Ball(At(-1, y + 4, 0), {7, 5, 7.2f}, Mat(RampId::kBrown, 8));
    for (const float z : {-2.5f, 2.5f})
        s.Ball(At(6, y + 1, z), {1, 1.2f, 1}, Mat(RampId::kSlate, 0));
    s.Ball(At(6.5f, y - 3, 0), {0.8f, 0.8f, 2.5f}, Mat(RampId::kRed, 5));
    return s;
}

Scene Litter(int kind) {
    Scene s;
    for (int i = 0; i < 4; ++i) {
        // A fixed scatter without a random sequence: 97 degrees per piece, shifted by 31 per kind.
        // Kind 2 gives 62, 159, 256 and 353. SPR38_GARBAGE1 passes its frame as the kind, so its
        // frames are different heaps and not a movement.
        const float a = (i * 97 + kind * 31) % 360 * kPi / 180;
        s.Box(At(std::cos(a) * 7, 1, std::sin(a) * 7).Turned(1, 40.0f * i + kind * 20), {3, 1, 2},
              Mat(kind == 1 ? RampId::kTan : RampId::kGrey, 6 + i % 3));
    }
    return s;
}

Scene Table() {
    Scene s;
    s.Box(At(0, 18, 0), {14, 1.5f, 10}, kWood);
    for (const float x : {-11.0f, 11.0f}) {
        // The legs end at 17, inside the top, whose underside is at 16.5, so no gap shows.
        for (const float z : {-7.0f, 7.0f})
            s.Box(At(x, 8, z), {1.2f, 9, 1.2f}, Mat(RampId::kBrown, 7));
    }
    return s;
}

Scene Stool() {
    Scene s;
    s.Taper(At(0, 13, 0), 7, 2, 1, kWood);
    for (int i = 0; i < 3; ++i) {
        // 2.094 is a third of a turn in radians. The legs start 5 from the axis under the seat and
        // reach 7 at the floor, so they splay.
        const float a = i * 2.094f;
        s.Limb({std::cos(a) * 5, 13, std::sin(a) * 5}, {std::cos(a) * 7, 0, std::sin(a) * 7}, 0.9f,
               1, Mat(RampId::kBrown, 7));
    }
    return s;
}

Scene Tree() {
    Scene s;
    s.Taper(At(0, 0, 0), 3, 28, 0.6f, Mat(RampId::kBrown, 7));
    // The crown begins at 24, below the trunk's end at 28, so the two join.
    s.Ball(At(0, 38, 0), {14, 14, 14}, Mat(RampId::kGreen, 8));
    s.Ball(At(4, 46, 3), {8, 8, 8}, Mat(RampId::kGreen, 6));
    return s;
}

Scene Plant() {
    Scene s;
    s.Taper(At(0, 0, 0), 5, 9, 1.3f, Mat(RampId::kBrick, 5));
    for (int i = 0; i < 5; ++i) {
        // The leaf is spread round the pot, then tilted outwards, then moved 6 along its own
        // length. With a half length of 7 its root stays in the soil.
        s.Ball(At(0, 12, 0).Turned(1, 72.0f * i).Turned(2, -40).Moved({0, 6, 0}), {2.2f, 7, 1},
               Mat(RampId::kOlive, 4 + i % 3));
    }
    return s;
}

Scene Vase() {
    Scene s;
    s.Ball(At(0, 10, 0), {8, 10, 8}, Mat(RampId::kBlue, 5));
    s.Taper(At(0, 18, 0), 3.5f, 8, 1.3f, Mat(RampId::kBlue, 4));
    return s;
}

Scene Hay() {
    Scene s;
    s.Ball(At(0, 10, 0), {15, 11, 14}, Mat(RampId::kGold, 5));
    s.Box(At(0, 10, 0), {15.3f, 1, 14.3f}, Mat(RampId::kBrown, 6));
    return s;
}

Scene Grate(int frame, bool steam) {
    Scene s;
    for (int i = -2; i <= 2; ++i) s.Box(At(i * 4.0f, 0.6f, 0), {1, 0.6f, 12}, kIron);
    if (steam) {
        for (int i = 0; i < 3; ++i) {
            // The puffs climb 2 per frame and widen by 0.5, and their shade moves on by 1, so the
            // steam fades as it rises. Without steam the frame number has no effect.
            s.Ball(At(0, 6 + 9.0f * i + 2 * frame, 0), {3 + i + 0.5f * frame, 3, 3.0f + i},
                   Mat(RampId::kGrey, 1 + i + frame));
        }
    }
    return s;
}

// The frame is ignored: the model stays the same and any turning comes from the painter's view
// angle.
Scene Pole(int) {
    Scene s;
    s.Taper(At(0, 0, 0), 4, 4, 1, kStone);
    s.Taper(At(0, 4, 0), 1.5f, 56, 1, kIron);
    // A pennant shows which way the pole faces.
    s.Box(At(5, 50, 0), {5, 4, 0.4f}, Mat(RampId::kRed, 4));
    return s;
}

Scene Pit(bool open) {
    Scene s;
    // Lies on the floor with its top at 0.7. The bars of the closed pit are centred at that height
    // and rise to 1.1, so half of each stands out of the cover.
    s.Ball(At(0, 0.3f, 0), {20, 0.4f, 20}, open ? Mat(RampId::kSlate, 0) : Mat(RampId::kGrey, 7));
    if (!open) {
        for (int i = -1; i <= 1; ++i)
            s.Box(At(i * 8.0f, 0.7f, 0), {0.6f, 0.4f, 16}, Mat(RampId::kGrey, 10));
    }
    return s;
}

Scene PowerUp(int kind, int frame) {
    Scene s;
    const float y = 18 + 2 * std::sin(frame * kPi / 4);
    switch (kind) {
        case 0:  // god: a radiant hand
            s.Ball(At(0, y, 0), {3, 5, 4}, Mat(RampId::kBright, 1, true));
            for (int i = 0; i < 4; ++i)
                s.Box(At(0, y + 6, -3 + 2.0f * i), {0.8f, 2.5f, 0.7f},
                      Mat(RampId::kBright, 0, true));
            break;
        case 1:  // dog: a bone
            s.Box(At(0, y, 0), {6, 1.2f, 1.2f}, Mat(RampId::kTan, 1));
            for (const float x : {-6.0f, 6.0f})
                s.Ball(At(x, y, 0), {2, 2, 2.4f}, Mat(RampId::kTan, 1));
            break;
        case 2:  // fleet feet: a winged boot
            s.Box(At(0, y, 0), {4, 4, 2.5f}, Mat(RampId::kBlue, 3));
            s.Ball(At(-3, y + 5, 0), {3, 1, 5}, Mat(RampId::kGrey, 0));
            break;
        case 3:  // elasticity: a bouncing ball
            // The height of the ball follows the same sine as the bob: 6, a full sphere, at the
            // top of the movement and 4, squashed, at the bottom.
            s.Ball(At(0, y, 0), {6, 5 + std::sin(frame * kPi / 4), 6}, Mat(RampId::kGreen, 3));
            break;
        case 4:  // mushroom
            s.Taper(At(0, y - 6, 0), 2, 6, 1, Mat(RampId::kTan, 1));
            s.Ball(At(0, y + 1, 0), {7, 4, 7}, Mat(RampId::kRed, 3));
            for (int i = 0; i < 3; ++i)
                s.Ball(At(3, y + 3, -3 + 3.0f * i), {1, 1, 1}, Mat(RampId::kGrey, 0));
            break;
        case 5:  // gas mask
            s.Ball(At(0, y, 0), {4, 6, 6}, Mat(RampId::kSlate, 2));
            for (const float z : {-2.5f, 2.5f})
                s.Ball(At(3.5f, y + 2, z), {1, 1.8f, 1.8f}, Mat(RampId::kTeal, 2));
            s.Taper(At(3, y - 4, 0).Turned(2, -60), 2, 4, 1.2f, Mat(RampId::kSteel, 6));
            break;
        // Both vests share one shape and differ in the colour chosen below.
        case 6:  // bulletproof vest
        case 7:  // asbestos vest
            s.Box(At(0, y, 0), {3, 8, 7},
                  kind == 6 ? Mat(RampId::kSteel, 6) : Mat(RampId::kOrange, 4));
            s.Box(At(3.2f, y + 2, 0), {0.4f, 4, 4}, Mat(RampId::kGrey, 1));
            break;
        default:  // random: a question block
            s.Box(At(0, y, 0), {6, 6, 6}, Mat(RampId::kBright, 2 + frame % 2, true));
            s.Box(At(0, y, 0), {6.3f, 1.5f, 6.3f}, Mat(RampId::kPurple, 4));
    }
    return s;
}

Scene Larva(int frame) {
    Scene s;
    for (int i = 0; i < 4; ++i) {
        // Neighbouring segments are one radian apart in the wave, so the hump travels along the
        // body.
        s.Ball(At(-6.0f + 4 * i, 4 + std::sin(frame + i) * 1.5f, 0), {3.5f, 3.5f, 3.5f},
               Mat(RampId::kOlive, 2 + i % 2));
    }
    s.Ball(At(8, 5, 0), {1, 1, 3}, Mat(RampId::kBright, 12, true));
    return s;
}

Scene Emblem(int frame) {
    // The morvek: a gold emblem on a pole, turning.
    Scene s;
    s.Taper(At(0, 0, 0), 1, 30, 1, kIron);
    // The turn about the pole comes first and the disc is stood upright afterwards. In the other
    // order it would spin in its own plane like a wheel. Since the emblem turns itself, its table
    // entry does not set spins, which would add a second turn.
    const Frame disc = At(0, 34, 0).Turned(1, 45.0f * frame).Turned(0, 90);
    s.Taper(disc.Moved({0, -1, 0}), 8, 2, 1, Mat(RampId::kGreen, 3));
    s.Ball(disc.Moved({0, 1, 0}), {4, 1, 4}, kGold);
    return s;
}

using SceneFn = Scene (*)(int frame, int frames);

// Scenes are captureless lambdas, so they fit a plain function pointer and the table can be
// constexpr.
struct ItemRun {
    const char* symbol;
    SceneFn scene;
    // Has an effect only when the run has a single view; with more, the view sets the angle.
    bool spins = false;  // frames turn round the item
    float scale = 1;     // pick-ups are drawn larger than life, to be seen from afar
};

// clang-format off
constexpr ItemRun kItems[] = {
    {"SPR0_YLIGHT", [](int, int) { return CeilingLight(Mat(RampId::kBright, 9, true)); }},
    {"SPR1_RLIGHT", [](int, int) { return CeilingLight(Mat(RampId::kBright, 13, true)); }},
    {"SPR2_GLIGHT", [](int, int) { return CeilingLight(Mat(RampId::kBright, 4, true)); }},
    {"SPR3_BLIGHT", [](int, int) { return CeilingLight(Mat(RampId::kBright, 2, true)); }},
    {"SPR4_CHAND", [](int, int) { return Chandelier(); }},
    {"SPR5_LAMPOFF", [](int, int) { return Lamp(); }},
    {"SPR73_GKEY1", [](int, int) { return Key(); }, true, 1.2f},
    {"SPR_KEYPEDESTAL", [](int, int) { return Pedestal(); }, false, 1.2f},
    {"SPR6_GIBS1", [](int f, int) {
        Scene s;
        // Each frame adds a piece to the right of the last, starting with three at x -6, -2 and 2.
        for (int i = 0; i < 3 + f; ++i) s.Ball(At(-6.0f + 4 * i, 1.5f, (i % 2) * 4.0f - 2), {3, 1.5f, 2.5f}, Mat(RampId::kRed, 4 + i % 3));
        s.Ball(At(0, 0.3f, 0), {12, 0.4f, 8}, Mat(RampId::kRed, 9));
        return s; }},
    {"SPR9_MONKMEAL", [](int, int) { return Bowl(false, 0); }, false, 1.5f},
    {"PORRIDGE1", [](int f, int) { return Bowl(true, f); }, false, 1.5f},
    {"MONKCRYSTAL11", [](int f, int) { return Crystal(Mat(RampId::kBright, 2, true), f); }, true, 1.5f},
    {"MONKCRYSTAL21", [](int f, int) { return Crystal(Mat(RampId::kBright, 5, true), f); }, true, 1.5f},
    {"ONEUP01", [](int, int) { return Token(1, kGold); }, true, 1.5f},
    {"THREEUP01", [](int, int) { return Token(3, Mat(RampId::kSteel, 1)); }, true, 1.5f},
    {"TORCH1", [](int f, int) { return Brazier(true, f); }},
    {"SPR_ABRAZIER2", [](int, int) { return Brazier(false, 0); }},
    {"FBASIN1", [](int f, int) { return Basin(true, f); }},
    {"EBASIN", [](int, int) { return Basin(false, 0); }},
    {"BAT1", [](int, int) { return Bat(); }, true, 1.5f},
    {"KNIFE_STATUE1", [](int, int) { return Statue(true); }},
    {"SPR_TWOPIST", [](int, int) { return FloorWeapon(0); }, false, 1.8f},
    {"SPR_MP40", [](int, int) { return FloorWeapon(1); }, false, 1.8f},
    {"SPR_BAZOOKA", [](int, int) { return FloorWeapon(2); }, false, 1.8f},
    {"SPR_FIREBOMB", [](int, int) { return FloorWeapon(3); }, false, 1.8f},
    {"SPR_HEATSEEK", [](int, int) { return FloorWeapon(4); }, false, 1.8f},
    {"SPR_DRUNK", [](int, int) { return FloorWeapon(5); }, false, 1.8f},
    {"SPR_FIREWALL", [](int, int) { return FloorWeapon(6); }, false, 1.8f},
    {"SPR_SPLIT", [](int, int) { return FloorWeapon(7); }, false, 1.8f},
    {"SPR_KES", [](int, int) { return FloorWeapon(8); }, false, 1.8f},
    {"LIFEITEMA01", [](int f, int) { return LifeItem(0, f); }, true, 1.5f},
    {"LIFEITEMB01", [](int f, int) { return LifeItem(1, f); }, true, 1.5f},
    {"LIFEITEMC01", [](int f, int) { return LifeItem(2, f); }, true, 1.5f},
    {"LIFEITEMD01", [](int f, int) { return LifeItem(3, f); }, true, 1.5f},
    {"SPR32_EXPLOS", [](int, int) { return Crate(true); }},
    {"SPR33_CBARREL", [](int, int) { return Barrel(Mat(RampId::kGold, 4)); }},
    {"FFLAME1", [](int f, int) {
        Scene s;
        // The balls shrink as they rise and circle the axis, since sine and cosine get different
        // phases.
        for (int i = 0; i < 5; ++i) s.Ball(At(std::sin(f * 1.3f + i) * 5, 4 + 5.0f * i, std::cos(f + i * 2.0f) * 5), {6 - i * 1.0f, 7 - i * 1.0f, 6 - i * 1.0f}, Mat(RampId::kBright, 8 + 2 * i, true));
        return s; }},
    {"QOR11", [](int, int) { return Orb(Mat(RampId::kRed, 3)); }, false, 1.5f},
    {"QOR21", [](int, int) { return Orb(Mat(RampId::kBlue, 3)); }, false, 1.5f},
    {"QOR31", [](int, int) { return Orb(Mat(RampId::kGreen, 3)); }, false, 1.5f},
    {"SPR62_ETOUCH1", [](int f, int) { return TouchPillar(f); }},
    {"QUIBHEAD1", [](int f, int) { return Head(f); }},
    {"SPR38_GARBAGE1", [](int f, int) { return Litter(f); }},
    {"SPR41_SHIT", [](int, int) {
        Scene s;
        for (int i = 0; i < 3; ++i) s.Ball(At(0, 1.5f + 2.0f * i, 0), {4 - 1.0f * i, 1.5f, 4 - 1.0f * i}, Mat(RampId::kBrown, 8));
        return s; }},
    {"SPR42_GRATE", [](int, int) { return Grate(0, false); }},
    {"SPR43_MSHARDS", [](int, int) { return Litter(2); }},
    {"SPR44_PEDESTAL", [](int, int) { return Pedestal(); }},
    {"SPR45_ETABLE", [](int, int) { return Table(); }},
    {"SPR46_STOOL", [](int, int) { return Stool(); }},
    {"SPR50_TREE", [](int, int) { return Tree(); }},
    {"SPR51_PLANT", [](int, int) { return Plant(); }},
    {"BLUEVASE", [](int, int) { return Vase(); }},
    {"SPR54_HAY", [](int, int) { return Hay(); }},
    {"SPR55_IBARREL", [](int, int) { return Barrel(Mat(RampId::kSteel, 6)); }},
    {"HGRATE1", [](int f, int) { return Grate(f, true); }},
    {"STNPOLE1", [](int f, int) { return Pole(f); }},
    {"PREPIT", [](int, int) { return Pit(false); }},
    {"SPR_PIT", [](int, int) { return Pit(true); }},
    {"GODPOWERUP1", [](int f, int) { return PowerUp(0, f); }, true, 1.5f},
    {"DOGPOWERUP1", [](int f, int) { return PowerUp(1, f); }, true, 1.5f},
    {"FLEETFEETPOWERUP1", [](int f, int) { return PowerUp(2, f); }, true, 1.5f},
    {"ELASTICPOWERUP1", [](int f, int) { return PowerUp(3, f); }, true, 1.5f},
    {"MUSHROOMPOWERUP1", [](int f, int) { return PowerUp(4, f); }, true, 1.5f},
    {"GASMASKPOWERUP", [](int, int) { return PowerUp(5, 0); }, false, 1.5f},
    {"BULLETPROOFPOWERUP", [](int, int) { return PowerUp(6, 0); }, false, 1.5f},
    {"ASBESTOSPOWERUP", [](int, int) { return PowerUp(7, 0); }, false, 1.5f},
    {"RANDOMPOWERUP1", [](int f, int) { return PowerUp(8, f); }, true, 1.5f},
    {"EMPTY_STATUE1", [](int, int) { return Statue(false); }},
    {"BEXLARVA1", [](int f, int) { return Larva(f); }},
    {"BLRP1", [](int f, int) { return Emblem(f); }},
};
// clang-format on

// A translucent sign over a touchplate: a darkening disc ringed in light, with as many bright
// bars as its number.
SpriteArt TouchSign(int number) {
    SpriteArt art;
    art.image = Image(64, 64);
    // Marks the picture to be stored as translucent, which the kTranslucent pixels below rely on.
    art.translevel = 30;
    // A bar takes 4 pixels and a gap 2, and the last gap is not counted when centring. Number 0
    // gives one bar from 30 to 33; number 2 gives three bars, 16 pixels in all, starting at 24.
    const int bars = number + 1, left = 32 - (bars * 6 - 2) / 2;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float dx = (x + 0.5f - 32) / 20, dy = (y + 0.5f - 40) / 20;
            // This is the squared distance, so the limit of 0.75 below lies at about 0.87 of the
            // radius: the ring covers roughly the outer 3 of 20 pixels.
            const float r = dx * dx + dy * dy;
            if (r >= 1) continue;
            const bool bar =
                x >= left && x < left + bars * 6 && (x - left) % 6 < 4 && y >= 32 && y < 48;
            art.image.At(x, y) = r > 0.75f || bar ? RampColor(RampId::kBright, 2) : kTranslucent;
        }
    }
    return art;
}

// A bullet hole: a dark pit in a translucent shadow. In fog the game draws the next picture
// with the ordinary drawer, so that one is a plain picture with a solid shadow.
SpriteArt BulletHole(bool solidShadow) {
    SpriteArt art;
    art.image = Image(64, 64);
    // Left at -1 for the solid version, which makes it a plain picture; that one must then hold no
    // kTranslucent pixels.
    if (!solidShadow) art.translevel = 30;
    for (int y = 26; y < 38; ++y) {
        for (int x = 26; x < 38; ++x) {
            // Squared distance again: the pit has a radius of about 2.2 pixels and the shadow
            // about 5.5. The 12 by 12 window is just large enough, as the pixel centres on its
            // edge are 5.5 away, or 30.25 squared.
            const float dx = x + 0.5f - 32, dy = y + 0.5f - 32, r = dx * dx + dy * dy;
            if (r < 5) {
                art.image.At(x, y) = RampColor(RampId::kSlate, 15);
            } else if (r < 30) {
                art.image.At(x, y) = solidShadow ? RampColor(RampId::kGrey, 12) : kTranslucent;
            }
        }
    }
    return art;
}

}  // namespace

Painter ItemPainter(const SpriteRun& run) {
    const std::string_view symbol = run.symbol;
    if (symbol == "SPR34_TOUCH1") return [](int f, int) { return TouchSign(f); };
    if (symbol == "BULLETHOLE") return [](int, int) { return BulletHole(false); };
    if (symbol == "SPR_ALTBULLETHOLE") return [](int, int) { return BulletHole(true); };
    for (const ItemRun& item : kItems) {
        if (symbol != item.symbol) continue;
        // Copied along with the item, so the painter does not refer back to the run.
        const int frames = run.frames, views = run.views;
        return [item, frames, views](int f, int v) {
            // Views win over spinning, and whatever has neither is seen from a fixed -20 degrees.
            // A spinning item of eight frames is at 90 degrees in frame 2, so its last frame leads
            // back to the first.
            const float turn = views > 1    ? ViewTurn(v, views)
                               : item.spins ? ViewTurn(f, frames)
                                            : -20.0f;
            return RenderScene(item.scene(f, frames), {turn, 10}, 64, item.scale);
        };
    }
    // An empty function tells the caller that the symbol belongs to no item.
    return {};
}

}  // namespace zorv::mkdata
