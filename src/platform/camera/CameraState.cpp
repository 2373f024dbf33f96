#include "platform/camera/CameraState.h"

#include <algorithm>

namespace engine {

CameraState LerpCameraState(const CameraState& from, const CameraState& to, float t) {
    t = std::clamp(t, 0.f, 1.f);
    CameraState out;
    out.position = glm::mix(from.position, to.position, t);
    // glm::slerp takes the shorter arc itself; normalising keeps accumulated error out of the
    // transform that receives it.
    out.rotation = glm::normalize(glm::slerp(from.rotation, to.rotation, t));
    out.fieldOfView = from.fieldOfView + (to.fieldOfView - from.fieldOfView) * t;
    return out;
}

}  // namespace engine
