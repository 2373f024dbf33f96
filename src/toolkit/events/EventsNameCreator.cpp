/*
 * Joins enum value names with no separator; subscribers must use exactly the same text.
 */
#include "toolkit/events/EventsNameCreator.h"

namespace game {

std::string EventsNameCreator::GetName(GameLoopEnum gameLoopAction) { return ValueName(gameLoopAction); }

// Rewarded with Hidden gives "RewardedHidden", the text of AdEventNames::RewardedHidden.
std::string EventsNameCreator::GetName(AdTypes adType, AdActionsEnum action) {
    return ValueName(adType) + ValueName(action);
}

std::string EventsNameCreator::GetName(GameLoopEnum gameLoopAction, PushActionsEnum pushAction) {
    return ValueName(gameLoopAction) + ValueName(pushAction);
}

std::string EventsNameCreator::GetName(RateUsEnum rateUsAction) { return ValueName(rateUsAction); }

}  // namespace game
