// The reward meter: which furniture reward is next and how full the meter is.
#pragma once

#include "core/data/IStaticDataService.h"
#include "core/progress/PlayerProgress.h"

namespace game {

class IRewardService : public IService, public virtual ISavedProgress {
public:
    virtual int RewardIndex() const = 0;
    virtual float RewardFill() const = 0;
    virtual void UpdateRewardState(int index, float fill) = 0;
    virtual bool CanShowRewardScreen() const = 0;
    virtual void NewItemGot() = 0;
};

// Keeps the meter's index and fill; the reward screen and its rules arrive with the meta game,
// so no reward screen is offered yet.
class RewardService final : public IRewardService {
public:
    explicit RewardService(IStaticDataService* staticData) : _staticData(staticData) {}
    int RewardIndex() const override { return _index; }
    float RewardFill() const override { return _fill; }
    void UpdateRewardState(int index, float fill) override {
        _index = index;
        _fill = fill;
    }
    bool CanShowRewardScreen() const override { return false; }
    void NewItemGot() override {}
    void LoadProgress(PlayerProgress& progress) override {
        _index = progress.rewardData.rewardIndex;
        _fill = progress.rewardData.rewardFill;
    }
    void UpdateProgress(PlayerProgress& progress) override {
        progress.rewardData.rewardIndex = _index;
        progress.rewardData.rewardFill = _fill;
    }

private:
    IStaticDataService* _staticData;
    int _index = 0;
    float _fill = 0.f;
};

}  // namespace game
