// Registration of the appearance components (builders and body morphs) with the component
// registry, so templates and scenes can name them.
#pragma once

namespace game {

void RegisterAppearanceComponents();

}  // namespace game
