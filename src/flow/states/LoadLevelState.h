// LoadLevelState: loads a level's scene (always afresh, so a restart rebuilds the level),
// builds its world, lets every progress reader read, readies the rating and enters the game
// loop. The road, runners and location are built here as level construction arrives.
#pragma once

#include <string>

#include "appearance/rating/RatingSystem.h"
#include "core/progress/IPersistentProgressService.h"
#include "core/sound/SoundsService.h"
#include "flow/SceneLoader.h"
#include "flow/factory/GameFactory.h"
#include "flow/states/IGameStateMachine.h"

namespace engine {
class GameObject;
}

namespace game {

class GameSceneControl;

class LoadLevelState final : public IPayloadedState<std::string> {
public:
    LoadLevelState(IGameStateMachine* stateMachine, SceneLoader* sceneLoader, IGameFactory* gameFactory,
                   IPersistentProgressService* progressService, IStaticDataService* staticData, ISoundsService* sounds,
                   IRatingSystem* rating)
        : _stateMachine(stateMachine),
          _sceneLoader(sceneLoader),
          _gameFactory(gameFactory),
          _progressService(progressService),
          _staticData(staticData),
          _sounds(sounds),
          _rating(rating) {}

    void Enter(std::string sceneName) override;
    void Exit() override {}
    const char* TypeName() const override { return "game::LoadLevelState"; }

    // Builds the level into the loaded scene: its road (or the one placed in the scene), the
    // heroine, the rival on two-road levels, the location decoration, all initialised in order.
    void BuildWorld();
    // The house: its rooms holder saves with the progress and tells the heroine where to start.
    void BuildHome(GameSceneControl& scene, engine::GameObject* player);

private:
    void OnLoaded();
    void InformProgressReaders();

    IGameStateMachine* _stateMachine;
    SceneLoader* _sceneLoader;
    IGameFactory* _gameFactory;
    IPersistentProgressService* _progressService;
    IStaticDataService* _staticData;
    ISoundsService* _sounds;
    IRatingSystem* _rating;
};

}  // namespace game
