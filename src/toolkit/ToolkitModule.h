// Claims the toolkit's settings assets (under TavroGames/) in the asset catalog.
#pragma once

namespace game {

void RegisterToolkitAssetKinds();
// The toolkit's own views: the consent view and the rate-us prompt.
void RegisterToolkitComponents();

}  // namespace game
