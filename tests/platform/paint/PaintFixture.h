// Small textures for the paint tests: a plain surface of a given size and colour, and helpers to
// read a texel back.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Texture.h"

namespace engine::test {

// Creates single-colour RGBA textures and reads them back, so paint tests can check exact texels.
// Textures are passed around by id and looked up afresh on each read, so the helpers see the
// current pixels; the test releases the id.
inline TextureId PlainTexture(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    TextureData data;
    data.name = "paint fixture";
    data.width = width;
    data.height = height;
    data.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < data.rgba.size(); i += 4) {
        data.rgba[i] = r;
        data.rgba[i + 1] = g;
        data.rgba[i + 2] = b;
        data.rgba[i + 3] = a;
    }
    return Textures::Create(std::move(data));
}

// Rows follow one another at four bytes a texel: (3, 2) at width 8 starts at byte 76. Coordinates
// must lie inside the texture.
inline const uint8_t* Texel(TextureId id, int x, int y) {
    const TextureData* d = Textures::Get(id);
    return d->rgba.data() + (static_cast<size_t>(y) * d->width + x) * 4;
}

// Needs exact values, so half-blended paint does not count; alpha is ignored.
inline bool IsRed(TextureId id, int x, int y) {
    const uint8_t* p = Texel(id, x, y);
    return p[0] == 255 && p[1] == 0 && p[2] == 0;
}

inline int CountRed(TextureId id) {
    const TextureData* d = Textures::Get(id);
    int n = 0;
    for (int y = 0; y < d->height; ++y) {
        for (int x = 0; x < d->width; ++x) n += IsRed(id, x, y) ? 1 : 0;
    }
    return n;
}

inline constexpr Color kRed{1.f, 0.f, 0.f, 1.f};

}  // namespace engine::test
