// AdsLimiter: when the ad manager may show an interstitial, an app-open ad or the banner: a
// first-interstitial gate (level number or play time), cooldowns after full-screen and app-open
// ads, the launch-time window between cold-start and return-to-app app-open ads, and a minimum
// launch count for the cold-start one. Thresholds are remote values read at each decision.
// Cooldowns and play time run on the toolkit's clock (the engine's unscaled time, monotonic for
// the process), so changing the wall clock moves nothing and a replay paces its ads alike.
// Rewarded ads are never limited. A build may derive its own limiter and override the rules.
#pragma once

#include <cstdint>
#include <functional>

#include "toolkit/events/EventsObserver.h"

namespace engine {
class PreferenceStore;
}

namespace game {

class AdsLimiter {
public:
    struct Clock {
        std::function<double()> now;       // monotonic seconds, less the time paused (cooldowns, play time)
        std::function<double()> gameTime;  // the engine's scaled seconds since launch
        static Clock System();
    };

    static constexpr const char* SessionCountKey = "session_count";
    static constexpr const char* PlayedTimeKey = "playedTime";

    AdsLimiter();
    explicit AdsLimiter(Clock clock, engine::PreferenceStore* prefs = nullptr);
    virtual ~AdsLimiter();
    AdsLimiter(const AdsLimiter&) = delete;
    AdsLimiter& operator=(const AdsLimiter&) = delete;

    virtual bool IsFirstInterAvaliable();
    virtual bool IsInterOffCD();
    virtual bool IsColdAppOpenAdAvailableByLaunchTime();
    virtual bool IsSoftAppOpenAdAvailableByLaunchTime();
    virtual bool IsAppOpenAdOffCD();
    virtual bool IsMinSessionColdLaunchAppOpenAd();
    virtual bool CanShowInter();
    virtual bool CanShowInterSimple();
    virtual bool CanShowRW();
    virtual bool CanShowAppOpenAd();
    virtual bool CanShowBanner();

    // Accumulated play time in whole seconds; reading it adds the time since the last read.
    int64_t PlayedTime();
    int CurrentSessionCount() const;
    int CurLevel() const { return _curLevel; }

    void OnInterHiden(const EventPayload& data);
    void OnRewardedHiden(const EventPayload& data);
    void OnAppOpenAdHidden(const EventPayload& data);
    // The return-to-app gift page after an app-open ad: the cooldown starts over as after an
    // interstitial, so no interstitial follows right away.
    void OnAppOpenWatched(const EventPayload& data);
    void OnLevelStarted(const EventPayload& data);

protected:
    virtual void InitValues();
    virtual void InitEvents();
    virtual void UnsubscribeEvents();

    // Whole seconds since `since`, the fraction dropped.
    int64_t SecondsSince(double since) const;

    Clock _clock;
    // The given store, else the main one at each use: the process's toolkit outlives a run's
    // store (the in-process app tests start several runs).
    engine::PreferenceStore& Prefs() const;
    engine::PreferenceStore* _prefs;
    double _startUpTime = 0.0;
    int _curLevel = 0;
    bool _lastAdIsInter = true;
    double _lastAdTime = 0.0;
    bool _canShowBanner = true;
    bool _canShowInter = true;
    double _lastAppOpenAdTime = 0.0;
};

}  // namespace game
