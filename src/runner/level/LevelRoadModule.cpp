#include "runner/level/LevelRoadModule.h"

#include "core/data/LevelContentPaths.h"
#include "core/data/ObjectsPool.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/object/ComponentRegistry.h"
#include "runner/level/LevelSetup.h"
#include "runner/level/ObjectSpawner.h"

namespace game {

void RegisterLevelRoadComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<LevelSetup>("LevelSetup");
    ComponentRegistry::Register<ObjectSpawner>("ObjectSpawner");
    ComponentRegistry::Register<MonoSpawner>("MonoSpawner");
    ComponentRegistry::Register<PositionerAfterPath>("PositionerAfterPath");
    // The pool sits beside the levels; the more specific claim wins over the level folder's.
    engine::AssetCatalog::Register<ObjectsPool>(LevelBakePaths::ObjectsPool);
}

}  // namespace game
