// The procedural motions of our characters. Every motion is built from five bone turns named
// after what a viewer sees (Lean, Swing, Spread, Twist, Tilt) so that each one reads as a short
// description of the figure; angles are degrees, phases 0..1.
#include "platform/anim/PoseLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr float kTau = 6.28318530718f;
constexpr float kPi = 3.14159265359f;
constexpr Vector3 kAxisZ{0.f, 0.f, 1.f};

Quaternion Turn(float degrees, const Vector3& axis) { return glm::angleAxis(glm::radians(degrees), axis); }

// Upright bones (spine, neck, head): positive tips the top forward (+Z).
Quaternion Lean(float degrees) { return Turn(degrees, Vec3::Right); }
// Hanging bones (arms, legs): positive swings the far end forward (+Z).
Quaternion Swing(float degrees) { return Turn(-degrees, Vec3::Right); }
// Hanging bones: positive raises the far end sideways, away from the body's midline.
Quaternion Spread(float degrees, Side side) { return Turn(side == Side::Left ? -degrees : degrees, kAxisZ); }
// Any bone: positive turns its front towards the figure's right (+X), about its long axis.
Quaternion Twist(float degrees) { return Turn(degrees, Vec3::Up); }
// Upright bones: positive tilts the top towards the figure's right.
Quaternion Tilt(float degrees) { return Turn(-degrees, kAxisZ); }

Bone UpperArm(Side s) { return s == Side::Left ? Bone::UpperArmL : Bone::UpperArmR; }
Bone LowerArm(Side s) { return s == Side::Left ? Bone::LowerArmL : Bone::LowerArmR; }
Bone Hand(Side s) { return s == Side::Left ? Bone::HandL : Bone::HandR; }
Bone UpperLeg(Side s) { return s == Side::Left ? Bone::UpperLegL : Bone::UpperLegR; }
Bone LowerLeg(Side s) { return s == Side::Left ? Bone::LowerLegL : Bone::LowerLegR; }
Bone Foot(Side s) { return s == Side::Left ? Bone::FootL : Bone::FootR; }
constexpr std::array<Side, 2> kSides = {Side::Left, Side::Right};
// +1 for the left side, -1 for the right: limbs of the two sides move in opposite phase.
float Sign(Side s) { return s == Side::Left ? 1.f : -1.f; }

float Wave(float phase, float cycles = 1.f) { return std::sin(kTau * cycles * phase); }
float Smooth(float x) {
    x = std::clamp(x, 0.f, 1.f);
    return x * x * (3.f - 2.f * x);
}
// 0 -> 1 -> 0 over a one-shot motion.
float Arc(float phase) { return std::sin(kPi * std::clamp(phase, 0.f, 1.f)); }

// Breathing: the chest swells, the arms hang slightly out, the head looks about a little.
void Idle(const MotionTime& t, Pose& p) {
    const float b = Wave(t.phase);
    p[Bone::Spine] = Lean(1.5f + b);
    p[Bone::Chest] = Lean(-1.5f * b);
    p[Bone::Head] = Twist(4.f * Wave(t.phase, 0.5f)) * Lean(b);
    for (Side s : kSides) {
        p[UpperArm(s)] = Spread(6.f + 2.f * b, s);
        p[LowerArm(s)] = Swing(8.f);
    }
    p.hipsOffset.y = 0.006f * b;
}

// Legs swing in opposite phase, knees bend while a leg comes forward, arms counter-swing.
void Stride(const MotionTime& t, Pose& p, float legSwing, float knee, float armSwing, float elbow, float lean,
            float bob) {
    const float s = Wave(t.phase);
    const float c = std::cos(kTau * t.phase);
    for (Side side : kSides) {
        const float k = Sign(side);
        p[UpperLeg(side)] = Swing(k * legSwing * s);
        // A leg comes forward while its swing grows (k * c > 0); that is when the knee folds.
        p[LowerLeg(side)] = Swing(-(0.2f * knee + 0.8f * knee * std::max(0.f, k * c)));
        p[Foot(side)] = Swing(0.3f * k * legSwing * s);
        p[UpperArm(side)] = Swing(-k * armSwing * s) * Spread(6.f, side);
        p[LowerArm(side)] = Swing(elbow);
    }
    p[Bone::Hips] = Twist(0.18f * legSwing * s);
    p[Bone::Spine] = Lean(lean) * Twist(-0.18f * legSwing * s);
    p[Bone::Head] = Lean(-0.6f * lean);
    // Highest while the legs pass each other, lowest when they are furthest apart.
    p.hipsOffset.y = bob * std::cos(2.f * kTau * t.phase);
}

void Walk(const MotionTime& t, Pose& p) { Stride(t, p, 25.f, 40.f, 20.f, 15.f, 3.f, 0.02f); }
void Run(const MotionTime& t, Pose& p) { Stride(t, p, 45.f, 90.f, 50.f, 80.f, 12.f, 0.06f); }

// Knees pulled up, arms thrown up and forward, most at the top of the jump.
void Jump(const MotionTime& t, Pose& p) {
    const float tuck = Arc(t.phase);
    for (Side s : kSides) {
        p[UpperLeg(s)] = Swing(80.f * tuck);
        p[LowerLeg(s)] = Swing(-110.f * tuck);
        p[Foot(s)] = Swing(20.f * tuck);
        p[UpperArm(s)] = Swing(140.f * tuck) * Spread(20.f * tuck, s);
        p[LowerArm(s)] = Swing(20.f);
    }
    p[Bone::Spine] = Lean(15.f * tuck);
    p[Bone::Head] = Lean(-10.f * tuck);
    p.hipsOffset.y = 0.1f * tuck;
}

// A side vault: the left hand plants ahead, the body rolls over to the right, legs tucked and
// swung sideways, the right arm out for balance.
void Parkour(const MotionTime& t, Pose& p) {
    const float v = Arc(t.phase);
    p[Bone::Hips] = Tilt(35.f * v) * Lean(25.f * v);
    p[Bone::Spine] = Lean(15.f * v);
    p[Bone::Head] = Lean(-20.f * v) * Tilt(-20.f * v);
    p[Bone::UpperArmL] = Swing(70.f * v);
    p[Bone::LowerArmL] = Swing(10.f * v);
    p[Bone::UpperArmR] = Spread(90.f * v, Side::Right);
    for (Side s : kSides) {
        p[UpperLeg(s)] = Swing(85.f * v) * Spread((s == Side::Right ? 30.f : -10.f) * v, s);
        p[LowerLeg(s)] = Swing(-60.f * v);
    }
    p.hipsOffset.y = 0.15f * v;
}

// Sitting low and leaning back, the left leg stretched ahead along the ground, the right one
// tucked under it, hands trailing.
void Slide(const MotionTime& t, Pose& p) {
    const float w = Wave(t.phase);
    p[Bone::Hips] = Lean(-55.f);
    p[Bone::Spine] = Lean(25.f);
    p[Bone::Chest] = Lean(10.f);
    p[Bone::Head] = Lean(10.f + w);
    p[Bone::UpperLegL] = Swing(30.f + 2.f * w);
    p[Bone::LowerLegL] = Swing(-5.f);
    p[Bone::UpperLegR] = Swing(45.f);
    p[Bone::LowerLegR] = Swing(-90.f);
    for (Side s : kSides) {
        p[UpperArm(s)] = Swing(-30.f) * Spread(35.f + 2.f * w, s);
        p[LowerArm(s)] = Swing(10.f);
    }
    p.hipsOffset.y = -0.7f;
}

// Front crawl: body face down and horizontal, arms circling half a stroke apart, legs fluttering.
void Swim(const MotionTime& t, Pose& p) {
    p[Bone::Hips] = Lean(75.f);
    p[Bone::Spine] = Twist(12.f * Wave(t.phase));
    p[Bone::Neck] = Lean(-15.f);
    p[Bone::Head] = Lean(-55.f);
    for (Side s : kSides) {
        // Over the back, past the head, pulling under the body, back to the hip.
        const float stroke = t.phase + (s == Side::Left ? 0.f : 0.5f);
        p[UpperArm(s)] = Swing(-360.f * stroke) * Spread(10.f, s);
        p[LowerArm(s)] = Swing(15.f);
        p[UpperLeg(s)] = Swing(15.f * Sign(s) * Wave(t.phase, 2.f));
        p[LowerLeg(s)] = Swing(-10.f);
        p[Foot(s)] = Swing(-40.f);
    }
    p.hipsOffset.y = -0.35f;
}

// Both arms raised in a V, head up, hands waving once the arms are up.
void Finish(const MotionTime& t, Pose& p) {
    const float e = Smooth(t.phase);
    const float wave = 12.f * e * std::sin(8.f * static_cast<float>(t.seconds));
    for (Side s : kSides) {
        p[UpperArm(s)] = Spread(150.f * e, s);
        p[Hand(s)] = Spread(wave, s);
    }
    p[Bone::Spine] = Lean(-5.f * e);
    p[Bone::Head] = Lean(-15.f * e);
}

// Disco: the right arm points up-right and down in turn, the left hand on the hip, hips sway.
void WinDance1(const MotionTime& t, Pose& p) {
    const float r = Wave(t.phase);
    p[Bone::UpperArmR] = Spread(90.f + 60.f * r, Side::Right);
    p[Bone::UpperArmL] = Swing(30.f) * Spread(25.f, Side::Left);
    p[Bone::LowerArmL] = Swing(90.f);
    p[Bone::Hips] = Tilt(8.f * r);
    p[Bone::Spine] = Tilt(-10.f * r);
    p[Bone::Head] = Tilt(6.f * r);
    p[Bone::UpperLegR] = Spread(10.f * std::max(0.f, r), Side::Right);
    p[Bone::LowerLegL] = Swing(-15.f * std::max(0.f, -r));
    p.hipsOffset.x = 0.05f * r;
}

// Arm pump: both arms punch up overhead on the beat while the knees bounce twice as fast.
void WinDance2(const MotionTime& t, Pose& p) {
    const float pump = Wave(t.phase);
    const float bounce = 0.5f * (1.f + Wave(t.phase, 2.f));
    for (Side s : kSides) {
        p[UpperArm(s)] = Swing(110.f + 50.f * pump) * Spread(15.f, s);
        p[LowerArm(s)] = Swing(40.f - 40.f * pump);
        p[UpperLeg(s)] = Swing(20.f * bounce);
        p[LowerLeg(s)] = Swing(-40.f * bounce);
        p[Foot(s)] = Swing(20.f * bounce);
    }
    p[Bone::Head] = Lean(10.f * Wave(t.phase, 2.f));
    p.hipsOffset.y = -0.08f * bounce;
}

// The twist: hips and chest turn against each other, arms out, a kick on each side.
void WinDance3(const MotionTime& t, Pose& p) {
    const float w = Wave(t.phase);
    p[Bone::Hips] = Twist(35.f * w);
    p[Bone::Chest] = Twist(-25.f * w);
    p[Bone::Head] = Twist(-10.f * w);
    for (Side s : kSides) {
        const float kick = std::max(0.f, Sign(s) * w);
        p[UpperArm(s)] = Spread(75.f, s) * Swing(25.f * Sign(s) * w);
        p[LowerArm(s)] = Swing(50.f);
        p[UpperLeg(s)] = Swing(30.f * kick);
        p[LowerLeg(s)] = Swing(-20.f * kick);
    }
    p.hipsOffset.y = 0.03f * std::cos(2.f * kTau * t.phase);
}

// Slumped: head hanging, back rounded, arms limp, knees soft, shoulders shaking with sobs.
void Lose(const MotionTime& t, Pose& p) {
    const float e = Smooth(t.phase);
    const float sob = e * std::sin(9.f * static_cast<float>(t.seconds));
    p[Bone::Spine] = Lean(18.f * e);
    p[Bone::Chest] = Lean(12.f * e + 2.f * sob);
    p[Bone::Neck] = Lean(20.f * e);
    p[Bone::Head] = Lean(25.f * e + 3.f * sob);
    for (Side s : kSides) {
        p[UpperArm(s)] = Swing(8.f * e) * Spread(3.f, s);
        p[LowerArm(s)] = Swing(10.f * e);
        p[UpperLeg(s)] = Swing(8.f * e);
        p[LowerLeg(s)] = Swing(-14.f * e);
    }
    p.hipsOffset.y = -0.05f * e;
}

// Arms reach forward and fold inwards around someone, a gentle squeeze once they close.
void Hug(const MotionTime& t, Pose& p) {
    const float e = Smooth(t.phase);
    const float squeeze = 3.f * e * std::sin(3.f * static_cast<float>(t.seconds));
    for (Side s : kSides) {
        p[UpperArm(s)] = Swing(80.f * e) * Spread(15.f * e, s);
        // The forearm's own Z axis points up once the upper arm is forward: folding is a spread inwards.
        p[LowerArm(s)] = Spread(-(70.f * e + squeeze), s);
    }
    p[Bone::Spine] = Lean(8.f * e);
    p[Bone::Head] = Lean(5.f * e) * Tilt(10.f * e);
}

constexpr std::array<std::pair<std::string_view, MotionFn>, 13> kMotions = {{
    {"Idle", &Idle},
    {"Walk", &Walk},
    {"Run", &Run},
    {"Jump", &Jump},
    {"Parkour", &Parkour},
    {"Slide", &Slide},
    {"Swim", &Swim},
    {"Finish", &Finish},
    {"WinDance1", &WinDance1},
    {"WinDance2", &WinDance2},
    {"WinDance3", &WinDance3},
    {"Lose", &Lose},
    {"Hug", &Hug},
}};

constexpr std::array<std::string_view, kMotions.size()> kNames = [] {
    std::array<std::string_view, kMotions.size()> names{};
    for (size_t i = 0; i < kMotions.size(); ++i) names[i] = kMotions[i].first;
    return names;
}();

}  // namespace

MotionFn PoseLibrary::Find(std::string_view name) {
    for (const auto& [motionName, fn] : kMotions) {
        if (motionName == name) return fn;
    }
    return nullptr;
}

std::span<const std::string_view> PoseLibrary::Names() { return kNames; }

Pose PoseLibrary::Sample(std::string_view name, const MotionTime& time) {
    Pose pose;
    if (MotionFn fn = Find(name)) fn(time, pose);
    return pose;
}

}  // namespace engine
