// Rigidbody: marks an object (and the colliders on it and below it) as a moving body, so its
// colliders get contacts with everything else. Kinematic bodies (the default: the game moves
// everything by transform) are only observed; a non-kinematic body is moved by the physics each
// fixed step by its velocity (and gravity when useGravity), without any collision response.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/object/Component.h"

namespace engine {

class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    bool isKinematic = true;
    bool useGravity = false;
    // Units per second; applied to non-kinematic bodies only.
    Vector3 velocity{0.f};

    // Moves the body to `position` now (world space); the move is swept like any other.
    void MovePosition(const Vector3& position);

    // Every enabled body on an active object.
    static const std::vector<Rigidbody*>& All();
    // Changes whenever a body is enabled or disabled; colliders re-resolve their body on change.
    static uint64_t Generation();

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unregister();
    int32_t _registryIndex = -1;
};

}  // namespace engine
