/*
 * Connects the roulette to its two buttons and its labels. Awake subscribes to the roulette and
 * both clicks, Activate stores the base amount and starts the sweep, and each boost then passes
 * through OnBoost to the labels and on to OnValueChange. The subscriptions are held together and
 * released in OnDestroy.
 */
#include "meta/roulette/RouletteManager.h"

#include <spdlog/fmt/fmt.h>

#include "platform/haptics/Haptics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game::roulette {

void RouletteManager::Fields(engine::FieldVisitor& v) {
    v.Field("roulette", roulette);
    v.Field("resultBtn", _resultBtn);
    v.Field("declineBtn", _declineBtn);
    v.Field("label", _label);
    v.Field("amountLabel", _amountLabel);
}

std::string RouletteManager::CollectLabel(int boost) { return fmt::format(LabelFormat, boost); }

void RouletteManager::Awake() {
    if (BaseRoulette* r = roulette.Get()) {
        _subscriptions += r->OnValueChanged.Subscribe([this](int boost) { OnBoost(boost); });
    }
    if (engine::Button* result = _resultBtn.Get()) {
        _subscriptions += result->onClick.Subscribe([this] {
            if (BaseRoulette* r = roulette.Get()) r->GetResultAction();
            engine::Haptics::Selection();
        });
    }
    if (engine::Button* decline = _declineBtn.Get()) {
        _subscriptions += decline->onClick.Subscribe([this] {
            if (BaseRoulette* r = roulette.Get()) r->DeclineAction();
            engine::Haptics::Selection();
        });
    }
}

void RouletteManager::OnDestroy() { _subscriptions.Clear(); }

// The action goes straight to the roulette and is not kept here, so the roulette reference must be
// set before this call.
void RouletteManager::SetAction(IAction* action) {
    if (BaseRoulette* r = roulette.Get()) r->SetActionImplementation(action);
}

void RouletteManager::Activate(float reward) {
    // Stored before the sweep starts, so that the first slot reported is already priced with the
    // new amount.
    _reward = reward;
    if (BaseRoulette* r = roulette.Get()) r->Activate();
}

void RouletteManager::DisableResultBtn() {
    if (engine::Button* result = _resultBtn.Get()) result->interactable = false;
}

void RouletteManager::OnBoost(int boost) {
    if (engine::Text* label = _label.Get()) label->SetText(CollectLabel(boost));
    // With a reward of 12.5 and a boost of 3 the amount reads 37.5.
    if (engine::Text* amount = _amountLabel.Get())
        amount->SetText(fmt::format("{}", _reward * static_cast<float>(boost)));
    OnValueChange.Raise();
}

}  // namespace game::roulette
