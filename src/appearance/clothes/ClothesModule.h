// Registration of the clothing components (cloth providers, wearable models, shop skins and
// the parts-add morph) with the component registry, so templates and scenes can name them.
#pragma once

namespace game {

void RegisterClothesComponents();

}  // namespace game
