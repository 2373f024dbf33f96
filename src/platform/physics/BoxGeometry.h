// Box geometry for the physics: world-space axis-aligned boxes (Aabb), oriented boxes
// (OrientedBox), the separating-axis overlap test (also swept along a straight motion) and the
// ray test. Pure value code with no knowledge of game objects; colliders and queries build on it.
#pragma once

#include "platform/math/Math.h"

namespace engine {

struct Aabb {
    Vector3 min{0.f};
    Vector3 max{0.f};

    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
    Aabb Union(const Aabb& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
    Aabb Translated(const Vector3& d) const { return {min + d, max + d}; }
    Vector3 Center() const { return (min + max) * 0.5f; }
};

// A box in world space: centre, three orthonormal axes and the half extent along each.
struct OrientedBox {
    Vector3 center{0.f};
    Vector3 axes[3] = {Vec3::Right, Vec3::Up, Vec3::Forward};
    Vector3 half{0.5f};
    // Every axis is a world axis (up to sign and order): the box equals its Aabb.
    bool axisAligned = true;

    // From a local box (centre and full size) under a local-to-world matrix. Scale, including a
    // negative one, is taken from the matrix columns; a skewed matrix is squared up.
    static OrientedBox FromMatrix(const Matrix4& localToWorld, const Vector3& localCenter, const Vector3& localSize);
    // From a world centre, half extents and rotation (overlap queries).
    static OrientedBox FromPose(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation);

    Aabb Bounds() const;
    // Half the length of the box's shadow on the line through `axis` (unit or not).
    float ProjectedRadius(const Vector3& axis) const {
        return half.x * std::abs(glm::dot(axes[0], axis)) + half.y * std::abs(glm::dot(axes[1], axis)) +
               half.z * std::abs(glm::dot(axes[2], axis));
    }
    // The point of the box nearest to `p`.
    Vector3 ClosestPoint(const Vector3& p) const;
    bool Contains(const Vector3& p) const;
    float SmallestSize() const { return 2.f * std::min(half.x, std::min(half.y, half.z)); }
};

// Where two overlapping boxes touch, approximately: the normal points from `b` into `a` along the
// axis of least penetration, `depth` is that penetration, `point` lies between the two boxes.
struct BoxContact {
    Vector3 point{0.f};
    Vector3 normal{0.f, 1.f, 0.f};
    float depth = 0.f;
};

// True when the boxes overlap or touch. Axis-aligned pairs take the Aabb path.
bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b, BoxContact* contact = nullptr);

// True when `a`, moving in a straight line from a.center - motion to a.center (orientation fixed),
// overlaps or touches `b` at any moment of the motion. Exact for boxes (separating axes of the
// swept volume), so a fast box cannot jump over a thin one.
bool SweptBoxesOverlap(const OrientedBox& a, const Vector3& motion, const OrientedBox& b);

// Nearest entry of the ray into the box within [0, maxDistance]; `direction` must be unit length.
// A ray that starts inside the box does not hit it (it would report distance 0 with no face).
bool RaycastBox(const OrientedBox& box, const Vector3& origin, const Vector3& direction, float maxDistance,
                float& distance, Vector3& normal);

}  // namespace engine
