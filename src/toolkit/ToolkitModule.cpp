/*
 * Ties the toolkit's settings types to their resource paths and its component types to their
 * template names, through two independent functions that keep no state of their own.
 */
#include "toolkit/ToolkitModule.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/object/ComponentRegistry.h"
#include "toolkit/components/FPSSetter.h"
#include "toolkit/components/StayOnCameraEdge.h"
#include "toolkit/consent/UserConsentUI.h"
#include "toolkit/rateus/RateUsScaleAnimation.h"
#include "toolkit/rateus/RateUsView.h"
#include "toolkit/rateus/StarView.h"
#include "toolkit/settings/AnalyticsSettings.h"
#include "toolkit/settings/SDKSettings.h"
#include "toolkit/settings/TutorialAnalyticsStagesConfig.h"

namespace game {

// Each path comes from the settings type's own ResourcePath constant, so a path is changed there
// and not here.
void RegisterToolkitAssetKinds() {
    using engine::AssetCatalog;
    AssetCatalog::Register<SDKSettings>(SDKSettings::ResourcePath);
    AssetCatalog::Register<AnalyticsSettings>(AnalyticsSettings::ResourcePath);
    AssetCatalog::Register<TutorialAnalyticsStagesConfig>(TutorialAnalyticsStagesConfig::ResourcePath);
}

// The strings are separate from the class names: renaming a class leaves its string as it is,
// while changing a string breaks the templates that use it.
void RegisterToolkitComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UserConsentUI>("UserConsentUI");
    ComponentRegistry::Register<RateUsView>("RateUsView");
    ComponentRegistry::Register<StarView>("StarView");
    ComponentRegistry::Register<RateUsScaleAnimation>("RateUsScaleAnimation");
    ComponentRegistry::Register<StayOnCameraEdge>("StayOnCameraEdge");
    ComponentRegistry::Register<FPSSetter>("FPSSetter");
}

}  // namespace game
