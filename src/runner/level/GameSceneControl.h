// GameSceneControl: one per level scene. Knows the scene's level type and its key objects,
// holds the world that level construction built, and passes on the application's focus and
// quit notifications to whoever listens (the game loop while a level runs).
#pragma once

#include "core/data/LevelsStorage.h"
#include "core/levels/ILevelScene.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Event.h"
#include "runner/CameraController.h"
#include "runner/Ken.h"
#include "runner/PlayerBase.h"
#include "runner/level/LevelSetup.h"
#include "runner/rival/OpponentBase.h"
#include "runner/road/Finish.h"

namespace game {

class GameSceneControl : public engine::Component, public ILevelScene {
public:
    engine::Event<> OnAppQuit;
    engine::Event<bool> OnAppFocus;

    LevelType levelType = LevelType::Regular;
    engine::Ref<CameraController> cameraController;
    engine::Ref<Finish> finish;
    engine::Ref<Ken> ken;
    engine::Ref<engine::GameObject> roomsHolder;
    engine::Ref<engine::GameObject> petsHolder;

    void Fields(engine::FieldVisitor& v) override {
        v.Field("levelType", levelType);
        v.Field("cameraController", cameraController);
        v.Field("finish", finish);
        v.Field("ken", ken);
        v.Field("roomsHolder", roomsHolder);
        v.Field("petsHolder", petsHolder);
    }

    // The scene's one instance (null when the scene has none).
    static GameSceneControl* Instance();

    // Takes the built world: keeps the runners and the road, points the cameras at the heroine,
    // puts the finish at the end of the road and tells the partner which level this is.
    void InitGameWorld(const LevelBuilder* levelData, LevelSetup* levelSetup, engine::GameObject* player,
                       engine::GameObject* opponent);
    PlayerBase* Player() const { return _player.Get(); }
    OpponentBase* Opponent() const { return _opponent.Get(); }
    LevelSetup* CurrentLevel() const { return _currentLevel.Get(); }
    Finish* GetFinish() const { return finish.Get(); }
    const LevelMetaData& LevelMeta() const override { return _levelMeta; }

    bool IsRunnerScene() const { return LevelMetaData::IsRunnerLevel(levelType); }
    bool IsHomeScene() const { return levelType == LevelType::HomeBuild; }

    void OnApplicationQuit() override { OnAppQuit.Raise(); }
    void OnApplicationFocus(bool hasFocus) override { OnAppFocus.Raise(hasFocus); }

private:
    engine::Ref<PlayerBase> _player;
    engine::Ref<OpponentBase> _opponent;
    engine::Ref<LevelSetup> _currentLevel;
    LevelMetaData _levelMeta;
};

}  // namespace game
