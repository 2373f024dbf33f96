// The heroine's steering input. InputHandler is the persistent component that will read the
// pointer each frame; InputService hands its values to the game as 2D vectors.
#pragma once

#include "core/services/AllServices.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace game {

class InputHandler : public engine::Component {
public:
    // Pointer reading arrives with the engine's input service; until then the values stay zero.
    engine::Vector2 mouseDirection{0.f};
    engine::Vector2 direction{0.f};
    engine::Vector2 delta{0.f};

    void Awake() override;
};

class IInputService : public IService {
public:
    virtual engine::Vector2 MouseDirection() const = 0;
    virtual engine::Vector2 Direction() const = 0;
    virtual engine::Vector2 Delta() const = 0;
};

class InputService final : public IInputService {
public:
    explicit InputService(InputHandler* handler) : _handler(handler) {}
    engine::Vector2 MouseDirection() const override { return _handler ? _handler->mouseDirection : engine::Vector2(0.f); }
    engine::Vector2 Direction() const override { return _handler ? _handler->direction : engine::Vector2(0.f); }
    engine::Vector2 Delta() const override { return _handler ? _handler->delta : engine::Vector2(0.f); }

private:
    engine::Ref<InputHandler> _handler;
};

}  // namespace game
