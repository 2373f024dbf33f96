// After a win, on the shipped templates and data with a hand-stepped clock: the money panel and
// its roulette (decline pays the reward, x5 after a watched ad pays five times, the balance moves
// only when the coins stop), the reward meter (filling, the extra percent, the full item, the last
// item, an empty reward list) and the relationship display (a new stage, the house next, the last
// stage, a pet level, the bonus, a dialogue-only level whose stage is a ladder stage).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/sound/SoundsService.h"
#include "flow/data/StaticDataService.h"
#include "meta/MoneyService.h"
#include "meta/RelationshipService.h"
#include "meta/RewardService.h"
#include "meta/roulette/RouletteManager.h"
#include "platform/EngineModule.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Time.h"
#include "platform/sdk/ads/HouseAdView.h"
#include "platform/text/StringTable.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiModelView.h"
#include "platform/ui/UiParticles.h"
#include "platform/ui/UiTestSupport.h"
#include "support/FakeLevelLoad.h"
#include "support/FakeStaticData.h"
#include "support/RecordingSounds.h"
#include "support/ScreenTest.h"
#include "support/WinSceneFrame.h"
#include "toolkit/SDKService.h"
#include "ui/UISpawnerService.h"
#include "ui/components/ProgressBar.h"
#include "ui/components/SharedUiComponents.h"
#include "ui/framework/ScreenFrameworkModule.h"
#include "ui/framework/UiEventSystem.h"
#include "ui/framework/UiScreenManager.h"
#include "ui/framework/ViewsSorter.h"
#include "ui/screens/LevelScreensModule.h"
#include "ui/screens/MenuScreensModule.h"
#include "ui/screens/RewardScreen.h"
#include "ui/screens/WinScreen.h"

using namespace engine;
using namespace game;
using namespace game::ui;

namespace {

// Rewarded ads that are available and wait for the test to finish or drop them.
class PendingAdsSdk final : public ISDKService {
public:
    // Keys pile up for the whole test, while `pending` is emptied by Complete and Drop;
    // `placements.back()` is therefore the latest ad asked for, even after it ended.
    std::vector<std::string> placements;
    std::vector<std::function<void()>> pending;
    void SendLevelStart(int, int, int) override {}
    void SendLevelFailed() override {}
    void SendLevelCompleted() override {}
    void ShowInterstitial(PlacementID) override {}
    // Stores the callback without calling it, so a test can look at the screen while the ad is
    // still running.
    void ShowRewardAd(std::function<void()> onComplete, const std::string& key) override {
        placements.push_back(key);
        pending.push_back(std::move(onComplete));
    }
    bool CanShowReward() const override { return true; }
    // The player watched the last ad to its end.
    void Complete() {
        // Guards the back() below, which is undefined on an empty vector; it also fails the test
        // when no ad was requested.
        ASSERT_FALSE(pending.empty());
        // The callback is taken out and the list cleared before the call, so an ad requested from
        // inside the callback stays pending instead of being wiped.
        auto done = std::move(pending.back());
        pending.clear();
        // Calling an empty std::function would throw, so a request made without a callback just
        // ends.
        if (done) done();
    }
    // The last ad was closed early.
    void Drop() { pending.clear(); }
};

class AfterWinTest : public fixtures::ScreenTest {
protected:
    static void SetUpTestSuite() { RegisterScreens(); }

    // The base set-up runs first, and StartScreens last, once the services registered here are in
    // the container. The reward and relationship services are left to the tests that need them.
    void SetUp() override {
        ScreenTest::SetUp();
        shipped = std::make_shared<StaticDataService>();
        shipped->Load();
        AllServices::Container().RegisterSingle<IStaticDataService>(shipped);
        AllServices::Container().RegisterSingle<ILevelLoadService>(levelLoad);
        money->LoadProgress(progress);
        // Set after LoadProgress, so the balance starts at 1000 whatever the progress holds; the
        // payment test counts from that number.
        money->SetMoney(1000.f);
        AllServices::Container().RegisterSingle<IMoneyService>(money);
        AllServices::Container().RegisterSingle<ISDKService>(ads);
        AllServices::Container().RegisterSingle<ISoundsService>(sounds);
        // The spawner gets a bare pointer; the `levelLoad` member keeps the object alive, and
        // being declared earlier it is destroyed after `flow`.
        flow = std::make_shared<UISpawnerService>(levelLoad.get());
        AllServices::Container().RegisterSingle<IUISpawnerService>(flow);
        StartScreens();
    }

    // The services of the meta game, on `progress` as it stands.
    void UseRewards(const IStaticDataService* data = nullptr) {
        // The service takes a non-const pointer, hence the cast. With no data given, the shipped
        // data is used. Tests that loop over cases call this again after rewriting `progress`, so
        // each case gets a newly loaded service.
        rewards = std::make_shared<RewardService>(const_cast<IStaticDataService*>(data ? data : shipped.get()));
        rewards->LoadProgress(progress);
        AllServices::Container().RegisterSingle<IRewardService>(rewards);
    }
    void UseRelationship(IStaticDataService* data = nullptr) {
        relationship = std::make_shared<RelationshipService>(data ? data : shipped.get());
        relationship->LoadProgress(progress);
        AllServices::Container().RegisterSingle<IRelationshipService>(relationship);
    }

    // Converts seconds to whole frames. Adding 0.5 before the cut rounds to the nearest, so a
    // quotient of 49.999 gives 50 frames and not 49.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kScreenFrameSeconds + 0.5)); }
    // The path is relative to the root's transform. The result is null both when nothing lies at
    // the path and when the object there has no Button.
    static Button* ButtonAt(Component& root, const std::string& path) {
        Transform* t = root.transform().Find(path);
        return t ? t->gameObject().GetComponent<Button>() : nullptr;
    }
    // A missing object counts as not shown. activeInHierarchy also needs the parents to be active,
    // so a panel inside a hidden container is not shown although its own flag is set.
    static bool Shown(Component& root, const std::string& path) {
        Transform* t = root.transform().Find(path);
        return t && t->gameObject().activeInHierarchy();
    }

    // The win screen of a two-road regular level paying `reward`.
    WinScreen* ShowWin(float reward, LevelType type = LevelType::Regular,
                       LevelTrackType track = LevelTrackType::Double) {
        // The cast gives null if no screen came back or it is of another type; the helper then
        // stops before touching it.
        auto* win = dynamic_cast<WinScreen*>(manager->ShowScreen(ScreenKeys::WinScreen, {}));
        if (!win) return nullptr;
        LevelMetaData meta;
        meta.levelType = type;
        meta.levelTrackType = track;
        meta.levelReward = reward;
        win->SetLevel(meta);
        // The reward is handed over twice: in the level data for the screen and here for the money
        // panel that pays it.
        win->moneyPanel->SetReward(reward);
        subs += win->OnMoneyPanelPassed.Subscribe([this] { ++moneyPanelPassed; });
        subs += win->OnContinueBtnClick.Subscribe([this] { ++continues; });
        return win;
    }

    // What a player sees at 540 x 960: everything drawn on the card (its badge included) lies
    // above the banner strip and below the line the heroine and Ken stand above, and each button
    // shown is on the card and is what a touch at its middle hits. Returns how many were shown.
    int ExpectLowCardWithReachableButtons(Component& screen, const std::string& card) {
        Frame();  // lays the canvas out and records the touch targets
        Transform* cardTransform = screen.transform().Find(card);
        auto* canvas = screen.gameObject().GetComponent<Canvas>();
        if (!cardTransform || !canvas) {
            // Reports and returns by hand, because gtest's fatal ASSERT macros work only in
            // functions returning void.
            ADD_FAILURE() << "no card '" << card << "' on a canvas";
            return 0;
        }
        const float width = static_cast<float>(Screen::width());
        const float height = static_cast<float>(Screen::height());
        // kWinCardTop is a share of the height counted from the bottom, so it is flipped here. A
        // share of 0.4 on 960 rows, for example, would put the line at row 576.
        const float coupleLine = height * (1.f - fakes::kWinCardTop);  // screen rows count from the top
        // The banner's height is in canvas units and is multiplied by the canvas scale to compare
        // with screen pixels.
        const float bannerTop = height - HouseAdView::BannerHeight * canvas->scale();
        const UiRect cardRect = cardTransform->gameObject().GetComponent<RectTransform>()->screenRect();
        std::vector<Graphic*> graphics;
        cardTransform->gameObject().GetComponentsInChildren(graphics);
        for (const Graphic* graphic : graphics) {
            // Inactive and fully transparent graphics draw nothing, so they may reach outside the
            // allowed band.
            if (!graphic->gameObject().activeInHierarchy() || graphic->color.a <= 0.f) continue;
            const auto* rect = graphic->gameObject().GetComponent<RectTransform>();
            if (!rect) continue;
            UiRect r = rect->screenRect();
            // A turned piece (a slice of the roulette's wheel, turned about its middle) draws much
            // less than its box: its middle is what counts, the wheel's rim bounds it.
            if (RectTransform::ZRotation(graphic->transform().localRotation()) != 0.f)
                r = UiRect(r.center().x, r.center().y, 0.f, 0.f);
            // Touching a limit is allowed. The expectation is not fatal, so one run lists each
            // graphic that sticks out, with its numbers.
            EXPECT_TRUE(r.yMin() >= coupleLine && r.yMax() <= bannerTop && r.xMin() >= 0.f && r.xMax() <= width)
                << graphic->gameObject().name() << " spans x " << r.xMin() << ".." << r.xMax() << ", y " << r.yMin()
                << ".." << r.yMax() << " of " << width << " x " << height << " (the couple stands above y "
                << coupleLine << ", the banner begins at " << bannerTop << ")";
        }
        // Buttons are collected from the whole screen and not just from the card, so one shown
        // elsewhere is counted and fails the check below.
        std::vector<Button*> buttons;
        screen.gameObject().GetComponentsInChildren(buttons);
        int shown = 0;
        for (Button* button : buttons) {
            if (!button->gameObject().activeInHierarchy()) continue;
            // Counted before the checks. Callers compare the total with an exact number, so a
            // button that is missing or should be hidden fails too.
            ++shown;
            const UiRect r = button->gameObject().GetComponent<RectTransform>()->screenRect();
            EXPECT_TRUE(r.xMin() >= cardRect.xMin() && r.xMax() <= cardRect.xMax() && r.yMin() >= cardRect.yMin() &&
                        r.yMax() <= cardRect.yMax())
                << button->gameObject().name() << " is off the card";
            GameObject* hit = UiInput::Raycast(r.center());
            bool onTheButton = false;
            // The touch may land on a child such as the button's label, so the walk goes up the
            // parents until it meets the button. If something else covers the middle, the chain
            // ends without meeting it.
            for (Transform* t = hit ? &hit->transform() : nullptr; t && !onTheButton; t = t->parent()) {
                onTheButton = t == &button->transform();
            }
            EXPECT_TRUE(onTheButton) << "a touch on " << button->gameObject().name() << " hits "
                                     << (hit ? hit->name() : std::string("nothing"));
        }
        return shown;
    }

    static const std::string kPanel;
    static const std::string kRoulette;
    static const std::string kRelationship;

    // The services write back into this object, which tests read after a reward is taken. It is
    // declared before them and so outlives them.
    PlayerProgress progress;
    std::shared_ptr<StaticDataService> shipped;
    std::shared_ptr<fakes::FakeLevelLoad> levelLoad = std::make_shared<fakes::FakeLevelLoad>();
    std::shared_ptr<MoneyService> money = std::make_shared<MoneyService>();
    std::shared_ptr<PendingAdsSdk> ads = std::make_shared<PendingAdsSdk>();
    std::shared_ptr<fakes::RecordingSounds> sounds = std::make_shared<fakes::RecordingSounds>();
    std::shared_ptr<UISpawnerService> flow;
    std::shared_ptr<RewardService> rewards;
    std::shared_ptr<RelationshipService> relationship;
    // Raised by the handlers ShowWin subscribes. Looping tests reset the count themselves.
    int moneyPanelPassed = 0;
    int continues = 0;
    // Declared last, so the subscriptions are dropped before the services and the other members
    // go.
    Subscriptions subs;
};

// Statics in one file are initialised from top to bottom, so this one must stay above the two
// built from it. Each ends in a slash so that a child's name can be appended; kRoulette becomes
// "SafeRoot/Container/Panel/MoneyPanel/Roulette/".
const std::string AfterWinTest::kPanel = "SafeRoot/Container/Panel/";
const std::string AfterWinTest::kRoulette = kPanel + "MoneyPanel/Roulette/";
const std::string AfterWinTest::kRelationship = kPanel + "Relationship/";

// --- Money panel and roulette ---------------------------------------------------------------

TEST_F(AfterWinTest, MoneyPanelPaysWhatWasChosenOnlyWhenTheCoinsStop) {
    struct Case {
        const char* name;
        bool takeAd;
        bool adCompletes;
        float paid;
    };
    // The reward is 150 in each case, so the boosted pay-out is 150 x 5 = 750. A dropped ad earns
    // nothing by itself, and the decline that follows pays the plain 150.
    const Case cases[] = {
        {"declined", false, false, 150.f},
        {"x5 after a watched ad", true, true, 750.f},
        {"an ad closed early, then declined", true, false, 150.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case has paid into the same service, so the balance and the counter start
        // over.
        money->SetMoney(1000.f);
        moneyPanelPassed = 0;
        WinScreen* win = ShowWin(150.f);
        ASSERT_NE(win, nullptr);
        Frames(1);
        EXPECT_FALSE(Shown(*win, kRoulette)) << "the roulette waits a second";
        Seconds(1.0);
        ASSERT_TRUE(Shown(*win, kRoulette));
        roulette::RouletteManager* rm = win->moneyPanel->rouletteManager.Get();
        roulette::BaseRoulette* wheel = rm->roulette.Get();
        if (c.takeAd) {
            // Let the arrow sweep into the middle slice.
            for (int i = 0; i < 60 && wheel->currentBoost() != 5; ++i) Frames(1);
            // The loop above gives up after 60 frames; this tells a found slice from a timeout. No
            // frame runs between here and the click, so the arrow cannot leave the slice.
            ASSERT_EQ(wheel->currentBoost(), 5);
            EXPECT_EQ(win->transform()
                          .Find(kRoulette + "RouletteCollectButton/Label")
                          ->gameObject()
                          .GetComponent<Text>()
                          ->text,
                      "Collect! x5");
            EXPECT_EQ(win->transform().Find(kRoulette + "Amount/AmountText")->gameObject().GetComponent<Text>()->text,
                      "750");
            ButtonAt(*win, kRoulette + "RouletteCollectButton")->Click();
            ASSERT_EQ(ads->placements.back(), "rouletteBonus_got");
            if (c.adCompletes) {
                ads->Complete();
            } else {
                ads->Drop();
                // A few frames pass to show that the dropped ad has no late effect: the roulette
                // stays up and the arrow stays still. Declining then pays the plain reward, even
                // though the arrow rests on x5.
                Frames(5);
                EXPECT_TRUE(Shown(*win, kRoulette)) << "a closed ad leaves the roulette up";
                EXPECT_FALSE(wheel->arrow()->isMoving());
                ButtonAt(*win, kRoulette + "RouletteDeclineButton")->Click();
            }
        } else {
            ButtonAt(*win, kRoulette + "RouletteDeclineButton")->Click();
        }
        // Checked without stepping a frame: the choice itself swaps the roulette for the pay-out.
        EXPECT_FALSE(Shown(*win, kRoulette));
        ASSERT_TRUE(Shown(*win, kPanel + "MoneyPanel/Payout"));
        UiParticles* coins = win->moneyPanel->moneyParticles.Get();
        ASSERT_TRUE(coins->isPlaying());
        int frames = 0;
        // The balance is checked before each step, so the frame in which the coins stop is the
        // first that may change it. The cap of 100 frames keeps coins that never stop from hanging
        // the test.
        while (coins->isPlaying() && frames++ < 100) {
            EXPECT_FLOAT_EQ(money->Money(), 1000.f) << "paid before the coins stopped";
            Frames(1);
        }
        EXPECT_FLOAT_EQ(money->Money(), 1000.f + c.paid);
        EXPECT_EQ(moneyPanelPassed, 1);
        EXPECT_TRUE(sounds->Played(SoundID::MoneyGot));
        // The screen is removed and given a frame, so the next case opens its own from the start.
        manager->HideScreenImmediately(ScreenKeys::WinScreen);
        Frames(1);
    }
}

TEST_F(AfterWinTest, WithoutARewardedAdOnlyThePlainRewardCanBeTaken) {
    // Replaces the fixture's ads before the win screen opens, so the panel meets a service with no
    // rewarded ad to offer.
    AllServices::Container().RegisterSingle<ISDKService>(std::make_shared<SDKService>());
    WinScreen* win = ShowWin(100.f);
    ASSERT_NE(win, nullptr);
    // Past the one second the roulette waits before it appears.
    Seconds(1.2);
    EXPECT_FALSE(ButtonAt(*win, kRoulette + "RouletteCollectButton")->interactable);
    EXPECT_TRUE(ButtonAt(*win, kRoulette + "RouletteDeclineButton")->interactable);
}

// --- Reward meter --------------------------------------------------------------------------

TEST_F(AfterWinTest, RewardMeterFillsByTheStepAndSwitchesToTheItemWhenFull) {
    progress.rewardData.rewardIndex = 0;
    // The meter's step is 0.15, as the next test shows with 30 to 45 percent. From 0.9 that makes
    // 1.05, which must stop at 1.
    progress.rewardData.rewardFill = 0.9f;
    UseRewards();
    auto* screen = dynamic_cast<RewardScreen*>(manager->ShowScreen(ScreenKeys::RewardScreen, {}));
    ASSERT_NE(screen, nullptr);
    Frames(1);
    // The starting text has no space before the percent sign, while the text after the filling has
    // one.
    EXPECT_EQ(screen->resultText->text, "90%");
    Seconds(1.0);
    EXPECT_TRUE(sounds->Played(SoundID::Ascending));
    // The filling takes up to two seconds in all; the sound was already heard after the first.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(screen->iconFill->fillAmount, 1.f);
    EXPECT_EQ(screen->resultText->text, "100 %");
    EXPECT_FALSE(screen->getRewardContainer->activeSelf()) << "the switch waits half a second";
    Seconds(0.5);
    EXPECT_TRUE(screen->getRewardContainer->activeSelf());
    EXPECT_FALSE(screen->fillContainer->activeSelf());
    EXPECT_EQ(screen->itemNameText->text, "GET Fireplace");
    EXPECT_TRUE(sounds->Played(SoundID::Achieve));
    EXPECT_EQ(screen->itemHolder->Holder()->transform().childCount(), 1u) << "the item's model is on the preview";
}

TEST_F(AfterWinTest, RewardMeterTakesTheExtraPercentOncePerScreen) {
    // From 30 percent the step of 15 gives 45, and the ad's 20 more give 65, so the meter never
    // fills and the item never appears.
    progress.rewardData.rewardFill = 0.3f;
    UseRewards();
    auto* screen = dynamic_cast<RewardScreen*>(manager->ShowScreen(ScreenKeys::RewardScreen, {}));
    ASSERT_NE(screen, nullptr);
    // Two seconds of filling and a little margin; both buttons are offered afterwards.
    Seconds(2.2);
    EXPECT_EQ(screen->resultText->text, "45 %");
    ASSERT_TRUE(screen->addRvBtn->gameObject().activeSelf());
    EXPECT_EQ(screen->addRVText->text, "+20%");
    EXPECT_TRUE(screen->continueBtn->gameObject().activeSelf());
    screen->addRvBtn->Click();
    EXPECT_EQ(ads->placements.back(), "rewardPercents_add");
    ads->Complete();
    // The button goes as soon as the ad completes, before the added percent has finished filling.
    EXPECT_FALSE(screen->addRvBtn->gameObject().activeSelf());
    Seconds(2.2);
    EXPECT_EQ(screen->resultText->text, "65 %");
    EXPECT_TRUE(screen->continueBtn->gameObject().activeSelf());
    EXPECT_FALSE(screen->addRvBtn->gameObject().activeSelf()) << "the extra percent does not come back";
    screen->continueBtn->Click();
    EXPECT_FLOAT_EQ(rewards->RewardFill(), 0.65f);
    EXPECT_FALSE(manager->IsScreenActive(ScreenKeys::RewardScreen));
}

TEST_F(AfterWinTest, RewardItemsEndWithTheLastAndATakenItemIsRecordedByItsPlaceInTheList) {
    const int last = static_cast<int>(shipped->ForHomeData()->RewardCount()) - 1;
    // The second case uses index 1, so the shipped list must have at least two items.
    ASSERT_GE(last, 1);
    struct Case {
        const char* name;
        int index;
        bool take;
    };
    const Case cases[] = {{"the last item, let go", last, false}, {"the second item, taken", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record drops the item taken or the fill left by the previous case; UseRewards
        // then loads a new service from it.
        progress.rewardData = RewardData{};
        progress.rewardData.rewardIndex = c.index;
        progress.rewardData.rewardFill = 0.9f;
        UseRewards();
        // The last item has not been offered yet, so the screen may still open for it.
        EXPECT_TRUE(rewards->CanShowRewardScreen());
        int got = 0;
        subs += flow->OnRewardGot.Subscribe([&] { ++got; });
        flow->ShowRewardScreen();
        auto* screen = manager->GetActiveScreen<RewardScreen>(ScreenKeys::RewardScreen);
        ASSERT_NE(screen, nullptr);
        // Two seconds of filling and the half second before the switch make 2.5; the rest is
        // margin.
        Seconds(2.7);
        ASSERT_TRUE(screen->getRewardContainer->activeSelf());
        if (c.take) {
            screen->getRewardBtn->Click();
            EXPECT_EQ(ads->placements.back(), "rewardItem_got");
            ads->Complete();
            EXPECT_EQ(got, 1);
            ASSERT_EQ(progress.rewardData.items.size(), 1u);
            // The item is stored by its index in the reward list, here 1, although it is the first
            // one taken.
            EXPECT_EQ(progress.rewardData.items[0].index, c.index);
            EXPECT_FALSE(progress.rewardData.items[0].inHomeOpened);
            EXPECT_TRUE(rewards->CanShowRewardScreen()) << "more items follow";
        } else {
            // Letting the item go needs no ad and records nothing, but still uses up its turn;
            // after the last index none is left to offer.
            screen->noThanksBtn->Click();
            EXPECT_EQ(got, 0);
            EXPECT_TRUE(progress.rewardData.items.empty());
            EXPECT_FALSE(rewards->CanShowRewardScreen()) << "never again after the last";
        }
        EXPECT_FLOAT_EQ(progress.rewardData.rewardFill, 1.f);
        EXPECT_FALSE(manager->IsScreenActive(ScreenKeys::RewardScreen));
        // The handler holds a reference to `got`, which ends with this pass of the loop, so the
        // subscription must be dropped first.
        subs.Clear();
    }
}

TEST_F(AfterWinTest, AnEmptyRewardListClosesTheScreenAndTheWinScreenGoesOn) {
    // Only the home data is replaced, by one without rewards; the rest points at the shipped data,
    // so the win and relationship displays still have what they read.
    fakes::FakeStaticData noRewards;
    homebuild::HomeData emptyHome;
    noRewards.home = &emptyHome;
    noRewards.meta = shipped->ForGameplaySettings();
    noRewards.levels = shipped->ForLevelsStorage();
    noRewards.relationship = shipped->ForRelationshipData();
    // Registered without ownership, because the object lives on the test's stack.
    AllServices::Container().RegisterUnowned<IStaticDataService>(&noRewards);
    progress.relationshipData = {0, 0.f};
    UseRewards(&noRewards);
    UseRelationship(&noRewards);
    flow->OnWin();
    auto* win = manager->GetActiveScreen<WinScreen>(ScreenKeys::WinScreen);
    ASSERT_NE(win, nullptr);
    Frames(1);
    // The reward screen is opened through the flow, which hides the win screen's container and has
    // to bring it back when the other screen closes.
    flow->ShowRewardScreen();
    EXPECT_FALSE(win->container->activeSelf()) << "hidden under the reward screen";
    // Nothing is clicked: with no item to show, the reward screen closes itself within these two
    // frames, and that sets off the relationship display.
    Frames(2);
    EXPECT_FALSE(manager->IsScreenActive(ScreenKeys::RewardScreen));
    EXPECT_TRUE(win->container->activeSelf());
    EXPECT_TRUE(Shown(*win, kRelationship + "Status")) << "the relationship display started";
}

// --- Relationship --------------------------------------------------------------------------

TEST_F(AfterWinTest, AFullBarCelebratesTheNextStageThenShowsItsDialogue) {
    // Stage 0 at 90 percent: a win adds 15, which passes the full mark and brings the next stage.
    progress.relationshipData = {0, 0.9f};
    UseRelationship();
    WinScreen* win = ShowWin(100.f);
    ASSERT_NE(win, nullptr);
    RelationshipDisplay* display = win->relationshipDisplay.Get();
    int dialogs = 0;
    subs += win->OnFinishDialog.Subscribe([&] { ++dialogs; });
    Frames(1);
    display->Show();
    ProgressBar* bar = display->progressBar.Get();
    // The steps from Show are: the bar full at 2.0 s, the unlocked panel at 2.5 s, the new status
    // at 4.5 s, the dialogue at 6.5 s and its line typed out at 7.5 s. Other tests here rely on
    // the same timing.
    Seconds(2.0);
    EXPECT_FLOAT_EQ(bar->fill(), 1.f);
    Seconds(0.5);
    EXPECT_TRUE(display->unlockedPanel->activeSelf());
    EXPECT_FALSE(display->statusPanel->activeSelf());
    Seconds(2.0);
    EXPECT_FALSE(display->unlockedPanel->activeSelf());
    EXPECT_TRUE(display->statusPanel->activeSelf());
    EXPECT_EQ(display->statusText->text, "Good Friends ");
    // The surplus is not carried over: 0.9 + 0.15 is 1.05, yet the new stage starts at 0 and not
    // at 0.05.
    EXPECT_FLOAT_EQ(bar->fill(), 0.f);
    EXPECT_TRUE(sounds->Played(SoundID::CuteAchieve));
    EXPECT_EQ(dialogs, 0);
    Seconds(2.0);
    EXPECT_TRUE(display->dialogPanel->activeSelf());
    // The event comes when the dialogue opens, not when the player leaves it.
    EXPECT_EQ(dialogs, 1);
    Seconds(1.0);
    EXPECT_EQ(display->manText->text, engine::Localize(shipped->ForRelationshipData()->stages[1].manPhrase))
        << "typed out in a second";
    // The service's record is compared after the display has been told to save its stage and fill.
    display->SaveStatus();
    EXPECT_EQ(relationship->SaveData().stageIndex, 1);
    EXPECT_FLOAT_EQ(relationship->SaveData().fill, 0.f);
}

TEST_F(AfterWinTest, ABarThatDoesNotFillLeadsToTheHouseDialogueWhenTheHouseOpensNext) {
    // 0.2 + 0.15 = 0.35 stays below full, so there is no celebration and the dialogue opens right
    // after the two seconds of filling.
    progress.relationshipData = {2, 0.2f};
    levelLoad->openHome = true;
    UseRelationship();
    WinScreen* win = ShowWin(100.f);
    RelationshipDisplay* display = win->relationshipDisplay.Get();
    int completes = 0;
    subs += display->OnComplete.Subscribe([&] { ++completes; });
    Frames(1);
    display->Show();
    Seconds(2.1);
    EXPECT_FLOAT_EQ(display->progressBar->fill(), 0.35f);
    ASSERT_TRUE(display->dialogPanel->activeSelf());
    Seconds(1.0);
    // The line comes from the separate house entry and not from the current stage in the list.
    EXPECT_EQ(display->manText->text, engine::Localize(shipped->ForRelationshipData()->toHomeStage.manPhrase));
    EXPECT_FALSE(display->rvDialogBtn->gameObject().activeSelf());
    EXPECT_EQ(completes, 0);
    display->dialogContinueBtn->Click();
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(win->nextLevelBtn->gameObject().activeSelf()) << "a regular level offers next";
}

TEST_F(AfterWinTest, TheLastStageCompletesAtOnceWithTheBarHidden) {
    progress.relationshipData = {static_cast<int>(shipped->ForRelationshipData()->stages.size()) - 1, 0.4f};
    UseRelationship();
    WinScreen* win = ShowWin(100.f);
    RelationshipDisplay* display = win->relationshipDisplay.Get();
    int completes = 0;
    // Subscribed before Show, because at the last stage the completion is raised inside that call.
    subs += display->OnComplete.Subscribe([&] { ++completes; });
    Frames(1);
    display->Show();
    // No frame has run since Show; there is no bar to fill and no dialogue to wait for.
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(display->progressBar->gameObject().activeSelf());
    EXPECT_EQ(display->statusText->text, "Joyful Dating ");
}

TEST_F(AfterWinTest, APetLevelShowsOnlyItsDialogueAndMovesOnAfterIt) {
    progress.relationshipData = {1, 0.5f};
    UseRelationship();
    // The pet level type decides the path here: the dialogue opens within Show, and the fill of
    // 0.5 must come out unchanged.
    WinScreen* win = ShowWin(175.f, LevelType::PetGrow, LevelTrackType::Single);
    RelationshipDisplay* display = win->relationshipDisplay.Get();
    Frames(1);
    display->Show();
    EXPECT_TRUE(display->dialogPanel->activeSelf());
    EXPECT_FALSE(display->statusPanel->activeSelf());
    EXPECT_FALSE(display->rvDialogBtn->gameObject().activeSelf());
    Seconds(1.0);
    EXPECT_EQ(display->manText->text, engine::Localize(shipped->ForRelationshipData()->eggGrownStage.manPhrase));
    display->dialogContinueBtn->Click();
    EXPECT_TRUE(display->completed());
    // The display is complete at the click, but the win screen gets one more frame before its
    // continue event is checked. No continue button is pressed in this test.
    Frames(1);
    EXPECT_EQ(continues, 1) << "a pet level moves on by itself";
    EXPECT_FLOAT_EQ(relationship->SaveData().fill, 0.5f) << "a pet level does not fill the bar";
}

TEST_F(AfterWinTest, TheBonusFillsTheNewStageCappedAtFullAndCompletes) {
    // A copy, so the changed bonus does not leak into the shipped data the other services use.
    RelationshipData data = *shipped->ForRelationshipData();
    // 130 points are more than a whole bar, so even a new stage that starts at 0 would overshoot
    // without the cap.
    data.bonusRVStep = 130.f;
    fakes::FakeStaticData custom;
    custom.relationship = &data;
    progress.relationshipData = {0, 0.9f};
    UseRelationship(&custom);
    WinScreen* win = ShowWin(100.f);
    RelationshipDisplay* display = win->relationshipDisplay.Get();
    int completes = 0;
    subs += display->OnComplete.Subscribe([&] { ++completes; });
    Frames(1);
    display->Show();
    // Just past the 6.5 seconds that filling, celebration, new status and pause take before the
    // dialogue.
    Seconds(6.6);
    ASSERT_TRUE(display->dialogPanel->activeSelf());
    ASSERT_TRUE(display->rvDialogBtn->gameObject().activeSelf());
    EXPECT_EQ(display->bonusRVText->text, "+130%");
    display->rvDialogBtn->Click();
    EXPECT_EQ(ads->placements.back(), "relationship_status_add");
    EXPECT_TRUE(display->dialogPanel->activeSelf()) << "open until the ad completes";
    ads->Complete();
    EXPECT_FALSE(display->dialogPanel->activeSelf());
    // The bonus fills the bar over about two seconds again: 0 + 1.30 is held at 1, and completion
    // follows without a second celebration.
    Seconds(2.1);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(display->fillAmount(), 1.f);
    EXPECT_EQ(display->currentStageIndex(), 1) << "no second stage change on this screen";
}

TEST_F(AfterWinTest, ADialogueOnlyLevelWithALadderStageOffersNoBonusAndStillCompletes) {
    RelationshipData data = *shipped->ForRelationshipData();
    // Gives the dialogue-only entry a stage type that is also on the ladder, so a display that
    // judged by the type alone would offer the bonus.
    data.freeLevelStage.stage = RelationshipType::GoodFriends;
    fakes::FakeStaticData custom;
    custom.relationship = &data;
    UseRelationship(&custom);
    // The single track makes this regular level a dialogue-only one; ShowWin uses two tracks by
    // default.
    WinScreen* win = ShowWin(150.f, LevelType::Regular, LevelTrackType::Single);
    RelationshipDisplay* display = win->relationshipDisplay.Get();
    int completes = 0;
    subs += display->OnComplete.Subscribe([&] { ++completes; });
    Frames(1);
    display->Show();
    ASSERT_TRUE(display->dialogPanel->activeSelf());
    EXPECT_FALSE(display->rvDialogBtn->gameObject().activeSelf()) << "no bar is shown that it could fill";
    display->dialogContinueBtn->Click();
    EXPECT_EQ(completes, 1);
}

// --- The card's place on the screen --------------------------------------------------------

// Every step after a win, as a player meets them: the roulette, the pay-out, the reward meter
// filling and full, the relationship's new stage, Ken's line and the next button.
TEST_F(AfterWinTest, TheCardStaysLowUnderTheCoupleAndEveryButtonOnItCanBePressed) {
    // Starts at 90 percent so that the walk passes through the new-stage celebration as well.
    progress.relationshipData = {0, 0.9f};
    UseRelationship();
    WinScreen* win = ShowWin(100.f);
    ASSERT_NE(win, nullptr);
    const std::string card = "SafeRoot/Container/Panel";
    Seconds(1.2);
    {
        SCOPED_TRACE("the roulette");
        ASSERT_TRUE(Shown(*win, kRoulette));
        // Two buttons: collect with the boost, and decline.
        EXPECT_EQ(ExpectLowCardWithReachableButtons(*win, card), 2);
    }
    ButtonAt(*win, kRoulette + "RouletteDeclineButton")->Click();
    Frames(3);
    {
        SCOPED_TRACE("the pay-out");
        ASSERT_TRUE(Shown(*win, kPanel + "MoneyPanel/Payout"));
        EXPECT_EQ(ExpectLowCardWithReachableButtons(*win, card), 0);
    }
    // Lets the coins finish before the reward screen is opened over the win screen.
    Seconds(3.0);

    // 0.3 ends at 45 percent, with the extra percent and continue on offer; 0.9 fills up and
    // offers the item or no thanks. Both have two buttons. The exact comparisons with these floats
    // hold, since both sides are the same literals.
    for (const float fill : {0.3f, 0.9f}) {
        SCOPED_TRACE(fill == 0.3f ? "the reward meter filling" : "the reward meter full");
        progress.rewardData = RewardData{};
        progress.rewardData.rewardFill = fill;
        UseRewards();
        auto* reward = dynamic_cast<RewardScreen*>(manager->ShowScreen(ScreenKeys::RewardScreen, {}));
        ASSERT_NE(reward, nullptr);
        Seconds(2.7);
        ASSERT_EQ(reward->getRewardContainer->activeSelf(), fill == 0.9f);
        // The reward screen's card has its own path, without the container level of the win
        // screen.
        EXPECT_EQ(ExpectLowCardWithReachableButtons(*reward, "SafeRoot/Panel"), 2);
        manager->HideScreenImmediately(ScreenKeys::RewardScreen);
        Frames(1);
    }

    RelationshipDisplay* display = win->relationshipDisplay.Get();
    display->Show();
    // Two seconds of filling and half a second of waiting, which is when the unlocked panel
    // appears.
    Seconds(2.5);
    {
        SCOPED_TRACE("a new stage");
        ASSERT_TRUE(display->unlockedPanel->activeSelf());
        EXPECT_EQ(ExpectLowCardWithReachableButtons(*win, card), 0);
    }
    // Brings the total to 6.5 seconds after Show, when the dialogue opens.
    Seconds(4.0);
    {
        SCOPED_TRACE("Ken's line and the bonus");
        ASSERT_TRUE(display->dialogPanel->activeSelf());
        ASSERT_TRUE(display->rvDialogBtn->gameObject().activeSelf());
        EXPECT_EQ(ExpectLowCardWithReachableButtons(*win, card), 2);
    }
    // Clicks through the replies until the display reports completion. The limit of three stops a
    // dialogue that never ends, and the assertion after the loop then fails.
    for (int reply = 0; reply < 3 && !display->completed(); ++reply) {
        // Two continue buttons can carry the dialogue; the heart one is pressed when the ordinary
        // one is not visible.
        Button* next = display->dialogContinueBtn->gameObject().activeInHierarchy() ? display->dialogContinueBtn.Get()
                                                                                    : display->heartContinueBtn.Get();
        next->Click();
        Seconds(1.0);
    }
    {
        SCOPED_TRACE("the next button");
        ASSERT_TRUE(display->completed());
        ASSERT_TRUE(win->nextLevelBtn->gameObject().activeInHierarchy());
        // With the dialogue done, the next button is the single one left on the card.
        EXPECT_EQ(ExpectLowCardWithReachableButtons(*win, card), 1);
    }
}

}  // namespace
