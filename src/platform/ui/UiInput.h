// UiInput: pointer dispatch for the canvas. Whoever owns input hands it the primary pointer
// each frame (SetPointer); the UI system calls Process once per frame (after Update), which
// hit-tests the graphics drawn last frame, top-most first (canvas sortingOrder, then drawing
// order: later siblings on top), and delivers press, release, click, cancel, enter, exit and
// drag to handlers (see PointerHandlers.h). Graphics count when raycastTarget is set and no
// CanvasGroup above stops blocking raycasts; a hit under a non-interactable group is taken but
// delivers nothing. IsPointerOverUi answers whether the pointer is over any such graphic, so
// game code can ignore world taps on UI.
#pragma once

#include "platform/math/Math.h"
#include "platform/render/DrawList2D.h"

namespace engine {

class GameObject;
class Graphic;
struct UiFrame;

struct UiPointerState {
    Vector2 position{0.f, 0.f};  // screen pixels, origin top-left, y down
    bool pressed = false;        // went down this frame
    bool held = false;           // is down (including the frame it went down)
    bool released = false;       // went up this frame
    bool hovering = false;       // a mouse over the window with no button down (enter/exit only)
};

class UiInput {
public:
    // The pointer for this frame. Press and release edges are consumed by Process, so a tap
    // (pressed and released in one frame) is one click.
    static void SetPointer(const UiPointerState& state);
    static const UiPointerState& pointer();
    static void Process();

    static bool IsPointerOverUi();
    static bool IsPointerOverUi(Vector2 screenPosition);
    // The object of the top-most pointer target at a position (null: none).
    static GameObject* Raycast(Vector2 screenPosition);

    // Off: nothing is delivered and a held press is cancelled (screens block touches while
    // they animate). IsPointerOverUi still answers.
    static void SetEnabled(bool enabled);
    static bool enabled();

    // Dead zone of a press, in density-independent pixels (160 dpi); 10 by default.
    static void SetDragThreshold(float dp);
    static float dragThresholdPixels();

    // Forgets the pointer, the press and the targets (tests, scene changes).
    static void Reset();

    // Filled by the UI system as it draws, in drawing order.
    static void BeginTargets();
    static void AddTarget(Graphic& graphic, const UiFrame& frame, const ClipRect& clip, bool interactable);
    static size_t targetCount();
};

}  // namespace engine
