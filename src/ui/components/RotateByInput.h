// RotateByInput: a UI area that turns a target (a character on a shop or home screen) while
// the pointer drags over it: yaw about the world up axis from horizontal drag, pitch about the
// target's own right axis from vertical drag. Optionally turns back when released.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/PointerHandlers.h"

namespace game {

class RotateByInput : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IDragHandler {
public:
    static constexpr float kResetDuration = 0.5f;

    engine::Ref<engine::Transform> target;
    float speed = 10.f;  // degrees per second per pixel of drag per frame
    bool resetRotation = false;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;

    // Pointer movement since the previous frame (pixels, y up): the input service's when one
    // is registered, else the drag event's own.
    static engine::Vector2 DragDirection(const engine::PointerEvent& event);

private:
    engine::TweenHandle _resetTween;
    engine::Vector3 _startRotation{0.f};
};

}  // namespace game
