/*
 * Stands in for an ad SDK by raising, inside the show call itself, the bus events of an ad that
 * was shown and watched. Listeners such as AnalyticsManager then run their usual path.
 */
#include "toolkit/ads/OfflineAdBackends.h"

#include "toolkit/events/AdEventNames.h"
#include "toolkit/events/EventsObserver.h"
#include "toolkit/events/ObservableEventKeys.h"
#include "toolkit/events/ToolkitEnums.h"

namespace game {

namespace {

// One payload serves all events of a show: availability handlers read the status, hidden handlers
// the watch result.
EventPayload DummyAdsWatchedPayload(const std::string& placement) {
    return {{ObservableEventKeys::AdPlacement, placement},
            {ObservableEventKeys::AdAvailabilityStatus, true},
            {ObservableEventKeys::AdWatchResult, AdActionsEnum::Watched}};
}

}  // namespace

void DummyAdsImplementation::ShowInterstitial(const std::string& placementId) {
    const EventPayload payload = DummyAdsWatchedPayload(placementId);
    auto& bus = EventsObserver::Instance();
    bus.RaiseEvent(AdEventNames::InterstitialShown, payload);
    bus.RaiseEvent(AdEventNames::InterstitialHidden, payload);
    bus.RaiseEvent(AdEventNames::InterstitialAvailabilityStatus, payload);
}

void DummyAdsImplementation::ShowRewarded(const std::string& placementId, std::function<void()> rwCompleted,
                                          std::function<void()> rwClosed) {
    // Both callbacks run before the first event, so a listener of RewardedShown already sees their
    // effects. Either may be empty, and calling an empty std::function would throw.
    if (rwClosed) rwClosed();
    if (rwCompleted) rwCompleted();
    const EventPayload payload = DummyAdsWatchedPayload(placementId);
    auto& bus = EventsObserver::Instance();
    bus.RaiseEvent(AdEventNames::RewardedShown, payload);
    bus.RaiseEvent(AdEventNames::RewardedHidden, payload);
    bus.RaiseEvent(AdEventNames::RewardedAvailabilityStatus, payload);
}

void DummyAdsImplementation::ShowAppOpenAd() {
    const EventPayload payload = DummyAdsWatchedPayload(AdEventNames::AppOpenPlacement);
    auto& bus = EventsObserver::Instance();
    bus.RaiseEvent(AdEventNames::AppOpenShown, payload);
    bus.RaiseEvent(AdEventNames::AppOpenHidden, payload);
}

}  // namespace game
