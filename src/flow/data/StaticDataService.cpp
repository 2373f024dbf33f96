#include "flow/data/StaticDataService.h"

#include "core/data/ObjectsPool.h"

#include "appearance/CustomizersData.h"
#include "appearance/FaceRegions.h"
#include "appearance/OutfitsStorage.h"
#include "appearance/PetsStorage.h"
#include "appearance/SkinColorsData.h"
#include "appearance/makeup/MakeupRegions.h"
#include "core/data/BodySetupData.h"
#include "core/data/GlobalSettings.h"
#include "core/data/LevelsStorage.h"
#include "core/data/ScenesData.h"
#include "core/data/TrackData.h"
#include "meta/HomeConfig.h"
#include "meta/RelationshipData.h"
#include "meta/ShopData.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/render/Material.h"
#include "platform/ui/Sprites.h"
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
    _petsOutfitsStorage = Resources::Load<OutfitsStorage>(AssetPath::PetsOutfitsStorage);
    _skinColorsData = Resources::Load<SkinColorsData>(AssetPath::SkinColorsData);
    _shopData = Resources::Load<ShopData>(AssetPath::ShopData);
    _outfitsStorage = Resources::Load<OutfitsStorage>(AssetPath::OutfitsStorage);
    _customizersData = Resources::Load<CustomizersData>(AssetPath::CustomizersData);
}

const LevelBuilder* StaticDataService::ForLevel(int index) const {
    return _levelsStorage ? _levelsStorage->GetLevelData(index) : nullptr;
}

const PetData* StaticDataService::ForPet(PetID id) const {
    return _petsStorage ? _petsStorage->GetPetData(id) : nullptr;
}

const OutfitsStorage* StaticDataService::ForOutfitsStorage(LevelType levelType) const {
    switch (levelType) {
        case LevelType::Regular: return _outfitsStorage;
        case LevelType::PetGrow:
        case LevelType::PetCustomize: return _petsOutfitsStorage;
        default: return nullptr;
    }
}

namespace {

// An outfit loads field by field, and its makeup variants must also be paintable: three of them,
// each with a brush texture the engine has (or none) and a visible colour.
std::vector<std::string> CheckOutfitSet(const std::string& path) {
    std::vector<std::string> problems = engine::Resources::Validate<EntityOutfitSet>(path);
    if (!problems.empty()) return problems;
    const EntityOutfitSet* set = engine::Resources::Load<EntityOutfitSet>(path);
    if (!set) return problems;
    const std::string file = engine::Resources::FileLabel(path);
    if (set->makeupVariants.size() != 3) {
        problems.push_back(file + ": makeupVariants: expected three variants (free, bought, by an ad), got " +
                           std::to_string(set->makeupVariants.size()));
    }
    for (size_t i = 0; i < set->makeupVariants.size(); ++i) {
        const MakeupPreset& preset = set->makeupVariants[i];
        const std::string at = file + ": makeupVariants[" + std::to_string(i) + "]";
        if (!preset.texture.empty() && engine::BuiltinTextures::Get(preset.texture) == 0) {
            problems.push_back(at + ".texture: no brush texture named '" + preset.texture +
                               "' (expected SoftDisc, Circle, Ring, Checker, White or empty)");
        }
        if (!preset.icon.empty() && !engine::Sprites::Find(preset.icon)) {
            problems.push_back(at + ".icon: no sprite named '" + preset.icon +
                               "' (expected a built-in sprite or empty)");
        }
        if (preset.color.a <= 0.f)
            problems.push_back(at + ".color: expected an alpha above 0 (it would paint nothing)");
    }
    return problems;
}

std::vector<std::string> CheckMakeupRegions(const std::string& path) {
    std::vector<std::string> problems = engine::Resources::Validate<MakeupRegions>(path);
    if (!problems.empty()) return problems;
    if (const MakeupRegions* regions = engine::Resources::Load<MakeupRegions>(path)) {
        problems = regions->Problems(engine::Resources::FileLabel(path));
    }
    return problems;
}

}  // namespace

void RegisterGameplayAssetKinds() {
    using engine::AssetCatalog;
    RegisterFaceRegionsAssetKind();
    AssetCatalog::Register<ScenesData>(AssetPath::ScenesData);
    AssetCatalog::Register<LevelsStorage>(AssetPath::LevelsStorage);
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
    AssetCatalog::Register("Gameplay/Runner/Outfits/", EntityOutfitSet::kAssetKind, CheckOutfitSet);
    AssetCatalog::Register(MakeupRegions::Folder, MakeupRegions::kAssetKind, CheckMakeupRegions);
    AssetCatalog::Register<TextPreset>(TextPreset::Folder);
    AssetCatalog::Register<CustomizersData>(AssetPath::CustomizersData);
    AssetCatalog::Register<TrackData>("Gameplay/Runner/Tracks/");
    AssetCatalog::Register<BodySetupData>("Gameplay/Runner/Body Setups/");
    AssetCatalog::Register<ObjectsPool>("Gameplay/Level Builder/Objects Pool/");
}

}  // namespace game
