// Input: the pointer as game code reads it, Unity-style (Input::GetMouseButtonDown(0),
// Input::GetAxis("Mouse X"), Input::mousePosition()), over one process-wide InputState that the
// platform feeds. Mouse and touch are alike: a touch is the primary pointer (button 0).
//
// Feeding, once per frame before the frame runs: Input::BeginFrame(), then the frame's events
// (FeedPointerDown / FeedPointerMove / FeedPointerUp, or FeedSdlEvent in SdlInput.h, or a
// ScriptedPointer). Positions are screen pixels with the origin at the bottom-left corner and y up.
//
// Axes: "Mouse X" and "Mouse Y" are the pointer's movement this frame in pixels times the
// sensitivity (default 0.1, so a 10-pixel move reads 1.0); 0 on a frame without movement.
// A press is a jump to where it happens, not movement; moves and the release position are movement.
#pragma once

#include <array>
#include <string_view>

#include "platform/math/Math.h"

namespace engine {

// The primary pointer as one frame left it: what a recording keeps and a replay puts back.
struct PointerFrame {
    Vector2 position{0.f, 0.f};
    Vector2 delta{0.f, 0.f};
    bool down = false;
    bool up = false;
    bool held = false;

    bool operator==(const PointerFrame&) const = default;
};

class InputState {
public:
    static constexpr int ButtonCount = 3;  // 0 primary (left / touch), 1 right, 2 middle
    static constexpr float DefaultSensitivity = 0.1f;

    // Clears what happened "this frame" (presses, releases, movement); held buttons stay held.
    void BeginFrame();
    // Non-finite positions and unknown buttons are ignored.
    void PointerDown(Vector2 position, int button = 0);
    void PointerMove(Vector2 position);
    void PointerUp(Vector2 position, int button = 0);
    // Releases every held button where the pointer is (the window lost focus mid-press).
    void ReleaseAll();
    // Back to the start state, sensitivity included.
    void Reset();

    // The primary pointer this frame, and putting such a frame back in place of fed events.
    PointerFrame Primary() const;
    void RestorePrimary(const PointerFrame& frame);

    // A press and a release in the same frame read as both down and up, and not held.
    bool buttonDown(int button) const;
    bool button(int button) const;
    bool buttonUp(int button) const;
    Vector2 position() const { return _position; }
    // Movement this frame, in pixels.
    Vector2 frameDelta() const { return _delta; }

    float sensitivity() const { return _sensitivity; }
    void SetSensitivity(float sensitivity);
    // "Mouse X" / "Mouse Y"; another name logs an error (once per name) and reads 0.
    float Axis(std::string_view name) const;

private:
    struct Button {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    const Button* Find(int button) const;

    std::array<Button, ButtonCount> _buttons{};
    Vector2 _position{0.f, 0.f};
    Vector2 _delta{0.f, 0.f};
    float _sensitivity = DefaultSensitivity;
};

class Input {
public:
    static bool GetMouseButtonDown(int button) { return State().buttonDown(button); }
    static bool GetMouseButton(int button) { return State().button(button); }
    static bool GetMouseButtonUp(int button) { return State().buttonUp(button); }
    // Screen pixels, z = 0 (Unity's shape, so game code can mix it with 3D positions).
    static Vector3 mousePosition() {
        const Vector2 p = State().position();
        return {p.x, p.y, 0.f};
    }
    static float GetAxis(std::string_view name) { return State().Axis(name); }
    static float sensitivity() { return State().sensitivity(); }
    static void SetSensitivity(float sensitivity) { State().SetSensitivity(sensitivity); }

    // --- the feed, for platform backends ---
    static void BeginFrame() { State().BeginFrame(); }
    static void FeedPointerDown(float x, float y, int button = 0) { State().PointerDown({x, y}, button); }
    static void FeedPointerMove(float x, float y) { State().PointerMove({x, y}); }
    static void FeedPointerUp(float x, float y, int button = 0) { State().PointerUp({x, y}, button); }

    static InputState& State();
    static void ResetForTests() { State().Reset(); }
};

}  // namespace engine
