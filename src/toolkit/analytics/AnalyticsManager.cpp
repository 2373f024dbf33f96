/*
 * Routes game progress, currency changes and ad activity to the analytics trackers. The public
 * Send methods build an event and hand it to the private Send with the list of one category; the
 * level methods raise a bus event before that. Ad events arrive from the bus through the On
 * handlers and leave through the design-event list. They all share one tracker holder, which
 * SetTrackers may swap between sends.
 */
#include "toolkit/analytics/AnalyticsManager.h"

#include "toolkit/analytics/GameStatistic.h"
#include "toolkit/events/AdEventNames.h"
#include "toolkit/events/ObservableEventKeys.h"
#include "toolkit/events/ToolkitEnums.h"

namespace game {

// The statistics pointer is not owned and may be null; if given, it must outlive this object. The
// holder must not be null, because sends read it unchecked. IsReady stays false here, though
// events already flow to the given trackers.
AnalyticsManager::AnalyticsManager(GameStatistic* gameStatistics, std::unique_ptr<AnalyticsTrackersHolder> trackers)
    : _gameStatistic(gameStatistics), _trackers(std::move(trackers)) {
    SubscribeAdEvents(true);
}

AnalyticsManager::~AnalyticsManager() { SubscribeAdEvents(false); }

// One list of hooks serves both directions, so each subscription has its matching removal.
// App-open events are not hooked.
void AnalyticsManager::SubscribeAdEvents(bool subscribe) {
    auto& bus = EventsObserver::Instance();
    auto hook = [&](const char* name, EventHandler handler) {
        if (subscribe) {
            bus.SubscribeToEvent(name, handler);
        } else {
            bus.UnsubscribeFromEvent(name, handler);
        }
    };
    hook(AdEventNames::InterstitialAvailabilityStatus,
         EventHandler::Of<&AnalyticsManager::OnInterstitialAvailability>(this));
    hook(AdEventNames::RewardedAvailabilityStatus, EventHandler::Of<&AnalyticsManager::OnRewardedAvailability>(this));
    hook(AdEventNames::InterstitialShown, EventHandler::Of<&AnalyticsManager::OnInterstitialShown>(this));
    hook(AdEventNames::RewardedShown, EventHandler::Of<&AnalyticsManager::OnRewardedShown>(this));
    hook(AdEventNames::InterstitialHidden, EventHandler::Of<&AnalyticsManager::OnInterstitialHidden>(this));
    hook(AdEventNames::RewardedHidden, EventHandler::Of<&AnalyticsManager::OnRewardedHidden>(this));
}

void AnalyticsManager::SetTrackers(std::unique_ptr<AnalyticsTrackersHolder> trackers) {
    // The old holder is destroyed here, so a reference obtained from Trackers() ends with this
    // call. Calling it from a tracker's TrackEvent would destroy the list that Send is walking.
    _trackers = std::move(trackers);
    _isReady = true;
}

void AnalyticsManager::Send(const TrackerList& trackers, const DesignEvent& designEvent) {
    for (const auto& tracker : trackers) tracker->TrackEvent(designEvent);
}

DesignEventBasic::LevelData AnalyticsManager::CurrentLevel() const {
    DesignEventBasic::LevelData level;
    // Without statistics the default LevelData is used, and events still go out.
    if (!_gameStatistic) return level;
    level.levelNumber = _gameStatistic->LevelNumber();
    level.cycleNumber = _gameStatistic->LevelCycleNumber();
    level.levelIndex = _gameStatistic->LevelIndex();
    level.levelType = _gameStatistic->CurrentLevelType();
    level.levelStartCount = _gameStatistic->LevelStartCount();
    return level;
}

void AnalyticsManager::RaiseLevelEvent(const char* name) {
    // Read before the event is raised, so listeners get the counters as they stood before any of
    // them reacted.
    const DesignEventBasic::LevelData level = CurrentLevel();
    EventsObserver::Instance().RaiseEvent(name, {{ObservableEventKeys::LevelNumber, level.levelNumber},
                                                 {ObservableEventKeys::LevelCycleNumber, level.cycleNumber},
                                                 {ObservableEventKeys::LevelIndex, level.levelIndex},
                                                 {ObservableEventKeys::LevelType, level.levelType}});
}

void AnalyticsManager::SendLevelStart(int levelNumber, int cycleNumber, int levelIndex, const std::string& levelType) {
    // The payload uses the arguments, while the tracker event below reads the statistics after the
    // raise. Without statistics, the arguments reach the bus but not the trackers.
    EventsObserver::Instance().RaiseEvent(ValueName(GameLoopEnum::Start),
                                          {{ObservableEventKeys::LevelNumber, levelNumber},
                                           {ObservableEventKeys::LevelCycleNumber, cycleNumber},
                                           {ObservableEventKeys::LevelIndex, levelIndex},
                                           {ObservableEventKeys::LevelType, levelType}});
    Send(_trackers->LevelStartTrackers, DesignEventBasic::LevelStart(CurrentLevel()));
}

void AnalyticsManager::SendLevelCompleted() {
    RaiseLevelEvent("Win");
    // Time and level are read after the raise, so what listeners of Win change is included;
    // RaiseLevelEvent took its own earlier snapshot. Without statistics the time is 0.
    const int time = _gameStatistic ? _gameStatistic->TimeSpendOnLevel() : 0;
    Send(_trackers->LevelCompleteTrackers,
         DesignEventBasic::LevelFinish(CurrentLevel(), time, DesignEventEnums::LevelResult::Win));
}

void AnalyticsManager::SendLevelFailed() {
    RaiseLevelEvent("Fail");
    const int time = _gameStatistic ? _gameStatistic->TimeSpendOnLevel() : 0;
    // The bus calls this outcome Fail, the analytics event Lose.
    Send(_trackers->LevelFailTrackers,
         DesignEventBasic::LevelFinish(CurrentLevel(), time, DesignEventEnums::LevelResult::Lose));
}

void AnalyticsManager::SendTutorialStep(const std::string& tutorialName, const std::string& step) {
    Send(_trackers->TutorialStepTrackers, DesignEventBasic::Tutorial(tutorialName, step));
}

void AnalyticsManager::SendTutorialCompleted() {
    Send(_trackers->TutorialCompleteTrackers, DesignEventBasic::TutorialComplete());
}

void AnalyticsManager::SendStageStart(const std::string& stageName, int stageNumber) {
    // The first argument tells the phase and must go with the matching tracker list; the builder
    // is the same for the three stage methods.
    Send(_trackers->StageStartTrackers, DesignEventBasic::Stage("stage_start", stageName, stageNumber));
}
void AnalyticsManager::SendStageComplete(const std::string& stageName, int stageNumber) {
    Send(_trackers->StageCompleteTrackers, DesignEventBasic::Stage("stage_complete", stageName, stageNumber));
}
void AnalyticsManager::SendStageFail(const std::string& stageName, int stageNumber) {
    Send(_trackers->StageFailTrackers, DesignEventBasic::Stage("stage_fail", stageName, stageNumber));
}

void AnalyticsManager::SendExtraLevelStart(const std::string& levelName, int levelNumber) {
    Send(_trackers->ExtraLevelStartTrackers, DesignEventBasic::ExtraLevel("extra_level_start", levelName, levelNumber));
}
void AnalyticsManager::SendExtraLevelComplete(const std::string& levelName, int levelNumber) {
    Send(_trackers->ExtraLevelCompleteTrackers,
         DesignEventBasic::ExtraLevel("extra_level_complete", levelName, levelNumber));
}
void AnalyticsManager::SendExtraLevelFailed(const std::string& levelName, int levelNumber) {
    // The endings differ from the stage names: extra levels report extra_level_failed, stages
    // stage_fail.
    Send(_trackers->ExtraLevelFailTrackers, DesignEventBasic::ExtraLevel("extra_level_failed", levelName, levelNumber));
}

void AnalyticsManager::SendSoftCurrencyTransition(const CurrencyAnalyticsData& data) {
    if (data.CurrencyChangeValue == 0) return;
    Send(_trackers->SoftCurrencyTrackers, DesignEventBasic::CurrencyTransition(CurrencyType::Soft, data));
}

void AnalyticsManager::SendHardCurrencyTransition(const CurrencyAnalyticsData& data) {
    if (data.CurrencyChangeValue == 0) return;
    Send(_trackers->HardCurrencyTrackers, DesignEventBasic::CurrencyTransition(CurrencyType::Hard, data));
}

void AnalyticsManager::SendCurrentBalance(const std::map<std::string, std::string>& data) {
    CurrentBalanceEvent e;
    e.SetValues(data);
    Send(_trackers->CurrentBalanceTrackers, e);
}

void AnalyticsManager::SendRewardButtonAppear(const std::string& adPlacement) {
    Send(_trackers->RewardButtonAppearTrackers, DesignEventBasic::RewardButtonAppear(adPlacement));
}

void AnalyticsManager::SendDesignEvent(const std::string& eventName, const OrderedStringMap& values) {
    DesignEvent e(eventName);
    // Pairs are added in the map's own order; an empty map adds nothing to the name.
    for (const auto& [key, value] : values) e.AddKeyValue(key, value);
    SendDesignEvent(e);
}

void AnalyticsManager::SendDesignEvent(const DesignEvent& designEvent) {
    Send(_trackers->DesignEventsTrackers, designEvent);
}

void AnalyticsManager::SendDesignEvent(const DesignEvent& designEvent, ITracker& tracker) {
    // Goes to the given tracker alone; the category lists and SetTrackers have no influence.
    tracker.TrackEvent(designEvent);
}

void AnalyticsManager::OnAdAvailability(const EventPayload& data, const char* adType) {
    // A payload without the flag counts as not available. Example: ApplovingAds::ShowRewarded with
    // no ad ready raises false, so video_ads_available goes out with Rewarded and not_available,
    // and no show is attempted after it.
    const bool ok = EventsObserver::Get<bool>(data, ObservableEventKeys::AdAvailabilityStatus, false);
    DesignEventExtended e = DesignEventBasic::VideoAds(
        "video_ads_available", adType, EventsObserver::Get<std::string>(data, ObservableEventKeys::AdPlacement),
        ok ? "success" : "not_available");
    SendDesignEvent(e.AddConnectionStatus());
}

void AnalyticsManager::OnAdStarted(const EventPayload& data, const char* adType) {
    DesignEventExtended e = DesignEventBasic::VideoAds(
        "video_ads_started", adType, EventsObserver::Get<std::string>(data, ObservableEventKeys::AdPlacement), "start");
    SendDesignEvent(e.AddConnectionStatus());
}

void AnalyticsManager::OnAdWatched(const EventPayload& data, const char* adType) {
    // Runs on the hidden event. A payload without a watch result is reported as Watched, the same
    // value the dummy back-end puts in.
    const AdActionsEnum result =
        EventsObserver::Get<AdActionsEnum>(data, ObservableEventKeys::AdWatchResult, AdActionsEnum::Watched);
    DesignEventExtended e = DesignEventBasic::VideoAds(
        "video_ads_watch", adType, EventsObserver::Get<std::string>(data, ObservableEventKeys::AdPlacement),
        ValueName(result));
    // Without statistics the level is sent as 0, which keeps the key present in each watch event.
    e.AddKeyValue(DesignEventKeys::LevelNumber, std::to_string(_gameStatistic ? _gameStatistic->LevelNumber() : 0));
    SendDesignEvent(e.AddConnectionStatus());
}

}  // namespace game
