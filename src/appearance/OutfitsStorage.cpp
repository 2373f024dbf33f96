/*
 * Finds cloths in a set and sets in a storage by scanning the lists in order; cloth pointers lead
 * into the set's own vector, so they go stale if it reallocates.
 */
#include "appearance/OutfitsStorage.h"

namespace game {

const ClothItemData* OutfitSet::GetCloth(int index) const {
    return index >= 0 && index < static_cast<int>(clothes.size()) ? &clothes[static_cast<size_t>(index)] : nullptr;
}

const ClothItemData* OutfitSet::GetCloth(ClothCategory category, int index) const {
    int seen = 0;
    for (const ClothItemData& c : clothes) {
        if (c.category != category) continue;
        // For categories A, B, A and index 1 of A, the first A raises seen to 1 and the third item
        // is returned.
        if (seen == index) return &c;
        ++seen;
    }
    return nullptr;
}

int OutfitSet::GetIndex(const ClothItemData& item) const {
    for (size_t i = 0; i < clothes.size(); ++i) {
        // Compared by address, so a copy of a listed item yields -1.
        if (&clothes[i] == &item) return static_cast<int>(i);
    }
    return -1;
}

int OutfitSet::GetIndexInCategory(const ClothItemData& item) const {
    int seen = 0;
    for (const ClothItemData& c : clothes) {
        // Tested before counting, so the item does not count itself and the result suits
        // GetCloth(category, index).
        if (&c == &item) return seen;
        if (c.category == item.category) ++seen;
    }
    return -1;
}

const EntityOutfitSet* OutfitsStorage::GetEntitySet(OutfitType type) const {
    for (const OutfitSetEntry& e : clothes) {
        const EntityOutfitSet* set = e.entity.Get();
        if (set && set->type == type) return set;
    }
    return nullptr;
}

const PetOutfitSet* OutfitsStorage::GetPetSet(PetID id) const {
    for (const OutfitSetEntry& e : clothes) {
        const PetOutfitSet* set = e.pet.Get();
        if (set && set->type == id) return set;
    }
    return nullptr;
}

}  // namespace game
