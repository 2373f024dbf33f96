// Registration of the physics with the engine: component types for templates and scenes
// ("BoxCollider", "Rigidbody") and the settings asset kind (every file under "Physics/").
// Call once at start-up, then Physics::LoadSettings() once the content root is set.
#pragma once

namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
