// The house: fill spots offered in a room's order, bought bit by bit, the money spot's pay-out,
// the next room's unlock, upgrades and reward objects, the start point, and saves read back
// (also from a smaller house, with unknown ids and short lists).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/services/AllServices.h"
#include "meta/HomeConfig.h"
#include "meta/MoneyService.h"
#include "meta/home/FillItem.h"
#include "meta/home/HomeModule.h"
#include "meta/home/HomeRewardedAds.h"
#include "meta/home/ObjectItem.h"
#include "meta/home/ObjectsHolder.h"
#include "meta/home/Room.h"
#include "meta/home/RoomsHolder.h"
#include "platform/EngineModule.h"
#include "platform/assets/Resources.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/World.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "ui/components/SharedUiComponents.h"

namespace game::homebuild {
namespace {

// Builds a small two-room house in memory and plays through it: stand on a fill spot, let time
// pass, look at what was placed, paid and saved. SetUp prepares the catalogue, the money service
// and a recording ad callback; a test then shapes the progress, with NewProgress or by hand, calls
// Load to build the level, and acts through Buy or PlayerOn and Seconds. UpdateProgress followed
// by another Load checks that a state survives saving. Load discards the previous level, so
// pointers to its spots and rooms end there. The last test queries HomeData alone.
HomeItemData HomeTestItem(HomeItemID id, BuyState buyState, float price, std::vector<std::string> templates = {}) {
    HomeItemData item;
    item.id = id;
    item.name = "item " + std::to_string(static_cast<int>(id));
    item.buyState = buyState;
    item.price = price;
    for (const std::string& path : templates) item.templates.emplace_back(path);
    return item;
}

// The object stands 2 units along z from its fill spot at the same x, so x alone tells which entry
// a position came from.
RoomItemData HomeTestEntry(HomeItemID id, float x) {
    RoomItemData entry;
    entry.id = id;
    entry.position = {x, 0.f, 2.f};
    entry.fillItemPosition = {x, 0.f, 0.f};
    return entry;
}

class HomeBuildTest : public ::testing::Test {
protected:
    // Component types are registered once for the whole suite; Load needs them when it
    // instantiates the fill spot template.
    static void SetUpTestSuite() {
        engine::RegisterEngineModule();
        RegisterSharedUiComponents();
        RegisterHomeComponents();
    }

    void SetUp() override {
        engine::Time::Reset();
        engine::TweenManager::Main().Reset();
        // The asset root is shared by the whole program, so the old one is kept here and put back
        // in TearDown.
        _previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(STYLESPRINT_ASSETS);
        money->LoadProgress(progress);
        AllServices::Container().RegisterSingle<IMoneyService>(money);
        // The first callback plays the ad: it notes the placement and, unless adsComplete is
        // false, reports completion within the same call. The second answers true for every
        // placement. Both stay registered beyond the fixture, and the first captures this, so
        // TearDown must clear them.
        HomeRewardedAds::Set(
            [this](const std::string& placement, std::function<void()> onComplete) {
                ads.push_back(placement);
                if (adsComplete && onComplete) onComplete();
            },
            [](const std::string&) { return true; });

        home.fillItemPrefab = engine::TemplateRef("Templates/Home/FillSpot");
        // The number of templates sets how far a piece can be upgraded: the sofa and the armchair
        // have a second look, the other furniture has one, and Money places nothing.
        home.items = {
            HomeTestItem(HomeItemID::Money, BuyState::Reward, 0.f),
            HomeTestItem(HomeItemID::Sofa, BuyState::Buy, 50.f, {"Templates/Home/Sofa", "Templates/Home/Sofa Deluxe"}),
            HomeTestItem(HomeItemID::Lamp, BuyState::Buy, 40.f, {"Templates/Home/Lamp"}),
            HomeTestItem(HomeItemID::RoundCarpet, BuyState::Buy, 30.f, {"Templates/Home/RoundCarpet"}),
            HomeTestItem(HomeItemID::SimpleTV, BuyState::Buy, 20.f, {"Templates/Home/SimpleTV"}),
            HomeTestItem(HomeItemID::PinkChair, BuyState::Buy, 10.f, {"Templates/Home/PinkChair"}),
            HomeTestItem(HomeItemID::SmallBed, BuyState::Buy, 60.f, {"Templates/Home/SmallBed"}),
            HomeTestItem(HomeItemID::Armchair, BuyState::Reward, 0.f,
                         {"Templates/Home/Armchair", "Templates/Home/Armchair Deluxe"})};
        RoomData first;
        first.opened = true;
        first.buyState = BuyState::Free;
        // The order of this list is the order in which spots are offered. Each x is twice the
        // index, from Sofa at 0 to PinkChair at 10, as size() is read before the entry is added.
        for (HomeItemID id : {HomeItemID::Sofa, HomeItemID::Lamp, HomeItemID::Money, HomeItemID::RoundCarpet,
                              HomeItemID::SimpleTV, HomeItemID::PinkChair}) {
            first.objects.push_back(HomeTestEntry(id, static_cast<float>(first.objects.size()) * 2.f));
        }
        RoomData second;
        second.price = 80.f;
        // Four objects placed in the first room bring up this room's unlock spot, which then costs
        // 80.
        second.unlockOnIndex = 4;
        second.objects = {HomeTestEntry(HomeItemID::SmallBed, 20.f)};
        home.rooms = {first, second};
        // Saves name a reward by its index in rewardsData, so reward 0 is the armchair in room 1.
        RewardItemData rewards;
        rewards.roomIndex = 1;
        rewards.objects = {HomeTestEntry(HomeItemID::Armchair, 24.f)};
        home.rewardsData = {rewards};
    }

    void TearDown() override {
        // The world goes first, while the services, ad callbacks and tweens its objects may use
        // are still there.
        world.reset();
        HomeRewardedAds::Set({}, {});
        AllServices::Container().Clear();
        engine::TweenManager::Main().Reset();
        engine::Resources::SetRoot(_previousRoot);
        engine::Time::Reset();
    }

    // A fresh new-game save for the catalogue as it stands.
    void NewProgress() {
        // Only the room records are rebuilt; reward records and lastOpenedPosition stay as they
        // are. A record gets just the opened flag and the price, and with the rest at its defaults
        // an open room starts with its first offers.
        progress.homeData.roomsData.clear();
        for (const RoomData& room : home.rooms) {
            RoomSaveData record;
            record.opened = room.opened;
            record.price = room.price;
            progress.homeData.roomsData.push_back(record);
        }
    }

    // The level's house: one Room per catalogue room (the later ones with an unlock spot), built
    // and loaded from the progress. Each call builds a new level.
    RoomsHolder& Load() {
        // Assigning the new world directly would create it before the old one is destroyed; the
        // reset makes sure two levels never overlap. Pointers and references taken from the
        // earlier level are dead from here on.
        world.reset();
        world = std::make_unique<engine::World>();
        engine::GameObject* root = world->CreateGameObject("House");
        house = root->AddComponent<RoomsHolder>();
        // The house gets a pointer to the catalogue, so tests that change home do it before
        // calling Load.
        house->SetHomeData(&home);
        house->playerPoints = {{0.f, 0.f, -3.f}, {20.f, 0.f, -3.f}};
        for (size_t i = 0; i < home.rooms.size(); ++i) {
            engine::GameObject* roomObject = world->CreateGameObject("Room" + std::to_string(i), &root->transform());
            Room* room = roomObject->AddComponent<Room>();
            engine::GameObject* content = world->CreateGameObject("Content", &roomObject->transform());
            room->container = content;
            room->objectsHolder =
                world->CreateGameObject("Objects", &content->transform())->AddComponent<ObjectsHolder>();
            if (i > 0) {
                engine::GameObject* spot = engine::Instantiate(*home.fillItemPrefab.Get(), &roomObject->transform());
                room->fillItem = spot->GetComponent<FillItem>();
            }
        }
        house->LoadProgress(progress);
        world->RunStarts();
        return *house;
    }

    void Seconds(float seconds, float step = 0.02f) {
        // The small margin stops an extra step when the summed floats end just under the target.
        // Each step passes the same time as both deltas, then runs starts and flushes destroyed
        // objects as a frame would; engine::Time itself is not advanced.
        for (float t = 0.f; t < seconds - 1e-4f; t += step) {
            engine::TweenManager::Main().Update(step, step);
            world->RunStarts();
            world->FlushDestroyed();
        }
    }

    Room& RoomAt(int index) { return *house->GetRooms()[static_cast<size_t>(index)].Get(); }
    ObjectsHolder& Holder(int index) { return *RoomAt(index).objectsHolder.Get(); }
    std::vector<HomeItemID> Offered(int room) {
        std::vector<HomeItemID> ids;
        for (FillItem* spot : Holder(room).ActiveSpots()) ids.push_back(spot->Id());
        return ids;
    }
    // Stands on the spot until it stops filling, then steps off.
    void Buy(HomeItemID id, int room = 0) {
        FillItem* spot = Holder(room).SpotOf(id);
        // A failed ASSERT leaves only Buy, not the calling test, which goes on with its next line.
        ASSERT_NE(spot, nullptr) << static_cast<int>(id);
        spot->PlayerOn(true);
        // Three seconds cover the 0.5 s delay and the 2 s fill with some time to spare.
        Seconds(3.f);
        spot->PlayerOn(false);
    }

    PlayerProgress progress;
    std::shared_ptr<MoneyService> money = std::make_shared<MoneyService>();
    HomeData home;
    std::unique_ptr<engine::World> world;
    RoomsHolder* house = nullptr;
    std::vector<std::string> ads;
    bool adsComplete = true;

private:
    std::filesystem::path _previousRoot;
};

TEST_F(HomeBuildTest, ANewRoomOffersThreeSpotsThenTwoMorePerCompletionAndFewerAtTheEnd) {
    NewProgress();
    money->SetMoney(1000.f);
    Load();
    EXPECT_EQ(Offered(0), (std::vector<HomeItemID>{HomeItemID::Sofa, HomeItemID::Lamp, HomeItemID::Money}));
    Buy(HomeItemID::Sofa);
    EXPECT_TRUE(Holder(0).IsPlaced(HomeItemID::Sofa));
    // Three offered plus two makes five; Sofa is done, so four are still active.
    EXPECT_EQ(Offered(0), (std::vector<HomeItemID>{HomeItemID::Lamp, HomeItemID::Money, HomeItemID::RoundCarpet,
                                                   HomeItemID::SimpleTV}));
    Buy(HomeItemID::Lamp);
    // One object left in the room's list: one more spot, not two.
    EXPECT_EQ(Holder(0).OpenedCount(), 6);
    EXPECT_EQ(Offered(0).back(), HomeItemID::PinkChair);
    EXPECT_FLOAT_EQ(money->Money(), 1000.f - 50.f - 40.f);
    EXPECT_FLOAT_EQ(house->LastOpenedPosition().x, 10.f) << "the spot offered last";
}

TEST_F(HomeBuildTest, ABuySpotOfFiftyWithTwentyStopsWithThirtyLeftAndSavesIt) {
    NewProgress();
    money->SetMoney(20.f);
    Load();
    Buy(HomeItemID::Sofa);
    FillItem* spot = Holder(0).SpotOf(HomeItemID::Sofa);
    ASSERT_NE(spot, nullptr);
    EXPECT_TRUE(spot->gameObject().activeSelf()) << "not completed";
    EXPECT_FLOAT_EQ(money->Money(), 0.f);
    // The price drops only by what was paid: 20 of 50.
    EXPECT_FLOAT_EQ(spot->CurrentPrice(), 30.f);
    house->UpdateProgress(progress);
    const auto& objects = progress.homeData.roomsData[0].objects;
    ASSERT_FALSE(objects.empty());
    EXPECT_EQ(objects[0].id, HomeItemID::Sofa);
    EXPECT_FALSE(objects[0].unlocked);
    EXPECT_FLOAT_EQ(objects[0].price, 30.f);

    // Back with more money, the spot goes on from 30.
    money->SetMoney(45.f);
    Load();
    EXPECT_FLOAT_EQ(Holder(0).SpotOf(HomeItemID::Sofa)->CurrentPrice(), 30.f);
    Buy(HomeItemID::Sofa);
    EXPECT_TRUE(Holder(0).IsPlaced(HomeItemID::Sofa));
    EXPECT_FLOAT_EQ(money->Money(), 15.f);
}

TEST_F(HomeBuildTest, TheMoneySpotPaysAHundredAfterEachAdAndWhenTheLevelIsLeftAtOnce) {
    NewProgress();
    money->SetMoney(0.f);
    Load();
    FillItem* spot = Holder(0).SpotOf(HomeItemID::Money);
    ASSERT_NE(spot, nullptr);
    for (int use = 1; use <= 2; ++use) {
        spot->PlayerOn(true);
        Seconds(2.5f);  // the bar fills (0.5 s delay + 2 s) and the ad is watched
        EXPECT_EQ(ads.size(), static_cast<size_t>(use));
        EXPECT_EQ(ads.back(), FillItem::RewardPlacement);
        EXPECT_FLOAT_EQ(money->Money(), 100.f * static_cast<float>(use - 1)) << "paid 1.5 s after the ad";
        // 2.5 + 1.4 s is still short of the 4 s at which the money is due; the next 0.2 s passes
        // it.
        Seconds(1.4f);
        EXPECT_FLOAT_EQ(money->Money(), 100.f * static_cast<float>(use - 1));
        Seconds(0.2f);
        EXPECT_FLOAT_EQ(money->Money(), 100.f * static_cast<float>(use));
        EXPECT_TRUE(spot->gameObject().activeSelf()) << "the money spot stays";
        spot->PlayerOn(false);
    }
    // A third ad, then the level is left before the pay-out: the sum is paid all the same, once.
    spot->PlayerOn(true);
    Seconds(2.5f);
    // The tweens are ended without completing, so the 300 rests on PayPendingAdditions; the 2 s
    // that follow show that the sum is not paid again.
    engine::Tweens::KillAll(/*complete=*/false);
    money->PayPendingAdditions();
    EXPECT_FLOAT_EQ(money->Money(), 300.f);
    Seconds(2.f);
    EXPECT_FLOAT_EQ(money->Money(), 300.f);
}

TEST_F(HomeBuildTest, AnAdNotWatchedLeavesTheRewardSpotFullButNotCompleted) {
    NewProgress();
    adsComplete = false;
    Load();
    FillItem* spot = Holder(0).SpotOf(HomeItemID::Money);
    spot->PlayerOn(true);
    Seconds(3.f);
    EXPECT_FLOAT_EQ(spot->CurrentValue(), 1.f);
    Seconds(2.f);
    EXPECT_FLOAT_EQ(money->Money(), 0.f);
    spot->PlayerOn(false);
    spot->PlayerOn(true);  // stepping on again asks again
    // One second is less than the 2 s an empty bar needs, so the bar must still be full when the
    // ad is asked for again.
    Seconds(1.f);
    EXPECT_EQ(ads.size(), 2u);
}

TEST_F(HomeBuildTest, TheNextRoomsUnlockSpotShowsAtItsUnlockIndexLiveAndAtLoad) {
    NewProgress();
    money->SetMoney(1000.f);
    Load();
    // This reference belongs to the first level, which is why the check after the second Load
    // looks the spot up again.
    engine::GameObject& unlock = RoomAt(1).fillItem->gameObject();
    EXPECT_FALSE(unlock.activeSelf());
    // The buying order matters: RoundCarpet and SimpleTV get spots only after Sofa is bought, and
    // Buy needs an existing spot.
    Buy(HomeItemID::Sofa);
    Buy(HomeItemID::Lamp);
    Buy(HomeItemID::RoundCarpet);
    EXPECT_FALSE(unlock.activeSelf()) << "three objects of four";
    Buy(HomeItemID::SimpleTV);
    EXPECT_TRUE(unlock.activeSelf()) << "the fourth object shows it";
    house->UpdateProgress(progress);

    Load();
    EXPECT_TRUE(RoomAt(1).fillItem->gameObject().activeSelf()) << "at load too";
    EXPECT_FALSE(RoomAt(1).Opened());
    // Paying it opens the room with its spots.
    FillItem* spot = RoomAt(1).fillItem.Get();
    spot->PlayerOn(true);
    Seconds(3.f);
    EXPECT_TRUE(RoomAt(1).Opened());
    Seconds(1.f);  // the room's opening show
    EXPECT_EQ(Offered(1), std::vector<HomeItemID>{HomeItemID::SmallBed});
}

TEST_F(HomeBuildTest, AnUpgradeIsSavedAsOneAndPlacedAgainAtThatLevel) {
    NewProgress();
    money->SetMoney(1000.f);
    Load();
    std::vector<ItemUpgradeData> offers;
    engine::Subscription offer =
        house->OnUpgradeOffer.Subscribe([&](const ItemUpgradeData& d) { offers.push_back(d); });
    Buy(HomeItemID::Sofa);
    ASSERT_EQ(offers.size(), 1u) << "the sofa has a deluxe look";
    // The offer's index counts upgrades, not looks: upgrade 0 leads to level 1, the second
    // template. The record below stores the level reached, so it holds 1.
    EXPECT_EQ(offers[0].upgradeIndex, 0);
    Buy(HomeItemID::Lamp);
    EXPECT_EQ(offers.size(), 1u) << "the lamp has no further level";

    house->UpgradeObject(offers[0]);
    Seconds(1.f);
    EXPECT_EQ(Holder(0).LevelOf(HomeItemID::Sofa), 1);
    EXPECT_EQ(offers.size(), 1u) << "no level beyond the deluxe one";
    house->UpdateProgress(progress);
    EXPECT_EQ(progress.homeData.roomsData[0].objects[0].upgradeIndex, 1);

    Load();
    EXPECT_EQ(Holder(0).LevelOf(HomeItemID::Sofa), 1);
    engine::GameObject* sofa = Holder(0).PlacedObject(HomeItemID::Sofa);
    ASSERT_NE(sofa, nullptr);
    EXPECT_EQ(sofa->name(), "Sofa Deluxe");
}

TEST_F(HomeBuildTest, RewardObjectsWaitForTheirRoomComeBackAtLevelZeroAndKeepABoughtUpgrade) {
    NewProgress();
    progress.homeData.roomsData[1].opened = true;  // the reward's room
    // The 0 picks the reward, the armchair of room 1, and false means not yet shown in the home.
    progress.rewardData.items = {{0, false}};
    Load();
    ASSERT_TRUE(Holder(1).IsPlaced(HomeItemID::Armchair));
    EXPECT_EQ(Holder(1).LevelOf(HomeItemID::Armchair), 0);
    // Load marks the reward as shown in the progress record itself, with no UpdateProgress call
    // needed.
    EXPECT_TRUE(progress.rewardData.items[0].inHomeOpened);
    house->UpdateProgress(progress);
    EXPECT_EQ(progress.rewardData.items[0].upgradeIndex, 0);
    Load();
    EXPECT_EQ(Holder(1).LevelOf(HomeItemID::Armchair), 0) << "a reward object comes back at level 0";

    // Upgraded with an ad, it keeps its look across loads.
    house->UpgradeObject(ItemUpgradeData{home.GetItem(HomeItemID::Armchair), 1, 0});
    house->UpdateProgress(progress);
    EXPECT_EQ(progress.rewardData.items[0].upgradeIndex, 1);
    Load();
    EXPECT_EQ(Holder(1).LevelOf(HomeItemID::Armchair), 1);
}

TEST_F(HomeBuildTest, ARewardForALockedRoomIsShownWhenTheRoomOpens) {
    NewProgress();
    // All six spots count as offered and four objects as bought, which meets unlockOnIndex 4, so
    // the unlock spot is there right after loading.
    progress.homeData.roomsData[0].openedItems = 6;
    for (HomeItemID id : {HomeItemID::Sofa, HomeItemID::Lamp, HomeItemID::RoundCarpet, HomeItemID::SimpleTV}) {
        progress.homeData.roomsData[0].objects.push_back({id, true, 0.f, 0});
    }
    progress.rewardData.items = {{0, false}};
    money->SetMoney(500.f);
    Load();
    EXPECT_FALSE(Holder(1).IsPlaced(HomeItemID::Armchair));
    EXPECT_FALSE(progress.rewardData.items[0].inHomeOpened) << "not shown yet, so not marked shown";
    FillItem* unlock = RoomAt(1).fillItem.Get();
    ASSERT_TRUE(unlock->gameObject().activeSelf());
    unlock->PlayerOn(true);
    Seconds(4.f);
    EXPECT_TRUE(Holder(1).IsPlaced(HomeItemID::Armchair));
    EXPECT_TRUE(progress.rewardData.items[0].inHomeOpened);
}

TEST_F(HomeBuildTest, TheHeroineStartsAtThePlayerPointNearestTheSpotOfferedLast) {
    NewProgress();
    // From (18, 0, 1) the second point is about 4.5 away and the first about 18.4. With (9, 0, 0)
    // below it is about 11.4 against 9.5, so the first wins.
    progress.homeData.lastOpenedPosition = {18.f, 0.f, 1.f};
    Load();
    EXPECT_EQ(house->GetPlayerPoint(), engine::Vector3(20.f, 0.f, -3.f));
    progress.homeData.lastOpenedPosition = {9.f, 0.f, 0.f};
    Load();
    EXPECT_EQ(house->GetPlayerPoint(), engine::Vector3(0.f, 0.f, -3.f));
}

TEST_F(HomeBuildTest, AStoredHomeFromASmallerHouseLoadsWithEverythingKept) {
    // The save of a house of one room whose list was Sofa, Lamp, Money: sofa and lamp bought.
    RoomSaveData saved;
    saved.opened = true;
    saved.openedItems = 3;
    // Each entry gives id, unlocked, remaining price and upgrade level, so the sofa was saved in
    // its deluxe look.
    saved.objects = {
        {HomeItemID::Sofa, true, 0.f, 1}, {HomeItemID::Lamp, true, 0.f, 0}, {HomeItemID::Money, false, 0.f, 0}};
    progress.homeData.roomsData = {saved};
    // The update put a new piece first in the room's list.
    home.rooms[0].objects.insert(home.rooms[0].objects.begin(), HomeTestEntry(HomeItemID::PinkChair, -2.f));
    // The old PinkChair entry at the end goes, so the room still lists six pieces and the chair
    // just once. The first three positions are now PinkChair, Sofa and Lamp; matching saves by
    // position would hand the sofa's record to the chair.
    home.rooms[0].objects.pop_back();
    money->SetMoney(0.f);
    Load();
    ASSERT_EQ(progress.homeData.roomsData.size(), 2u) << "a record for the new room";
    EXPECT_FALSE(progress.homeData.roomsData[1].opened);
    EXPECT_FLOAT_EQ(progress.homeData.roomsData[1].price, 80.f);
    EXPECT_TRUE(Holder(0).IsPlaced(HomeItemID::Sofa));
    EXPECT_EQ(Holder(0).LevelOf(HomeItemID::Sofa), 1);
    EXPECT_NE(Holder(0).SpotOf(HomeItemID::PinkChair), nullptr) << "the new piece is offered";
    house->UpdateProgress(progress);
    Load();
    EXPECT_TRUE(Holder(0).IsPlaced(HomeItemID::Sofa));
    EXPECT_TRUE(Holder(0).IsPlaced(HomeItemID::Lamp)) << "bought before the update, still there";
}

TEST_F(HomeBuildTest, ShortListsAndUnknownIdsNeverReadPastWhatExists) {
    // A room of two objects with the default first offer of three, one id not in the catalogue,
    // and a save that says more spots were offered than the room has.
    home.rooms[0].objects = {HomeTestEntry(HomeItemID::Piano, 0.f), HomeTestEntry(HomeItemID::Lamp, 2.f)};
    NewProgress();
    Load();
    // Both list entries count as opened, though Piano has no catalogue item and so gets no spot
    // and no saved record.
    EXPECT_EQ(Holder(0).OpenedCount(), 2);
    EXPECT_EQ(Offered(0), std::vector<HomeItemID>{HomeItemID::Lamp});
    house->UpdateProgress(progress);
    EXPECT_EQ(progress.homeData.roomsData[0].openedItems, 2);
    ASSERT_EQ(progress.homeData.roomsData[0].objects.size(), 1u);
    EXPECT_EQ(progress.homeData.roomsData[0].objects[0].id, HomeItemID::Lamp);

    // Nine is cut down to the two entries the room has, and reward 7 is skipped, as rewardsData
    // holds one entry.
    progress.homeData.roomsData[0].openedItems = 9;
    progress.rewardData.items = {{7, false}};  // past the reward list
    Load();
    EXPECT_EQ(Holder(0).OpenedCount(), 2);
}

// The data holds duplicates: Sofa twice in the catalogue, at prices 1 and 2, and BeanBag in two
// rewards. The first entry has to win, except where a room index narrows the search.
TEST(HomeDataLookupTest, LookupsReturnTheFirstMatchOrNone) {
    HomeData home;
    home.items = {HomeTestItem(HomeItemID::Sofa, BuyState::Buy, 1.f),
                  HomeTestItem(HomeItemID::Sofa, BuyState::Buy, 2.f),
                  HomeTestItem(HomeItemID::BeanBag, BuyState::Reward, 0.f)};
    RoomData room;
    room.objects = {HomeTestEntry(HomeItemID::Sofa, 1.f), HomeTestEntry(HomeItemID::Lamp, 2.f)};
    home.rooms = {room};
    RewardItemData first;
    first.roomIndex = 0;
    first.objects = {HomeTestEntry(HomeItemID::BeanBag, 3.f)};
    RewardItemData second;
    second.roomIndex = 1;
    second.objects = {HomeTestEntry(HomeItemID::Armchair, 4.f), HomeTestEntry(HomeItemID::BeanBag, 5.f)};
    home.rewardsData = {first, second};

    EXPECT_FLOAT_EQ(home.GetItem(HomeItemID::Sofa)->price, 1.f);
    EXPECT_EQ(home.GetItem(0, 0), home.GetItem(HomeItemID::Sofa));
    EXPECT_EQ(home.GetItem(0, 1), nullptr) << "Lamp is not in the catalogue";
    EXPECT_EQ(home.GetItem(0, 2), nullptr) << "past the room's list";
    EXPECT_EQ(home.GetItem(3, 0), nullptr) << "no such room";
    EXPECT_FLOAT_EQ(home.GetRoomItemData(0, HomeItemID::Lamp)->position.x, 2.f);
    EXPECT_EQ(home.GetRoomItemData(0, HomeItemID::Piano), nullptr);
    EXPECT_EQ(home.GetRoomIndexOfReward(HomeItemID::BeanBag), 0);
    EXPECT_EQ(home.GetRoomIndexOfReward(HomeItemID::Armchair), 1);
    EXPECT_EQ(home.GetRoomIndexOfReward(HomeItemID::Piano), -1);
    // Room 1 is given, so the second reward's BeanBag at x = 5 is found, not the earlier one at x
    // = 3.
    EXPECT_FLOAT_EQ(home.GetRewardRoomData(1, HomeItemID::BeanBag)->position.x, 5.f);
    EXPECT_EQ(home.GetRewardRoomData(0, HomeItemID::Armchair), nullptr);
    // Armchair is missing from this catalogue, so the reward lists alone decide the answer.
    EXPECT_TRUE(home.IsAsReward(HomeItemID::Armchair));
    EXPECT_FALSE(home.IsAsReward(HomeItemID::Sofa));
    // Two reward entries exist, so 1 still leaves one to come and 2 does not.
    EXPECT_TRUE(home.MoreAvailableRewards(1));
    EXPECT_FALSE(home.MoreAvailableRewards(2));
    EXPECT_EQ(home.GetRewardItem(2), home.GetItem(HomeItemID::BeanBag));
    EXPECT_EQ(home.GetRewardItem(3), nullptr);
}

}  // namespace
}  // namespace game::homebuild
