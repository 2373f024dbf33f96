/*
 * Decides which concrete classes a start-up uses. The ad roles share one rule in CreateAds: keep
 * the candidate, else follow the ads setting; the banner has its own rule. Rate-us and remote
 * configuration take no candidate and are made anew on each call. The settings are read at the
 * moment of the call, so they must be available while the factory is in use.
 */
#include "toolkit/startup/ImplementationsFactory.h"

#include "platform/sdk/SdkBackends.h"
#include "toolkit/adapters/ApplovingInit.h"
#include "toolkit/adapters/AppsFlyerInit.h"
#include "toolkit/adapters/GameAnalyticsInit.h"
#include "toolkit/ads/ApplovingAds.h"
#include "toolkit/ads/OfflineAdBackends.h"
#include "toolkit/remoteconfig/RemoteConfigBackends.h"
#include "toolkit/settings/SDKSettings.h"

namespace game {

std::vector<std::unique_ptr<ISDKInit>> ImplementationsFactory::CreateSDKinits(engine::SdkBackends& backends,
                                                                              engine::CoroutineScheduler* scheduler,
                                                                              AdUnitLoader* loader) {
    // The order matters to the caller, which starts the adapters one after another and waits for
    // each.
    std::vector<std::unique_ptr<ISDKInit>> inits;
    inits.push_back(std::make_unique<ApplovingInit>(backends.ads, nullptr, scheduler, loader));
    inits.push_back(std::make_unique<AppsFlyerInit>(backends.attribution, backends.ads));
    inits.push_back(std::make_unique<GameAnalyticsInit>(backends.analytics, backends.ads));
    return inits;
}

std::shared_ptr<IAllAdRoles> ImplementationsFactory::CreateAds(std::shared_ptr<IAllAdRoles> possible,
                                                               engine::SdkBackends& backends, AdUnitLoader* loader) {
    // Returning the same pointer makes the roles share one object and its state. Passing nullptr
    // instead asks for a new object, even if another role already has one.
    if (possible) return possible;
    if (SDKSettings::Instance().adsSettings().isEnabled) return std::make_shared<ApplovingAds>(backends.ads, loader);
    // Still a full role object, so callers need no null check when ads are off.
    return std::make_shared<DummyAdsImplementation>();
}

std::shared_ptr<IAllAdRoles> ImplementationsFactory::CreateInterstitialImplementation(
    std::shared_ptr<IAllAdRoles> possible, engine::SdkBackends& backends, AdUnitLoader* loader) {
    return CreateAds(std::move(possible), backends, loader);
}

std::shared_ptr<IAllAdRoles> ImplementationsFactory::CreateRewardedImplementation(std::shared_ptr<IAllAdRoles> possible,
                                                                                  engine::SdkBackends& backends,
                                                                                  AdUnitLoader* loader) {
    return CreateAds(std::move(possible), backends, loader);
}

std::shared_ptr<IAllAdRoles> ImplementationsFactory::CreateAppOpenAdImplementation(
    std::shared_ptr<IAllAdRoles> possible, engine::SdkBackends& backends, AdUnitLoader* loader) {
    return CreateAds(std::move(possible), backends, loader);
}

std::shared_ptr<IAllAdRoles> ImplementationsFactory::CreateBannerImplementation(std::shared_ptr<IAllAdRoles> possible,
                                                                                engine::SdkBackends& backends,
                                                                                AdUnitLoader* loader) {
    if (possible) return possible;
    // Does not look at isEnabled. With ads off, the start-up still gets the dummy banner, because
    // it passes the dummy interstitial as the candidate and returns at the line above.
    return std::make_shared<ApplovingAds>(backends.ads, loader);
}

std::unique_ptr<IRateUs> ImplementationsFactory::CreateRateUsImplementation() {
    return std::make_unique<GooglePlayRateUs>(SDKSettings::Instance().rateUsSettings().StorePageUrl);
}

std::unique_ptr<IRemoteConfig> ImplementationsFactory::CreateRemoteConfigImplementation(
    engine::SdkBackends& backends, engine::CoroutineScheduler* scheduler) {
    // Without this flag the dummy is returned, and neither the back-end nor the scheduler is used.
    if (SDKSettings::Instance().remoteConfigSettings().Has(RemoteConfigSettings::GameAnalytics)) {
        return std::make_unique<GameAnalyticsRemoteConfig>(&backends.remoteConfig, scheduler);
    }
    return std::make_unique<DummyRemoteConfig>();
}

}  // namespace game
