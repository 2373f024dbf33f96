// ApplovingAdEvents: turns the mediation SDK's ad callbacks into toolkit bus events. Every payload
// carries "ad_placement" (the placement of the show; empty for a load) and "ad_max_sdk_ad_info"
// (the SDK's AdInfo);
// failures add "ad_max_sdk_error_info" (AdError), the reward "ad_max_sdk_reward" (AdReward) and
// "ad_reward_result". A closed ad is announced HiddenDelaySeconds (real time) after the SDK
// reports it, with "ad_watch_result": Clicked or Watched for interstitial and app-open ads,
// Watched or Cancelled for rewarded ones. A rewarded result reads whether the reward came at the
// moment of that announcement, so an SDK that grants the reward just after its hidden callback is
// still reported as watched.
#pragma once

#include <string>

#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Event.h"
#include "toolkit/events/EventsObserver.h"

namespace engine {
class AdMediation;
}

namespace game {

class ApplovingAdEvents {
public:
    static constexpr double HiddenDelaySeconds = 0.5;

    // The delayed hidden events wait on `scheduler`; without one they are raised at once.
    ApplovingAdEvents(engine::AdMediation& mediation, engine::CoroutineScheduler* scheduler);
    ~ApplovingAdEvents();
    ApplovingAdEvents(const ApplovingAdEvents&) = delete;
    ApplovingAdEvents& operator=(const ApplovingAdEvents&) = delete;

    // Registers the callbacks once; later calls do nothing.
    void Register();
    bool IsRegistered() const { return _registered; }

    bool isRewardCollected() const { return _isRewardCollected; }
    bool isInterClicked() const { return _isInterClicked; }

private:
    void RegisterInterstitial();
    void RegisterRewarded();
    void RegisterAppOpen();
    void RaiseHiddenLater(std::string eventName, EventPayload payload, int kind);
    engine::Task HiddenAfterDelay(std::string eventName, EventPayload payload, int kind);
    void RaiseHidden(const std::string& eventName, EventPayload& payload, int kind);

    engine::AdMediation& _mediation;
    engine::CoroutineScheduler* _scheduler;
    engine::Subscriptions _callbacks;
    bool _registered = false;
    bool _isRewardCollected = false;
    bool _isRewardClicked = false;
    bool _isInterClicked = false;
    bool _isAppOpenClicked = false;
};

}  // namespace game
