// The screen flow: the one service through which game logic shows and hides the game's screens.
// It asks the UiScreenManager for a screen by key, relays the new screen's own events as the
// service events the game loop listens to, and announces when the shop or the reward screen
// opens or closes. Restarting or advancing the level ends every live screen.
#pragma once

#include <map>
#include <string>

#include "core/data/GameEnums.h"
#include "core/levels/ILevelLoadService.h"
#include "platform/runtime/Event.h"

namespace game {

namespace ui {
class UiScreenManager;
}

struct ItemUpgradeData;

class IUISpawnerService : public IService {
public:
    engine::Event<> StartGameTriggered;
    engine::Event<> OnRatingFinished;
    engine::Event<> OnLoseGotChance;
    engine::Event<> OnFinishDialog;
    engine::Event<> OnContinueReady;
    engine::Event<bool> OnSwitchShopMenu;
    engine::Event<bool> OnSwitchRewardScreen;
    engine::Event<> OnRewardGot;
    engine::Event<> OnMoneyPanelHide;
    engine::Event<> OnHomeUpgradeScreenShow;
    engine::Event<> OnLoseRevive;
    engine::Event<> OnGuideScreenHide;
    // Retry on the in-game or the lose screen.
    engine::Event<> OnRetryPressed;
    // The in-game screen's developer button.
    engine::Event<> OnDeveloperWin;
    // The player is done with the house and goes back to the runway.
    engine::Event<> OnHomeDone;
    // The main menu's home button: the player walks into the house.
    engine::Event<> OnHomePressed;
    // The in-game screen's pause button or Esc / Back during a run.
    engine::Event<> OnPauseRequested;
    // The pause overlay's resume (button, Esc / Back or Enter) and its "back to menu".
    engine::Event<> OnResumePressed;
    engine::Event<> OnPauseMenuPressed;

    virtual void OnWin() = 0;
    virtual void OnLose(LoseCause cause) = 0;
    virtual void OnRevive() = 0;
    virtual void ShowMainMenuScreen() = 0;
    virtual void ShowInGameScreen() = 0;
    virtual void ShowShopMenuScreen() = 0;
    virtual void ShowGuideScreen() = 0;
    virtual void ShowRewardScreen() = 0;
    virtual void ShowHomeBuildScreen() = 0;
    virtual void ShowHomeItemUpgradeScreen(const ItemUpgradeData& data) = 0;
    virtual void RelationshipDisplay() = 0;
    virtual void HideRewardScreen() = 0;
    virtual void HideShopMenuScreen() = 0;
    virtual void HideGuideScreen() = 0;
    // The pause overlay over the run; a service without screens (tests) shows nothing.
    virtual void ShowPauseScreen() {}
    virtual void HidePauseScreen() {}
};

// Screens come from UiScreenManager::Instance(); with no manager alive every "show" is skipped
// (logged once per call) while the announcements that do not depend on a screen still fire.
// The relays placed on a screen's events live until that key is shown again or the service
// ends; a destroyed screen's events simply never fire again.
class UISpawnerService final : public IUISpawnerService {
public:
    explicit UISpawnerService(ILevelLoadService* levelLoadService);
    ~UISpawnerService() override;

    // The live screen manager, or null.
    static ui::UiScreenManager* UIManager();

    void OnWin() override;
    void OnLose(LoseCause cause) override;
    void OnRevive() override { ShowInGameScreen(); }
    void ShowMainMenuScreen() override;
    void ShowInGameScreen() override;
    void ShowShopMenuScreen() override;
    void ShowGuideScreen() override;
    void ShowRewardScreen() override;
    void ShowHomeBuildScreen() override;
    // The payload is a `const ItemUpgradeData*` valid during the call: the screen copies what it
    // needs in its OnDataSet.
    void ShowHomeItemUpgradeScreen(const ItemUpgradeData& data) override;
    void RelationshipDisplay() override { OnSwitchRewardScreen.Raise(false); }
    void HideRewardScreen() override;
    void HideShopMenuScreen() override;
    void HideGuideScreen() override;
    void ShowPauseScreen() override;
    void HidePauseScreen() override;

private:
    // Ends every live screen at once (on restart and next level).
    void HideAllScreens();
    void HideImmediately(const char* key);
    // The relays of the screen last shown under `key`, replacing the previous screen's.
    engine::Subscriptions& RelaysFor(const char* key);

    ILevelLoadService* _levelLoadService;
    engine::Subscriptions _levelSubscriptions;
    std::map<std::string, engine::Subscriptions> _relays;
};

}  // namespace game
