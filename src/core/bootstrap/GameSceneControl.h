// GameSceneControl: one per level scene. Knows the scene's level type and its key objects,
// holds the world that level construction built, and passes on the application's focus and
// quit notifications to whoever listens (the game loop while a level runs).
#pragma once

#include "core/data/LevelsStorage.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Event.h"

namespace game {

class PlayerBase;
class OpponentBase;
class LevelSetup;

class GameSceneControl : public engine::Component {
public:
    engine::Event<> OnAppQuit;
    engine::Event<bool> OnAppFocus;

    LevelType levelType = LevelType::Regular;
    engine::Ref<engine::GameObject> cameraController;
    engine::Ref<engine::GameObject> finish;
    engine::Ref<engine::GameObject> ken;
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

    void InitGameWorld(const LevelBuilder* levelData, LevelSetup* levelSetup, engine::GameObject* player,
                       engine::GameObject* opponent);
    engine::GameObject* Player() const { return _player.Get(); }
    engine::GameObject* Opponent() const { return _opponent.Get(); }
    LevelSetup* CurrentLevel() const { return _currentLevel; }
    const LevelMetaData& LevelMeta() const { return _levelMeta; }

    bool IsRunnerScene() const { return LevelMetaData::IsRunnerLevel(levelType); }
    bool IsHomeScene() const { return levelType == LevelType::HomeBuild; }

    void OnApplicationQuit() override { OnAppQuit.Raise(); }
    void OnApplicationFocus(bool hasFocus) override { OnAppFocus.Raise(hasFocus); }

private:
    engine::Ref<engine::GameObject> _player;
    engine::Ref<engine::GameObject> _opponent;
    LevelSetup* _currentLevel = nullptr;
    LevelMetaData _levelMeta;
};

}  // namespace game
