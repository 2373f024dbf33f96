// AdManager: the toolkit's one entry for ads. It holds the four ad roles (offline back-ends until
// the start-up sets the real ones), applies the pacing of AdsLimiter and the player's switches.
#pragma once

#include <memory>
#include <string>

#include "toolkit/ads/AdRoles.h"
#include "toolkit/startup/IReadyCheck.h"

namespace game {

class AdsLimiter;
class GameStatistic;

class AdManager final : public IReadyCheck {
public:
    AdManager(std::shared_ptr<IInterstial> interstitialSystem, std::shared_ptr<IRewardedAd> rewardedSystem,
              AdsLimiter* adsLimiter, std::shared_ptr<IBannerAd> bannerSystem,
              std::shared_ptr<IAppOpenAd> appOpenAdSystem, GameStatistic* gameStatistic);

    bool IsReady() const override { return _isReady; }
    // Writes "[kek] AdManager: SetImplementation " and the app-open back-end's type to the error log.
    void SetImplementation(std::shared_ptr<IInterstial> interImpl, std::shared_ptr<IRewardedAd> rewardedAdImpl,
                           std::shared_ptr<IBannerAd> bannerAdImpl, std::shared_ptr<IAppOpenAd> appOpenAdImpl,
                           const std::string& appOpenTypeName);

    void ShowBanner();
    void HideBanner();

    bool IsInterEnabled() const;
    bool IsBannerEnabled() const;
    bool IsRewardedEnabled() const;

    IInterstial* InterstitialSystem() const { return _interstitialSystem.get(); }
    IRewardedAd* RewardedSystem() const { return _rewardedSystem.get(); }
    IBannerAd* BannerSystem() const { return _bannerSystem.get(); }
    IAppOpenAd* AppOpenAdSystem() const { return _appOpenAdSystem.get(); }

private:
    bool _isReady = false;
    std::shared_ptr<IInterstial> _interstitialSystem;
    std::shared_ptr<IRewardedAd> _rewardedSystem;
    std::shared_ptr<IBannerAd> _bannerSystem;
    std::shared_ptr<IAppOpenAd> _appOpenAdSystem;
    GameStatistic* _gameStatistic;
    AdsLimiter* _adsLimiter;
};

}  // namespace game
