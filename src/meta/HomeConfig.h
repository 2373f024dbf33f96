// The home configuration: rooms with their furnishing order and unlock prices, the reward
// items placed per room, the fill-spot template and the item catalogue.
#pragma once

#include <string>
#include <vector>

#include "core/data/GameEnums.h"
#include "core/data/MetaTypes.h"
#include "platform/object/ObjectTemplate.h"

namespace game::homebuild {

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
    bool CanUpgrade(int currentIndex) const { return currentIndex + 1 < static_cast<int>(templates.size()); }
};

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
};

}  // namespace game::homebuild
