// InputHandler: the per-frame pointer measurement behind InputService.
#include "core/input/InputService.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/object/World.h"

namespace game {

void InputHandler::Awake() { engine::DontDestroyOnLoad(&gameObject()); }

void InputHandler::Update() {
    using engine::Input;
    // The press frame also runs the held branch below. Both start points equal the pointer then,
    // so drag and movement begin at zero.
    if (Input::GetMouseButtonDown(0)) {
        _startDeltaPos = Input::mousePosition();
        _startDirectionPos = _startDeltaPos;
        _mouseDirection = engine::Vector2(0.f);
        _inputOn = true;
    }
    if (Input::GetMouseButton(0)) {
        const engine::Vector3 position = Input::mousePosition();
        _delta = engine::Vector2(position.x - _startDeltaPos.x, position.y - _startDeltaPos.y);
        _direction = engine::Vector2(position.x - _startDirectionPos.x, position.y - _startDirectionPos.y);
        // Moves along on each held frame while _startDeltaPos stays at the press. Pointer x values
        // of 100, 110 and 130 give deltas 0, 10, 30 and directions 0, 10, 20.
        _startDirectionPos = position;
        _mouseDirection = engine::Vector2(Input::GetAxis(XAxis), Input::GetAxis(YAxis));
        _mouseDirection.x = std::clamp(_mouseDirection.x, -1.f, 1.f);
    }
    // Comes last, so on the release frame these zeros win over the values measured above.
    if (Input::GetMouseButtonUp(0)) {
        _delta = engine::Vector2(0.f);
        _direction = engine::Vector2(0.f);
        _mouseDirection = engine::Vector2(0.f);
        _inputOn = false;
    }
}

}  // namespace game
