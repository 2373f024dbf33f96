// Sprites: the UI's images, drawn by code and cached by name, so no binary art is needed.
//   "RoundedRect" / "RoundedRect/R"   rounded rectangle, corner radius R px (default 24), 9-slice
//   "Pill"                            rounded ends at any height (borders fit the rect height)
//   "Circle", "Ring" / "Ring/T"       disc; ring of thickness T px (default 14) on 128 px
//   "Gear" "Check" "Cross" "Play" "Coin" "Heart" "Star" "Lock" "Home" "Cart"   128 px icons
// Every sprite is white with anti-aliased alpha; images tint it with their colour. Game code may
// Register its own textures under new names.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Texture.h"

namespace engine {

struct SpriteInfo {
    TextureId texture = 0;
    Vector2 size{0.f, 0.f};              // pixels
    Vector4 border{0.f, 0.f, 0.f, 0.f};  // 9-slice insets in pixels: left, bottom, right, top
    bool fitBordersToHeight = false;     // sliced: borders always scale to the rect height (pills)
};

class Sprites {
public:
    // The sprite of that name, made on first use; null (and one error line) for unknown names.
    static const SpriteInfo* Find(const std::string& name);
    static void Register(const std::string& name, const SpriteInfo& sprite);
    // Names the factory knows (parameterised forms excluded).
    static const std::vector<std::string>& BuiltinNames();
    // Forgets cached sprites (releasing the textures the factory drew); tests that clear the texture store call it.
    static void ClearCache();
};

}  // namespace engine
