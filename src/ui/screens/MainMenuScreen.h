// MainMenuScreen: the "MainMenu" screen before each runner level: level number, balance, the
// level's goal card and the settings drop-down; pressing start raises TriggerStartGame and ends
// the screen at once (the screen flow then starts the level). Its content hides while the shop
// is open. Once the house has
// opened, the home button takes the heroine there (the runner level waits for her return).
//
// The magic helper (the fairy that clears wrong gates ahead of the heroine) is offered on regular
// double-track levels only: its button's ring empties over MagicHelperSeconds, then the offer is
// gone. Taking it plays a rewarded ad ("magichelper_got"); a completed ad gives the helper to the
// heroine at once and sets the progress flag gotMagicHelper (a menu made while it is set gives it
// again). Without a rewarded ad to show, the button stays but does nothing and its ring stands
// still.
#pragma once

#include <string>

#include "core/data/LevelsStorage.h"
#include "platform/object/GameObject.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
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
    // The home button: the screen flow relays it and the game loop goes to the house.
    engine::Event<> OnHomeClick;

    engine::Ref<engine::GameObject> container;  // all content; hidden while the shop is open
    engine::Ref<CustomButton> startBtn;         // reacts on press
    engine::Ref<engine::Text> moneyCounter;
    engine::Ref<engine::Text> levelLabel;
    engine::TemplateRef goalTemplate;            // empty: no goal card
    engine::Ref<engine::Button> magicHelperBtn;  // may be unset
    engine::Ref<engine::Image> magicHelperFill;  // drawn filled by a fraction
    engine::Ref<engine::Button> shopBtn;         // may be unset
    engine::Ref<engine::Button> homeBtn;         // shown once the house has opened; may be unset

    static constexpr float MagicHelperSeconds = 10.f;
    static constexpr const char* MagicHelperPlacement = "magichelper_got";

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

    // The magic-helper button pressed: hides it and plays the rewarded ad.
    void TakeMagicHelper();

    // The shop button pressed: opens the shop with an interstitial before it.
    void OpenShop();
    // The home button pressed: a selection haptic, then OnHomeClick.
    void GoHome();

protected:
    void OnDataSet(const ViewPayload&) override {}
    void InitializeButtons() override;
    void DeinitializeButtons() override;

private:
    void RefreshBalance(float money);
    void SpawnGoal();
    void SetUpMagicHelper();
    void GiveMagicHelper();
    void HideMagicHelper();

    LevelMetaData _levelMeta;
    bool _levelSet = false;
    bool _started = false;
    engine::Ref<GoalUI> _goal;
    engine::Subscriptions _subscriptions;
    engine::Subscription _startPress;
    engine::Subscription _magicHelperPress;
    engine::Subscription _shopPress;
    engine::Subscription _homePress;
    engine::TweenHandle _magicHelperCountdown;
};

}  // namespace game::ui
