// The game library's registration point: game components register their types with the engine
// here so templates and scenes can name them. Subsystems add their registrations as they arrive.
#include "GameModule.h"

namespace game {

void RegisterGameModule() {}

}  // namespace game
