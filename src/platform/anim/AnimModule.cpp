// Registration of the animation module's component type and asset kind (see AnimModule.h).
#include "platform/anim/AnimModule.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/object/ComponentRegistry.h"

namespace engine {

void RegisterAnimComponents() { ComponentRegistry::Register<Animator>("Animator"); }

void RegisterAnimAssetKinds() { AssetCatalog::Register<AnimatorController>("Animators/"); }

}  // namespace engine
