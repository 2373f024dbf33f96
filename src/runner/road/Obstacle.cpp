/*
 * Takes a used obstacle off the road by deactivating its object rather than destroying it.
 */
#include "runner/road/Obstacle.h"

#include "platform/object/GameObject.h"

namespace game {

void Obstacle::OnKill() { gameObject().SetActive(false); }

void Obstacle::Fields(engine::FieldVisitor& v) {
    v.Field("obstacleType", obstacleType);
    v.Field("collideFX", collideFX);
}

}  // namespace game
