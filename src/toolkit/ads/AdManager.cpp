/*
 * Decides when ads may be shown and hands the permitted shows to four replaceable back-ends.
 * Interstitial and rewarded shows first ask the limiter and a stored switch, then raise a request
 * event and call the back-end. Events arriving over the bus update the flags that later decisions
 * read. The cold app-open ad is tried on a load event or from SetImplementation, the soft one when
 * focus returns. The limiter is used without a null check, so it must be present and outlive the
 * manager.
 */
#include "toolkit/ads/AdManager.h"

#include <spdlog/spdlog.h>

#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Application.h"
#include "platform/sdk/ads/AdMediation.h"
#include "toolkit/events/AdEventNames.h"
#include "toolkit/events/AdPlacementNameCreator.h"
#include "toolkit/events/EventsNameCreator.h"
#include "toolkit/events/ObservableEventKeys.h"
#include "toolkit/loading/LoadingSCreenView.h"
#include "toolkit/loading/LoadingScreen.h"
#include "toolkit/pacing/AdsLimiter.h"
#include "toolkit/remoteconfig/RemoteConfigValues.h"
#include "toolkit/settings/SDKSettings.h"
#include "toolkit/startup/ToolkitClock.h"

namespace game {

namespace {

// The name is built on first use and kept, so Subscribe and Unsubscribe pass the same string.
const std::string& AdManagerWinEvent() {
    static const std::string name = EventsNameCreator::GetName(GameLoopEnum::Win);
    return name;
}
const std::string& AdManagerFailEvent() {
    static const std::string name = EventsNameCreator::GetName(GameLoopEnum::Fail);
    return name;
}
const char* AdManagerYesNo(bool value) { return value ? "true" : "false"; }

}  // namespace

AdManager::AdManager(std::shared_ptr<IInterstial> interstitialSystem, std::shared_ptr<IRewardedAd> rewardedSystem,
                     AdsLimiter* adsLimiter, std::shared_ptr<IBannerAd> bannerSystem,
                     std::shared_ptr<IAppOpenAd> appOpenAdSystem, GameStatistic* gameStatistic,
                     engine::AdMediation* mediation, engine::CoroutineScheduler* scheduler)
    : _interstitialSystem(std::move(interstitialSystem)),
      _rewardedSystem(std::move(rewardedSystem)),
      _bannerSystem(std::move(bannerSystem)),
      _appOpenAdSystem(std::move(appOpenAdSystem)),
      _gameStatistic(gameStatistic),
      _adsLimiter(adsLimiter),
      _mediation(mediation),
      _scheduler(scheduler) {
    // Must be read before Subscribe, which branches on it. It is not changed afterwards, so
    // Unsubscribe takes the same branch even if the setting has changed in between.
    _useAutoInter = SDKSettings::Instance().adsSettings().automaticInterOnComleteLevel;
    Subscribe();
}

AdManager::~AdManager() {
    Unsubscribe();
    // Ends a soft show still waiting in ShowSoftAppOpenAdLater, which would otherwise resume on a
    // destroyed manager.
    if (_scheduler) _scheduler->StopAllFor(this);
}

void AdManager::Subscribe() {
    auto& bus = EventsObserver::Instance();
    if (_useAutoInter) {
        bus.SubscribeToEvent(AdManagerWinEvent(), EventHandler::Of<&AdManager::OnWin>(this));
        bus.SubscribeToEvent(AdManagerFailEvent(), EventHandler::Of<&AdManager::OnFail>(this));
    }
    bus.SubscribeToEvent(AdEventNames::AppOpenLoaded, EventHandler::Of<&AdManager::TryShowColdAppOpenAdFirst>(this));
    bus.SubscribeToEvent(AdEventNames::AppOpenHidden, EventHandler::Of<&AdManager::OnAppOpenHidden>(this));
    // Interstitial and rewarded events share their handlers because both kinds of ad use the one
    // flag _isMainAdsTryShown.
    bus.SubscribeToEvent(AdEventNames::InterstitialHidden, EventHandler::Of<&AdManager::OnMainAdsHidden>(this));
    bus.SubscribeToEvent(AdEventNames::RewardedHidden, EventHandler::Of<&AdManager::OnMainAdsHidden>(this));
    bus.SubscribeToEvent(AdEventNames::InterstitialAvailabilityStatus,
                         EventHandler::Of<&AdManager::OnMainAdsAvailability>(this));
    bus.SubscribeToEvent(AdEventNames::RewardedAvailabilityStatus,
                         EventHandler::Of<&AdManager::OnMainAdsAvailability>(this));
    bus.SubscribeToEvent(AdEventNames::InterstitialFailed, EventHandler::Of<&AdManager::OnMainAdsFailed>(this));
    bus.SubscribeToEvent(AdEventNames::RewardedFailed, EventHandler::Of<&AdManager::OnMainAdsFailed>(this));
    // The flag is not reset anywhere, so the first closing of the loading screen ends the chance
    // of a cold-start ad for this manager's life.
    _loadingScreenClosed =
        LoadingSCreenView::OnLoadingScreenClosed.Subscribe([this] { _isLoadingScreenClosed = true; });
    _focus = engine::Application::OnFocusChanged.Subscribe([this](bool hasFocus) { OnApplicationFocus(hasFocus); });
}

// Must list the same event and handler pairs as Subscribe. A handler left on the bus would still
// point at this manager after its destruction.
void AdManager::Unsubscribe() {
    auto& bus = EventsObserver::Instance();
    if (_useAutoInter) {
        bus.UnsubscribeFromEvent(AdManagerWinEvent(), EventHandler::Of<&AdManager::OnWin>(this));
        bus.UnsubscribeFromEvent(AdManagerFailEvent(), EventHandler::Of<&AdManager::OnFail>(this));
    }
    bus.UnsubscribeFromEvent(AdEventNames::AppOpenLoaded,
                             EventHandler::Of<&AdManager::TryShowColdAppOpenAdFirst>(this));
    bus.UnsubscribeFromEvent(AdEventNames::AppOpenHidden, EventHandler::Of<&AdManager::OnAppOpenHidden>(this));
    bus.UnsubscribeFromEvent(AdEventNames::InterstitialHidden, EventHandler::Of<&AdManager::OnMainAdsHidden>(this));
    bus.UnsubscribeFromEvent(AdEventNames::RewardedHidden, EventHandler::Of<&AdManager::OnMainAdsHidden>(this));
    bus.UnsubscribeFromEvent(AdEventNames::InterstitialAvailabilityStatus,
                             EventHandler::Of<&AdManager::OnMainAdsAvailability>(this));
    bus.UnsubscribeFromEvent(AdEventNames::RewardedAvailabilityStatus,
                             EventHandler::Of<&AdManager::OnMainAdsAvailability>(this));
    bus.UnsubscribeFromEvent(AdEventNames::InterstitialFailed, EventHandler::Of<&AdManager::OnMainAdsFailed>(this));
    bus.UnsubscribeFromEvent(AdEventNames::RewardedFailed, EventHandler::Of<&AdManager::OnMainAdsFailed>(this));
}

void AdManager::SetImplementation(std::shared_ptr<IInterstial> interImpl, std::shared_ptr<IRewardedAd> rewardedAdImpl,
                                  std::shared_ptr<IBannerAd> bannerAdImpl, std::shared_ptr<IAppOpenAd> appOpenAdImpl,
                                  const std::string& appOpenTypeName) {
    // All four roles are replaced before _isReady is set and a waiting cold ad is retried, so the
    // retry reaches the new app-open back-end.
    _interstitialSystem = std::move(interImpl);
    _rewardedSystem = std::move(rewardedAdImpl);
    _bannerSystem = std::move(bannerAdImpl);
    _appOpenAdSystem = std::move(appOpenAdImpl);
    _isReady = true;
    spdlog::error("[kek] AdManager: SetImplementation {}", appOpenTypeName);
    // The handler ignores its payload, so an empty one will do. With _isReady now true the retry
    // cannot start waiting again, and if the loading screen has closed meanwhile it returns
    // without a show.
    if (_coldAdWaiting) {
        _coldAdWaiting = false;
        TryShowColdAppOpenAdFirst({});
    }
}

// --- switches: a missing key reads as on; any value other than 1 is off ---

bool AdManager::IsInterEnabled() const { return engine::PreferenceStore::Main().GetInt(InterEnabledKey, 1) == 1; }
bool AdManager::IsBannerEnabled() const { return engine::PreferenceStore::Main().GetInt(BannerEnabledKey, 1) == 1; }
bool AdManager::IsRewardedEnabled() const { return engine::PreferenceStore::Main().GetInt(RewardedEnabledKey, 1) == 1; }
// Stores exactly 1 for on, the one value the getters accept as on.
void AdManager::SetInterEnabled(bool on) { engine::PreferenceStore::Main().SetInt(InterEnabledKey, on ? 1 : 0); }
void AdManager::SetBannerEnabled(bool on) { engine::PreferenceStore::Main().SetInt(BannerEnabledKey, on ? 1 : 0); }
void AdManager::SetRewardedEnabled(bool on) { engine::PreferenceStore::Main().SetInt(RewardedEnabledKey, on ? 1 : 0); }

// --- shows ---

void AdManager::ShowInterstitialAd(const std::string& placementId) {
    // A refused show returns before the request event, so listeners hear only of requests that
    // passed both the pacing and the switch.
    if (!_adsLimiter->CanShowInter() || !IsInterEnabled()) return;
    const std::string placement = AdPlacementNameCreator::GetPlacementName(placementId, AdTypes::Interstitial);
    EventsObserver::Instance().RaiseEvent(AdEventNames::InterstitialRequest,
                                          {{ObservableEventKeys::AdPlacement, placement}});
    // Set before the show call, so that a hidden or failed event raised during the call clears the
    // flag and is not overwritten afterwards. With no ad available the flag becomes false, but the
    // back-end is still asked to show.
    _isMainAdsTryShown = _interstitialSystem->IsInterAvailable(placement);
    _interstitialSystem->ShowInterstitial(placement);
}

bool AdManager::ShowRewardedAd(const std::string& placementId, std::function<void()> rwCompleted,
                               std::function<void()> rwClosed) {
    if (!_adsLimiter->CanShowRW() || !IsRewardedEnabled()) return false;
    const std::string placement = AdPlacementNameCreator::GetPlacementName(placementId, AdTypes::Rewarded);
    EventsObserver::Instance().RaiseEvent(AdEventNames::RewardedRequest,
                                          {{ObservableEventKeys::AdPlacement, placement}});
    // Follows the same order as the interstitial: the flag first, then the show, so events raised
    // during the show have the last word.
    _isMainAdsTryShown = _rewardedSystem->IsRewardedAvailable(placement);
    _rewardedSystem->ShowRewarded(placement, std::move(rwCompleted), std::move(rwClosed));
    // True means that the back-end was asked, not that an ad appeared; it is returned even when no
    // ad was available.
    return true;
}

void AdManager::ShowAppOpenAd(bool forceShow) {
    // With forceShow the limiter's answer is ignored. The cold start uses this after its own
    // checks, while the soft flow passes false and can still be refused here.
    if (!_adsLimiter->CanShowAppOpenAd() && !forceShow) return;
    EventsObserver::Instance().RaiseEvent(
        AdEventNames::AppOpenRequest,
        {{ObservableEventKeys::AdPlacement, std::string(AdEventNames::AppOpenPlacement)}});
    _appOpenAdSystem->ShowAppOpenAd();
}

void AdManager::ShowBanner() {
    // A refusal is silent, and no request event is raised for banners.
    if (_adsLimiter->CanShowBanner() && IsBannerEnabled()) _bannerSystem->ShowBanner();
}

// Asks neither the limiter nor the switch, so a banner can still be taken down after its switch
// has been turned off.
void AdManager::HideBanner() { _bannerSystem->HideBanner(); }

// --- availability ---

bool AdManager::IsAdAvailable(AdTypes type, const std::string& placementId) {
    switch (type) {
        case AdTypes::Banner:
            return IsBannerEnabled() && _bannerSystem->IsBannerAvailable(placementId) && _adsLimiter->CanShowBanner();
        case AdTypes::Interstitial:
            return IsInterEnabled() && _interstitialSystem->IsInterAvailable(placementId) &&
                   _adsLimiter->CanShowInter();
        case AdTypes::Rewarded:
            return IsRewardedEnabled() && _rewardedSystem->IsRewardedAvailable(placementId) && _adsLimiter->CanShowRW();
        // App-open ads have no stored switch, so only the limiter and the back-end decide.
        case AdTypes::AppOpen: return _adsLimiter->CanShowAppOpenAd() && _appOpenAdSystem->IsAppOpenAdReady();
    }
    return false;
}

void AdManager::ChangeAdAvailability(AdTypes type, bool isAvaliable) {
    switch (type) {
        case AdTypes::Rewarded: SetRewardedEnabled(isAvaliable); break;
        case AdTypes::Interstitial: SetInterEnabled(isAvaliable); break;
        case AdTypes::Banner:
            // The switch is stored first because ShowBanner reads it and would refuse while it is
            // still off. The banner is the one type here whose change takes effect on screen at
            // once.
            SetBannerEnabled(isAvaliable);
            if (isAvaliable) {
                ShowBanner();
            } else {
                HideBanner();
            }
            break;
        // Types without a stored switch, such as AppOpen, are left unchanged.
        default: break;
    }
}

bool AdManager::IsRewardedVideoReady() { return _rewardedSystem->IsRewardedVideoReady(); }

bool AdManager::IsColdAppOpenAdAvailableByLaunchTime() { return _adsLimiter->IsColdAppOpenAdAvailableByLaunchTime(); }
bool AdManager::IsSoftAppOpenAdAvailableByLaunchTime() { return _adsLimiter->IsSoftAppOpenAdAvailableByLaunchTime(); }

bool AdManager::IsColdAppOpenAdAvailable() {
    // All three answers are fetched before they are combined, so each one is logged even when the
    // first is already false. CanShowSoftAppOpenAd, by contrast, stops at its first failure.
    const bool byTime = _adsLimiter->IsColdAppOpenAdAvailableByLaunchTime();
    spdlog::error("[kek] AdManager: ^0: {}", AdManagerYesNo(byTime));
    const bool bySession = _adsLimiter->IsMinSessionColdLaunchAppOpenAd();
    spdlog::error("[kek] AdManager: ^1: {}", AdManagerYesNo(bySession));
    const bool enabled = RemoteConfigValues::appOpen_cold_enabled();
    spdlog::error("[kek] AdManager: ^2: {}", AdManagerYesNo(enabled));
    const bool available = byTime && bySession && enabled;
    spdlog::error("[kek] AdManager: ^3: {}", AdManagerYesNo(available));
    return available;
}

// --- handlers ---

void AdManager::OnWin(const EventPayload&) { ShowInterstitialAd("on_win_screen"); }
void AdManager::OnFail(const EventPayload&) { ShowInterstitialAd("on_lose_screen"); }

void AdManager::TryShowColdAppOpenAdFirst(const EventPayload&) {
    // Neither flag goes back to false, so the cold-start ad gets one attempt at most, and none
    // once the loading screen has closed.
    if (_isAppOpenAdShown || _isLoadingScreenClosed) return;
    // Loaded before the real back-ends are in place: the offline ones would show nothing and
    // spend the chance. It is taken when they arrive, if the loading screen is still up.
    if (!_isReady) {
        _coldAdWaiting = true;
        return;
    }
    if (IsColdAppOpenAdAvailable()) ShowAppOpenAd(true);
    // Set even when the checks refused the ad, so the flag means that the chance was used. For
    // example, if the session minimum is not met on the first load event, a second load event
    // returns at the top without asking again.
    _isAppOpenAdShown = true;
}

// Stays true from the first closed app-open ad onwards.
void AdManager::OnAppOpenHidden(const EventPayload&) { _isOpenAdHidden = true; }

void AdManager::OnMainAdsHidden(const EventPayload&) {
    // Logged before the reset, so the line tells whether a show was still marked as pending.
    spdlog::error("[kek] AdManager: OnMainAdsHidden: {}", AdManagerYesNo(_isMainAdsTryShown));
    _isMainAdsTryShown = false;
}

void AdManager::OnMainAdsAvailability(const EventPayload& data) {
    // False is the fallback, so a payload without a status clears the flag just as an unavailable
    // ad does. A status of true leaves the flag as it is.
    if (!EventsObserver::Get<bool>(data, ObservableEventKeys::AdAvailabilityStatus, false)) _isMainAdsTryShown = false;
}

void AdManager::OnMainAdsFailed(const EventPayload&) { _isMainAdsTryShown = false; }

void AdManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        spdlog::info("Application Paused");
        return;
    }
    spdlog::info("Application Resumed");
    // Checked before the loading screen is raised, so a refused ad does not put that screen in
    // front of the player.
    if (!CanShowSoftAppOpenAd()) return;
    LoadingScreen::ShowSoft();
    if (_scheduler) {
        // Passing this as the owner lets the destructor stop the wait through StopAllFor.
        _scheduler->Start(ShowSoftAppOpenAdLater(), this);
    } else {
        ShowAppOpenAd(false);
    }
}

engine::Task AdManager::ShowSoftAppOpenAdLater() {
    co_await ToolkitClock::Wait(SoftShowDelaySeconds);
    // Unforced, so the limiter is asked a second time after the half-second wait. The other soft
    // conditions are not repeated and rest on their answers from when focus returned.
    ShowAppOpenAd(false);
}

bool AdManager::CanShowSoftAppOpenAd() {
    struct Condition {
        const char* name;
        bool holds;
    };
    // Asked in order; the first that fails ends the check (each is logged).
    auto log = [](const Condition& c) {
        spdlog::error("[kek] AdManager: {}: {}", c.name, AdManagerYesNo(c.holds));
        return c.holds;
    };
    if (!log({"appOpen_soft_enabled", RemoteConfigValues::appOpen_soft_enabled()})) return false;
    if (!log({"CanShowAppOpenAd", _adsLimiter->CanShowAppOpenAd()})) return false;
    if (!log({"IsSoftAppOpenAdAvailableByLaunchTime", _adsLimiter->IsSoftAppOpenAdAvailableByLaunchTime()}))
        return false;
    if (!log({"IsSdkInitialized", _mediation && _mediation->IsInitialized()})) return false;
    // Asks the mediation SDK directly about the unit under this key instead of asking
    // _appOpenAdSystem. The previous check has already returned if the mediation is absent or not
    // initialized.
    const bool ready = _mediation && _mediation->IsAdReady(engine::AdFormat::AppOpen,
                                                           SDKSettings::Instance().GetKey("MAX_AppOpenKey"));
    if (!log({"IsAppOpenAdReady", ready})) return false;
    if (!log({"CanShowInterSimple", _adsLimiter->CanShowInterSimple()})) return false;
    // If focus comes back after a rewarded ad whose hidden event has not arrived yet, the flag is
    // still true, the result is false and no app-open ad follows.
    return log({"!isMainAdsTryShown", !_isMainAdsTryShown});
}

}  // namespace game
