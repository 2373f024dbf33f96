// The house's screens: the home-build screen's balance, its joystick recentred by an upgrade
// offer, its done button; the upgrade offer's previews, its ad and its "no thanks".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flow/data/StaticDataService.h"
#include "meta/HomeConfig.h"
#include "meta/MoneyService.h"
#include "meta/home/ItemUpgradeData.h"
#include "platform/EngineModule.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModelView.h"
#include "platform/ui/UiTestSupport.h"
#include "support/FakeLevelLoad.h"
#include "support/ScreenTest.h"
#include "toolkit/SDKService.h"
#include "ui/UISpawnerService.h"
#include "ui/components/SharedUiComponents.h"
#include "ui/framework/ScreenFrameworkModule.h"
#include "ui/framework/UiEventSystem.h"
#include "ui/framework/UiScreenManager.h"
#include "ui/framework/ViewsSorter.h"
#include "ui/screens/LevelScreensModule.h"
#include "ui/screens/MenuScreensModule.h"
#include "ui/screens/home/HomeBuildScreen.h"
#include "ui/screens/home/HomeItemUpgradeScreen.h"

using namespace engine;
using namespace game;
using namespace game::ui;

namespace {

// Opens the home-build and upgrade-offer screens on the shipped static data and checks how they
// react to their buttons. The SDK here finishes a reward ad inside the call that asks for it, so
// no test has to complete one by hand. The fixture registers the services with a known balance and
// then starts the screens; tests show a screen through the spawner service, step frames, fetch it
// with Live and raise its buttons' events.
class HomeScreensSdk final : public ISDKService {
public:
    // Changes only the answer of CanShowReward. ShowRewardAd does not look at it, so a screen that
    // asks regardless still leaves its key in the list.
    bool available = true;
    std::vector<std::string> rewarded;
    void SendLevelStart(int, int, int) override {}
    void SendLevelFailed() override {}
    void SendLevelCompleted() override {}
    void ShowInterstitial(PlacementID) override {}
    void ShowRewardAd(std::function<void()> onComplete, const std::string& key) override {
        rewarded.push_back(key);
        // An empty callback is skipped, since calling an empty std::function throws.
        if (onComplete) onComplete();
    }
    bool CanShowReward() const override { return available; }
};

class HomeScreensTest : public fixtures::ScreenTest {
protected:
    static void SetUpTestSuite() {
        RegisterScreens();
    }
    void SetUp() override {
        ScreenTest::SetUp();
        staticData = std::make_shared<StaticDataService>();
        staticData->Load();
        AllServices::Container().RegisterSingle<IStaticDataService>(staticData);
        AllServices::Container().RegisterSingle<ILevelLoadService>(levelLoad);
        money->LoadProgress(progress);
        // Comes after LoadProgress so that this balance is the one that stands; the home screen's
        // counter is expected to show it as "950".
        money->SetMoney(950.f);
        AllServices::Container().RegisterSingle<IMoneyService>(money);
        AllServices::Container().RegisterSingle<ISDKService>(sdk);
        flow = std::make_shared<UISpawnerService>(levelLoad.get());
        AllServices::Container().RegisterSingle<IUISpawnerService>(flow);
        StartScreens();
    }
    // The first active screen of type T, or null when there is none, so the same call proves both
    // that a screen opened and that it closed.
    template <class T>
    T* Live() {
        std::vector<AnimatedScreen*> live;
        manager->ActiveScreens(live);
        for (AnimatedScreen* screen : live) {
            if (auto* s = dynamic_cast<T*>(screen)) return s;
        }
        return nullptr;
    }
    // Takes the sofa from the shipped home data, so staticData must be loaded before this is
    // called.
    ItemUpgradeData Sofa() const { return ItemUpgradeData{staticData->ForHomeData()->GetItem(HomeItemID::Sofa), 0, 0}; }

    PlayerProgress progress;
    std::shared_ptr<StaticDataService> staticData;
    std::shared_ptr<fakes::FakeLevelLoad> levelLoad = std::make_shared<fakes::FakeLevelLoad>();
    std::shared_ptr<MoneyService> money = std::make_shared<MoneyService>();
    std::shared_ptr<HomeScreensSdk> sdk = std::make_shared<HomeScreensSdk>();
    std::shared_ptr<UISpawnerService> flow;
};

TEST_F(HomeScreensTest, TheUpgradeOfferRecentresTheJoystickAndDoneLeavesOnce) {
    flow->ShowHomeBuildScreen();
    Frames(10);
    HomeBuildScreen* home = Live<HomeBuildScreen>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->moneyCounter->text, "950");
    Joystick* stick = home->joystick.Get();
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(Joystick::Current(), stick);
    PointerEvent press;
    press.position = {540.f, 1500.f};
    stick->OnPointerDown(press);
    // The pointer goes from y 1500 to 1300 with x unchanged, and the stick then points to positive
    // y: a smaller screen y means up.
    press.position = {540.f, 1300.f};
    stick->OnDrag(press);
    ASSERT_GT(stick->Direction().y, 0.9f);

    // No pointer release was sent, so the stick is still held when the offer opens, and it is the
    // offer that has to centre it. The check comes before any frame is stepped, so this must
    // happen within the call.
    flow->ShowHomeItemUpgradeScreen(Sofa());
    EXPECT_EQ(stick->Direction(), Vector2(0.f, 0.f)) << "she stops under the offer";
    Frames(10);
    ASSERT_NE(Live<HomeItemUpgradeScreen>(), nullptr);

    int done = 0;
    // The subscription is kept in a local for the rest of the test, and is destroyed before the
    // counter it writes to.
    Subscription leave = flow->OnHomeDone.Subscribe([&] { ++done; });
    home->doneBtn->onClick.Raise();
    // Raised twice with no frame between them, like a double tap; leaving must still be announced
    // once.
    home->doneBtn->onClick.Raise();
    Frames(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Live<HomeBuildScreen>(), nullptr) << "the screen ended at once";
}

TEST_F(HomeScreensTest, TheOfferShowsBothLevelsAndItsAdOrItsNoThanksCloseIt) {
    flow->ShowHomeItemUpgradeScreen(Sofa());
    Frames(10);
    HomeItemUpgradeScreen* offer = Live<HomeItemUpgradeScreen>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->upgradeData().data->id, HomeItemID::Sofa);
    // One child in each holder means one model for the current level and one for the upgraded
    // level, with nothing doubled or left empty.
    EXPECT_EQ(offer->currentItemHolder->Holder()->transform().childCount(), 1u);
    EXPECT_EQ(offer->upgradeItemHolder->Holder()->transform().childCount(), 1u);
    EXPECT_EQ(offer->itemNameText->text, "Sofa");
    offer->upgradeBtn->onClick.Raise();
    // The ad has already ended by the time Raise returns, so the two frames below are only for the
    // screen to close.
    EXPECT_EQ(sdk->rewarded, std::vector<std::string>{"item_upgrade"});
    Frames(2);
    EXPECT_EQ(Live<HomeItemUpgradeScreen>(), nullptr);

    // Set before the second offer is shown, so that offer is built without an ad.
    sdk->available = false;
    flow->ShowHomeItemUpgradeScreen(Sofa());
    Frames(10);
    // Fetched again because the first offer has closed and its pointer must not be used any more.
    offer = Live<HomeItemUpgradeScreen>();
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->upgradeBtn->interactable) << "without an ad it can only be declined";
    offer->denyBtn->onClick.Raise();
    Frames(2);
    EXPECT_EQ(Live<HomeItemUpgradeScreen>(), nullptr);
    // Still the single request from the first offer: declining asks for no ad.
    EXPECT_EQ(sdk->rewarded.size(), 1u);
}

}  // namespace
