// The house-ad mediation back-end under its QA script: start-up delay, fill, loads that wait
// for the start, full and early-closed rewarded views, display failures, clicks, the banner, and
// the QA file's strict reading.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdk/ads/AdMediation.h"
#include "platform/sdk/network/NetworkReachability.h"

namespace engine {
namespace {

// Runs AdMediation on a clock moved by hand: Start passes in the script, the key and the call to
// initialise, and Tick then carries out the start, the loads and the running views. SetUp
// subscribes to the ad callbacks of three formats, and each handler appends a short text to calls,
// so a test compares both which events came and in what order. The fixture owns the subscriptions
// and the clock, and it resets the shared network state around each test.
class AdMediationTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetworkReachability::ResetForTests();
        NetworkReachability::SetScripted(true);
        for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
            // Has to be a reference, so that the handlers are attached to the callbacks inside
            // ads.
            AdCallbacks& c = ads.Callbacks(f);
            subs += c.OnLoaded.Subscribe([this](const AdInfo& i) { calls.push_back("loaded " + i.adUnitId); });
            subs += c.OnLoadFailed.Subscribe([this](const std::string& unit, const AdError& e) {
                // The code goes into the text so that tests can tell an unfilled load (204) from
                // one without a network (-1009).
                calls.push_back("loadFailed " + unit + " " + std::to_string(e.code));
            });
            subs += c.OnDisplayed.Subscribe([this](const AdInfo& i) { calls.push_back("displayed " + i.placement); });
            subs += c.OnClicked.Subscribe([this](const AdInfo&) { calls.push_back("clicked"); });
            subs += c.OnDisplayFailed.Subscribe(
                [this](const AdInfo&, const AdError&) { calls.push_back("displayFailed"); });
            subs += c.OnHidden.Subscribe([this](const AdInfo&) { calls.push_back("hidden"); });
            subs += c.OnReceivedReward.Subscribe([this](const AdInfo&, const AdReward&) { calls.push_back("reward"); });
        }
        subs += ads.OnSdkInitialized.Subscribe([this] { calls.push_back("initialized"); });
    }
    void TearDown() override { NetworkReachability::ResetForTests(); }

    void Start(AdQaScript script) {
        // Script and key go in before InitializeSdk; without a key the start does not complete, as
        // the keyless case below shows.
        ads.SetScript(script);
        ads.SetSdkKey("sdk");
        ads.InitializeSdk();
    }
    void Advance(double seconds, double step = 0.1) {
        // The 1e-9 keeps rounding in t from adding an extra tick: 0.2 s at the default step is two
        // ticks. now is carried over between calls, so time only moves forward within a test.
        for (double t = 0; t < seconds - 1e-9; t += step) ads.Tick(now += step);
    }

    AdMediation ads;
    // Keeps the handlers registered, as a dropped Subscription ends its handler. Declared after
    // ads, so it is released before ads is destroyed.
    Subscriptions subs;
    std::vector<std::string> calls;
    double now = 0.0;
};

TEST_F(AdMediationTest, StartsAfterItsDelayAndLoadsOnlyThen) {
    AdQaScript script;
    script.initDelaySeconds = 2.0;
    script.loadLatencySeconds = 0.5;
    Start(script);
    // Asked for before the start, so the request has to wait. Its 0.5 s latency is not added after
    // the start: at 2.1 s both events have already come.
    ads.LoadAd(AdFormat::Rewarded, "rw");
    Advance(1.9);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(ads.IsAdReady(AdFormat::Rewarded, "rw"));
    Advance(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"initialized", "loaded rw"}));
    EXPECT_TRUE(ads.IsAdReady(AdFormat::Rewarded, "rw"));
}

TEST_F(AdMediationTest, AScriptThatNeverStartsOrNoKeyLeavesItStopped) {
    AdQaScript script;
    script.initNeverCompletes = true;
    Start(script);
    Advance(60.0, 1.0);
    EXPECT_FALSE(ads.IsInitialized());
    AdMediation keyless;
    keyless.InitializeSdk();
    keyless.Tick(100.0);
    EXPECT_FALSE(keyless.IsInitialized());
}

TEST_F(AdMediationTest, AFillPatternFillsAndFailsByTurns) {
    AdQaScript script;
    script.initDelaySeconds = 0;
    script.loadLatencySeconds = 0;
    // Each load uses one character, 1 to fill and 0 to fail, and the pattern begins again at its
    // end, so four loads give two of each by turns.
    script.fillPattern = "10";
    Start(script);
    // With no delay this tick completes the start, which puts initialized ahead of the load
    // results.
    ads.Tick(now);
    for (int i = 0; i < 4; ++i) {
        ads.LoadAd(AdFormat::Interstitial, "in");
        // Results arrive during a tick, so each load gets one before the next is requested.
        ads.Tick(now += 0.1);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"initialized", "loaded in", "loadFailed in 204", "loaded in",
                                               "loadFailed in 204"}));
}

TEST_F(AdMediationTest, RewardedViewsGrantOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* what;
        // Seconds until the viewer closes the ad; -1 means watched to the end. Closing at 2 of the
        // 5 seconds brings no reward.
        double closeAfter;
        bool rewardBeforeHide;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"watched, reward first", -1, true, {"displayed ad_rewarded_revive", "reward", "hidden"}},
        {"watched, hidden first", -1, false, {"displayed ad_rewarded_revive", "hidden", "reward"}},
        {"closed early", 2.0, true, {"displayed ad_rewarded_revive", "hidden"}},
    };
    for (const Case& c : cases) {
        // A new instance with its own list for each case, so no view or loaded ad carries over;
        // the fixture's ads is not used here.
        AdMediation mediation;
        std::vector<std::string> seen;
        Subscriptions bag;
        AdCallbacks& cb = mediation.Callbacks(AdFormat::Rewarded);
        bag += cb.OnDisplayed.Subscribe([&](const AdInfo& i) { seen.push_back("displayed " + i.placement); });
        bag += cb.OnHidden.Subscribe([&](const AdInfo&) { seen.push_back("hidden"); });
        bag += cb.OnReceivedReward.Subscribe([&](const AdInfo&, const AdReward&) { seen.push_back("reward"); });
        AdQaScript script;
        script.initDelaySeconds = 0;
        script.loadLatencySeconds = 0;
        script.watchSeconds = 5.0;
        script.closeAfterSeconds = c.closeAfter;
        script.rewardBeforeHide = c.rewardBeforeHide;
        mediation.SetScript(script);
        mediation.SetSdkKey("sdk");
        mediation.InitializeSdk();
        mediation.LoadAd(AdFormat::Rewarded, "rw");
        double t = 0;
        // These two ticks complete the start and the load, so that an ad is ready when ShowAd is
        // called.
        mediation.Tick(t += 0.1);
        mediation.Tick(t += 0.1);
        mediation.ShowAd(AdFormat::Rewarded, "rw", "ad_rewarded_revive");
        EXPECT_TRUE(mediation.IsShowingAd()) << c.what;
        EXPECT_FALSE(mediation.IsAdReady(AdFormat::Rewarded, "rw")) << c.what;  // a shown ad is used up
        // 80 ticks of 0.1 s are 8 s, past the 5 s watch time, so each view is over before the
        // events are compared.
        for (int i = 0; i < 80; ++i) mediation.Tick(t += 0.1);
        EXPECT_EQ(seen, c.expected) << c.what;
        EXPECT_FALSE(mediation.IsShowingAd()) << c.what;
    }
}

TEST_F(AdMediationTest, ShowingWithoutAReadyAdOrAScriptedFailureReportsADisplayFailure) {
    AdQaScript script;
    script.initDelaySeconds = 0;
    script.loadLatencySeconds = 0;
    script.displayFails = true;
    script.clickOnShow = true;
    Start(script);
    ads.Tick(now);
    ads.ShowAd(AdFormat::Interstitial, "in", "p");  // nothing loaded
    ads.LoadAd(AdFormat::Interstitial, "in");
    ads.Tick(now += 0.1);
    ads.ShowAd(AdFormat::Interstitial, "in", "p");
    // clickOnShow is set, yet no click is reported: an ad that failed to display cannot be
    // clicked. Both failures read the same, whether nothing was loaded or the script made the
    // display fail.
    EXPECT_EQ(calls, (std::vector<std::string>{"initialized", "displayFailed", "loaded in", "displayFailed"}));

    calls.clear();
    script.displayFails = false;
    // The new script applies to the running instance without a second InitializeSdk, and so no
    // second initialized appears in the list.
    ads.SetScript(script);
    ads.LoadAd(AdFormat::Interstitial, "in");
    ads.Tick(now += 0.1);
    ads.ShowAd(AdFormat::Interstitial, "in", "p");
    Advance(6.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"loaded in", "displayed p", "clicked", "hidden"}));
}

TEST_F(AdMediationTest, NoNetworkFailsLoadsAndTheBannerShowsOnlyOnceCreated) {
    AdQaScript script;
    script.initDelaySeconds = 0;
    script.loadLatencySeconds = 0;
    script.network = false;
    Start(script);
    ads.LoadAd(AdFormat::AppOpen, "ao");
    ads.Tick(now += 0.1);
    EXPECT_EQ(calls.back(), "loadFailed ao -1009");
    // No banner exists yet, so this call has no effect. The later one works although the script
    // still has the network off: showing a created banner does not depend on it.
    ads.ShowBanner("bn");
    EXPECT_FALSE(ads.IsBannerShowing());
    ads.CreateBanner("bn", AdMediation::BannerPosition::BottomCenter, 0x000000ff);
    ads.ShowBanner("bn");
    EXPECT_TRUE(ads.IsBannerShowing());
    ads.HideBanner("bn");
    EXPECT_FALSE(ads.IsBannerShowing());
}

TEST(AdQaScriptTest, TheQaFileIsReadStrictly) {
    const auto dir = std::filesystem::temp_directory_path() / ("stylesprint-adqa-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "ad-qa.json";
    {
        std::ofstream out(file);
        // Two members are valid and four are not: a rate of 2, a pattern with a character other
        // than 0 or 1, a string in place of a boolean, and an unknown name.
        out << R"({"fillRate": 2, "fillPattern": "1x", "watchSeconds": 3, "network": "off", "colour": 1,
                   "initDelaySeconds": 0.25})";
    }
    std::vector<std::string> errors;
    const AdQaScript script = AdQaScript::Load(file, errors);
    EXPECT_DOUBLE_EQ(script.watchSeconds, 3.0);
    EXPECT_DOUBLE_EQ(script.initDelaySeconds, 0.25);
    EXPECT_DOUBLE_EQ(script.fillRate, 1.0);
    EXPECT_TRUE(script.fillPattern.empty());
    // The member is an optional: a refused value leaves it unset, which is distinct from false,
    // the value that makes loads fail.
    EXPECT_FALSE(script.network.has_value());
    // One error for each bad member, and reading goes on past them, as the two valid values above
    // show.
    ASSERT_EQ(errors.size(), 4u);
    for (const char* member : {": fillRate: expected", ": fillPattern: expected", ": network: expected true or false",
                               ": colour: unknown member"}) {
        bool found = false;
        // An error must begin with the file's path and name the member; the order of the errors is
        // left open.
        for (const auto& e : errors)
            found = found || (e.rfind(file.string(), 0) == 0 && e.find(member) != std::string::npos);
        EXPECT_TRUE(found) << member;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
