// Multicast events: order, owned subscriptions, and changes to the list while it is raised.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/runtime/Event.h"

using namespace engine;

// Each test raises a local Event by hand and logs the handler calls in a vector or counter, so the
// assertions check the exact calls made. Subscribe returns a Subscription that owns the
// registration, which ends on Reset, on leaving scope or when the event itself dies. The later
// tests change that ownership from inside a running raise, where the handler list must stay
// usable.
TEST(EventTest, RaisesInSubscriptionOrderAndStopsWhenTheSubscriptionGoes) {
    Event<int> event;
    std::vector<int> seen;
    Subscription a = event.Subscribe([&](int v) { seen.push_back(v * 10 + 1); });
    {
        Subscription b = event.Subscribe([&](int v) { seen.push_back(v * 10 + 2); });
        event.Raise(1);
    }
    // Only a is left, so this adds 2 * 10 + 1 = 21: the tens give the raised value, the units the
    // handler.
    event.Raise(2);
    a.Reset();
    event.Raise(3);
    EXPECT_EQ(seen, (std::vector<int>{11, 12, 21}));
    EXPECT_EQ(event.HandlerCount(), 0u);
}

TEST(EventTest, HandlerMayUnsubscribeItselfAndOthersDuringTheRaise) {
    Event<> event;
    std::vector<int> seen;
    Subscription first, second, third;
    first = event.Subscribe([&] {
        seen.push_back(1);
        first.Reset();  // itself
        third.Reset();  // a later handler: must not be called in this raise
    });
    second = event.Subscribe([&] { seen.push_back(2); });
    third = event.Subscribe([&] { seen.push_back(3); });
    event.Raise();
    // Only the second handler remains, so this raise adds the final 2 after the 1, 2 of the first.
    event.Raise();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 2}));
}

TEST(EventTest, HandlerSubscribedDuringTheRaiseRunsFromTheNextRaise) {
    Event<> event;
    int late = 0;
    std::vector<Subscription> added;
    Subscription s = event.Subscribe([&] {
        // Enough subscriptions to force the handler list to grow while it is being walked.
        for (int i = 0; i < 8; ++i) added.push_back(event.Subscribe([&] { ++late; }));
    });
    event.Raise();
    EXPECT_EQ(late, 0);
    // Without this the next raise would subscribe eight more handlers.
    s.Reset();
    event.Raise();
    EXPECT_EQ(late, 8);
}

TEST(EventTest, SubscriptionOutlivingItsEventIsHarmless) {
    Subscription s;
    {
        Event<> event;
        s = event.Subscribe([] {});
        EXPECT_TRUE(s.Active());
    }
    EXPECT_FALSE(s.Active());
    s.Reset();
}

TEST(EventTest, HandlerMayDestroyTheEventsOwnerDuringTheRaise) {
    struct Owner {
        Event<> changed;
    };
    auto owner = std::make_unique<Owner>();
    int calls = 0;
    Subscription a = owner->changed.Subscribe([&] {
        ++calls;
        owner.reset();
    });
    // Comes after the handler that destroys the event, and must still run in the same raise.
    Subscription b = owner->changed.Subscribe([&] { ++calls; });
    owner->changed.Raise();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(a.Active());
}
