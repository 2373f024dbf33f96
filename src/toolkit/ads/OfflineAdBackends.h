// The back-ends that serve before the real ones are in place (NoInternet...: nothing is ever
// available and nothing shows) and the dummy one for builds with ads switched off.
#pragma once

#include "toolkit/ads/AdRoles.h"

namespace game {

class NoInternetInterstitial final : public IInterstial {
public:
    void ShowInterstitial(const std::string&) override {}
    bool IsInterAvailable(const std::string&) override { return false; }
};

class NoInternetRewarded final : public IRewardedAd {
public:
    bool IsRewardedVideoReady() override { return false; }
    void ShowRewarded(const std::string&, std::function<void()>, std::function<void()>) override {}
    bool IsRewardedAvailable(const std::string&) override { return false; }
};

class NoInternetBanner final : public IBannerAd {
public:
    bool IsBannerVisible() override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsBannerAvailable(const std::string&) override { return false; }
};

class NoInternetAppOpen final : public IAppOpenAd {
public:
    bool IsAppOpenAdReady() override { return false; }
    void ShowAppOpenAd() override {}
};

// Builds with ads switched off: everything is available and every show "plays" at once, raising
// the events a watched ad would (a rewarded show calls rwClosed, then rwCompleted).
class DummyAdsImplementation final : public IAllAdRoles {
public:
    const char* TypeName() const override { return "DummyAdsImplementation"; }
    void ShowInterstitial(const std::string& placementId) override;
    bool IsInterAvailable(const std::string&) override { return true; }
    bool IsRewardedVideoReady() override { return true; }
    void ShowRewarded(const std::string& placementId, std::function<void()> rwCompleted,
                      std::function<void()> rwClosed) override;
    bool IsRewardedAvailable(const std::string&) override { return true; }
    bool IsBannerVisible() override { return _isBannerVisible; }
    void ShowBanner() override { _isBannerVisible = true; }
    void HideBanner() override { _isBannerVisible = false; }
    bool IsBannerAvailable(const std::string&) override { return true; }
    bool IsAppOpenAdReady() override { return true; }
    void ShowAppOpenAd() override;

private:
    bool _isBannerVisible = false;
};

}  // namespace game
