// ImplementationsFactory: the SDK adapters of a start-up and the back-end of each manager role,
// chosen by the SDK settings (ads on: the mediation back-end; off: the dummy one; remote
// configuration by the settings' GameAnalytics flag). A candidate that already plays the asked
// role is returned itself, so one ad back-end can serve several roles.
#pragma once

#include <memory>
#include <vector>

#include "toolkit/ads/AdRoles.h"
#include "toolkit/rateus/RateUs.h"
#include "toolkit/remoteconfig/IRemoteConfig.h"
#include "toolkit/startup/ISDKInit.h"

namespace engine {
struct SdkBackends;
class CoroutineScheduler;
}  // namespace engine

namespace game {

class AdUnitLoader;

class ImplementationsFactory {
public:
    // In start order: ApplovingInit, AppsFlyerInit, GameAnalyticsInit. `scheduler` and `loader`
    // go to the mediation adapter (its delayed events, start retries and unit loads).
    static std::vector<std::unique_ptr<ISDKInit>> CreateSDKinits(engine::SdkBackends& backends,
                                                                 engine::CoroutineScheduler* scheduler = nullptr,
                                                                 AdUnitLoader* loader = nullptr);

    // These throw std::runtime_error when the mediation back-end cannot read its ad units.
    static std::shared_ptr<IAllAdRoles> CreateInterstitialImplementation(std::shared_ptr<IAllAdRoles> possible,
                                                                         engine::SdkBackends& backends,
                                                                         AdUnitLoader* loader = nullptr);
    static std::shared_ptr<IAllAdRoles> CreateRewardedImplementation(std::shared_ptr<IAllAdRoles> possible,
                                                                     engine::SdkBackends& backends,
                                                                     AdUnitLoader* loader = nullptr);
    static std::shared_ptr<IAllAdRoles> CreateAppOpenAdImplementation(std::shared_ptr<IAllAdRoles> possible,
                                                                      engine::SdkBackends& backends,
                                                                      AdUnitLoader* loader = nullptr);
    // The banner always goes to the mediation back-end when no candidate is given.
    static std::shared_ptr<IAllAdRoles> CreateBannerImplementation(std::shared_ptr<IAllAdRoles> possible,
                                                                   engine::SdkBackends& backends,
                                                                   AdUnitLoader* loader = nullptr);
    static std::unique_ptr<IRateUs> CreateRateUsImplementation();
    static std::unique_ptr<IRemoteConfig> CreateRemoteConfigImplementation(engine::SdkBackends& backends,
                                                                           engine::CoroutineScheduler* scheduler);

private:
    static std::shared_ptr<IAllAdRoles> CreateAds(std::shared_ptr<IAllAdRoles> possible, engine::SdkBackends& backends,
                                                  AdUnitLoader* loader);
};

}  // namespace game
