// The level road's components (LevelSetup, ObjectSpawner, MonoSpawner, PositionerAfterPath)
// under their names in the component registry, and the objects pool file claimed in the catalog.
#pragma once

namespace game {

void RegisterLevelRoadComponents();

}  // namespace game
