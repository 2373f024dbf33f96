// EventsNameCreator: event names from enum value names ("Win", "InterstitialHidden",
// "PushNotificationPushOpened").
#pragma once

#include <string>

#include "toolkit/events/ToolkitEnums.h"

namespace game {

class EventsNameCreator {
public:
    static std::string GetName(GameLoopEnum gameLoopAction);
    static std::string GetName(AdTypes adType, AdActionsEnum action);
    static std::string GetName(GameLoopEnum gameLoopAction, PushActionsEnum pushAction);
    static std::string GetName(RateUsEnum rateUsAction);
};

}  // namespace game
