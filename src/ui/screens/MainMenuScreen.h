// MainMenuScreen: the "MainMenu" screen before each runner level: level number, balance, the
// level's goal card and the settings drop-down; pressing start raises TriggerStartGame and ends
// the screen at once (the screen flow then starts the level). Its content hides while the shop
// is open. The shop, home and magic-helper buttons join it with their own features.
#pragma once

#include <string>

#include "core/data/LevelsStorage.h"
#include "platform/object/GameObject.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/ui/Text.h"
#include "ui/framework/AnimatedScreen.h"

namespace game {
class CustomButton;
}

namespace game::ui {

class GoalUI;

class MainMenuScreen : public AnimatedScreen {
public:
    engine::Event<> TriggerStartGame;

    engine::Ref<engine::GameObject> container;  // all content; hidden while the shop is open
    engine::Ref<CustomButton> startBtn;         // reacts on press
    engine::Ref<engine::Text> moneyCounter;
    engine::Ref<engine::Text> levelLabel;
    engine::TemplateRef goalTemplate;  // empty: no goal card

    void Fields(engine::FieldVisitor& v) override;
    std::string ScreenKey() const override { return ModuleScreenKey::MainMenu; }

    // The level the menu (and its goal card) describes; unset, the scene's (GameSceneControl)
    // at Start, or a regular double-track level when there is no scene.
    void SetLevel(const LevelMetaData& levelMeta);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Enter starts the level; Esc / Back closes the open settings drop-down.
    bool OnConfirmKey() override;
    bool OnBackKey() override;

    // Start pressed: clears the magic-helper flag, raises TriggerStartGame, ends the screen.
    void StartGame();

    // The goal card spawned at Start, or null.
    GoalUI* goal() const;

protected:
    void OnDataSet(const ViewPayload&) override {}
    void InitializeButtons() override;
    void DeinitializeButtons() override;

private:
    void RefreshBalance(float money);
    void SpawnGoal();

    LevelMetaData _levelMeta;
    bool _levelSet = false;
    bool _started = false;
    engine::Ref<GoalUI> _goal;
    engine::Subscriptions _subscriptions;
    engine::Subscription _startPress;
};

}  // namespace game::ui
