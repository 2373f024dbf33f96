// PetClothProvider: the clothes of a pet. One provider dresses one pet at a time: the pet's
// outfit set says what each cloth gate puts on, and the clothes bind to that pet's skeleton.
// Cloth gates never leave a pet "already dressed", so every gate with a category changes it.
#pragma once

#include <vector>

#include "appearance/OutfitsStorage.h"
#include "appearance/clothes/ClothProvider.h"
#include "core/data/AppearanceTypes.h"

namespace engine {
class Transform;
}

namespace game {

class PetClothProvider : public ClothProvider {
public:
    using ClothProvider::ChangeCloth;

    // A pet has no head to refit nor legs to hide: only the colour morph's blink is kept.
    void Initialize(IPartsAddMorph* partsAddMorph, ColorMorph* colorMorph) override;
    // Dresses the pet `id` from now on: its set, its skeleton. What the previous pet wore stays
    // on it.
    void InitializeForPet(PetID id, engine::Transform* petRoot);
    // The `indexInCategory`-th cloth of `category` in the pet's set; `changed` is true for any
    // set category (found or not), false with an error line for Unset.
    void ChangeCloth(ClothCategory category, OutfitType type, int indexInCategory, bool& changed) override;
    // The set's cloth at `index`, when there is one.
    void ChangeCloth(int index);

    // The set position of every worn cloth, in the order they were first put on.
    std::vector<int> Indexes() const;
    PetID PetId() const { return _petID; }
    const PetOutfitSet* OutfitSet() const { return _outfitSetData; }

private:
    const OutfitsStorage* PetStorage() const;

    PetID _petID = PetID::Unset;
    const PetOutfitSet* _outfitSetData = nullptr;
};

}  // namespace game
