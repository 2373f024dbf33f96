// GameStateMachine: owns the four top-level states, created in a fixed order because the
// first (BootstrapState) fills the service registry the others take their services from.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "flow/SceneLoader.h"
#include "flow/states/IGameStateMachine.h"

namespace game {

class InputHandler;

class GameStateMachine final : public IGameStateMachine {
public:
    GameStateMachine(SceneLoader* sceneLoader, InputHandler* inputHandler, AllServices& services);
    ~GameStateMachine() override;

protected:
    IExitableState* GetState(const std::type_info& type) const override;

private:
    std::unordered_map<std::type_index, std::unique_ptr<IExitableState>> _states;
};

}  // namespace game
