// Customizer: the base of every customization gate on the road. It holds what all gates share
// (action, right or wrong, when the runner is customized, the collect effect) and answers the
// builder through ICustomizer; the kinds (cloth, body, aspect, 3D cloth) derive from it.
#pragma once

#include <string>

#include "appearance/ICustomizer.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Customizer : public engine::Component, public ICustomizer {
public:
    // What a wall shows: a right gate is green, a wrong one red; gates keep the wall's alpha.
    static constexpr engine::Color RightWallColor{0.35f, 0.86f, 0.45f, 0.8f};
    static constexpr engine::Color WrongWallColor{0.95f, 0.32f, 0.32f, 0.8f};

    ActionType actionType = ActionType::Unset;
    bool right = false;
    bool immediatelyCustomize = true;
    bool deactivateOnSelect = true;
    FxEnum collectFX = FxEnum::None;
    engine::Ref<engine::Transform> fXPoint;
    // A twinkle that plays around the gate while it is right; a wrong gate hides it. Optional.
    engine::Ref<engine::ParticleSystem> sparkles;

    ActionType Action() const override { return actionType; }
    void SetAction(ActionType action) override { actionType = action; }
    bool Right() const override { return right; }
    void SetRight(bool value) override { right = value; }
    bool ImmediatelyCustomize() const override { return immediatelyCustomize; }
    bool TriggerBlick() const override { return true; }
    FxEnum CollectFX() const override { return collectFX; }
    // The effect point's world position, or (0, 0, 0) when unset.
    engine::Vector3 FXPoint() const override;
    // Hides the gate when `deactivateOnSelect`, then raises OnSelect.
    void Select(engine::Transform* collector) override;
    // Hides the gate (road elements that break gates call it).
    void Destroy() final;

    void Fields(engine::FieldVisitor& v) override;

    // Shows `sprite` on `renderer` tinted `tint`. An empty name keeps the renderer's texture; a
    // built-in render texture ("White", "Circle", ...) is used by name; anything else is a gate
    // icon (GateIcons) or a UI sprite ("Heart", "RoundedRect/48").
    static void ShowSprite(engine::SpriteRenderer* renderer, const std::string& sprite, const engine::Color& tint);
    // The wall colour for `right`, keeping the wall's own alpha.
    static void PaintWall(engine::SpriteRenderer* wall, bool right);

protected:
    // Raises OnCollectReady: the builder customizes now unless it did on contact.
    virtual void ReadyToCollect();
    // Shows the sparkles on a right gate and hides them on a wrong one; the kinds call it when
    // their start has settled `right`.
    void ShowSparkles();
};

}  // namespace game
