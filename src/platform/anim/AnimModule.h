// Registration of the animation module: the "Animator" component type for templates and scenes,
// and the animator controller asset kind for every file under "Animators/". Call both once at
// start-up with the rest of the engine's registrations; calling them again is harmless.
#pragma once

namespace engine {

void RegisterAnimComponents();
void RegisterAnimAssetKinds();

}  // namespace engine
