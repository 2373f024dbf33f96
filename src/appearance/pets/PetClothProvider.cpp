/*
 * Dresses one pet at a time from its outfit set. InitializeForPet must come first: it picks the
 * set and the skeleton, and without a set both ChangeCloth calls put nothing on. Both end in
 * UpdateCloth with a position in the whole set, which Indexes later reads back for saving.
 */
#include "appearance/pets/PetClothProvider.h"

#include "core/data/IStaticDataService.h"
#include "core/services/AllServices.h"
#include "platform/object/Transform.h"
#include "platform/runtime/Log.h"

namespace game {

using namespace engine;

const OutfitsStorage* PetClothProvider::PetStorage() const {
    // A storage set on the component wins; the static data's PetCustomize storage is only the
    // fallback.
    if (!outfitsStorage.Empty()) return outfitsStorage.Get();
    const auto* data = AllServices::Container().Single<IStaticDataService>();
    return data ? data->ForOutfitsStorage(LevelType::PetCustomize) : nullptr;
}

void PetClothProvider::Initialize(IPartsAddMorph* /*partsAddMorph*/, ColorMorph* colorMorph) {
    ClothProvider::Initialize(nullptr, colorMorph);
}

void PetClothProvider::InitializeForPet(PetID id, Transform* petRoot) {
    _petID = id;
    const OutfitsStorage* storage = PetStorage();
    _outfitSetData = storage ? storage->GetPetSet(id) : nullptr;
    if (!_outfitSetData) {
        spdlog::warn("PetClothProvider on {}: the pets' outfits storage has no set for pet {}; it stays undressed",
                     gameObject().name(), static_cast<int>(id));
    }
    root = petRoot;
    skinsHolder = petRoot;
    // Clears the record of worn clothes, so Indexes does not report the previous pet's clothes for
    // this one.
    ForgetWorn();
}

void PetClothProvider::ChangeCloth(ClothCategory category, OutfitType /*type*/, int indexInCategory, bool& changed) {
    if (category == ClothCategory::Unset) {
        spdlog::warn("Cloth category is unset");
        changed = false;
        return;
    }
    // A pet is never "already dressed" in a category: the gate counts as a change either way,
    // so cloth gates on a pet level never pay the collect reward.
    changed = true;
    const ClothItemData* item = _outfitSetData ? _outfitSetData->GetCloth(category, indexInCategory) : nullptr;
    if (!item) return;
    // The gate counts within a category, but worn clothes are recorded by their position in the
    // whole set, so the index is converted here.
    UpdateCloth(*item, OutfitType::Unset, _outfitSetData->GetIndex(*item));
}

void PetClothProvider::ChangeCloth(int index) {
    const ClothItemData* item = _outfitSetData ? _outfitSetData->GetCloth(index) : nullptr;
    if (!item) {
        spdlog::warn("PetClothProvider on {}: pet {} has no cloth at position {}; nothing put on", gameObject().name(),
                     static_cast<int>(_petID), index);
        return;
    }
    UpdateCloth(*item, OutfitType::Unset, index);
}

std::vector<int> PetClothProvider::Indexes() const {
    std::vector<int> out;
    for (const Worn& w : CurrentClothes()) out.push_back(w.second.index);
    return out;
}

}  // namespace game
