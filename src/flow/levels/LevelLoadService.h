// LevelLoadService: the player's place in the level list, which level and scene come next,
// when the home opens, and every scene change after start-up (through LoadLevelState).
#pragma once

#include "core/data/IStaticDataService.h"
#include "core/data/LevelsStorage.h"
#include "core/levels/ILevelLoadService.h"
#include "core/progress/IPersistentProgressService.h"
#include "flow/states/IGameStateMachine.h"
#include "platform/runtime/Event.h"

namespace game {

class LevelLoadService final : public ILevelLoadService {
public:
    LevelLoadService(IGameStateMachine* stateMachine, IStaticDataService* staticData, ISaveLoadService* saveLoad);

    int LevelLoopIndex() const override { return _levelData ? _levelData->levelLoopIndex : 1; }
    int LevelIndex() const override { return _levelData ? _levelData->levelDataIndex : 0; }
    int LevelCycleIndex() const override;
    bool HomeLevelOpened() const override { return _homeLevelOpened; }
    void NextLevel(bool checkIncrement) override;
    void Restart() override;
    void GoToScene(LevelType levelType) override;
    bool HasToOpenHome() override;
    void EnterProgressLevel(int levelIndex) override;
    LevelType NextLevelType() override;
    void ForceNextLevel(LevelType levelType) override { _forcedNextLevel = levelType; }

    void LoadProgress(PlayerProgress& progress) override;
    void UpdateProgress(PlayerProgress& progress) override;

    LevelType forcedNextLevel() const { return _forcedNextLevel; }
    const LevelMetaData& levelMeta() const { return _levelMeta; }

    // The scene-change step, replaceable by tests: enters LoadLevelState with the scene name.
    using SceneEntry = std::function<void(const std::string& sceneName)>;
    void SetSceneEntryForTests(SceneEntry entry) { _enterScene = std::move(entry); }
    // The active scene's name; tests set it, the game reads the engine's.
    using ActiveSceneName = std::function<std::string()>;
    void SetActiveSceneNameForTests(ActiveSceneName name) { _activeSceneName = std::move(name); }

private:
    void EnterScene(LevelType type);
    std::string ActiveScene() const;

    IGameStateMachine* _stateMachine;
    IStaticDataService* _staticDataService;
    ISaveLoadService* _saveLoad;
    const LevelsStorage* _levelsStorage;
    const ScenesData* _scenesData;
    LevelData* _levelData = nullptr;
    LevelMetaData _levelMeta;
    bool _homeLevelOpened = false;
    LevelType _forcedNextLevel = LevelType::None;
    SceneEntry _enterScene;
    ActiveSceneName _activeSceneName;
};

// New progress for a first run: the counters at the start, the start money, every switch on,
// and the home and shop lists filled from their configuration.
std::unique_ptr<PlayerProgress> NewProgress(const IStaticDataService& staticData);

class LoadProgressState final : public IState {
public:
    LoadProgressState(IGameStateMachine* stateMachine, IPersistentProgressService* progress, ISaveLoadService* saveLoad,
                      IStaticDataService* staticData, ILevelLoadService* levelLoad)
        : _gameStateMachine(stateMachine),
          _progressService(progress),
          _saveLoadService(saveLoad),
          _staticDataService(staticData),
          _levelLoadService(levelLoad) {}

    void Enter() override;
    void Exit() override {}
    const char* TypeName() const override { return "game::LoadProgressState"; }

private:
    IGameStateMachine* _gameStateMachine;
    IPersistentProgressService* _progressService;
    ISaveLoadService* _saveLoadService;
    IStaticDataService* _staticDataService;
    ILevelLoadService* _levelLoadService;
};

}  // namespace game
