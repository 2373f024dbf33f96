// RaycastHelper: turns a tap on the world into the collider it hit. Each frame a fresh press
// that is not over the UI casts a ray from the main camera through the pointer, up to 100 units,
// against `resultLayer`, and raises OnClickHit with the collider hit.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Event.h"

namespace engine {
class Camera;
}

namespace game {

class RaycastHelper : public engine::Component {
public:
    static constexpr float kMaxDistance = 100.f;

    // Raised for every hit of any RaycastHelper.
    static inline engine::Event<engine::Collider&> OnClickHit;

    engine::LayerMaskBits resultLayer = engine::Physics::DefaultRaycastLayers;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> _camera;
};

}  // namespace game
