// GateIcons: the white silhouettes cloth gates show, drawn by code on first use and named like
// the cloth records' icons ("Cloth/Top", "Cloth/Shoes", ...). Gates tint them with the cloth's
// icon colour; names it does not draw are left to the UI sprites.
#pragma once

#include <string>

#include "platform/render/Texture.h"

namespace game {

class GateIcons {
public:
    // The texture of a gate icon, or 0 when `name` is not one (no error: the caller falls back).
    static engine::TextureId Texture(const std::string& name);
    // Whether `name` is one of the drawn icons.
    static bool Has(const std::string& name);
    // Makes every icon known to the UI's sprites under the same name, so screens (the goal card)
    // show the same silhouettes as the gates. Drawn now; call once the texture store is up.
    static void RegisterAsSprites();
};

}  // namespace game
