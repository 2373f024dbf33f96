// UISpawnerService: the screens shown by key and their events relayed (see UISpawnerService.h).
#include "ui/UISpawnerService.h"

#include <any>

#include <spdlog/spdlog.h>

#include "platform/object/ObjectTemplate.h"
#include "platform/object/World.h"
#include "platform/text/StringTable.h"
#include "ui/TapPrompt.h"
#include "ui/framework/ScreenKeys.h"
#include "ui/framework/UiScreenManager.h"
#include "ui/screens/InGameScreen.h"
#include "ui/screens/LoseScreen.h"
#include "ui/screens/MainMenuScreen.h"
#include "ui/screens/PauseScreen.h"
#include "ui/screens/RatingView.h"  // completes the in-game screen's inline accessors
#include "ui/screens/RewardScreen.h"
#include "ui/screens/WinScreen.h"
#include "ui/screens/home/HomeBuildScreen.h"

namespace game {

namespace {

using ui::ModuleScreenKey;
using ui::ScreenKeys;

constexpr const char* kHomePromptTemplate = "Templates/UI/TapPrompt";

// Every screen in this service is opened here. A null result means that no manager is alive or
// that the manager returned no screen, so callers test it before they subscribe.
ui::AnimatedScreen* Show(const char* key, ui::ViewPayload payload = {}) {
    ui::UiScreenManager* manager = UISpawnerService::UIManager();
    if (!manager) {
        spdlog::error("UISpawnerService: no UiScreenManager alive; screen {} not shown", key);
        return nullptr;
    }
    return manager->ShowScreen(key, std::move(payload));
}

}  // namespace

// The level service may be null; restart and next level then hide nothing. The subscriptions are
// kept in a member because their callbacks capture this service.
UISpawnerService::UISpawnerService(ILevelLoadService* levelLoadService) : _levelLoadService(levelLoadService) {
    if (!_levelLoadService) return;
    _levelSubscriptions += _levelLoadService->OnRestart.Subscribe([this] { HideAllScreens(); });
    _levelSubscriptions += _levelLoadService->OnNextLevel.Subscribe([this] { HideAllScreens(); });
}

UISpawnerService::~UISpawnerService() = default;

ui::UiScreenManager* UISpawnerService::UIManager() { return ui::UiScreenManager::Instance(); }

// Call it before placing new relays. Without the clearing, a screen object shown twice under one
// key would carry two relays, and one click would raise the service event twice. The key is stored
// as a string, so equal texts share an entry whatever their pointers. The returned reference stays
// valid when other keys are added, since a map does not move its elements.
engine::Subscriptions& UISpawnerService::RelaysFor(const char* key) {
    engine::Subscriptions& relays = _relays[key];
    relays.Clear();
    return relays;
}

void UISpawnerService::HideImmediately(const char* key) {
    if (ui::UiScreenManager* manager = UIManager()) manager->HideScreenImmediately(key);
}

// Raises none of the service's own events, unlike the hide methods for the shop, reward and guide
// screens, and leaves the relays in place until their keys are shown again.
void UISpawnerService::HideAllScreens() {
    if (ui::UiScreenManager* manager = UIManager()) manager->HideAllScreensImmediately();
}

// The in-game screen goes first, so the result screen does not open over it. With no manager alive
// the hide is skipped silently and Show logs the error.
void UISpawnerService::OnWin() {
    HideImmediately(ModuleScreenKey::Ingame);
    engine::Subscriptions& relays = RelaysFor(ScreenKeys::WinScreen);
    // The cast gives null both for a missing screen and for one of another type; in either case no
    // relay is placed. Relays are added after Show returns, so an event the screen raises while it
    // is being shown is not passed on.
    if (auto* win = dynamic_cast<ui::WinScreen*>(Show(ScreenKeys::WinScreen))) {
        relays += win->OnFinishDialog.Subscribe([this] { OnFinishDialog.Raise(); });
        relays += win->OnContinueBtnClick.Subscribe([this] { OnContinueReady.Raise(); });
        relays += win->OnMoneyPanelPassed.Subscribe([this] { OnMoneyPanelHide.Raise(); });
    }
}

void UISpawnerService::OnLose(LoseCause cause) {
    HideImmediately(ModuleScreenKey::Ingame);
    engine::Subscriptions& relays = RelaysFor(ScreenKeys::LoseScreen);
    // The cause travels as the screen's payload. The three outcomes stay separate events, so the
    // listener decides what a revive or a retry does to the run.
    if (auto* lose = dynamic_cast<ui::LoseScreen*>(Show(ScreenKeys::LoseScreen, cause))) {
        relays += lose->OnGotChance.Subscribe([this] { OnLoseGotChance.Raise(); });
        relays += lose->OnRevive.Subscribe([this] { OnLoseRevive.Raise(); });
        relays += lose->OnRetry.Subscribe([this] { OnRetryPressed.Raise(); });
    }
}

void UISpawnerService::ShowMainMenuScreen() {
    engine::Subscriptions& relays = RelaysFor(ModuleScreenKey::MainMenu);
    if (auto* menu = dynamic_cast<ui::MainMenuScreen*>(Show(ModuleScreenKey::MainMenu))) {
        relays += menu->TriggerStartGame.Subscribe([this] { StartGameTriggered.Raise(); });
        relays += menu->OnHomeClick.Subscribe([this] { OnHomePressed.Raise(); });
    }
}

// Also the way back into a run after a revive, through OnRevive. Each call replaces the relays, so
// reviving several times still gives one service event per click.
void UISpawnerService::ShowInGameScreen() {
    engine::Subscriptions& relays = RelaysFor(ModuleScreenKey::Ingame);
    if (auto* inGame = dynamic_cast<ui::InGameScreen*>(Show(ModuleScreenKey::Ingame))) {
        relays += inGame->OnRatingFinishDisplay.Subscribe([this] { OnRatingFinished.Raise(); });
        relays += inGame->OnRetry.Subscribe([this] { OnRetryPressed.Raise(); });
        relays += inGame->OnDeveloperWin.Subscribe([this] { OnDeveloperWin.Raise(); });
        relays += inGame->OnPause.Subscribe([this] { OnPauseRequested.Raise(); });
    }
}

void UISpawnerService::ShowPauseScreen() {
    engine::Subscriptions& relays = RelaysFor(ModuleScreenKey::PauseScreen);
    if (auto* pause = dynamic_cast<ui::PauseScreen*>(Show(ModuleScreenKey::PauseScreen))) {
        relays += pause->OnResume.Subscribe([this] { OnResumePressed.Raise(); });
        relays += pause->OnBackToMenu.Subscribe([this] { OnPauseMenuPressed.Raise(); });
    }
}

// Uses the manager's ordinary hide, where the other hide methods here use the immediate one.
void UISpawnerService::HidePauseScreen() {
    if (ui::UiScreenManager* manager = UIManager()) manager->HideScreen(ModuleScreenKey::PauseScreen);
}

void UISpawnerService::ShowShopMenuScreen() {
    Show(ScreenKeys::ShopMenu);
    // Raised after the show attempt and whatever its result; HideShopMenuScreen raises the
    // matching false.
    OnSwitchShopMenu.Raise(true);
}

void UISpawnerService::ShowGuideScreen() { Show(ScreenKeys::GuideScreen); }

void UISpawnerService::ShowRewardScreen() {
    engine::Subscriptions& relays = RelaysFor(ScreenKeys::RewardScreen);
    if (auto* reward = dynamic_cast<ui::RewardScreen*>(Show(ScreenKeys::RewardScreen))) {
        relays += reward->OnRewardGot.Subscribe([this] { OnRewardGot.Raise(); });
    }
    // Outside the cast check on purpose of order: listeners hear of the switch after the relays
    // are in place, and also when no screen came up.
    OnSwitchRewardScreen.Raise(true);
}

void UISpawnerService::ShowHomeBuildScreen() {
    engine::Subscriptions& relays = RelaysFor(ScreenKeys::HomeBuildScreen);
    // Any screen returned here ends the method; the banner below is for a null result, which
    // includes the case of no live manager.
    if (ui::AnimatedScreen* screen = Show(ScreenKeys::HomeBuildScreen)) {
        if (auto* home = dynamic_cast<ui::HomeBuildScreen*>(screen)) {
            relays += home->OnDone.Subscribe([this] { OnHomeDone.Raise(); });
        }
        return;
    }
    // A home level without its screen would be a dead end: a tap banner leads back to the runway.
    TapPrompt* prompt = TapPrompt::Instance();
    // The banner is made once and kept across level loads, so later visits find it through
    // Instance(). Without a current world nothing can be instantiated, and the error below is
    // logged instead.
    if (!prompt && engine::World::CurrentOrNull()) {
        if (engine::GameObject* go = engine::Instantiate(std::string(kHomePromptTemplate))) {
            engine::DontDestroyOnLoad(go);
            prompt = go->GetComponent<TapPrompt>();
        }
    }
    if (!prompt) {
        spdlog::error("UISpawnerService: {}: no TapPrompt; the home level cannot be left", kHomePromptTemplate);
        return;
    }
    // The tap raises the same event as the home screen's done button, so listeners need not know
    // which of the two was shown.
    prompt->Show(engine::Localize("Home.Title"), engine::Localize("Home.Hint"), [this] { OnHomeDone.Raise(); });
}

void UISpawnerService::ShowHomeItemUpgradeScreen(const ItemUpgradeData& data) {
    Show(ScreenKeys::HomeItemUpgradeScreen, &data);
    // Raised even if the screen was not shown, and after Show has finished with the payload
    // pointer.
    OnHomeUpgradeScreenShow.Raise();
}

// Safe to call without a live screen manager: the hide is skipped and listeners still get false.
// RelationshipDisplay raises the same false without hiding anything.
void UISpawnerService::HideRewardScreen() {
    HideImmediately(ScreenKeys::RewardScreen);
    OnSwitchRewardScreen.Raise(false);
}

void UISpawnerService::HideShopMenuScreen() {
    HideImmediately(ScreenKeys::ShopMenu);
    OnSwitchShopMenu.Raise(false);
}

void UISpawnerService::HideGuideScreen() {
    HideImmediately(ScreenKeys::GuideScreen);
    // The guide announces its hiding and not its showing, so this event has no counterpart in
    // ShowGuideScreen.
    OnGuideScreenHide.Raise();
}

}  // namespace game
