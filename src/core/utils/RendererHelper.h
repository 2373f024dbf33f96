// Material swaps on renderers: slot 0 as given, one shared slot, all slots from a list or from
// one material, and a colour change made on the renderer's own copy.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Material.h"

namespace engine {
class Renderer;
}

namespace game {

struct RendererHelper {
    // Slot 0 = `material` itself (no copy).
    static void UpdateMaterial(engine::Renderer& renderer, engine::MaterialPtr material);
    // Replaces shared slot `index`; an index past the renderer's slots is logged and ignored.
    static void UpdateSharedMaterial(engine::Renderer& renderer, size_t index, engine::MaterialPtr material);
    // Slot i = materials[i] for as many slots as the renderer has (and the list holds); slots
    // beyond the list keep the renderer's own copies.
    static void UpdateMaterials(engine::Renderer& renderer, const std::vector<engine::MaterialPtr>& materials);
    // Every slot of every renderer = `material`. Null renderers are skipped.
    static void UpdateMaterials(const std::vector<engine::Renderer*>& renderers, const engine::MaterialPtr& material);
    // Colours the renderer's own material copy and makes that copy its shared slot 0, so the
    // asset the renderer started from stays untouched.
    static void UpdateSharedColor(engine::Renderer& renderer, const engine::Color& color);
};

}  // namespace game
