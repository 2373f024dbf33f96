// Claims the toolkit's settings assets (under TavroGames/) in the asset catalog, and its
// components for the templates.
#pragma once

namespace game {

void RegisterToolkitAssetKinds();
// The toolkit's scene components (StayOnCameraEdge, FPSSetter) in the component registry.
void RegisterToolkitComponents();

}  // namespace game
