/*
 * Poses figures and draws them by casting one parallel ray per pixel against simple solids.
 * PoseSkeleton turns angles into joint frames, a Scene collects solids placed in frames, and
 * Camera::Draw takes each ray into a solid's own frame and writes a shaded colour where the hit is
 * nearer than the stored depth. That depth lives as long as the Camera, so scenes drawn one after
 * another hide each other properly. Outline works on finished pixels and belongs after the last
 * Draw.
 */
#include "puppet.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorv::mkdata {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kFar = std::numeric_limits<float>::max();

float Radians(float degrees) {
    return degrees * kPi / 180;
}

// A zero vector has no direction; it comes back as straight up instead of dividing by zero.
Vec3 Normalised(Vec3 v) {
    const float length = std::sqrt(Dot(v, v));
    return length > 0 ? v * (1 / length) : Vec3{0, 1, 0};
}

Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vec3 Scaled(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
Vec3 Divided(Vec3 a, Vec3 b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}

// A default Hit is a miss: its t equals the initial depth, so it fails the depth test in Draw. The
// normal need not have unit length, as Draw normalises it after turning it to world space.
struct Hit {
    float t = kFar;
    Vec3 normal;  // local
};

// Ray o + v t against solids in their own frames; t counts from the ray's start.
Hit HitBox(Vec3 o, Vec3 v, Vec3 h) {
    const float os[3] = {o.x, o.y, o.z}, vs[3] = {v.x, v.y, v.z}, hs[3] = {h.x, h.y, h.z};
    // Each axis bounds the box by two planes; near is the latest entry and far the earliest exit,
    // and the ray hits if it enters before it leaves. From x = 10 along -x with half extent 2, the
    // planes give 12 and 8, swapped to near 8 and far 12, with the normal on +x.
    float near = -kFar, far = kFar;
    int axis = -1;
    float sign = 1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these planes never crosses them: it misses if it starts outside them,
        // otherwise this axis sets no limit.
        if (std::fabs(vs[i]) < 1e-8f) {
            if (os[i] < -hs[i] || os[i] > hs[i]) return {};
            continue;
        }
        float t1 = (-hs[i] - os[i]) / vs[i], t2 = (hs[i] - os[i]) / vs[i];
        const float s = vs[i] > 0 ? -1.0f : 1.0f;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > near) {
            near = t1;
            axis = i;
            sign = s;
        }
        far = std::min(far, t2);
    }
    if (near > far || far < 0 || axis < 0) return {};
    Vec3 n;
    (axis == 0 ? n.x : axis == 1 ? n.y : n.z) = sign;
    return {near, n};
}

Hit HitEllipsoid(Vec3 o, Vec3 v, Vec3 h) {
    // Dividing by the half extents turns the ellipsoid into a unit sphere. Start and direction are
    // scaled alike, so t still measures the original ray.
    const Vec3 q = Divided(o, h), w = Divided(v, h);
    const float a = Dot(w, w), b = 2 * Dot(q, w), c = Dot(q, q) - 1;
    const float disc = b * b - 4 * a * c;
    if (disc < 0) return {};
    const float t = (-b - std::sqrt(disc)) / (2 * a);
    if (t < 0) return {};
    const Vec3 p = o + v * t;
    // The gradient of the ellipsoid's equation gives the normal; the plain offset from the centre
    // would be wrong unless all three extents were equal.
    return {t, Divided(p, Scaled(h, h))};
}

Hit HitTaper(Vec3 o, Vec3 v, Vec3 h, float top) {
    // Scaled radius R(y) = alpha + beta y: 1 at the base (-h.y), `top` at the top (+h.y).
    const float beta = (top - 1) / (2 * h.y), alpha = 1 + beta * h.y;
    // With x and z divided by their half extents, the side is x² + z² = R(y)², a quadratic in t.
    // For h.y = 10 and top 0.5, beta is -0.025 and alpha 0.75, which gives radius 1 at y = -10 and
    // 0.5 at y = 10.
    const float qx = o.x / h.x, qz = o.z / h.z, wx = v.x / h.x, wz = v.z / h.z;
    const float r0 = alpha + beta * o.y, rv = beta * v.y;
    Hit best;
    const auto side = [&](float t) {
        if (t < 0 || t >= best.t) return;
        const float y = o.y + v.y * t;
        const float r = alpha + beta * y;
        // The quadratic describes an endless double cone, so roots past either end or on the
        // mirrored half, where r is negative, are dropped.
        if (y < -h.y || y > h.y || r < 0) return;
        const float x = qx + wx * t, z = qz + wz * t;
        // The y part is the slope of the side: a solid that narrows upwards has a negative beta,
        // so its normal leans up.
        best = {t, {x / h.x, -r * beta, z / h.z}};
    };
    const float a = wx * wx + wz * wz - rv * rv;
    const float b = 2 * (qx * wx + qz * wz - r0 * rv);
    const float c = qx * qx + qz * qz - r0 * r0;
    // The squared term vanishes when the ray runs parallel to the side. One root is left, or none
    // for a ray along a cylinder's axis, which only the end caps can stop.
    if (std::fabs(a) < 1e-8f) {
        if (std::fabs(b) > 1e-8f) side(-c / b);
    } else {
        const float disc = b * b - 4 * a * c;
        if (disc >= 0) {
            const float root = std::sqrt(disc);
            side((-b - root) / (2 * a));
            side((-b + root) / (2 * a));
        }
    }
    // The flat ends compete with the side through best.t. A level ray cannot cross them and would
    // divide by zero.
    if (std::fabs(v.y) > 1e-8f) {
        for (const float y : {-h.y, h.y}) {
            const float t = (y - o.y) / v.y;
            if (t < 0 || t >= best.t) continue;
            const float r = alpha + beta * y;
            const float x = qx + wx * t, z = qz + wz * t;
            if (x * x + z * z <= r * r) best = {t, {0, y > 0 ? 1.0f : -1.0f, 0}};
        }
    }
    return best;
}

}  // namespace

Vec3 Frame::ToWorld(Vec3 local) const {
    return origin + Direction(local);
}

Vec3 Frame::Direction(Vec3 local) const {
    return axes[0] * local.x + axes[1] * local.y + axes[2] * local.z;
}

Vec3 Frame::ToLocal(Vec3 world) const {
    return DirectionToLocal(world - origin);
}

// The dot products apply the transposed rotation, which undoes Direction only while the axes are
// perpendicular and of unit length.
Vec3 Frame::DirectionToLocal(Vec3 world) const {
    return {Dot(world, axes[0]), Dot(world, axes[1]), Dot(world, axes[2])};
}

Frame Frame::Turned(int axis, float degrees) const {
    const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    Frame out = *this;
    // Taking the other two axes in cyclic order keeps the turn right-handed: 90 degrees about z
    // carries x onto y. Both lines below read the old axes, not the ones already changed in out.
    const int b = (axis + 1) % 3, d = (axis + 2) % 3;
    out.axes[b] = axes[b] * c + axes[d] * s;
    out.axes[d] = axes[d] * c - axes[b] * s;
    return out;
}

// The offset runs along the frame's own axes, so Moved and Turned cannot be swapped freely.
Frame Frame::Moved(Vec3 local) const {
    Frame out = *this;
    out.origin = ToWorld(local);
    return out;
}

void Scene::Taper(const Frame& at, float radius, float length, float top, Material m) {
    // Solids are stored by their centre, hence the shift of half the length from the base.
    Add({Shape::kTaper, at.Moved({0, length / 2, 0}), {radius, length / 2, radius}, top, m});
}

void Scene::Limb(Vec3 a, Vec3 b, float radius, float top, Material m) {
    const Vec3 along = b - a;
    const float length = std::sqrt(Dot(along, along));
    // Points this close give no reliable direction to divide by, so one ball stands for the whole
    // limb.
    if (length < 1e-3f) {
        Ball({a}, {radius, radius, radius}, m);
        return;
    }
    Frame f;
    f.origin = a;
    f.axes[1] = along * (1 / length);
    // The cross product with a nearly parallel vector would vanish, so a steep limb takes x as its
    // reference instead of y.
    const Vec3 reference = std::fabs(f.axes[1].y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    f.axes[0] = Normalised(Cross(reference, f.axes[1]));
    f.axes[2] = Cross(f.axes[0], f.axes[1]);
    Taper(f, radius, length, top, m);
    Ball({a}, {radius, radius, radius}, m);
    const float end = radius * top;
    Ball({b}, {end, end, end}, m);
}

// Rotates both the centres and the axes of the stored solids, so repeated calls add up and solids
// added later are not turned.
void Scene::Turn(Vec3 pivot, int axis, float degrees) {
    Frame turn;
    turn = turn.Turned(axis, degrees);
    for (Solid& solid : solids_) {
        Frame& f = solid.place;
        f.origin = pivot + turn.Direction(f.origin - pivot);
        for (Vec3& a : f.axes) a = turn.Direction(a);
    }
}

// Keeps a reference to the image, which must outlive the camera, and sizes the depth buffer from
// it once, so the image must not change size afterwards.
Camera::Camera(Image& image, float originX, float originY, View view, float scale)
    : image_(image), depth_(image.pixels.size(), kFar), ox_(originX), oy_(originY), scale_(scale) {
    const float a = Radians(view.turn), e = Radians(view.pitch);
    // The viewer's side in the figure's top view: forward x, left z.
    const Vec3 d{std::cos(a), 0, std::sin(a)};
    // With no turn and no pitch, the viewer looks along -x and the figure's left (+z) appears on
    // the right of the screen.
    right_ = {-std::sin(a), 0, std::cos(a)};
    toward_ = d * std::cos(e) + Vec3{0, std::sin(e), 0};
    up_ = d * -std::sin(e) + Vec3{0, std::cos(e), 0};
    light_ = Normalised(toward_ * 0.7f + up_ * 0.8f - right_ * 0.6f);
}

void Camera::Draw(const Scene& scene) {
    const Vec3 dir = toward_ * -1;
    for (const Solid& solid : scene.Solids()) {
        // The half diagonal bounds a box however it is turned, so only nearby pixels are tested.
        // Half extents 2, 3 and 6 at scale 1 give a reach of 7 + 1 = 8 pixels.
        const float reach = std::sqrt(Dot(solid.half, solid.half)) * scale_ + 1;
        const Vec3 c = solid.place.origin;
        const float cx = ox_ + Dot(c, right_) * scale_, cy = oy_ - Dot(c, up_) * scale_;
        const int x0 = std::max(0, static_cast<int>(std::floor(cx - reach)));
        const int x1 = std::min(image_.width - 1, static_cast<int>(std::ceil(cx + reach)));
        const int y0 = std::max(0, static_cast<int>(std::floor(cy - reach)));
        const int y1 = std::min(image_.height - 1, static_cast<int>(std::ceil(cy + reach)));
        // In parallel projection every pixel shares one direction, so it is converted once per
        // solid; only the start changes.
        const Vec3 v = solid.place.DirectionToLocal(dir);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const float sx = (x + 0.5f - ox_) / scale_, sy = (oy_ - (y + 0.5f)) / scale_;
                // Rays start 1000 units towards the viewer, in front of figures near the origin.
                // Frames keep lengths, so t from different solids can be compared directly.
                const Vec3 start = right_ * sx + up_ * sy + toward_ * 1000;
                const Vec3 o = solid.place.ToLocal(start);
                Hit hit;
                switch (solid.shape) {
                    case Shape::kBox:
                        hit = HitBox(o, v, solid.half);
                        break;
                    case Shape::kEllipsoid:
                        hit = HitEllipsoid(o, v, solid.half);
                        break;
                    case Shape::kTaper:
                        hit = HitTaper(o, v, solid.half, solid.top);
                        break;
                }
                float& depth = depth_[static_cast<size_t>(y) * image_.width + x];
                if (hit.t >= depth) continue;
                // Tested before the depth is stored, so a clipped hit cannot hide something
                // visible behind it.
                if (clipFloor_ && (start + dir * hit.t).y < 0) continue;
                depth = hit.t;
                const Material& m = solid.material;
                int shade = m.shade;
                if (!m.glows) {
                    Vec3 n = Normalised(solid.place.Direction(hit.normal));
                    if (Dot(n, toward_) < 0) n = n * -1;
                    // Ambient light keeps lit between 0.4 and 1. A material of shade 4 thus runs
                    // from 3 facing the light to 8 turned away from it.
                    const float lit = 0.4f + 0.6f * std::max(0.0f, Dot(n, light_));
                    shade += static_cast<int>(std::lround((1 - lit) * 8)) - 1;
                }
                image_.At(x, y) = RampColor(m.ramp, shade);
            }
        }
    }
}

void Camera::Outline(uint8_t colour) {
    // Neighbours are read from a copy; otherwise fresh outline pixels would count as filled and
    // the line would spread across the image. Diagonal neighbours do not count.
    const Image before = image_;
    for (int y = 0; y < image_.height; ++y) {
        for (int x = 0; x < image_.width; ++x) {
            if (before.At(x, y) != kTransparent) continue;
            const bool edge = (x > 0 && before.At(x - 1, y) != kTransparent) ||
                              (x + 1 < image_.width && before.At(x + 1, y) != kTransparent) ||
                              (y > 0 && before.At(x, y - 1) != kTransparent) ||
                              (y + 1 < image_.height && before.At(x, y + 1) != kTransparent);
            if (edge) image_.At(x, y) = colour;
        }
    }
}

// Each frame is built from its parent, so a turn carries everything further down the chain. Twist
// and bow move the head and arms but not the legs, which hang from the pelvis. A positive turn
// about z tips y backward, hence the negated lean, bow and nod.
Skeleton PoseSkeleton(const Build& b, const Pose& p) {
    Skeleton s;
    const float k = b.scale;
    auto at = [&s](Joint j) -> Frame& { return s[static_cast<int>(j)]; };
    // Tip the body about the feet, then raise the pelvis to the hips.
    const Frame ground = Frame{}.Turned(2, -p.lean).Turned(0, p.roll);
    // Moving after the turns keeps the feet as the pivot. The pose's height and forward are in
    // world units and do not scale with the build.
    const Frame pelvis = ground.Moved({p.forward, b.legLength * k + p.height, 0});
    at(Joint::kPelvis) = pelvis;
    const Frame chest = pelvis.Turned(1, p.twist).Turned(2, -p.bow);
    at(Joint::kChest) = chest;
    at(Joint::kHead) = chest.Moved({0, b.torso * k, 0}).Turned(2, -p.nod);

    // A limb hangs from its joint: its frame's y axis points down the bone.
    const auto hang = [](const Frame& parent, Vec3 where, float spread, float swing) {
        // The half turn about x points y down and z to the figure's right, leaving x forward. A
        // positive spread then lifts a limb to the right, which is why the left side carries the
        // sign -1.
        return parent.Moved(where).Turned(0, 180).Turned(0, spread).Turned(2, -swing);
    };
    const float upper = b.armLength * k / 2, thigh = b.legLength * k / 2;
    const float shoulderY = (b.torso - 2.5f) * k;
    struct Side {
        Joint shoulder, elbow, hand, hip, knee, foot;
        float z, spreadSign, armSwing, armSpread, elbowBend, legSwing, legSpread, kneeBend;
    };
    const Side sides[] = {
        {Joint::kShoulderL, Joint::kElbowL, Joint::kHandL, Joint::kHipL, Joint::kKneeL,
         Joint::kFootL, 1, -1, p.armSwingL, p.armSpreadL, p.elbowL, p.legSwingL, p.legSpreadL,
         p.kneeL},
        {Joint::kShoulderR, Joint::kElbowR, Joint::kHandR, Joint::kHipR, Joint::kKneeR,
         Joint::kFootR, -1, 1, p.armSwingR, p.armSpreadR, p.elbowR, p.legSwingR, p.legSpreadR,
         p.kneeR},
    };
    for (const Side& side : sides) {
        const Frame shoulder = hang(chest, {0, shoulderY, side.z * b.shoulders * k},
                                    side.spreadSign * side.armSpread, side.armSwing);
        // Elbow and knee take opposite signs: the forearm folds forward and the shin backward.
        const Frame elbow = shoulder.Moved({0, upper, 0}).Turned(2, -side.elbowBend);
        at(side.shoulder) = shoulder;
        at(side.elbow) = elbow;
        // The hand keeps the forearm's axes, as the foot keeps the shin's, since a pose has no
        // wrist or ankle angles.
        at(side.hand) = elbow.Moved({0, upper, 0});
        const Frame hip = hang(pelvis, {0, 0, side.z * b.hips * k},
                               side.spreadSign * side.legSpread, side.legSwing);
        const Frame knee = hip.Moved({0, thigh, 0}).Turned(2, side.kneeBend);
        at(side.hip) = hip;
        at(side.knee) = knee;
        at(side.foot) = knee.Moved({0, thigh, 0});
    }
    return s;
}

}  // namespace zorv::mkdata
