// Joystick: an on-screen stick for walking. Pressing anywhere on its area puts the stick's base
// under the finger; dragging moves the handle up to `handleRange` canvas units from the base's
// centre, and Direction() reads the offset as -1..1 on each axis (x right, y up), zero inside
// the dead zone and once the finger is lifted. Reset() recentres the handle and zeroes the
// reading until the next press. The joystick enabled last is the shared one the game reads.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

class Joystick final : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    Ref<GameObject> base;       // moves to the press; its centre is the stick's rest position
    Ref<GameObject> handle;     // child of the base, follows the finger
    float handleRange = 110.f;  // canvas units
    float deadZone = 0.1f;      // share of the range that reads as zero
    bool followPress = true;    // the base jumps to where the finger comes down

    Vector2 Direction() const { return _direction; }
    void Reset();
    bool Held() const { return _held; }

    // The shared joystick: the one enabled last (null when none is enabled).
    static Joystick* Current();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;

private:
    void Follow(const Vector2& screenPosition);
    float CanvasScale() const;
    RectTransform* BaseRect() const;
    RectTransform* HandleRect() const;

    Vector2 _direction{0.f, 0.f};
    Vector2 _origin{0.f, 0.f};  // screen pixels (y down) of the base's centre
    Vector2 _restPosition{0.f, 0.f};
    bool _restKnown = false;
    bool _held = false;
};

}  // namespace engine
