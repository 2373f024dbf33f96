// What the builder needs from a customization gate: the ICustomizer every gate implements, and
// the three kind interfaces (cloth-giving, body, aspect) the builder dispatches on. The gate
// components themselves live with the gates.
#pragma once

#include "core/data/AppearanceTypes.h"
#include "core/data/GameEnums.h"
#include "platform/math/Math.h"
#include "platform/runtime/Event.h"

namespace engine {
class Transform;
}

namespace game {

class ICustomizer {
public:
    virtual ~ICustomizer() = default;

    // Raised when the gate is ready for the runner to be customized (a 3D cloth has landed).
    engine::Event<> OnCollectReady;
    // Raised when the gate was taken.
    engine::Event<ICustomizer&> OnSelect;

    virtual ActionType Action() const = 0;
    virtual void SetAction(ActionType action) = 0;
    virtual bool Right() const = 0;
    virtual void SetRight(bool right) = 0;
    // Customize on contact rather than on OnCollectReady.
    virtual bool ImmediatelyCustomize() const = 0;
    // The runner blinks its right or wrong colour when customized.
    virtual bool TriggerBlick() const = 0;
    virtual FxEnum CollectFX() const = 0;
    // Where the collect effect is spawned; (0, 0, 0) lets the builder use its own point.
    virtual engine::Vector3 FXPoint() const = 0;
    // The gate was run into by the entity whose model is `collector`.
    virtual void Select(engine::Transform* collector) = 0;
    // Removes the gate from play.
    virtual void Destroy() = 0;
};

class IClothCustomizer {
public:
    virtual ~IClothCustomizer() = default;
    virtual OutfitType GetOutfitType() const = 0;
    virtual ClothCategory GetClothCategory() const = 0;
    virtual int IndexInCategory() const = 0;
};

class IBodyCustomizer {
public:
    virtual ~IBodyCustomizer() = default;
    virtual BodyPart BodyPartType() const = 0;
    virtual void SetBodyPartType(BodyPart part) = 0;
    virtual float Value() const = 0;
    virtual SkinColorType ColorType() const = 0;
    virtual void SetColorType(SkinColorType type) = 0;
    virtual SexType GetSexType() const = 0;
};

class IAspectCustomizer {
public:
    virtual ~IAspectCustomizer() = default;
    virtual AspectType GetAspectType() const = 0;
};

}  // namespace game
