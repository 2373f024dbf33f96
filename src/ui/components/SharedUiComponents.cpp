/*
 * Ties component types to the string names by which authored data asks for them, in one call that
 * has to run before templates or scenes using those names are loaded.
 */
#include "ui/components/SharedUiComponents.h"

#include "core/components/CollisionNotifier.h"
#include "core/utils/RaycastHelper.h"
#include "core/utils/Sprite2DProgressBar.h"
#include "platform/object/ComponentRegistry.h"
#include "ui/components/AppearAnimate.h"
#include "ui/components/CustomButton.h"
#include "ui/components/ProgressBar.h"
#include "ui/components/RotateByInput.h"
#include "ui/components/UIEffects.h"

namespace game {

void RegisterSharedUiComponents() {
    using engine::ComponentRegistry;
    // The string is independent of the C++ name: renaming the class alone keeps authored data
    // working, while changing the string breaks data that uses it.
    ComponentRegistry::Register<CustomButton>("CustomButton");
    ComponentRegistry::Register<ProgressBar>("ProgressBar");
    ComponentRegistry::Register<UIEffectItem>("UIEffectItem");
    ComponentRegistry::Register<UIEffects>("UIEffects");
    ComponentRegistry::Register<RotateByInput>("RotateByInput");
    ComponentRegistry::Register<AppearAnimate>("AppearAnimate");
    ComponentRegistry::Register<CollisionNotifier>("CollisionNotifier");
    ComponentRegistry::Register<Sprite2DProgressBar>("Sprite2DProgressBar");
    ComponentRegistry::Register<RaycastHelper>("RaycastHelper");
}

}  // namespace game
