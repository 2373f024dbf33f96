// Ad pacing with a fake monotonic clock, a fake game clock and remote values set by the test:
// the first-interstitial gate by level and by play time, both cooldowns, the app-open windows
// and launch count, and rewarded ads that are never limited.
#include <gtest/gtest.h>

#include "platform/sdk/remoteconfig/RemoteConfigBackend.h"
#include "toolkit/ToolkitTestKit.h"
#include "toolkit/events/EventsObserver.h"
#include "toolkit/pacing/AdsLimiter.h"
#include "toolkit/remoteconfig/RemoteConfigBackends.h"
#include "toolkit/remoteconfig/RemoteConfigFactory.h"
#include "toolkit/remoteconfig/RemoteConfigManager.h"
#include "toolkit/remoteconfig/RemoteConfigValues.h"

namespace game {
namespace {

class AdsLimiterTest : public testkit::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        backend.Configure({});
        backend.Start(0.0);
        manager = std::make_unique<RemoteConfigManager>(std::make_unique<NoInternetRemoteConfig>(), factory,
                                                        &world.coroutines());
        RemoteConfigValues::SetManager(manager.get());
    }
    void TearDown() override {
        RemoteConfigValues::SetManager(nullptr);
        manager.reset();
        ToolkitFixture::TearDown();
    }

    std::unique_ptr<AdsLimiter> MakeLimiter() {
        return std::make_unique<AdsLimiter>(AdsLimiter::Clock{[this] { return now; }, [this] { return gameTime; }},
                                            &prefs);
    }
    void StartLevel(int number) {
        EventsObserver::Instance().RaiseEvent("Start", EventPayload{{"level_number", number}});
    }
    void Hidden(const char* event) { EventsObserver::Instance().RaiseEvent(event); }

    double now = 1000.0;  // monotonic seconds; the wall clock plays no part
    double gameTime = 0.0;
    engine::RemoteConfigBackend backend;
    RemoteConfigFactory factory{true, &backend};
    std::unique_ptr<RemoteConfigManager> manager;
};

TEST_F(AdsLimiterTest, LevelGateThenOneInterstitialPerCooldown) {
    auto limiter = MakeLimiter();
    now += 1.0;  // the start-up cooldown is over one second after start
    for (int level : {0, 1}) {
        StartLevel(level);
        EXPECT_FALSE(limiter->CanShowInter()) << level;
    }
    StartLevel(2);
    EXPECT_TRUE(limiter->CanShowInter());
    Hidden("InterstitialHidden");
    for (double wait : {1.0, 29.0, 0.9}) {  // 30.9 s: 30 whole seconds are not more than 30
        now += wait;
        EXPECT_FALSE(limiter->CanShowInter()) << now;
    }
    now += 0.1;
    EXPECT_TRUE(limiter->CanShowInter());
    EXPECT_TRUE(limiter->CanShowInterSimple());
}

TEST_F(AdsLimiterTest, ARewardedAdRestartsTheInterstitialCooldownWithItsOwnValue) {
    backend.SetOverride({{"inters_cd", "60"}, {"inters_cd_rv", "10"}});
    auto limiter = MakeLimiter();
    StartLevel(5);
    Hidden("RewardedHidden");
    now += 10.0;
    EXPECT_FALSE(limiter->CanShowInter());
    now += 1.0;
    EXPECT_TRUE(limiter->CanShowInter());
    Hidden("InterstitialHidden");
    now += 11.0;
    EXPECT_FALSE(limiter->CanShowInter());  // now the interstitial's 60 s
    EXPECT_TRUE(limiter->CanShowRW());      // rewarded ads are never limited
}

TEST_F(AdsLimiterTest, ALaterRemoteCooldownCountsFromTheSameStart) {
    auto limiter = MakeLimiter();  // built with the default 30 s: the last ad "closed" 30 s ago
    StartLevel(3);
    now += 1.0;
    EXPECT_TRUE(limiter->CanShowInter());
    backend.SetOverride({{"inters_cd", "45"}});
    EXPECT_FALSE(limiter->CanShowInter());  // 31 s since the starting point
    now += 15.0;
    EXPECT_TRUE(limiter->CanShowInter());
}

TEST_F(AdsLimiterTest, PlayTimeGateAccumulatesStoredSeconds) {
    backend.SetOverride({{"inters_uselvls", "false"}});
    prefs.SetInt("playedTime", 149);
    auto limiter = MakeLimiter();
    now += 1.0;  // past the start-up cooldown too
    EXPECT_TRUE(limiter->CanShowInter());
    EXPECT_EQ(prefs.GetInt("playedTime"), 150);

    // Frequent reads do not lose the fractions between them.
    prefs.SetInt("playedTime", 0);
    for (int i = 0; i < 20; ++i) {
        now += 0.5;
        limiter->PlayedTime();
    }
    EXPECT_EQ(prefs.GetInt("playedTime"), 10);
}

TEST_F(AdsLimiterTest, AppOpenWindowsLaunchCountAndCooldown) {
    struct Case {
        int launchesBefore;
        double gameSeconds;
        bool cold, soft;
    };
    const Case cases[] = {
        {0, 5.0, false, false},   // first launch: never a cold-start ad with the default 1
        {1, 5.0, true, false},    // second launch within 30 game seconds
        {1, 20.0, true, false},   // a return 20 s after launch: no soft ad yet
        {1, 30.0, false, false},  // exactly the delay: neither window
        {1, 31.0, false, true},
    };
    for (const Case& c : cases) {
        prefs.SetInt("session_count", c.launchesBefore);
        gameTime = c.gameSeconds;
        auto limiter = MakeLimiter();
        EXPECT_EQ(limiter->CurrentSessionCount(), c.launchesBefore + 1);
        EXPECT_EQ(limiter->IsColdAppOpenAdAvailableByLaunchTime() && limiter->IsMinSessionColdLaunchAppOpenAd(), c.cold)
            << c.launchesBefore << " " << c.gameSeconds;
        EXPECT_EQ(limiter->IsSoftAppOpenAdAvailableByLaunchTime(), c.soft) << c.gameSeconds;
    }
    auto limiter = MakeLimiter();
    now += 1.0;
    EXPECT_TRUE(limiter->CanShowAppOpenAd());
    Hidden("AppOpenHidden");
    now += 30.0;
    EXPECT_FALSE(limiter->CanShowAppOpenAd());
    now += 1.0;
    EXPECT_TRUE(limiter->CanShowAppOpenAd());
    EXPECT_TRUE(limiter->CanShowBanner());
}

TEST_F(AdsLimiterTest, AGiftAfterAnAppOpenAdCountsAsAnInterstitial) {
    auto limiter = MakeLimiter();
    StartLevel(4);
    now += 1.0;
    EXPECT_TRUE(limiter->CanShowInter());
    EventsObserver::Instance().RaiseEvent("InterstitialHidden",
                                          EventPayload{{"ad_placement", std::string("app_open_sl")}});
    EXPECT_FALSE(limiter->CanShowInter());
}

TEST_F(AdsLimiterTest, ADestroyedLimiterHearsNothing) {
    { auto gone = MakeLimiter(); }
    auto limiter = MakeLimiter();
    StartLevel(7);  // would crash on a dangling subscription
    EXPECT_EQ(limiter->CurLevel(), 7);
    EXPECT_EQ(EventsObserver::Instance().HandlerCount("Start"), 1u);
}

}  // namespace
}  // namespace game
