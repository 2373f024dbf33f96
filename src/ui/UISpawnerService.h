// The screen flow the game loop drives: events the screens raise and the screens the loop
// asks for. The screens arrive with the UI; until then the loop can be driven by raising
// these events (autoplay and tests do), and asking for a screen shows nothing.
#pragma once

#include "core/data/GameEnums.h"
#include "core/levels/LevelLoadService.h"
#include "platform/runtime/Event.h"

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

class UISpawnerService final : public IUISpawnerService {
public:
    explicit UISpawnerService(ILevelLoadService* levelLoad) : _levelLoad(levelLoad) {}
    void OnWin() override { Note("win screen"); }
    void OnLose(LoseCause) override { Note("lose screen"); }
    void OnRevive() override { Note("revive"); }
    void ShowMainMenuScreen() override { Note("main menu"); }
    void ShowInGameScreen() override { Note("in-game screen"); }
    void ShowShopMenuScreen() override { Note("shop"); }
    void ShowGuideScreen() override { Note("guide"); }
    void ShowRewardScreen() override { Note("reward screen"); }
    void ShowHomeBuildScreen() override { Note("home build screen"); }
    void ShowHomeItemUpgradeScreen(const ItemUpgradeData&) override { Note("home item upgrade screen"); }
    void RelationshipDisplay() override { Note("relationship display"); }
    void HideRewardScreen() override {}
    void HideShopMenuScreen() override {}
    void HideGuideScreen() override {}

private:
    static void Note(const char* screen);
    ILevelLoadService* _levelLoad;
};

}  // namespace game
