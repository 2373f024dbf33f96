// TrickZone: a stretch of road where a runner leaves the path for a trick (vault a wall, jump a
// gap, slide under a bar, swim a pool). The runner that touches its trigger calls Activate and
// hands the zone to its MoveHelper, which reads the type, the offset and the two end points.
#pragma once

#include "core/data/EnumNames.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"

namespace game {

enum class TrickType { Parkour = 0, Jump = 1, Slide = 2, SwimmingPool = 3 };

class TrickZone : public engine::Component {
public:
    TrickType type = TrickType::Parkour;
    // Parkour: y is the vault height; Jump and the swim's exit: y is the jump power; Slide: the
    // shift of the runner's collider centre while she slides.
    engine::Vector3 offset{0.f};
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> endPoint;
    engine::Ref<engine::BoxCollider> collider;
    engine::Ref<engine::GameObject> hint;

    // World positions of the two ends; the zone's own position when an end is not set.
    engine::Vector3 StartPoint() const;
    engine::Vector3 EndPoint() const;
    // End's local z minus start's local z (0 when an end is missing).
    float Distance() const;
    // A zone works once: its trigger goes off and the hint is hidden.
    void Activate();

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game

GAME_ENUM_NAMES(game::TrickType, GAME_ENUM_VALUE(Parkour), GAME_ENUM_VALUE(Jump), GAME_ENUM_VALUE(Slide),
                GAME_ENUM_VALUE(SwimmingPool));
