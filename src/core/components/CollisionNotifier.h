// CollisionNotifier: re-raises the physics contacts of its own object as events, so a parent
// (a road element) can react to triggers on its child objects without a component of its own
// there. Only contacts the physics reports are relayed: trigger enter and exit, collision enter.
#pragma once

#include "platform/object/Component.h"
#include "platform/runtime/Event.h"

namespace game {

class CollisionNotifier : public engine::Component {
public:
    engine::Event<const engine::Collision&> OnCustomCollisionEnter;
    engine::Event<engine::Collider&> OnCustomTriggerEnter;
    engine::Event<engine::Collider&> OnCustomTriggerExit;

    void OnCollisionEnter(const engine::Collision& collision) override { OnCustomCollisionEnter.Raise(collision); }
    void OnTriggerEnter(engine::Collider& other) override { OnCustomTriggerEnter.Raise(other); }
    void OnTriggerExit(engine::Collider& other) override { OnCustomTriggerExit.Raise(other); }
};

}  // namespace game
