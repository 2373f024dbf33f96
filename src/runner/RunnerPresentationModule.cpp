/*
 * Enters the camera, partner and animation components in the component registry; scenes and
 * templates refer to them by these strings, so the two must change together.
 */
#include "runner/RunnerPresentationModule.h"

#include "platform/object/ComponentRegistry.h"
#include "runner/CameraController.h"
#include "runner/EntityAnimator.h"
#include "runner/Ken.h"

namespace game {

void RegisterRunnerPresentation() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CameraController>("CameraController");
    ComponentRegistry::Register<CameraLockX>("CameraLockX");
    ComponentRegistry::Register<EntityAnimator>("EntityAnimator");
    ComponentRegistry::Register<KenAnimator>("KenAnimator");
    ComponentRegistry::Register<Ken>("Ken");
}

}  // namespace game
