// StaticDataService: loads the fifteen global configuration assets by resource path, in a
// fixed order, and hands them out for the whole run.
#pragma once

#include "core/data/AssetPaths.h"
#include "core/data/IStaticDataService.h"

namespace game {

// Claims the configuration folders and files in the asset catalog, so asset-check and the
// start-up check know what each file under Gameplay/ is.
void RegisterGameplayAssetKinds();

class StaticDataService final : public IStaticDataService {
public:
    void Load() override;
    const ScenesData* ForScenes() const override { return _scenes; }
    const LevelsStorage* ForLevelsStorage() const override { return _levelsStorage; }
    const LevelBuilder* ForLevel(int index) const override;
    const MetaSettings* ForGameplaySettings() const override { return _metaSettings; }
    const FxSettings* ForFXSettings() const override { return _fxSettings; }
    const SoundsData* FoSoundsData() const override { return _soundsData; }
    const EntitiesData* ForEntities() const override { return _entitiesData; }
    const SkinColorsData* ForSkinColors() const override { return _skinColorsData; }
    const LocationStorage* ForLocationStorage() const override { return _locationStorage; }
    const RelationshipData* ForRelationshipData() const override { return _relationshipData; }
    const homebuild::HomeData* ForHomeData() const override { return _homeData; }
    const PetsStorage* ForPetStorage() const override { return _petsStorage; }
    const PetData* ForPet(PetID id) const override;
    const ShopData* ForShop() const override { return _shopData; }
    const OutfitsStorage* ForOutfitsStorage() const override { return _outfitsStorage; }
    const OutfitsStorage* ForOutfitsStorage(LevelType levelType) const override;
    const CustomizersData* ForCustomizersData() const override { return _customizersData; }

private:
    const ScenesData* _scenes = nullptr;
    const LevelsStorage* _levelsStorage = nullptr;
    const MetaSettings* _metaSettings = nullptr;
    const FxSettings* _fxSettings = nullptr;
    const SoundsData* _soundsData = nullptr;
    const EntitiesData* _entitiesData = nullptr;
    const LocationStorage* _locationStorage = nullptr;
    const homebuild::HomeData* _homeData = nullptr;
    const RelationshipData* _relationshipData = nullptr;
    const PetsStorage* _petsStorage = nullptr;
    const OutfitsStorage* _petsOutfitsStorage = nullptr;
    const SkinColorsData* _skinColorsData = nullptr;
    const ShopData* _shopData = nullptr;
    const OutfitsStorage* _outfitsStorage = nullptr;
    const CustomizersData* _customizersData = nullptr;
};

}  // namespace game
