// CameraSystem: the frame-loop hook that moves the cameras. Add one to the FrameLoop
// (loop.AddSystem(&cameraSystem)); after every component's LateUpdate, when the targets have
// made their last move of the frame, it updates each live CameraBrain.
#pragma once

#include "platform/runtime/FrameLoop.h"

namespace engine {

class CameraSystem final : public IFrameSystem {
public:
    void AfterLateUpdate() override;
};

}  // namespace engine
