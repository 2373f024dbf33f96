// Registration of the road elements: obstacles, money, finish, zombie, fairy helper, location
// decoration and the decorative movers, each under its class name for templates and scenes.
#pragma once

namespace game {

void RegisterRoadElements();

}  // namespace game
