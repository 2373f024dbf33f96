/*
 * Turns a polled pointer state into events on scene objects. The functions share one static state:
 * SetPointer stores the pointer, BeginTargets and AddTarget fill the hit list, and Process reads
 * both. Process hit-tests the position, then works through hover, press, drag and release, looking
 * for a handler on the hit object first and then up its parents. Receivers found at press time
 * stay with the press until it ends, so a drag keeps its receiver wherever the pointer goes.
 * Targets must be added in drawing order, because the hit test walks the list backwards.
 */
#include "platform/ui/UiInput.h"

#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace engine {

namespace {

// Corners and clip are copies taken when the target was added, so a graphic that moves is hit at
// its old place until the list is filled again.
struct Target {
    Ref<Graphic> graphic;
    Vector2 corners[4];
    ClipRect clip;
    bool interactable = true;
};

// A press on empty space is active too, with its three refs unset. `cancelled` rules out the click
// but not the up event.
struct Press {
    bool active = false;
    bool cancelled = false;
    bool dragging = false;
    Vector2 position{0.f, 0.f};
    Vector2 last{0.f, 0.f};
    Ref<GameObject> down, click, drag;  // the objects whose handlers take this press
};

struct DispatchState {
    UiPointerState pointer;
    bool enabled = true;
    float thresholdDp = 10.f;
    std::vector<Target> targets;
    Press press;
    Ref<GameObject> hover;
};

DispatchState& Dispatch() {
    static DispatchState state;
    return state;
}

float Cross(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// The point is inside when it lies on the same side of all four edges, so either winding works and
// a point on an edge counts. For the square (0,0) to (10,10), the point (15,5) gives 50 for the
// first edge and -50 for the second: mixed signs, outside.
bool InQuad(const Vector2 c[4], Vector2 p) {
    bool anyPos = false, anyNeg = false;
    for (int i = 0; i < 4; ++i) {
        const float k = Cross(c[i], c[(i + 1) % 4], p);
        anyPos = anyPos || k > 0.f;
        anyNeg = anyNeg || k < 0.f;
    }
    return !(anyPos && anyNeg);
}

bool InClip(const ClipRect& r, Vector2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

struct Hit {
    GameObject* object = nullptr;
    bool interactable = false;
};

// The first target that passes ends the search even when it is not interactable, so it shields
// what lies below. Activity and raycastTarget are read now, since they may have changed after the
// list was filled.
Hit RaycastTop(Vector2 p) {
    const auto& targets = Dispatch().targets;
    for (size_t i = targets.size(); i-- > 0;) {
        const Target& t = targets[i];
        Graphic* g = t.graphic.Get();
        if (!g || !g->isActiveAndEnabled() || !g->raycastTarget) continue;
        if (!InClip(t.clip, p) || !InQuad(t.corners, p)) continue;
        return {&g->gameObject(), t.interactable};
    }
    return {};
}

// Returns the object rather than the component; Send then reaches all enabled handlers of that
// kind on it.
template <class I>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* go = from; go; go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr) {
        for (const auto& c : go->components()) {
            if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return go;
        }
    }
    return nullptr;
}

// Calls `f` on every live handler of kind I on `go`; index loop, since a handler may add
// components.
template <class I, class F>
void Send(GameObject* go, F&& f) {
    if (!go) return;
    for (size_t i = 0; i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<I*>(c)) f(*h);
    }
}

// Outside a press, pressPosition equals position and delta is zero. In a press, delta counts from
// the last processed position: from (100,50) to (104,47) it is (4,-3).
PointerEvent MakeEvent(Vector2 position, GameObject* hit) {
    const DispatchState& s = Dispatch();
    PointerEvent e;
    e.position = position;
    e.pressPosition = s.press.active ? s.press.position : position;
    e.delta = s.press.active ? position - s.press.last : Vector2(0.f);
    e.hit = hit;
    return e;
}

void CancelPress(Vector2 position) {
    DispatchState& s = Dispatch();
    if (!s.press.active) return;
    const PointerEvent e = MakeEvent(position, nullptr);
    if (!s.press.cancelled) {
        s.press.cancelled = true;
        Send<IPointerCancelHandler>(s.press.down.Get(), [&](IPointerCancelHandler& h) { h.OnPointerCancel(e); });
        // One object often takes both roles; it must hear of the cancel once.
        if (s.press.click.Get() != s.press.down.Get()) {
            Send<IPointerCancelHandler>(s.press.click.Get(), [&](IPointerCancelHandler& h) { h.OnPointerCancel(e); });
        }
    }
}

// The press is cleared after the up handlers ran, and they run for a cancelled press as well.
void EndPress(Vector2 position, GameObject* hit) {
    DispatchState& s = Dispatch();
    const PointerEvent e = MakeEvent(position, hit);
    Send<IPointerUpHandler>(s.press.down.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    s.press = Press{};
}

// Moving between children of the same handler object sends nothing, as the target found stays the
// same.
void UpdateHover(GameObject* hit, Vector2 position) {
    DispatchState& s = Dispatch();
    GameObject* target = nullptr;
    for (GameObject* go = hit; go; go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr) {
        bool found = false;
        for (const auto& c : go->components()) {
            if (c->isActiveAndEnabled() &&
                (dynamic_cast<IPointerEnterHandler*>(c.get()) || dynamic_cast<IPointerExitHandler*>(c.get()))) {
                found = true;
                break;
            }
        }
        if (found) {
            target = go;
            break;
        }
    }
    GameObject* previous = s.hover.Get();
    if (previous == target) return;
    const PointerEvent e = MakeEvent(position, hit);
    s.hover = target;
    Send<IPointerExitHandler>(previous, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    Send<IPointerEnterHandler>(target, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

}  // namespace

void UiInput::SetPointer(const UiPointerState& state) {
    UiPointerState& p = Dispatch().pointer;
    // Edges not yet processed stay set, so a tap between two Process calls is not lost.
    const bool pressed = p.pressed || state.pressed;
    const bool released = p.released || state.released;
    p = state;
    p.pressed = pressed;
    p.released = released;
}

const UiPointerState& UiInput::pointer() { return Dispatch().pointer; }

void UiInput::Process() {
    DispatchState& s = Dispatch();
    UiPointerState& p = s.pointer;
    const Vector2 pos = p.position;
    if (!s.enabled) {
        if (s.press.active) {
            CancelPress(pos);
            EndPress(pos, nullptr);
        }
        // Edges are dropped, so a tap made while disabled does not fire later.
        p.pressed = p.released = false;
        return;
    }
    Hit hit = RaycastTop(pos);
    // Enter comes before a press; for a touch that lifts, exit comes after the click.
    const bool present = p.held || p.hovering;
    if (present) UpdateHover(hit.object, pos);

    if (p.pressed) {
        if (s.press.active) EndPress(pos, hit.object);  // a release we never saw
        s.press = Press{};
        s.press.active = true;
        s.press.position = pos;
        s.press.last = pos;
        if (hit.object && hit.interactable) {
            s.press.down = FindHandler<IPointerDownHandler>(hit.object);
            s.press.click = FindHandler<IPointerClickHandler>(hit.object);
            s.press.drag = FindHandler<IDragHandler>(hit.object);
            const PointerEvent e = MakeEvent(pos, hit.object);
            Send<IPointerDownHandler>(s.press.down.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
        }
    }

    if (s.press.active && (p.held || p.released)) {
        // With 10 dp at 320 dpi the dead zone is 20 pixels. A press at x=100 that moves to 115 and
        // then 125 starts dragging at 125, with a first delta of 10. The cancel goes out before
        // the first OnDrag.
        if (!s.press.dragging && glm::length(pos - s.press.position) > dragThresholdPixels()) {
            s.press.dragging = true;
            CancelPress(pos);
        }
        if (s.press.dragging && pos != s.press.last) {
            const PointerEvent e = MakeEvent(pos, hit.object);
            Send<IDragHandler>(s.press.drag.Get(), [&](IDragHandler& h) { h.OnDrag(e); });
        }
        s.press.last = pos;
    }

    if (p.released && s.press.active) {
        GameObject* click = s.press.click.Get();
        // Press and release may hit different children, as long as both lead to the same click
        // handler.
        const bool clicked = !s.press.cancelled && click && hit.object && hit.interactable &&
                             FindHandler<IPointerClickHandler>(hit.object) == click;
        // Built before EndPress, which clears the press and with it pressPosition.
        const PointerEvent e = MakeEvent(pos, hit.object);
        EndPress(pos, hit.object);
        if (clicked) Send<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    if (!present) UpdateHover(nullptr, pos);
    p.pressed = p.released = false;
}

bool UiInput::IsPointerOverUi() { return IsPointerOverUi(Dispatch().pointer.position); }

bool UiInput::IsPointerOverUi(Vector2 position) { return RaycastTop(position).object != nullptr; }

GameObject* UiInput::Raycast(Vector2 position) { return RaycastTop(position).object; }

void UiInput::SetEnabled(bool enabled) { Dispatch().enabled = enabled; }

bool UiInput::enabled() { return Dispatch().enabled; }

// At zero, the slightest movement starts a drag.
void UiInput::SetDragThreshold(float dp) { Dispatch().thresholdDp = dp > 0.f ? dp : 0.f; }

float UiInput::dragThresholdPixels() { return Dispatch().thresholdDp * Screen::dpi() / 160.f; }

// Sends no up, cancel or exit events, and keeps the drag threshold.
void UiInput::Reset() {
    DispatchState& s = Dispatch();
    s.pointer = UiPointerState{};
    s.press = Press{};
    s.hover.Reset();
    s.targets.clear();
    s.enabled = true;
}

void UiInput::BeginTargets() { Dispatch().targets.clear(); }

void UiInput::AddTarget(Graphic& graphic, const UiFrame& frame, const ClipRect& clip, bool interactable) {
    Target t;
    t.graphic = &graphic;
    RectTransform::Corners(frame, t.corners);
    t.clip = clip;
    t.interactable = interactable;
    Dispatch().targets.push_back(t);
}

size_t UiInput::targetCount() { return Dispatch().targets.size(); }

}  // namespace engine
