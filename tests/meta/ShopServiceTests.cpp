// The shop service on a small catalogue: saved records are found again by item id, so a save
// from before the catalogue grew, shrank or was reordered keeps every purchase; loading announces
// the saved choice of each category; the choice is written back.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "meta/ShopService.h"
#include "support/FakeStaticData.h"

using namespace game;

namespace {

// Feeds hand-written saves to ShopService and checks what it makes of them against a two-category
// catalogue. A test puts category records into a PlayerProgress, loads it, reads or changes the
// items and the selection, then writes the state back with UpdateProgress; one test loads that
// result into a second service. The service reaches the catalogue through FakeStaticData, which is
// given only its address, so the catalogue is a local declared ahead of both. Selection changes
// are watched through OnSelectItem, with the subscription made before loading.
SkinItemData ShopServiceItem(int id, BuyState state, bool unlocked) {
    SkinItemData item;
    item.id = id;
    item.buyState = state;
    item.price = state == BuyState::Buy ? 100.f : 0.f;
    item.unlocked = unlocked;
    return item;
}

// Dances 0..3 (0 owned from the start, 3 given on a new game too); Ken 0..1.
ShopData ShopServiceCatalogue() {
    ShopData shop;
    // Ids equal positions in both lists, so the loops below can use one number as index and as
    // expected id.
    shop.items = {
        {ShopCategory::DanceAnimation,
         {ShopServiceItem(0, BuyState::Free, true), ShopServiceItem(1, BuyState::Buy, false),
          ShopServiceItem(2, BuyState::Reward, false), ShopServiceItem(3, BuyState::Free, true)}},
        {ShopCategory::Ken, {ShopServiceItem(0, BuyState::Free, true), ShopServiceItem(1, BuyState::Buy, false)}}};
    return shop;
}

ShopCategorySaveData Saved(ShopCategory category, int selected, std::vector<ShopItemSaveData> items) {
    ShopCategorySaveData saved;
    saved.category = category;
    saved.selectedSkin = selected;
    saved.items = std::move(items);
    return saved;
}

// Marks a record without an id. Such records are matched by position: two of them, both unlocked,
// open dances 0 and 1.
constexpr int kOld = ShopItemSaveData::NoId;

TEST(ShopServiceTest, SavedRecordsAreMatchedByIdSoNoPurchaseIsLost) {
    struct Case {
        const char* name;
        std::vector<ShopItemSaveData> dances;
        std::vector<bool> unlocked;  // dances 0..3 after loading
    };
    // A record found for a dance decides its state, even against the catalogue: {3, false} locks
    // dance 3, which is unlocked from the start. A dance without a record falls back to the
    // catalogue, so with no records 0 and 3 are open. The unsold id 7 between 0 and 1 must not
    // shift the match for dance 1.
    const Case cases[] = {
        // Written when the catalogue had two dances and records had no ids.
        {"an old save from before the catalogue grew", {{kOld, true}, {kOld, true}}, {true, true, false, true}},
        {"records in another order", {{2, true}, {0, true}, {1, false}, {3, false}}, {true, false, true, false}},
        {"a record of an item no longer sold", {{0, true}, {7, true}, {1, true}}, {true, true, false, true}},
        {"no records at all", {}, {true, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShopData catalogue = ShopServiceCatalogue();
        fakes::FakeStaticData data;
        data.shop = &catalogue;
        PlayerProgress progress;
        progress.shopData.categories.push_back(Saved(ShopCategory::DanceAnimation, 1, c.dances));
        ShopService shop(&data);
        shop.LoadProgress(progress);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(shop.GetItem(ShopCategory::DanceAnimation, i)->Unlocked(), c.unlocked[static_cast<size_t>(i)])
                << "dance " << i;
        }
        // The saved choice stays 1 even in the cases where dance 1 is locked; loading does not
        // check it against the unlocks.
        EXPECT_EQ(shop.GetSelectedIndex(ShopCategory::DanceAnimation), 1);
        EXPECT_TRUE(shop.GetItem(ShopCategory::Ken, 0)->Unlocked()) << "a category missing from the save is added";
        EXPECT_FALSE(shop.GetItem(ShopCategory::Ken, 1)->Unlocked());

        // Unlocks reach the records, and the records written back carry every item's id.
        shop.UnlockItem(ShopCategory::DanceAnimation, 2);
        shop.UnlockItem(ShopCategory::Ken, 1);
        shop.UpdateProgress(progress);
        const ShopCategorySaveData* dances = progress.shopData.CategorySaveData(ShopCategory::DanceAnimation);
        ASSERT_NE(dances, nullptr);
        // At least four, not exactly four: the record of the unsold id 7 may stay in the list
        // besides the four current ones.
        ASSERT_GE(dances->items.size(), 4u);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(dances->items[static_cast<size_t>(i)].id, i);
        EXPECT_TRUE(dances->items[2].unlocked);
        EXPECT_TRUE(progress.shopData.CategorySaveData(ShopCategory::Ken)->items[1].unlocked);
        // And the written save loads the same again.
        ShopService again(&data);
        // A fresh service sees dance 2 open only through the written record, as the catalogue has
        // it locked.
        again.LoadProgress(progress);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(again.GetItem(ShopCategory::DanceAnimation, i)->Unlocked(),
                      i == 2 || c.unlocked[static_cast<size_t>(i)]);
        }
    }
}

TEST(ShopServiceTest, ARecordOfAnItemNoLongerSoldIsKeptForACatalogueThatBringsItBack) {
    const ShopData catalogue = ShopServiceCatalogue();
    fakes::FakeStaticData data;
    data.shop = &catalogue;
    PlayerProgress progress;
    progress.shopData.categories.push_back(Saved(ShopCategory::DanceAnimation, 0, {{0, true}, {7, true}}));
    ShopService shop(&data);
    shop.LoadProgress(progress);
    shop.UpdateProgress(progress);
    bool kept = false;
    // The kept record has no fixed place in the list, so the whole list is searched for id 7 with
    // its unlock intact.
    for (const ShopItemSaveData& record : progress.shopData.categories[0].items)
        kept |= record.id == 7 && record.unlocked;
    EXPECT_TRUE(kept);
}

TEST(ShopServiceTest, LoadingAnnouncesEachCategorysSavedChoiceAndChoosingIsWrittenBack) {
    const ShopData catalogue = ShopServiceCatalogue();
    fakes::FakeStaticData data;
    data.shop = &catalogue;
    PlayerProgress progress;
    // Ken is saved first, yet dances are announced first, as in the catalogue.
    progress.shopData.categories.push_back(Saved(ShopCategory::Ken, 1, {{0, true}, {1, true}}));
    // Index 9 is past the four dances and comes back as 3, the last one.
    progress.shopData.categories.push_back(Saved(ShopCategory::DanceAnimation, 9, {{0, true}}));
    ShopService shop(&data);
    std::vector<std::pair<ShopCategory, int>> raised;
    engine::Subscription sub = shop.OnSelectItem.Subscribe([&](ShopCategory category, int index) {
        raised.push_back({category, index});
    });
    shop.LoadProgress(progress);
    // A stored index past the list is brought back into it.
    EXPECT_EQ(raised,
              (std::vector<std::pair<ShopCategory, int>>{{ShopCategory::DanceAnimation, 3}, {ShopCategory::Ken, 1}}));

    shop.SelectItem(ShopCategory::DanceAnimation, 0);
    EXPECT_EQ(raised.back(), std::make_pair(ShopCategory::DanceAnimation, 0));
    shop.UpdateProgress(progress);
    EXPECT_EQ(progress.shopData.CategorySaveData(ShopCategory::DanceAnimation)->selectedSkin, 0);
    EXPECT_EQ(progress.shopData.CategorySaveData(ShopCategory::Ken)->selectedSkin, 1);
}

}  // namespace
