/*
 * Puts the ad kind in front of interstitial and rewarded placement ids.
 */
#include "toolkit/events/AdPlacementNameCreator.h"

namespace game {

std::string AdPlacementNameCreator::GetPlacementName(const std::string& placementId, AdTypes type) {
    if (type != AdTypes::Interstitial && type != AdTypes::Rewarded) return placementId;
    const std::string prefix = type == AdTypes::Interstitial ? "ad_interstitial_" : "ad_rewarded_";
    // Keeps repeated calls stable: "shop" becomes "ad_rewarded_shop", which then stays unchanged.
    if (placementId.find(prefix) != std::string::npos) return placementId;
    return prefix + placementId;
}

}  // namespace game
