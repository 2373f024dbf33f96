#include "toolkit/ads/AdManager.h"

#include <spdlog/spdlog.h>

#include "platform/prefs/PreferenceStore.h"
#include "toolkit/pacing/AdsLimiter.h"

namespace game {

AdManager::AdManager(std::shared_ptr<IInterstial> interstitialSystem, std::shared_ptr<IRewardedAd> rewardedSystem,
                     AdsLimiter* adsLimiter, std::shared_ptr<IBannerAd> bannerSystem,
                     std::shared_ptr<IAppOpenAd> appOpenAdSystem, GameStatistic* gameStatistic)
    : _interstitialSystem(std::move(interstitialSystem)),
      _rewardedSystem(std::move(rewardedSystem)),
      _bannerSystem(std::move(bannerSystem)),
      _appOpenAdSystem(std::move(appOpenAdSystem)),
      _gameStatistic(gameStatistic),
      _adsLimiter(adsLimiter) {}

void AdManager::SetImplementation(std::shared_ptr<IInterstial> interImpl, std::shared_ptr<IRewardedAd> rewardedAdImpl,
                                  std::shared_ptr<IBannerAd> bannerAdImpl, std::shared_ptr<IAppOpenAd> appOpenAdImpl,
                                  const std::string& appOpenTypeName) {
    _interstitialSystem = std::move(interImpl);
    _rewardedSystem = std::move(rewardedAdImpl);
    _bannerSystem = std::move(bannerAdImpl);
    _appOpenAdSystem = std::move(appOpenAdImpl);
    _isReady = true;
    spdlog::error("[kek] AdManager: SetImplementation {}", appOpenTypeName);
}

// A missing switch reads as on; any value other than 1 is off.
bool AdManager::IsInterEnabled() const { return engine::PreferenceStore::Main().GetInt("ads_inter_enabled", 1) == 1; }
bool AdManager::IsBannerEnabled() const { return engine::PreferenceStore::Main().GetInt("ads_banner_enabled", 1) == 1; }
bool AdManager::IsRewardedEnabled() const {
    return engine::PreferenceStore::Main().GetInt("ads_rewarded_enabled", 1) == 1;
}

void AdManager::ShowBanner() {
    if (_adsLimiter->CanShowBanner() && IsBannerEnabled()) _bannerSystem->ShowBanner();
}

void AdManager::HideBanner() { _bannerSystem->HideBanner(); }

}  // namespace game
