// WinScreen: labels, balance, the reward-screen switch and the next button (see WinScreen.h).
#include "ui/screens/WinScreen.h"

#include <spdlog/spdlog.h>

#include "core/utils/FloatToUiExtension.h"
#include "meta/MoneyService.h"
#include "platform/tween/Tweens.h"
#include "ui/UISpawnerService.h"
#include "ui/framework/ScreenKeyRouter.h"
#include "ui/framework/UiScreenManager.h"
#include "ui/screens/LevelScreensModule.h"

namespace game::ui {

void WinScreen::Fields(engine::FieldVisitor& v) {
    AnimatedScreen::Fields(v);
    v.Field("container", container);
    v.Field("moneyCounter", moneyCounter);
    v.Field("levelLabel", levelLabel);
    v.Field("descriptionLabel", descriptionLabel);
    v.Field("nextLevelBtn", nextLevelBtn);
    v.Field("relationshipDisplay", relationshipDisplay);
    v.Field("moneyPanel", moneyPanel);
}

// Call it before Start to choose the level, as _levelSet keeps Start from taking the scene's level
// instead. A later call still reaches the relationship display and the money panel, but the
// description keeps the text that Start gave it.
void WinScreen::SetLevel(const LevelMetaData& levelMeta) {
    _levelMeta = levelMeta;
    _levelSet = true;
    if (RelationshipDisplay* display = relationshipDisplay.Get()) display->SetLevel(levelMeta);
    if (WinMoneyPanel* panel = moneyPanel.Get()) panel->SetReward(levelMeta.levelReward);
}

void WinScreen::Start() {
    if (!_levelSet) SetLevel(CurrentLevelMeta());
    if (engine::Text* label = levelLabel.Get()) label->SetText(LevelLabelText());
    if (engine::Text* description = descriptionLabel.Get()) {
        description->SetText(LevelHintFor(_levelMeta).winDescription);
    }
    // Hidden until ShowContinue, so the player can't press next while the reward and relationship
    // steps are still running.
    if (engine::Button* next = nextLevelBtn.Get()) next->gameObject().SetActive(false);

    if (auto* money = AllServices::Container().Single<IMoneyService>()) {
        // OnMoneyUpdate reports only changes, so the current balance has to be shown once by hand.
        RefreshBalance(money->Money());
        _subscriptions += money->OnMoneyUpdate.Subscribe([this](float balance) { RefreshBalance(balance); });
    } else {
        spdlog::warn("WinScreen: no money service; the balance is not shown");
    }
    if (auto* flow = AllServices::Container().Single<IUISpawnerService>()) {
        _subscriptions += flow->OnSwitchRewardScreen.Subscribe([this](bool open) { OnSwitchRewardScreen(open); });
    }

    // Start only listens here; the display itself is started later by StartRelationship, so its
    // OnComplete already has a listener by then.
    if (RelationshipDisplay* display = relationshipDisplay.Get()) {
        _subscriptions += display->OnComplete.Subscribe([this] { ShowContinue(); });
        _subscriptions += display->OnActivateDialog.Subscribe([this] { OnFinishDialog.Raise(); });
    }
    if (WinMoneyPanel* panel = moneyPanel.Get()) {
        _subscriptions += panel->OnHide.Subscribe([this] { OnMoneyPanelPassed.Raise(); });
    } else {
        spdlog::error("WinScreen: no money panel; the level reward is not paid");
        engine::Ref<WinScreen> self(this);
        // Stands in for the panel's OnHide so that the sequence doesn't stall. It goes through a
        // zero-delay call, not a raise inside Start, and the Ref covers a screen destroyed before
        // it runs.
        engine::Tweens::DelayedCall(0.f, [self] {
            if (self) self->OnMoneyPanelPassed.Raise();
        });
    }
}

// The handlers capture a raw this, so they are released before the base class tears down.
void WinScreen::OnDestroy() {
    _subscriptions.Clear();
    _nextClick.Reset();
    AnimatedScreen::OnDestroy();
}

// The content is hidden while the reward screen is open. Closing shows it again and starts the
// relationship step; a false with no true before it does the same.
void WinScreen::OnSwitchRewardScreen(bool open) {
    if (engine::GameObject* content = container.Get()) content->SetActive(!open);
    if (!open) StartRelationship();
}

// Runs once, however often the reward screen reports closed. Without a display it goes straight to
// ShowContinue, so the level can still be left.
void WinScreen::StartRelationship() {
    if (_relationshipStarted) return;
    _relationshipStarted = true;
    if (RelationshipDisplay* display = relationshipDisplay.Get()) {
        display->Show();
    } else {
        ShowContinue();
    }
}

void WinScreen::ShowContinue() {
    if (_levelMeta.levelType == LevelType::Regular) {
        if (engine::Button* next = nextLevelBtn.Get()) {
            next->gameObject().SetActive(true);
        } else {
            spdlog::error("WinScreen: no next button; moving on by itself");
            Continue();
        }
    } else {
        Continue();
    }
}

// The status is saved before the event is raised, because a listener may end the screen during the
// raise. _continued is set first, so a second press or a nested call can't raise the event again.
void WinScreen::Continue() {
    if (_continued) return;
    _continued = true;
    if (RelationshipDisplay* display = relationshipDisplay.Get()) display->SaveStatus();
    engine::Ref<WinScreen> self(this);
    OnContinueBtnClick.Raise();
    // The screen flow may have ended the screen already.
    if (!self) return;
    auto* manager = UiScreenManager::Instance();
    // The manager hides the screen if it lists it as active; a screen it doesn't list hides
    // itself.
    if (manager && manager->IsScreenActive(ScreenKey())) {
        manager->HideScreenImmediately(ScreenKey());
    } else {
        HideImmediately();
    }
    PlayClickEffect();
}

void WinScreen::InitializeButtons() {
    if (engine::Button* next = nextLevelBtn.Get()) _nextClick = next->onClick.Subscribe([this] { Continue(); });
}

void WinScreen::DeinitializeButtons() { _nextClick.Reset(); }

bool WinScreen::OnConfirmKey() { return ScreenKeyRouter::Press(nextLevelBtn.Get()); }

void WinScreen::RefreshBalance(float money) {
    if (engine::Text* counter = moneyCounter.Get()) counter->SetText(ToUiFormat(money));
}

}  // namespace game::ui
