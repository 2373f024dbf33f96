// PlayerProgress: everything the player keeps between runs, as one record tree stored as JSON
// under the preference key "Progress". Field order is the stored key order; enumerations are
// stored as integers. Constructing the root creates every child record.
#pragma once

#include <vector>

#include "core/data/AppearanceTypes.h"
#include "core/data/MetaTypes.h"
#include "platform/assets/Reflection.h"

namespace game {

// LevelLoadService edits this record in place through a pointer. levelDataIndex is a zero-based
// position in the level list, while levelLoopIndex starts at 1 and grows by one with each counted
// level, so the two are not interchangeable.
struct LevelData {
    int levelDataIndex = 0;
    int levelLoopIndex = 1;
    void Fields(engine::FieldVisitor& v) {
        v.Field("levelDataIndex", levelDataIndex);
        v.Field("levelLoopIndex", levelLoopIndex);
    }
};

struct MetaData {
    // A new game takes this from MetaSettings::startMoney; without those settings it stays at 0.
    float money = 0.f;
    bool guideShowed = false;
    bool gotMagicHelper = false;  // cleared whenever stored progress is loaded
    void Fields(engine::FieldVisitor& v) {
        v.Field("money", money);
        v.Field("guideShowed", guideShowed);
        v.Field("gotMagicHelper", gotMagicHelper);
    }
};

// NewProgress fills this by position, so reordering the fields would silently change which switch
// each value sets. The same holds for RelationshipSaveData.
struct SettingsData {
    bool soundsOn = true;
    bool hapticsOn = true;
    bool musicOn = true;
    void Fields(engine::FieldVisitor& v) {
        v.Field("soundsOn", soundsOn);
        v.Field("hapticsOn", hapticsOn);
        v.Field("musicOn", musicOn);
    }
};

struct RelationshipSaveData {
    int stageIndex = 0;
    float fill = 0.f;
    void Fields(engine::FieldVisitor& v) {
        v.Field("stageIndex", stageIndex);
        v.Field("fill", fill);
    }
};

// A position stored as an object with keys x, y and z.
struct Vector3Data {
    float x = 0.f, y = 0.f, z = 0.f;
    void Fields(engine::FieldVisitor& v) {
        v.Field("x", x);
        v.Field("y", y);
        v.Field("z", z);
    }
};

struct ObjectItemSaveData {
    HomeItemID id = HomeItemID::None;
    bool unlocked = false;
    float price = 0.f;
    int upgradeIndex = 0;
    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("unlocked", unlocked);
        v.Field("price", price);
        v.Field("upgradeIndex", upgradeIndex);
    }
};

// NewProgress copies opened and price from the room's configuration but leaves objects empty, so
// code reading a fresh save must not assume an entry for each configured item.
struct RoomSaveData {
    bool opened = false;
    float price = 0.f;
    int openedItems = 0;
    std::vector<ObjectItemSaveData> objects;
    void Fields(engine::FieldVisitor& v) {
        v.Field("opened", opened);
        v.Field("price", price);
        v.Field("openedItems", openedItems);
        v.Field("objects", objects);
    }
};

// The saved home (the home configuration asset shares the name in game::homebuild).
struct HomeData {
    // LevelLoadService keeps its own copy of this flag. It reads the flag in LoadProgress and
    // writes it back in UpdateProgress, so a change made here in between is overwritten.
    bool homeOpened = false;
    Vector3Data lastOpenedPosition;
    std::vector<RoomSaveData> roomsData;
    void Fields(engine::FieldVisitor& v) {
        v.Field("homeOpened", homeOpened);
        v.Field("lastOpenedPosition", lastOpenedPosition);
        v.Field("roomsData", roomsData);
    }
};

// The id and colour start as Unset, so a default record names no pet until both are filled in.
struct PetSaveData {
    PetID id = PetID::Unset;
    std::vector<int> clothesIndexes;
    SkinColorType colorType = SkinColorType::Unset;
    bool placedAtHome = false;
    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("clothesIndexes", clothesIndexes);
        v.Field("colorType", colorType);
        v.Field("placedAtHome", placedAtHome);
    }
};

struct PetsSaveData {
    std::vector<PetSaveData> pets;
    void Fields(engine::FieldVisitor& v) { v.Field("pets", pets); }
};

// One shop item's record, found again by the item's catalogue id. Records written before ids
// were stored read back with id -1 and are matched by their place in the list.
struct ShopItemSaveData {
    static constexpr int NoId = -1;
    int id = NoId;
    bool unlocked = false;
    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("unlocked", unlocked);
    }
};

struct ShopCategorySaveData {
    // The default is a real category, not an unset marker, so a record whose category was never
    // assigned passes for DanceAnimation.
    ShopCategory category = ShopCategory::DanceAnimation;
    int selectedSkin = 0;
    std::vector<ShopItemSaveData> items;
    void Fields(engine::FieldVisitor& v) {
        v.Field("category", category);
        v.Field("selectedSkin", selectedSkin);
        v.Field("items", items);
    }
};

struct ShopSaveData {
    std::vector<ShopCategorySaveData> categories;
    void Fields(engine::FieldVisitor& v) { v.Field("categories", categories); }
    // The first entry of that category; null when none.
    ShopCategorySaveData* CategorySaveData(ShopCategory category) {
        // The result points into the vector, so adding or removing categories can invalidate it.
        // With duplicate categories, the later ones are never reached.
        for (auto& c : categories) {
            if (c.category == category) return &c;
        }
        return nullptr;
    }
};

struct RewardItemSaveData {
    int index = 0;
    bool inHomeOpened = false;
    // The level the reward object stands at in the house (an ad-bought upgrade is kept).
    int upgradeIndex = 0;
    void Fields(engine::FieldVisitor& v) {
        v.Field("index", index);
        v.Field("inHomeOpened", inHomeOpened);
        v.Field("upgradeIndex", upgradeIndex);
    }
};

struct RewardData {
    int rewardIndex = 0;
    float rewardFill = 0.f;
    std::vector<RewardItemSaveData> items;
    void Fields(engine::FieldVisitor& v) {
        v.Field("rewardIndex", rewardIndex);
        v.Field("rewardFill", rewardFill);
        v.Field("items", items);
    }
};

struct ClothSaveData {
    OutfitType type = OutfitType::Unset;
    ClothCategory category = ClothCategory::Unset;
    int index = 0;
    void Fields(engine::FieldVisitor& v) {
        v.Field("type", type);
        v.Field("category", category);
        v.Field("index", index);
    }
};

struct OutfitData {
    std::vector<ClothSaveData> clothes;
    void Fields(engine::FieldVisitor& v) { v.Field("clothes", clothes); }
};

// NewProgress leaves pets, rewards and outfit at their empty defaults and fills the other records.
// Services may hold pointers to sub-records; moving the owning unique_ptr keeps those valid, but
// copying or replacing the tree does not carry them over.
struct PlayerProgress {
    LevelData levelData;
    MetaData metaData;
    SettingsData settingsData;
    RelationshipSaveData relationshipData;
    HomeData homeData;
    PetsSaveData petsData;
    ShopSaveData shopData;
    RewardData rewardData;
    OutfitData outfitData;

    // The names are the stored keys. ToDeserialized passes over unknown keys, so after a rename
    // the value saved under the old key is ignored without an error.
    void Fields(engine::FieldVisitor& v) {
        v.Field("levelData", levelData);
        v.Field("metaData", metaData);
        v.Field("settingsData", settingsData);
        v.Field("relationshipData", relationshipData);
        v.Field("homeData", homeData);
        v.Field("petsData", petsData);
        v.Field("shopData", shopData);
        v.Field("rewardData", rewardData);
        v.Field("outfitData", outfitData);
    }
};

// The reader and writer contract: readers take what they need from the tree (usually a
// reference to their sub-record); writers copy back what they keep elsewhere.
class ISavedProgressReader {
public:
    virtual ~ISavedProgressReader() = default;
    // The reference is to the live tree, so an implementation may keep a pointer into it, as
    // LevelLoadService does, as long as the tree outlives that pointer.
    virtual void LoadProgress(PlayerProgress& progress) = 0;
};

// Virtual inheritance leaves a single reader base in a class that reaches this contract through
// several interfaces, so LoadProgress stays unambiguous.
class ISavedProgress : public virtual ISavedProgressReader {
public:
    // The tree passed in may be the one already bound by LoadProgress, so implementations should
    // cope with source and target being the same record.
    virtual void UpdateProgress(PlayerProgress& progress) = 0;
};

}  // namespace game
