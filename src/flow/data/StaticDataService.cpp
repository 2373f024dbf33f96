/*
 * Load fills one pointer per configuration asset, and the getters hand those pointers out without
 * loading anything themselves. Until Load has run they return null, so it must come before any
 * service that copies a pointer at construction, as LevelLoadService does.
 * RegisterGameplayAssetKinds is separate from the loading: it tells the asset catalog which type
 * belongs to which file or folder.
 */
#include "flow/data/StaticDataService.h"

#include "core/data/ObjectsPool.h"

#include "platform/assets/AssetCatalog.h"
#include "core/data/TrackData.h"
#include "core/data/LevelsStorage.h"
#include "core/data/BodySetupData.h"
#include "appearance/PetsStorage.h"
#include "appearance/OutfitsStorage.h"
#include "appearance/CustomizersData.h"
#include "appearance/FaceRegions.h"
#include "appearance/SkinColorsData.h"
#include "core/data/GlobalSettings.h"
#include "core/data/ScenesData.h"
#include "meta/HomeConfig.h"
#include "meta/RelationshipData.h"
#include "meta/ShopData.h"
#include "runner/LocationStorage.h"

namespace game {

using engine::Resources;

void StaticDataService::Load() {
    _scenes = Resources::Load<ScenesData>(AssetPath::ScenesData);
    _levelsStorage = Resources::Load<LevelsStorage>(AssetPath::LevelsStorage);
    _metaSettings = Resources::Load<MetaSettings>(AssetPath::MetaSettings);
    _fxSettings = Resources::Load<FxSettings>(AssetPath::FxSettings);
    _soundsData = Resources::Load<SoundsData>(AssetPath::SoundsData);
    _entitiesData = Resources::Load<EntitiesData>(AssetPath::EntitiesData);
    _locationStorage = Resources::Load<LocationStorage>(AssetPath::LocationStorage);
    _homeData = Resources::Load<homebuild::HomeData>(AssetPath::HomeData);
    _relationshipData = Resources::Load<RelationshipData>(AssetPath::RelationshipData);
    _petsStorage = Resources::Load<PetsStorage>(AssetPath::PetsStorage);
    // The pets' clothes and the runners' clothes share the type OutfitsStorage, so only the path
    // tells them apart; swapping the two would still compile.
    _petsOutfitsStorage = Resources::Load<OutfitsStorage>(AssetPath::PetsOutfitsStorage);
    _skinColorsData = Resources::Load<SkinColorsData>(AssetPath::SkinColorsData);
    _shopData = Resources::Load<ShopData>(AssetPath::ShopData);
    _outfitsStorage = Resources::Load<OutfitsStorage>(AssetPath::OutfitsStorage);
    _customizersData = Resources::Load<CustomizersData>(AssetPath::CustomizersData);
}

// Null when the level list is not loaded; otherwise the list itself decides what an index gives.
const LevelBuilder* StaticDataService::ForLevel(int index) const {
    return _levelsStorage ? _levelsStorage->GetLevelData(index) : nullptr;
}

const PetData* StaticDataService::ForPet(PetID id) const {
    return _petsStorage ? _petsStorage->GetPetData(id) : nullptr;
}

// Picks the clothes by kind of level: both pet kinds share the pets' storage. Any other kind,
// HomeBuild for example, gives null, so callers must test the result, unlike the overload without
// arguments, which does not look at the level.
const OutfitsStorage* StaticDataService::ForOutfitsStorage(LevelType levelType) const {
    switch (levelType) {
        case LevelType::Regular:
            return _outfitsStorage;
        case LevelType::PetGrow:
        case LevelType::PetCustomize:
            return _petsOutfitsStorage;
        default:
            return nullptr;
    }
}

// Every path that Load reads is registered here with the same type, so a new global asset needs a
// line in both functions.
void RegisterGameplayAssetKinds() {
    using engine::AssetCatalog;
    RegisterFaceRegionsAssetKind();
    AssetCatalog::Register<ScenesData>(AssetPath::ScenesData);
    AssetCatalog::Register<LevelsStorage>(AssetPath::LevelsStorage);
    // A path ending in a slash claims a whole folder, for kinds that have many files; the
    // AssetPath constants claim the single files that Load reads.
    AssetCatalog::Register<LevelBuilder>("Gameplay/Level Builder/");
    AssetCatalog::Register<MetaSettings>(AssetPath::MetaSettings);
    AssetCatalog::Register<FxSettings>(AssetPath::FxSettings);
    AssetCatalog::Register<SoundsData>(AssetPath::SoundsData);
    AssetCatalog::Register<EntitiesData>(AssetPath::EntitiesData);
    AssetCatalog::Register<LocationStorage>(AssetPath::LocationStorage);
    AssetCatalog::Register<homebuild::HomeData>(AssetPath::HomeData);
    AssetCatalog::Register<RelationshipData>(AssetPath::RelationshipData);
    AssetCatalog::Register<PetsStorage>(AssetPath::PetsStorage);
    AssetCatalog::Register<OutfitsStorage>(AssetPath::PetsOutfitsStorage);
    AssetCatalog::Register<PetOutfitSet>("Gameplay/Pets/Outfits/");
    AssetCatalog::Register<SkinColorsData>(AssetPath::SkinColorsData);
    AssetCatalog::Register<ShopData>(AssetPath::ShopData);
    AssetCatalog::Register<OutfitsStorage>(AssetPath::OutfitsStorage);
    AssetCatalog::Register<EntityOutfitSet>("Gameplay/Runner/Outfits/");
    AssetCatalog::Register<TextPreset>(TextPreset::Folder);
    AssetCatalog::Register<CustomizersData>(AssetPath::CustomizersData);
    AssetCatalog::Register<TrackData>("Gameplay/Runner/Tracks/");
    AssetCatalog::Register<BodySetupData>("Gameplay/Runner/Body Setups/");
    AssetCatalog::Register<ObjectsPool>("Gameplay/Level Builder/Objects Pool/");
}

}  // namespace game
