// A small renderer of posed, lit solids for the sprites: boxes, ellipsoids and tapered
// cylinders (cylinders and cones), seen in parallel projection from any side, with a depth
// buffer, one light that keeps to the viewer's upper left, and a dark outline. A humanoid
// skeleton of named joints, posed by a few angles, carries the solids of a figure, so that
// every view and frame of one figure agrees by construction.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "palette.h"
#include "patch.h"

namespace zorv::mkdata {

struct Vec3 {
    float x = 0, y = 0, z = 0;  // x forward, y up, z to the figure's left
};
constexpr Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vec3 operator*(Vec3 a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A rotation as its three columns: where the local x, y and z axes point.
struct Frame {
    Vec3 origin;
    std::array<Vec3, 3> axes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

    Vec3 ToWorld(Vec3 local) const;
    Vec3 Direction(Vec3 local) const;  // rotation only
    Vec3 ToLocal(Vec3 world) const;
    Vec3 DirectionToLocal(Vec3 world) const;
    // This frame turned about its own axis (0 x, 1 y, 2 z) by an angle in degrees, and moved.
    Frame Turned(int axis, float degrees) const;
    Frame Moved(Vec3 local) const;
};

// How a surface is coloured: a palette ramp and the shade it shows in full light. A glowing
// material is drawn in its own colour whatever the light.
struct Material {
    RampId ramp = RampId::kGrey;
    int8_t shade = 4;
    bool glows = false;
};

enum class Shape : uint8_t {
    kBox,
    kEllipsoid,
    kTaper,  // a cylinder along local y whose radius at the top is `top` times that at the base
};

struct Solid {
    Shape shape = Shape::kBox;
    Frame place;    // centre and axes in the figure's space
    Vec3 half;      // half extents along the local axes
    float top = 1;  // kTaper only: 1 a cylinder, 0 a cone with its point up
    Material material;
};

// Where the viewer stands: `turn` degrees counter-clockwise round the figure from straight in
// front (seen from above), looking down by `pitch` degrees.
struct View {
    float turn = 0;
    float pitch = 6;
};

class Scene {
public:
    void Add(const Solid& solid) { solids_.push_back(solid); }
    void Append(const Scene& other) {
        solids_.insert(solids_.end(), other.solids_.begin(), other.solids_.end());
    }
    void Box(const Frame& at, Vec3 half, Material m) { Add({Shape::kBox, at, half, 1, m}); }
    void Ball(const Frame& at, Vec3 half, Material m) { Add({Shape::kEllipsoid, at, half, 1, m}); }
    // A cylinder or cone standing on its local y axis, `length` long, from `at` upwards.
    void Taper(const Frame& at, float radius, float length, float top, Material m);
    // A limb from a to b: a tapered cylinder with round ends.
    void Limb(Vec3 a, Vec3 b, float radius, float top, Material m);
    // Turns every solid about the line through `pivot` along axis 0, 1 or 2 (x, y, z).
    void Turn(Vec3 pivot, int axis, float degrees);
    const std::vector<Solid>& Solids() const { return solids_; }

private:
    std::vector<Solid> solids_;
};

// Renders into `image`, one world unit a pixel; the world point `origin` (usually the feet)
// lands on image pixel (originX, originY) (pixel centres at +0.5). Draws over what the image
// holds where the scene is nearer than its depth so far: call Clear between figures.
class Camera {
public:
    Camera(Image& image, float originX, float originY, View view, float scale = 1);
    void Draw(const Scene& scene);
    // Darkens the ring of holes around the picture's silhouette.
    void Outline(uint8_t colour);
    // Hides whatever lies below the floor (y 0): a figure sinking through it.
    void ClipBelowFloor() { clipFloor_ = true; }

private:
    Image& image_;
    std::vector<float> depth_;
    float ox_, oy_, scale_;
    Vec3 right_, up_, toward_;  // screen axes and the direction towards the viewer
    Vec3 light_;
    bool clipFloor_ = false;
};

// The humanoid skeleton.
enum class Joint : uint8_t {
    kPelvis,
    kChest,
    kHead,
    kShoulderL,
    kElbowL,
    kHandL,
    kShoulderR,
    kElbowR,
    kHandR,
    kHipL,
    kKneeL,
    kFootL,
    kHipR,
    kKneeR,
    kFootR,
    kCount
};

// Angles in degrees. Swings turn a limb forward (positive) about the side axis; spreads lift it
// outward; bends fold the next joint.
struct Pose {
    float height = 0;   // the pelvis raised (or lowered) from standing
    float forward = 0;  // the body moved along its facing
    float lean = 0;     // the whole body tipped forward (negative: backward) about the feet
    float roll = 0;     // tipped to its left
    float twist = 0;    // chest turned to its left
    float bow = 0;      // chest bent forward
    float nod = 0;      // head bent forward
    float armSwingL = 0, armSwingR = 0;
    float armSpreadL = 8, armSpreadR = 8;
    float elbowL = 10, elbowR = 10;
    float legSwingL = 0, legSwingR = 0;
    float legSpreadL = 3, legSpreadR = 3;
    float kneeL = 4, kneeR = 4;
};

// Body proportions in world units; a guard stands about 56 tall.
struct Build {
    float scale = 1;
    float legLength = 26;  // hip to sole
    float torso = 18;      // pelvis to neck
    float shoulders = 8;   // half the width
    float hips = 4.5f;
    float armLength = 21;
    float limb = 2.6f;  // arm radius; legs are a little thicker
    float headSize = 5;
};

using Skeleton = std::array<Frame, static_cast<int>(Joint::kCount)>;

// Joint frames for a pose; a frame's y axis points along its bone, towards the next joint.
Skeleton PoseSkeleton(const Build& build, const Pose& pose);

}  // namespace zorv::mkdata
