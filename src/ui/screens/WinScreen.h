// WinScreen: the "Win" screen after a won level: level number, balance, the level hint's win
// text, and its sequence: the money panel with the roulette pays the level reward
// (OnMoneyPanelPassed), the screen flow then opens the reward screen over it or goes straight
// on, and when the reward screen has closed the relationship display runs; once it completes,
// the next button shows on a regular level and any other level moves on by itself. Pressing
// next raises OnContinueBtnClick once and ends the screen at once; the screen flow loads the
// next level.
#pragma once

#include <string>

#include "core/data/LevelsStorage.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/framework/AnimatedScreen.h"
#include "ui/screens/win/RelationshipDisplay.h"
#include "ui/screens/win/WinMoneyPanel.h"

namespace game::ui {

class WinScreen : public AnimatedScreen {
public:
    engine::Event<> OnFinishDialog;
    engine::Event<> OnContinueBtnClick;
    engine::Event<> OnMoneyPanelPassed;

    engine::Ref<engine::GameObject> container;  // hidden while the reward screen is open
    engine::Ref<engine::Text> moneyCounter;
    engine::Ref<engine::Text> levelLabel;
    engine::Ref<engine::Text> descriptionLabel;
    engine::Ref<engine::Button> nextLevelBtn;
    engine::Ref<RelationshipDisplay> relationshipDisplay;
    engine::Ref<WinMoneyPanel> moneyPanel;

    void Fields(engine::FieldVisitor& v) override;
    std::string ScreenKey() const override { return ScreenKeys::WinScreen; }

    // The level whose hint, reward and relationship stage the screen shows; unset, the scene's
    // level (GameSceneControl) at Start, or a regular double-track level when there is no scene.
    void SetLevel(const LevelMetaData& levelMeta);

    // Next: raises OnContinueBtnClick and ends the screen at once. Only the first call counts.
    void Continue();
    // The reward screen opened (true) or closed (false) over this screen.
    void OnSwitchRewardScreen(bool open);

    void Start() override;
    void OnDestroy() override;
    // Enter takes the next level once its button shows.
    bool OnConfirmKey() override;

protected:
    void OnDataSet(const ViewPayload&) override {}
    void InitializeButtons() override;
    void DeinitializeButtons() override;

private:
    void RefreshBalance(float money);
    // The relationship display has ended: on a regular level the next button is shown, on any
    // other level the screen moves on by itself.
    void ShowContinue();
    void StartRelationship();

    LevelMetaData _levelMeta;
    bool _levelSet = false;
    bool _continued = false;
    bool _relationshipStarted = false;
    engine::Subscription _nextClick;
    engine::Subscriptions _subscriptions;
};

}  // namespace game::ui
