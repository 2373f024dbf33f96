// GameAnalyticsAdEvents: sends an ad event to the game-analytics SDK with the action number as it
// is (the toolkit's AdActionsEnum numbers are the SDK's) and the ad type mapped to the SDK's
// (banner 6, interstitial 4, rewarded video 2, anything else undefined 0). No event of this game
// is wired to it; it is there for a build that reports ads to that SDK itself.
#pragma once

#include <string>

#include "toolkit/events/ToolkitEnums.h"

namespace game {

class IAdEvents {
public:
    virtual ~IAdEvents() = default;
    virtual void SendAdEvent(AdActionsEnum adAction, AdTypes adType, const std::string& adSdkName,
                             const std::string& adPlacement) = 0;
};

class GameAnalyticsAdEvents final : public IAdEvents {
public:
    void SendAdEvent(AdActionsEnum adAction, AdTypes adType, const std::string& adSdkName,
                     const std::string& adPlacement) override;
    static int SdkAdType(AdTypes adType);
};

}  // namespace game
