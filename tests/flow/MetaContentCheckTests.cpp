// The after-win content check: the faults it names on small records, and the shipped content clean.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GlobalSettings.h"
#include "flow/data/MetaContentCheck.h"
#include "flow/data/StaticDataService.h"
#include "meta/HomeConfig.h"
#include "meta/RelationshipData.h"
#include "meta/ShopData.h"
#include "platform/assets/Resources.h"

namespace game::testing {
namespace {

// Feeds small hand-made house, relationship, settings and shop records to the content checks and
// compares the returned messages with the expected ones as whole lists, so wording, order and the
// absence of extra messages all count. Each message starts with the file name passed in, followed
// by the path of the field at fault. The records combine damaged fields with sound ones, which
// shows that a fault is reported at its own place. The last test runs the combined check on the
// shipped content and turns each message into a failure.
homebuild::HomeData HomeWithOneReward(HomeItemID rewardId, bool withModel, int roomIndex = 0) {
    homebuild::HomeData home;
    // One room makes roomIndex 0 valid, while 3 gives the message about a room that does not
    // exist.
    home.rooms.resize(1);
    homebuild::HomeItemData item;
    // The catalogue holds this item alone, so a reward with any other id, such as Piano, has no
    // entry to be found.
    item.id = HomeItemID::FireplaceRV;
    if (withModel) item.templates.emplace_back("Templates/Home/Fireplace");
    home.items.push_back(item);
    homebuild::RewardItemData reward;
    reward.roomIndex = roomIndex;
    reward.objects.push_back({rewardId, {}, {}, {}});
    home.rewardsData.push_back(reward);
    return home;
}

TEST(MetaContentCheckTest, NamesTheFaultsThatWouldNotPlay) {
    struct Case {
        const char* name;
        // Filled by calling the check while the table is being built, so the records above must be
        // complete before `cases` is defined.
        std::vector<std::string> problems;
        std::vector<std::string> expected;
    };
    RelationshipData noLadder;
    RelationshipData noneInLadder;
    // A sound first step, so the bad stage must be reported as stages[1] and not merely as some
    // stage.
    noneInLadder.stages.push_back({RelationshipType::Friends, "a", "b"});
    noneInLadder.stages.push_back({RelationshipType::None, "c", ""});
    noneInLadder.progressStep = 0.f;
    MetaSettings stuck;
    stuck.rewardFillStep = 0.f;
    const auto missing = HomeWithOneReward(HomeItemID::Piano, true);
    const auto modelless = HomeWithOneReward(HomeItemID::FireplaceRV, false);
    const auto roomless = HomeWithOneReward(HomeItemID::FireplaceRV, true, 3);
    const auto fine = HomeWithOneReward(HomeItemID::FireplaceRV, true);
    const Case cases[] = {
        {"a reward not in the catalogue",
         CheckRewardContent(&missing, "home.json"),
         {"home.json: rewardsData[0].objects[0].id: Piano has no entry in the items catalogue"}},
        {"a reward without a model",
         CheckRewardContent(&modelless, "home.json"),
         {"home.json: rewardsData[0].objects[0].id: FireplaceRV has no model (templates[0]) for the reward "
          "screen's preview"}},
        {"a reward in a room the house lacks",
         CheckRewardContent(&roomless, "home.json"),
         {"home.json: rewardsData[0].roomIndex: room 3 does not exist (the house has 1 rooms)"}},
        {"a sound catalogue", CheckRewardContent(&fine, "home.json"), {}},
        {"no ladder",
         CheckRelationshipContent(&noLadder, "rel.json"),
         {"rel.json: stages: the ladder needs at least one stage"}},
        {"a dialogue stage in the ladder and no step",
         CheckRelationshipContent(&noneInLadder, "rel.json"),
         {"rel.json: stages[1].stage: None is for the single dialogues, not a step of the ladder",
          "rel.json: progressStep: must be above 0, or the ladder never climbs"}},
        {"a meter that never fills",
         CheckMetaSettingsContent(&stuck, "meta.json"),
         {"meta.json: rewardFillStep: must be above 0, or the reward meter is shown after every win and never "
          "fills"}},
    };
    // A failed comparison does not stop the loop, so one run shows the outcome of every row.
    for (const Case& c : cases) EXPECT_EQ(c.problems, c.expected) << c.name;
}

TEST(MetaContentCheckTest, NamesAHouseThatCouldNotBeFurnishedOrOpened) {
    homebuild::HomeData home;
    homebuild::HomeItemData sofa;
    sofa.id = HomeItemID::Sofa;
    // The sofa keeps its default buyState, which the check treats as bought, so a price of 0 is a
    // fault.
    sofa.price = 0.f;
    homebuild::HomeItemData money;
    money.id = HomeItemID::Money;
    // Free is wrong for the money spot, which must be Reward. Its unset price brings no message of
    // its own.
    money.buyState = BuyState::Free;
    home.items = {sofa, money};
    home.rooms.resize(2);
    // Sofa is listed twice and Piano is not in the catalogue. Of these four entries the check
    // counts room for only 3 objects, so the unlock at 4 set below can never be reached.
    home.rooms[0].objects = {{HomeItemID::Sofa, {}, {}, {}}, {HomeItemID::Sofa, {}, {}, {}},
                             {HomeItemID::Piano, {}, {}, {}}, {HomeItemID::Money, {}, {}, {}}};
    home.rooms[1].unlockOnIndex = 4;
    // The order is part of the expectation: the prefab and the first room's opened flag come
    // first, then the items, then the contents and unlocking of the rooms.
    const std::vector<std::string> expected = {
        "home.json: fillItemPrefab: '' does not load: no room could offer a spot",
        "home.json: rooms[0].opened: the first room must be open on a new game",
        "home.json: items[0].price: a bought item needs a price above 0",
        "home.json: items[1].buyState: the money spot pays for a rewarded ad: Reward",
        "home.json: rooms[0].objects[1].id: Sofa is in the room twice; saves find objects by id",
        "home.json: rooms[0].objects[2].id: Piano has no entry in the items catalogue",
        "home.json: rooms[1].price: a room bought with money needs a price above 0",
        "home.json: rooms[1].unlockOnIndex: 4 objects are needed in room 0, which can hold only 3: the room "
        "would never open"};
    EXPECT_EQ(CheckHouseContent(&home, "home.json"), expected);
}

TEST(MetaContentCheckTest, NamesShopItemsASaveCouldNotTellApartOrThatCouldNeverBeHad) {
    // The default icon passes the sprite check, so only an item given another one can fail on it.
    auto item = [](int id, BuyState state, float price, bool unlocked, const char* icon = "Star") {
        SkinItemData d;
        d.id = id;
        d.buyState = state;
        d.price = price;
        d.unlocked = unlocked;
        d.icon = icon;
        return d;
    };
    ShopData shop;
    // The second dance item carries three faults: a repeated id, a Buy price of 0 and an unknown
    // icon. Ken's item also has id 0 without complaint, because ids need to be unique only within
    // a category, and its price of 0 passes because it is not a Buy item. The third entry repeats
    // Ken and is empty, which gives two messages.
    shop.items = {
        {ShopCategory::DanceAnimation, {item(0, BuyState::Free, 0, true), item(0, BuyState::Buy, 0, false, "Dance2")}},
        {ShopCategory::Ken, {item(0, BuyState::Reward, 0, false)}},
        {ShopCategory::Ken, {}}};
    shop.rewardAmount = 0.f;
    EXPECT_EQ(CheckShopContent(&shop, "shop.json"),
              (std::vector<std::string>{
                  "shop.json: rewardAmount: must be above 0, or the money offer pays nothing",
                  "shop.json: items[0].items[1].id: expected an id of 0 or more used once in the category (saves "
                  "find items by it)",
                  "shop.json: items[0].items[1].price: a Buy item needs a price above 0",
                  "shop.json: items[0].items[1].icon: \"Dance2\" is not a UI sprite",
                  "shop.json: items[1].items[0].unlocked: the first item is the one chosen on a new game and must be "
                  "unlocked",
                  "shop.json: items[2].category: this category is listed twice",
                  "shop.json: items[2].items: a category needs at least one item",
              }));
}

TEST(MetaContentCheckTest, TheShippedContentIsClean) {
    RegisterGameplayAssetKinds();
    engine::Resources::SetRoot(STYLESPRINT_ASSETS);
    // ADD_FAILURE does not leave the test, so every message is shown and the root is still reset
    // afterwards.
    for (const std::string& line : CheckMetaContent()) ADD_FAILURE() << line;
    engine::Resources::SetRoot("");
}

}  // namespace
}  // namespace game::testing
