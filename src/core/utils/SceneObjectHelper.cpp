/*
 * Moves a whole subtree to one layer: the name is resolved to an index once, then a depth-first
 * walk sets that index on each object, parent before children.
 */
#include "core/utils/SceneObjectHelper.h"

#include <spdlog/spdlog.h>

#include "platform/object/GameObject.h"
#include "platform/physics/Physics.h"

namespace game {

using namespace engine;

namespace {
void Apply(Transform& transform, int layer) {
    transform.gameObject().SetLayer(layer);
    for (size_t i = 0; i < transform.childCount(); ++i) Apply(*transform.GetChild(i), layer);
}
}  // namespace

void SceneObjectHelper::SetLayerRecursively(Transform& transform, std::string_view layer) {
    const int index = LayerMask::NameToLayer(layer);
    // A negative index means the name is unknown; leaving here, before the walk, keeps the subtree
    // from being half changed.
    if (index < 0) {
        spdlog::warn("SceneObjectHelper: no layer named '{}'; '{}' keeps its layers", layer,
                     transform.gameObject().name());
        return;
    }
    Apply(transform, index);
}

}  // namespace game
