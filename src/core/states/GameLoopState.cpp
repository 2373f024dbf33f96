/*
 * Ties saving to the running level: Enter subscribes to the scene's quit and focus events, and
 * Exit drops both subscriptions. Without a scene control, Enter only logs.
 */
#include "core/states/GameLoopState.h"

#include <spdlog/spdlog.h>

#include "core/bootstrap/GameSceneControl.h"

namespace game {

void GameLoopState::Enter() {
    if (GameSceneControl* scene = GameSceneControl::Instance()) {
        _subscriptions += scene->OnAppQuit.Subscribe([this] { _saveLoadService->SaveProgress(); });
        _subscriptions += scene->OnAppFocus.Subscribe([this](bool hasFocus) {
            // Regaining focus saves nothing.
            if (!hasFocus) _saveLoadService->SaveProgress();
        });
    }
    spdlog::info("GameLoopState: level {} (position {}) running", _levelLoadService->LevelLoopIndex(),
                 _levelLoadService->LevelIndex());
}

void GameLoopState::Exit() { _subscriptions.Clear(); }

}  // namespace game
