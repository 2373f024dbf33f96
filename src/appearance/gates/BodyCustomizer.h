// BodyCustomizer: a gate that changes the body: skin colour, a body part's size (x2, +0.5) or an
// added body part (head, torso). Its rule for right and wrong overrides what was authored for
// adding and removing gates; its wall, icon and value text show the result.
#pragma once

#include <string>

#include "appearance/gates/Customizer.h"

namespace engine {
class Renderer;
class SpriteRenderer;
class TextRenderer3D;
}  // namespace engine

namespace game {

class BodyCustomizer : public Customizer, public IBodyCustomizer {
public:
    BodyPart bodyPart = BodyPart::Unset;
    SkinColorType color = SkinColorType::Unset;
    float value = 0.f;
    SexType sexType = SexType::Woman;
    bool autoSetup = true;
    engine::Ref<engine::TextRenderer3D> valueText;
    engine::Ref<engine::SpriteRenderer> icon;
    engine::Ref<engine::SpriteRenderer> wall;
    engine::Ref<engine::Renderer> renderer;  // for gates drawn as a coloured model

    BodyPart BodyPartType() const override { return bodyPart; }
    void SetBodyPartType(BodyPart part) override { bodyPart = part; }
    float Value() const override { return value; }
    SkinColorType ColorType() const override { return color; }
    void SetColorType(SkinColorType type) override { color = type; }
    SexType GetSexType() const override { return sexType; }
    bool IsValueType() const { return actionType == ActionType::Add || actionType == ActionType::Multiply; }

    using Customizer::SetRight;
    // The rule over the authored `right`: a removing gate is wrong; an adding gate is right only
    // when it adds to no body part (the pet's egg) and adds a positive amount.
    void SetRight();
    static bool RightByRule(ActionType action, BodyPart part, float value, bool authored);

    // SetRight, then the wall by `right` and, for a colour gate set up automatically, the icon
    // tinted `tint`. Empty sprite names keep the wall's own texture.
    void InitializeColor(const std::string& rightGateBG, const std::string& wrongGateBG, const engine::Color& tint);
    // SetRight, then the wall, the icon (`iconSprite` when given) tinted white or red, and for
    // adding and multiplying gates the value text ("x2", "÷2", "+0.5").
    void InitializeScale(const std::string& rightGateBG, const std::string& wrongGateBG, const std::string& iconSprite);
    // White for right, red for wrong.
    engine::Color GetIconColor() const;
    // The sign and the value's magnitude in its shortest form: "x" "2", "÷" "2", "+" "0.5".
    static std::string ValueLabel(ActionType action, float value);

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
