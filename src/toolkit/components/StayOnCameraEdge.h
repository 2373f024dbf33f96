// StayOnCameraEdge: puts its object on a point of the screen's edge when it is made:
// `screenEdgePosition` in viewport units (0..1 across and up) at the object's own local depth in
// front of the main camera; the object keeps its world depth.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace engine {
class Camera;
}

namespace game {

class StayOnCameraEdge : public engine::Component {
public:
    engine::Vector2 screenEdgePosition{0.5f, 0.f};

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Camera* _mainCamera = nullptr;
};

}  // namespace game
