// The game's one door to the publisher toolkit: level analytics, interstitials between levels
// and rewarded ads. The toolkit arrives later; until then level events are written to the log,
// no interstitial is shown and no rewarded ad is available (so none is ever granted).
#pragma once

#include <functional>
#include <string>

#include "core/services/AllServices.h"

namespace game {

enum class PlacementID { None = 0, BetweenLevels = 1, ReturnToMenu = 2, OpenPopup = 3, Reward = 4 };

class ISDKService : public IService {
public:
    virtual void SendLevelStart(int levelLoopIndex, int cycleIndex, int levelIndex) = 0;
    virtual void SendLevelFailed() = 0;
    virtual void SendLevelCompleted() = 0;
    virtual void ShowInterstitial(PlacementID placement) = 0;
    virtual void ShowRewardAd(std::function<void()> onComplete, const std::string& key) = 0;
    virtual bool CanShowReward() const = 0;
};

class SDKService final : public ISDKService {
public:
    void SendLevelStart(int levelLoopIndex, int cycleIndex, int levelIndex) override;
    void SendLevelFailed() override;
    void SendLevelCompleted() override;
    void ShowInterstitial(PlacementID) override {}
    void ShowRewardAd(std::function<void()> onComplete, const std::string& key) override;
    bool CanShowReward() const override { return false; }
};

}  // namespace game
