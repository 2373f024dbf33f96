#include "toolkit/ToolkitModule.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/object/ComponentRegistry.h"
#include "toolkit/components/FPSSetter.h"
#include "toolkit/components/StayOnCameraEdge.h"
#include "toolkit/settings/AnalyticsSettings.h"
#include "toolkit/settings/SDKSettings.h"
#include "toolkit/settings/TutorialAnalyticsStagesConfig.h"

namespace game {

void RegisterToolkitAssetKinds() {
    using engine::AssetCatalog;
    AssetCatalog::Register<SDKSettings>(SDKSettings::ResourcePath);
    AssetCatalog::Register<AnalyticsSettings>(AnalyticsSettings::ResourcePath);
    AssetCatalog::Register<TutorialAnalyticsStagesConfig>(TutorialAnalyticsStagesConfig::ResourcePath);
}

void RegisterToolkitComponents() {
    engine::ComponentRegistry::Register<StayOnCameraEdge>("StayOnCameraEdge");
    engine::ComponentRegistry::Register<FPSSetter>("FPSSetter");
}

}  // namespace game
