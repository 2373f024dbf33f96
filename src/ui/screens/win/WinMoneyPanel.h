// WinMoneyPanel: the win screen's pay-out of the level reward. A second after it starts the
// roulette appears; taking the multiplier under the arrow costs a rewarded ad and multiplies
// the reward, declining pays the plain reward. The pay-out view then floats "+N", plays the
// coin burst and adds the money to the balance when the coins have stopped, and OnHide tells
// the win screen the panel is done.
#pragma once

#include <memory>

#include "meta/roulette/RouletteManager.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/tween/TweenHandle.h"
#include "ui/screens/win/RouletteResultAction.h"

namespace engine {
class Text;
class UiParticles;
}  // namespace engine

namespace game {
class UIEffectItem;
}

namespace game::ui {

class WinMoneyPanel : public engine::Component {
public:
    static constexpr float ShowRouletteDelay = 1.f;
    static constexpr float TickVolume = 0.5f;
    static constexpr float RewardFloat = 100.f;

    // Paid out and closed.
    engine::Event<> OnHide;

    engine::Ref<roulette::RouletteManager> rouletteManager;
    engine::Ref<engine::GameObject> getRewardHolder;
    engine::Ref<engine::UiParticles> moneyParticles;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<UIEffectItem> rewardPanel;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The amount to pay; the level's reward unless set before Start (tests, previews).
    void SetReward(float reward);
    float reward() const { return _reward; }
    bool paidOut() const { return _paid; }

private:
    void OnResult(int boost);
    void PayOut();
    void OnParticlesStopped();

    float _reward = 0.f;
    bool _payingOut = false;
    bool _paid = false;
    RouletteResultAction _resultAction;
    engine::Subscriptions _subscriptions;
    engine::Subscription _particlesStopped;
    engine::TweenHandle _showRoulette;
};

}  // namespace game::ui
