// The money service (rounding, spending, delayed additions on real time, the saved balance, the
// app-open reward rule) and the shared number format the money counters show.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/utils/FloatToUiExtension.h"
#include "meta/MoneyService.h"
#include "platform/object/World.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSystem.h"
#include "toolkit/events/EventsObserver.h"

namespace game {
namespace {

// Checks the balance rules of MoneyService through a fixture that binds one service to a progress
// record and logs both of its events. A call such as Add or Use changes the balance inside that
// record, and the updates and effects lists then show what was raised and how often. Delayed
// additions run on the shared tween manager, so it and the clock are reset before and after each
// fixture test. The last two tests call ToUiFormat directly and need no fixture.
class MoneyTest : public ::testing::Test {
protected:
    MoneyTest() {
        engine::Time::Reset();
        engine::TweenManager::Main().Reset();
        money.LoadProgress(progress);
        subscriptions.push_back(money.OnMoneyUpdate.Subscribe([this](float m) { updates.push_back(m); }));
        subscriptions.push_back(money.OnAddWithEffect.Subscribe([this](float m) { effects.push_back(m); }));
    }
    ~MoneyTest() override {
        engine::TweenManager::Main().Reset();
        engine::Time::Reset();
    }

    // Members are destroyed in reverse order: subscriptions go first, while the service and the
    // two lists their callbacks write to still exist, and progress goes last because money works
    // on it.
    PlayerProgress progress;
    MoneyService money;
    std::vector<float> updates;
    std::vector<float> effects;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(MoneyTest, EveryChangeRoundsToAWholeNumberWithHalvesToEven) {
    struct Case {
        float balance;
        float amount;
        float expected;
    };
    const Case cases[] = {
        {10.f, 2.5f, 12.f},  // 12.5 goes down to the even 12
        {10.f, 3.5f, 14.f},  // 13.5 goes up to the even 14
        {0.f, 0.5f, 0.f},
        {0.f, 1.5f, 2.f},
        {0.f, 0.49f, 0.f},
        {0.f, 0.51f, 1.f},
        {10.f, -2.5f, 8.f},  // a negative Add lowers the balance: 7.5 -> 8
        {10.f, -3.5f, 6.f},
        {0.f, -2.5f, -2.f},
        {0.f, -3.5f, -4.f},
        {7.3f, 0.f, 7.f},               // an unrounded balance (SetMoney) is rounded by the next change
        {16777216.f, 1.f, 16777216.f},  // the sum is taken in single precision
        {2.e9f, 1.e9f, 2147483648.f},   // clamped to the 32-bit range, stored as float
        {-2.e9f, -1.e9f, -2147483648.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.balance << " + " << c.amount);
        money.SetMoney(c.balance);
        updates.clear();
        money.Add(c.amount);
        EXPECT_EQ(money.Money(), c.expected);
        // One entry is expected even where rounding leaves the balance as it was: 0 + 0.49 still
        // raises an update with 0.
        EXPECT_EQ(updates, std::vector<float>{c.expected});
    }
}

TEST_F(MoneyTest, UseRoundsTheDifferenceTheSameWay) {
    money.SetMoney(10.f);
    money.Use(2.5f);  // 7.5 -> 8
    EXPECT_EQ(money.Money(), 8.f);
    money.Use(3.5f);  // 4.5 -> 4
    EXPECT_EQ(money.Money(), 4.f);
    EXPECT_EQ(updates, (std::vector<float>{8.f, 4.f}));
}

TEST_F(MoneyTest, UseSpendsTheWholeBalanceButIgnoresMoreThanIt) {
    money.SetMoney(5.f);
    EXPECT_TRUE(money.EnoughMoney(5.f));
    EXPECT_FALSE(money.EnoughMoney(6.f));

    // Asking for 6 with 5 in hand is dropped as a whole: no partial payment, no negative balance
    // and no event.
    money.Use(6.f);
    EXPECT_EQ(money.Money(), 5.f);
    EXPECT_TRUE(updates.empty());

    money.Use(5.f);
    EXPECT_EQ(money.Money(), 0.f);
    EXPECT_EQ(updates, std::vector<float>{0.f});

    // NaN has to be turned away by both calls, since a NaN balance compares as neither enough nor
    // equal to anything; the count stays at the one update from Use(5).
    money.Use(std::numeric_limits<float>::quiet_NaN());
    money.Add(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(money.Money(), 0.f);
    EXPECT_EQ(updates.size(), 1u);
}

TEST_F(MoneyTest, SetMoneyNeitherRoundsNorRaises) {
    money.SetMoney(12.5f);
    EXPECT_EQ(money.Money(), 12.5f);
    EXPECT_EQ(progress.metaData.money, 12.5f);
    EXPECT_TRUE(updates.empty());
}

TEST_F(MoneyTest, AddWithEffectAddsOneAndAHalfRealSecondsLaterEvenWhilePaused) {
    engine::World world;
    engine::TweenSystem tweens;
    engine::FrameLoop loop(world);
    loop.AddSystem(&tweens);
    money.SetMoney(100.f);
    // With the time scale at 0 only real time can move the delay forward, so an addition tied to
    // scaled time would not arrive.
    engine::Time::SetTimeScale(0.f);

    money.AddWithEffect(50.f);
    // The effect event fires at once and carries the balance before the addition, 100, not the 50
    // to come.
    EXPECT_EQ(effects, std::vector<float>{100.f});
    EXPECT_EQ(money.Money(), 100.f);

    for (int i = 0; i < 5; ++i) loop.RunFrame(0.25);  // 1.25 s of real time
    EXPECT_EQ(money.Money(), 100.f);
    EXPECT_TRUE(updates.empty());

    loop.RunFrame(0.25);  // 1.5 s
    EXPECT_EQ(money.Money(), 150.f);
    EXPECT_EQ(updates, std::vector<float>{150.f});

    for (int i = 0; i < 20; ++i) loop.RunFrame(0.25);  // it adds once
    EXPECT_EQ(updates.size(), 1u);
    EXPECT_EQ(effects.size(), 1u);
    loop.RemoveSystem(&tweens);
}

TEST_F(MoneyTest, AddWithEffectPendingWhenTheServiceGoesAddsNothing) {
    // The record is declared before the service and outlives it, so a late write would show up as
    // a balance other than 10.
    PlayerProgress record;
    record.metaData.money = 10.f;
    auto other = std::make_unique<MoneyService>();
    other->LoadProgress(record);
    other->AddWithEffect(50.f);
    other.reset();
    for (int i = 0; i < 4; ++i) engine::TweenManager::Main().Update(0.5f, 0.5f);  // must not touch it
    EXPECT_EQ(engine::TweenManager::Main().activeCount(), 0u);
    EXPECT_EQ(record.metaData.money, 10.f);
}

TEST_F(MoneyTest, TheBalanceLivesInTheLoadedProgressRecord) {
    // Writing to the record is seen by Money() at once, so the service keeps no separate copy
    // after loading.
    progress.metaData.money = 40.f;
    EXPECT_EQ(money.Money(), 40.f);
    money.Add(2.f);
    EXPECT_EQ(progress.metaData.money, 42.f);

    PlayerProgress saved;
    money.UpdateProgress(saved);
    EXPECT_EQ(saved.metaData.money, 42.f);
    money.UpdateProgress(progress);  // writing back into its own record changes nothing
    EXPECT_EQ(progress.metaData.money, 42.f);

    PlayerProgress reloaded = saved;
    MoneyService fresh;
    fresh.LoadProgress(reloaded);
    EXPECT_EQ(fresh.Money(), 42.f);
    PlayerProgress written;
    fresh.UpdateProgress(written);
    EXPECT_EQ(written.metaData.money, 42.f);
}

TEST_F(MoneyTest, CallsBeforeTheProgressIsLoadedAreSafeAndNotSaved) {
    MoneyService early;
    early.Add(7.f);
    EXPECT_EQ(early.Money(), 7.f);
    early.Use(3.f);
    EXPECT_EQ(early.Money(), 4.f);
    PlayerProgress loaded;
    loaded.metaData.money = 20.f;
    // Loading replaces the early balance instead of merging it: 20, not 4 or 24.
    early.LoadProgress(loaded);
    EXPECT_EQ(early.Money(), 20.f);
}

TEST_F(MoneyTest, AppOpenRewardAddsThreeOnlyWhenThePayloadNamesCoins) {
    money.SetMoney(10.f);
    money.OnAppOpenRewardReceived({});
    money.OnAppOpenRewardReceived({{"gems", "5"}});
    EXPECT_EQ(money.Money(), 10.f);
    EXPECT_TRUE(updates.empty());

    // Only the key counts: 100 coins in the payload still add 3, so 10 becomes 13.
    money.OnAppOpenRewardReceived({{"coins", "100"}, {"gems", "5"}});  // the stored value is not read
    EXPECT_EQ(money.Money(), 13.f);
    EXPECT_EQ(updates, std::vector<float>{13.f});
}

TEST_F(MoneyTest, TheGiftPagesRewardEventOnTheToolkitBusPaysThreeUntilTheServiceIsGone) {
    money.SetMoney(10.f);
    auto& bus = EventsObserver::Instance();
    bus.RaiseEvent("AppOpenRewardRecieved", {{"coins", 3}});
    bus.RaiseEvent("AppOpenRewardRecieved", {{"gems", 3}});
    EXPECT_EQ(money.Money(), 13.f);
    { MoneyService gone; }
    bus.RaiseEvent("AppOpenRewardRecieved", {{"coins", 3}});  // the destroyed one no longer listens
    EXPECT_EQ(money.Money(), 16.f);
}

TEST(ToUiFormatTest, SuffixesDecimalsAndTheEdgesOfTheRange) {
    struct Case {
        float value;
        const char* expected;
    };
    // The suffix is picked before rounding, so 999999 becomes 999.999 thousand and rounds to 1000K
    // rather than moving on to 1M. Two decimals are kept at most and trailing zeros dropped, as in
    // 1.5K. T is the last suffix, so 2.5e18 is written with 2500000 before it. The minus sign is
    // left out when the rounded text is zero.
    const Case cases[] = {
        {0.f, "0"},          {0.5f, "0.5"},
        {0.04f, "0.0"},      {0.96f, "1.0"},    // one decimal below 1, even when it rounds up
        {1.f, "1"},          {2.5f, "3"},       // halves away from zero
        {999.4f, "999"},     {999.6f, "1000"},  // no suffix: it is below 1000 before rounding
        {1000.f, "1K"},      {1234.f, "1.23K"},
        {1500.f, "1.5K"},    {1005.f, "1.01K"},
        {999999.f, "1000K"}, {2500000.f, "2.5M"},
        {1.e9f, "1B"},       {1.e12f, "1T"},
        {1.e15f, "1000T"},   {2.5e18f, "2500000T"},
        {-1500.f, "-1.5K"},  {-0.5f, "-0.5"},
        {-42.f, "-42"},      {-0.f, "0"},
        {-0.04f, "0.0"},     {std::numeric_limits<float>::quiet_NaN(), "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        EXPECT_EQ(ToUiFormat(c.value), c.expected);
    }
}

TEST(ToUiFormatTest, InfinityAndTheLargestFloatGiveTheSameReadableText) {
    const std::string largest = ToUiFormat(std::numeric_limits<float>::max());
    // ASSERT stops here on a shorter text, because back() needs a character and size() - 1 would
    // wrap around on an empty string.
    ASSERT_GE(largest.size(), 2u);
    EXPECT_EQ(largest.back(), 'T');
    // The first character that is neither digit nor dot has to be the final T, which rules out an
    // exponent or the word inf.
    EXPECT_EQ(largest.find_first_not_of("0123456789."), largest.size() - 1) << largest;
    EXPECT_EQ(ToUiFormat(std::numeric_limits<float>::infinity()), largest);
    EXPECT_EQ(ToUiFormat(-std::numeric_limits<float>::infinity()), "-" + largest);
}

}  // namespace
}  // namespace game
