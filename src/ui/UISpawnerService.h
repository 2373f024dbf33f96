// The screen flow the game loop drives: events the screens raise and the screens the loop
// asks for. Until the real screens exist, UISpawnerService stands in for them with a tap
// prompt: the guide, start, win, lose and home "screens" are a banner whose tap is their main
// button, and the rating display's end is relayed a moment after the finish.
#pragma once

#include "core/data/GameEnums.h"
#include "core/levels/LevelLoadService.h"
#include "platform/runtime/Event.h"

#include <functional>
#include <string>

namespace game {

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
};

enum class PromptKind;

class UISpawnerService final : public IUISpawnerService {
public:
    // How long the stand-in rating display "shows" before the level's outcome is asked for.
    static constexpr float RatingDisplaySeconds = 1.5f;

    explicit UISpawnerService(ILevelLoadService* levelLoad);
    ~UISpawnerService() override;

    void OnWin() override;
    void OnLose(LoseCause cause) override;
    void OnRevive() override { HidePrompt(); }
    void ShowMainMenuScreen() override;
    void ShowInGameScreen() override { HidePrompt(); }
    void ShowShopMenuScreen() override { Note("shop"); }
    void ShowGuideScreen() override;
    void ShowRewardScreen() override { Note("reward screen"); }
    void ShowHomeBuildScreen() override;
    void ShowHomeItemUpgradeScreen(const ItemUpgradeData&) override { Note("home item upgrade screen"); }
    void RelationshipDisplay() override { Note("relationship display"); }
    void HideRewardScreen() override {}
    void HideShopMenuScreen() override {}
    void HideGuideScreen() override { HidePrompt(); }

private:
    static void Note(const char* screen);
    void Prompt(PromptKind kind, std::string title, std::string hint, std::function<void()> onTap);
    void HidePrompt();
    void OnLevelFinished();

    ILevelLoadService* _levelLoad;
    engine::Subscription _finishSubscription;
};

}  // namespace game
