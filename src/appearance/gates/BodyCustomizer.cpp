/*
 * Decides whether a body gate is right or wrong and paints it to match. Awake settles `right`
 * early; Start settles it again, colours the model and, with autoSetup, calls InitializeColor or
 * InitializeScale with empty sprite names. Both can also be called directly with real sprites, and
 * each runs SetRight first because the wall and the scale gate's icon read `right`.
 */
#include "appearance/gates/BodyCustomizer.h"

#include "platform/object/GameObject.h"

#include <cmath>
#include <cstdio>

#include "appearance/CustomizersData.h"
#include "appearance/SkinColorsData.h"
#include "core/data/IStaticDataService.h"
#include "core/services/AllServices.h"
#include "core/utils/MathHelper.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer3D.h"

namespace game {

using namespace engine;

void BodyCustomizer::Fields(FieldVisitor& v) {
    Customizer::Fields(v);
    v.Field("bodyPart", bodyPart);
    v.Field("color", color);
    v.Field("value", value);
    v.Field("sexType", sexType);
    v.Field("autoSetup", autoSetup);
    v.Field("valueText", valueText);
    v.Field("icon", icon);
    v.Field("wall", wall);
    v.Field("renderer", renderer);
}

// Adding 0.5 to Unset is right, while adding 0 or -0.5 to it, or 0.5 to the Torso, is wrong.
// Multiply and Color gates keep the authored answer.
bool BodyCustomizer::RightByRule(ActionType action, BodyPart part, float amount, bool authored) {
    if (action == ActionType::Remove) return false;
    if (action == ActionType::Add) return part == BodyPart::Unset && amount > 0.f;
    return authored;
}

// Repeating this changes nothing while the other fields stay the same: the rule either ignores the
// old `right` or returns it.
void BodyCustomizer::SetRight() { right = RightByRule(actionType, bodyPart, value, right); }

Color BodyCustomizer::GetIconColor() const {
    return right ? CustomizersData::RightIconColor : CustomizersData::WrongIconColor;
}

// The number loses its sign because the symbol already carries it: Multiply with -2 gives "÷2". %g
// drops trailing zeros and keeps six significant digits.
std::string BodyCustomizer::ValueLabel(ActionType action, float amount) {
    char number[32];
    std::snprintf(number, sizeof number, "%g", static_cast<double>(std::fabs(amount)));
    return MathHelper::GetSignSymbol(action, amount) + number;
}

void BodyCustomizer::InitializeColor(const std::string& rightGateBG, const std::string& wrongGateBG,
                                     const Color& tint) {
    SetRight();
    if (SpriteRenderer* w = wall.Get()) {
        ShowSprite(w, right ? rightGateBG : wrongGateBG, w->color);
        PaintWall(w, right);
    }
    if (autoSetup && actionType == ActionType::Color && icon) icon->color = tint;
}

void BodyCustomizer::InitializeScale(const std::string& rightGateBG, const std::string& wrongGateBG,
                                     const std::string& iconSprite) {
    SetRight();
    if (SpriteRenderer* w = wall.Get()) {
        ShowSprite(w, right ? rightGateBG : wrongGateBG, w->color);
        PaintWall(w, right);
    }
    if (SpriteRenderer* i = icon.Get()) ShowSprite(i, iconSprite, GetIconColor());
    if (TextRenderer3D* text = valueText.Get(); text && IsValueType()) text->SetText(ValueLabel(actionType, value));
}

void BodyCustomizer::Awake() {
    // Before anyone reads the gate (the rival plans her path as the level is built).
    SetRight();
}

void BodyCustomizer::Start() {
    SetRight();
    ShowSparkles();
    if (Renderer* model = renderer.Get()) {
        // An own copy, so that one gate's colour does not paint every gate sharing the material.
        if (MaterialPtr m = model->material()) m->color = right ? Color(1, 1, 1, 1) : Color(1, 0, 0, 1);
    }
    // Sparkles and the model's colour above apply to every gate; the wall, icon and text below are
    // left alone without autoSetup.
    if (!autoSetup) return;
    if (actionType == ActionType::Color) {
        // The right-or-wrong colour stays as the tint when there is no static data service or no
        // skin colour data.
        Color tint = GetIconColor();
        const auto* data = AllServices::Container().Single<IStaticDataService>();
        if (const SkinColorsData* colors = data ? data->ForSkinColors() : nullptr) tint = colors->GetIconColor(color);
        InitializeColor({}, {}, tint);
    } else {
        InitializeScale({}, {}, {});
    }
}

}  // namespace game
