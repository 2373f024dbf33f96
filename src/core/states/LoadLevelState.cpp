/*
 * Takes the game from a scene name to a running level: Enter cleans up the factory and starts the
 * load, whose callback builds the world, hands out the progress and enters GameLoopState.
 */
#include "core/states/LoadLevelState.h"

#include <spdlog/spdlog.h>

#include "core/bootstrap/GameSceneControl.h"
#include "core/levels/LevelLoadService.h"
#include "core/states/GameLoopState.h"

namespace game {

void LoadLevelState::Enter(std::string sceneName) {
    spdlog::error("LoadLevelState: Enter {}", sceneName);
    _gameFactory->Cleanup();
    _sceneLoader->Load(sceneName, [this] { OnLoaded(); }, /*reloadCheck=*/false);
}

void LoadLevelState::OnLoaded() {
    InitGameWorld();
    InformProgressReaders();
    GameSceneControl* scene = GameSceneControl::Instance();
    // Without a scene control the rating gets a default LevelMetaData, and the state machine still
    // moves on.
    _rating->Initialize(nullptr, nullptr, scene ? scene->LevelMeta() : LevelMetaData{});
    _stateMachine->Enter<GameLoopState>();
}

void LoadLevelState::InitGameWorld() {
    GameSceneControl* scene = GameSceneControl::Instance();
    if (!scene) {
        spdlog::error("LoadLevelState: the scene has no GameSceneControl; nothing to build");
        return;
    }
    const PlayerProgress* progress = _progressService->Progress();
    // Without progress the level is null, and the scene is still initialised with it.
    const LevelBuilder* level = progress ? _staticData->ForLevel(progress->levelData.levelDataIndex) : nullptr;
    scene->InitGameWorld(level, nullptr, nullptr, nullptr);
}

void LoadLevelState::InformProgressReaders() {
    PlayerProgress* progress = _progressService->Progress();
    if (!progress) return;
    // Persistent writers load before the readers; without progress neither list is called.
    for (ISavedProgress* writer : _gameFactory->ProgressPersistentWriters()) writer->LoadProgress(*progress);
    for (ISavedProgressReader* reader : _gameFactory->ProgressReaders()) reader->LoadProgress(*progress);
}

}  // namespace game
