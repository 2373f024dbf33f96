// AnalyticsManager: sends the game's analytics events to the trackers of each category (offline
// ones until the start-up sets those the settings choose).
#pragma once

#include <memory>

#include "toolkit/analytics/AnalyticsTrackersHolder.h"
#include "toolkit/startup/IReadyCheck.h"

namespace game {

class GameStatistic;

class AnalyticsManager final : public IReadyCheck {
public:
    AnalyticsManager(GameStatistic* gameStatistics, std::unique_ptr<AnalyticsTrackersHolder> trackers);

    bool IsReady() const override { return _isReady; }
    // Replaces the holder and sets IsReady.
    void SetTrackers(std::unique_ptr<AnalyticsTrackersHolder> trackers);
    const AnalyticsTrackersHolder& Trackers() const { return *_trackers; }

private:
    GameStatistic* _gameStatistic;
    std::unique_ptr<AnalyticsTrackersHolder> _trackers;
    bool _isReady = false;
};

}  // namespace game
