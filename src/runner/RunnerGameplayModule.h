// Registers the runner gameplay components (the heroine, the rival and her path planner, the
// heroine's home part) by name, so templates can create them.
#pragma once

namespace game {
void RegisterRunnerGameplay();
}
