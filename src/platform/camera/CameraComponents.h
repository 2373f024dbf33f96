// Registers the camera components with the component registry, so templates and scenes can
// create them: "VirtualCamera" and "CameraBrain". Call once at start-up with the other engine
// registrations.
#pragma once

namespace engine {

void RegisterCameraComponents();

}  // namespace engine
