// The screen framework's registration (see ScreenFrameworkModule.h).
#include "ui/framework/ScreenFrameworkModule.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/object/ComponentRegistry.h"
#include "ui/framework/DialogScreen.h"
#include "ui/framework/DialogScreenSettings.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/UiScreenManager.h"
#include "ui/framework/ViewStateFader.h"
#include "ui/framework/ViewStateHooks.h"
#include "ui/framework/ViewsStorage.h"

namespace game {

// Enters the framework's components and configuration assets in the engine's registries, so that
// templates and asset paths can be resolved to these types.
void RegisterScreenFramework() {
    using engine::AssetCatalog;
    using engine::ComponentRegistry;
    // The strings are the names by which templates refer to the components; changing one breaks
    // the templates that use it.
    ComponentRegistry::Register<ui::UiScreenManager>("UiScreenManager");
    ComponentRegistry::Register<ui::ShowState>("ShowState");
    ComponentRegistry::Register<ui::HideState>("HideState");
    ComponentRegistry::Register<ui::ViewStateFader>("ViewStateFader");
    ComponentRegistry::Register<ui::DialogScreen>("DialogScreen");
    ComponentRegistry::Register<ui::LoadingScreen>("LoadingScreen");
    // UiScreenManager falls back to these same AssetPath constants when its own references are
    // empty.
    AssetCatalog::Register<ui::ViewsStorage>(ui::ViewsStorage::AssetPath);
    AssetCatalog::Register<ui::DialogScreenSettings>(ui::DialogScreenSettings::AssetPath);
}

}  // namespace game
