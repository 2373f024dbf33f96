// GameLoopState: one level being played. While it runs, the progress is saved when the
// application loses focus or quits; leaving the state drops those subscriptions. The level's
// flow (menu, start, finish, win and lose) joins as the screens and runners arrive.
#pragma once

#include "appearance/RatingSystem.h"
#include "core/levels/LevelLoadService.h"
#include "core/sound/SoundsService.h"
#include "core/states/IGameStateMachine.h"
#include "meta/RewardService.h"
#include "toolkit/SDKService.h"
#include "ui/UISpawnerService.h"

namespace game {

class GameLoopState final : public IState {
public:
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
          _sdkService(sdk) {}

    void Enter() override;
    void Exit() override;
    const char* TypeName() const override { return "game::GameLoopState"; }

private:
    ISaveLoadService* _saveLoadService;
    IUISpawnerService* _uiSpawner;
    ILevelLoadService* _levelLoadService;
    IRewardService* _rewardService;
    ISoundsService* _soundsService;
    IPersistentProgressService* _progressService;
    IRatingSystem* _ratingSystem;
    ISDKService* _sdkService;
    engine::Subscriptions _subscriptions;
};

}  // namespace game
