// The house-ad view over the mediation: the creative with its countdown while an ad plays, the
// viewer's close (no reward) and tap (a click), the game held behind it, and the banner strip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/World.h"
#include "platform/runtime/Time.h"
#include "platform/sdk/ads/HouseAdView.h"
#include "platform/sdk/network/NetworkReachability.h"

namespace engine {
namespace {

// Connects a real mediation to the view and notes the rewarded ad's callbacks by name in `calls`,
// so a test can compare both which ones came and in what order. Time moves only through Advance,
// so countdowns don't depend on the speed of the machine.
class HouseAdViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetworkReachability::ResetForTests();
        // Fixes the network state as online, so the tests give the same result on a machine
        // without a connection.
        NetworkReachability::SetScripted(true);
        AdQaScript script;
        // With no delay for start-up and loading, the short Advance at the end of SetUp is enough
        // to have the rewarded ad ready in each test.
        script.initDelaySeconds = 0;
        script.loadLatencySeconds = 0;
        script.watchSeconds = 5;
        ads.SetScript(script);
        ads.SetPresenter(&view);
        ads.SetSdkKey("sdk");
        ads.InitializeSdk();
        AdCallbacks& rewarded = ads.Callbacks(AdFormat::Rewarded);
        subs += rewarded.OnClicked.Subscribe([this](const AdInfo&) { calls.push_back("clicked"); });
        subs += rewarded.OnHidden.Subscribe([this](const AdInfo&) { calls.push_back("hidden"); });
        subs +=
            rewarded.OnReceivedReward.Subscribe([this](const AdInfo&, const AdReward&) { calls.push_back("reward"); });
        ads.LoadAd(AdFormat::Rewarded, "rw");
        Advance(0.2);
    }
    void TearDown() override {
        NetworkReachability::ResetForTests();
        // A full-screen ad sets the global time scale to 0; a test that ends early would otherwise
        // pass that on to the next one.
        Time::Reset();
    }
    void Advance(double seconds) {
        // Steps of 0.1 s, with a remainder rounded up to a full step. The 1e-9 absorbs rounding:
        // ten additions of 0.1 give slightly less than 1, so without it Advance(1.0) would take an
        // eleventh step.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) ads.Tick(now += 0.1);
    }

    World world;
    AdMediation ads;
    // The view refers to `ads`, so it has to be declared after it; it is then also destroyed
    // before it.
    HouseAdView view{ads};
    Subscriptions subs;
    std::vector<std::string> calls;
    double now = 0.0;
};

TEST_F(HouseAdViewTest, TheCreativeCountsDownAndAClosedViewGrantsNothing) {
    ads.ShowAd(AdFormat::Rewarded, "rw", "ad_rewarded_revive");
    ASSERT_TRUE(view.IsAdVisible());
    EXPECT_FALSE(view.AdTitle().empty());
    EXPECT_EQ(view.Countdown(), "Reward in 5 s");
    // This makes 21 steps, or 2.1 s. The 2.9 s left are shown rounded up, as 3.
    Advance(2.05);
    EXPECT_EQ(view.Countdown(), "Reward in 3 s");
    view.PressCreative();
    view.PressClose();
    EXPECT_FALSE(view.IsAdVisible());
    // Closed before the 5 s were over, so "reward" is missing; the tap is reported but earns
    // nothing either.
    EXPECT_EQ(calls, (std::vector<std::string>{"clicked", "hidden"}));
}

TEST_F(HouseAdViewTest, AWatchedCreativeRewardsAndTheViewCloses) {
    ads.ShowAd(AdFormat::Rewarded, "rw", "ad_rewarded_revive");
    // Just over the 5 s of watching. Nobody presses close here, so the view has to go away by
    // itself, and the reward must be reported before the ad is hidden.
    Advance(5.1);
    EXPECT_FALSE(view.IsAdVisible());
    EXPECT_EQ(calls, (std::vector<std::string>{"reward", "hidden"}));
}

TEST_F(HouseAdViewTest, OnlyARewardedAdPromisesARewardAndAnyFullScreenAdHoldsTheGame) {
    struct Case {
        AdFormat format;
        const char* unit;
        const char* countdown;
    };
    for (const Case c :
         {Case{AdFormat::Rewarded, "rw", "Reward in 5 s"}, Case{AdFormat::Interstitial, "in", "Ad ends in 5 s"},
          Case{AdFormat::AppOpen, "ao", "Ad ends in 5 s"}}) {
        ads.LoadAd(c.format, c.unit);
        Advance(0.6);
        // Set for each case, so that the 0 and the return to 1 checked below come from this ad and
        // not from the one before.
        Time::SetTimeScale(1.f);
        ads.ShowAd(c.format, c.unit, "placement");
        ASSERT_TRUE(view.IsAdVisible()) << c.unit;
        EXPECT_EQ(view.Countdown(), c.countdown) << c.unit;
        EXPECT_EQ(Time::timeScale(), 0.f) << c.unit << ": nothing runs behind a full-screen ad";
        view.PressClose();
        EXPECT_EQ(Time::timeScale(), 1.f) << c.unit;
    }
}

TEST_F(HouseAdViewTest, TheMediationDebuggerShowsWhatTheSdkKnowsAndCloses) {
    ads.ShowMediationDebugger();
    ASSERT_TRUE(view.IsDebuggerVisible());
    const std::string report = ads.DebuggerReport();
    EXPECT_NE(report.find("SDK: initialised"), std::string::npos) << report;
    // This is the ad that SetUp loaded and no test step has shown yet.
    EXPECT_NE(report.find("REWARDED rw: ready"), std::string::npos) << report;
    view.HideDebugger();
    EXPECT_FALSE(view.IsDebuggerVisible());
}

TEST_F(HouseAdViewTest, TheBannerStripShowsAHouseAdAndHides) {
    ads.CreateBanner("bn", AdMediation::BannerPosition::BottomCenter, 0x000000ff);
    ads.ShowBanner("bn");
    // No Advance is needed: showing and hiding the banner take effect at once.
    EXPECT_TRUE(view.IsBannerVisible());
    EXPECT_FALSE(view.BannerText().empty());
    ads.HideBanner("bn");
    EXPECT_FALSE(view.IsBannerVisible());
    EXPECT_NE(world.Find("HouseAdView"), nullptr);
}

}  // namespace
}  // namespace engine
