// Box geometry: separating-axis tests for static and swept boxes, slab ray test, box building.
#include "platform/physics/BoxGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Overlap tolerance in world units: boxes closer than this count as touching, so resting
// contacts and float noise from matrix products do not flicker between enter and exit.
constexpr float kTouch = 1e-5f;
// Cross products of nearly parallel edges give no usable axis; the face axes cover that case.
constexpr float kMinAxisLength2 = 1e-8f;

bool IsWorldAxis(const Vector3& u) {
    constexpr float k = 1.f - 1e-6f;
    return std::abs(u.x) > k || std::abs(u.y) > k || std::abs(u.z) > k;
}

void FinishAxes(OrientedBox& box) {
    box.axisAligned = IsWorldAxis(box.axes[0]) && IsWorldAxis(box.axes[1]) && IsWorldAxis(box.axes[2]);
}

// The candidate separating axes of two boxes: 3 + 3 face normals and 9 edge crosses.
// Returns the count written to `out` (parallel edge pairs are skipped).
int BoxAxes(const OrientedBox& a, const OrientedBox& b, Vector3* out) {
    int n = 0;
    for (int i = 0; i < 3; ++i) out[n++] = a.axes[i];
    for (int i = 0; i < 3; ++i) out[n++] = b.axes[i];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            Vector3 c = glm::cross(a.axes[i], b.axes[j]);
            const float len2 = glm::dot(c, c);
            if (len2 < kMinAxisLength2) continue;
            out[n++] = c / std::sqrt(len2);
        }
    }
    return n;
}

}  // namespace

OrientedBox OrientedBox::FromMatrix(const Matrix4& m, const Vector3& localCenter, const Vector3& localSize) {
    OrientedBox box;
    box.center = Vector3(m * Vector4(localCenter, 1.f));
    const Vector3 cols[3] = {Vector3(m[0]), Vector3(m[1]), Vector3(m[2])};
    const float lengths[3] = {glm::length(cols[0]), glm::length(cols[1]), glm::length(cols[2])};
    constexpr float kTiny = 1e-12f;
    if (lengths[0] > kTiny && lengths[1] > kTiny && lengths[2] > kTiny) {
        // Gram-Schmidt: exact for rotation and scale, squares up a skew (non-uniform scale under a
        // rotated parent) rather than producing a box whose faces are not perpendicular.
        Vector3 u0 = cols[0] / lengths[0];
        Vector3 u1 = cols[1] - glm::dot(cols[1], u0) * u0;
        const float l1 = glm::length(u1);
        u1 = l1 > kTiny ? u1 / l1 : glm::normalize(glm::cross(u0, std::abs(u0.y) < 0.9f ? Vec3::Up : Vec3::Right));
        Vector3 u2 = glm::cross(u0, u1);
        box.axes[0] = u0;
        box.axes[1] = u1;
        box.axes[2] = u2;
    }
    box.half = Vector3(lengths[0] * std::abs(localSize.x), lengths[1] * std::abs(localSize.y),
                       lengths[2] * std::abs(localSize.z)) *
               0.5f;
    FinishAxes(box);
    return box;
}

OrientedBox OrientedBox::FromPose(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation) {
    OrientedBox box;
    box.center = center;
    const glm::mat3 r = glm::mat3_cast(glm::normalize(rotation));
    box.axes[0] = r[0];
    box.axes[1] = r[1];
    box.axes[2] = r[2];
    box.half = glm::abs(halfExtents);
    FinishAxes(box);
    return box;
}

Aabb OrientedBox::Bounds() const {
    const Vector3 extent = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return {center - extent, center + extent};
}

Vector3 OrientedBox::ClosestPoint(const Vector3& p) const {
    const Vector3 d = p - center;
    Vector3 q = center;
    for (int i = 0; i < 3; ++i) {
        const float t = std::clamp(glm::dot(d, axes[i]), -half[i], half[i]);
        q += t * axes[i];
    }
    return q;
}

bool OrientedBox::Contains(const Vector3& p) const {
    const Vector3 d = p - center;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(glm::dot(d, axes[i])) > half[i] + kTouch) return false;
    }
    return true;
}

bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b, BoxContact* contact) {
    const Vector3 between = b.center - a.center;
    float bestDepth = std::numeric_limits<float>::max();
    Vector3 bestNormal = Vec3::Up;

    if (a.axisAligned && b.axisAligned) {
        const Aabb ba = a.Bounds();
        const Aabb bb = b.Bounds();
        for (int i = 0; i < 3; ++i) {
            const float depth = std::min(ba.max[i], bb.max[i]) - std::max(ba.min[i], bb.min[i]);
            if (depth < -kTouch) return false;
            if (depth < bestDepth) {
                bestDepth = depth;
                bestNormal = Vector3(0.f);
                bestNormal[i] = between[i] > 0.f ? -1.f : 1.f;
            }
        }
    } else {
        Vector3 axes[15];
        const int n = BoxAxes(a, b, axes);
        for (int i = 0; i < n; ++i) {
            const float dist = glm::dot(between, axes[i]);
            const float depth = a.ProjectedRadius(axes[i]) + b.ProjectedRadius(axes[i]) - std::abs(dist);
            if (depth < -kTouch) return false;
            if (depth < bestDepth) {
                bestDepth = depth;
                bestNormal = dist > 0.f ? -axes[i] : axes[i];
            }
        }
    }
    if (contact) {
        contact->normal = bestNormal;
        contact->depth = std::max(0.f, bestDepth);
        contact->point = (a.ClosestPoint(b.center) + b.ClosestPoint(a.center)) * 0.5f;
    }
    return true;
}

bool SweptBoxesOverlap(const OrientedBox& a, const Vector3& motion, const OrientedBox& b) {
    // The swept volume of `a` is a convex polytope whose faces come from a's faces and from
    // a's edges crossed with the motion; its edges are a's edges and the motion. Testing those
    // axes, b's faces and every edge cross is an exact separating-axis test.
    Vector3 axes[21];
    int n = BoxAxes(a, b, axes);
    const float m2 = glm::dot(motion, motion);
    if (m2 > kMinAxisLength2) {
        const Vector3 dir = motion / std::sqrt(m2);
        for (const OrientedBox* box : {&a, &b}) {
            for (int i = 0; i < 3; ++i) {
                Vector3 c = glm::cross(dir, box->axes[i]);
                const float len2 = glm::dot(c, c);
                if (len2 < kMinAxisLength2) continue;
                axes[n++] = c / std::sqrt(len2);
            }
        }
    }
    const Vector3 start = a.center - motion;
    const Vector3 between = b.center - start;
    for (int i = 0; i < n; ++i) {
        const float dist = glm::dot(between, axes[i]);
        const float move = glm::dot(motion, axes[i]);
        const float reach = a.ProjectedRadius(axes[i]) + b.ProjectedRadius(axes[i]) + kTouch;
        // a's centre covers [0, move] on this axis; b's centre must come within `reach` of it.
        if (dist - reach > std::max(0.f, move) || dist + reach < std::min(0.f, move)) return false;
    }
    return true;
}

bool RaycastBox(const OrientedBox& box, const Vector3& origin, const Vector3& direction, float maxDistance,
                float& distance, Vector3& normal) {
    const Vector3 rel = origin - box.center;
    float tEnter = -std::numeric_limits<float>::max();
    float tExit = std::numeric_limits<float>::max();
    int enterAxis = -1;
    float enterSign = 1.f;
    for (int i = 0; i < 3; ++i) {
        const float o = glm::dot(rel, box.axes[i]);
        const float d = glm::dot(direction, box.axes[i]);
        const float h = box.half[i];
        if (std::abs(d) < 1e-12f) {
            if (std::abs(o) > h) return false;
            continue;
        }
        float t1 = (-h - o) / d;
        float t2 = (h - o) / d;
        // Entering through the face whose outward normal faces the ray.
        float sign = -1.f;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.f;
        }
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = i;
            enterSign = sign;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return false;
    }
    if (enterAxis < 0 || tEnter < 0.f || tEnter > maxDistance) return false;
    distance = tEnter;
    normal = box.axes[enterAxis] * enterSign;
    return true;
}

}  // namespace engine
