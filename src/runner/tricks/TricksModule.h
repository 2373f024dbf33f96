// The trick zones, the bonus road and MoveHelper under their names in the component registry,
// so that road templates and runner templates can place them.
#pragma once

namespace game {

void RegisterTrickComponents();

}  // namespace game
