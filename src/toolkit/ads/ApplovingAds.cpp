/*
 * Connects the mediation SDK to the event bus for interstitial, rewarded, app-open and banner ads.
 * Construction reads the unit keys and hooks the reload handlers; destruction unhooks them. A
 * full-screen show first raises an availability event, and the later failed or hidden event leads
 * back through Load to the next ad. A rewarded show adds its own short-lived listeners, which
 * carry the caller's two callbacks and go away when the ad ends.
 */
#include "toolkit/ads/ApplovingAds.h"

#include "platform/sdk/ads/AdMediation.h"
#include "toolkit/ads/AdUnitLoader.h"
#include "toolkit/events/AdEventNames.h"
#include "toolkit/events/ObservableEventKeys.h"
#include "toolkit/settings/SDKSettings.h"

namespace game {

namespace {

void ApplovingAdsRaiseAvailability(const char* eventName, const std::string& placement, bool ready) {
    EventsObserver::Instance().RaiseEvent(
        eventName, {{ObservableEventKeys::AdPlacement, placement}, {ObservableEventKeys::AdAvailabilityStatus, ready}});
}

}  // namespace

ApplovingAds::ApplovingAds(engine::AdMediation& mediation, AdUnitLoader* loader)
    : _mediation(mediation), _loader(loader) {
    // Reading comes before the first subscription: if it throws, the destructor will not run, and
    // no handler may be left on the bus.
    const std::map<std::string, std::string> keys = SDKSettings::Instance().Decrypt();
    auto key = [&keys](const char* name) {
        auto it = keys.find(name);
        // A missing name gives an empty unit key instead of an error.
        return it == keys.end() ? std::string() : it->second;
    };
    _interstitialKey = key("MAX_InterKey");
    _rewardedKey = key("MAX_RewardedKey");
    _addOpenAdKey = key("MAX_AppOpenKey");
    auto& bus = EventsObserver::Instance();
    bus.SubscribeToEvent(AdEventNames::InterstitialFailed, EventHandler::Of<&ApplovingAds::ReloadInterstitial>(this));
    bus.SubscribeToEvent(AdEventNames::InterstitialHidden, EventHandler::Of<&ApplovingAds::ReloadInterstitial>(this));
    bus.SubscribeToEvent(AdEventNames::RewardedFailed, EventHandler::Of<&ApplovingAds::ReloadRewarded>(this));
    bus.SubscribeToEvent(AdEventNames::RewardedHidden, EventHandler::Of<&ApplovingAds::ReloadRewarded>(this));
    bus.SubscribeToEvent(AdEventNames::AppOpenFailed, EventHandler::Of<&ApplovingAds::ReloadAppOpen>(this));
    bus.SubscribeToEvent(AdEventNames::AppOpenHidden, EventHandler::Of<&ApplovingAds::ReloadAppOpen>(this));
}

ApplovingAds::~ApplovingAds() {
    StopListeningForRewardedEnd();
    auto& bus = EventsObserver::Instance();
    // Each name and handler must match a subscription made in the constructor. One left out would
    // stay on the bus with a pointer to a destroyed object.
    bus.UnsubscribeFromEvent(AdEventNames::InterstitialFailed,
                             EventHandler::Of<&ApplovingAds::ReloadInterstitial>(this));
    bus.UnsubscribeFromEvent(AdEventNames::InterstitialHidden,
                             EventHandler::Of<&ApplovingAds::ReloadInterstitial>(this));
    bus.UnsubscribeFromEvent(AdEventNames::RewardedFailed, EventHandler::Of<&ApplovingAds::ReloadRewarded>(this));
    bus.UnsubscribeFromEvent(AdEventNames::RewardedHidden, EventHandler::Of<&ApplovingAds::ReloadRewarded>(this));
    bus.UnsubscribeFromEvent(AdEventNames::AppOpenFailed, EventHandler::Of<&ApplovingAds::ReloadAppOpen>(this));
    bus.UnsubscribeFromEvent(AdEventNames::AppOpenHidden, EventHandler::Of<&ApplovingAds::ReloadAppOpen>(this));
}

bool ApplovingAds::IsInterstitialReady() {
    // The initialisation check short-circuits, so the SDK is not asked about a unit before it has
    // started.
    return _mediation.IsInitialized() && _mediation.IsAdReady(engine::AdFormat::Interstitial, _interstitialKey);
}

bool ApplovingAds::IsRewardedVideoReady() {
    return _mediation.IsInitialized() && _mediation.IsAdReady(engine::AdFormat::Rewarded, _rewardedKey);
}

bool ApplovingAds::IsAppOpenAdReady() {
    return _mediation.IsInitialized() && _mediation.IsAdReady(engine::AdFormat::AppOpen, _addOpenAdKey);
}

bool ApplovingAds::IsBannerReady() { return _mediation.IsInitialized(); }

bool ApplovingAds::IsInterAvailable(const std::string&) { return IsInterstitialReady(); }
bool ApplovingAds::IsRewardedAvailable(const std::string&) { return IsRewardedVideoReady(); }
bool ApplovingAds::IsBannerAvailable(const std::string&) { return IsBannerVisible(); }

void ApplovingAds::ShowInterstitial(const std::string& placementId) {
    // Read once, so the announced status and the decision to show agree even if a listener changes
    // something during the event.
    const bool ready = IsInterstitialReady();
    ApplovingAdsRaiseAvailability(AdEventNames::InterstitialAvailabilityStatus, placementId, ready);
    if (ready) _mediation.ShowAd(engine::AdFormat::Interstitial, _interstitialKey, placementId);
}

void ApplovingAds::ShowRewarded(const std::string& placementId, std::function<void()> rwCompleted,
                                std::function<void()> rwClosed) {
    const bool ready = IsRewardedVideoReady();
    ApplovingAdsRaiseAvailability(AdEventNames::RewardedAvailabilityStatus, placementId, ready);
    // Leaves before the pending pair is touched: the new callbacks are neither stored nor called,
    // and those of an earlier show stay in force.
    if (!ready) return;
    // A second show before the first closed replaces the pending pair.
    StopListeningForRewardedEnd();
    _rwRewarded = std::move(rwCompleted);
    _rwClosed = std::move(rwClosed);
    _rewardReceived = _mediation.Callbacks(engine::AdFormat::Rewarded)
                          .OnReceivedReward.Subscribe([this](const engine::AdInfo&, const engine::AdReward&) {
                              // Reset drops the subscription this lambda belongs to, and the
                              // callback may call ShowRewarded and refill the members. So it is
                              // moved to a local and the state cleared before it runs.
                              std::function<void()> completed = std::move(_rwRewarded);
                              _rwRewarded = nullptr;
                              _rewardReceived.Reset();
                              if (completed) completed();
                          });
    auto& bus = EventsObserver::Instance();
    // Listeners and flag are set before ShowAd, so an event raised during that call is not missed.
    bus.SubscribeToEvent(AdEventNames::RewardedHidden, EventHandler::Of<&ApplovingAds::OnRewardedOver>(this));
    bus.SubscribeToEvent(AdEventNames::RewardedFailed, EventHandler::Of<&ApplovingAds::OnRewardedOver>(this));
    _rewardListening = true;
    _mediation.ShowAd(engine::AdFormat::Rewarded, _rewardedKey, placementId);
}

void ApplovingAds::OnRewardedOver(const EventPayload&) {
    // Move out, stop listening, then call: if closed() starts another rewarded show, stopping
    // afterwards would remove the new show's listeners. After a failed display without a reward,
    // the unused rwCompleted is discarded and just rwClosed runs.
    std::function<void()> closed = std::move(_rwClosed);
    _rwClosed = nullptr;
    StopListeningForRewardedEnd();
    if (closed) closed();
}

// Leaves _rwClosed to its callers: OnRewardedOver has already moved it out and ShowRewarded
// overwrites it.
void ApplovingAds::StopListeningForRewardedEnd() {
    _rwRewarded = nullptr;
    _rewardReceived.Reset();
    if (!_rewardListening) return;
    _rewardListening = false;
    auto& bus = EventsObserver::Instance();
    bus.UnsubscribeFromEvent(AdEventNames::RewardedHidden, EventHandler::Of<&ApplovingAds::OnRewardedOver>(this));
    bus.UnsubscribeFromEvent(AdEventNames::RewardedFailed, EventHandler::Of<&ApplovingAds::OnRewardedOver>(this));
}

void ApplovingAds::ShowAppOpenAd() {
    const bool ready = IsAppOpenAdReady();
    ApplovingAdsRaiseAvailability(AdEventNames::AppOpenAvailabilityStatus, AdEventNames::AppOpenPlacement, ready);
    // Asked whether or not an ad is ready: a refusal comes back as "AppOpenFailed", which
    // closes a waiting loading screen and loads the unit again.
    _mediation.ShowAd(engine::AdFormat::AppOpen, _addOpenAdKey, AdEventNames::AppOpenPlacement);
}

void ApplovingAds::ShowBanner() {
    _mediation.ShowBanner(SDKSettings::Instance().GetKey("MAX_BannerKey"));
    // Taken from the SDK rather than set to true, so a banner that did not appear is not reported
    // as visible.
    _isBannerVisible = _mediation.IsBannerShowing();
}

void ApplovingAds::HideBanner() {
    _mediation.HideBanner(SDKSettings::Instance().GetKey("MAX_BannerKey"));
    _isBannerVisible = _mediation.IsBannerShowing();
}

void ApplovingAds::Load(engine::AdFormat format, const std::string& unit) {
    if (_loader) {
        _loader->Load(format, unit);
    } else {
        // Without the loader every reload event asks the SDK, with no merging of repeats and no
        // back-off here.
        _mediation.LoadAd(format, unit);
    }
}

// The constructor loads nothing, so a first load comes from a caller of these methods or from one
// of the subscribed events. The payload is unused.
void ApplovingAds::ReloadInterstitial(const EventPayload&) { Load(engine::AdFormat::Interstitial, _interstitialKey); }
void ApplovingAds::ReloadRewarded(const EventPayload&) { Load(engine::AdFormat::Rewarded, _rewardedKey); }
void ApplovingAds::ReloadAppOpen(const EventPayload&) { Load(engine::AdFormat::AppOpen, _addOpenAdKey); }

}  // namespace game
