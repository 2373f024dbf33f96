// ILevelScene: what rooms below the runner may ask of the loaded level scene: which level it
// shows. The level scene's control object implements it.
#pragma once

#include "core/data/LevelsStorage.h"

namespace game {

class ILevelScene {
public:
    virtual ~ILevelScene() = default;
    virtual const LevelMetaData& LevelMeta() const = 0;

    // The loaded scene's level, null when the scene is not a level (start-up, demo scenes).
    static const ILevelScene* Current();
};

}  // namespace game
