// BonusRoad: the raised flying road beside the level. Its entrance trigger lets the heroine
// (after a rewarded ad) ride the flying pet along the road's own spline; MoveHelper takes her
// up, along and back down, and the game loop shifts the level forward by ShiftDistance.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/spline/Spline.h"

namespace game {

class BonusRoad : public engine::Component {
public:
    // Added to the road's own length so the level lands beyond where the ride came down.
    static constexpr float ShiftDistanceOffset = 20.f;

    engine::TemplateRef pegasPrefab;
    engine::Ref<engine::Spline> spline;
    engine::Ref<engine::BoxCollider> collider;
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> endPoint;

    engine::Spline* Spline() const { return spline.Get(); }
    // The pet made by Activate; null before it (or once it is gone).
    engine::GameObject* Pegas() const { return _pegas.Get(); }
    // World positions of the two ends; the road's own position when an end is not set.
    engine::Vector3 StartPoint() const;
    engine::Vector3 EndPoint() const;
    // End's world z minus start's world z plus ShiftDistanceOffset.
    float ShiftDistance() const;

    // Works once: the entrance trigger goes off and the pet is made under the road.
    void Activate();
    // Detaches the road from its parent so it stays where it is while the level is shifted.
    void ShiftStay();

    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::GameObject> _pegas;
};

}  // namespace game
