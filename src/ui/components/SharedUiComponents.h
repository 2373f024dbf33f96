// Registration of the shared UI and animation components (and the utility components of
// core/utils) with the component registry, so templates and scenes can name them.
#pragma once

namespace game {

void RegisterSharedUiComponents();

}  // namespace game
