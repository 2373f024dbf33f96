// Remote values: the strict parsing of the GameAnalytics getters, values out of range, the
// dummy back-end, the order of the start-up events and the A/B group.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/Log.h"
#include "platform/sdk/remoteconfig/RemoteConfigBackend.h"
#include "toolkit/ToolkitTestKit.h"
#include "toolkit/analytics/DesignEvent.h"
#include "toolkit/events/EventsObserver.h"
#include "toolkit/remoteconfig/RemoteConfigBackends.h"
#include "toolkit/remoteconfig/RemoteConfigFactory.h"
#include "toolkit/remoteconfig/RemoteConfigManager.h"
#include "toolkit/remoteconfig/RemoteConfigValueGetters.h"
#include "toolkit/remoteconfig/RemoteConfigValues.h"

namespace game {
namespace {

// Fixture with a GameAnalytics-style back end that is started at time zero and has no overrides.
// It records the two configuration events by name in `events`, so a test can check how often each
// came and in which order.
class RemoteConfigTest : public testkit::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        backend.Configure({});
        backend.Start(0.0);
        // The handlers are bound to this fixture object, while the observer is reached through a
        // shared instance. TearDown must therefore remove the same event and handler pairs, or a
        // later event would call into a destroyed fixture.
        EventsObserver::Instance().SubscribeToEvent("RemoteConfigUpdated",
                                                    EventHandler::Of<&RemoteConfigTest::OnUpdated>(this));
        EventsObserver::Instance().SubscribeToEvent("RemoteConfigInited",
                                                    EventHandler::Of<&RemoteConfigTest::OnInited>(this));
    }
    void TearDown() override {
        EventsObserver::Instance().UnsubscribeFromEvent("RemoteConfigUpdated",
                                                        EventHandler::Of<&RemoteConfigTest::OnUpdated>(this));
        EventsObserver::Instance().UnsubscribeFromEvent("RemoteConfigInited",
                                                        EventHandler::Of<&RemoteConfigTest::OnInited>(this));
        // The group is static state that one test changes to "group_b". Without this reset, a
        // later test that expects "none" would depend on the order of the run.
        DesignEvent::ABTestingGroup = "none";
        ToolkitFixture::TearDown();
    }
    void OnUpdated(const EventPayload&) { events.push_back("Updated"); }
    void OnInited(const EventPayload&) { events.push_back("Inited"); }

    engine::RemoteConfigBackend backend;
    std::vector<std::string> events;
};

TEST_F(RemoteConfigTest, GameAnalyticsGettersParseStrictlyAndFallBackToTheDefault) {
    // The first letter of each id tells which getter reads it: i for int, b for bool, f for float,
    // s for string. The id "absent" is left out on purpose, to stand for a value the back end does
    // not have.
    backend.SetOverride({{"i45", "45"},
                         {"i2.5", "2.5"},
                         {"iabc", "abc"},
                         {"ispaced", " 7 "},
                         {"iempty", ""},
                         {"ihuge", "99999999999"},
                         {"ineg", "-3"},
                         {"iplus", "+4"},
                         {"bfalse", "false"},
                         {"bTRUE", " TRUE "},
                         {"byes", "yes"},
                         {"b1", "1"},
                         {"f1.5", "1.5"},
                         {"fcomma", "1,5"},
                         {"fnan", "nan"},
                         {"finf", "inf"},
                         {"sab", "group_b"}});
    GAIntValue ints(&backend);
    GABoolValue bools(&backend);
    GAFloatValue floats(&backend);
    GAStringValue strings(&backend);
    // The default of -1 marks a refusal, as no stored text here spells -1. Spaces around a number
    // and a leading sign are accepted, so " 7 " gives 7 and "+4" gives 4. "2.5" is refused rather
    // than cut to 2, and 99999999999 does not fit a 32-bit int, whose largest value is 2147483647.
    const std::pair<const char*, int> intCases[] = {{"i45", 45},    {"i2.5", -1},   {"iabc", -1},
                                                    {"ispaced", 7}, {"iempty", -1}, {"ihuge", -1},
                                                    {"ineg", -3},   {"iplus", 4},   {"absent", -1}};
    for (const auto& [id, expected] : intCases) EXPECT_EQ(ints.TryGetValue(id, -1), expected) << id;
    const std::pair<const char*, bool> boolCases[] = {{"bfalse", false}, {"bTRUE", true}, {"byes", true}, {"b1", true}};
    for (const auto& [id, expected] : boolCases) EXPECT_EQ(bools.TryGetValue(id, true), expected) << id;
    EXPECT_FALSE(bools.TryGetValue("bfalse", true));
    EXPECT_FLOAT_EQ(floats.TryGetValue("f1.5", 0.0f), 1.5f);
    // A default of 9 can't be mistaken for a partly read "1,5", which would give 1. "nan" and
    // "inf" are spellings that common float parsers accept, so refusing them takes a rule of its
    // own.
    for (const char* id : {"fcomma", "fnan", "finf", "absent"})
        EXPECT_FLOAT_EQ(floats.TryGetValue(id, 9.0f), 9.0f) << id;
    EXPECT_EQ(strings.TryGetValue("sab", "none"), "group_b");
    EXPECT_EQ(strings.TryGetValue("absent", "none"), "none");
}

TEST_F(RemoteConfigTest, RemoteValuesReachThePacingKeysAndOutOfRangeOnesGiveTheDefault) {
    RemoteConfigFactory factory(true, &backend);
    // The manager stays on its no-internet implementation for the whole test. The overrides still
    // reach the reads below, because the getters come from the factory, which was given `true` and
    // the back end.
    RemoteConfigManager manager(std::make_unique<NoInternetRemoteConfig>(), factory, &world.coroutines());
    // The values class is static and is given the address of a local manager. It has to be set
    // back to null before this function ends and the manager is destroyed.
    RemoteConfigValues::SetManager(&manager);
    engine::LogCapture log;

    // This read comes before any override, so it gives the default. Reading the same key again
    // after the override shows that the first answer was not kept.
    EXPECT_EQ(RemoteConfigValues::inters_cd(), 30);
    backend.SetOverride({{"inters_cd", "45"},
                         {"inters_uselvls", "false"},
                         {"inters_level", "2.5"},
                         {"app_open_cd", "-5"},
                         {"inters_seconds", "-1"}});
    EXPECT_EQ(RemoteConfigValues::inters_cd(), 45);  // from the next read on
    EXPECT_FALSE(RemoteConfigValues::inters_uselvls());
    // "2.5" is no whole number for the strict int getter, so the 2 here is the key's default and
    // not a truncated 2.5.
    EXPECT_EQ(RemoteConfigValues::inters_level(), 2);
    // -5 parses as an int, so it is turned down by a range check after parsing. The read is made
    // twice so that the single warning counted below shows that a repeat stays quiet.
    EXPECT_EQ(RemoteConfigValues::app_open_cd(), 30);
    EXPECT_EQ(RemoteConfigValues::app_open_cd(), 30);
    EXPECT_EQ(RemoteConfigValues::inters_seconds(), 150);
    EXPECT_EQ(RemoteConfigValues::ab_testing(), "none");
    EXPECT_EQ(log.Count(spdlog::level::warn, "app_open_cd = -5"), 1u);  // once per bad value
    EXPECT_EQ(log.Count(spdlog::level::warn, "inters_seconds = -1"), 1u);
    RemoteConfigValues::SetManager(nullptr);
}

TEST_F(RemoteConfigTest, TheDummyBackEndAnswersDefaultsAndAnnouncesOnceBeforeItsInited) {
    // With `false` the factory does not hand out getters that read this back end. The overrides
    // set next are there to be ignored: 45 or "b" showing up below would mean that the back end
    // had been asked.
    RemoteConfigFactory factory(false, &backend);
    backend.SetOverride({{"inters_cd", "45"}, {"ab_testing", "b"}});
    RemoteConfigManager manager(std::make_unique<NoInternetRemoteConfig>(), factory, &world.coroutines());
    RemoteConfigValues::SetManager(&manager);
    world.coroutines().Start(manager.SetImplementationAndInitAsync(std::make_unique<DummyRemoteConfig>()));
    Frames(3);
    // The dummy has nothing to wait for, so "Updated" arrives within three frames and ahead of
    // "Inited". The GameAnalytics back end gives the opposite order.
    EXPECT_EQ(events, (std::vector<std::string>{"Updated", "Inited"}));
    EXPECT_TRUE(manager.IsRemoteInitialized());
    EXPECT_EQ(RemoteConfigValues::inters_cd(), 30);
    EXPECT_EQ(DesignEvent::ABTestingGroup, "none");
    RemoteConfigValues::SetManager(nullptr);
}

TEST_F(RemoteConfigTest, GameAnalyticsAnnouncesAboutASecondAfterItsValuesAreReadyAndSetsTheGroup) {
    RemoteConfigFactory factory(true, &backend);
    RemoteConfigManager manager(std::make_unique<NoInternetRemoteConfig>(), factory, &world.coroutines());
    RemoteConfigValues::SetManager(&manager);
    EXPECT_FALSE(manager.IsRemoteInitialized());
    backend.SetOverride({{"ab_testing", "group_b"}});
    // Starting the routine installs the new back end and lets it announce itself over the coming
    // frames. Nothing moves on until Frames() ticks the scheduler.
    world.coroutines().Start(manager.SetImplementationAndInitAsync(
        std::make_unique<GameAnalyticsRemoteConfig>(&backend, &world.coroutines())));
    Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"Inited"});
    // This makes 51 frames, or 0.85 s at 60 frames a second, which is still inside the wait. The
    // 20 frames that follow bring the total to 71, about 1.18 s, and by then the update must have
    // been sent.
    Frames(50);
    EXPECT_EQ(events.size(), 1u);
    Frames(20);  // past the wait that follows the first "ready"
    EXPECT_EQ(events, (std::vector<std::string>{"Inited", "Updated"}));
    EXPECT_EQ(DesignEvent::ABTestingGroup, "group_b");
    // Three more seconds pass without another event, so the announcement is made once and not on
    // each later check that finds the values ready.
    Frames(180);
    EXPECT_EQ(events.size(), 2u);
    RemoteConfigValues::SetManager(nullptr);
}

TEST_F(RemoteConfigTest, OtherTypesTravelAsJsonAndUnreadableOnesGiveTheDefault) {
    RemoteConfigFactory factory(true, &backend);
    RemoteConfigManager manager(std::make_unique<NoInternetRemoteConfig>(), factory, &world.coroutines());
    // Three kinds of text are covered: a proper array, an array cut off in the middle, and valid
    // JSON of the wrong shape. The last one parses but can't become a vector of ints, so
    // conversion errors must end in the default as well.
    backend.SetOverride({{"levels", "[1,2,3]"}, {"broken", "[1,"}, {"wrongType", "{\"a\":1}"}});
    const std::vector<int> fallback{9};
    EXPECT_EQ(manager.TryGetValue<std::vector<int>>("levels", fallback), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(manager.TryGetValue<std::vector<int>>("broken", fallback), fallback);
    EXPECT_EQ(manager.TryGetValue<std::vector<int>>("wrongType", fallback), fallback);
    EXPECT_EQ(manager.TryGetValue<std::vector<int>>("absent", fallback), fallback);
}

}  // namespace
}  // namespace game
