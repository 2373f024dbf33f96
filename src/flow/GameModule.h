// Registers every game component type with the engine's component registry.
// Call once at start-up, before any template or scene is instantiated.
#pragma once

namespace game {

void RegisterGameModule();

}  // namespace game
