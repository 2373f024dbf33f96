// ClothProvider: the clothes an entity wears, at most one per category. Putting a cloth on
// instantiates its model, binds it to the entity's skeleton, takes off what it replaces (a
// costume replaces top and bottom), and shows or hides the default pieces and the legs to fit.
#pragma once

#include <utility>
#include <vector>

#include "appearance/BuilderInterfaces.h"
#include "appearance/OutfitsStorage.h"
#include "appearance/clothes/SkinItem.h"
#include "platform/assets/Resources.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/Renderer.h"

namespace game {

// The entity's own pieces for one category, shown while nothing covers it; they take the skin
// colour.
struct DefaultClothes {
    ClothCategory category = ClothCategory::Unset;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    void Fields(engine::FieldVisitor& v) {
        v.Field("category", category);
        v.Field("renderers", renderers);
    }
};

// One worn cloth: the outfit it came from, its model and its index within its category.
struct CurrentCloth {
    OutfitType type = OutfitType::Unset;
    engine::Ref<ClothSkinItem> item;
    int index = 0;
    std::vector<engine::Renderer*> GetRenderers() const;
};

class ClothProvider : public engine::Component, public IClothProvider {
public:
    using Worn = std::pair<ClothCategory, CurrentCloth>;

    // Where cloth records are looked up; empty: the runner storage of the static data service.
    engine::AssetRef<OutfitsStorage> outfitsStorage;
    // Keep the clothes' secondary-motion components.
    bool enablePhysics = false;
    std::vector<DefaultClothes> defaultClothes;
    // The skeleton root (hips) clothes bind to.
    engine::Ref<engine::Transform> root;
    // Where cloth models are instantiated; this object when unset.
    engine::Ref<engine::Transform> skinsHolder;
    // The legs; entry 0 is the bare feet.
    std::vector<engine::Ref<engine::GameObject>> legsRenderers;

    void Initialize(IPartsAddMorph* partsAddMorph, ColorMorph* colorMorph) override;
    // Puts on every cloth of the outfit's set, in list order.
    void ChangeFullOutfit(OutfitType outfitType);
    // For a category that does not already hold `type`: looks the cloth up and puts it on, and
    // `changed` is true even when the storage has no such cloth. Otherwise `changed` is false.
    void ChangeCloth(ClothCategory category, OutfitType type, int indexInCategory, bool& changed) override;
    // Puts `clothData` on when it is given and has a category.
    void ChangeCloth(const ClothItemData* clothData, OutfitType type);
    void RemoveCloth(ClothCategory category, bool& changed) { RemoveCurrentCloth(category, changed); }
    // Takes off what `category` replaces; `changed` when something came off. Unset takes off
    // nothing.
    void RemoveCurrentCloth(ClothCategory category, bool& changed) override;
    void UpdateCloth(const ClothItemData& itemData, OutfitType type, int index) override;
    bool HasCloth(ClothCategory category, OutfitType type) const override;
    // Puts each worn cloth's upgrade material into its renderers' slots and marks the outfit
    // upgraded (even when no cloth has an upgrade material).
    void UpgradeOutfit() override;
    bool WasUpgraded() const override { return _wasUpgraded; }
    std::vector<engine::Renderer*> WornClothRenderers() const override;
    void CheckBodyToggle() override;

    // The worn clothes, in the order their categories were first put on.
    const std::vector<Worn>& CurrentClothes() const { return _currentClothes; }
    const CurrentCloth* WornCloth(ClothCategory category) const;
    bool HasLegs() const { return _hasLegs; }

    // The storage lookups use (see outfitsStorage); null when there is none.
    const OutfitsStorage* Storage() const;
    // The cloth of `type`'s set; null, with a warning, when the storage, the set or the cloth
    // is missing.
    const ClothItemData* GetEntityCloth(OutfitType type, ClothCategory category, int indexInCategory) const;

    void Fields(engine::FieldVisitor& v) override;

protected:
    CurrentCloth* Find(ClothCategory category);
    // Forgets what is worn without taking it off: the models stay where they were put.
    void ForgetWorn() { _currentClothes.clear(); }

private:
    void CheckLegs(ClothCategory category, OutfitType type);
    void CheckFeet(OutfitType type);
    void CheckDefaultClothes();
    void Drop(ClothCategory category);

    std::vector<Worn> _currentClothes;
    engine::Ref<IPartsAddMorph> _partsAddMorph;
    engine::Ref<ColorMorph> _colorMorph;
    bool _hasLegs = true;
    bool _wasUpgraded = false;
};

}  // namespace game
