// The customization gates' registration: every gate component templates can name.
#pragma once

namespace game {

void RegisterGateComponents();

}  // namespace game
