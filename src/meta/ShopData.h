// ShopData: the shop's catalogue by category (win dances, partner outfits) and the money its
// rewarded offer grants.
#pragma once

#include <string>
#include <vector>

#include "core/data/GameEnums.h"
#include "core/data/MetaTypes.h"
#include "platform/object/ObjectTemplate.h"

namespace game {

struct SkinItemData {
    // Save records are matched by this id. An item given a new id no longer finds its old record
    // and starts again from its configured lock state.
    int id = 0;
    BuyState buyState = BuyState::Buy;
    float price = 0.f;
    // Copied into a new save record only; once a record is bound, ShopItemConfig::Unlocked reads
    // the record and ignores this.
    bool unlocked = false;
    std::string icon;
    std::string iconOutline;
    engine::TemplateRef prefab;
    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("buyState", buyState);
        v.Field("price", price);
        v.Field("unlocked", unlocked);
        v.Field("icon", icon);
        v.Field("iconOutline", iconOutline);
        v.Field("prefab", prefab);
    }
};

struct ShopCategoryData {
    ShopCategory category = ShopCategory::DanceAnimation;
    // Item indexes, such as the selected one, count places in this list, so reordering it changes
    // which item a stored index means.
    std::vector<SkinItemData> items;
    void Fields(engine::FieldVisitor& v) {
        v.Field("category", category);
        v.Field("items", items);
    }
};

struct ShopData {
    static constexpr const char* kAssetKind = "shop data";
    float rewardAmount = 400.f;
    std::vector<ShopCategoryData> items;
    void Fields(engine::FieldVisitor& v) {
        v.Field("rewardAmount", rewardAmount);
        v.Field("items", items);
    }
};

}  // namespace game
