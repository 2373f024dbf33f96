// ApplovingAds: the ad back-end over our ad-mediation SDK. It reads its ad units from the SDK key
// list when made, and shows, checks and hides through the SDK. Each show request announces
// whether an ad was ready ("...AvailabilityStatus"). A rewarded show keeps one pending pair of
// callbacks: rwCompleted runs once when the SDK grants the reward, rwClosed once when the ad has
// closed ("RewardedHidden") or could not be displayed ("RewardedFailed"), so a caller always
// learns that the ad is over. A closed or failed ad has its unit loaded again through the
// AdUnitLoader, which asks once per unit however many back-ends hear the event.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime/Event.h"
#include "platform/sdk/ads/AdMediation.h"
#include "toolkit/ads/AdRoles.h"
#include "toolkit/events/EventsObserver.h"

namespace game {

class AdUnitLoader;

class ApplovingAds final : public IAllAdRoles {
public:
    // Throws std::runtime_error when the key list cannot be read. Without a loader the units are
    // loaded straight from the SDK.
    explicit ApplovingAds(engine::AdMediation& mediation, AdUnitLoader* loader = nullptr);
    ~ApplovingAds() override;
    ApplovingAds(const ApplovingAds&) = delete;
    ApplovingAds& operator=(const ApplovingAds&) = delete;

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

    bool IsInterstitialReady();
    bool IsBannerReady();
    bool HasPendingRewardedCallbacks() const { return static_cast<bool>(_rwClosed) || _rewardListening; }

    void ReloadInterstitial(const EventPayload& data);
    void ReloadRewarded(const EventPayload& data);
    void ReloadAppOpen(const EventPayload& data);
    void OnRewardedOver(const EventPayload& data);

private:
    void Load(engine::AdFormat format, const std::string& unit);
    void StopListeningForRewardedEnd();

    engine::AdMediation& _mediation;
    AdUnitLoader* _loader;
    bool _isBannerVisible = false;
    std::function<void()> _rwRewarded, _rwClosed;
    engine::Subscription _rewardReceived;
    bool _rewardListening = false;
    std::string _interstitialKey, _rewardedKey, _addOpenAdKey;
};

}  // namespace game
