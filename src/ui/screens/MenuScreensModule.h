// The menu screens' registration: the main menu, its settings drop-down, the goal card and its
// preview, and the guide, by the names their templates use. Called once from the game module.
#pragma once

namespace game {

void RegisterMenuScreens();

}  // namespace game
