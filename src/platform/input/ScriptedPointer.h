// ScriptedPointer: a pointer played from a script of timed actions, for tests and autoplay.
// Frames count the pointer's own steps: frame 0 is the first Step. Schedule, then step once per
// frame after Input::BeginFrame():
//
//     ScriptedPointer p;
//     p.PressAt(2, {270, 300}).DragTo(3, 12, {400, 300}).ReleaseAt(12);
//     // each frame: Input::BeginFrame(); p.Step();
#pragma once

#include <cstdint>
#include <vector>

#include "platform/input/Input.h"

namespace engine {

class ScriptedPointer {
public:
    enum class ActionKind { Press, Move, Release };
    struct Action {
        int64_t frame = 0;
        ActionKind kind = ActionKind::Move;
        Vector2 position{0.f, 0.f};
    };

    // Actions on the same frame play in the order they were added. "The last position" below is
    // the position of the most recently added action (the origin before any).
    ScriptedPointer& PressAt(int64_t frame, Vector2 position);
    ScriptedPointer& MoveTo(int64_t frame, Vector2 position);
    // One move per frame from `fromFrame` to `toFrame` (inclusive), in a straight line from the
    // last position, reaching `position` on `toFrame`.
    ScriptedPointer& DragTo(int64_t fromFrame, int64_t toFrame, Vector2 position);
    // Releases at the last position.
    ScriptedPointer& ReleaseAt(int64_t frame);

    // Plays every action due by the current frame (late additions for past frames play now),
    // then moves to the next frame.
    void Step(InputState& input = Input::State());

    int64_t frame() const { return _frame; }
    // Every action has been played.
    bool done() const { return _next >= _actions.size(); }
    void Clear();

private:
    ScriptedPointer& Add(int64_t frame, ActionKind kind, Vector2 position);

    std::vector<Action> _actions;  // ordered by frame, then by addition
    size_t _next = 0;
    int64_t _frame = 0;
    Vector2 _lastPosition{0.f, 0.f};
};

}  // namespace engine
