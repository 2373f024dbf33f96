// Pointer handler interfaces: a component that also derives from one of these receives that
// pointer event from UiInput. Events go to the nearest object, from the hit graphic upwards,
// that has an active and enabled component with the interface (every such component on it):
//
//     class Sticker : public Component, public IPointerClickHandler {
//         void OnPointerClick(const PointerEvent& e) override { ... }
//     };
//
// A click is a press and a release over the same click handler without a drag past the dead
// zone in between; the drag cancels it (IPointerCancelHandler hears about it at that moment).
#pragma once

#include "platform/math/Math.h"

namespace engine {

class GameObject;

struct PointerEvent {
    Vector2 position{0.f, 0.f};       // screen pixels
    Vector2 pressPosition{0.f, 0.f};  // where the press began
    Vector2 delta{0.f, 0.f};          // movement since the previous frame
    GameObject* hit = nullptr;        // the graphic's object under the pointer (may be null)
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Sent to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// The press will not become a click: the pointer dragged past the dead zone, or UI input was
// switched off while it was held.
class IPointerCancelHandler {
public:
    virtual ~IPointerCancelHandler() = default;
    virtual void OnPointerCancel(const PointerEvent& event) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

// Each frame the pointer moves while held, once it has left the dead zone.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

}  // namespace engine
