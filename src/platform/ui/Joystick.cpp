/*
 * Turns a press and its drags into a handle offset and a direction reading. A press fixes the
 * origin in screen pixels, Follow measures each later position against it, and Reset ends the hold
 * and puts the parts back. Enabled joysticks register in a shared list, whose last entry is the
 * current one.
 */
#include "platform/ui/Joystick.h"

#include <algorithm>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<Joystick*>& EnabledJoysticks() {
    static std::vector<Joystick*> joysticks;
    return joysticks;
}
}  // namespace

Joystick* Joystick::Current() {
    const auto& joysticks = EnabledJoysticks();
    // Disabling the newest joystick makes the one enabled before it current again.
    return joysticks.empty() ? nullptr : joysticks.back();
}

void Joystick::Fields(FieldVisitor& v) {
    v.Field("base", base);
    v.Field("handle", handle);
    v.Field("handleRange", handleRange);
    v.Field("deadZone", deadZone);
    v.Field("followPress", followPress);
}

void Joystick::OnEnable() { EnabledJoysticks().push_back(this); }

void Joystick::OnDisable() {
    auto& joysticks = EnabledJoysticks();
    joysticks.erase(std::remove(joysticks.begin(), joysticks.end(), this), joysticks.end());
    Reset();
}

RectTransform* Joystick::BaseRect() const { return base ? base->GetComponent<RectTransform>() : nullptr; }
RectTransform* Joystick::HandleRect() const { return handle ? handle->GetComponent<RectTransform>() : nullptr; }

float Joystick::CanvasScale() const {
    const Canvas* canvas = GetComponentInParent<Canvas>(/*includeInactive=*/true);
    const float scale = canvas ? canvas->scale() : 1.f;
    // Callers divide by this, so a scale of zero or less becomes 1.
    return scale > 0.f ? scale : 1.f;
}

void Joystick::Reset() {
    _direction = {0.f, 0.f};
    _held = false;
    if (RectTransform* knob = HandleRect()) knob->anchoredPosition = {0.f, 0.f};
    // Before the first press no rest position is recorded, so the base is left where it is.
    if (RectTransform* rest = BaseRect(); rest && _restKnown) rest->anchoredPosition = _restPosition;
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    _held = true;
    RectTransform* rest = BaseRect();
    // Recorded once, so a press that finds the base already displaced cannot take that spot as its
    // rest.
    if (rest && !_restKnown) {
        _restPosition = rest->anchoredPosition;
        _restKnown = true;
    }
    if (rest) {
        const UiRect r = rest->screenRect();
        const Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        if (followPress) {
            // Screen pixels count y down, canvas units y up.
            const float scale = CanvasScale();
            // With scale 2, centre (200, 1500) and a press at (230, 1440), the base moves by (15,
            // 30).
            rest->anchoredPosition +=
                Vector2((event.position.x - centre.x) / scale, (centre.y - event.position.y) / scale);
            _origin = event.position;
        } else {
            _origin = centre;
        }
    } else {
        _origin = event.position;
    }
    Follow(event.position);
}

void Joystick::OnDrag(const PointerEvent& event) {
    // After a Reset in mid-press, further drags are ignored.
    if (_held) Follow(event.position);
}

void Joystick::OnPointerUp(const PointerEvent&) { Reset(); }

void Joystick::Follow(const Vector2& screenPosition) {
    const float scale = CanvasScale();
    Vector2 offset{(screenPosition.x - _origin.x) / scale, (_origin.y - screenPosition.y) / scale};
    const float range = handleRange > 0.f ? handleRange : 1.f;
    const float length = glm::length(offset);
    // With range 110, an offset of (165, 0) is cut to (110, 0) and reads (1, 0).
    if (length > range) offset *= range / length;
    if (RectTransform* knob = HandleRect()) knob->anchoredPosition = offset;
    const Vector2 reading = offset / range;
    // The handle still shows offsets inside the dead zone; only the reading becomes zero.
    _direction = glm::length(reading) < deadZone ? Vector2(0.f, 0.f) : reading;
}

}  // namespace engine
