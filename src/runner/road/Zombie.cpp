/*
 * Runs a chase as a coroutine steered by trigger events. The notifier's enter event sets
 * _inAgroZone and starts Chase for that runner; the exit event only clears the flag, and the
 * coroutine ends itself when it next looks. Colliders without the player or opponent tag are
 * ignored.
 */
#include "runner/road/Zombie.h"

#include <spdlog/spdlog.h>

#include "core/data/GameEnums.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Time.h"

namespace game {

using namespace engine;

void Zombie::Fields(FieldVisitor& v) {
    v.Field("speed", speed);
    v.Field("model", model);
    v.Field("animator", animator);
    v.Field("notifier", notifier);
}

void Zombie::Start() {
    if (!notifier) {
        spdlog::warn("Zombie '{}': no trigger notifier; it will never chase", name());
        return;
    }
    _subscriptions += notifier->OnCustomTriggerEnter.Subscribe([this](Collider& c) { OnZoneEnter(c); });
    _subscriptions += notifier->OnCustomTriggerExit.Subscribe([this](Collider& c) { OnZoneExit(c); });
}

// The handlers capture this, so they must be gone before the component is.
void Zombie::OnDestroy() { _subscriptions.Clear(); }

bool Zombie::IsRunner(const Collider& other) {
    return other.CompareTag(TagsAndLayers::PlayerTag) || other.CompareTag(TagsAndLayers::OpponentTag);
}

void Zombie::OnZoneEnter(Collider& other) {
    if (!IsRunner(other)) return;
    _inAgroZone = true;
    // One chase at a time: the newest runner in the zone is the one followed.
    StopCoroutine(_chase);
    _chase = StartCoroutine(Chase(Ref<Transform>(&other.transform())));
}

void Zombie::OnZoneExit(Collider& other) {
    if (IsRunner(other)) _inAgroZone = false;
}

Task Zombie::Chase(Ref<Transform> runner) {
    if (animator) animator->SetTrigger(MoveTrigger);
    while (true) {
        co_await NextFrame{};
        // Checked anew after each wait, since the runner or the model may have been destroyed in
        // between.
        if (!_inAgroZone || !runner || !model) co_return;
        Transform& m = *model;
        const Vector3 goal = runner->position();
        const Vector3 from = m.position();
        const Vector3 toGoal = goal - from;
        const float distance = glm::length(toGoal);
        const float step = speed * Time::deltaTime();
        // With speed 2 and a frame of 0.02 s the step is 0.04, so at distance 4 the model covers a
        // hundredth of the way. Within one step it lands on the goal itself, which prevents
        // overshooting, and a zero distance never reaches the division.
        m.SetPosition(distance <= step || distance <= 0.f ? goal : from + toGoal * (step / distance));
        // Upright: it turns about its vertical axis only.
        m.LookAt(Vector3(goal.x, m.position().y, goal.z));
    }
}

}  // namespace game
