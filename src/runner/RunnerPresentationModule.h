// The runner's presentation components (cameras, partner, animators) under their names in the
// component registry, so that templates and scenes can place them.
#pragma once

namespace game {

void RegisterRunnerPresentation();

}  // namespace game
