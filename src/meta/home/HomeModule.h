// Registers the house's scene components (rooms, doors, furniture holders, fill spots, furniture)
// by name, so the home scene and templates can create them.
#pragma once

namespace game::homebuild {
void RegisterHomeComponents();
}
