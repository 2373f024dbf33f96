#include "platform/camera/CameraSystem.h"

#include "platform/camera/CameraBrain.h"

namespace engine {

void CameraSystem::AfterLateUpdate() {
    // Index loop: a brain's activation handler may enable or disable brains.
    const auto& brains = CameraBrain::LiveBrains();
    for (size_t i = 0; i < brains.size(); ++i) brains[i]->ManualUpdate();
}

}  // namespace engine
