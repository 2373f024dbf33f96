// The soft currency. Money lives in the progress tree's meta data once the progress is read;
// the effect-driven counters of the money screens arrive with the screens.
#pragma once

#include "core/progress/PlayerProgress.h"
#include "core/services/AllServices.h"
#include "platform/runtime/Event.h"

namespace game {

class IMoneyService : public IService, public virtual ISavedProgress {
public:
    engine::Event<float> OnMoneyUpdate;
    engine::Event<float> OnAddWithEffect;
    virtual float Money() const = 0;
    virtual void Use(float amount) = 0;
    virtual void Add(float amount) = 0;
    virtual void AddWithEffect(float amount) = 0;
    virtual bool EnoughMoney(float amount) const = 0;
};

class MoneyService final : public IMoneyService {
public:
    float Money() const override { return _money; }
    void Use(float amount) override;
    void Add(float amount) override;
    void AddWithEffect(float amount) override;
    bool EnoughMoney(float amount) const override { return _money >= amount; }
    void LoadProgress(PlayerProgress& progress) override { _money = progress.metaData.money; }
    void UpdateProgress(PlayerProgress& progress) override { progress.metaData.money = _money; }

private:
    float _money = 0.f;
};

}  // namespace game
