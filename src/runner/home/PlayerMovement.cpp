/*
 * Turns the stick's reading into the body's velocity, her facing and her walk animation, all in
 * FixedUpdate. The wanted velocity is first cut down by the floor test, and the turn then uses
 * what is left of it, so she faces the way she slides. Awake fills in the body and animator that
 * the data left unset; without a body she does not move at all.
 */
#include "runner/home/PlayerMovement.h"

#include <cmath>

#include "platform/object/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Joystick.h"
#include "runner/EntityAnimator.h"

namespace game::homebuild {

void PlayerMovement::Fields(engine::FieldVisitor& v) {
    v.Field("animator", animator);
    v.Field("moveSpeed", moveSpeed);
    v.Field("rotationSpeed", rotationSpeed);
    v.Field("rotateTarget", rotateTarget);
    v.Field("rb", rb);
}

void PlayerMovement::Awake() {
    if (!rb) rb = GetComponent<engine::Rigidbody>();
    if (!animator) animator = GetComponentInChildren<EntityAnimator>();
}

engine::Vector2 PlayerMovement::ReadDirection() const {
    // A given source wins over the joystick, even when it reads zero; with neither, she stands
    // still.
    if (_directionSource) return _directionSource();
    const engine::Joystick* joystick = engine::Joystick::Current();
    return joystick ? joystick->Direction() : engine::Vector2(0.f, 0.f);
}

void PlayerMovement::FixedUpdate() {
    if (!_isEnabled) return;
    engine::Rigidbody* body = rb.Get();
    if (!body) return;
    const float step = engine::Time::deltaTime();
    const engine::Vector2 d = ReadDirection();
    const bool moving = glm::dot(d, d) >= ZeroSquared;
    // Starting from the current velocity keeps its vertical part, so only movement on the floor is
    // steered.
    engine::Vector3 velocity = body->velocity;
    velocity.x = d.x * moveSpeed * SpeedScale * step;
    velocity.z = d.y * moveSpeed * SpeedScale * step;
    if (_walkable && moving) {
        const engine::Vector3 here = transform().position();
        // Tests the spot she would reach this step: at 2 units a second and a 0.02 s step, 0.04
        // units ahead. The z test below starts from the x that survived, so a diagonal step cannot
        // cut a corner.
        if (!_walkable(here + engine::Vector3(velocity.x * step, 0.f, 0.f))) velocity.x = 0.f;
        if (!_walkable(here + engine::Vector3(velocity.x * step, 0.f, velocity.z * step))) velocity.z = 0.f;
    }
    body->velocity = velocity;

    if (moving) {
        const engine::Vector3 flat{velocity.x, 0.f, velocity.z};
        // Against a wall the body may not move; she still turns where the stick points.
        const engine::Vector3 heading = glm::dot(flat, flat) >= ZeroSquared ? flat : engine::Vector3(d.x, 0.f, d.y);
        // Yaw is 0 facing +z and 90 facing +x, hence x before z; the factor turns radians into
        // degrees.
        const float yaw = std::atan2(heading.x, heading.z) * 57.29578f;
        engine::Transform& turning = rotateTarget ? rotateTarget->transform() : transform();
        const engine::Quaternion target = engine::EulerToQuat(engine::Vector3(0.f, yaw, 0.f));
        // Covers a share of the remaining angle each step: 0.02 s at speed 10 gives a fifth. The
        // cap at 1 prevents overshooting on long steps.
        turning.SetRotation(glm::slerp(turning.rotation(), target, std::min(1.f, step * rotationSpeed)));
    }
    // The animator is told only when the state changes, not on every step.
    if (moving != _walking) {
        _walking = moving;
        if (EntityAnimator* anim = animator.Get()) anim->PlayMove(moving);
    }
}

}  // namespace game::homebuild
