/*
 * Subscribes to the ad callbacks of three formats and raises a matching event on the shared
 * EventsObserver for each. Most callbacks are passed on at once, but a hidden ad goes through
 * RaiseHiddenLater, which waits when there is a scheduler, and then RaiseHidden, which adds the
 * watch result. That result is worked out from flags which the displayed callback clears and the
 * clicked or reward callback sets, so the callbacks of one ad work together through these members.
 */
#include "toolkit/adapters/ApplovingAdEvents.h"

#include <spdlog/spdlog.h>

#include "platform/sdk/ads/AdMediation.h"
#include "toolkit/events/AdEventNames.h"
#include "toolkit/events/ObservableEventKeys.h"
#include "toolkit/events/ToolkitEnums.h"
#include "toolkit/startup/ToolkitClock.h"

namespace game {

namespace {

// Which flag decides the watch result of a closed ad.
enum AdEventsHiddenKind { HiddenInterstitial = 0, HiddenRewarded = 1, HiddenAppOpen = 2 };

// "ad_placement" is the placement the show was asked with, never the ad unit: the units are keys
// of the SDK key list, which nothing writes out (the analytics events carry this value).
EventPayload AdEventsPayload(const engine::AdInfo& info) {
    return EventPayload{{ObservableEventKeys::AdPlacement, info.placement},
                        {ObservableEventKeys::AdMaxSDKAdInfo, info}};
}

// Starts from the common payload, so a failure event carries the same placement and ad info as the
// others, plus the error.
EventPayload AdEventsFailurePayload(const engine::AdInfo& info, const engine::AdError& error) {
    EventPayload payload = AdEventsPayload(info);
    payload[ObservableEventKeys::AdMaxSDKErrorInfo] = error;
    return payload;
}

void AdEventsRaise(const char* name, const EventPayload& payload) {
    EventsObserver::Instance().RaiseEvent(name, payload);
}

}  // namespace

ApplovingAdEvents::ApplovingAdEvents(engine::AdMediation& mediation, engine::CoroutineScheduler* scheduler)
    : _mediation(mediation), _scheduler(scheduler) {}

// A waiting HiddenAfterDelay resumes on this object, so it has to be stopped before the members
// go. A hidden event still waiting at that moment is not raised.
ApplovingAdEvents::~ApplovingAdEvents() {
    if (_scheduler) _scheduler->StopAllFor(this);
}

void ApplovingAdEvents::Register() {
    if (_registered) return;
    // Without this guard a second call would subscribe every handler again, and each ad callback
    // would raise its event twice.
    _registered = true;
    RegisterInterstitial();
    RegisterRewarded();
    RegisterAppOpen();
}

void ApplovingAdEvents::RegisterInterstitial() {
    engine::AdCallbacks& c = _mediation.Callbacks(engine::AdFormat::Interstitial);
    _callbacks += c.OnDisplayed.Subscribe([this](const engine::AdInfo& info) {
        // Cleared for each new ad, so a click on an earlier interstitial cannot mark this one as
        // clicked. It is done before the event is raised, so listeners already read the new state.
        _isInterClicked = false;
        AdEventsRaise(AdEventNames::InterstitialShown, AdEventsPayload(info));
    });
    _callbacks += c.OnClicked.Subscribe([this](const engine::AdInfo& info) {
        _isInterClicked = true;
        AdEventsRaise(AdEventNames::InterstitialClicked, AdEventsPayload(info));
    });
    // A failed display changes no flag and is announced without delay; it needs nothing from this
    // object, so the handler captures nothing.
    _callbacks += c.OnDisplayFailed.Subscribe([](const engine::AdInfo& info, const engine::AdError& error) {
        AdEventsRaise(AdEventNames::InterstitialFailed, AdEventsFailurePayload(info, error));
    });
    _callbacks += c.OnHidden.Subscribe([this](const engine::AdInfo& info) {
        RaiseHiddenLater(AdEventNames::InterstitialHidden, AdEventsPayload(info), HiddenInterstitial);
    });
}

void ApplovingAdEvents::RegisterRewarded() {
    engine::AdCallbacks& c = _mediation.Callbacks(engine::AdFormat::Rewarded);
    _callbacks += c.OnDisplayed.Subscribe([this](const engine::AdInfo& info) {
        // A reward left over from the previous ad would otherwise make this one count as watched
        // even if it is closed early.
        _isRewardCollected = false;
        _isRewardClicked = false;
        AdEventsRaise(AdEventNames::RewardedShown, AdEventsPayload(info));
    });
    _callbacks += c.OnClicked.Subscribe([this](const engine::AdInfo& info) {
        _isRewardClicked = true;
        AdEventsRaise(AdEventNames::RewardedClicked, AdEventsPayload(info));
    });
    _callbacks += c.OnDisplayFailed.Subscribe([](const engine::AdInfo& info, const engine::AdError& error) {
        AdEventsRaise(AdEventNames::RewardedFailed, AdEventsFailurePayload(info, error));
    });
    _callbacks += c.OnReceivedReward.Subscribe([this](const engine::AdInfo& info, const engine::AdReward& reward) {
        // Set before the event is raised, so a listener that asks isRewardCollected() gets true.
        // RaiseHidden reads the same flag later.
        _isRewardCollected = true;
        EventPayload payload = AdEventsPayload(info);
        payload[ObservableEventKeys::AdMaxSDKReward] = reward;
        payload[ObservableEventKeys::AdRewardCollected] = true;
        AdEventsRaise(AdEventNames::RewardedRewardRecieved, payload);
    });
    _callbacks += c.OnHidden.Subscribe([this](const engine::AdInfo& info) {
        RaiseHiddenLater(AdEventNames::RewardedHidden, AdEventsPayload(info), HiddenRewarded);
    });
}

void ApplovingAdEvents::RegisterAppOpen() {
    engine::AdCallbacks& c = _mediation.Callbacks(engine::AdFormat::AppOpen);
    _callbacks += c.OnDisplayed.Subscribe([this](const engine::AdInfo& info) {
        _isAppOpenClicked = false;
        AdEventsRaise(AdEventNames::AppOpenShown, AdEventsPayload(info));
    });
    _callbacks += c.OnClicked.Subscribe([this](const engine::AdInfo& info) {
        _isAppOpenClicked = true;
        AdEventsRaise(AdEventNames::AppOpenClicked, AdEventsPayload(info));
    });
    _callbacks += c.OnDisplayFailed.Subscribe([](const engine::AdInfo& info, const engine::AdError& error) {
        spdlog::error("OnAppOpenAdFailed: {}", error.message);
        AdEventsRaise(AdEventNames::AppOpenFailed, AdEventsFailurePayload(info, error));
    });
    // App-open is the one format here whose load is announced as well.
    _callbacks += c.OnLoaded.Subscribe(
        [](const engine::AdInfo& info) { AdEventsRaise(AdEventNames::AppOpenLoaded, AdEventsPayload(info)); });
    _callbacks += c.OnHidden.Subscribe([this](const engine::AdInfo& info) {
        RaiseHiddenLater(AdEventNames::AppOpenHidden, AdEventsPayload(info), HiddenAppOpen);
    });
}

// The kind travels as a plain int because its enum is local to this source file and the header
// cannot name it.
void ApplovingAdEvents::RaiseHiddenLater(std::string eventName, EventPayload payload, int kind) {
    // With no delay the flags are read inside the hidden callback, so a reward that arrives after
    // it comes too late and the ad is reported as cancelled.
    if (!_scheduler) {
        RaiseHidden(eventName, payload, kind);
        return;
    }
    _scheduler->Start(HiddenAfterDelay(std::move(eventName), std::move(payload), kind), this);
}

// The name and payload are taken by value so that they live in the coroutine across the wait. For
// a rewarded ad hidden at 10.0 s the flags are read at about 10.5 s: a reward at 10.2 s gives
// Watched, one at 10.8 s gives Cancelled.
engine::Task ApplovingAdEvents::HiddenAfterDelay(std::string eventName, EventPayload payload, int kind) {
    co_await ToolkitClock::Wait(HiddenDelaySeconds);
    RaiseHidden(eventName, payload, kind);
}

void ApplovingAdEvents::RaiseHidden(const std::string& eventName, EventPayload& payload, int kind) {
    // Watched stands for an interstitial or app-open ad that was not clicked. A rewarded ad
    // ignores clicks: clicked but closed without the reward, it is still Cancelled.
    AdActionsEnum result = AdActionsEnum::Watched;
    if (kind == HiddenRewarded) {
        result = _isRewardCollected ? AdActionsEnum::Watched : AdActionsEnum::Cancelled;
    } else if ((kind == HiddenInterstitial && _isInterClicked) || (kind == HiddenAppOpen && _isAppOpenClicked)) {
        result = AdActionsEnum::Clicked;
    }
    // Written into the caller's payload, which is why it is taken by non-const reference.
    payload[ObservableEventKeys::AdWatchResult] = result;
    EventsObserver::Instance().RaiseEvent(eventName, payload);
}

}  // namespace game
