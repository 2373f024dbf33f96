// IStaticDataService: the global configuration assets, read once at start-up.
#pragma once

#include "appearance/CustomizersData.h"
#include "appearance/OutfitsStorage.h"
#include "appearance/PetsStorage.h"
#include "appearance/SkinColorsData.h"
#include "core/data/GlobalSettings.h"
#include "core/data/LevelsStorage.h"
#include "core/data/ScenesData.h"
#include "core/services/AllServices.h"
#include "meta/HomeConfig.h"
#include "meta/RelationshipData.h"
#include "meta/ShopData.h"
#include "runner/LocationStorage.h"

namespace game {

// Gives the rest of the game read-only pointers to the configuration, so callers test for null and
// cannot change the shared data through them.
class IStaticDataService : public IService {
public:
    // Has to run before the accessors are used, because the implementation assigns the pointers
    // behind them here.
    virtual void Load() = 0;
    // Each accessor is null when its asset could not be loaded.
    virtual const ScenesData* ForScenes() const = 0;
    virtual const LevelsStorage* ForLevelsStorage() const = 0;
    // Also null when `index` is outside the level list or the list itself is missing.
    virtual const LevelBuilder* ForLevel(int index) const = 0;
    virtual const MetaSettings* ForGameplaySettings() const = 0;
    virtual const FxSettings* ForFXSettings() const = 0;
    virtual const SoundsData* FoSoundsData() const = 0;
    virtual const EntitiesData* ForEntities() const = 0;
    virtual const SkinColorsData* ForSkinColors() const = 0;
    virtual const LocationStorage* ForLocationStorage() const = 0;
    virtual const RelationshipData* ForRelationshipData() const = 0;
    virtual const homebuild::HomeData* ForHomeData() const = 0;
    virtual const PetsStorage* ForPetStorage() const = 0;
    // Also null when the pets storage is missing, since the pet is looked up in it.
    virtual const PetData* ForPet(PetID id) const = 0;
    virtual const ShopData* ForShop() const = 0;
    virtual const OutfitsStorage* ForOutfitsStorage() const = 0;
    // Picks the storage by level type: PetGrow and PetCustomize share the pets' storage, Regular
    // has its own, and HomeBuild and None give null even when both assets are loaded.
    virtual const OutfitsStorage* ForOutfitsStorage(LevelType levelType) const = 0;
    virtual const CustomizersData* ForCustomizersData() const = 0;
};

}  // namespace game
