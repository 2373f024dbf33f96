/*
 * Carries the level's reward through one pass from the roulette to the money service. Awake
 * connects the roulette's outcome to OnResult and PayOut, and Start schedules its appearance.
 * Declining, or finishing the ad, leads to PayOut, which starts the coins, and OnParticlesStopped
 * adds the money. The flags _payingOut and _paid are set once and not cleared here, so a late
 * callback cannot start a second pay-out.
 */
#include "ui/screens/win/WinMoneyPanel.h"

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include "core/sound/SoundsService.h"
#include "meta/MoneyService.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiParticles.h"
#include "ui/components/RewardedOffer.h"
#include "ui/components/UIEffects.h"
#include "ui/screens/LevelScreensModule.h"

namespace game::ui {

namespace {
std::string WinMoneyRewardText(float reward) { return fmt::format("+{}", reward); }
}  // namespace

void WinMoneyPanel::Fields(engine::FieldVisitor& v) {
    v.Field("rouletteManager", rouletteManager);
    v.Field("getRewardHolder", getRewardHolder);
    v.Field("moneyParticles", moneyParticles);
    v.Field("rewardText", rewardText);
    v.Field("rewardPanel", rewardPanel);
}

// Reads the level's reward unconditionally, so SetReward takes effect only when called after
// Awake.
void WinMoneyPanel::Awake() {
    _reward = CurrentLevelMeta().levelReward;
    if (roulette::RouletteManager* manager = rouletteManager.Get()) {
        manager->SetAction(&_resultAction);
        _subscriptions += manager->OnValueChange.Subscribe([] {
            if (auto* sounds = AllServices::Container().Single<ISoundsService>())
                sounds->PlaySound(SoundID::RouletteTick, TickVolume);
        });
    }
    _subscriptions += _resultAction.OnGotResult.Subscribe([this](int boost) { OnResult(boost); });
    _subscriptions += _resultAction.OnGotDecline.Subscribe([this] { PayOut(); });
    if (engine::Text* text = rewardText.Get()) text->SetText(WinMoneyRewardText(_reward));
}

void WinMoneyPanel::SetReward(float reward) {
    _reward = reward;
    if (engine::Text* text = rewardText.Get()) text->SetText(WinMoneyRewardText(_reward));
}

// Without a roulette nobody could choose an outcome, so the plain reward is paid at once and the
// win screen still gets its OnHide.
void WinMoneyPanel::Start() {
    roulette::RouletteManager* manager = rouletteManager.Get();
    if (manager) manager->gameObject().SetActive(false);
    if (engine::GameObject* holder = getRewardHolder.Get()) holder->SetActive(false);
    if (!manager) {
        spdlog::error("WinMoneyPanel: no roulette; paying the plain reward");
        PayOut();
        return;
    }
    // The delayed call holds a Ref and checks it, because the panel may be gone when the delay
    // ends.
    engine::Ref<WinMoneyPanel> self(this);
    _showRoulette = engine::Tweens::DelayedCall(ShowRouletteDelay, [self] {
        WinMoneyPanel* panel = self.Get();
        if (!panel || panel->_payingOut) return;
        if (roulette::RouletteManager* m = panel->rouletteManager.Get()) {
            // Takes the reward as it stands after the delay, so a SetReward during that second
            // still counts.
            m->Activate(panel->_reward);
            m->gameObject().SetActive(true);
        }
    });
    if (!RewardedOffer::CanShow(RewardedOffer::RouletteBonus)) manager->DisableResultBtn();
}

void WinMoneyPanel::OnDestroy() {
    // The manager holds a pointer to _resultAction, a member of this panel, so it must let go
    // before the panel dies.
    if (roulette::RouletteManager* manager = rouletteManager.Get()) manager->SetAction(nullptr);
    _subscriptions.Clear();
    _particlesStopped.Reset();
    _showRoulette.Kill();
}

void WinMoneyPanel::OnResult(int boost) {
    if (_payingOut) return;
    engine::Ref<WinMoneyPanel> self(this);
    // An ad that does not complete leaves the roulette as it is: the arrow stays stopped and
    // both buttons still work.
    RewardedOffer::Show(RewardedOffer::RouletteBonus, [self, boost] {
        WinMoneyPanel* panel = self.Get();
        // Checked again because the player may have declined between the tap and the end of the
        // ad. Otherwise a reward of 50 with a boost of 3 becomes 150 here, before PayOut shows it.
        if (!panel || panel->_payingOut) return;
        panel->_reward *= static_cast<float>(boost);
        panel->PayOut();
    });
}

void WinMoneyPanel::PayOut() {
    if (_payingOut) return;
    _payingOut = true;
    // A pay-out within the first second must also stop the pending call that would bring up the
    // roulette.
    _showRoulette.Kill();
    if (roulette::RouletteManager* manager = rouletteManager.Get()) manager->gameObject().SetActive(false);
    if (engine::GameObject* holder = getRewardHolder.Get()) holder->SetActive(true);
    if (engine::Text* text = rewardText.Get()) text->SetText(WinMoneyRewardText(_reward));
    if (UIEffectItem* item = rewardPanel.Get()) UIEffects::MoveToFade(*item, RewardFloat);
    if (auto* sounds = AllServices::Container().Single<ISoundsService>())
        sounds->PlaySound(SoundID::MoneyGot, SoundsService::DefaultVolume);
    engine::UiParticles* particles = moneyParticles.Get();
    if (!particles) {
        OnParticlesStopped();
        return;
    }
    // Subscribed before Play, so that the stop cannot be missed however soon it comes.
    _particlesStopped = particles->OnStopped.Subscribe([this] { OnParticlesStopped(); });
    particles->Play();
}

void WinMoneyPanel::OnParticlesStopped() {
    if (_paid) return;
    _paid = true;
    _particlesStopped.Reset();
    if (auto* money = AllServices::Container().Single<IMoneyService>()) {
        money->Add(_reward);
    } else {
        spdlog::error("WinMoneyPanel: no money service; the reward of {} is lost", _reward);
    }
    spdlog::info("WinMoneyPanel: paid {}", _reward);
    if (engine::GameObject* holder = getRewardHolder.Get()) holder->SetActive(false);
    // Raised last, when the flag and the balance are already up to date for the listeners. It is
    // raised without a money service too, so the win screen can move on.
    OnHide.Raise();
}

}  // namespace game::ui
