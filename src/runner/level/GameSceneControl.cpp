#include "runner/level/GameSceneControl.h"

#include "platform/object/World.h"
#include "runner/CameraController.h"
#include "runner/Ken.h"
#include "runner/PlayerBase.h"
#include "runner/level/LevelSetup.h"
#include "runner/rival/OpponentBase.h"
#include "runner/road/Finish.h"

namespace game {

GameSceneControl* GameSceneControl::Instance() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->FindObjectOfType<GameSceneControl>() : nullptr;
}

void GameSceneControl::InitGameWorld(const LevelBuilder* levelData, LevelSetup* levelSetup, engine::GameObject* player,
                                     engine::GameObject* opponent) {
    _player = player ? player->GetComponent<PlayerBase>() : nullptr;
    _opponent = opponent ? opponent->GetComponent<OpponentBase>() : nullptr;
    _currentLevel = levelSetup;
    if (levelData) _levelMeta = levelData->metaData;
    // The saved level is the runner level to come back to; the house scene is a home level.
    if (IsHomeScene()) _levelMeta.levelType = LevelType::HomeBuild;
    if (CameraController* cameras = cameraController.Get()) {
        cameras->Initialize(player ? &player->transform() : nullptr);
        // The follow view is authored for a race, aimed between the two roads; with one road it
        // centres on the heroine's.
        if (!_levelMeta.IsOpponentLevel()) {
            if (engine::VirtualCamera* follow = cameras->CameraOf(CameraType::Follow)) {
                follow->followOffset.x = 0.f;
                follow->lookAtOffset.x = 0.f;
            }
        }
    }
    if (Finish* f = finish.Get()) f->Initialize(levelSetup ? levelSetup->levelSpline.Get() : nullptr);
    // The partner waits on the finish's winner platform; the finish knows where the dialog is.
    if (!ken && finish) ken = finish->GetComponentInChildren<Ken>();
    if (Ken* partner = ken.Get()) {
        if (!partner->dialogPoint && finish) partner->dialogPoint = finish->dialogPoint;
        partner->Initialize(_levelMeta);
    }
}

}  // namespace game
