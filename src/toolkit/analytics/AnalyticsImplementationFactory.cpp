/*
 * Turns the tracker kinds named in the settings into lists of tracker objects, one list per event
 * category. CreateTrackersList takes the current platform's kinds and the shared object list, and
 * runs CreateTrackersFromSettings on them for each category. The finished holder is what
 * AnalyticsManager::SetTrackers accepts.
 */
#include "toolkit/analytics/AnalyticsImplementationFactory.h"

namespace game {

const TrackerList& AnalyticsImplementationFactory::TrackersImplementations() {
    // A function-local static is built once, even with concurrent first calls. Categories share
    // these objects, so state kept in a tracker is common to the categories that use it.
    static const TrackerList trackers = {
        std::make_shared<GADesignEventTracker>(), std::make_shared<GALevelFailTracker>(),
        std::make_shared<GALevelFinishTracker>(), std::make_shared<GALevelStartTracker>(),
        std::make_shared<AppsFlyerDesignEventsTracker>()};
    return trackers;
}

TrackerList AnalyticsImplementationFactory::CreateTrackersFromSettings(const std::vector<TrackersEnum>& trackersEnums,
                                                                       const TrackerList& trackersImplementations) {
    TrackerList result;
    for (TrackersEnum kind : trackersEnums) {
        const std::string name = ValueName(kind);
        for (const auto& tracker : trackersImplementations) {
            // Matching is by substring and does not stop at the first hit. If type names hold the
            // class names, a kind named GALevel would pick the fail, finish and start trackers, in
            // that order. A kind listed twice adds its trackers twice, and they then get each
            // event twice.
            if (tracker->TypeName().find(name) != std::string::npos) result.push_back(tracker);
        }
    }
    // Keeps the list from being empty; this object is new for each such category, not shared.
    if (result.empty()) result.push_back(std::make_shared<DummyEventTracker>());
    return result;
}

std::unique_ptr<AnalyticsTrackersHolder> AnalyticsImplementationFactory::CreateTrackersList(
    const AnalyticsSettings& settings) {
    const TrackersEnumHolder& kinds = settings.GetTrackersFromCurrentPlatform();
    const TrackerList& all = TrackersImplementations();
    auto holder = std::make_unique<AnalyticsTrackersHolder>();
    // A category added to the holder needs its own line here, or its list is not filled from the
    // settings.
    holder->LevelStartTrackers = CreateTrackersFromSettings(kinds.LevelStartTrackers, all);
    holder->LevelCompleteTrackers = CreateTrackersFromSettings(kinds.LevelCompleteTrackers, all);
    holder->LevelFailTrackers = CreateTrackersFromSettings(kinds.LevelFailTrackers, all);
    holder->DesignEventsTrackers = CreateTrackersFromSettings(kinds.DesignEventsTrackers, all);
    holder->HardCurrencyTrackers = CreateTrackersFromSettings(kinds.HardCurrencyTrackers, all);
    holder->SoftCurrencyTrackers = CreateTrackersFromSettings(kinds.SoftCurrencyTrackers, all);
    holder->CurrentBalanceTrackers = CreateTrackersFromSettings(kinds.CurrentBalanceTrackers, all);
    holder->RewardButtonAppearTrackers = CreateTrackersFromSettings(kinds.RewardButtonAppearTrackers, all);
    holder->TutorialStepTrackers = CreateTrackersFromSettings(kinds.TutorialStepTrackers, all);
    holder->TutorialCompleteTrackers = CreateTrackersFromSettings(kinds.TutorialCompleteTrackers, all);
    holder->StageCompleteTrackers = CreateTrackersFromSettings(kinds.StageCompleteTrackers, all);
    holder->StageFailTrackers = CreateTrackersFromSettings(kinds.StageFailTrackers, all);
    holder->StageStartTrackers = CreateTrackersFromSettings(kinds.StageStartTrackers, all);
    holder->ExtraLevelCompleteTrackers = CreateTrackersFromSettings(kinds.ExtraLevelCompleteTrackers, all);
    holder->ExtraLevelFailTrackers = CreateTrackersFromSettings(kinds.ExtraLevelFailTrackers, all);
    holder->ExtraLevelStartTrackers = CreateTrackersFromSettings(kinds.ExtraLevelStartTrackers, all);
    return holder;
}

}  // namespace game
