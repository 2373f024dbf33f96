// LevelLocationCheck: every location a level names gets its decoration. A level whose location
// has no decoration template still runs (the level load only warns and the road stays bare), so
// the content check is where it is caught.
#pragma once

#include <string>
#include <vector>

namespace game {

// One `file: metaData.locationID: problem` line for every level under "Gameplay/Level Builder"
// that names a location without a decoration template in the location storage (no entry for it,
// or an entry with no prefab). A prefab naming a missing template is the storage's own problem.
std::vector<std::string> CheckLevelLocations();

}  // namespace game
