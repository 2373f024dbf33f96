/*
 * Reads and writes the reward meter through one pointer, which LoadProgress moves from the
 * service's own data to the progress record once it has repaired the values there.
 */
#include "meta/RewardService.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "meta/HomeConfig.h"

namespace game {

RewardService::RewardService(IStaticDataService* staticData)
    : _homeData(staticData ? staticData->ForHomeData() : nullptr) {}

void RewardService::UpdateRewardState(int index, float fill) {
    _rewardData->rewardIndex = index;
    _rewardData->rewardFill = fill;
}

bool RewardService::CanShowRewardScreen() const {
    if (!_homeData) return false;
    // With four rewards, index 3 at fill 0.5 still shows the screen, while index 3 at fill 1 does
    // not.
    return _homeData->MoreAvailableRewards(_rewardData->rewardIndex) || _rewardData->rewardFill < 1.f;
}

// Stores the index as it stands, so call this before UpdateRewardState moves on to another item.
void RewardService::NewItemGot() { _rewardData->items.push_back({_rewardData->rewardIndex, false}); }

void RewardService::LoadProgress(PlayerProgress& progress) {
    RewardData& data = progress.rewardData;
    // A broken saved fill would keep the meter from ever filling or emptying.
    if (!std::isfinite(data.rewardFill) || data.rewardFill < 0.f) {
        spdlog::warn("RewardService: saved rewardData.rewardFill {} is not a fill in 0..1; using 0", data.rewardFill);
        data.rewardFill = 0.f;
    } else if (data.rewardFill > 1.f) {
        data.rewardFill = 1.f;
    }
    if (data.rewardIndex < 0) {
        spdlog::warn("RewardService: saved rewardData.rewardIndex {} is negative; using 0", data.rewardIndex);
        data.rewardIndex = 0;
    }
    _rewardData = &data;
}

void RewardService::UpdateProgress(PlayerProgress& progress) {
    // After LoadProgress with this same tree the data is already in place; only a different tree
    // needs the copy.
    if (&progress.rewardData != _rewardData) progress.rewardData = *_rewardData;
}

}  // namespace game
