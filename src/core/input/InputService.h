// The heroine's steering input. InputHandler is the persistent component that measures the
// primary pointer each frame (drag since the press, movement since the last frame, the pointer
// axes); InputService hands those values to the game as 2D vectors.
//
// The keyboard steers as a drag would: holding Left/Right (or A/D) or Space is a finger put down
// (she runs), and each frame Left/Right move that finger sideways by KeySteerPixelsPerSecond
// times the frame's unscaled seconds, so her track position is what the same drag would give.
// A held pointer wins over the keys; the keys take over once it is lifted.
#pragma once

#include "core/services/AllServices.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace game {

class InputHandler : public engine::Component {
public:
    static constexpr const char* XAxis = "Mouse X";
    static constexpr const char* YAxis = "Mouse Y";
    // How fast a held steering key drags, in screen pixels per second (6 pixels a 60 Hz frame:
    // about three quarters of a second from one side of the road to the other).
    static constexpr float KeySteerPixelsPerSecond = 360.f;

    // The pointer is held (read directly by the heroine's movement).
    static bool InputOn() { return _inputOn; }
    // The pointer axes this frame, x clamped to [-1, 1].
    static engine::Vector2 MouseDirection() { return _mouseDirection; }
    // Pointer movement since the press, and since the previous frame (pixels).
    engine::Vector2 Delta() const { return _delta; }
    engine::Vector2 Direction() const { return _direction; }

    void Awake() override;
    void Update() override;

    // Back to the released state (tests; the values are process-wide).
    static void ResetShared() {
        _mouseDirection = engine::Vector2(0.f);
        _inputOn = false;
    }

private:
    void Press(const engine::Vector3& position);
    void Measure(const engine::Vector3& position, engine::Vector2 axes);
    void Release();
    // The keyboard's drag, on frames the pointer is not held.
    void SteerByKeys();

    engine::Vector2 _delta{0.f};
    engine::Vector2 _direction{0.f};
    engine::Vector3 _startDeltaPos{0.f};
    engine::Vector3 _startDirectionPos{0.f};
    bool _keysSteering = false;
    float _keyPointerX = 0.f;  // the keyboard's finger, in pixels from where it was put down

    static inline engine::Vector2 _mouseDirection{0.f};
    static inline bool _inputOn = false;
};

class IInputService : public IService {
public:
    virtual engine::Vector2 MouseDirection() const = 0;
    virtual engine::Vector2 Direction() const = 0;
    virtual engine::Vector2 Delta() const = 0;
};

class InputService final : public IInputService {
public:
    explicit InputService(InputHandler* handler) : _inputHandler(handler) {}
    engine::Vector2 MouseDirection() const override { return InputHandler::MouseDirection(); }
    engine::Vector2 Direction() const override {
        return _inputHandler ? _inputHandler->Direction() : engine::Vector2(0.f);
    }
    engine::Vector2 Delta() const override { return _inputHandler ? _inputHandler->Delta() : engine::Vector2(0.f); }

private:
    engine::Ref<InputHandler> _inputHandler;
};

}  // namespace game
