// Zombie: a road figure that chases a runner while she is inside its trigger zone. The zone is
// a trigger with a CollisionNotifier (`notifier`); `model` walks straight at the runner by
// `speed` units per second, facing her, and the animator hears "Move" each time a chase starts.
#pragma once

#include "core/components/CollisionNotifier.h"
#include "platform/anim/Animator.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class Zombie : public engine::Component {
public:
    static constexpr const char* MoveTrigger = "Move";

    float speed = 2.f;
    engine::Ref<engine::Transform> model;
    engine::Ref<engine::Animator> animator;
    engine::Ref<CollisionNotifier> notifier;

    bool InAgroZone() const { return _inAgroZone; }

    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void OnZoneEnter(engine::Collider& other);
    void OnZoneExit(engine::Collider& other);
    engine::Task Chase(engine::Ref<engine::Transform> runner);
    static bool IsRunner(const engine::Collider& other);

    bool _inAgroZone = false;
    engine::CoroutineHandle _chase;
    engine::Subscriptions _subscriptions;
};

}  // namespace game
