// The engine's value types: vectors and quaternions are glm's; Color is our own so that it never
// overloads like a position. Rotations are quaternions; Euler angles are degrees, applied Z, X, Y
// (roll, then pitch, then yaw), the convention designers author in.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
};

namespace Vec3 {
inline constexpr Vector3 Zero{0.f, 0.f, 0.f};
inline constexpr Vector3 One{1.f, 1.f, 1.f};
inline constexpr Vector3 Up{0.f, 1.f, 0.f};
inline constexpr Vector3 Forward{0.f, 0.f, 1.f};
inline constexpr Vector3 Right{1.f, 0.f, 0.f};
}  // namespace Vec3

inline const Quaternion QuatIdentity{1.f, 0.f, 0.f, 0.f};

// Degrees (x pitch, y yaw, z roll), applied in the order Z, X, Y.
Quaternion EulerToQuat(const Vector3& degrees);
// Inverse of EulerToQuat; angles in [0, 360).
Vector3 QuatToEuler(const Quaternion& q);

}  // namespace engine
