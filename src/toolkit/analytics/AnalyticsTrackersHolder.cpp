/*
 * Builds the set of trackers used while offline. Fifteen category lists each get a
 * NoInternetTracker of their own, so an event sent through them ends as a debug log line.
 */
#include "toolkit/analytics/AnalyticsTrackersHolder.h"

namespace game {

std::unique_ptr<AnalyticsTrackersHolder> AnalyticsTrackersHolder::NoInternetTrackersHolder() {
    auto holder = std::make_unique<AnalyticsTrackersHolder>();
    // A list missing here stays empty, as CurrentBalanceTrackers does, and its events reach no
    // tracker.
    for (TrackerList* list :
         {&holder->LevelStartTrackers, &holder->LevelCompleteTrackers, &holder->LevelFailTrackers,
          &holder->DesignEventsTrackers, &holder->HardCurrencyTrackers, &holder->SoftCurrencyTrackers,
          &holder->RewardButtonAppearTrackers, &holder->TutorialStepTrackers, &holder->TutorialCompleteTrackers,
          &holder->StageCompleteTrackers, &holder->StageFailTrackers, &holder->StageStartTrackers,
          &holder->ExtraLevelCompleteTrackers, &holder->ExtraLevelFailTrackers, &holder->ExtraLevelStartTrackers}) {
        list->push_back(std::make_shared<NoInternetTracker>());
    }
    return holder;
}

}  // namespace game
