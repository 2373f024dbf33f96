// AdManager: the toolkit's one entry for ads. It holds the four ad roles (offline back-ends until
// the start-up sets the real ones), applies the pacing of AdsLimiter and the player's switches,
// prefixes the placements, and runs the two app-open flows: the cold-start ad behind the first
// loading screen and the "soft" one when the player comes back to the game.
//
// `_isMainAdsTryShown` is set while an interstitial or rewarded show is on its way and keeps the
// soft app-open ad from following it (the focus comes back when such an ad closes). It is set
// only when the back-end has an ad to show, and cleared when the ad has closed, when the back-end
// refuses the show and when the ad fails to display, so a refused show never blocks the soft
// app-open ad. An app-open ad that loads while the back-ends are still the offline ones does not
// spend the cold-start chance on them: it is shown once the real ones are set, if the cold
// loading screen is still up.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Event.h"
#include "toolkit/ads/AdRoles.h"
#include "toolkit/events/EventsObserver.h"
#include "toolkit/events/ToolkitEnums.h"
#include "toolkit/startup/IReadyCheck.h"

namespace engine {
class AdMediation;
}

namespace game {

class AdsLimiter;
class GameStatistic;

class AdManager final : public IReadyCheck {
public:
    static constexpr const char* InterEnabledKey = "ads_inter_enabled";
    static constexpr const char* BannerEnabledKey = "ads_banner_enabled";
    static constexpr const char* RewardedEnabledKey = "ads_rewarded_enabled";
    // Between the soft loading screen and the app-open ad behind it, in real time.
    static constexpr float SoftShowDelaySeconds = 0.5f;

    // `mediation` answers the soft app-open ad's direct SDK questions (none: never ready);
    // `scheduler` runs the soft show's delay (none: the ad is asked for at once).
    AdManager(std::shared_ptr<IInterstial> interstitialSystem, std::shared_ptr<IRewardedAd> rewardedSystem,
              AdsLimiter* adsLimiter, std::shared_ptr<IBannerAd> bannerSystem,
              std::shared_ptr<IAppOpenAd> appOpenAdSystem, GameStatistic* gameStatistic,
              engine::AdMediation* mediation = nullptr, engine::CoroutineScheduler* scheduler = nullptr);
    ~AdManager() override;
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    bool IsReady() const override { return _isReady; }
    // Writes "[kek] AdManager: SetImplementation " and the app-open back-end's type to the error log.
    void SetImplementation(std::shared_ptr<IInterstial> interImpl, std::shared_ptr<IRewardedAd> rewardedAdImpl,
                           std::shared_ptr<IBannerAd> bannerAdImpl, std::shared_ptr<IAppOpenAd> appOpenAdImpl,
                           const std::string& appOpenTypeName);

    void ShowInterstitialAd(const std::string& placementId);
    // False (and no callback ever runs) when the switch or the pacing refuses the show.
    bool ShowRewardedAd(const std::string& placementId, std::function<void()> rwCompleted,
                        std::function<void()> rwClosed);
    void ShowAppOpenAd(bool forceShow);
    void ShowBanner();
    void HideBanner();

    bool IsAdAvailable(AdTypes type, const std::string& placementId);
    void ChangeAdAvailability(AdTypes type, bool isAvaliable);
    bool IsRewardedVideoReady();

    // Logs its four steps as "[kek] AdManager: ^0: " ... "^3: ".
    bool IsColdAppOpenAdAvailable();
    bool IsColdAppOpenAdAvailableByLaunchTime();
    bool IsSoftAppOpenAdAvailableByLaunchTime();

    bool IsInterEnabled() const;
    bool IsBannerEnabled() const;
    bool IsRewardedEnabled() const;
    void SetInterEnabled(bool on);
    void SetBannerEnabled(bool on);
    void SetRewardedEnabled(bool on);

    bool IsOpenAdHidden() const { return _isOpenAdHidden; }
    bool IsAppOpenAdShown() const { return _isAppOpenAdShown; }
    bool IsLoadingScreenClosed() const { return _isLoadingScreenClosed; }
    bool IsMainAdsTryShown() const { return _isMainAdsTryShown; }

    IInterstial* InterstitialSystem() const { return _interstitialSystem.get(); }
    IRewardedAd* RewardedSystem() const { return _rewardedSystem.get(); }
    IBannerAd* BannerSystem() const { return _bannerSystem.get(); }
    IAppOpenAd* AppOpenAdSystem() const { return _appOpenAdSystem.get(); }

    // Bus handlers (subscribed for the manager's life).
    void OnWin(const EventPayload& data);
    void OnFail(const EventPayload& data);
    void TryShowColdAppOpenAdFirst(const EventPayload& data);
    void OnAppOpenHidden(const EventPayload& data);
    void OnMainAdsHidden(const EventPayload& data);
    void OnMainAdsAvailability(const EventPayload& data);
    void OnMainAdsFailed(const EventPayload& data);
    // The player left (false) or came back to (true) the game.
    void OnApplicationFocus(bool hasFocus);

private:
    void Subscribe();
    void Unsubscribe();
    // The seven conditions of the soft app-open ad, each logged.
    bool CanShowSoftAppOpenAd();
    engine::Task ShowSoftAppOpenAdLater();

    bool _isReady = false;
    std::shared_ptr<IInterstial> _interstitialSystem;
    std::shared_ptr<IRewardedAd> _rewardedSystem;
    std::shared_ptr<IBannerAd> _bannerSystem;
    std::shared_ptr<IAppOpenAd> _appOpenAdSystem;
    GameStatistic* _gameStatistic;
    AdsLimiter* _adsLimiter;
    engine::AdMediation* _mediation;
    engine::CoroutineScheduler* _scheduler;
    bool _useAutoInter = false;
    bool _isAppOpenAdShown = false;
    bool _isOpenAdHidden = false;
    bool _isLoadingScreenClosed = false;
    bool _isMainAdsTryShown = false;
    bool _coldAdWaiting = false;  // an app-open ad loaded while the back-ends were the offline ones
    engine::Subscription _loadingScreenClosed;
    engine::Subscription _focus;
};

}  // namespace game
