// SDKService: the game's one door to the publisher toolkit (making it starts the toolkit): level
// analytics with the level's real type, interstitials at named placements, and rewarded ads.
//
// Rewarded ads: CanShowReward() is true only when an ad can really be shown now (network, the
// toolkit started, the player's rewarded switch, an ad loaded), so a reward button that asks it
// is never live for nothing. ShowRewardAd grants through onComplete only when the ad SDK reports
// the reward (a full watch); an ad closed early, one that cannot be shown or fails to display
// grants nothing and calls onNotGranted instead, so a caller that hid its offer for the ad can
// bring it back. Exactly one of the two runs for every call.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/data/GameEnums.h"
#include "core/services/AllServices.h"

namespace game {

class TavroToolKit;

enum class PlacementID { None = 0, BetweenLevels = 1, ReturnToMenu = 2, OpenPopup = 3, Reward = 4 };

class ISDKService : public IService {
public:
    // Reports level number `levelLoopIndex`, cycle `cycleIndex`, position `levelIndex` + 1 and the
    // level's type. The game loop reports through this form; the three-argument one, for callers
    // that do not know the type, reports a regular level.
    virtual void SendLevelStart(int levelLoopIndex, int cycleIndex, int levelIndex, LevelType levelType) {
        (void)levelType;
        SendLevelStart(levelLoopIndex, cycleIndex, levelIndex);
    }
    virtual void SendLevelStart(int levelLoopIndex, int cycleIndex, int levelIndex) = 0;
    virtual void SendLevelFailed() = 0;
    virtual void SendLevelCompleted() = 0;
    virtual void ShowInterstitial(PlacementID placement) = 0;
    virtual void ShowRewardAd(std::function<void()> onComplete, const std::string& key) = 0;
    virtual void ShowRewardAd(std::function<void()> onComplete, const std::string& key,
                              std::function<void()> onNotGranted) {
        (void)onNotGranted;
        ShowRewardAd(std::move(onComplete), key);
    }
    virtual bool CanShowReward() const = 0;
    // Whether the rewarded placement `key` can be shown now (every placement shares one unit).
    virtual bool CanShowReward(const std::string& key) const {
        (void)key;
        return CanShowReward();
    }
};

class SDKService final : public ISDKService {
public:
    // Over the process's toolkit, which it starts.
    SDKService();
    // Over `toolkit`, which it starts (tests).
    explicit SDKService(TavroToolKit& toolkit);

    void SendLevelStart(int levelLoopIndex, int cycleIndex, int levelIndex, LevelType levelType) override;
    void SendLevelStart(int levelLoopIndex, int cycleIndex, int levelIndex) override;
    void SendLevelFailed() override;
    void SendLevelCompleted() override;
    // An identifier outside the placement table is logged and shows nothing.
    void ShowInterstitial(PlacementID placement) override;
    void ShowRewardAd(std::function<void()> onComplete, const std::string& key) override;
    void ShowRewardAd(std::function<void()> onComplete, const std::string& key,
                      std::function<void()> onNotGranted) override;
    bool CanShowReward() const override;

    // Built afresh on every read.
    static std::map<PlacementID, std::string> PlacementsKey();
    static bool InternetIsReachable();
    static const char* LevelTypeName(LevelType type);

private:
    TavroToolKit& _toolkit;
};

}  // namespace game
