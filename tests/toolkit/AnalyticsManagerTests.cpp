// The analytics manager's events: the level events with the play counters, the currency rule,
// custom events, the ad events of the bus and the A/B group.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/ToolkitTestKit.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/analytics/GameStatistic.h"
#include "toolkit/events/AdEventNames.h"
#include "toolkit/events/ObservableEventKeys.h"
#include "toolkit/events/ToolkitEnums.h"
#include "toolkit/settings/TutorialAnalyticsStagesConfig.h"

namespace game {
namespace {

// Keeps every event it is given.
class RecordingTracker final : public ITracker {
public:
    // Stores a copy, so an event can be examined after the manager is done with it.
    void TrackEvent(const DesignEvent& e) override { events.push_back(e); }
    std::string TypeName() const override { return "test::RecordingTracker"; }
    std::vector<DesignEvent> events;
};

// Puts one recording tracker behind the manager's six tracker lists, so events from any route land
// in a single list in sending order. Time stands still unless a test changes `now`.
class AnalyticsManagerTest : public testkit::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        // The clock reads `now` at the time of the call, so a test moves time by adding to it.
        statistic = std::make_unique<GameStatistic>(&prefs, [this] { return now; });
        auto holder = std::make_unique<AnalyticsTrackersHolder>();
        // As the lists share the tracker, an event sent through two of them would be recorded
        // twice, and the size checks would notice.
        for (TrackerList* list :
             {&holder->LevelStartTrackers, &holder->LevelCompleteTrackers, &holder->LevelFailTrackers,
              &holder->DesignEventsTrackers, &holder->SoftCurrencyTrackers, &holder->HardCurrencyTrackers}) {
            list->push_back(tracker);
        }
        // The manager takes over the holder but gets the statistic as a plain pointer, so the
        // statistic must outlive it.
        manager = std::make_unique<AnalyticsManager>(statistic.get(), std::move(holder));
    }
    void TearDown() override {
        // Goes before the statistic it points to.
        manager.reset();
        statistic.reset();
        // The group is static and outlives the fixture; without this, a test that sets "B" would
        // change the events of the tests after it.
        DesignEvent::ABTestingGroup = "none";
        ToolkitFixture::TearDown();
    }
    // Needs at least one recorded event. The reference may dangle once another event is recorded,
    // because the vector can reallocate.
    const DesignEvent& Last() const { return tracker->events.back(); }
    // Turns a missing key into "(none)", so a failed check shows the difference between an absent
    // and an empty value.
    std::string Value(const DesignEvent& e, const std::string& key) const {
        const std::string* v = e.Find(key);
        return v ? *v : std::string("(none)");
    }

    double now = 100.0;
    // Shared with the holder's lists, so the test can still read the events after handing the
    // holder over.
    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
    std::unique_ptr<GameStatistic> statistic;
    std::unique_ptr<AnalyticsManager> manager;
};

TEST_F(AnalyticsManagerTest, TheFirstStartEverCountsOneLaunchAndOneLevelStart) {
    // SetUp alone has brought this to 1: a launch is counted before any level starts.
    EXPECT_EQ(prefs.GetInt("LaunchCount", 0), 1);
    manager->SendLevelStart(1, 1, 1, "Regular");
    ASSERT_EQ(tracker->events.size(), 1u);
    const DesignEvent& e = Last();
    EXPECT_EQ(e.EventName, "level_start");
    EXPECT_EQ(e.Values.front().first, "ab_group");
    EXPECT_EQ(Value(e, "level_count"), "1");
    std::vector<std::string> keys;
    for (const auto& [k, v] : e.Values) keys.push_back(k);
    // Compares the order as well as the names, so moving a key fails the test just as dropping one
    // does.
    EXPECT_EQ(keys, (std::vector<std::string>{"ab_group", "level_number", "level_name", "level_count", "level_type",
                                              "level_cycle_number", "level_index"}));
}

TEST_F(AnalyticsManagerTest, ALevelFinishCarriesItsNameWholeSecondsAndResult) {
    struct Case {
        bool won;
        const char* result;
    };
    for (const Case c : {Case{true, "Win"}, Case{false, "Lose"}}) {
        manager->SendLevelStart(5, 1, 6, "PetGrow");
        // The fraction is cut off, not rounded: 42.7 s is reported as 42. The second round starts
        // at 142.7 and ends at 185.4, and must again give 42, so the time runs from the latest
        // level start.
        now += 42.7;
        if (c.won) {
            manager->SendLevelCompleted();
        } else {
            manager->SendLevelFailed();
        }
        const DesignEvent& e = Last();
        EXPECT_EQ(e.EventName, "level_finish");
        EXPECT_EQ(Value(e, "level_number"), "5");
        // Put together from the level number and the type: 5 and "PetGrow" give "5_level_PetGrow".
        EXPECT_EQ(Value(e, "level_name"), "5_level_PetGrow");
        EXPECT_EQ(Value(e, "level_type"), "PetGrow");
        EXPECT_EQ(Value(e, "level_index"), "6");
        EXPECT_EQ(Value(e, "level_time"), "42");
        EXPECT_EQ(Value(e, "result"), c.result);
        EXPECT_EQ(e.Values.back().first, "result");
    }
    // The won and the lost round both count, although they replay the same level number.
    EXPECT_EQ(statistic->SessionLevel(), 2);
}

TEST_F(AnalyticsManagerTest, ACurrencyChangeOfNothingSendsNothing) {
    CurrencyAnalyticsData data{"shop", "money", 0, 120, CurrencyTransactionType::Outcome};
    manager->SendSoftCurrencyTransition(data);
    manager->SendHardCurrencyTransition(data);
    EXPECT_TRUE(tracker->events.empty());
    // Only the amount differs from the refused data, so the silence above was due to the zero. A
    // negative change is sent.
    data.CurrencyChangeValue = -30;
    manager->SendSoftCurrencyTransition(data);
    ASSERT_EQ(tracker->events.size(), 1u);
    EXPECT_EQ(Last().EventName, "soft_currency_transition");
    EXPECT_EQ(Value(Last(), "currency_transition_type"), "Outcome");
    EXPECT_EQ(Value(Last(), "currency_placement"), "shop");
}

TEST_F(AnalyticsManagerTest, EventsCarryTheGroupOfTheirMakingTime) {
    // Made while the group is still "none". It must keep that value, which shows that the group is
    // taken at construction and not looked up on reading.
    DesignEvent before("before");
    DesignEvent::ABTestingGroup = "B";  // as a remote update sets it
    manager->SendDesignEvent("custom", {{"k", "v"}});
    EXPECT_EQ(Value(before, "ab_group"), "none");
    EXPECT_EQ(Value(Last(), "ab_group"), "B");
    EXPECT_EQ(Value(Last(), "k"), "v");
    manager->SendDesignEvent("bare");
    // The one value left is the group, which an event carries even without parameters of its own.
    EXPECT_EQ(Last().Values.size(), 1u);
}

TEST_F(AnalyticsManagerTest, AdEventsOfTheBusBecomeVideoAdEvents) {
    // Gives the manager a current level, which the ad events below must carry as level number 7.
    manager->SendLevelStart(7, 1, 7, "Regular");
    auto& bus = EventsObserver::Instance();
    // Raised on the bus, with no call to the manager, which has to pick the event up through its
    // own subscription. The false status becomes the text "not_available".
    bus.RaiseEvent(AdEventNames::RewardedAvailabilityStatus,
                   {{ObservableEventKeys::AdPlacement, std::string("ad_rewarded_revive_chance")},
                    {ObservableEventKeys::AdAvailabilityStatus, false}});
    EXPECT_EQ(Last().EventName, "video_ads_available");
    EXPECT_EQ(Value(Last(), "ad_type"), "Rewarded");
    EXPECT_EQ(Value(Last(), "result"), "not_available");
    EXPECT_EQ(Value(Last(), "connection"), "1");
    bus.RaiseEvent(AdEventNames::InterstitialHidden,
                   {{ObservableEventKeys::AdPlacement, std::string("ad_interstitial_between_levels")}});
    EXPECT_EQ(Last().EventName, "video_ads_watch");
    EXPECT_EQ(Value(Last(), "ad_type"), "Interstitial");
    EXPECT_EQ(Value(Last(), "result"), "Watched");  // a payload without a watch result
    EXPECT_EQ(Value(Last(), "level_number"), "7");
    // Taken just before the raise, so the comparison shows that this event adds nothing.
    const size_t count = tracker->events.size();
    bus.RaiseEvent(AdEventNames::AppOpenWatched, {{ObservableEventKeys::AdPlacement, std::string("app_open_sl")}});
    EXPECT_EQ(tracker->events.size(), count) << "the gift page is no interstitial watch";
}

TEST(TutorialStagesTest, AStageIsReportedUnderItsValueForTheSdkOrUnderItsOwnName) {
    using SDK = TutorialAnalyticsStageData::SDK;
    TutorialAnalyticsStagesConfig config;
    // "move" is listed twice with a value for the same SDK, so the lookup has to settle on the
    // first entry: "tut_move_ga", not "second".
    config._stages = {{"move", {{"tut_move_fb", SDK::Firebase}, {"tut_move_ga", SDK::GameAnalytics}}},
                      {"move", {{"second", SDK::GameAnalytics}}},
                      {"jump", {{"tut_jump_fb", SDK::Firebase}}}};
    struct Case {
        const char* stage;
        SDK sdk;
        const char* value;
    };
    // "jump" is configured, but for the other SDK, and "swim" is not configured at all. Both fall
    // back to the stage's own name.
    for (const Case c : {Case{"move", SDK::GameAnalytics, "tut_move_ga"}, Case{"jump", SDK::GameAnalytics, "jump"},
                         Case{"swim", SDK::Firebase, "swim"}}) {
        EXPECT_EQ(config.GetValueByNameOfEvent(c.stage, c.sdk), c.value) << c.stage;
    }
}

}  // namespace
}  // namespace game
