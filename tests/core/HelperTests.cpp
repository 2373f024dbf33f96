// The shared helpers' edge cases that callers rely on.
#include <gtest/gtest.h>

#include "core/services/AllServices.h"
#include "core/utils/AnimateHelper.h"
#include "core/utils/MathHelper.h"
#include "platform/object/World.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"

using namespace game;

// Pins down what the shared helpers and the service container return at their edges: rounding
// ties, zero and negative values, empty text, unregistered slots and both ends of an ease. Most of
// this is plain input and output, but the random helpers draw on the global generator, and the
// scale animation runs on the global tween manager, which its test resets before and after.
TEST(MathHelperTest, RoundingAndSigns) {
    EXPECT_DOUBLE_EQ(MathHelper::TwoPointDecimal(0.125), 0.12) << "the half goes to the even neighbour";
    EXPECT_DOUBLE_EQ(MathHelper::TwoPointDecimal(0.375), 0.38);
    EXPECT_DOUBLE_EQ(MathHelper::TwoPointDecimal(-1.2345), -1.23);
    struct Case {
        ActionType action;
        float value;
        const char* sign;
    };
    // A negative factor shows the division sign and 0 still counts as a multiplication. Color has
    // no sign at all, whatever the value.
    const Case cases[] = {{ActionType::Multiply, 2, "x"}, {ActionType::Multiply, -2, "\u00f7"},
                          {ActionType::Multiply, 0, "x"}, {ActionType::Add, 0.5f, "+"},
                          {ActionType::Add, -1, "-"},     {ActionType::Color, 3, ""}};
    for (const Case& c : cases) EXPECT_EQ(MathHelper::GetSignSymbol(c.action, c.value), c.sign);
    // (15 - 10) / (20 - 10) = 0.5, and the way back is 10 + 0.25 x 10 = 12.5.
    EXPECT_FLOAT_EQ(MathHelper::GetPercentageByValue(15, 10, 20), 0.5f);
    EXPECT_FLOAT_EQ(MathHelper::GetValueByPercentage(0.25f, 10, 20), 12.5f);
}

TEST(RandomHelperTest, IndexArrays) {
    // A fixed seed makes the runs below repeatable.
    engine::Random::Seed(3);
    // The first entry is 0 by rule, so a length of 1 ignores the limit of 9. A limit of 1 leaves 0
    // as the only value, so repeats are allowed.
    EXPECT_EQ(RandomHelper::ArrayOfInt(1, 9), std::vector<int>{0});
    EXPECT_EQ(RandomHelper::ArrayOfInt(4, 1), std::vector<int>(4, 0));
    for (int run = 0; run < 50; ++run) {
        const std::vector<int> values = RandomHelper::ArrayOfInt(4, 100);
        ASSERT_EQ(values.size(), 4u);
        EXPECT_EQ(values[0], 0);
        for (int v : values) EXPECT_TRUE(v >= 0 && v < 100);
    }
    for (int run = 0; run < 50; ++run) {
        // Both ends can come up, and nothing between the steps: 10, 15 or 20.
        const float v = RandomHelper::GetIntByStep(10, 20, 5);
        EXPECT_TRUE(v == 10.f || v == 15.f || v == 20.f) << v;
    }
}

TEST(StringAndVectorHelperTest, WordsAndComponentRules) {
    // A space follows every word, the last one too; an empty text has no word and gets none.
    EXPECT_EQ(StringHelper::SplitInWords("BestFriends"), "Best Friends ");
    EXPECT_EQ(StringHelper::SplitInWords("Friends"), "Friends ");
    EXPECT_EQ(StringHelper::SplitInWords(""), "");
    EXPECT_FALSE(Vector3Helper::ReachedMax({100, 100, 100}, {-1, -1, -1})) << "(-1,-1,-1) is no maximum";
    // One component at its maximum is enough: y is 3 of 3 while x and z are still below theirs.
    EXPECT_TRUE(Vector3Helper::ReachedMax({1, 3, 1}, {2, 3, 2}));
    EXPECT_FALSE(Vector3Helper::ReachedMax({1, 2, 1}, {2, 3, 2}));
    // With the flag set, a 0 in the second vector leaves that component alone, so x and z stay 2
    // and 4. Without it they are multiplied to 0.
    EXPECT_EQ(Vector3Helper::MultiplyTwo({2, 3, 4}, {0, 2, 0}, true), engine::Vector3(2, 6, 4));
    EXPECT_EQ(Vector3Helper::MultiplyTwo({2, 3, 4}, {0, 2, 0}, false), engine::Vector3(0, 6, 0));
    // The same rule keeps the division away from the zeros in x and z.
    EXPECT_EQ(Vector3Helper::DivideTwo({2, 6, 4}, {0, 2, 0}, true), engine::Vector3(2, 3, 4));
    EXPECT_EQ(Vector3Helper::Negative({1, -2, 3}), engine::Vector3(-1, -2, -3));
}

TEST(AllServicesTest, SlotsAreNullUntilRegisteredAndReRegisteringReplaces) {
    // A type local to this test cannot have been registered by another one, so its slot is empty
    // at the start even though the container is shared.
    struct IThing : IService {
        virtual int Value() const = 0;
    };
    struct Thing : IThing {
        int v;
        explicit Thing(int x) : v(x) {}
        int Value() const override { return v; }
    };
    AllServices& services = AllServices::Container();
    EXPECT_EQ(services.Single<IThing>(), nullptr);
    services.RegisterSingle<IThing>(std::make_shared<Thing>(1));
    services.RegisterSingle<IThing>(std::make_shared<Thing>(2));
    ASSERT_NE(services.Single<IThing>(), nullptr);
    EXPECT_EQ(services.Single<IThing>()->Value(), 2);
    services.Clear();
    EXPECT_EQ(services.Single<IThing>(), nullptr);
}

TEST(AnimateHelperTest, BumpEaseStartsAtZeroEndsAtOneAndOvershoots) {
    EXPECT_FLOAT_EQ(AnimateHelper::BumpEase(0.f), 0.f);
    EXPECT_NEAR(AnimateHelper::BumpEase(1.f), 1.f, 1e-6f);
    float peak = 0.f;
    // The peak is searched over 101 samples from 0 to 1, as the overshoot lies somewhere inside
    // the range.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, AnimateHelper::BumpEase(i / 100.f));
    EXPECT_GT(peak, 1.f) << "the bump overshoots before settling";
}

TEST(AnimateHelperTest, AppearScaleGrowsFromZeroToOneThenCallsBack) {
    engine::Time::Reset();
    engine::TweenManager::Main().Reset();
    engine::World world;
    engine::GameObject* go = world.CreateGameObject("Pop");
    bool done = false;
    AnimateHelper::AppearScale(go->transform(), 0.5f, [&] { done = true; });
    // The zero scale is set by the call itself, before any tween update, so the object does not
    // flash at full size.
    EXPECT_EQ(go->transform().localScale(), engine::Vector3(0.f));
    // 40 steps of 1/60 s are about 0.67 s, enough for the 0.5 s animation; the limit ends the loop
    // if the callback never comes.
    for (int i = 0; i < 40 && !done; ++i) engine::TweenManager::Main().Update(1.f / 60.f, 1.f / 60.f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(go->transform().localScale().x, 1.f, 1e-5f);
    // The manager outlives the local world, so it must not keep a tween on a transform that is
    // about to go.
    engine::TweenManager::Main().Reset();
}
