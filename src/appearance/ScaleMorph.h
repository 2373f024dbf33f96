// ScaleMorph: grows, shrinks or moves the bones of body parts with short tweens on behalf of
// gates, and keeps the feet on the ground when the legs change. ScaleStructure is one part.
#pragma once

#include <vector>

#include "core/data/AppearanceTypes.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine

namespace game {

enum class ScaleType { Scale = 0, Positionate = 1 };

struct ScaleStructure {
    BodyPart part = BodyPart::Unset;
    // Changed together.
    std::vector<engine::Ref<engine::Transform>> bones;
    // How much each axis responds; 0 means the axis never changes.
    engine::Vector3 scaleFactor{1.f};
    ScaleType scaleType = ScaleType::Scale;
    // The first bone's local position at start (for Positionate).
    engine::Vector3 startPosition{0.f};
    // (-1, -1, -1): no limit.
    engine::Vector3 maxScale{-1.f};

    void Fields(engine::FieldVisitor& v);
};

class ScaleMorph : public engine::Component {
public:
    enum class Rule { Add, Multiply };

    // Raised when a bone's tween completes.
    engine::Event<engine::Transform*, BodyPart, float> OnScale;

    engine::Ref<engine::Transform> model;
    engine::Ref<engine::BoxCollider> mainCollider;
    engine::Ref<engine::Transform> groundMarker;
    std::vector<ScaleStructure> bodyParts;

    // Adds value / convertTo times the part's factor.
    void Add(BodyPart part, float value, float convertTo);
    // Multiplies by value times the factor; a negative value divides by its magnitude.
    void Multiply(BodyPart part, float value);
    void DoMorph(BodyPart part, float value, Rule rule);
    // Multiplies at once, without a tween: how a level's body setup shapes a runner before the
    // run. Only scaled parts take it (a moved part's rest position is taken when it starts).
    void MultiplyAtOnce(BodyPart part, float value);
    void AddToMorph(engine::Transform* bone, const engine::Vector3& scaleFactor, ScaleType scaleType,
                    const engine::Vector3& max, BodyPart part);
    bool IsRegularScale(BodyPart part) const;

    // The value a bone would be tweened to under `rule` (before the limit check).
    static engine::Vector3 Target(const engine::Vector3& current, float value, const engine::Vector3& factor,
                                  Rule rule);

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    const ScaleStructure* Find(BodyPart part) const;
    void AdjustLegs(const engine::Vector3& previous, const engine::Vector3& now);

    // How far the model rises per unit of leg scale: on a rig, its height from the leg joint
    // down to the ankle, so the feet keep their height over the road.
    float _adjustFactor = 0.75f;
    float _tweenDuration = 0.5f;
};

}  // namespace game

GAME_ENUM_NAMES(game::ScaleType, GAME_ENUM_VALUE(Scale), GAME_ENUM_VALUE(Positionate));
