// Registers the engine's own component types and asset kinds. Call once at start-up, before
// the game module and before any template, scene or asset check.
#pragma once

namespace engine {

void RegisterEngineModule();

}  // namespace engine
