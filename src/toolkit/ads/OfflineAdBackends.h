// The back-ends that serve before the real ones are in place (NoInternet...) and the dummy one
// for builds with ads switched off: nothing is ever available and nothing shows.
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

class DummyAdsImplementation final : public IAllAdRoles {
public:
    const char* TypeName() const override { return "DummyAdsImplementation"; }
    void ShowInterstitial(const std::string&) override {}
    bool IsInterAvailable(const std::string&) override { return false; }
    bool IsRewardedVideoReady() override { return false; }
    void ShowRewarded(const std::string&, std::function<void()>, std::function<void()>) override {}
    bool IsRewardedAvailable(const std::string&) override { return false; }
    bool IsBannerVisible() override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsBannerAvailable(const std::string&) override { return false; }
    bool IsAppOpenAdReady() override { return false; }
    void ShowAppOpenAd() override {}
};

}  // namespace game
