// MainMenuScreen: labels, the goal card and the start press (see MainMenuScreen.h).
#include "ui/screens/MainMenuScreen.h"

#include <spdlog/spdlog.h>

#include "core/levels/ILevelLoadService.h"
#include "core/progress/IPersistentProgressService.h"
#include "core/services/AllServices.h"
#include "core/utils/FloatToUiExtension.h"
#include "meta/MoneyService.h"
#include "platform/haptics/Haptics.h"
#include "platform/input/Keyboard.h"
#include "platform/object/Transform.h"
#include "platform/text/StringTable.h"
#include "platform/tween/Tweens.h"
#include "runner/PlayerBase.h"
#include "runner/level/GameSceneControl.h"
#include "toolkit/SDKService.h"
#include "ui/UISpawnerService.h"
#include "ui/components/CustomButton.h"
#include "ui/framework/UiEventSystem.h"
#include "ui/screens/ExpandableSettings.h"
#include "ui/screens/GoalUI.h"
#include "ui/screens/LevelScreensModule.h"

namespace game::ui {

// Shows the level, balance and goal card before a run, offers a magic helper for a rewarded ad,
// and starts the game. Start settles the level data first, because the helper offer and the goal
// card both read it. Pointer, confirm key and steering keys all end in StartGame, which lets only
// the first one through. The key paths use the start button's subscription as their gate, so they
// work only between InitializeButtons and DeinitializeButtons. An earned helper is kept as a flag
// in the player's progress until the run starts.
void MainMenuScreen::Fields(engine::FieldVisitor& v) {
    AnimatedScreen::Fields(v);
    v.Field("container", container);
    v.Field("startBtn", startBtn);
    v.Field("moneyCounter", moneyCounter);
    v.Field("homeBtn", homeBtn);
    v.Field("levelLabel", levelLabel);
    v.Field("goalTemplate", goalTemplate);
    v.Field("magicHelperBtn", magicHelperBtn);
    v.Field("magicHelperFill", magicHelperFill);
    v.Field("shopBtn", shopBtn);
}

// Call this before Start: it only stores the data, and a card already spawned isn't updated.
void MainMenuScreen::SetLevel(const LevelMetaData& levelMeta) {
    _levelMeta = levelMeta;
    _levelSet = true;
}

GoalUI* MainMenuScreen::goal() const { return _goal.Get(); }

void MainMenuScreen::Start() {
    // A level given through SetLevel wins over the scene's. With neither, _levelMeta keeps its
    // default value.
    if (!_levelSet) {
        if (GameSceneControl* scene = GameSceneControl::Instance()) _levelMeta = scene->LevelMeta();
    }
    AllServices& services = AllServices::Container();
    if (auto* flow = services.Single<IUISpawnerService>()) {
        // Opening the shop hides the whole container, including the goal card parented to it, and
        // closing it brings them back.
        _subscriptions += flow->OnSwitchShopMenu.Subscribe([this](bool open) {
            if (engine::GameObject* content = container.Get()) content->SetActive(!open);
        });
    }
    auto* money = services.Single<IMoneyService>();
    if (money) _subscriptions += money->OnMoneyUpdate.Subscribe([this](float value) { RefreshBalance(value); });

    auto* levelLoad = services.Single<ILevelLoadService>();
    if (engine::Text* label = levelLabel.Get()) {
        label->SetText(
            engine::LocalizeFormat("Level.Label", {std::to_string(levelLoad ? levelLoad->LevelLoopIndex() : 1)}));
    }
    // The subscription above only reports changes, so the first balance is fetched here; without a
    // money service the label shows a formatted 0.
    RefreshBalance(money ? money->Money() : 0.f);
    if (engine::Button* button = homeBtn.Get()) {
        // Without the level-load service the home button is hidden as well.
        button->gameObject().SetActive(levelLoad && levelLoad->HomeLevelOpened());
    }
    SetUpMagicHelper();
    SpawnGoal();
}

// The handlers capture a plain this, so the subscriptions have to be dropped before the screen
// goes away.
void MainMenuScreen::OnDestroy() {
    _subscriptions.Clear();
    _startPress.Reset();
    _magicHelperPress.Reset();
    _shopPress.Reset();
    _homePress.Reset();
    _magicHelperCountdown.Kill();
    AnimatedScreen::OnDestroy();
}

void MainMenuScreen::RefreshBalance(float money) {
    if (engine::Text* label = moneyCounter.Get()) label->SetText(ToUiFormat(money));
}

void MainMenuScreen::SpawnGoal() {
    // An unset template means no card is wanted and is passed over silently; only a template that
    // is set but unusable is logged.
    if (goalTemplate.Empty()) return;
    const engine::ObjectTemplate* tmpl = goalTemplate.Get();
    engine::GameObject* parent = container.Get();
    // If both the template and the container are missing, the message names the load failure,
    // since the template is tested first.
    if (!tmpl || !parent) {
        spdlog::error("MainMenuScreen: goalTemplate '{}' {}", goalTemplate.path,
                      tmpl ? "has no container to go into (field container)" : "could not be loaded");
        return;
    }
    engine::GameObject* card = engine::Instantiate(*tmpl, &parent->transform());
    if (!card) return;
    // Second child: above the container's backdrop, below the buttons drawn after it.
    card->transform().SetSiblingIndex(1);
    _goal = card->GetComponent<GoalUI>();
    if (GoalUI* goal = _goal.Get()) {
        // The card needs its level before Initialize is called, so keep this order.
        goal->SetLevel(_levelMeta);
        goal->Initialize(/*onMainMenu=*/true);
    } else {
        spdlog::error("MainMenuScreen: goalTemplate '{}': expected a GoalUI on its root", goalTemplate.path);
    }
}

void MainMenuScreen::SetUpMagicHelper() {
    engine::Button* button = magicHelperBtn.Get();
    if (!button) return;
    // The helper is offered on opponent levels only; on others the button goes away before any ad
    // or countdown is considered.
    if (!_levelMeta.IsOpponentLevel()) {
        HideMagicHelper();
        return;
    }
    auto* progress = AllServices::Container().Single<IPersistentProgressService>();
    if (PlayerProgress* p = progress ? progress->Progress() : nullptr; p && p->metaData.gotMagicHelper) {
        GiveMagicHelper();
        HideMagicHelper();
    }
    auto* sdk = AllServices::Container().Single<ISDKService>();
    if (!sdk || !sdk->CanShowReward()) {
        button->interactable = false;  // the offer stays in sight, its ring stands still
        return;
    }
    engine::Image* fill = magicHelperFill.Get();
    if (!fill) return;
    engine::Ref<engine::Image> ring(fill);
    engine::Ref<MainMenuScreen> self(this);
    // Drains the ring from its current fill to 0 at a constant rate, and the offer disappears when
    // it is empty. From a fill of 1, half of MagicHelperSeconds leaves 0.5. The lambdas hold Refs,
    // so a destroyed image or menu is skipped.
    _magicHelperCountdown = engine::Tweens::To([ring] { return ring ? ring->fillAmount : 0.f; },
                                               [ring](float value) {
                                                   if (ring) ring->fillAmount = value;
                                               },
                                               0.f, MagicHelperSeconds)
                                .SetEase(engine::Ease::Linear)
                                .SetTarget(fill)
                                .OnComplete([self] {
                                    if (MainMenuScreen* menu = self.Get()) menu->HideMagicHelper();
                                });
}

void MainMenuScreen::HideMagicHelper() {
    if (engine::Button* button = magicHelperBtn.Get()) button->gameObject().SetActive(false);
}

void MainMenuScreen::GiveMagicHelper() {
    GameSceneControl* scene = GameSceneControl::Instance();
    // Needs both a scene and a heroine in it; with either missing, the helper isn't added and only
    // the warning remains.
    if (PlayerBase* player = scene ? scene->Player() : nullptr) {
        player->AddMagicHelper();
    } else {
        spdlog::warn("MainMenuScreen: no heroine in the scene to give the magic helper to");
    }
}

void MainMenuScreen::TakeMagicHelper() {
    engine::Button* button = magicHelperBtn.Get();
    // A press counts only while the offer is visible and enabled, so a second press after the hide
    // below does nothing.
    if (!button || !button->IsInteractable() || !button->gameObject().activeInHierarchy()) return;
    HideMagicHelper();
    // The countdown has no further purpose once the offer is taken, so it stops here.
    _magicHelperCountdown.Kill();
    PlayClickEffect();
    auto* sdk = AllServices::Container().Single<ISDKService>();
    if (!sdk) return;
    engine::Ref<MainMenuScreen> self(this);
    sdk->ShowRewardAd(
        [self] {
            // The ad may outlast the menu, in which case neither the flag nor the helper is given.
            MainMenuScreen* menu = self.Get();
            if (!menu) return;
            if (auto* progress = AllServices::Container().Single<IPersistentProgressService>()) {
                // The flag lets a menu started again before the run hand the helper out once more
                // through SetUpMagicHelper; StartGame clears it.
                if (PlayerProgress* p = progress->Progress()) p->metaData.gotMagicHelper = true;
            }
            menu->GiveMagicHelper();
        },
        MagicHelperPlacement);
}

void MainMenuScreen::InitializeButtons() {
    // Start reacts to the button going down, not to a completed click, so the finger can stay on
    // the screen and carry on into the run.
    if (CustomButton* button = startBtn.Get()) _startPress = button->OnButtonDown.Subscribe([this] { StartGame(); });
    if (engine::Button* button = magicHelperBtn.Get()) {
        _magicHelperPress = button->onClick.Subscribe([this] { TakeMagicHelper(); });
    }
    if (engine::Button* button = shopBtn.Get()) _shopPress = button->onClick.Subscribe([this] { OpenShop(); });
    if (engine::Button* button = homeBtn.Get()) _homePress = button->onClick.Subscribe([this] { GoHome(); });
}

void MainMenuScreen::DeinitializeButtons() {
    _startPress.Reset();
    _magicHelperPress.Reset();
    _shopPress.Reset();
    _homePress.Reset();
}

void MainMenuScreen::GoHome() {
    // Plays only the haptic, without the click sound that PlayClickEffect adds.
    engine::Haptics::Selection();
    OnHomeClick.Raise();
}

void MainMenuScreen::OpenShop() {
    AllServices& services = AllServices::Container();
    if (auto* flow = services.Single<IUISpawnerService>()) flow->ShowShopMenuScreen();
    if (auto* sdk = services.Single<ISDKService>()) sdk->ShowInterstitial(PlacementID::OpenPopup);
    PlayClickEffect();
}

bool MainMenuScreen::OnConfirmKey() {
    // No active subscription means the start button is unset or not initialized, so the key is
    // reported as unused.
    if (!_startPress.Active()) return false;
    StartGame();
    return true;
}

bool MainMenuScreen::OnBackKey() {
    auto* dropDown = GetComponentInChildren<ExpandableSettings>();
    // Back is consumed only to close an expanded settings panel; otherwise false reports that the
    // menu did nothing with it.
    if (!dropDown || !dropDown->isExpanded()) return false;
    dropDown->SwitchExpanded();
    return true;
}

void MainMenuScreen::Update() {
    // Space, or a steering key, is the keyboard's finger put down on start: she runs while it is
    // held, as after a tap on start that stays down.
    using engine::Key;
    using engine::Keyboard;
    // Keys must not start a run while UI input is blocked, or before the start button is wired.
    if (!_startPress.Active() || UiEventSystem::IsBlocked()) return;
    if (Keyboard::GetKeyDown(Key::Space) || Keyboard::GetKeyDown(Key::Left) || Keyboard::GetKeyDown(Key::Right) ||
        Keyboard::GetKeyDown(Key::A) || Keyboard::GetKeyDown(Key::D)) {
        StartGame();
    }
}

void MainMenuScreen::StartGame() {
    // Several inputs can arrive together, such as a tap and Space in one frame; without this guard
    // TriggerStartGame would be raised twice.
    if (_started) return;
    _started = true;
    if (auto* progress = AllServices::Container().Single<IPersistentProgressService>()) {
        // The helper is spent with this run, so the next menu doesn't give it again. The flag is
        // cleared before the event, so listeners already see the updated progress.
        if (PlayerProgress* p = progress->Progress()) p->metaData.gotMagicHelper = false;
    }
    TriggerStartGame.Raise();
    HideImmediately();
}

}  // namespace game::ui
