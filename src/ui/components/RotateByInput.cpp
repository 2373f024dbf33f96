/*
 * Dragging turns the target, pressing stops a return turn in progress, and releasing starts one if
 * resetRotation is set. The return goes to the angles recorded in Start, and without a target
 * nothing turns.
 */
#include "ui/components/RotateByInput.h"

#include "core/input/InputService.h"
#include "core/services/AllServices.h"
#include "platform/object/Transform.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Tweens.h"

namespace game {

using namespace engine;

void RotateByInput::Fields(FieldVisitor& v) {
    v.Field("target", target);
    v.Field("speed", speed);
    v.Field("resetRotation", resetRotation);
}

void RotateByInput::Start() {
    // Recorded once, as local angles, because the release tween works in local rotation too.
    if (Transform* t = target.Get()) _startRotation = t->localEulerAngles();
}

Vector2 RotateByInput::DragDirection(const PointerEvent& event) {
    if (const IInputService* input = AllServices::Container().Single<IInputService>()) return input->Direction();
    // UI pointer events are y-down; the input service reports y-up.
    return {event.delta.x, -event.delta.y};
}

// Without this, the return tween and the new drag would both write the target's rotation.
void RotateByInput::OnPointerDown(const PointerEvent&) { _resetTween.Kill(); }

void RotateByInput::OnPointerUp(const PointerEvent&) {
    Transform* t = target.Get();
    if (!resetRotation || !t) return;
    _resetTween.Kill();
    _resetTween = Tweens::LocalRotate(*t, _startRotation, kResetDuration);
}

void RotateByInput::OnDrag(const PointerEvent& event) {
    Transform* t = target.Get();
    if (!t) return;
    const Vector2 direction = DragDirection(event);
    // At speed 10 and a 0.02 s frame the step is 0.2, so 20 pixels of drag turn the target by 4
    // degrees.
    const float step = speed * Time::deltaTime();
    // Yaw uses the world axis so that a target already pitched still turns about the vertical
    // instead of rolling sideways.
    t->Rotate(Vector3(0.f, direction.x * step, 0.f), /*worldSpace=*/true);
    t->Rotate(Vector3(direction.y * step, 0.f, 0.f), /*worldSpace=*/false);
}

}  // namespace game
