// The start-up chain. GameRunner (in the "Init" scene, and in any level scene so that it can
// be started directly) makes one persistent GameBootstrapper per run; the bootstrapper makes
// the InputHandler and the Game, whose state machine then runs the whole game.
#pragma once

#include <memory>

#include "flow/DevCheats.h"
#include "flow/SceneLoader.h"
#include "flow/states/GameStateMachine.h"
#include "platform/object/Component.h"
#include "platform/object/ObjectTemplate.h"

namespace game {

class InputHandler;

class Game {
public:
    Game(ICoroutineRunner* coroutineRunner, InputHandler* inputHandler);
    GameStateMachine& stateMachine() { return *_stateMachine; }

private:
    SceneLoader _sceneLoader;
    std::unique_ptr<GameStateMachine> _stateMachine;
    // After the state machine: the cheats reach the services it registered, and leave first.
    std::unique_ptr<DevCheats> _cheats;
};

class GameBootstrapper : public engine::Component, public ICoroutineRunner {
public:
    engine::TemplateRef inputHandlerPrefab;

    void Fields(engine::FieldVisitor& v) override { v.Field("inputHandlerPrefab", inputHandlerPrefab); }
    void Awake() override;
    void OnDestroy() override;

    engine::CoroutineHandle StartCoroutine(engine::Task routine) override {
        return engine::Component::StartCoroutine(std::move(routine));
    }
    Game* game() const { return _game.get(); }

private:
    std::unique_ptr<Game> _game;
};

class GameRunner : public engine::Component {
public:
    engine::TemplateRef bootstrapperPrefab;
    int targetFrameRate = 60;

    void Fields(engine::FieldVisitor& v) override {
        v.Field("bootstrapperPrefab", bootstrapperPrefab);
        v.Field("targetFrameRate", targetFrameRate);
    }
    void Awake() override;
    void Start() override { SpawnBootstrapper(); }

private:
    void SpawnBootstrapper();
};

}  // namespace game
