/*
 * Takes the box apart into its local min and max corners, replaces one coordinate and rebuilds
 * centre and extents from the corners.
 */
#include "core/utils/ColliderHelper.h"

#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"

namespace game {

using namespace engine;

Bounds ColliderHelper::ScaledColliderAfterMinYPos(const BoxCollider& collider, const Vector3& position) {
    const Vector3 half = collider.size * 0.5f;
    Vector3 min = collider.center - half;
    const Vector3 max = collider.center + half;
    // With local y from -1 to 1 and a position at local y -0.5, the centre becomes 0.25 and the
    // extent 0.75.
    min.y = collider.transform().InverseTransformPoint(position).y;
    Bounds bounds;
    bounds.center = (min + max) * 0.5f;
    bounds.extents = (max - min) * 0.5f;
    return bounds;
}

}  // namespace game
