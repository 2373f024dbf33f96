/*
 * Constructs the four states once and keeps them in a map keyed by their type, where the Enter
 * templates of the base class look up the next state after exiting the current one. Construction
 * enters none of them. Entering a state again reuses the same object, so a state has to reset its
 * own fields.
 */
#include "flow/states/GameStateMachine.h"

#include <spdlog/spdlog.h>

#include "flow/levels/LevelLoadService.h"
#include "flow/states/BootstrapState.h"
#include "flow/states/GameLoopState.h"
#include "flow/states/LoadLevelState.h"
#include "meta/MoneyService.h"
#include "meta/RewardService.h"

namespace game {

// Defined here so that the header with the Enter templates needs no logging include.
void IGameStateMachine::LogPayloadEntry(const char* stateName, const std::string& payload) {
    spdlog::error("GameStateMachine: Enter {} {}", stateName, payload);
}

GameStateMachine::GameStateMachine(SceneLoader* sceneLoader, InputHandler* inputHandler, AllServices& services) {
    // BootstrapState's constructor fills the registry that the later constructors read.
    _states[typeid(BootstrapState)] = std::make_unique<BootstrapState>(this, sceneLoader, inputHandler, services);
    _states[typeid(LoadLevelState)] = std::make_unique<LoadLevelState>(
        this, sceneLoader, services.Single<IGameFactory>(), services.Single<IPersistentProgressService>(),
        services.Single<IStaticDataService>(), services.Single<ISoundsService>(), services.Single<IRatingSystem>());
    _states[typeid(LoadProgressState)] = std::make_unique<LoadProgressState>(
        this, services.Single<IPersistentProgressService>(), services.Single<ISaveLoadService>(),
        services.Single<IStaticDataService>(), services.Single<ILevelLoadService>());
    _states[typeid(GameLoopState)] = std::make_unique<GameLoopState>(
        services.Single<ISaveLoadService>(), services.Single<IUISpawnerService>(), services.Single<ILevelLoadService>(),
        services.Single<IRewardService>(), services.Single<ISoundsService>(),
        services.Single<IPersistentProgressService>(), services.Single<IRatingSystem>(),
        services.Single<ISDKService>());
}

GameStateMachine::~GameStateMachine() = default;

// Gives null for a type the constructor did not add. ChangeState casts the result straight to the
// requested type, so each state needs an entry under its own concrete type before it is entered.
IExitableState* GameStateMachine::GetState(const std::type_info& type) const {
    auto it = _states.find(type);
    return it == _states.end() ? nullptr : it->second.get();
}

}  // namespace game
