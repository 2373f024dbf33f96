// ClothCustomizer: a flat gate that dresses the runner in one cloth (or, as scissors, takes the
// worn one off). It shows the cloth's icon in the cloth's colour on a right or wrong wall and
// names the category underneath.
#pragma once

#include <string>

#include "appearance/gates/Customizer.h"

namespace engine {
class SpriteRenderer;
class TextRenderer3D;
}  // namespace engine

namespace game {

class ClothCustomizer : public Customizer, public IClothCustomizer {
public:
    OutfitType outfitType = OutfitType::Unset;
    ClothCategory clothCategory = ClothCategory::Unset;
    int indexInCategory = 0;
    bool autoSetup = true;
    engine::Ref<engine::SpriteRenderer> icon;
    engine::Ref<engine::SpriteRenderer> wall;
    // What the icon shows when set up automatically: normally the cloth record's icon and colour.
    std::string iconSprite;
    engine::Color iconColor{1, 1, 1, 1};
    engine::Ref<engine::TextRenderer3D> label;

    OutfitType GetOutfitType() const override { return outfitType; }
    ClothCategory GetClothCategory() const override { return clothCategory; }
    int IndexInCategory() const override { return indexInCategory; }
    void SetOutfitType(OutfitType type) { outfitType = type; }
    void SetClothCategory(ClothCategory category) { clothCategory = category; }
    void SetIndexInCategory(int index) { indexInCategory = index; }

    // The wall by `right` (empty names keep its texture) and, when `autoSetup`, the icon.
    void Initialize(const std::string& rightGateBG, const std::string& wrongGateBG, const std::string& iconName,
                    const engine::Color& tint);
    // The category as the label shows it ("TOP", "HEAD ACCESSORY").
    static std::string CategoryLabel(ClothCategory category);

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
