// Claims the toolkit's settings assets (under TavroGames/) in the asset catalog.
#pragma once

namespace game {

void RegisterToolkitAssetKinds();

}  // namespace game
