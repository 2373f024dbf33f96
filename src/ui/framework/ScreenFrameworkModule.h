// The screen framework's registration: its components by name, for screen templates, and its
// two configuration assets (the views storage and the dialog texts) in the asset catalog.
// Call once at start-up, after the engine module.
#pragma once

namespace game {

void RegisterScreenFramework();

}  // namespace game
