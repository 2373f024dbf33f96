// An SDK service whose rewarded ads wait for the test: Complete is the player watching the last
// ad to its end, Drop closing it early. `available` is what CanShowReward answers; the rewarded
// placements asked for and the interstitials shown are recorded.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/SDKService.h"

namespace game::fakes {

class WaitingAdsSdk final : public ISDKService {
public:
    bool available = true;
    std::vector<std::string> placements;
    std::vector<PlacementID> interstitials;
    std::function<void()> pending;

    void SendLevelStart(int, int, int) override {}
    void SendLevelFailed() override {}
    void SendLevelCompleted() override {}
    void ShowInterstitial(PlacementID placement) override { interstitials.push_back(placement); }
    void ShowRewardAd(std::function<void()> onComplete, const std::string& key) override {
        placements.push_back(key);
        pending = std::move(onComplete);
    }
    bool CanShowReward() const override { return available; }

    void Complete() {
        auto done = std::move(pending);
        pending = nullptr;
        if (done) done();
    }
    void Drop() { pending = nullptr; }
};

}  // namespace game::fakes
