#include "toolkit/analytics/AnalyticsManager.h"

namespace game {

AnalyticsManager::AnalyticsManager(GameStatistic* gameStatistics, std::unique_ptr<AnalyticsTrackersHolder> trackers)
    : _gameStatistic(gameStatistics), _trackers(std::move(trackers)) {}

void AnalyticsManager::SetTrackers(std::unique_ptr<AnalyticsTrackersHolder> trackers) {
    _trackers = std::move(trackers);
    _isReady = true;
}

}  // namespace game
