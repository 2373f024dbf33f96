// The game's top-level states and the machine that enters them. States get their services
// through their constructors; a state with a payload is entered with it.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "core/services/AllServices.h"

namespace game {

class IExitableState {
public:
    virtual ~IExitableState() = default;
    virtual void Exit() = 0;
    // The state's full type name, for the log.
    virtual const char* TypeName() const = 0;
};

class IState : public IExitableState {
public:
    virtual void Enter() = 0;
};

template <class TPayload>
class IPayloadedState : public IExitableState {
public:
    virtual void Enter(TPayload payload) = 0;
};

class IGameStateMachine : public IService {
public:
    template <class TState>
    void Enter() {
        ChangeState<TState>()->Enter();
    }
    template <class TState, class TPayload>
    void Enter(TPayload payload) {
        TState* state = ChangeState<TState>();
        LogPayloadEntry(state->TypeName(), PayloadText(payload));
        state->Enter(std::move(payload));
    }

    IExitableState* activeState() const { return _activeState; }

protected:
    template <class TState>
    TState* ChangeState() {
        if (_activeState) _activeState->Exit();
        auto* state = static_cast<TState*>(GetState(typeid(TState)));
        _activeState = state;
        return state;
    }
    virtual IExitableState* GetState(const std::type_info& type) const = 0;
    static void LogPayloadEntry(const char* stateName, const std::string& payload);
    static std::string PayloadText(const std::string& s) { return s; }

private:
    IExitableState* _activeState = nullptr;
};

}  // namespace game
