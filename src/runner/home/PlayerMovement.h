// PlayerMovement (home): the heroine's free walk through the house, steered by the on-screen
// joystick. Each physics step the stick's reading sets her body's velocity on the floor, she
// turns smoothly towards where she walks, and her walk plays exactly while the stick is off
// centre. Releasing the stick stops her and leaves her facing the way she went. A step that
// would leave the open rooms' floors is not taken along that axis, so she slides along walls
// and cannot walk into a locked room.
#pragma once

#include <functional>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace engine {
class Rigidbody;
}

namespace game {
class EntityAnimator;
}

namespace game::homebuild {

class PlayerMovement final : public engine::Component {
public:
    // Velocity per unit of stick, per second of step: full stick at a 0.02 s step and the
    // default speed of 10 walks 2 units a second.
    static constexpr float SpeedScale = 10.f;
    static constexpr float ZeroSquared = 1e-10f;

    engine::Ref<EntityAnimator> animator;
    float moveSpeed = 10.f;
    float rotationSpeed = 10.f;
    engine::Ref<engine::GameObject> rotateTarget;  // unset: the heroine's own object
    engine::Ref<engine::Rigidbody> rb;             // unset: the body on her own object

    // Where she may stand (the house's open floors); unset: anywhere.
    void SetWalkable(std::function<bool(const engine::Vector3&)> walkable) { _walkable = std::move(walkable); }
    // Reads this instead of the shared joystick (tests, the autoplayer's own stick).
    void SetDirectionSource(std::function<engine::Vector2()> source) { _directionSource = std::move(source); }
    void SetEnabled(bool on) { _isEnabled = on; }

    bool Walking() const { return _walking; }

    void Awake() override;
    void FixedUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Vector2 ReadDirection() const;

    bool _isEnabled = true;
    bool _walking = false;
    std::function<bool(const engine::Vector3&)> _walkable;
    std::function<engine::Vector2()> _directionSource;
};

}  // namespace game::homebuild
