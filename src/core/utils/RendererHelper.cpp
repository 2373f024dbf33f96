/*
 * Replaces the materials of renderers, through either their own slots or their shared ones. The
 * calls are independent of each other and keep no state; the colour change is the one that uses
 * both sides, editing the renderer's own material and then setting it as shared.
 */
#include "core/utils/RendererHelper.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/object/GameObject.h"
#include "platform/render/Renderer.h"

namespace game {

using namespace engine;

void RendererHelper::UpdateMaterial(Renderer& renderer, MaterialPtr material) {
    renderer.SetMaterial(std::move(material));
}

void RendererHelper::UpdateSharedMaterial(Renderer& renderer, size_t index, MaterialPtr material) {
    const size_t count = renderer.materialCount();
    if (index >= count) {
        spdlog::warn("RendererHelper: '{}' has {} material slots; slot {} left as it is", renderer.name(), count,
                     index);
        return;
    }
    renderer.SetSharedMaterial(index, std::move(material));
}

void RendererHelper::UpdateMaterials(Renderer& renderer, const std::vector<MaterialPtr>& materials) {
    // Starting from the current list keeps its length, so a short `materials` leaves the later
    // slots filled and a long one is cut off.
    std::vector<MaterialPtr> slots = renderer.materials();
    const size_t n = std::min(slots.size(), materials.size());
    for (size_t i = 0; i < n; ++i) slots[i] = materials[i];
    renderer.SetMaterials(std::move(slots));
}

void RendererHelper::UpdateMaterials(const std::vector<Renderer*>& renderers, const MaterialPtr& material) {
    for (Renderer* renderer : renderers) {
        if (!renderer) continue;
        // The list is sized by each renderer's own slot count, so renderers with different counts
        // can share one call.
        renderer->SetMaterials(std::vector<MaterialPtr>(renderer->materialCount(), material));
    }
}

void RendererHelper::UpdateSharedColor(Renderer& renderer, const Color& color) {
    MaterialPtr own = renderer.material();
    if (!own) return;
    own->color = color;
    renderer.SetSharedMaterial(0, own);
}

}  // namespace game
