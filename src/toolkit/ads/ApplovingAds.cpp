#include "toolkit/ads/ApplovingAds.h"

#include "platform/sdk/ads/AdMediation.h"
#include "toolkit/settings/SDKSettings.h"

namespace game {

ApplovingAds::ApplovingAds(engine::AdMediation& mediation) : _mediation(mediation) {
    const std::map<std::string, std::string> keys = SDKSettings::Instance().Decrypt();
    auto key = [&keys](const char* name) {
        auto it = keys.find(name);
        return it == keys.end() ? std::string() : it->second;
    };
    _interstitialKey = key("MAX_InterKey");
    _rewardedKey = key("MAX_RewardedKey");
    _addOpenAdKey = key("MAX_AppOpenKey");
}

void ApplovingAds::ShowInterstitial(const std::string& placementId) {
    _mediation.ShowAd(engine::AdFormat::Interstitial, _interstitialKey, placementId);
}

bool ApplovingAds::IsInterAvailable(const std::string&) {
    return _mediation.IsAdReady(engine::AdFormat::Interstitial, _interstitialKey);
}

bool ApplovingAds::IsRewardedVideoReady() { return _mediation.IsAdReady(engine::AdFormat::Rewarded, _rewardedKey); }

void ApplovingAds::ShowRewarded(const std::string& placementId, std::function<void()> rwCompleted,
                                std::function<void()> rwClosed) {
    _rwRewarded = std::move(rwCompleted);
    _rwClosed = std::move(rwClosed);
    _mediation.ShowAd(engine::AdFormat::Rewarded, _rewardedKey, placementId);
}

bool ApplovingAds::IsRewardedAvailable(const std::string&) { return IsRewardedVideoReady(); }

void ApplovingAds::ShowBanner() {
    _mediation.ShowBanner(SDKSettings::Instance().GetKey("MAX_BannerKey"));
    _isBannerVisible = _mediation.IsBannerShowing();
}

void ApplovingAds::HideBanner() {
    _mediation.HideBanner(SDKSettings::Instance().GetKey("MAX_BannerKey"));
    _isBannerVisible = _mediation.IsBannerShowing();
}

bool ApplovingAds::IsBannerAvailable(const std::string&) { return _mediation.IsInitialized(); }

bool ApplovingAds::IsAppOpenAdReady() { return _mediation.IsAdReady(engine::AdFormat::AppOpen, _addOpenAdKey); }

void ApplovingAds::ShowAppOpenAd() { _mediation.ShowAd(engine::AdFormat::AppOpen, _addOpenAdKey, "AppOpenAd"); }

}  // namespace game
