// BootstrapState: registers every game service in its fixed order, adds the persistent
// progress writers, loads the "Init" scene and hands over to progress loading.
#pragma once

#include "flow/SceneLoader.h"
#include "flow/states/IGameStateMachine.h"

namespace game {

class InputHandler;

class BootstrapState final : public IState {
public:
    static constexpr const char* Initial = "Init";

    BootstrapState(IGameStateMachine* stateMachine, SceneLoader* sceneLoader, InputHandler* inputHandler,
                   AllServices& services);
    void Enter() override;
    void Exit() override {}
    const char* TypeName() const override { return "game::BootstrapState"; }

private:
    void RegisterServices();
    void AddProgressWatchers();
    void EnterLoadLevel();

    IGameStateMachine* _stateMachine;
    SceneLoader* _sceneLoader;
    AllServices& _services;
    InputHandler* _inputHandler;
};

}  // namespace game
