/*
 * Finds the scene's control in the current world and stores what level construction built.
 */
#include "core/bootstrap/GameSceneControl.h"

#include "platform/object/World.h"

namespace game {

GameSceneControl* GameSceneControl::Instance() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->FindObjectOfType<GameSceneControl>() : nullptr;
}

// A null levelData keeps the metadata already held; the other three are overwritten even with
// null.
void GameSceneControl::InitGameWorld(const LevelBuilder* levelData, LevelSetup* levelSetup, engine::GameObject* player,
                                     engine::GameObject* opponent) {
    if (levelData) _levelMeta = levelData->metaData;
    _currentLevel = levelSetup;
    _player = player;
    _opponent = opponent;
}

}  // namespace game
