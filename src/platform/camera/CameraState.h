// CameraState: what a camera shows, as a value: world position, world rotation and vertical field
// of view in degrees. Virtual cameras compute one per frame, blends mix two, and the camera brain
// writes the result to its output transform.
#pragma once

#include "platform/math/Math.h"

namespace engine {

struct CameraState {
    Vector3 position{0.f};
    Quaternion rotation = QuatIdentity;
    float fieldOfView = 60.f;
};

// `t` = 0 gives `from`, 1 gives `to`: position and field of view are lerped, rotation is slerped
// along the shorter arc. `t` is clamped to [0, 1].
CameraState LerpCameraState(const CameraState& from, const CameraState& to, float t);

}  // namespace engine
