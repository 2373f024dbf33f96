// LoseScreen: texts and panels by cause, and the retry, second-chance and revive buttons (see
// LoseScreen.h).
#include "ui/screens/LoseScreen.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "toolkit/SDKService.h"
#include "ui/framework/ScreenKeyRouter.h"
#include "ui/screens/LevelScreensModule.h"

namespace game::ui {

// Turns the cause of a loss into texts and visible offers, then runs the rewarded-ad flow behind
// the two offers. OnDataSet picks the layout, after which Update keeps re-evaluating whether the
// offer buttons can be pressed. Both offers go through RewardedThen, which differs only in the ad
// key and the event raised on success. The pending flag ties these together: while it is set, the
// offers are dead and no second ad can be requested.
void LoseScreen::Fields(engine::FieldVisitor& v) {
    AnimatedScreen::Fields(v);
    v.Field("retryBtn", retryBtn);
    v.Field("getChanceBtn", getChanceBtn);
    v.Field("chancePanel", chancePanel);
    v.Field("reviveBtn", reviveBtn);
    v.Field("loseDescriptions", loseDescriptions);
    v.Field("optionBtnText", optionBtnText);
    v.Field("dieDescription", dieDescription);
}

void LoseScreen::OnDataSet(const ViewPayload& payload) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, which makes
    // the fallback below possible.
    if (const auto* cause = std::any_cast<LoseCause>(&payload)) {
        _cause = *cause;
    } else {
        spdlog::warn("LoseScreen: the payload is expected to be a LoseCause; showing a rating loss");
        _cause = LoseCause::Rating;
    }

    if (engine::Text* died = dieDescription.Get()) died->gameObject().SetActive(_cause == LoseCause::Die);
    if (_cause == LoseCause::Die) {
        if (engine::GameObject* panel = chancePanel.Get()) panel->SetActive(false);
        if (engine::Button* revive = reviveBtn.Get()) revive->gameObject().SetActive(true);
    } else {
        const LevelHint hint = LevelHintFor(CurrentLevelMeta());
        // Labels past the hint's texts keep what the template says.
        const size_t count = std::min(hint.loseDescription.size(), loseDescriptions.size());
        // With 3 texts and 2 labels, count is 2: the third text is dropped and the warning reports
        // it.
        if (hint.loseDescription.size() > loseDescriptions.size()) {
            spdlog::warn("LoseScreen: the level hint has {} lose texts but the screen only {} labels",
                         hint.loseDescription.size(), loseDescriptions.size());
        }
        for (size_t i = 0; i < count; ++i) {
            if (engine::Text* label = loseDescriptions[i].Get()) label->SetText(hint.loseDescription[i]);
        }
        if (engine::Text* option = optionBtnText.Get()) option->SetText(hint.loseOption);
        if (engine::Button* revive = reviveBtn.Get()) revive->gameObject().SetActive(false);
    }

    // Cleared before RefreshOffers, which reads it, so a newly given cause doesn't inherit dead
    // buttons from an earlier ad.
    _adPending = false;
    RefreshOffers();
}

// Ad availability can change while the screen is open, so it is polled.
void LoseScreen::Update() { RefreshOffers(); }

void LoseScreen::RefreshOffers() {
    auto* sdk = AllServices::Container().Single<ISDKService>();
    const bool live = !_adPending && sdk && sdk->CanShowReward();
    if (engine::Button* revive = reviveBtn.Get()) revive->interactable = live;
    if (engine::Button* chance = getChanceBtn.Get()) chance->interactable = live;
}

void LoseScreen::InitializeButtons() {
    if (engine::Button* retry = retryBtn.Get()) _buttons += retry->onClick.Subscribe([this] { Retry(); });
    if (engine::Button* chance = getChanceBtn.Get()) _buttons += chance->onClick.Subscribe([this] { GetChance(); });
    if (engine::Button* revive = reviveBtn.Get()) _buttons += revive->onClick.Subscribe([this] { ReviveClick(); });
}

void LoseScreen::DeinitializeButtons() { _buttons.Clear(); }

bool LoseScreen::OnConfirmKey() {
    // The chain stops at the first button that accepts the press, so one key press triggers one
    // action at most.
    return ScreenKeyRouter::Press(reviveBtn.Get()) || ScreenKeyRouter::Press(getChanceBtn.Get()) ||
           ScreenKeyRouter::Press(retryBtn.Get());
}

void LoseScreen::Retry() {
    PlayClickEffect();
    OnRetry.Raise();
}

void LoseScreen::GetChance() {
    PlayClickEffect();
    RewardedThen(ChanceAdKey, OnGotChance);
}

void LoseScreen::ReviveClick() {
    PlayClickEffect();
    RewardedThen(ReviveAdKey, OnRevive);
}

void LoseScreen::RewardedThen(const char* key, engine::Event<>& event) {
    auto* sdk = AllServices::Container().Single<ISDKService>();
    // Checked again here because availability may have changed since the last refresh set the
    // buttons.
    if (_adPending || !sdk || !sdk->CanShowReward()) return;
    engine::Ref<LoseScreen> self(this);
    // Set before the ad is requested: if a callback ran at once, setting it afterwards would leave
    // the offers dead.
    _adPending = true;
    RefreshOffers();
    sdk->ShowRewardAd(
        [self, &event] {
            LoseScreen* screen = self.Get();
            // The event belongs to the screen, so this check must come before raising it.
            if (!screen) return;
            screen->_adPending = false;
            event.Raise();
            if (screen->gameObject().activeSelf()) screen->Hide();
        },
        key,
        [self] {
            // No reward: the offer stays, live again once an ad can be shown.
            if (LoseScreen* screen = self.Get()) {
                screen->_adPending = false;
                screen->RefreshOffers();
            }
        });
}

}  // namespace game::ui
