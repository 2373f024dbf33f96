// RouletteManager: the roulette's buttons and labels. The result button takes the multiplier
// under the arrow, the decline button the plain amount; the label reads "Collect! x3" and the
// amount label the base amount times the multiplier.
#pragma once

#include <string>

#include "meta/roulette/BaseRoulette.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game::roulette {

class RouletteManager : public engine::Component {
public:
    static constexpr const char* LabelFormat = "Collect! x{}";

    // The multiplier under the arrow changed.
    engine::Event<> OnValueChange;

    engine::Ref<BaseRoulette> roulette;
    engine::Ref<engine::Button> _resultBtn;
    engine::Ref<engine::Button> _declineBtn;
    engine::Ref<engine::Text> _label;
    engine::Ref<engine::Text> _amountLabel;  // may be unset

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void SetAction(IAction* action);
    void Activate(float reward);
    void DisableResultBtn();

    float reward() const { return _reward; }
    // The label's text for a multiplier.
    static std::string CollectLabel(int boost);

private:
    void OnBoost(int boost);

    float _reward = 0.f;
    engine::Subscriptions _subscriptions;
};

}  // namespace game::roulette
