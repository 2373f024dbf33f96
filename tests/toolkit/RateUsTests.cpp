// The rate-us prompt: when it asks (launches, the first level of a run, every N-th level, never
// when disabled or with a period of 0), how its stars fill and empty, what a rating sends on to
// the store, and that killed tweens never leave the prompt stuck. Plus the push listeners.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/EngineModule.h"
#include "platform/assets/Resources.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTestSupport.h"
#include "toolkit/ToolkitModule.h"
#include "toolkit/analytics/GameStatistic.h"
#include "toolkit/events/EventsObserver.h"
#include "toolkit/rateus/PushNotificationManager.h"
#include "toolkit/rateus/RateUs.h"
#include "toolkit/rateus/RateUsManager.h"
#include "toolkit/rateus/RateUsScaleAnimation.h"
#include "toolkit/rateus/RateUsView.h"
#include "toolkit/rateus/StarView.h"

namespace game {
namespace {

// Thirty frames make a second, so Settle() with its 90 frames covers three seconds and Frames(3) a
// tenth of one.
constexpr double kRateUsDt = 1.0 / 30.0;

// A store review back-end that counts its requests.
class CountingRateUs final : public IRateUs {
public:
    // The counter is held by reference, so a test can still read it after handing the object over
    // to NativeRateUs. The int must outlive that owner.
    explicit CountingRateUs(int& requests) : _requests(requests) {}
    void ShowRateUS() override { ++_requests; }

private:
    int& _requests;
};

// Tests start a run with Launch(), finish levels by raising bus events, and look at how many
// prompts the manager opened or at the view itself. Launches share one preference store, so their
// count carries on from one Launch() to the next within a test. Animations move on only as frames
// are run, so a test chooses the moment at which a click, a kill or a removal interrupts them.
class RateUsTest : public engine::test::UiTest {
protected:
    static void SetUpTestSuite() {
        engine::RegisterEngineModule();
        RegisterToolkitComponents();
    }
    void SetUp() override {
        UiTest::SetUp();
        engine::Time::Reset();
        // The clock and the tween manager are shared by the whole process, so leftovers from an
        // earlier test are cleared before any view is made.
        engine::TweenManager::Main().Reset();
        _previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(STYLESPRINT_ASSETS);
        loop.AddSystem(&tweens);
        settings.ViewPrefab = "Templates/Toolkit/RateUsView";
    }
    void TearDown() override {
        // The manager was given a raw pointer to the statistic, so it is destroyed first.
        manager.reset();
        statistic.reset();
        engine::TweenManager::Main().Reset();
        engine::Resources::SetRoot(_previousRoot);
        UiTest::TearDown();
    }

    // A launch: the statistic counts it, the manager may ask at once.
    void Launch() {
        // The old manager goes before the statistic it points to is replaced. prefs is left alone,
        // which is how a third call becomes the third launch.
        manager.reset();
        statistic = std::make_unique<GameStatistic>(&prefs);
        manager = std::make_unique<RateUsManager>(settings, statistic.get(), &prefs);
    }
    // Both outcomes count as a finished level for the prompt; the manager hears them through the
    // bus, not through a direct call.
    void FinishLevel(bool won = true) { EventsObserver::Instance().RaiseEvent(won ? "Win" : "Fail"); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame(kRateUsDt);
    }
    // The levels of this run after which a prompt opened.
    std::vector<int> AskedAfterLevels(int levels) {
        std::vector<int> asked;
        for (int level = 1; level <= levels; ++level) {
            // Comparing the count around a single raise picks out the prompts opened within it,
            // and leaves out one opened earlier at launch. No frames run in between.
            const int before = manager->ShownCount();
            // Odd levels are lost and even ones won, so the expected lists also show that the
            // outcome makes no difference.
            FinishLevel(level % 2 == 0);
            if (manager->ShownCount() > before) asked.push_back(level);
        }
        return asked;
    }
    RateUsView* OpenView() {
        const auto& showing = RateUsView::Showing();
        // The newest open view, or null when there is none.
        return showing.empty() ? nullptr : showing.back();
    }
    bool Filled(RateUsView& view, size_t star) { return view._starViews[star]->IsFilled(); }
    std::vector<bool> Stars(RateUsView& view) {
        std::vector<bool> filled;
        for (size_t i = 0; i < view._starViews.size(); ++i) filled.push_back(Filled(view, i));
        return filled;
    }
    // Long enough for the fills, presses and scale animations in these tests to run to their end.
    void Settle() { Frames(90); }

    engine::FrameLoop loop{world};
    // Added to the loop in SetUp(), so that running frames also drives the tweens.
    engine::TweenSystem tweens;
    engine::PreferenceStore prefs;
    RateUsSettings settings;
    std::unique_ptr<GameStatistic> statistic;
    std::unique_ptr<RateUsManager> manager;

private:
    std::filesystem::path _previousRoot;
};

TEST_F(RateUsTest, TheFirstLaunchAsksAfterLevelsOneSevenAndFourteen) {
    Launch();
    EXPECT_EQ(manager->ShownCount(), 0) << "no prompt at start";
    EXPECT_FALSE(manager->IsFirstLevelShowed());
    // Level 1 comes from the first-level prompt, 7 and 14 from the default period of seven. Level
    // 15 shows that the first-level prompt does not repeat within a run.
    EXPECT_EQ(AskedAfterLevels(15), (std::vector<int>{1, 7, 14}));
    EXPECT_TRUE(manager->IsFirstLevelShowed());
}

TEST_F(RateUsTest, TheThirdLaunchAsksAtStartAndAgainAfterItsFirstLevel) {
    Launch();
    Launch();
    EXPECT_EQ(manager->ShownCount(), 0);
    Launch();
    EXPECT_EQ(statistic->LaunchCount(), 3);
    EXPECT_EQ(manager->ShownCount(), 1) << "at start";
    // Six levels stay below the default period of seven, so the one prompt seen here is the
    // first-level one, which the prompt at start did not use up.
    EXPECT_EQ(AskedAfterLevels(6), std::vector<int>{1});
}

TEST_F(RateUsTest, TheLevelPeriodDecidesTheLaterPrompts) {
    struct Case {
        const char* name;
        bool firstLevel;
        bool autoShow;
        int period;
        std::vector<int> asked;
    };
    // With a period of 3 over nine levels the multiples are 3, 6 and 9, and the first-level prompt
    // adds 1. Turning AutoShow off removes the first-level prompt as well, whereas turning
    // FirstLevelAutoShow off removes only level 1.
    for (const Case& c :
         {Case{"every third level", true, true, 3, {1, 3, 6, 9}},
          Case{"-1: after every level", true, true, -1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
          Case{"0: never, and no division by it", true, true, 0, {1}},
          Case{"below -1 counts as never", true, true, -4, {1}}, Case{"no automatic prompts", true, false, 3, {1}},
          Case{"no first-level prompt", false, true, 3, {3, 6, 9}}}) {
        SCOPED_TRACE(c.name);
        // Without this the launch count would grow from case to case, and the third case would be
        // a third launch, which can ask at start.
        prefs.DeleteAll();
        settings.FirstLevelAutoShow = c.firstLevel;
        settings.AutoShow = c.autoShow;
        settings.NLevelToShow = c.period;
        Launch();
        EXPECT_EQ(AskedAfterLevels(9), c.asked);
    }
}

TEST_F(RateUsTest, DisabledNeverAsks) {
    settings.IsEnabled = false;
    // Two launches are already on record, so the next one would ask at start if the prompt were
    // enabled.
    prefs.SetInt(GameStatistic::LaunchCountKey, 2);
    Launch();  // the third launch
    EXPECT_EQ(AskedAfterLevels(14), std::vector<int>{});
    bool closed = false;
    manager->ShowRateUs([&closed] { closed = true; });
    // The close callback is checked after two frames, so it may come during the call or shortly
    // after it.
    Frames(2);
    EXPECT_EQ(manager->ShownCount(), 0);
    EXPECT_EQ(OpenView(), nullptr);
    EXPECT_TRUE(closed) << "a caller waiting for the prompt to close is not left waiting";
    // The first level is marked as handled even though no prompt was opened for it.
    EXPECT_TRUE(manager->IsFirstLevelShowed());
}

TEST_F(RateUsTest, StarThreeThenStarOneSubmitsOne) {
    Launch();
    std::vector<int> submitted;
    RateUsView* view = nullptr;
    {
        // The view is made straight from its template and not by the manager, so the test itself
        // receives the submitted rating.
        const engine::ObjectTemplate* tmpl = engine::Resources::Load<engine::ObjectTemplate>(settings.ViewPrefab);
        ASSERT_NE(tmpl, nullptr);
        view = engine::Instantiate(*tmpl)->GetComponent<RateUsView>();
    }
    ASSERT_NE(view, nullptr);
    bool closed = false;
    view->Show([&submitted](int stars) { submitted.push_back(stars); }, [&closed] { closed = true; });
    ASSERT_EQ(view->_starViews.size(), 5u);
    ASSERT_NE(view->okButton(), nullptr);
    EXPECT_FALSE(view->okButton()->IsInteractable()) << "no rating before a star is tapped";
    Settle();
    EXPECT_TRUE(view->IsOpen());
    EXPECT_EQ(Stars(*view), (std::vector<bool>{false, false, false, false, false}));

    view->_starViews[2]->_button->Click();
    EXPECT_TRUE(view->okButton()->IsInteractable());
    view->_starViews[4]->_button->Click();  // during the fill: changes nothing
    Settle();
    EXPECT_EQ(Stars(*view), (std::vector<bool>{true, true, true, false, false}));
    // The index counts from zero, so index 2 means three filled stars. It also shows that the tap
    // on the fifth star was dropped and not kept for later.
    EXPECT_EQ(view->currentStarIndex(), 2);

    // Tapping a lower star empties the ones above it, so a rating can be lowered until OK is
    // pressed.
    view->_starViews[0]->_button->Click();
    Settle();
    EXPECT_EQ(Stars(*view), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(view->currentStarIndex(), 0);
    EXPECT_FLOAT_EQ(view->_starViews[0]->_filledStar->localScale().x, 1.f) << "back to rest after its pop";

    view->okButton()->Click();
    Settle();
    // The submitted rating is the star index plus one: index 0 gives 1. The earlier choice of
    // three is not reported.
    EXPECT_EQ(submitted, std::vector<int>{1});
    EXPECT_TRUE(closed);
    EXPECT_EQ(OpenView(), nullptr);
}

TEST_F(RateUsTest, OnlyAFiveStarRatingAsksTheStoreForAReview) {
    settings.NLaunchesToShow = 0;  // only the prompts this test opens
    int reviews = 0;
    // Listens on the bus for the review request, so the manager and the view need no reference to
    // it. One instance serves all three cases.
    NativeRateUs native(std::make_unique<CountingRateUs>(reviews));
    struct Case {
        int star;  // the tapped star, 1 to 5
        int reviews;
    };
    for (const Case& c : {Case{4, 0}, Case{5, 1}, Case{1, 0}}) {
        SCOPED_TRACE(c.star);
        // The back-end counts into this same variable, so setting it to zero here restarts its
        // count too.
        reviews = 0;
        // The preferences are kept between cases, so the last case is a third launch. With the
        // default setting it would open a prompt of its own beside the one requested below.
        Launch();
        manager->ShowRateUs({});
        RateUsView* view = OpenView();
        ASSERT_NE(view, nullptr);
        Settle();
        view->_starViews[static_cast<size_t>(c.star - 1)]->_button->Click();
        Settle();
        view->okButton()->Click();
        Settle();
        EXPECT_EQ(OpenView(), nullptr) << "the view closes";
        EXPECT_EQ(reviews, c.reviews);
    }
}

TEST_F(RateUsTest, KilledTweensNeverLeaveThePromptStuck) {
    Launch();
    std::vector<int> submitted;
    bool closed = false;
    manager->ShowRateUs([&closed] { closed = true; });
    RateUsView* view = OpenView();
    ASSERT_NE(view, nullptr);
    Frames(2);
    // Two frames in, the scale-in is still under way, and its tween will now never reach its
    // normal end.
    engine::Tweens::KillAll();  // a scene change during the scale-in
    Frames(1);
    EXPECT_TRUE(view->IsOpen()) << "at full size, not invisible and in the way";

    view->_starViews[3]->_button->Click();
    Frames(2);
    engine::Tweens::KillAll();  // and during the fill
    Frames(2);
    // The stars fill over several steps, so a second kill two frames later can hit a tween that
    // began after the first one.
    engine::Tweens::KillAll();
    Settle();
    EXPECT_TRUE(view->fillFinished());
    // The tap was on index 3, so four stars must be filled although the animations were cut short.
    EXPECT_EQ(Stars(*view), (std::vector<bool>{true, true, true, true, false}));

    // The OK button's press animation is killed halfway: the press still counts, and the
    // button was never left dead.
    auto* okAnimation = view->_okButtonAnimation.Get();
    ASSERT_NE(okAnimation, nullptr);
    int completions = 0;
    // The subscription has to stay in scope until the count is read.
    engine::Subscription counted = okAnimation->AnimationComplete.Subscribe([&completions] { ++completions; });
    okAnimation->Play();
    EXPECT_TRUE(okAnimation->IsPlaying());
    okAnimation->Play();  // ignored while running
    Frames(1);
    engine::Tweens::KillAll();
    EXPECT_FALSE(okAnimation->IsPlaying());
    // Two calls to Play() give a single completion, and the kill delivers it instead of losing it.
    EXPECT_EQ(completions, 1);
    // The completed press starts the closing of the view; this frame lets the scale-out begin
    // before it is killed.
    Frames(1);
    engine::Tweens::KillAll();  // and the scale-out too
    Settle();
    EXPECT_TRUE(closed);
    EXPECT_EQ(OpenView(), nullptr);
}

TEST_F(RateUsTest, AViewRemovedMidPressSubmitsNothing) {
    settings.NLaunchesToShow = 0;
    Launch();
    int reviews = 0;
    NativeRateUs native(std::make_unique<CountingRateUs>(reviews));
    bool closed = false;
    manager->ShowRateUs([&closed] { closed = true; });
    RateUsView* view = OpenView();
    ASSERT_NE(view, nullptr);
    Settle();
    // The fifth star is chosen because it is the rating that asks for a review, so a press that
    // wrongly went through would show in the count.
    view->_starViews[4]->_button->Click();
    Frames(3);  // stars still filling
    view->okButton()->Click();
    // The click has only started the press animation, and the rating is sent when that completes.
    // Removing the object in between has to cancel the rating and leave both callbacks uncalled.
    engine::Destroy(&view->gameObject());  // its world ends with the press under way
    Settle();
    EXPECT_EQ(OpenView(), nullptr);
    EXPECT_EQ(reviews, 0) << "no rating was given";
    EXPECT_FALSE(closed) << "the view never closed, it was removed";
}

TEST_F(RateUsTest, TheStoreReviewOpensTheStorePageOnlyWhenItIsAPlainLink) {
    std::vector<std::string> opened;
    engine::Application::SetUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool opens;
    };
    // The third link begins like the accepted one but carries extra shell characters, and the last
    // has a scheme other than https.
    for (const Case& c : {Case{"https://stylesprint.example/store", true}, Case{"", false},
                          Case{"https://stylesprint.example/store`reboot`", false}, Case{"market://details", false}}) {
        SCOPED_TRACE(c.url);
        opened.clear();
        // Begins with the offline implementation, so the first raise shows that the request is
        // heard yet opens nothing.
        NativeRateUs native(std::make_unique<NoInternetRateUs>());
        EventsObserver::Instance().RaiseEvent("RequestNativeShow");
        EXPECT_TRUE(opened.empty()) << "offline, a five-star rating does nothing";
        // Only the implementation is swapped. The bus subscription stays, so the same event now
        // reaches the store page.
        native.SetImplementation(std::make_unique<GooglePlayRateUs>(c.url));
        EXPECT_TRUE(native.IsReady());
        EventsObserver::Instance().RaiseEvent("RequestNativeShow");
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
    }
    // The opener holds a reference to the local vector, so it is removed before that goes out of
    // scope.
    engine::Application::ResetForTests();
}

TEST(PushNotificationManagerTest, EachPushEventWritesItsLine) {
    engine::LogCapture log;
    PushNotificationManager manager;
    EXPECT_FALSE(manager.IsReady());
    manager.Init();
    EXPECT_TRUE(manager.IsReady());
    // The listener is given no manager: what it raises travels over the bus to whichever manager
    // has subscribed.
    DevToDevPushNotificationListener listener;
    listener.RaisePushOpened("sale");
    listener.RaisePushReceived("sale");
    // The flag chooses between the success and the error line; the token appears in neither.
    listener.RaisePushRegistered(true, "token-1");
    listener.RaisePushRegistered(false, "");
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) {
        // Searching from position 0 and comparing with 0 is a prefix test, which leaves out lines
        // logged by anything else.
        if (line.message.rfind("PushNotificationManager", 0) == 0) lines.push_back(line.message);
    }
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "PushNotificationManager OnPushOpened", "PushNotificationManager OnPushReceived",
                  "PushNotificationManager OnPushRegisteredSuccess", "PushNotificationManager OnPushRegisteredError"}));
}

TEST(PushNotificationManagerTest, AGoneManagerHearsNothing) {
    engine::LogCapture log;
    { PushNotificationManager manager; }
    DevToDevPushNotificationListener().RaisePushOpened("sale");
    EXPECT_FALSE(log.Contains(spdlog::level::info, "PushNotificationManager"));
    // The bus is process-wide, so when the tests share a process a count of zero also shows that
    // the manager of the test above, which did call Init(), took its handler with it.
    EXPECT_EQ(EventsObserver::Instance().HandlerCount("PushNotificationPushOpened"), 0u);
}

}  // namespace
}  // namespace game
