// AnalyticsImplementationFactory: the trackers of each category, chosen by the analytics settings:
// a listed kind selects every tracker object whose full type name contains the kind's name; a
// category that selects nothing gets one DummyEventTracker.
#pragma once

#include <memory>
#include <vector>

#include "toolkit/analytics/AnalyticsTrackersHolder.h"
#include "toolkit/settings/AnalyticsSettings.h"

namespace game {

class AnalyticsImplementationFactory {
public:
    // One object of each implemented tracker, made on first use and shared.
    static const TrackerList& TrackersImplementations();
    // Throws std::runtime_error when the settings have no GooglePlay record.
    static std::unique_ptr<AnalyticsTrackersHolder> CreateTrackersList(const AnalyticsSettings& settings);
    static TrackerList CreateTrackersFromSettings(const std::vector<TrackersEnum>& trackersEnums,
                                                  const TrackerList& trackersImplementations);
};

}  // namespace game
