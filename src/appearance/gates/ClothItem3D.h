// ClothItem3D: a cloth standing on the road as a 3D model. Taken, it flies onto the runner in a
// half-second jump and customizes her when it lands; a cloth that cannot be found hides the item.
#pragma once

#include "appearance/OutfitsStorage.h"
#include "appearance/gates/Customizer.h"
#include "core/data/LevelsStorage.h"

namespace engine {
class Collider;
}

namespace game {

class ClothItem3D : public Customizer, public IClothCustomizer {
public:
    static constexpr float JumpDuration = 0.5f;
    static constexpr float JumpPower = 3.f;
    // Where the model lands, in the runner's model space.
    static constexpr engine::Vector3 LandingPoint{0.f, 1.f, -1.f};

    OutfitType outfitType = OutfitType::Unset;
    ClothCategory clothCategory = ClothCategory::Unset;
    int indexInCategory = 0;
    engine::Ref<engine::Transform> holder;
    engine::Ref<engine::Collider> collider;
    // Empty: the static data's storage for the level's type.
    engine::AssetRef<OutfitsStorage> outfitsStorage;

    OutfitType GetOutfitType() const override { return outfitType; }
    ClothCategory GetClothCategory() const override { return clothCategory; }
    int IndexInCategory() const override { return indexInCategory; }
    bool TriggerBlick() const override { return false; }

    const OutfitsStorage* Storage() const;
    void SetStorage(const engine::AssetRef<OutfitsStorage>& storage) { outfitsStorage = storage; }
    // The level the item looks its cloth up for (the scene's level when started in one).
    void SetLevelMeta(const LevelMetaData& meta) { _levelMeta = meta; }
    // On a PetCustomize level the index-th cloth of the category in the pet's set; otherwise the
    // first of the category in the set of `outfitType`. Null when there is none.
    const ClothItemData* FindCloth() const;

    // Disables the collider and jumps the model onto `collector`; customizes when it lands.
    void Select(engine::Transform* collector) override;

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    // Raises OnCollectReady, then removes the model and hides the item.
    void ReadyToCollect() override;

private:
    LevelMetaData _levelMeta;
    bool _taken = false;
};

}  // namespace game
