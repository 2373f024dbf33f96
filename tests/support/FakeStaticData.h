// A static data service for tests: every accessor returns what the test put in, or null.
#pragma once

#include "appearance/CustomizersData.h"
#include "appearance/OutfitsStorage.h"
#include "appearance/PetsStorage.h"
#include "appearance/SkinColorsData.h"
#include "core/data/GlobalSettings.h"
#include "core/data/IStaticDataService.h"
#include "core/data/LevelsStorage.h"
#include "core/data/ScenesData.h"
#include "meta/HomeConfig.h"
#include "meta/RelationshipData.h"
#include "meta/ShopData.h"
#include "runner/LocationStorage.h"

namespace game::fakes {

// Records are the test's own; point a field at one to hand it out.
class FakeStaticData : public IStaticDataService {
public:
    // These pointers are borrowed and not freed here, so a record has to outlive its last use
    // through the service. Accessors read the field on each call, so a test can swap a record
    // midway, but code that kept the earlier pointer still looks at the old one.
    const ScenesData* scenes = nullptr;
    const LevelsStorage* levels = nullptr;
    const MetaSettings* meta = nullptr;
    const FxSettings* fxSettings = nullptr;
    const SoundsData* sounds = nullptr;
    const EntitiesData* entities = nullptr;
    const SkinColorsData* skinColors = nullptr;
    const LocationStorage* locations = nullptr;
    const RelationshipData* relationship = nullptr;
    const homebuild::HomeData* home = nullptr;
    const PetsStorage* pets = nullptr;
    const ShopData* shop = nullptr;
    const OutfitsStorage* outfits = nullptr;
    const CustomizersData* customizers = nullptr;

    // Leaves the fields alone, so records set before the game calls Load are still there
    // afterwards.
    void Load() override {}
    const ScenesData* ForScenes() const override { return scenes; }
    const LevelsStorage* ForLevelsStorage() const override { return levels; }
    // The index goes to the storage unchanged, so GetLevelData decides what an index outside its
    // range gives. With levels null the storage isn't asked, and ForLevel(3) is null.
    const LevelBuilder* ForLevel(int index) const override { return levels ? levels->GetLevelData(index) : nullptr; }
    const MetaSettings* ForGameplaySettings() const override { return meta; }
    const FxSettings* ForFXSettings() const override { return fxSettings; }
    const SoundsData* FoSoundsData() const override { return sounds; }
    const EntitiesData* ForEntities() const override { return entities; }
    const SkinColorsData* ForSkinColors() const override { return skinColors; }
    const LocationStorage* ForLocationStorage() const override { return locations; }
    const RelationshipData* ForRelationshipData() const override { return relationship; }
    const homebuild::HomeData* ForHomeData() const override { return home; }
    const PetsStorage* ForPetStorage() const override { return pets; }
    // Looked up in the same storage that ForPetStorage returns, so both agree on a pet; null
    // storage gives null for any id.
    const PetData* ForPet(PetID id) const override { return pets ? pets->GetPetData(id) : nullptr; }
    const ShopData* ForShop() const override { return shop; }
    const OutfitsStorage* ForOutfitsStorage() const override { return outfits; }
    // The level type is ignored: both overloads hand out the one outfits record, so a test can't
    // give different level types different outfits.
    const OutfitsStorage* ForOutfitsStorage(LevelType) const override { return outfits; }
    const CustomizersData* ForCustomizersData() const override { return customizers; }
};

}  // namespace game::fakes
