// InputHandler: the per-frame pointer measurement behind InputService.
#include "core/input/InputService.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/object/World.h"

namespace game {

void InputHandler::Awake() { engine::DontDestroyOnLoad(&gameObject()); }

void InputHandler::Update() {
    using engine::Input;
    const bool held = Input::GetMouseButton(0);
    const bool released = Input::GetMouseButtonUp(0);
    // A finger lifted and put down again within one frame reads as both a release and a press:
    // held at the end of the frame, the release came first, so it is handled first and the press
    // counts as a hold. Not held, the press came first and the release ends it.
    if (released && held) Release();
    if (Input::GetMouseButtonDown(0)) Press();
    if (held) Measure();
    if (released && !held) Release();
}

void InputHandler::Press() {
    _startDeltaPos = engine::Input::mousePosition();
    _startDirectionPos = _startDeltaPos;
    _mouseDirection = engine::Vector2(0.f);
    _inputOn = true;
}

void InputHandler::Measure() {
    using engine::Input;
    const engine::Vector3 position = Input::mousePosition();
    _delta = engine::Vector2(position.x - _startDeltaPos.x, position.y - _startDeltaPos.y);
    _direction = engine::Vector2(position.x - _startDirectionPos.x, position.y - _startDirectionPos.y);
    _startDirectionPos = position;
    _mouseDirection = engine::Vector2(Input::GetAxis(XAxis), Input::GetAxis(YAxis));
    _mouseDirection.x = std::clamp(_mouseDirection.x, -1.f, 1.f);
}

void InputHandler::Release() {
    _delta = engine::Vector2(0.f);
    _direction = engine::Vector2(0.f);
    _mouseDirection = engine::Vector2(0.f);
    _inputOn = false;
}

}  // namespace game
