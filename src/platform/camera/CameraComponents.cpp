/*
 * Ties the names "VirtualCamera" and "CameraBrain" to their C++ types in the component registry
 * through a single call.
 */
#include "platform/camera/CameraComponents.h"

#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/object/ComponentRegistry.h"

namespace engine {

void RegisterCameraComponents() {
    ComponentRegistry::Register<VirtualCamera>("VirtualCamera");
    ComponentRegistry::Register<CameraBrain>("CameraBrain");
}

}  // namespace engine
