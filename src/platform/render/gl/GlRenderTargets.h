// GlRenderTargets: the GL render backend's render targets: per target texture id a framebuffer
// with a colour texture and a depth buffer, made on first use and remade when the size changes.
// The colour texture is what the backend binds when that texture id is drawn.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/math/Math.h"
#include "platform/render/Texture.h"

namespace engine {

class GlRenderTargets {
public:
    GlRenderTargets() = default;
    GlRenderTargets(const GlRenderTargets&) = delete;
    GlRenderTargets& operator=(const GlRenderTargets&) = delete;
    ~GlRenderTargets();

    // Binds the target's framebuffer and viewport and clears colour (to `clear`) and depth.
    // False (logged once per target) when the driver refuses the framebuffer.
    bool Bind(TextureId id, int width, int height, const Color& clear);
    // The colour texture of a target, 0 when `id` is none.
    uint32_t TextureName(TextureId id) const;
    // Deletes the targets whose texture id is no longer registered.
    void CollectReleased();

private:
    struct Target {
        uint32_t framebuffer = 0;
        uint32_t color = 0;
        uint32_t depth = 0;
        int width = 0, height = 0;
        bool failed = false;
    };
    static void Delete(Target& target);

    std::unordered_map<TextureId, Target> _targets;
};

}  // namespace engine
