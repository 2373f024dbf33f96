/*
 * Forwards an ad event to the analytics back-end that is current at the time of the call, with
 * both enums turned into decimal text.
 */
#include "toolkit/analytics/GameAnalyticsAdEvents.h"

#include "platform/sdk/SdkBackends.h"
#include "toolkit/analytics/Trackers.h"

namespace game {

int GameAnalyticsAdEvents::SdkAdType(AdTypes adType) {
    switch (adType) {
        case AdTypes::Banner: return 6;
        case AdTypes::Interstitial: return 4;
        case AdTypes::Rewarded: return 2;
        // An ad type without a case of its own lands here and is sent as 0.
        default: return 0;
    }
}

void GameAnalyticsAdEvents::SendAdEvent(AdActionsEnum adAction, AdTypes adType, const std::string& adSdkName,
                                        const std::string& adPlacement) {
    // A Rewarded ad, for example, passes "2" as its type.
    TrackerBackends::Current().analytics.AddAdEvent(std::to_string(static_cast<int>(adAction)),
                                                    std::to_string(SdkAdType(adType)), adSdkName, adPlacement);
}

}  // namespace game
