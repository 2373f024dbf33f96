// ILevelLoadService: what the rooms below the game's flow may ask of the level list: where the
// player is in it and whether the home is open. Changing level is the game loop's business.
#pragma once

#include "core/data/GameEnums.h"
#include "core/progress/IPersistentProgressService.h"
#include "core/services/AllServices.h"
#include "platform/runtime/Event.h"

namespace game {

class ILevelLoadService : public IService, public virtual ISavedProgress {
public:
    engine::Event<> OnRestart;
    engine::Event<> OnNextLevel;

    virtual int LevelLoopIndex() const = 0;
    virtual int LevelIndex() const = 0;
    virtual int LevelCycleIndex() const = 0;
    virtual bool HomeLevelOpened() const = 0;
    virtual void NextLevel(bool checkIncrement) = 0;
    virtual void Restart() = 0;
    virtual void GoToScene(LevelType levelType) = 0;
    virtual bool HasToOpenHome() = 0;
    virtual void EnterProgressLevel(int levelIndex) = 0;
    virtual LevelType NextLevelType() = 0;
    virtual void ForceNextLevel(LevelType levelType) = 0;
};

}  // namespace game
