// Claims the toolkit's settings assets (under TavroGames/) in the asset catalog, and its
// components for the templates.
#pragma once

namespace game {

void RegisterToolkitAssetKinds();
// The toolkit's own views and components: the consent view, the rate-us prompt, the screen-edge
// placer and the frame-rate setter.
void RegisterToolkitComponents();

}  // namespace game
