// The reward meter: which home item of the reward list is next and how full its meter is. The
// index and fill live in the progress's RewardData (shared, not copied), so saving needs no copy.
#pragma once

#include "core/data/IStaticDataService.h"
#include "core/progress/PlayerProgress.h"

namespace game {

namespace homebuild {
struct HomeData;
}

class IRewardService : public IService, public virtual ISavedProgress {
public:
    virtual int RewardIndex() const = 0;
    virtual float RewardFill() const = 0;
    virtual void UpdateRewardState(int index, float fill) = 0;
    // While the list has an item after the current one, or the current one is not full.
    virtual bool CanShowRewardScreen() const = 0;
    // Records the current item as taken (to be placed in the house at the next home load).
    virtual void NewItemGot() = 0;
};

class RewardService final : public IRewardService {
public:
    explicit RewardService(IStaticDataService* staticData);
    int RewardIndex() const override { return _rewardData->rewardIndex; }
    float RewardFill() const override { return _rewardData->rewardFill; }
    void UpdateRewardState(int index, float fill) override;
    bool CanShowRewardScreen() const override;
    void NewItemGot() override;
    void LoadProgress(PlayerProgress& progress) override;
    void UpdateProgress(PlayerProgress& progress) override;

    const RewardData& data() const { return *_rewardData; }

private:
    const homebuild::HomeData* _homeData;
    // Until LoadProgress, calls land here so they are safe (and simply not saved).
    RewardData _localData;
    RewardData* _rewardData = &_localData;
};

}  // namespace game
