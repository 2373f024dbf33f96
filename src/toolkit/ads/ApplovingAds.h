// ApplovingAds: the ad back-end over our ad-mediation SDK. It reads its ad units from the SDK key
// list when made, and shows, checks and hides through the SDK.
#pragma once

#include <functional>
#include <string>

#include "toolkit/ads/AdRoles.h"

namespace engine {
class AdMediation;
}

namespace game {

class ApplovingAds final : public IAllAdRoles {
public:
    // Throws std::runtime_error when the key list cannot be read.
    explicit ApplovingAds(engine::AdMediation& mediation);

    const char* TypeName() const override { return "ApplovingAds"; }
    void ShowInterstitial(const std::string& placementId) override;
    bool IsInterAvailable(const std::string& placementId) override;
    bool IsRewardedVideoReady() override;
    void ShowRewarded(const std::string& placementId, std::function<void()> rwCompleted,
                      std::function<void()> rwClosed) override;
    bool IsRewardedAvailable(const std::string& placementId) override;
    bool IsBannerVisible() override { return _isBannerVisible; }
    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerAvailable(const std::string& placementId) override;
    bool IsAppOpenAdReady() override;
    void ShowAppOpenAd() override;

private:
    engine::AdMediation& _mediation;
    bool _isBannerVisible = false;
    std::function<void()> _rwRewarded, _rwClosed;
    std::string _interstitialKey, _rewardedKey, _addOpenAdKey;
};

}  // namespace game
