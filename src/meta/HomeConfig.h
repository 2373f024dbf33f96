// The home configuration: rooms with their furnishing order and unlock prices, the reward
// items placed per room, the fill-spot template and the item catalogue.
#pragma once

#include <string>
#include <vector>

#include "core/data/GameEnums.h"
#include "core/data/MetaTypes.h"
#include "platform/object/ObjectTemplate.h"

namespace game::homebuild {

// Holds the home-building data as plain structs, each with a Fields method that hands its members
// to a visitor under fixed names. HomeData is the root and nests the rest: rooms and rewards hold
// lists of placements, and a placement refers to a catalogue entry by HomeItemID instead of
// holding a copy. The member initializers supply the values a freshly built struct has before a
// visitor touches it.
struct HomeItemData {
    HomeItemID id = HomeItemID::None;
    HomeItemCategory category = HomeItemCategory::None;
    std::string name;
    BuyState buyState = BuyState::Buy;
    float price = 0.f;
    std::string icon;
    std::string iconBG;
    engine::Vector2 iconScale{1.f, 1.f};
    engine::Vector3 uiScale{1.f};
    std::vector<engine::TemplateRef> templates;  // index = upgrade level
    std::string material;                        // for walls and floors

    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("category", category);
        v.Field("name", name);
        v.Field("buyState", buyState);
        v.Field("price", price);
        v.Field("icon", icon);
        v.Field("iconBG", iconBG);
        v.Field("iconScale", iconScale);
        v.Field("uiScale", uiScale);
        v.Field("templates", templates);
        v.Field("material", material);
    }
    // True while a template exists after currentIndex: with three templates, index 1 gives 2 < 3
    // and can upgrade, index 2 gives 3 < 3 and cannot. An empty list gives false for index 0. The
    // cast keeps the comparison signed, so a negative index is not turned into a huge unsigned
    // number.
    bool CanUpgrade(int currentIndex) const { return currentIndex + 1 < static_cast<int>(templates.size()); }
};

// One placement of an item. Rooms and rewards share this type, so a field added here appears in
// both lists.
struct RoomItemData {
    HomeItemID id = HomeItemID::None;
    engine::Vector3 position{0.f};
    engine::Vector3 rotation{0.f};  // Euler degrees
    engine::Vector3 fillItemPosition{0.f};
    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("position", position);
        v.Field("rotation", rotation);
        v.Field("fillItemPosition", fillItemPosition);
    }
};

struct RoomData {
    bool opened = false;
    BuyState buyState = BuyState::Buy;
    float price = 0.f;
    int unlockOnIndex = 0;
    std::vector<RoomItemData> objects;
    // The quoted names, not the C++ member names, are what the visitor receives; a new member
    // needs its own line here or the visitor never sees it.
    void Fields(engine::FieldVisitor& v) {
        v.Field("opened", opened);
        v.Field("buyState", buyState);
        v.Field("price", price);
        v.Field("unlockOnIndex", unlockOnIndex);
        v.Field("objects", objects);
    }
};

struct RewardItemData {
    int roomIndex = 0;
    std::vector<RoomItemData> objects;
    void Fields(engine::FieldVisitor& v) {
        v.Field("roomIndex", roomIndex);
        v.Field("objects", objects);
    }
};

struct HomeData {
    static constexpr const char* kAssetKind = "home data";
    std::vector<RoomData> rooms;
    std::vector<RewardItemData> rewardsData;
    engine::TemplateRef fillItemPrefab;
    int startFillItems = 3;
    int addFillItemsOnUnlock = 2;
    std::vector<HomeItemData> items;

    void Fields(engine::FieldVisitor& v) {
        v.Field("rooms", rooms);
        v.Field("rewardsData", rewardsData);
        v.Field("fillItemPrefab", fillItemPrefab);
        v.Field("startFillItems", startFillItems);
        v.Field("addFillItemsOnUnlock", addFillItemsOnUnlock);
        v.Field("items", items);
    }

    // The reward list R: the objects of every rewardsData entry, joined in order.
    std::vector<const RoomItemData*> RewardObjects() const {
        std::vector<const RoomItemData*> all;
        for (const RewardItemData& reward : rewardsData) {
            for (const RoomItemData& object : reward.objects) all.push_back(&object);
        }
        return all;
    }
    size_t RewardCount() const {
        size_t count = 0;
        for (const RewardItemData& reward : rewardsData) count += reward.objects.size();
        return count;
    }
    // Whether R has an item after `index`.
    bool MoreAvailableRewards(int index) const { return index < static_cast<int>(RewardCount()) - 1; }
    // The catalogue item for R[index]; null past the end (or when the catalogue lacks its id).
    const HomeItemData* GetRewardItem(int index) const {
        if (index < 0) return nullptr;
        const auto objects = RewardObjects();
        if (index >= static_cast<int>(objects.size())) return nullptr;
        return GetItem(objects[static_cast<size_t>(index)]->id);
    }
    // The first catalogue item with that id, or null.
    const HomeItemData* GetItem(HomeItemID id) const {
        for (const HomeItemData& item : items) {
            if (item.id == id) return &item;
        }
        return nullptr;
    }
    // The catalogue item of a room's objIndex-th object; null past the room's list, for an
    // unknown room, or when the catalogue lacks the object's id.
    const HomeItemData* GetItem(int roomIndex, int objIndex) const {
        const RoomItemData* entry = GetRoomItemData(roomIndex, objIndex);
        return entry ? GetItem(entry->id) : nullptr;
    }
    const RoomItemData* GetRoomItemData(int roomIndex, int objIndex) const {
        if (roomIndex < 0 || roomIndex >= static_cast<int>(rooms.size()) || objIndex < 0) return nullptr;
        const auto& objects = rooms[static_cast<size_t>(roomIndex)].objects;
        return objIndex < static_cast<int>(objects.size()) ? &objects[static_cast<size_t>(objIndex)] : nullptr;
    }
    const RoomItemData* GetRoomItemData(int roomIndex, HomeItemID id) const {
        if (roomIndex < 0 || roomIndex >= static_cast<int>(rooms.size())) return nullptr;
        for (const RoomItemData& entry : rooms[static_cast<size_t>(roomIndex)].objects) {
            if (entry.id == id) return &entry;
        }
        return nullptr;
    }
    // The position in rewardsData of the first group holding `id`, or -1.
    int GetRoomIndexOfReward(HomeItemID id) const {
        for (size_t i = 0; i < rewardsData.size(); ++i) {
            for (const RoomItemData& entry : rewardsData[i].objects) {
                if (entry.id == id) return static_cast<int>(i);
            }
        }
        return -1;
    }
    // In the first group whose roomIndex is `roomIndex`, the first entry with that id.
    const RoomItemData* GetRewardRoomData(int roomIndex, HomeItemID id) const {
        for (const RewardItemData& reward : rewardsData) {
            if (reward.roomIndex != roomIndex) continue;
            for (const RoomItemData& entry : reward.objects) {
                if (entry.id == id) return &entry;
            }
            return nullptr;
        }
        return nullptr;
    }
    bool IsAsReward(HomeItemID id) const { return GetRoomIndexOfReward(id) >= 0; }
    // The room a reward object stands in: the roomIndex of the first group holding it, or -1.
    // (The group's own field, not its position in the list: a catalogue that lists the groups in
    // another order still places every reward where its group says.)
    int GetRewardRoom(HomeItemID id) const {
        const int group = GetRoomIndexOfReward(id);
        return group < 0 ? -1 : rewardsData[static_cast<size_t>(group)].roomIndex;
    }
    // The reward list's entry at `index` (R[index]), or null.
    const RoomItemData* GetRewardEntry(int index) const {
        if (index < 0) return nullptr;
        const auto objects = RewardObjects();
        return index < static_cast<int>(objects.size()) ? objects[static_cast<size_t>(index)] : nullptr;
    }
};

}  // namespace game::homebuild
