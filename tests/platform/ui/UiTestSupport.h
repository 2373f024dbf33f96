// Shared set-up for the UI tests: a world, a UI system drawing into a private list, builders
// for canvases and rect elements, and pointer helpers that step UiInput like a frame would.
#pragma once

#include <gtest/gtest.h>

#include "platform/object/World.h"
#include "platform/render/DrawList2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiSystem.h"

namespace engine::test {

// Fixture that lets a test build UI objects in its own world, draw them into its own list and feed
// them pointer input without a window. Element() is the general builder, and Box() and
// MakeButton() are layered on it. Screen, UiInput and the main draw list are shared by the whole
// process, so they are reset before and after each test; a subclass overriding SetUp() must call
// this one to keep that.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Screen::Reset();
        UiInput::Reset();
        DrawList2D::Main().Clear();
    }

    Canvas* MakeCanvas(int sortingOrder = 0, const char* name = "Canvas") {
        GameObject* go = world.CreateGameObject(name);
        go->AddComponent<RectTransform>();
        auto* canvas = go->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }
    RectTransform* Element(Component* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position,
                           Vector2 sizeDelta, const char* name = "Element") {
        GameObject* go = world.CreateGameObject(name, &parent->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->pivot = pivot;
        rt->anchoredPosition = position;
        rt->sizeDelta = sizeDelta;
        return rt;
    }
    // A centred element of `size` at `position` (canvas units from the parent's centre).
    RectTransform* Box(Component* parent, Vector2 position, Vector2 size, const char* name = "Box") {
        // Coinciding anchors make `size` the full size, and the centred pivot makes `position` the
        // offset between the two centres.
        return Element(parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size, name);
    }
    Button* MakeButton(Component* parent, Vector2 position, Vector2 size, int& clicks, const char* name = "Button") {
        RectTransform* rt = Box(parent, position, size, name);
        rt->gameObject().AddComponent<Image>();
        auto* button = rt->gameObject().AddComponent<Button>();
        // The handler keeps a reference to the caller's counter, so the counter must outlive the
        // last input sent to the button.
        subs += button->onClick.Subscribe([&clicks] { ++clicks; });
        return button;
    }

    void Frame() {
        // Cleared first so that quad counts describe this frame alone.
        list.Clear();
        system.BuildFrame(list);
    }
    void Pointer(Vector2 p, bool pressed, bool held, bool released) {
        UiPointerState s;
        s.position = p;
        s.pressed = pressed;
        s.held = held;
        s.released = released;
        UiInput::SetPointer(s);
        UiInput::Process();
    }
    // A press is both pressed and held, a move only held, and a release neither pressed nor held.
    void Press(Vector2 p) { Pointer(p, true, true, false); }
    void Move(Vector2 p) { Pointer(p, false, true, false); }
    void Release(Vector2 p) { Pointer(p, false, false, true); }
    // Press and release are two separate Process() steps at the same point.
    void Tap(Vector2 p) {
        Press(p);
        Release(p);
    }

    // Members are destroyed in reverse order, so the subscriptions go first and the world, which
    // owns the subscribed components, goes last.
    World world;
    UiSystem system;
    DrawList2D list;
    Subscriptions subs;
};

}  // namespace engine::test
