// ScriptedPointer: keeping the script in frame order and playing it.
#include "platform/input/ScriptedPointer.h"

#include <algorithm>

namespace engine {

// Keeps a script of pointer actions as one list: entries before _next have played, the rest wait
// in frame order. Scheduling calls insert into the waiting part, and Step feeds what is due into
// an InputState, then advances the frame. _lastPosition follows the order of scheduling, not of
// playing, so drags and releases depend on the order in which the calls are made.
ScriptedPointer& ScriptedPointer::Add(int64_t frame, ActionKind kind, Vector2 position) {
    // After every action of the same frame, and never before what has already played.
    auto at = std::upper_bound(_actions.begin() + static_cast<std::ptrdiff_t>(_next), _actions.end(), frame,
                               [](int64_t f, const Action& a) { return f < a.frame; });
    _actions.insert(at, Action{frame, kind, position});
    _lastPosition = position;
    return *this;
}

ScriptedPointer& ScriptedPointer::PressAt(int64_t frame, Vector2 position) {
    return Add(frame, ActionKind::Press, position);
}

ScriptedPointer& ScriptedPointer::MoveTo(int64_t frame, Vector2 position) {
    return Add(frame, ActionKind::Move, position);
}

ScriptedPointer& ScriptedPointer::DragTo(int64_t fromFrame, int64_t toFrame, Vector2 position) {
    if (toFrame <= fromFrame) return Add(toFrame, ActionKind::Move, position);
    // Copied first because each Add below overwrites _lastPosition.
    const Vector2 from = _lastPosition;
    // The first frame already moves: from x 270 to 400 over frames 3 to 12 there are 10 steps of
    // 13, so frame 3 reaches 283.
    const float steps = static_cast<float>(toFrame - fromFrame + 1);
    for (int64_t f = fromFrame; f <= toFrame; ++f) {
        const float t = static_cast<float>(f - fromFrame + 1) / steps;
        Add(f, ActionKind::Move, f == toFrame ? position : from + (position - from) * t);
    }
    return *this;
}

ScriptedPointer& ScriptedPointer::ReleaseAt(int64_t frame) { return Add(frame, ActionKind::Release, _lastPosition); }

void ScriptedPointer::Step(InputState& input) {
    while (_next < _actions.size() && _actions[_next].frame <= _frame) {
        const Action& a = _actions[_next++];
        switch (a.kind) {
            case ActionKind::Press: input.PointerDown(a.position); break;
            case ActionKind::Move: input.PointerMove(a.position); break;
            case ActionKind::Release: input.PointerUp(a.position); break;
        }
    }
    // A long autoplay schedules as it goes; played actions need not pile up.
    if (_next == _actions.size()) {
        // _frame and _lastPosition stay, so later scheduling carries on from here.
        _actions.clear();
        _next = 0;
    }
    ++_frame;
}

void ScriptedPointer::Clear() {
    _actions.clear();
    _next = 0;
    _frame = 0;
    _lastPosition = {0.f, 0.f};
}

}  // namespace engine
