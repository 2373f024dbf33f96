/*
 * Keeps the balance label in step with the money service and turns the done button or the confirm
 * key into a single OnDone. Start shows the current balance and subscribes to the services, and
 * both input paths meet in Done, which the _done flag lets through once. Each service and widget
 * is optional: a missing one only drops its own part.
 */
#include "ui/screens/home/HomeBuildScreen.h"

#include "core/services/AllServices.h"
#include "core/utils/AnimateHelper.h"
#include "core/utils/FloatToUiExtension.h"
#include "meta/MoneyService.h"
#include "platform/haptics/Haptics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiParticles.h"
#include "ui/UISpawnerService.h"

namespace game::ui {

void HomeBuildScreen::Fields(engine::FieldVisitor& v) {
    AnimatedScreen::Fields(v);
    v.Field("moneyCounter", moneyCounter);
    v.Field("doneBtn", doneBtn);
    v.Field("moneyParticles", moneyParticles);
    v.Field("joystick", joystick);
}

void HomeBuildScreen::Start() {
    AllServices& services = AllServices::Container();
    auto* money = services.Single<IMoneyService>();
    // The first value is set without the punch, which is kept for changes that arrive through
    // OnMoneyUpdate.
    RefreshBalance(money ? money->Money() : 0.f, /*punch=*/false);
    if (money) {
        _subscriptions += money->OnMoneyUpdate.Subscribe([this](float value) { RefreshBalance(value, true); });
        _subscriptions += money->OnAddWithEffect.Subscribe([this](float) {
            if (engine::UiParticles* coins = moneyParticles.Get()) coins->Play();
        });
    }
    if (auto* flow = services.Single<IUISpawnerService>()) {
        _subscriptions += flow->OnHomeUpgradeScreenShow.Subscribe([this] {
            if (engine::Joystick* stick = joystick.Get()) stick->Reset();
        });
    }
}

void HomeBuildScreen::OnDestroy() {
    _subscriptions.Clear();
    _donePress.Reset();
    AnimatedScreen::OnDestroy();
}

void HomeBuildScreen::RefreshBalance(float money, bool punch) {
    engine::Text* label = moneyCounter.Get();
    if (!label) return;
    label->SetText(ToUiFormat(money));
    if (punch) AnimateHelper::PunchScale(label->transform(), PunchDuration, PunchPower);
}

void HomeBuildScreen::InitializeButtons() {
    if (engine::Button* button = doneBtn.Get()) _donePress = button->onClick.Subscribe([this] { Done(); });
}

void HomeBuildScreen::DeinitializeButtons() { _donePress.Reset(); }

// The key counts only while the button subscription is active, that is, after InitializeButtons
// found a button and until it is released.
bool HomeBuildScreen::OnConfirmKey() {
    if (!_donePress.Active()) return false;
    Done();
    return true;
}

void HomeBuildScreen::Done() {
    if (_done) return;
    _done = true;
    // Recentred before leaving, so a direction still held doesn't stay on the stick.
    if (engine::Joystick* stick = joystick.Get()) stick->Reset();
    engine::Haptics::Selection();
    // The game loop acts on it once this raise has returned, so the screen may end meanwhile.
    engine::Ref<HomeBuildScreen> self(this);
    OnDone.Raise();
    if (self) HideImmediately();
}

}  // namespace game::ui
