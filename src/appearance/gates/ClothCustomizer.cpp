/*
 * Sets up a cloth gate's look when it starts: the wall takes its right or wrong colour, the icon
 * its picture and tint, and the label the localised category. Start drives this, handing the
 * serialized icon fields to Initialize and using CategoryLabel as the text for a missing
 * translation. Changing right, clothCategory or actionType afterwards redraws nothing by itself.
 */
#include "appearance/gates/ClothCustomizer.h"

#include "platform/object/GameObject.h"

#include <cctype>

#include "core/utils/MathHelper.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer3D.h"
#include "platform/text/StringTable.h"

namespace game {

using namespace engine;

void ClothCustomizer::Fields(FieldVisitor& v) {
    Customizer::Fields(v);
    v.Field("outfitType", outfitType);
    v.Field("clothCategory", clothCategory);
    v.Field("indexInCategory", indexInCategory);
    v.Field("autoSetup", autoSetup);
    v.Field("icon", icon);
    v.Field("wall", wall);
    v.Field("iconSprite", iconSprite);
    v.Field("iconColor", iconColor);
    v.Field("label", label);
}

void ClothCustomizer::Initialize(const std::string& rightGateBG, const std::string& wrongGateBG,
                                 const std::string& iconName, const Color& tint) {
    if (SpriteRenderer* w = wall.Get()) {
        // The wall's own colour goes in as the tint, so its alpha is still there for PaintWall to
        // read next.
        ShowSprite(w, right ? rightGateBG : wrongGateBG, w->color);
        PaintWall(w, right);
    }
    if (autoSetup && icon) ShowSprite(icon.Get(), iconName, tint);
}

std::string ClothCustomizer::CategoryLabel(ClothCategory category) {
    const EnumInfo* info = EnumInfoOf<ClothCategory>();
    const char* name = info ? info->NameOf(static_cast<int64_t>(category)) : nullptr;
    // Unset and values without a name both give an empty label.
    if (!name || category == ClothCategory::Unset) return {};
    std::string words = StringHelper::SplitInWords(name);
    while (!words.empty() && words.back() == ' ') words.pop_back();
    // toupper is undefined for a negative char, hence the step through unsigned char.
    for (char& c : words) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return words;
}

void ClothCustomizer::Start() {
    ShowSparkles();
    // Empty background names keep the wall's texture; only its colour follows right.
    Initialize({}, {}, iconSprite, iconColor);
    if (TextRenderer3D* text = label.Get()) {
        const EnumInfo* info = EnumInfoOf<ClothCategory>();
        const char* name = info ? info->NameOf(static_cast<int64_t>(clothCategory)) : nullptr;
        const std::string category =
            name ? engine::LocalizeOr(std::string("Cloth.") + name, CategoryLabel(clothCategory)) : std::string();
        text->SetText(actionType == ActionType::Remove ? engine::LocalizeFormat("Gate.Cut", {category}) : category);
    }
}

}  // namespace game
