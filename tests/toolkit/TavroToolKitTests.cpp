// The toolkit's start-up over our own SDK back-ends: connected and offline starts, the adapters'
// start lines and waits, back-end selection, and failing or never-finishing steps that must not
// keep the game waiting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Log.h"
#include "platform/sdk/SdkBackends.h"
#include "toolkit/ToolkitTestKit.h"
#include "toolkit/ads/AdManager.h"
#include "toolkit/ads/ApplovingAds.h"
#include "toolkit/ads/OfflineAdBackends.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/remoteconfig/RemoteConfigBackends.h"
#include "toolkit/remoteconfig/RemoteConfigManager.h"
#include "toolkit/startup/TavroToolKit.h"

namespace game {
namespace {

using engine::LogCapture;
using spdlog::level::info;

// Fixture that builds a toolkit over its own back ends but does not start it. Tests adjust
// settings, network or script first and then call Initilize().
class TavroToolKitTest : public testkit::ToolkitFixture {
protected:
    // The base set-up has to run first, because it registers the preferences and settings that the
    // lines below and the toolkit rely on.
    void SetUp() override {
        ToolkitFixture::SetUp();
        prefs.SetInt("AcceptedConcent", 1);  // the player said yes on an earlier start
        backends.Configure({}, &prefs);
        engine::AdQaScript script;
        // Starting the ad SDK takes 30 frames at 60 a second, and a load takes 6. That leaves a
        // test room to look at the state before the start-up is done.
        script.initDelaySeconds = 0.5;
        script.loadLatencySeconds = 0.1;
        backends.ads.SetScript(script);
        toolkit = std::make_unique<TavroToolKit>(backends);
        // Subscribing before Initilize() matters because an offline start raises the event inside
        // that very call. The handler takes its snapshot at the moment of the raise, so a test can
        // tell what was already true by then.
        initialized = toolkit->Initialized.Subscribe([this] {
            raises.push_back({toolkit->wasInitialized(), log.Count(info, "[SDKes]")});
        });
    }
    // The subscription goes first and the toolkit second, while the settings and preferences they
    // were started with are still registered. The base then clears those shared pointers.
    void TearDown() override {
        initialized.Reset();
        toolkit.reset();
        ToolkitFixture::TearDown();
    }

    // What was true at one raise: whether the toolkit already called itself initialized, and how
    // many "[SDKes]" lines had been logged.
    struct Raise {
        bool wasInitialized;
        size_t startLinesBefore;
    };
    LogCapture log;
    engine::SdkBackends backends;
    std::unique_ptr<TavroToolKit> toolkit;
    engine::Subscription initialized;
    std::vector<Raise> raises;
};

TEST_F(TavroToolKitTest, AConnectedStartRunsTheAdaptersInOrderAndRaisesInitializedOnce) {
    toolkit->Initilize();
    ASSERT_NE(toolkit->adManager(), nullptr);  // the managers exist at once, on offline back-ends
    EXPECT_FALSE(toolkit->adManager()->IsReady());
    EXPECT_NE(dynamic_cast<NoInternetInterstitial*>(toolkit->adManager()->InterstitialSystem()), nullptr);
    // The default limit is 1200 frames, or 20 s of simulated time. A start-up that hangs fails
    // here instead of blocking the run.
    ASSERT_TRUE(FramesUntil([&] { return toolkit->IsStartUpFinished(); }));

    ASSERT_EQ(raises.size(), 1u);
    // The flag is set before the event goes out, so a listener that checks it from inside its
    // handler sees true.
    EXPECT_TRUE(raises[0].wasInitialized);
    std::vector<std::string> lines;
    // The SDK's own "MAX SDK Initialized" line carries no "[SDKes]" tag and is matched by its full
    // text. The comparison of the whole list then fixes the order and rules out doubles.
    for (const auto& line : log.Lines()) {
        if (line.message.find("[SDKes]") != std::string::npos || line.message == "MAX SDK Initialized") {
            lines.push_back(line.message);
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"MAX SDK Initialized", "[SDKes] Applovin Initilize",
                                               "[SDKes] AppsFlyer Initilize", "[SDKes] GameAnalytics Initilize"}));
    // This line is logged at error level even on a good start, so an error entry in the log is not
    // by itself a failed start.
    EXPECT_TRUE(log.Contains(spdlog::level::err, "[kek] AdManager: SetImplementation ApplovingAds"));
    EXPECT_TRUE(toolkit->adManager()->IsReady());
    EXPECT_TRUE(toolkit->analyticsManager()->IsReady());
    EXPECT_TRUE(toolkit->IsAllSdkReady());
    EXPECT_TRUE(backends.attribution.IsStarted());
    EXPECT_TRUE(backends.analytics.IsStartRequested());
    EXPECT_EQ(prefs.GetInt("AcceptedConcent", 0), 1);
    EXPECT_TRUE(backends.ads.HasUserConsent());
    EXPECT_TRUE(backends.ads.IsDoNotSell());
    // The rewarded role is the interstitial object; app-open is a second object of the same class.
    auto* inter = dynamic_cast<ApplovingAds*>(toolkit->adManager()->InterstitialSystem());
    ASSERT_NE(inter, nullptr);
    // The two roles are fetched separately and compared as addresses of one base type. `inter` is
    // known to be non-null, so a failed cast on the other side can't pass as equal.
    EXPECT_EQ(static_cast<IAllAdRoles*>(inter),
              static_cast<IAllAdRoles*>(dynamic_cast<ApplovingAds*>(toolkit->adManager()->RewardedSystem())));
    auto* appOpen = dynamic_cast<ApplovingAds*>(toolkit->adManager()->AppOpenAdSystem());
    ASSERT_NE(appOpen, nullptr);
    EXPECT_NE(appOpen, inter);
    // Once started, Initilize does nothing more.
    toolkit->Initilize();
    // A few frames pass so that any routine begun by the second call would have time to raise the
    // event again.
    Frames(5);
    EXPECT_EQ(raises.size(), 1u);
}

TEST_F(TavroToolKitTest, AnOfflineStartRaisesInitializedBeforeAnyAdapterAndAgainWhenDone) {
    SetNetwork(false);
    toolkit->Initilize();
    // No frame has been stepped yet, so the event was raised within Initilize() itself. An offline
    // player does not wait for the scheduler.
    ASSERT_EQ(raises.size(), 1u);
    EXPECT_TRUE(raises[0].wasInitialized);
    EXPECT_EQ(raises[0].startLinesBefore, 0u);

    // The mediation adapter holds the sequence while the network is away: nothing else starts.
    Frames(300);
    // 300 frames are 5 s, ten times the scripted start delay, so the missing line comes from the
    // network and not from a lack of time.
    EXPECT_FALSE(log.Contains(info, "[SDKes] Applovin Initilize"));
    EXPECT_FALSE(backends.attribution.IsStarted());
    EXPECT_FALSE(backends.analytics.IsStartRequested());
    EXPECT_FALSE(toolkit->adManager()->IsReady());
    EXPECT_EQ(raises.size(), 1u);

    SetNetwork(true);
    ASSERT_TRUE(FramesUntil([&] { return toolkit->IsStartUpFinished(); }));
    ASSERT_EQ(raises.size(), 2u);
    // The three lines are those of Applovin, AppsFlyer and GameAnalytics. The second raise must
    // come after all of them, in contrast to the zero seen at the first.
    EXPECT_EQ(raises[1].startLinesBefore, 3u);
    EXPECT_TRUE(toolkit->adManager()->IsReady());
}

TEST_F(TavroToolKitTest, AdsSwitchedOffGiveTwoDummyBackEnds) {
    // The switch is set before Initilize(), which picks the ad back ends during the start-up.
    settings._adsSettings.isEnabled = false;
    toolkit->Initilize();
    ASSERT_TRUE(FramesUntil([&] { return toolkit->IsStartUpFinished(); }));
    AdManager& ads = *toolkit->adManager();
    // Interstitial, rewarded and banner share one object, and app-open has its own. The real ad
    // back end splits interstitial and rewarded from app-open in the same way.
    auto* shared = dynamic_cast<DummyAdsImplementation*>(ads.InterstitialSystem());
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared, dynamic_cast<DummyAdsImplementation*>(ads.RewardedSystem()));
    EXPECT_EQ(shared, dynamic_cast<DummyAdsImplementation*>(ads.BannerSystem()));
    auto* appOpen = dynamic_cast<DummyAdsImplementation*>(ads.AppOpenAdSystem());
    ASSERT_NE(appOpen, nullptr);
    EXPECT_NE(appOpen, shared);
    EXPECT_TRUE(log.Contains(spdlog::level::err, "SetImplementation DummyAdsImplementation"));
}

TEST_F(TavroToolKitTest, AnEmptyAttributionKeyStillWritesItsLineAndTheAnalyticsAdapterStartsNext) {
    auto keys = testkit::TestKeys();
    keys["AF_SdkKey"] = "";
    // The settings object is already registered by the base fixture, so replacing its text before
    // the start is enough. The list itself still decrypts, and only this one key is empty.
    settings._textKeys = testkit::EncryptKeyList(keys);
    toolkit->Initilize();
    ASSERT_TRUE(FramesUntil([&] { return toolkit->IsStartUpFinished(); }));
    EXPECT_TRUE(log.Contains(info, "[SDKes] AppsFlyer Initilize"));
    // The adapter writes its line and finishes without starting the SDK. Waiting for a start that
    // never comes would hold up the analytics adapter behind it.
    EXPECT_FALSE(backends.attribution.IsStarted());
    EXPECT_TRUE(log.Contains(info, "[SDKes] GameAnalytics Initilize"));
    EXPECT_TRUE(backends.analytics.IsStartRequested());
}

TEST_F(TavroToolKitTest, AnUnreadableKeyListSkipsOnlyWhatNeedsItAndStillRaisesInitialized) {
    settings._textKeys = "not a key list";
    toolkit->Initilize();
    ASSERT_TRUE(FramesUntil([&] { return toolkit->IsStartUpFinished(); }));
    ASSERT_EQ(raises.size(), 1u);
    // Each step that needs a key fails under its own name, so one failure neither ends the
    // sequence nor hides the others.
    for (const char* step :
         {"'ApplovingInit' failed", "'AppsFlyerInit' failed", "'GameAnalyticsInit' failed", "'ad back-ends' failed"}) {
        EXPECT_TRUE(log.Contains(spdlog::level::err, step)) << step;
    }
    EXPECT_FALSE(toolkit->adManager()->IsReady());  // still on the offline back-ends
    EXPECT_NE(dynamic_cast<NoInternetRewarded*>(toolkit->adManager()->RewardedSystem()), nullptr);
    EXPECT_TRUE(toolkit->analyticsManager()->IsReady());  // trackers do not need keys
    EXPECT_TRUE(toolkit->wasInitialized());
    // Every key from TestKeys() begins with "test-", so this one search covers them all, in each
    // line at any level.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find("test-"), std::string::npos) << line.message;
}

TEST_F(TavroToolKitTest, AMediationSdkThatNeverStartsIsGivenUpOnInTimeAndAskedAgainLater) {
    // A new script replaces the whole one from the set-up, so the load latency has to be given
    // again.
    engine::AdQaScript script;
    script.initNeverCompletes = true;
    script.loadLatencySeconds = 0.1;
    backends.ads.SetScript(script);
    toolkit->Initilize();
    // 840 frames are 14 s, one second short of the 15 s limit named in the error message below.
    Frames(60 * 14);  // within the time limit the start-up waits, on the offline back-ends
    EXPECT_FALSE(toolkit->IsStartUpFinished());
    EXPECT_FALSE(toolkit->wasInitialized());
    ASSERT_NE(toolkit->adManager(), nullptr);
    // The managers must already answer while the start-up waits: no ad is available, and a remote
    // value gives the default that was passed in.
    EXPECT_FALSE(toolkit->adManager()->RewardedSystem()->IsRewardedAvailable("revive"));
    EXPECT_EQ(toolkit->remoteConfigManager()->TryGetValue<int>("inters_cd", 30), 30);

    // Past it the game goes on without ads; the SDK's start line is not written.
    ASSERT_TRUE(FramesUntil([&] { return toolkit->IsStartUpFinished(); }, 60 * 2));
    EXPECT_TRUE(toolkit->wasInitialized());
    EXPECT_TRUE(log.Contains(spdlog::level::err, "the ad SDK did not start within 15 s"));
    EXPECT_FALSE(log.Contains(info, "[SDKes] Applovin Initilize"));
    EXPECT_TRUE(log.Contains(info, "[SDKes] GameAnalytics Initilize"));
    EXPECT_FALSE(toolkit->adManager()->IsAdAvailable(AdTypes::Rewarded, "revive"));

    // The SDK is asked again later; once it starts, the ads it loads can be shown.
    script.initNeverCompletes = false;
    script.initDelaySeconds = 0.5;
    backends.ads.SetScript(script);
    // Up to 31 s are allowed here, because the toolkit asks the SDK again on its own schedule and
    // not when the script changes. The start delay of 0.5 s has to fit in as well.
    ASSERT_TRUE(FramesUntil([&] { return backends.ads.IsInitialized(); }, 60 * 31));
    // One second is ample for a load of 0.1 s, and the ad becomes available through the manager
    // without another Initilize().
    EXPECT_TRUE(FramesUntil([&] { return toolkit->adManager()->IsAdAvailable(AdTypes::Rewarded, "revive"); }, 60));
}

TEST_F(TavroToolKitTest, TheRemoteConfigurationBackEndIsChosenByTheSettingsFlag) {
    struct Case {
        int flags;
        bool gameAnalytics;
    };
    // The flags are bits that can be combined. GameAnalytics is used whenever its bit is set, even
    // next to DevToDev, while Firebase alone ends in the dummy.
    for (const Case c : {Case{RemoteConfigSettings::GameAnalytics, true}, Case{RemoteConfigSettings::Firebase, false},
                         Case{RemoteConfigSettings::GameAnalytics | RemoteConfigSettings::DevToDev, true}}) {
        settings._remoteConfigSettings.SelectedSDK = c.flags;
        // Each row gets a kit of its own, since one that has started ignores a further
        // Initilize(). The fixture's toolkit stays unstarted in this test.
        TavroToolKit kit(backends);
        kit.Initilize();
        ASSERT_TRUE(FramesUntil([&] { return kit.IsStartUpFinished(); })) << c.flags;
        IRemoteConfig* chosen = kit.remoteConfigManager()->Implementation();
        EXPECT_EQ(dynamic_cast<GameAnalyticsRemoteConfig*>(chosen) != nullptr, c.gameAnalytics) << c.flags;
        EXPECT_EQ(dynamic_cast<DummyRemoteConfig*>(chosen) != nullptr, !c.gameAnalytics) << c.flags;
    }
}

}  // namespace
}  // namespace game
