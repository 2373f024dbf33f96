// InputHandler: the per-frame pointer measurement behind InputService.
#include "core/input/InputService.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "platform/object/World.h"
#include "platform/runtime/Time.h"

namespace game {

void InputHandler::Awake() { engine::DontDestroyOnLoad(&gameObject()); }

void InputHandler::Update() {
    using engine::Input;
    const bool held = Input::GetMouseButton(0);
    const bool released = Input::GetMouseButtonUp(0);
    // A finger lifted and put down again within one frame reads as both a release and a press:
    // held at the end of the frame, the release came first, so it is handled first and the press
    // counts as a hold. Not held, the press came first and the release ends it.
    const bool pressed = Input::GetMouseButtonDown(0);
    if (held || released || pressed) {
        if (_keysSteering) {
            _keysSteering = false;
            Release();
        }
        if (released && held) Release();
        if (pressed) Press(Input::mousePosition());
        if (held) Measure(Input::mousePosition(), {Input::GetAxis(XAxis), Input::GetAxis(YAxis)});
        if (released && !held) Release();
        return;
    }
    SteerByKeys();
}

void InputHandler::SteerByKeys() {
    using engine::Key;
    using engine::Keyboard;
    const bool left = Keyboard::GetKey(Key::Left) || Keyboard::GetKey(Key::A);
    const bool right = Keyboard::GetKey(Key::Right) || Keyboard::GetKey(Key::D);
    if (!left && !right && !Keyboard::GetKey(Key::Space)) {
        if (_keysSteering) Release();
        _keysSteering = false;
        return;
    }
    if (!_keysSteering) {
        // The finger goes down: like a press, this frame has no movement.
        _keysSteering = true;
        _keyPointerX = 0.f;
        Press(engine::Vector3(0.f));
        Measure(engine::Vector3(0.f), engine::Vector2(0.f));
        return;
    }
    const float side = (right ? 1.f : 0.f) - (left ? 1.f : 0.f);
    const float moved = side * KeySteerPixelsPerSecond * engine::Time::unscaledDeltaTime();
    _keyPointerX += moved;
    const float sensitivity = engine::Input::sensitivity();
    Measure(engine::Vector3(_keyPointerX, 0.f, 0.f), engine::Vector2(moved * sensitivity, 0.f));
}

void InputHandler::Press(const engine::Vector3& position) {
    _startDeltaPos = position;
    _startDirectionPos = _startDeltaPos;
    _mouseDirection = engine::Vector2(0.f);
    _inputOn = true;
}

void InputHandler::Measure(const engine::Vector3& position, engine::Vector2 axes) {
    _delta = engine::Vector2(position.x - _startDeltaPos.x, position.y - _startDeltaPos.y);
    _direction = engine::Vector2(position.x - _startDirectionPos.x, position.y - _startDirectionPos.y);
    _startDirectionPos = position;
    _mouseDirection = axes;
    _mouseDirection.x = std::clamp(_mouseDirection.x, -1.f, 1.f);
}

void InputHandler::Release() {
    _delta = engine::Vector2(0.f);
    _direction = engine::Vector2(0.f);
    _mouseDirection = engine::Vector2(0.f);
    _inputOn = false;
}

}  // namespace game
