// The shop screen on its shipped template with a small catalogue of its own and a hand-stepped
// clock: what opening shows, page switching, buying, the items an ad unlocks, the ones that
// cannot be had here, the money offer and its pause, and the main menu's shop button.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "appearance/AppearanceModule.h"
#include "appearance/clothes/ClothesModule.h"
#include "appearance/clothes/SkinItem.h"
#include "core/sound/SoundsService.h"
#include "flow/data/StaticDataService.h"
#include "meta/MoneyService.h"
#include "meta/ShopService.h"
#include "platform/EngineModule.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiModelView.h"
#include "platform/ui/UiTestSupport.h"
#include "runner/RunnerGameplayModule.h"
#include "runner/RunnerPresentationModule.h"
#include "support/FakeLevelLoad.h"
#include "support/FakeStaticData.h"
#include "support/RecordingSounds.h"
#include "support/ScreenTest.h"
#include "support/WaitingAdsSdk.h"
#include "toolkit/SDKService.h"
#include "ui/UISpawnerService.h"
#include "ui/components/SharedUiComponents.h"
#include "ui/framework/ScreenFrameworkModule.h"
#include "ui/framework/UiEventSystem.h"
#include "ui/framework/UiScreenManager.h"
#include "ui/framework/ViewsSorter.h"
#include "ui/screens/LevelScreensModule.h"
#include "ui/screens/MainMenuScreen.h"
#include "ui/screens/MenuScreensModule.h"
#include "ui/screens/shop/ShopEntityHolder.h"
#include "ui/screens/shop/ShopItemUI.h"
#include "ui/screens/shop/ShopMenuScreen.h"

using namespace engine;
using namespace game;
using namespace game::ui;

namespace {

// Drives the shop screen against a small catalogue held in memory and mirrored into the player's
// saved progress. The fixture registers the services, starts the screens and opens the shop
// through the spawner service; tests then click real buttons, step frames and read back cells,
// money, selections and ad requests. A shop service takes its state from the progress when UseShop
// runs, so a test that needs other saved data must change it before UseShop or before the Open
// that calls it.
SkinItemData ShopTestItem(int id, BuyState state, float price, bool unlocked) {
    SkinItemData item;
    item.id = id;
    item.buyState = state;
    item.price = price;
    item.unlocked = unlocked;
    item.icon = "Star";
    return item;
}

// A fresh fixture serves each test, so catalogue, progress, balance and recorded calls start over;
// only the component registration in SetUpTestSuite is shared by the suite.
class ShopScreenTest : public fixtures::ScreenTest {
protected:
    static void SetUpTestSuite() {
        RegisterScreens();
        // The preview's heroine and Ken, with their skin providers.
        RegisterAppearanceComponents();
        RegisterClothesComponents();
        RegisterRunnerGameplay();
        RegisterRunnerPresentation();
    }

    // Order matters here: the catalogue is filled first because the saved progress is copied from
    // it, and the services are registered before StartScreens. The shop service is left out on
    // purpose of this list, since UseShop adds it once a test has arranged its progress.
    void SetUp() override {
        ScreenTest::SetUp();
        // Dances: free and owned, for sale, for an ad, free but locked. Ken: owned, for an ad.
        catalogue.items = {
            {ShopCategory::DanceAnimation,
             {ShopTestItem(0, BuyState::Free, 0, true), ShopTestItem(1, BuyState::Buy, 800, false),
              ShopTestItem(2, BuyState::Reward, 0, false), ShopTestItem(3, BuyState::Free, 0, false)}},
            {ShopCategory::Ken,
             {ShopTestItem(0, BuyState::Free, 0, true), ShopTestItem(1, BuyState::Reward, 0, false)}},
        };
        // Comes back in the money offer's test, both as the "+400" label and as the sum paid.
        catalogue.rewardAmount = 400.f;
        // The fake gets a pointer to the member, not a copy, so a test may still edit the
        // catalogue after SetUp.
        data.shop = &catalogue;
        // Saved entries keep the catalogue's order, so categories[0].items[2] is dance 2 and
        // categories[1].items[1] is Ken's item 1. Tests use these positions to mark an item as
        // owned, and the saved flag counts even where the catalogue's own says locked.
        for (const ShopCategoryData& category : catalogue.items) {
            ShopCategorySaveData saved;
            saved.category = category.category;
            for (const SkinItemData& item : category.items) saved.items.push_back({item.id, item.unlocked});
            progress.shopData.categories.push_back(saved);
        }
        shipped = std::make_shared<StaticDataService>();
        shipped->Load();
        AllServices::Container().RegisterSingle<IStaticDataService>(shipped);
        AllServices::Container().RegisterSingle<ILevelLoadService>(levelLoad);
        money->LoadProgress(progress);
        AllServices::Container().RegisterSingle<IMoneyService>(money);
        AllServices::Container().RegisterSingle<ISDKService>(ads);
        AllServices::Container().RegisterSingle<ISoundsService>(sounds);
        flow = std::make_shared<UISpawnerService>(levelLoad.get());
        AllServices::Container().RegisterSingle<IUISpawnerService>(flow);
        StartScreens();
    }

    // The shop service on the progress as it stands, counting its selections.
    void UseShop() {
        // Each call replaces the registered service with one that knows only what the progress
        // says now. The buying test relies on this to start every case from the same state.
        shop = std::make_shared<ShopService>(&data);
        shop->LoadProgress(progress);
        AllServices::Container().RegisterSingle<IShopService>(shop);
        subs += shop->OnSelectItem.Subscribe([this](ShopCategory category, int index) {
            selections.push_back({category, index});
        });
    }
    ShopMenuScreen* Open() {
        // Keeps a service that the test has already made; only a test without special saved data
        // gets one here.
        if (!shop) UseShop();
        flow->ShowShopMenuScreen();
        Seconds(1.0);  // shown, buttons live
        for (AnimatedScreen* screen : Live()) {
            if (auto* s = dynamic_cast<ShopMenuScreen*>(screen)) return s;
        }
        // Null means the shop is not among the active screens, so callers assert on the result
        // before using it.
        return nullptr;
    }
    std::vector<AnimatedScreen*> Live() {
        std::vector<AnimatedScreen*> live;
        manager->ActiveScreens(live);
        return live;
    }
    // Adding 0.5 rounds to the nearest whole frame. A quotient that comes out as 15.9999 gives 16
    // frames, where a bare cast would cut it to 15.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kScreenFrameSeconds + 0.5)); }
    // Null when the path is not there or holds no button. Tests click the result directly, so the
    // paths they pass must match the template.
    static Button* ButtonAt(Component& root, const std::string& path) {
        Transform* t = root.transform().Find(path);
        return t ? t->gameObject().GetComponent<Button>() : nullptr;
    }
    // Looked up anew on each call because switching pages rebuilds the cells, which would leave a
    // stored pointer stale. Null when there is no page or the index is past its end; the index
    // must be zero or more.
    static ShopItemUI* Cell(ShopMenuScreen& screen, int index) {
        const ShopPageUI* page = screen.currentPage();
        return page && index < static_cast<int>(page->items.size()) ? page->items[static_cast<size_t>(index)].Get()
                                                                    : nullptr;
    }
    static void Press(ShopMenuScreen& screen, int index) {
        ShopItemUI* cell = Cell(screen, index);
        // ASSERT leaves only this helper: the failure is recorded, but the calling test runs on.
        ASSERT_NE(cell, nullptr);
        cell->button->Click();
    }
    // Asks for activeInHierarchy, so a frame under a hidden parent does not count as shown. A
    // missing cell reads as not framed.
    static bool Framed(ShopMenuScreen& screen, int index) {
        ShopItemUI* cell = Cell(screen, index);
        return cell && cell->selectedImg->activeInHierarchy();
    }
    // Asks the service rather than the cell, so tests can compare what is owned with what is
    // drawn. The item must exist.
    bool Unlocked(ShopCategory category, int index) { return shop->GetItem(category, index)->Unlocked(); }

    // Ends in a slash so that tests can append a button's name, or a longer path such as the close
    // button's.
    static const std::string kTabs;

    PlayerProgress progress;
    ShopData catalogue;
    fakes::FakeStaticData data;
    std::shared_ptr<StaticDataService> shipped;
    std::shared_ptr<fakes::FakeLevelLoad> levelLoad = std::make_shared<fakes::FakeLevelLoad>();
    std::shared_ptr<MoneyService> money = std::make_shared<MoneyService>();
    // A reward ad stays open until the test calls Complete, which lets a test look at the state
    // between the press and the reward.
    std::shared_ptr<fakes::WaitingAdsSdk> ads = std::make_shared<fakes::WaitingAdsSdk>();
    std::shared_ptr<fakes::RecordingSounds> sounds = std::make_shared<fakes::RecordingSounds>();
    std::shared_ptr<UISpawnerService> flow;
    std::shared_ptr<ShopService> shop;
    std::vector<std::pair<ShopCategory, int>> selections;
    // Declared last and so destroyed first, before the selections list that the subscribed
    // callback writes to.
    Subscriptions subs;
};

const std::string ShopScreenTest::kTabs = "SafeRoot/Container/";

TEST_F(ShopScreenTest, OpeningShowsTheFirstPageWithTheSavedChoiceFramedAndChoosesNothing) {
    // Dance 2 is locked in the catalogue and owned only in the save. Both lines must come before
    // UseShop, which reads the progress.
    progress.shopData.categories[0].items[2].unlocked = true;
    progress.shopData.categories[0].selectedSkin = 2;
    UseShop();
    selections.clear();  // loading announces the saved choice once per category; the screen must not
    ShopMenuScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->currentPageIndex(), 0);
    EXPECT_EQ(screen->currentPage()->category, ShopCategory::DanceAnimation);
    ASSERT_EQ(screen->currentPage()->items.size(), 4u);
    // Checks all four cells, so a second frame left on the default item would fail too.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Framed(*screen, i), i == 2) << "cell " << i;
    EXPECT_TRUE(selections.empty());
    // Locks and badges follow the items.
    EXPECT_FALSE(Cell(*screen, 2)->unlockHolder->activeSelf());
    EXPECT_TRUE(Cell(*screen, 1)->unlockHolder->activeSelf());
    EXPECT_TRUE(Cell(*screen, 1)->buyHolder->activeSelf());
    EXPECT_FALSE(Cell(*screen, 1)->rvHolder->activeSelf());
    // The ad badge goes by the item's buy state, not by ownership: dance 2 is owned and its lock
    // is off, yet the badge's own switch stays on.
    EXPECT_TRUE(Cell(*screen, 2)->rvHolder->activeSelf());
    ASSERT_NE(screen->entityHolder.Get(), nullptr);
    EXPECT_NE(screen->entityHolder->current(), nullptr) << "the heroine is on the preview";
}

TEST_F(ShopScreenTest, OnlyAnotherPagesButtonChangesThePage) {
    ShopMenuScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The addresses of the cell and the heroine are kept to tell "left alone" from "rebuilt to
    // look the same".
    ShopItemUI* first = Cell(*screen, 0);
    GameObject* heroine = screen->entityHolder->current();
    // A baseline, so that only clicks sounded after this point are compared.
    const long clicks = sounds->Count(SoundID::Click);

    ButtonAt(*screen, kTabs + "DancesTab")->Click();
    Frames(1);
    EXPECT_EQ(Cell(*screen, 0), first) << "the cells stay";
    EXPECT_EQ(screen->entityHolder->current(), heroine);
    EXPECT_EQ(sounds->Count(SoundID::Click), clicks) << "no click for the page already shown";

    ButtonAt(*screen, kTabs + "KenTab")->Click();
    Frames(1);
    EXPECT_EQ(screen->currentPage()->category, ShopCategory::Ken);
    EXPECT_EQ(screen->currentPage()->items.size(), 2u);
    // No choice was saved for Ken, so the frame falls on his item 0.
    EXPECT_TRUE(Framed(*screen, 0));
    EXPECT_NE(screen->entityHolder->current(), heroine) << "Ken replaces her on the preview";
    EXPECT_GT(sounds->Count(SoundID::Click), clicks);
    EXPECT_TRUE(selections.empty()) << "switching pages chooses nothing";
}

TEST_F(ShopScreenTest, KenOnThePreviewWearsTheChosenOutfitWhereThePreviewsCameraSeesIt) {
    // Set before Open, so the shop service and the screen are both made with the outfit in place.
    catalogue.items[1].items[1].prefab = TemplateRef("Templates/Clothes/Ken/Tuxedo");
    // Ken's item 1 is normally unlocked by an ad; owning it lets the press below choose it with no
    // ad in between.
    progress.shopData.categories[1].items[1].unlocked = true;
    ShopMenuScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    ButtonAt(*screen, kTabs + "KenTab")->Click();
    Frames(2);
    Press(*screen, 1);  // owned: chosen at once, and the preview follows
    Frames(2);
    GameObject* ken = screen->entityHolder->current();
    ASSERT_NE(ken, nullptr);
    std::vector<SkinItem*> outfits;
    ken->GetComponentsInChildren(outfits);
    // Exactly one: a second would mean that an outfit was put on without the earlier one being
    // taken off.
    ASSERT_EQ(outfits.size(), 1u);
    const std::vector<Renderer*> pieces = outfits[0]->Renderers();
    // Without this an outfit with no renderers would pass, as the loop below would have nothing to
    // check.
    ASSERT_FALSE(pieces.empty());
    // The layer is read from each piece's own object, so one piece left on another layer fails by
    // name.
    for (Renderer* piece : pieces)
        EXPECT_EQ(piece->gameObject().layer(), UiModelView::StageLayer) << piece->gameObject().name();
}

TEST_F(ShopScreenTest, BuyingNeedsTheWholePriceAndChoosesWhatWasBought) {
    struct Case {
        const char* name;
        float balance;
        bool bought;
        float left;
    };
    // Dance 1 costs 800. A balance of 800 leaves 0, so the price itself is enough; 799 is refused
    // and stays whole; 2000 leaves 1200.
    const Case cases[] = {
        {"exactly the price", 800.f, true, 0.f}, {"one short", 799.f, false, 799.f}, {"more", 2000.f, true, 1200.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        money->SetMoney(c.balance);
        UseShop();
        selections.clear();
        ShopMenuScreen* screen = Open();
        ASSERT_NE(screen, nullptr);
        Press(*screen, 1);
        Frames(1);
        EXPECT_FLOAT_EQ(money->Money(), c.left);
        EXPECT_EQ(Unlocked(ShopCategory::DanceAnimation, 1), c.bought);
        EXPECT_EQ(Cell(*screen, 1)->unlockHolder->activeSelf(), !c.bought);
        if (c.bought) {
            // A purchase also chooses the item, and must announce that once, not once for buying
            // and again for choosing.
            ASSERT_EQ(selections.size(), 1u);
            EXPECT_EQ(selections[0], std::make_pair(ShopCategory::DanceAnimation, 1));
            EXPECT_TRUE(Framed(*screen, 1));
            EXPECT_FALSE(Framed(*screen, 0));
        } else {
            // A refused purchase leaves the earlier choice alone: nothing is announced and the
            // frame stays on item 0.
            EXPECT_TRUE(selections.empty());
            EXPECT_TRUE(Framed(*screen, 0));
        }
        // The screen has to be gone before the next case, or Open could find this one, built on
        // the previous service.
        flow->HideShopMenuScreen();
        Frames(2);
        // Locks dance 1 again in the progress that the next UseShop loads; if a purchase had been
        // saved there, the next case would begin with the item already owned.
        progress.shopData.categories[0].items[1].unlocked = false;
    }
}

TEST_F(ShopScreenTest, ALockedFreeItemCannotBeHadAndAnOwnedOneIsChosenForNothing) {
    // More than any price in the catalogue, so a refusal below cannot come from a lack of money.
    money->SetMoney(5000.f);
    ShopMenuScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    selections.clear();
    Press(*screen, 3);
    Frames(1);
    EXPECT_FALSE(Unlocked(ShopCategory::DanceAnimation, 3));
    EXPECT_TRUE(selections.empty());
    // The locked free item must not fall through to the ad route either.
    EXPECT_TRUE(ads->placements.empty());
    EXPECT_FLOAT_EQ(money->Money(), 5000.f);

    // Item 0 already has the frame, and pressing it still announces one selection and costs
    // nothing.
    Press(*screen, 0);
    Frames(1);
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections[0], std::make_pair(ShopCategory::DanceAnimation, 0));
    EXPECT_FLOAT_EQ(money->Money(), 5000.f);
}

TEST_F(ShopScreenTest, AnAdUnlocksARewardItemOnlyWhenWatchedToTheEnd) {
    ShopMenuScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    selections.clear();
    Press(*screen, 2);
    // The key carries the category's name but not the item's index. Comparing the whole list also
    // proves that one press asks for one ad.
    ASSERT_EQ(ads->placements, std::vector<std::string>{"shopItem_DanceAnimation_got"});
    // Dropping the callback uncalled stands for an ad that never reports its end.
    ads->pending = nullptr;  // closed early
    Frames(1);
    EXPECT_FALSE(Unlocked(ShopCategory::DanceAnimation, 2));
    EXPECT_TRUE(selections.empty());

    Seconds(1.0);  // the punch of the first press is over
    // The abandoned ad must leave nothing behind that blocks a new request for the same item.
    Press(*screen, 2);
    ads->Complete();
    Frames(1);
    EXPECT_TRUE(Unlocked(ShopCategory::DanceAnimation, 2));
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_TRUE(Framed(*screen, 2));

    ButtonAt(*screen, kTabs + "KenTab")->Click();
    Frames(1);
    Press(*screen, 1);
    // The dance requests are still in the list, so only its last entry belongs to Ken.
    EXPECT_EQ(ads->placements.back(), "shopItem_Ken_got");
}

TEST_F(ShopScreenTest, WithoutAnAdTheOfferAndTheRewardCellsStayInertOnEveryPage) {
    // Set before Open, so the first page is already built with no ad to offer.
    ads->available = false;
    ShopMenuScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->rvBtn->interactable);
    EXPECT_FALSE(Cell(*screen, 2)->button->interactable);
    EXPECT_TRUE(Cell(*screen, 1)->button->interactable) << "the Buy cell is not an ad";
    // Clicking anyway shows that the disabled buttons really start no ad, beyond what their flags
    // say.
    screen->rvBtn->Click();
    Press(*screen, 2);
    EXPECT_TRUE(ads->placements.empty());

    ButtonAt(*screen, kTabs + "KenTab")->Click();
    Frames(1);
    EXPECT_FALSE(Cell(*screen, 1)->button->interactable);
    EXPECT_TRUE(Cell(*screen, 0)->button->interactable);
    // Coming back builds the dance cells a second time, so availability has to be applied on each
    // page build and not just on opening.
    ButtonAt(*screen, kTabs + "DancesTab")->Click();
    Frames(1);
    EXPECT_FALSE(Cell(*screen, 2)->button->interactable) << "rebuilt cells are checked again";
    EXPECT_FALSE(screen->rvBtn->interactable);
}

TEST_F(ShopScreenTest, TheMoneyOfferPaysThenIgnoresPressesForASecond) {
    ShopMenuScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->rvMoneyText->text, "+400");
    screen->rvBtn->Click();
    ASSERT_EQ(ads->placements, std::vector<std::string>{"money_inShop_got"});
    // The money arrives with the end of the ad, not with the press. The balance starts at 0 here,
    // so it reads exactly 400 afterwards.
    ads->Complete();
    EXPECT_FLOAT_EQ(money->Money(), 400.f);
    EXPECT_EQ(sounds->Count(SoundID::MoneyGot), 1);

    // The presses fall at 0.8 s and 1.2 s after the payment. The second is only 0.4 s after the
    // ignored one, so it also shows that an ignored press does not start the pause again.
    Seconds(0.8);
    screen->rvBtn->Click();
    EXPECT_EQ(ads->placements.size(), 1u) << "pressed within the second";
    Seconds(0.4);
    screen->rvBtn->Click();
    EXPECT_EQ(ads->placements.size(), 2u) << "pressed after it";
}

TEST_F(ShopScreenTest, TheMenusShopButtonOpensTheShopOverAnInterstitialAndCloseReturns) {
    // This test reaches the shop through the menu instead of Open, so it has to make the service
    // itself.
    UseShop();
    auto* menu = dynamic_cast<MainMenuScreen*>(manager->ShowScreen(ModuleScreenKey::MainMenu, {}));
    ASSERT_NE(menu, nullptr);
    Seconds(1.0);
    ASSERT_NE(menu->shopBtn.Get(), nullptr);
    menu->shopBtn->Click();
    Seconds(1.0);
    EXPECT_EQ(ads->interstitials, std::vector<PlacementID>{PlacementID::OpenPopup});
    // Only the container is switched off; the menu screen itself stays, which is why the same
    // pointer is used again after the shop closes.
    EXPECT_FALSE(menu->container->activeSelf()) << "the menu's content hides behind the shop";
    ShopMenuScreen* screen = nullptr;
    for (AnimatedScreen* live : Live()) {
        if (auto* s = dynamic_cast<ShopMenuScreen*>(live)) screen = s;
    }
    ASSERT_NE(screen, nullptr);
    ButtonAt(*screen, kTabs + "TopBar/ShopCloseButton")->Click();
    Frames(2);
    EXPECT_TRUE(menu->container->activeSelf());
    // The content coming back is not enough: the shop must also have left the active screens.
    for (AnimatedScreen* live : Live()) EXPECT_EQ(dynamic_cast<ShopMenuScreen*>(live), nullptr);
}

}  // namespace
