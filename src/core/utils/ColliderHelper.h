// Collider geometry helpers: a box collider's local bounds cut off below a world height, used
// to fit stacked objects onto what is under them.
#pragma once

#include "platform/math/Math.h"
#include "platform/render/Mesh.h"

namespace engine {
class BoxCollider;
}

namespace game {

struct ColliderHelper {
    // The collider's local box with its bottom raised (or lowered) to the y that `position`
    // (world) has in the collider's local space; x, z and the top stay as they are.
    static engine::Bounds ScaledColliderAfterMinYPos(const engine::BoxCollider& collider,
                                                     const engine::Vector3& position);
};

}  // namespace game
