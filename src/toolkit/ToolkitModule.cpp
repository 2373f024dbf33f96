#include "toolkit/ToolkitModule.h"

#include "platform/assets/AssetCatalog.h"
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

}  // namespace game
