// A static data service for tests: every accessor returns what the test put in, or null.
#pragma once

#include "core/data/IStaticDataService.h"

namespace game::fakes {

// Stands in for the static data service by handing out raw pointers that a test assigns before
// use. The fake owns none of them, so what a test points them at has to outlive the fake and the
// code that queries it. A field left alone stays null, and the accessors with no field behind them
// return null whatever the test does.
class FakeStaticData final : public IStaticDataService {
public:
    const ScenesData* scenes = nullptr;
    const LevelsStorage* levels = nullptr;
    const MetaSettings* meta = nullptr;
    const homebuild::HomeData* home = nullptr;
    const ShopData* shop = nullptr;
    const OutfitsStorage* outfits = nullptr;
    const RelationshipData* relationship = nullptr;

    void Load() override {}
    const ScenesData* ForScenes() const override { return scenes; }
    const LevelsStorage* ForLevelsStorage() const override { return levels; }
    // The index goes straight to the test's own storage, which decides what an index out of range
    // gives; without a storage the answer is null for every index.
    const LevelBuilder* ForLevel(int index) const override { return levels ? levels->GetLevelData(index) : nullptr; }
    const MetaSettings* ForGameplaySettings() const override { return meta; }
    const FxSettings* ForFXSettings() const override { return nullptr; }
    const SoundsData* FoSoundsData() const override { return nullptr; }
    const EntitiesData* ForEntities() const override { return nullptr; }
    const SkinColorsData* ForSkinColors() const override { return nullptr; }
    const LocationStorage* ForLocationStorage() const override { return nullptr; }
    const RelationshipData* ForRelationshipData() const override { return relationship; }
    const homebuild::HomeData* ForHomeData() const override { return home; }
    const PetsStorage* ForPetStorage() const override { return nullptr; }
    const PetData* ForPet(PetID) const override { return nullptr; }
    const ShopData* ForShop() const override { return shop; }
    const OutfitsStorage* ForOutfitsStorage() const override { return outfits; }
    // The level type is ignored, so both overloads give the same storage.
    const OutfitsStorage* ForOutfitsStorage(LevelType) const override { return outfits; }
    const CustomizersData* ForCustomizersData() const override { return nullptr; }
};

}  // namespace game::fakes
