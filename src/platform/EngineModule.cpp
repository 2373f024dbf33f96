/*
 * Gathers the registration calls of the engine's modules into one function for start-up. Component
 * types and asset kinds are registered by separate functions, so a module that has both, such as
 * rendering, audio or animation, needs both of its calls here.
 */
#include "platform/EngineModule.h"

#include "platform/anim/AnimModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/CameraComponents.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/render/RenderModule.h"
#include "platform/spline/SplineRegistration.h"
#include "platform/text/StringTable.h"
#include "platform/ui/UiModule.h"

namespace engine {

void RegisterEngineModule() {
    RegisterObjectAssetKinds();
    RegisterRenderComponents();
    RegisterRenderAssetKinds();
    RegisterUiComponents();
    RegisterCameraComponents();
    RegisterPhysicsComponents();
    RegisterSplineComponents();
    RegisterAudioComponents();
    RegisterAudioAssetKinds();
    RegisterStringTableAssets();
    RegisterAnimComponents();
    RegisterAnimAssetKinds();
}

}  // namespace engine
