#include "appearance/makeup/MakeupToolMove.h"

#include <algorithm>
#include <cmath>

#include "core/input/InputService.h"
#include "platform/input/Input.h"
#include "platform/object/Transform.h"
#include "platform/runtime/Time.h"

namespace game {

using namespace engine;

void MakeupToolMove::Fields(FieldVisitor& v) {
    v.Field("moveSpeed", moveSpeed);
    v.Field("inertiaFactor", inertiaFactor);
    v.Field("horizontalLimits", horizontalLimits);
    v.Field("verticalLimits", verticalLimits);
}

void MakeupToolMove::StartMove(const Vector3& startPoint, float startDelay) {
    const float shift = startPoint.y - transform().localPosition().y;
    verticalLimits += Vector2(shift, shift);
    transform().SetLocalPosition(startPoint);
    _direction = Vector2(0.f);
    _delay = std::max(startDelay, 0.f);
    _moving = true;
}

void MakeupToolMove::StopMove() {
    _moving = false;
    _direction = Vector2(0.f);
}

Vector2 MakeupToolMove::PointerRate(const Vector2& movedThisFrame, float unscaledDt) {
    if (!std::isfinite(unscaledDt) || unscaledDt <= 0.f) return Vector2(0.f);
    return movedThisFrame * (ReferenceFrameSeconds / unscaledDt);
}

void MakeupToolMove::Update() {
    if (!_moving) return;
    Vector2 input(0.f);
    if (_input) {
        input = _input();
    } else if (InputHandler::InputOn()) {
        // The raw axes: the steering's are clamped per frame, which would slow the tool on a
        // slow device where a frame holds more of the finger's movement.
        const Vector2 moved(Input::GetAxis(InputHandler::XAxis), Input::GetAxis(InputHandler::YAxis));
        input = PointerRate(moved, Time::unscaledDeltaTime());
    }
    Step(Time::deltaTime(), input);
}

void MakeupToolMove::Step(float dt, const Vector2& input) {
    if (!_moving || !std::isfinite(dt) || dt <= 0.f) return;
    if (_delay > 0.f) {
        _delay -= dt;
        return;
    }
    const Vector2 in(std::clamp(std::isfinite(input.x) ? input.x : 0.f, -1.f, 1.f),
                     std::clamp(std::isfinite(input.y) ? input.y : 0.f, -1.f, 1.f));
    const float k = std::clamp(inertiaFactor * dt, 0.f, 1.f);
    _direction += (in - _direction) * k;
    // Along the mirror's own right and up rather than the world's: on a bend the mirror stands
    // turned, and a world-x move would push the tool into the face or away from it.
    Transform& t = transform();
    Vector3 local = t.localPosition() + Vector3(_direction.x, _direction.y, 0.f) * moveSpeed * dt;
    local.x = std::clamp(local.x, std::min(horizontalLimits.x, horizontalLimits.y),
                         std::max(horizontalLimits.x, horizontalLimits.y));
    local.y =
        std::clamp(local.y, std::min(verticalLimits.x, verticalLimits.y), std::max(verticalLimits.x, verticalLimits.y));
    t.SetLocalPosition(local);
}

}  // namespace game
