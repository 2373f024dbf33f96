// The toolkit bus and its naming: snapshot raises, handler identity, no entries for unheard
// names, the event-name and placement-name creators and the string helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/events/AdPlacementNameCreator.h"
#include "toolkit/events/EventsNameCreator.h"
#include "toolkit/events/EventsObserver.h"
#include "toolkit/events/Extensions.h"

namespace game {
namespace {

// Records its calls into a shared log; the second method lets a handler act on the bus mid-raise.
struct Listener {
    // Comes before the colon in a log line, so the shared log shows which listener ran and in what
    // order.
    std::string name;
    // Not owned; it must outlive every raise that can reach this listener.
    std::vector<std::string>* log;
    // OnEventThenLeave() unsubscribes from this name, so it has to be the one the listener was
    // subscribed under.
    std::string eventName;
    // Not owned. When null, OnEventThenLeave() only removes its own handler and adds none.
    Listener* toSubscribe = nullptr;

    void OnEvent(const EventPayload& data) {
        // A payload without a tag is logged with a dash, so a raise with no payload gives "a:-"
        // for listener a.
        log->push_back(name + ":" + EventsObserver::Get<std::string>(data, "tag", "-"));
    }
    void OnEventThenLeave(const EventPayload& data) {
        OnEvent(data);
        auto& bus = EventsObserver::Instance();
        // The handler is built anew here. This finds the subscribed one because handlers are equal
        // when owner and method are.
        bus.UnsubscribeFromEvent(eventName, EventHandler::Of<&Listener::OnEventThenLeave>(this));
        if (toSubscribe) bus.SubscribeToEvent(eventName, EventHandler::Of<&Listener::OnEvent>(toSubscribe));
    }
};

class EventsObserverTest : public ::testing::Test {
protected:
    // Names are unique per test: the bus is process-wide and keeps its entries, so handlers left
    // behind by a finished test are never raised again.
    std::string Name(const std::string& suffix) const {
        // Name("Win") in a test called T gives "TWin". It works only while a test is running,
        // since there is no current test info otherwise.
        return std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + suffix;
    }
    std::vector<std::string> log;
};

TEST_F(EventsObserverTest, RaiseUsesTheHandlersOfItsStartAndEveryOneOfThemRuns) {
    const std::string event = Name("Hidden");
    // Declared before oneShot, which stores its address; it is not subscribed until the first
    // raise reaches oneShot.
    Listener late{"late", &log, event};
    Listener oneShot{"oneShot", &log, event, &late};
    Listener steady{"steady", &log, event};
    auto& bus = EventsObserver::Instance();
    // oneShot must come first: it then changes the subscriptions while steady is still waiting for
    // its turn, which is where walking a live list could skip a handler.
    bus.SubscribeToEvent(event, EventHandler::Of<&Listener::OnEventThenLeave>(&oneShot));
    bus.SubscribeToEvent(event, EventHandler::Of<&Listener::OnEvent>(&steady));

    EventPayload payload{{"tag", std::string("first")}};
    bus.RaiseEvent(event, payload);
    // The one-shot left and added `late` during the raise: `steady` still ran, `late` did not.
    EXPECT_EQ(log, (std::vector<std::string>{"oneShot:first", "steady:first"}));

    log.clear();
    bus.RaiseEvent(event, EventPayload{{"tag", std::string("second")}});
    // The list is now steady, then late: the one-shot has gone and the handler added during the
    // raise sits at the end.
    EXPECT_EQ(log, (std::vector<std::string>{"steady:second", "late:second"}));
}

TEST_F(EventsObserverTest, UnsubscribeRemovesTheMostRecentEqualHandler) {
    const std::string event = Name("Win");
    Listener a{"a", &log, event};
    Listener b{"b", &log, event};
    auto& bus = EventsObserver::Instance();
    bus.SubscribeToEvent(event, EventHandler::Of<&Listener::OnEvent>(&a));
    bus.SubscribeToEvent(event, EventHandler::Of<&Listener::OnEvent>(&b));
    bus.SubscribeToEvent(event, EventHandler::Of<&Listener::OnEvent>(&a));

    bus.RaiseEvent(event);
    EXPECT_EQ(log, (std::vector<std::string>{"a:-", "b:-", "a:-"}));

    // A freshly made handler of the same owner and method is the same handler.
    bus.UnsubscribeFromEvent(event, EventHandler::Of<&Listener::OnEvent>(&a));
    log.clear();
    bus.RaiseEvent(event);
    // The list was a, b, a. Dropping the last a leaves a, b, while dropping the first would have
    // left b, a, so the order shows which one went.
    EXPECT_EQ(log, (std::vector<std::string>{"a:-", "b:-"}));

    // Another method of the same owner is another handler, and absent handlers are ignored.
    bus.UnsubscribeFromEvent(event, EventHandler::Of<&Listener::OnEventThenLeave>(&a));
    bus.UnsubscribeFromEvent(Name("NeverSubscribed"), EventHandler::Of<&Listener::OnEvent>(&a));
    EXPECT_EQ(bus.HandlerCount(event), 2u);
    // Unsubscribing from an unknown name must not add an entry for it either.
    EXPECT_EQ(bus.listenersDictionary().count(Name("NeverSubscribed")), 0u);
}

TEST_F(EventsObserverTest, AnUnheardRaiseCreatesNoEntryAndAnEmptiedEntryStays) {
    auto& bus = EventsObserver::Instance();
    bus.RaiseEvent(Name("Nobody"), EventPayload{{"tag", std::string("x")}});
    EXPECT_EQ(bus.listenersDictionary().count(Name("Nobody")), 0u);

    const std::string event = Name("Once");
    Listener a{"a", &log, event};
    bus.SubscribeToEvent(event, EventHandler::Of<&Listener::OnEvent>(&a));
    bus.UnsubscribeFromEvent(event, EventHandler::Of<&Listener::OnEvent>(&a));
    bus.RaiseEvent(event);
    EXPECT_TRUE(log.empty());
    // It is subscribing that creates an entry, and removing the last handler leaves it with an
    // empty list. The assertion also guards the at() below, which throws for a missing name.
    ASSERT_EQ(bus.listenersDictionary().count(event), 1u);
    EXPECT_TRUE(bus.listenersDictionary().at(event).registredActions.empty());
}

// Two values are joined with no separator. Subscribers may write these names out by hand, so
// renaming an enum value changes the event they have to listen for.
TEST(EventsNameCreatorTest, NamesAreTheValueNamesJoined) {
    EXPECT_EQ(EventsNameCreator::GetName(GameLoopEnum::Win), "Win");
    EXPECT_EQ(EventsNameCreator::GetName(GameLoopEnum::RemoteConfigUpdated), "RemoteConfigUpdated");
    EXPECT_EQ(EventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Hidden), "InterstitialHidden");
    EXPECT_EQ(EventsNameCreator::GetName(AdTypes::AppOpen, AdActionsEnum::Loaded), "AppOpenLoaded");
    // The spelling of the enum value goes into the name unchanged, so a hand-written name has to
    // match it letter for letter.
    EXPECT_EQ(EventsNameCreator::GetName(AdTypes::AppOpen, AdActionsEnum::RewardRecieved), "AppOpenRewardRecieved");
    EXPECT_EQ(EventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::AvailabilityStatus),
              "RewardedAvailabilityStatus");
    EXPECT_EQ(EventsNameCreator::GetName(GameLoopEnum::PushNotification, PushActionsEnum::PushOpened),
              "PushNotificationPushOpened");
    EXPECT_EQ(EventsNameCreator::GetName(RateUsEnum::RequestNativeShow), "RequestNativeShow");
    // Numbers that are not declared values are written as digits.
    EXPECT_EQ(EventsNameCreator::GetName(static_cast<AdTypes>(3), AdActionsEnum::Shown), "3Shown");
    EXPECT_EQ(EventsNameCreator::GetName(static_cast<GameLoopEnum>(42)), "42");
    // A negative number keeps its sign, which here looks like a separator: "Banner" followed by
    // "-1".
    EXPECT_EQ(EventsNameCreator::GetName(AdTypes::Banner, static_cast<AdActionsEnum>(-1)), "Banner-1");
}

TEST(AdPlacementNameCreatorTest, PrefixesInterstitialAndRewardedPlacementsOnce) {
    struct Case {
        std::string id;
        AdTypes type;
        std::string expected;
    };
    // Each type looks only for its own prefix, so "ad_rewarded_x" as an interstitial still gets
    // "ad_interstitial_" in front. App-open and banner ids pass through unchanged, and an empty
    // rewarded id becomes the bare prefix.
    const Case cases[] = {
        {"reward", AdTypes::Rewarded, "ad_rewarded_reward"},
        {"ad_rewarded_reward", AdTypes::Rewarded, "ad_rewarded_reward"},
        {"x_ad_rewarded_y", AdTypes::Rewarded, "x_ad_rewarded_y"},  // the prefix anywhere counts
        {"on_win_screen", AdTypes::Interstitial, "ad_interstitial_on_win_screen"},
        {"ad_rewarded_x", AdTypes::Interstitial, "ad_interstitial_ad_rewarded_x"},
        {"x", AdTypes::AppOpen, "x"},
        {"x", AdTypes::Banner, "x"},
        {"", AdTypes::Rewarded, "ad_rewarded_"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AdPlacementNameCreator::GetPlacementName(c.id, c.type), c.expected) << c.id;
    }
}

TEST(ExtensionsTest, FormatsNamesAndMaps) {
    EXPECT_EQ(Extensions::FormatToLowerWithUnderscore("LevelStart"), "level_start");
    // An underscore already before a capital is not doubled.
    EXPECT_EQ(Extensions::FormatToLowerWithUnderscore("Level_Start"), "level_start");
    EXPECT_EQ(Extensions::FormatToLowerWithUnderscore(""), "");
    // A capital after a digit starts a new word, but the digit itself does not: "level2Done"
    // splits only before the D.
    EXPECT_EQ(Extensions::FormatToLowerWithUnderscore("level2Done"), "level2_done");
    // The separator follows every pair, including the last, so the result ends in a comma and a
    // space.
    EXPECT_EQ(Extensions::FormatToLowerStringWithColon({{"Level", "Win"}, {"Type", "Regular"}}),
              "level:win, type:regular, ");
    EXPECT_EQ(Extensions::FormatToLowerStringWithColon({}), "");
    // Keys keep the order they were given in, b before a, and a quote inside a value is escaped.
    EXPECT_EQ(Extensions::ToJson({{"b", "1"}, {"a", "x\"y"}}), R"({"b":"1","a":"x\"y"})");
}

}  // namespace
}  // namespace game
