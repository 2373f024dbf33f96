// The enumerations whose value names make up the toolkit's event names, with their value names.
#pragma once

#include <string>

namespace game {

enum class AdTypes { Banner = 0, Interstitial = 1, Rewarded = 2, AppOpen = 4 };

enum class AdActionsEnum {
    Undefined = 0,
    Clicked = 1,
    Shown = 2,
    Failed = 3,
    RewardRecieved = 4,
    Request = 5,
    Loaded = 6,
    Hidden = 7,
    AvailabilityStatus = 8,
    Watched = 9,
    Cancelled = 10,
    Updated = 11,
};

enum class GameLoopEnum {
    Start = 0,
    Win = 1,
    Fail = 2,
    Init = 3,
    Leaved = 4,
    RemoteConfigUpdated = 5,
    RemoteConfigInited = 6,
    PushNotification = 7,
};

enum class PushActionsEnum { PushOpened = 0, PushReceived = 1, PushRegisteredSuccess = 2, PushRegisteredError = 3 };

enum class RateUsEnum { RequestNativeShow = 0 };

// The value's name; a number that is not a declared value is written as its decimal digits.
std::string ValueName(AdTypes value);
std::string ValueName(AdActionsEnum value);
std::string ValueName(GameLoopEnum value);
std::string ValueName(PushActionsEnum value);
std::string ValueName(RateUsEnum value);

}  // namespace game
