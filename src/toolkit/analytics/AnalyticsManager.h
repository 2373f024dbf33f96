// AnalyticsManager: builds the analytics events (DesignEventBasic) and sends each to the trackers
// of its category, in list order (offline ones until the start-up sets those the settings
// choose). The level operations first raise "Start", "Win" or "Fail" on the bus, so the play
// counters are up to date when the event is built. It also turns the interstitial and rewarded
// ad events of the bus into "video_ads_available", "video_ads_started" and "video_ads_watch".
#pragma once

#include <map>
#include <memory>
#include <string>

#include "toolkit/analytics/AnalyticsTrackersHolder.h"
#include "toolkit/analytics/DesignEvent.h"
#include "toolkit/events/EventsObserver.h"
#include "toolkit/startup/IReadyCheck.h"

namespace game {

class GameStatistic;

class AnalyticsManager final : public IReadyCheck {
public:
    AnalyticsManager(GameStatistic* gameStatistics, std::unique_ptr<AnalyticsTrackersHolder> trackers);
    ~AnalyticsManager() override;
    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;

    bool IsReady() const override { return _isReady; }
    // Replaces the holder and sets IsReady.
    void SetTrackers(std::unique_ptr<AnalyticsTrackersHolder> trackers);
    const AnalyticsTrackersHolder& Trackers() const { return *_trackers; }

    void SendLevelStart(int levelNumber, int cycleNumber, int levelIndex, const std::string& levelType);
    void SendLevelCompleted();
    void SendLevelFailed();
    void SendTutorialStep(const std::string& tutorialName, const std::string& step);
    void SendTutorialCompleted();
    void SendStageStart(const std::string& stageName, int stageNumber);
    void SendStageComplete(const std::string& stageName, int stageNumber);
    void SendStageFail(const std::string& stageName, int stageNumber);
    void SendExtraLevelStart(const std::string& levelName, int levelNumber);
    void SendExtraLevelComplete(const std::string& levelName, int levelNumber);
    void SendExtraLevelFailed(const std::string& levelName, int levelNumber);
    // A change of 0 sends nothing.
    void SendSoftCurrencyTransition(const CurrencyAnalyticsData& data);
    void SendHardCurrencyTransition(const CurrencyAnalyticsData& data);
    void SendCurrentBalance(const std::map<std::string, std::string>& data);
    void SendRewardButtonAppear(const std::string& adPlacement);
    void SendDesignEvent(const std::string& eventName, const OrderedStringMap& values = {});
    void SendDesignEvent(const DesignEvent& designEvent);
    void SendDesignEvent(const DesignEvent& designEvent, ITracker& tracker);

    void OnInterstitialAvailability(const EventPayload& data) { OnAdAvailability(data, "Interstitial"); }
    void OnRewardedAvailability(const EventPayload& data) { OnAdAvailability(data, "Rewarded"); }
    void OnInterstitialShown(const EventPayload& data) { OnAdStarted(data, "Interstitial"); }
    void OnRewardedShown(const EventPayload& data) { OnAdStarted(data, "Rewarded"); }
    void OnInterstitialHidden(const EventPayload& data) { OnAdWatched(data, "Interstitial"); }
    void OnRewardedHidden(const EventPayload& data) { OnAdWatched(data, "Rewarded"); }

private:
    void Send(const TrackerList& trackers, const DesignEvent& designEvent);
    void RaiseLevelEvent(const char* name);
    DesignEventBasic::LevelData CurrentLevel() const;
    void SubscribeAdEvents(bool subscribe);
    void OnAdAvailability(const EventPayload& data, const char* adType);
    void OnAdStarted(const EventPayload& data, const char* adType);
    void OnAdWatched(const EventPayload& data, const char* adType);

    GameStatistic* _gameStatistic;
    std::unique_ptr<AnalyticsTrackersHolder> _trackers;
    bool _isReady = false;
};

}  // namespace game
