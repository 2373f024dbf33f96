// Scene object helpers: putting a whole subtree on one physics/render layer by name.
#pragma once

#include <string_view>

namespace engine {
class Transform;
}

namespace game {

struct SceneObjectHelper {
    // The object and every object below it go on the layer called `layer`; an unknown name is
    // logged and changes nothing.
    static void SetLayerRecursively(engine::Transform& transform, std::string_view layer);
};

}  // namespace game
