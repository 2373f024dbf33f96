#include "platform/math/Math.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

Quaternion EulerToQuat(const Vector3& degrees) {
    const Vector3 r = glm::radians(degrees);
    const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    return qy * qx * qz;
}

static float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.f);
    if (d < 0.f) d += 360.f;
    if (d >= 360.f - 1e-4f) d = 0.f;
    return d;
}

Vector3 QuatToEuler(const Quaternion& qIn) {
    const Quaternion q = glm::normalize(qIn);
    // Rotation matrix of R = Ry * Rx * Rz; element m[col][row] in glm.
    const glm::mat3 m = glm::mat3_cast(q);
    // For R = Ry Rx Rz: R[1][2] (row 1, col 2) = -sin(x)
    const float sinX = -m[2][1];
    float x, y, z;
    if (std::fabs(sinX) < 0.9999f) {
        x = std::asin(sinX);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold roll into yaw.
        x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

}  // namespace engine
