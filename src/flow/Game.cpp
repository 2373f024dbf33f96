/*
 * Builds the objects that outlive scene changes and starts the state machine. GameRunner::Awake
 * sets the frame rate and tween defaults, then instantiates a bootstrapper if none exists. The
 * bootstrapper's Awake creates the input handler first, because Game passes it to the state
 * machine.
 */
#include "flow/Game.h"

#include <spdlog/spdlog.h>

#include "core/input/InputService.h"
#include "flow/states/BootstrapState.h"
#include "platform/object/World.h"
#include "platform/runtime/Application.h"
#include "platform/tween/Tween.h"

namespace game {

Game::Game(ICoroutineRunner* coroutineRunner, InputHandler* inputHandler) : _sceneLoader(coroutineRunner) {
    // The state machine keeps working through &_sceneLoader, a member declared before it, so the
    // loader is built first and destroyed last.
    _stateMachine = std::make_unique<GameStateMachine>(&_sceneLoader, inputHandler, AllServices::Container());
    _cheats = std::make_unique<DevCheats>(engine::DevPanel::Main(), AllServices::Container());
}

void GameBootstrapper::Awake() {
    InputHandler* inputHandler = nullptr;
    if (const engine::ObjectTemplate* tmpl = inputHandlerPrefab.Get()) {
        if (engine::GameObject* go = engine::Instantiate(*tmpl)) inputHandler = go->GetComponent<InputHandler>();
    }
    if (!inputHandler) spdlog::error("GameBootstrapper: no InputHandler from '{}'", inputHandlerPrefab.path);
    _game = std::make_unique<Game>(this, inputHandler);
    // Entered only after _game is assigned, so game() is already valid while the first state
    // starts.
    _game->stateMachine().Enter<BootstrapState>();
    // Scene loads complete on a later frame, so marking it now still keeps it through the first.
    engine::DontDestroyOnLoad(&gameObject());
}

void GameBootstrapper::OnDestroy() { _game.reset(); }

void GameRunner::Awake() {
    engine::Application::SetTargetFrameRate(targetFrameRate);
    engine::TweenSettings::RestoreDefaults();
    SpawnBootstrapper();
}

void GameRunner::SpawnBootstrapper() {
    // Awake and Start both come here; the second call finds the first one's bootstrapper and does
    // nothing.
    if (engine::FindObjectOfType<GameBootstrapper>()) return;
    const engine::ObjectTemplate* tmpl = bootstrapperPrefab.Get();
    if (!tmpl) {
        spdlog::error("GameRunner: no bootstrapper template at '{}'", bootstrapperPrefab.path);
        return;
    }
    engine::Instantiate(*tmpl);
}

}  // namespace game
