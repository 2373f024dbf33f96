// AdPlacementNameCreator: the placement name the ad manager reports and passes to the SDK;
// interstitial and rewarded placements carry their ad kind as a prefix, once.
#pragma once

#include <string>

#include "toolkit/events/ToolkitEnums.h"

namespace game {

class AdPlacementNameCreator {
public:
    static std::string GetPlacementName(const std::string& placementId, AdTypes type);
};

}  // namespace game
