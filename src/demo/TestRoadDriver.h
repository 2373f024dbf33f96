// TestRoadDriver: runs the test road scene on its own, before levels are built: it sets up the
// pointer input, gives the road strips their meshes, starts the heroine's and the rival's
// movements on their roads, and keeps the camera behind the heroine.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/spline/Spline.h"
#include "runner/OpponentMovement.h"
#include "runner/PlayerMovement.h"

namespace game {

class TestRoadDriver final : public engine::Component {
public:
    engine::Ref<PlayerMovement> player;
    engine::Ref<engine::Spline> playerRoad;
    engine::Ref<OpponentMovement> rival;
    engine::Ref<engine::Spline> rivalRoad;
    engine::Ref<engine::Transform> cameraRig;      // moved behind the heroine; empty: no follow
    engine::Vector3 cameraOffset{0.f, 5.f, -8.f};  // in the heroine's frame
    float cameraSharpness = 6.f;                   // higher follows more tightly
    float lookAhead = 6.f;                         // the camera looks this far ahead of her

    void Start() override;
    void LateUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void EnsureInput();
    void PlaceCamera(float blend);
};

}  // namespace game
