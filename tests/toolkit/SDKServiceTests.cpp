// The game's SDK service over a started toolkit: level reports with the level's type, the
// placements, and rewarded ads that grant only a whole watch and always say how they ended.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/AdFlowTestKit.h"
#include "toolkit/SDKService.h"
#include "toolkit/events/AdEventNames.h"
#include "toolkit/events/ObservableEventKeys.h"

namespace game {
namespace {

using testkit::BusProbe;
namespace keys = ObservableEventKeys;

// Fixture for tests that drive the service through a real toolkit start and scripted ads. Each
// test calls Start() itself, so it can change the script or the settings first.
class SDKServiceTest : public testkit::AdFlowFixture {
protected:
    // Two counters instead of flags, so that a callback that fires twice, or both callbacks firing
    // for one request, shows up in the numbers.
    struct Outcome {
        int granted = 0;
        int notGranted = 0;
    };
    // Both callbacks keep a reference to `outcome` and run on later frames. The caller's object
    // must stay alive until the test has stopped stepping time.
    void Ask(SDKService& service, Outcome& outcome, const std::string& key = "revive_chance") {
        service.ShowRewardAd([&outcome] { ++outcome.granted; }, key, [&outcome] { ++outcome.notGranted; });
    }
};

TEST_F(SDKServiceTest, ALevelStartReportsItsNumberCyclePositionAndType) {
    Start();
    SDKService service(*toolkit);
    BusProbe& start = Probe("Start");
    struct Case {
        LevelType type;
        const char* name;
    };
    for (const Case c : {Case{LevelType::Regular, "Regular"}, Case{LevelType::PetCustomize, "PetCustomize"}}) {
        // The third argument is an index counted from zero, and it is reported counted from one: 0
        // goes in and LevelIndex reads 1. The level number 4 and the cycle 1 pass through
        // unchanged.
        service.SendLevelStart(4, 1, 0, c.type);
        EXPECT_EQ(start.Last<int>(keys::LevelNumber), 4);
        EXPECT_EQ(start.Last<int>(keys::LevelCycleNumber), 1);
        EXPECT_EQ(start.Last<int>(keys::LevelIndex), 1);
        EXPECT_EQ(start.Last<std::string>(keys::LevelType), c.name);
    }
}

TEST_F(SDKServiceTest, TheBetweenLevelsInterstitialShowsUnderItsPrefixedPlacement) {
    Start();
    SDKService service(*toolkit);
    std::string sdkPlacement;
    // The subscription handle is kept in a local so that the listener stays attached while the ad
    // shows. The placement is read from what the ad SDK reports, not from what the service was
    // asked for.
    engine::Subscription shown =
        sdk().ads.Callbacks(engine::AdFormat::Interstitial).OnDisplayed.Subscribe([&](const engine::AdInfo& info) {
            sdkPlacement = info.placement;
        });
    service.SendLevelStart(2, 1, 1, LevelType::Regular);
    Seconds(31);
    service.ShowInterstitial(PlacementID::BetweenLevels);
    EXPECT_EQ(sdkPlacement, "ad_interstitial_between_levels");
    // The table holds placement names without the format prefix. "ad_interstitial_" is put in
    // front on the way to the SDK, as the check above shows.
    EXPECT_EQ(SDKService::PlacementsKey().at(PlacementID::OpenPopup), "open_ingame_popup");
}

TEST_F(SDKServiceTest, WithoutTheNetworkNoAdNoGrantAndNoAnalytics) {
    Start();
    SDKService service(*toolkit);
    BusProbe& request = Probe(AdEventNames::RewardedRequest);
    BusProbe& availability = Probe(AdEventNames::RewardedAvailabilityStatus);
    // The network goes away only after a connected start, so the refusal comes from a check made
    // at the time of the request and not from a toolkit that never got its ads.
    SetNetwork(false);
    EXPECT_FALSE(service.CanShowReward());
    Outcome outcome;
    Ask(service, outcome);
    Seconds(3);
    EXPECT_EQ(outcome.granted, 0);
    EXPECT_EQ(outcome.notGranted, 1);
    // The counts are unsigned, so a sum of zero means that both are zero. Neither the request nor
    // the availability event may be sent while offline.
    EXPECT_EQ(request.Count() + availability.Count(), 0u);
    EXPECT_FALSE(sdk().ads.IsShowingAd());
}

TEST_F(SDKServiceTest, ARewardIsGrantedOnlyForAWholeWatchAndEveryRequestEndsOnce) {
    struct Case {
        const char* name;
        double closeAfter;
        bool displayFails;
        double fillRate;
        int granted, notGranted;
    };
    // A negative closeAfter leaves the ad to play to its end, and a fill rate of 0 means that no
    // ad loads. In each row exactly one of the two expected counts is 1, which is the rule that a
    // request ends once and in one way.
    const Case cases[] = {
        {"watched", -1.0, false, 1.0, 1, 0},
        {"closed early", 0.5, false, 1.0, 0, 1},
        {"fails to display", -1.0, true, 1.0, 0, 1},
        {"none loaded", -1.0, false, 0.0, 0, 1},
    };
    for (const Case& c : cases) {
        script.closeAfterSeconds = c.closeAfter;
        script.displayFails = c.displayFails;
        script.fillRate = c.fillRate;
        Start();
        SDKService service(*toolkit);
        // The button is live exactly when an ad can be shown.
        EXPECT_EQ(service.CanShowReward(), c.fillRate > 0.0) << c.name;
        Outcome outcome;
        Ask(service, outcome);
        // Only the "watched" row gets in here. One second in, its ad is still playing, so there
        // must be no grant yet and no offer of another ad.
        if (c.closeAfter < 0 && !c.displayFails && c.fillRate > 0.0) {
            Seconds(1);
            EXPECT_EQ(outcome.granted, 0) << c.name << ": nothing before the end of the ad";
            EXPECT_FALSE(service.CanShowReward()) << c.name << ": no second ad while one plays";
        }
        Seconds(4);
        EXPECT_EQ(outcome.granted, c.granted) << c.name;
        EXPECT_EQ(outcome.notGranted, c.notGranted) << c.name;
        // Readies the fixture for the next row, which calls Start() again with its own script.
        Renew();
    }
}

TEST_F(SDKServiceTest, WithAdsSwitchedOffInTheSettingsTheRewardComesOnceDespiteTheCloseComingFirst) {
    settings._adsSettings.isEnabled = false;
    Start();
    SDKService service(*toolkit);
    EXPECT_TRUE(service.CanShowReward());
    Outcome outcome;
    Ask(service, outcome);
    // The close notice reaches the service before the reward here. Taking that close at once as a
    // failed watch would make notGranted 1, so the outcome must not be settled until the reward
    // has had its chance to arrive.
    Seconds(0.5);
    EXPECT_EQ(outcome.granted, 1);
    EXPECT_EQ(outcome.notGranted, 0);
}

}  // namespace
}  // namespace game
