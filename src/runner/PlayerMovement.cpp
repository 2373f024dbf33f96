// PlayerMovement: running while held, sideways steering with inertia and limits, body turn.
#include "runner/PlayerMovement.h"

#include <algorithm>

#include "core/input/InputService.h"
#include "core/services/AllServices.h"
#include "platform/input/Input.h"
#include "platform/object/Transform.h"
#include "platform/runtime/Time.h"

namespace game {

void PlayerMovement::Initialize(engine::Spline* spline, EntityAnimator* animator) {
    EntityMovement::Initialize(spline, animator);
    // Looked up once here; until a service is found, Update treats the drag as zero.
    _inputService = AllServices::Container().Single<IInputService>();
}

bool PlayerMovement::CanMoveForward() const { return InputHandler::InputOn(); }

void PlayerMovement::Update() {
    if (!isEnabled) return;
    UpdateMovement();
    const float dt = engine::Time::deltaTime();
    const float h = _inputService ? _inputService->MouseDirection().x : 0.f;
    MoveSideways(SteeringRate(dt), dt);
    if (CanMoveForward()) Turn(h, dt);
}

float PlayerMovement::SteeringRate(float dt) const {
    if (!_inputService || dt <= 0.f) return 0.f;
    // This frame's drag in steering units (the "Mouse X" axis: pixels times the sensitivity),
    // unclamped, and as a rate per 60 Hz frame: her sideways distance then follows the distance
    // dragged, however fast the finger moved and whatever the frame rate. At 60 Hz a drag of up
    // to 10 px a frame steers exactly as the clamped axis value does.
    const float drag = _inputService->Direction().x * engine::Input::sensitivity();
    return drag * (ReferenceFrameTime / dt);
}

void PlayerMovement::MoveSideways(float h, float dt) {
    float s = h;
    if (inertiaOn) {
        // Each frame closes a share of the gap to the input: factor 9 at 1/60 s gives 0.15. The
        // clamp to 1 keeps a long frame from overshooting.
        _previousHorizontal += (h - _previousHorizontal) * std::clamp(horizontalInertiaFactor * dt, 0.f, 1.f);
        s = _previousHorizontal;
    }
    engine::Transform& t = Target();
    engine::Vector3 p = t.localPosition();
    p.x = std::clamp(p.x + s * horizontalSpeed * dt, horizontalLimits.x, horizontalLimits.y);
    t.SetLocalPosition(p);
}

void PlayerMovement::Turn(float h, float dt) {
    engine::Transform& t = Target();
    if (h != 0.f) {
        t.Rotate(engine::Vector3(0.f, rotationSpeed * h * 360.f * dt, 0.f));
    } else {
        t.SetLocalRotation(
            glm::slerp(t.localRotation(), engine::QuatIdentity, std::clamp(dt * rotationResetSpeed, 0.f, 1.f)));
    }
    engine::Vector3 euler = t.localEulerAngles();
    float yaw = euler.y;
    while (yaw > 180.f) yaw -= 360.f;
    while (yaw <= -180.f) yaw += 360.f;
    euler.y = std::clamp(yaw, rotationLimits.x, rotationLimits.y);
    t.SetLocalEulerAngles(euler);
}

void PlayerMovement::Fields(engine::FieldVisitor& v) {
    EntityMovement::Fields(v);
    v.Field("horizontalSpeed", horizontalSpeed);
    v.Field("horizontalInertiaFactor", horizontalInertiaFactor);
    v.Field("horizontalLimits", horizontalLimits);
    v.Field("rotationSpeed", rotationSpeed);
    v.Field("rotationLimits", rotationLimits);
    v.Field("rotationResetSpeed", rotationResetSpeed);
}

}  // namespace game
