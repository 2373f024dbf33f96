// AnalyticsTrackersHolder: the trackers of every analytics event category. One tracker object may
// serve several categories, so they are shared.
#pragma once

#include <memory>
#include <vector>

#include "toolkit/analytics/Trackers.h"

namespace game {

using TrackerList = std::vector<std::shared_ptr<ITracker>>;

struct AnalyticsTrackersHolder {
    TrackerList LevelStartTrackers;
    TrackerList LevelCompleteTrackers;
    TrackerList LevelFailTrackers;
    TrackerList DesignEventsTrackers;
    TrackerList HardCurrencyTrackers;
    TrackerList SoftCurrencyTrackers;
    TrackerList CurrentBalanceTrackers;
    TrackerList RewardButtonAppearTrackers;
    TrackerList TutorialStepTrackers;
    TrackerList TutorialCompleteTrackers;
    TrackerList StageCompleteTrackers;
    TrackerList StageFailTrackers;
    TrackerList StageStartTrackers;
    TrackerList ExtraLevelCompleteTrackers;
    TrackerList ExtraLevelFailTrackers;
    TrackerList ExtraLevelStartTrackers;

    // Every category but the current balance with one NoInternetTracker: what serves before the
    // start-up reads the settings.
    static std::unique_ptr<AnalyticsTrackersHolder> NoInternetTrackersHolder();
};

}  // namespace game
