// Outfit configuration: cloth records, outfit sets (one per outfit theme for the runners, one
// per pet) and the storages that list them. Icons and materials are named by resource path
// or procedural sprite name.
#pragma once

#include <string>
#include <vector>

#include "appearance/TextPreset.h"
#include "core/data/AppearanceTypes.h"
#include "core/data/GameEnums.h"
#include "platform/assets/Resources.h"
#include "platform/object/ObjectTemplate.h"

namespace game {

enum class MakeupType { Lipstick = 0, Eyeshadow = 1 };

struct ClothItemData {
    std::string icon;
    engine::Color iconColor{1, 1, 1, 1};
    std::string id;  // the cloth's name as a rating criterion; unique within its set
    ClothCategory category = ClothCategory::Unset;
    engine::Vector3 position3D{0.f};
    engine::Vector3 scale3D{1.f};
    bool blickable = false;
    std::string upgradeMaterial;
    int upgradeMaterialIndex = 0;
    engine::TemplateRef prefab;

    void Fields(engine::FieldVisitor& v) {
        v.Field("icon", icon);
        v.Field("iconColor", iconColor);
        v.Field("id", id);
        v.Field("category", category);
        v.Field("position3D", position3D);
        v.Field("scale3D", scale3D);
        v.Field("blickable", blickable);
        v.Field("upgradeMaterial", upgradeMaterial);
        v.Field("upgradeMaterialIndex", upgradeMaterialIndex);
        v.Field("prefab", prefab);
    }
};

struct OutfitSet {
    std::vector<ClothItemData> clothes;

    // Null when `index` is outside the list.
    const ClothItemData* GetCloth(int index) const;
    // Index 0: the first of that category; otherwise the index-th item of that category.
    const ClothItemData* GetCloth(ClothCategory category, int index) const;
    int GetIndex(const ClothItemData& item) const;
    int GetIndexInCategory(const ClothItemData& item) const;
};

struct ThemeData {
    std::string name;
    engine::Color color;
    std::vector<std::string> icons;
    engine::AssetRef<TextPreset> textPreset;  // empty: the card's own lettering
    void Fields(engine::FieldVisitor& v) {
        v.Field("name", name);
        v.Field("color", color);
        v.Field("icons", icons);
        v.Field("textPreset", textPreset);
    }
};

struct MakeupPreset {
    engine::Color color;
    std::string texture;
    std::string icon;
    void Fields(engine::FieldVisitor& v) {
        v.Field("color", color);
        v.Field("texture", texture);
        v.Field("icon", icon);
    }
};

struct OutfitUpgradeData {
    FxEnum fxEnum = FxEnum::None;
    std::vector<ClothItemData> clothes;
    void Fields(engine::FieldVisitor& v) {
        v.Field("fxEnum", fxEnum);
        v.Field("clothes", clothes);
    }
};

// The outfit of one theme, worn by the heroine and the rival.
struct EntityOutfitSet : OutfitSet {
    static constexpr const char* kAssetKind = "outfit set";
    OutfitType type = OutfitType::Unset;
    SkinColorType skinColorType = SkinColorType::Unset;
    ThemeData theme;
    MakeupType makeupType = MakeupType::Lipstick;
    std::vector<MakeupPreset> makeupVariants = std::vector<MakeupPreset>(3);
    OutfitUpgradeData upgradeData;

    void Fields(engine::FieldVisitor& v) {
        v.Field("clothes", clothes);
        v.Field("type", type);
        v.Field("skinColorType", skinColorType);
        v.Field("theme", theme);
        v.Field("makeupType", makeupType);
        v.Field("makeupVariants", makeupVariants);
        v.Field("upgradeData", upgradeData);
    }
};

// The clothes of one pet.
struct PetOutfitSet : OutfitSet {
    static constexpr const char* kAssetKind = "pet outfit set";
    PetID type = PetID::Unset;
    std::vector<SkinColorType> skinColors;

    void Fields(engine::FieldVisitor& v) {
        v.Field("clothes", clothes);
        v.Field("type", type);
        v.Field("skinColors", skinColors);
    }
    SkinColorType GetSkinColor(int index) const {
        return index >= 0 && index < static_cast<int>(skinColors.size()) ? skinColors[static_cast<size_t>(index)]
                                                                         : SkinColorType::Unset;
    }
};

// One entry of a storage's mixed list: an entity set or a pet set, by path.
struct OutfitSetEntry {
    engine::AssetRef<EntityOutfitSet> entity;
    engine::AssetRef<PetOutfitSet> pet;
    void Fields(engine::FieldVisitor& v) {
        v.Field("entity", entity);
        v.Field("pet", pet);
    }
};

struct OutfitsStorage {
    static constexpr const char* kAssetKind = "outfits storage";
    std::vector<OutfitSetEntry> clothes;
    void Fields(engine::FieldVisitor& v) { v.Field("clothes", clothes); }

    const EntityOutfitSet* GetEntitySet(OutfitType type) const;
    const PetOutfitSet* GetPetSet(PetID id) const;
};

}  // namespace game

GAME_ENUM_NAMES(game::MakeupType, GAME_ENUM_VALUE(Lipstick), GAME_ENUM_VALUE(Eyeshadow));
