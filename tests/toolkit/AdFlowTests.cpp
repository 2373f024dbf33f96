// The ad manager over the scripted house-ad mediation: switches, rewarded and interstitial watch
// results, placements, the soft app-open ad's conditions, the cold-start chance, the loading
// screens' every way out, and loading each ad unit once with a back-off.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Tweens.h"
#include "toolkit/AdFlowTestKit.h"
#include "toolkit/ads/AdUnitLoader.h"
#include "toolkit/ads/ApplovingAds.h"
#include "toolkit/events/AdEventNames.h"
#include "toolkit/events/ObservableEventKeys.h"
#include "toolkit/loading/LoadingSCreenView.h"
#include "toolkit/loading/LoadingSCreenView1.h"
#include "toolkit/loading/LoadingScreen.h"
#include "toolkit/loading/LoadingScreenBase.h"
#include "toolkit/pacing/AdsLimiter.h"

namespace game {
namespace {

using testkit::BusProbe;
namespace keys = ObservableEventKeys;

// Runs the ad flows of a whole toolkit against scripted ads, moving time by simulated frames and
// checking bus events, callbacks and loading screens. A test sets `script` and any prefs first,
// because Start hands the script to the SDK back-ends and builds the toolkit, and adds its probes
// afterwards so that start-up events are not counted. Tests that loop over cases end a round with
// Renew, which destroys the probes, the toolkit and the back-ends but keeps `script` and the
// prefs. A probe reference is therefore dead after Renew, and the next round must set whatever
// script or pref values it depends on.
class AdFlowTest : public testkit::AdFlowFixture {};

TEST_F(AdFlowTest, ASwitchedOffAdShowsNothingAndCallsNothing) {
    Start();
    BusProbe& interRequest = Probe(AdEventNames::InterstitialRequest);
    BusProbe& rewardedRequest = Probe(AdEventNames::RewardedRequest);
    BusProbe& shown = Probe(AdEventNames::RewardedShown);
    ads().ChangeAdAvailability(AdTypes::Rewarded, false);
    ads().ChangeAdAvailability(AdTypes::Interstitial, false);
    // The default passed here is 1, so reading 0 proves that the switch was written to the prefs.
    EXPECT_EQ(prefs.GetInt("ads_rewarded_enabled", 1), 0);
    int calls = 0;
    EXPECT_FALSE(ads().ShowRewardedAd(
        "revive_chance", [&] { ++calls; }, [&] { ++calls; }));
    ads().ShowInterstitialAd("between_levels");
    // Longer than the 2 s a scripted ad plays, so a late show or callback would still be caught.
    Seconds(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(rewardedRequest.Count() + interRequest.Count() + shown.Count(), 0u);
    EXPECT_FALSE(ads().IsAdAvailable(AdTypes::Rewarded, "revive_chance"));
    EXPECT_FALSE(sdk().ads.IsShowingAd());
    // Any stored value other than 1 is off; a missing one is on.
    prefs.SetInt("ads_rewarded_enabled", 2);
    EXPECT_FALSE(ads().IsRewardedEnabled());
    prefs.DeleteKey("ads_rewarded_enabled");
    EXPECT_TRUE(ads().IsRewardedEnabled());
}

// The early close comes 0.5 s into a 2 s ad. Both cases must report the closing, but the reward
// callback runs in the full watch alone.
TEST_F(AdFlowTest, ARewardedAdGrantsOnlyAWholeWatchAndClosesHalfASecondAfterTheAd) {
    struct Case {
        const char* name;
        double closeAfter;  // < 0: watched to the end
        bool rewarded;
        AdActionsEnum result;
    };
    for (const Case c : {Case{"watched", -1.0, true, AdActionsEnum::Watched},
                         Case{"closed early", 0.5, false, AdActionsEnum::Cancelled}}) {
        script.closeAfterSeconds = c.closeAfter;
        Start();
        BusProbe& hidden = Probe(AdEventNames::RewardedHidden);
        // -1 stands for "has not happened", which is why the checks below compare with 0.
        double completedAt = -1.0, closedAt = -1.0, adClosedAt = -1.0;
        // Listens to the SDK itself, not the bus, to get the moment the ad really closed; the
        // toolkit's own delay is measured from it.
        engine::Subscription sdkHidden =
            sdk().ads.Callbacks(engine::AdFormat::Rewarded).OnHidden.Subscribe([&](const engine::AdInfo&) {
                adClosedAt = engine::Time::unscaledTime();
            });
        ASSERT_TRUE(ads().IsAdAvailable(AdTypes::Rewarded, "revive_chance")) << c.name;
        EXPECT_TRUE(ads().ShowRewardedAd(
            "revive_chance", [&] { completedAt = engine::Time::unscaledTime(); },
            [&] { closedAt = engine::Time::unscaledTime(); }));
        EXPECT_TRUE(ads().IsMainAdsTryShown()) << c.name;
        // Covers the 2 s ad, the half second before the closing callback, and some slack.
        Seconds(3);
        ASSERT_GE(adClosedAt, 0.0) << c.name;
        EXPECT_EQ(completedAt >= 0.0, c.rewarded) << c.name;
        if (c.rewarded) {
            // The reward may not wait for the delayed closing: it has to be there by the time the
            // ad goes away.
            EXPECT_LE(completedAt, adClosedAt) << c.name;
        }
        // The tolerance is two frames of 1/60 s, since the callbacks can fire only on frame steps.
        EXPECT_NEAR(closedAt - adClosedAt, 0.5, 1.0 / 30.0) << c.name;
        ASSERT_EQ(hidden.Count(), 1u) << c.name;
        EXPECT_EQ(hidden.Last<AdActionsEnum>(keys::AdWatchResult), c.result) << c.name;
        EXPECT_FALSE(ads().IsMainAdsTryShown()) << c.name;
        Renew();
    }
}

TEST_F(AdFlowTest, AClickedInterstitialIsReportedClickedAndItsPlacementCarriesTheKind) {
    script.clickOnShow = true;
    Start();
    BusProbe& request = Probe(AdEventNames::InterstitialRequest);
    BusProbe& hidden = Probe(AdEventNames::InterstitialHidden);
    BusProbe& clicked = Probe(AdEventNames::InterstitialClicked);
    std::string sdkPlacement;
    engine::Subscription shown =
        sdk().ads.Callbacks(engine::AdFormat::Interstitial).OnDisplayed.Subscribe([&](const engine::AdInfo& info) {
            sdkPlacement = info.placement;
        });
    // Level 2 is the first that the limiter's default level gate lets through; at 0 or 1 the
    // interstitial would be refused.
    toolkit->adsLimiter()->OnLevelStarted({{keys::LevelNumber, 2}});
    Seconds(31);  // past the cooldown the start-up begins with
    ads().ShowInterstitialAd("on_win_screen");
    // Checked before another frame runs: the request event and the SDK display both happen inside
    // the call. The kind is put in front of the name, so "on_win_screen" becomes
    // "ad_interstitial_on_win_screen".
    EXPECT_EQ(request.Last<std::string>(keys::AdPlacement), "ad_interstitial_on_win_screen");
    EXPECT_EQ(sdkPlacement, "ad_interstitial_on_win_screen");
    Seconds(3);
    EXPECT_EQ(clicked.Count(), 1u);
    ASSERT_EQ(hidden.Count(), 1u);
    // A click replaces the plain watch result in the hidden report.
    EXPECT_EQ(hidden.Last<AdActionsEnum>(keys::AdWatchResult), AdActionsEnum::Clicked);
    EXPECT_EQ(hidden.Last<std::string>(keys::AdPlacement), "ad_interstitial_on_win_screen");
}

// In the first case an ad is loaded but cannot be displayed; in the second, a fill rate of 0
// leaves nothing to show.
TEST_F(AdFlowTest, ARefusedOrFailedShowNeverBlocksTheReturnToAppAd) {
    struct Case {
        const char* name;
        bool displayFails;
        double fillRate;
    };
    for (const Case c : {Case{"display fails", true, 1.0}, Case{"nothing loaded", false, 0.0}}) {
        script.displayFails = c.displayFails;
        script.fillRate = c.fillRate;
        Start();
        int closed = 0;
        ads().ShowRewardedAd("revive_chance", {}, [&] { ++closed; });
        // Read with no frame in between, so the flag must already be down when the call returns.
        EXPECT_FALSE(ads().IsMainAdsTryShown()) << c.name;
        Seconds(1);
        // A show that began and failed ends with one closing callback. With nothing loaded no show
        // begins, so the callback stays silent.
        EXPECT_EQ(closed, c.displayFails ? 1 : 0) << c.name << ": a failed display still ends the show";
        Renew();
    }
}

class SoftAppOpenTest : public AdFlowTest {
protected:
    // The player leaves the game and comes back; true when the return-to-app screen came up.
    bool LeaveAndReturn() {
        engine::Application::NotifyFocus(false);
        engine::Application::NotifyFocus(true);
        // Read before any frame runs, because the screen may close itself during the wait below.
        const bool shown = LoadingScreenBase::AnyOpen();
        // Gives the screen and its 2 s ad time to finish before the caller's next step. These 4 s
        // count towards the caller's timings too.
        Seconds(4);
        return shown;
    }
};

TEST_F(SoftAppOpenTest, NoReturnToAppAdInsideTheDelayOrRightAfterAnInterstitial) {
    Start();
    BusProbe& appOpenShown = Probe(AdEventNames::AppOpenShown);
    Seconds(15);
    EXPECT_FALSE(LeaveAndReturn()) << "within app_open_delay of the launch";
    EXPECT_EQ(appOpenShown.Count(), 0u);

    // With the 15 s before and the 4 s inside LeaveAndReturn, at least 34 s have passed, beyond
    // the default 30 s delay. The next refusal therefore cannot come from the launch window.
    Seconds(15);
    toolkit->adsLimiter()->OnLevelStarted({{keys::LevelNumber, 3}});
    ads().ShowInterstitialAd("between_levels");
    // Without a running interstitial the refusal below would prove nothing.
    ASSERT_TRUE(sdk().ads.IsShowingAd());
    Seconds(2.2);  // the interstitial has closed; its hidden report is still on its way
    EXPECT_FALSE(LeaveAndReturn()) << "right after an interstitial";
    EXPECT_EQ(appOpenShown.Count(), 0u);

    // The cooldown counts whole seconds and needs more than 30 of them, so 30 would not be enough.
    Seconds(31);  // past the interstitial's cooldown
    EXPECT_TRUE(LeaveAndReturn());
    EXPECT_EQ(appOpenShown.Count(), 1u);
}

TEST_F(AdFlowTest, OnlyTheFirstAppOpenLoadBeforeTheLoadingScreenClosesShowsAColdAd) {
    // The pref holds the launches before this one, so 1 makes this the second. It must be set
    // before Start, where the toolkit takes its launch count.
    prefs.SetInt("session_count", 1);  // a later launch: the cold-start ad is allowed
    Start();
    BusProbe& request = Probe(AdEventNames::AppOpenRequest);
    EXPECT_TRUE(ads().IsAppOpenAdShown());
    const size_t before = request.Count();
    // The cold ad has been used by now, so neither a new attempt nor a load reported afterwards
    // may raise another request.
    ads().TryShowColdAppOpenAdFirst({});
    EventsObserver::Instance().RaiseEvent(AdEventNames::AppOpenLoaded, {});
    EXPECT_EQ(request.Count(), before);
}

// How the cold-start loading screen ends, on every path.
TEST_F(AdFlowTest, TheColdLoadingScreenClosesOnEveryPath) {
    struct Case {
        const char* name;
        bool laterLaunch;  // the cold-start ad is allowed
        double fillRate;
        bool displayFails;
        std::optional<bool> network;
        bool adShown;
        double closesWithin;  // seconds of game time
    };
    // The last number is an upper bound, and an earlier close passes as well. With the ad shown,
    // 0.1 s of SDK start, 0.1 s of loading and 2 s of playing make about 2.2 s, within 3.5. The
    // first launch has a 2 s wait, within 2.5.
    const Case cases[] = {
        {"ad shown", true, 1.0, false, true, true, 3.5},
        {"ad fails to display", true, 1.0, true, true, false, 1.0},
        {"never loaded", true, 0.0, false, true, false, 10.5},
        {"first launch", false, 1.0, false, true, false, 2.5},
        {"offline", true, 1.0, false, false, false, 2.5},
    };
    for (const Case& c : cases) {
        prefs.SetInt("session_count", c.laterLaunch ? 1 : 0);
        script.fillRate = c.fillRate;
        script.displayFails = c.displayFails;
        SetNetwork(*c.network);
        sdk().ads.SetScript(script);
        // Built by hand because Start would run frames until start-up is over; the probe and the
        // closing subscription have to be in place before Initilize.
        toolkit = std::make_unique<TavroToolKit>(sdk());
        BusProbe& shown = Probe(AdEventNames::AppOpenShown);
        int closed = 0;
        engine::Subscription closing = LoadingSCreenView::OnLoadingScreenClosed.Subscribe([&] { ++closed; });
        toolkit->Initilize();
        // The screen opens inside Initilize, before the first frame.
        EXPECT_TRUE(LoadingScreenBase::AnyOpen()) << c.name;
        const bool closedInTime = LoopUntil([&] { return closed > 0; }, c.closesWithin);
        EXPECT_TRUE(closedInTime) << c.name;
        EXPECT_FALSE(LoadingScreenBase::AnyOpen()) << c.name;
        EXPECT_EQ(shown.Count() > 0, c.adShown) << c.name;
        EXPECT_TRUE(ads().IsLoadingScreenClosed()) << c.name;
        // Outlasts the longest limit of 10.5 s, so a timer left over from another way out would
        // show up as a second closing.
        Seconds(12);
        EXPECT_EQ(closed, 1) << c.name;
        Renew();
    }
}

TEST_F(AdFlowTest, TheGameLoopsKillOfEveryTweenLeavesTheLoadingScreenRunning) {
    toolkit = std::make_unique<TavroToolKit>(sdk());
    int closed = 0;
    engine::Subscription closing = LoadingSCreenView::OnLoadingScreenClosed.Subscribe([&] { ++closed; });
    toolkit->Initilize();  // a first launch: the screen waits 2 s
    ASSERT_TRUE(LoadingScreenBase::AnyOpen());
    // Puts the kill in the middle of the 2 s wait.
    Seconds(0.5);
    // Without completion, killed tweens do not jump to their end, so a screen that relied on an
    // ordinary one would stay open for good.
    engine::Tweens::KillAll(/*complete=*/false);  // what leaving a level does
    EXPECT_TRUE(LoadingScreenBase::AnyOpen());
    // Together with the 0.5 s already run this allows 2.5 s, the same limit as an undisturbed
    // first launch.
    EXPECT_TRUE(LoopUntil([&] { return closed > 0; }, 2.0));
}

TEST_F(AdFlowTest, TheGiftPageAfterAReturnToAppAdPaysThreeCoinsAndCountsAsNoInterstitial) {
    Start();
    BusProbe& interHidden = Probe(AdEventNames::InterstitialHidden);
    BusProbe& watched = Probe(AdEventNames::AppOpenWatched);
    BusProbe& reward = Probe(AdEventNames::AppOpenRewardRecieved);
    // Opened directly, with no focus change, so the launch delay and cooldown are not part of this
    // test.
    LoadingSCreenView1* view = LoadingScreen::ShowSoft();
    ASSERT_NE(view, nullptr);
    Seconds(0.1);
    EXPECT_FALSE(view->IsGiftShown());
    // Raised by hand in place of a real ad's closing. The gift page must appear during the raise
    // itself, with no frame run.
    EventsObserver::Instance().RaiseEvent(AdEventNames::AppOpenHidden, {});
    EXPECT_TRUE(view->IsGiftShown());
    EXPECT_EQ(view->_label.Get()->text, "3");
    EXPECT_EQ(watched.Count(), 1u);
    EXPECT_EQ(interHidden.Count(), 0u);
    EXPECT_EQ(LoadingSCreenView1::WaitingGift(), view);
    // Collecting pays through one reward event and gives up the waiting gift. Its coin amount has
    // to match the "3" on the label.
    view->CollectGift();
    EXPECT_EQ(LoadingSCreenView1::WaitingGift(), nullptr);
    ASSERT_EQ(reward.Count(), 1u);
    EXPECT_EQ(reward.Last<int>("coins"), 3);
}

TEST_F(AdFlowTest, EachUnitIsLoadedOnceHoweverManyBackEndsAskAndFailuresBackOff) {
    // With a fill rate of 0 the loads fail, so the unit already has failures when Start returns.
    script.fillRate = 0.0;
    Start();
    AdUnitLoader& loader = *toolkit->adUnits();
    const std::string unit = testkit::TestKeys().at("MAX_RewardedKey");
    // Counts SDK requests by difference. Zero is accepted as well, since a back-off may be holding
    // the next load.
    const uint64_t before = sdk().ads.ActivityCount();
    // Both ad objects of the start-up hear a closed rewarded ad; one load is asked for.
    EventsObserver::Instance().RaiseEvent(AdEventNames::RewardedHidden, {});
    EventsObserver::Instance().RaiseEvent(AdEventNames::RewardedFailed, {});
    EXPECT_LE(sdk().ads.ActivityCount() - before, 1u);
    const int failures = loader.Failures(engine::AdFormat::Rewarded, unit);
    EXPECT_GE(failures, 1);
    // The wait doubles with the failures in a row: 2 s after one, 8 s after three. After 20,
    // doubling would give over a million seconds, so the cap applies.
    EXPECT_DOUBLE_EQ(AdUnitLoader::RetryDelay(1), 2.0);
    EXPECT_DOUBLE_EQ(AdUnitLoader::RetryDelay(3), 8.0);
    EXPECT_DOUBLE_EQ(AdUnitLoader::RetryDelay(20), AdUnitLoader::MaxRetrySeconds);
    // Over 10 s a failing unit is asked a handful of times, not every frame.
    const int start = loader.Failures(engine::AdFormat::Rewarded, unit);
    // Waits of 2 and 4 s fit into 10 s, while adding the next one of 8 s makes 14. The range of 1
    // to 3 leaves room for a wait that is already under way.
    Seconds(10);
    const int tries = loader.Failures(engine::AdFormat::Rewarded, unit) - start;
    EXPECT_GE(tries, 1);
    EXPECT_LE(tries, 3);
}

}  // namespace
}  // namespace game
