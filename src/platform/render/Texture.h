// Textures as the engine holds them: RGBA8 pixels in memory, named by a small id. Content is
// drawn by code (rounded rectangles, rings, font atlases), so a texture is created from pixels;
// backends upload a texture the first time they draw it and again when its version changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

using TextureId = uint32_t;  // 0: no texture (draw plain white)

struct TextureData {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows from the top
    bool filterLinear = true;
    bool repeat = false;
    uint32_t version = 1;  // bump after changing the pixels
};

class Textures {
public:
    // Registers a texture and returns its id; the name need not be unique.
    static TextureId Create(TextureData data);
    // Null for 0 or unknown ids.
    static const TextureData* Get(TextureId id);
    static TextureData* GetMutable(TextureId id);
    static void Release(TextureId id);
    static void ClearForTests();
};

}  // namespace engine
