// Where the level content lives: the objects pool, the road placeholder, the baked level
// templates and the road's materials. The game, the level baker and the asset check share them.
#pragma once

namespace game {

struct LevelBakePaths {
    static constexpr const char* ObjectsPool = "Gameplay/Level Builder/_Objects Pool";
    static constexpr const char* Placeholder = "Templates/Road/Placeholder";
    static constexpr const char* LevelTemplates = "Templates/Levels/";
    static constexpr const char* RoadMaterial = "Materials/Level/Road";
    static constexpr const char* GroundMaterial = "Materials/Level/Grass";
};

}  // namespace game
