// ProceduralTextures: the ground, road and surface patterns the world is painted with, drawn by
// code so the content needs no image files: a meadow with flowers, snow, sand with ripples,
// cobbles, wooden planks, basalt with glowing cracks, cloud puffs, square tiles, a road with
// curbs and the water's ripple pattern. Every pattern tiles seamlessly (its noise and cells wrap
// at the texture's edge), so a material repeats it with its texture scale; all are smoothly
// filtered, and the GL backend gives them mipmaps. A pattern drawn in soft greys is meant to be
// tinted by the material's colour; the coloured ones (meadow, snow, sand, basalt, clouds) look
// right on a white material.
#pragma once

#include <span>
#include <string>

#include "platform/render/Texture.h"

namespace engine {

class ProceduralTextures {
public:
    // The names Make knows, in a fixed order (for the asset check's messages).
    static std::span<const char* const> Names();
    static bool Knows(const std::string& name);
    // Draws the pattern `name` at `size` x `size` pixels (a power of two); empty data (width 0)
    // for an unknown name. The same name and size always give the same pixels.
    static TextureData Make(const std::string& name, int size);
};

}  // namespace engine
