// Textures as the engine holds them: RGBA8 pixels in memory, named by a small id. Content is
// drawn by code (rounded rectangles, rings, font atlases), so a texture is created from pixels;
// backends upload a texture the first time they draw it and again when its version changes (only
// the changed rectangle when the writer names one and the backend's copy is that rectangle's base).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

using TextureId = uint32_t;  // 0: no texture (draw plain white)

// A rectangle of texels, half-open: columns x0..x1-1, rows y0..y1-1 (rows from the top).
struct TexelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    // The smallest rectangle holding both (an empty one adds nothing).
    void Include(const TexelRect& other);
    TexelRect Intersect(const TexelRect& other) const;
    bool operator==(const TexelRect&) const = default;
};

struct TextureData {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows from the top
    bool filterLinear = true;
    bool repeat = false;
    uint32_t version = 1;  // bump after changing the pixels
    // A writer that changed only part of the pixels may say which: `changed` holds every texel
    // that differs from the pixels of version `changedSince`. A backend holding exactly that
    // version uploads only the rectangle; any other (or changedSince 0) uploads the whole texture.
    TexelRect changed;
    uint32_t changedSince = 0;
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
