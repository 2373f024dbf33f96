// GameLoopState: one built level from its first screen until the player moves on. It listens to
// the screen flow, the heroine and the scene's focus and quit notices, decides the outcome (win
// or lose), raises the EventBus callbacks the road, rival and partner react to, tells the screen
// flow what to show, reports the level to the SDK service and saves when the game is left.
#pragma once

#include <functional>

#include "appearance/rating/RatingSystem.h"
#include "core/data/LevelsStorage.h"
#include "core/sound/SoundsService.h"
#include "flow/levels/LevelLoadService.h"
#include "flow/states/IGameStateMachine.h"
#include "flow/states/RunPause.h"
#include "meta/RewardService.h"
#include "platform/object/Ref.h"
#include "toolkit/SDKService.h"
#include "ui/UISpawnerService.h"

namespace game {

class PlayerBase;
class OpponentBase;
class LevelSetup;

enum class GameLoopStateType { Initial = 0, InGame = 1, Finish = 2, Lose = 3, Win = 4 };

class GameLoopState final : public IState {
public:
    static constexpr float TriggerWinDelay = 2.f;   // seconds, unscaled
    static constexpr float TriggerLoseDelay = 1.f;  // seconds, unscaled
    static constexpr float FinishEventDelay = 2.f;  // from the finish to OnFinish, unscaled

    GameLoopState(ISaveLoadService* saveLoad, IUISpawnerService* ui, ILevelLoadService* levelLoad,
                  IRewardService* reward, ISoundsService* sounds, IPersistentProgressService* progress,
                  IRatingSystem* rating, ISDKService* sdk)
        : _saveLoadService(saveLoad),
          _uiSpawner(ui),
          _levelLoadService(levelLoad),
          _rewardService(reward),
          _soundsService(sounds),
          _progressService(progress),
          _ratingSystem(rating),
          _sdkService(sdk),
          _pause(ui) {}

    void Enter() override;
    void Exit() override;
    const char* TypeName() const override { return "game::GameLoopState"; }

    GameLoopStateType state() const { return _gameState; }
    bool paused() const { return _pause.paused(); }

private:
    void Subscribe();
    void Launch();
    void OnGuideHidden();
    void StartGame();
    void Lose(LoseCause cause);
    void Win();
    void OnPlayerDied();
    void OnPlayerFinished();
    void OnRatingFinished();
    void OnFinishDialog();
    void OnWinPlace();
    void OnBonusRoad(float distanceOnZ);
    void OnRevive();
    void OnMoneyPanelHidden();
    void OnContinue();
    // Screens raise the events that change the level; the level changes once the screen's raise
    // returned (later in the same frame), so no screen is ended while it is still raising.
    void AfterScreenEvent(std::function<void()> action);
    void Save();
    // A loss is reported to the SDK once it is final: when the player retries or the level is
    // left. A revive or a second chance turns it around, and the level reports its win alone.
    void ReportPendingFail();
    // A run is in play (running or at its finish) on a runner level: what a pause can stop.
    bool CanPause() const;
    void BackToMenuFromPause();
    bool IsHomeLevel() const { return _levelMeta.levelType == LevelType::HomeBuild; }

    ISaveLoadService* _saveLoadService;
    IUISpawnerService* _uiSpawner;
    ILevelLoadService* _levelLoadService;
    IRewardService* _rewardService;
    ISoundsService* _soundsService;
    IPersistentProgressService* _progressService;
    IRatingSystem* _ratingSystem;
    ISDKService* _sdkService;
    RunPause _pause;
    engine::Subscriptions _subscriptions;
    engine::Subscription _guideSubscription;
    LevelMetaData _levelMeta;
    GameLoopStateType _gameState = GameLoopStateType::Initial;
    bool _failReportPending = false;
    engine::Ref<PlayerBase> _player;
    engine::Ref<OpponentBase> _opponent;
    engine::Ref<LevelSetup> _currentLevel;
};

}  // namespace game
