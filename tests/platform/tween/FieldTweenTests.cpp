// Float tweens on a plain field (written in place) and float tweens inside a loop (worked out
// by the update's quick path): they must play exactly like the general path, with every option.
#include <gtest/gtest.h>

#include <functional>

#include "TweenTestSupport.h"
#include "platform/object/World.h"

using namespace engine;
using engine::test::TweenTest;

namespace {

// The options are a function so that one row can configure all three tweens in exactly the same
// way.
struct FieldTweenCase {
    const char* name;
    std::function<void(TweenHandle&)> options;
};

// The x of a Vector2 tween always takes the general, virtual path: the reference.
TEST_F(TweenTest, FieldAndSetterFloatTweensMatchTheGeneralPathFrameByFrame) {
    const FieldTweenCase cases[] = {
        {"default ease", [](TweenHandle&) {}},
        {"in-out sine, yoyo", [](TweenHandle& h) { h.SetEase(Ease::InOutSine).SetLoops(4, LoopType::Yoyo); }},
        {"out back, restart", [](TweenHandle& h) { h.SetEase(Ease::OutBack).SetLoops(3, LoopType::Restart); }},
        {"incremental", [](TweenHandle& h) { h.SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental); }},
        {"delay, relative", [](TweenHandle& h) { h.SetDelay(0.35f).SetRelative(); }},
        {"custom curve",
         [](TweenHandle& h) { h.SetEase([](float t) { return t * t * t; }).SetLoops(2, LoopType::Yoyo); }},
        {"from", [](TweenHandle& h) { h.From(); }},
    };
    for (const FieldTweenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The tweens refer to variables local to one pass of the loop, so whatever is left from
        // the row before has to go before the next frame is stepped.
        TweenManager::Main().Reset();
        float field = 2.f, viaSetter = 2.f;
        Vector2 reference{2.f, 0.f};
        TweenHandle a = Tweens::To(field, 7.f, 1.f);
        TweenHandle b = Tweens::To([&] { return viaSetter; }, [&](float v) { viaSetter = v; }, 7.f, 1.f);
        // Only x changes and y runs from 0 to 0, so reference.x plays the same 2 to 7 as the two
        // float tweens.
        TweenHandle r =
            Tweens::To([&] { return reference; }, [&](Vector2 v) { reference = v; }, Vector2{7.f, 0.f}, 1.f);
        c.options(a);
        c.options(b);
        c.options(r);
        // The limit keeps a tween that fails to end from hanging the test. The longest row, four
        // loops of 1 s, needs 240 frames of 1/60 s.
        for (int frame = 1; frame <= 300 && r.IsActive(); ++frame) {
            Step(1, 1.f / 60.f);
            // The comparison is exact, not within a tolerance: the quick path has to produce the
            // same float as the general one on every frame, so a change in the order of its
            // arithmetic can fail here.
            ASSERT_EQ(field, reference.x) << "frame " << frame;
            ASSERT_EQ(viaSetter, reference.x) << "frame " << frame;
        }
        EXPECT_FALSE(r.IsActive());
        EXPECT_FALSE(a.IsActive());
        EXPECT_FALSE(b.IsActive());
    }
}

TEST_F(TweenTest, FieldTweenRunsItsCallbacksAfterWritingTheField) {
    float x = 0.f;
    std::vector<float> seen;
    int steps = 0;
    Tweens::To(x, 1.f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnUpdate([&] { seen.push_back(x); })
        .OnStepComplete([&] { ++steps; })
        .OnComplete(Logger("complete"));
    Step(10);  // 0.1 s frames: 5 forward, 5 back
    ASSERT_EQ(seen.size(), 10u);
    EXPECT_NEAR(seen[1], 0.4f, 1e-5f);
    // The turning point and the end are compared exactly, because a finished leg has to land on
    // its end value without rounding.
    EXPECT_EQ(seen[4], 1.f);
    EXPECT_NEAR(seen[6], 0.6f, 1e-5f);
    EXPECT_EQ(seen[9], 0.f);
    // Each of the two legs counts as one completed step, while OnComplete runs once for the whole
    // tween.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(log, std::vector<std::string>{"complete"});
}

TEST_F(TweenTest, FieldTweenStopsWritingWhenKilledPausedOrItsTargetIsDestroyed) {
    World world;
    GameObject* owner = world.CreateGameObject("Owner");
    float killed = 0.f, paused = 0.f, orphan = 0.f, unscaled = 0.f;
    TweenHandle k = Tweens::To(killed, 1.f, 1.f).SetEase(Ease::Linear);
    TweenHandle p = Tweens::To(paused, 1.f, 1.f).SetEase(Ease::Linear);
    Tweens::To(orphan, 1.f, 1.f).SetEase(Ease::Linear).SetTarget(owner).OnKill(Logger("orphan killed"));
    Tweens::To(unscaled, 1.f, 1.f).SetEase(Ease::Linear).SetUpdate(true);
    Step(2);
    k.Kill();
    p.Pause();
    // Destroy takes effect at the flush, so both calls are needed before the next update can find
    // the target gone.
    world.Destroy(owner);
    world.FlushDestroyed();
    // The arguments are the scaled and the unscaled frame time. The tween set to unscaled time
    // goes from 0.2 to 0.5, and the others receive 0.
    TweenManager::Main().Update(0.f, 0.3f);  // time scale 0: only the unscaled tween moves
    EXPECT_NEAR(killed, 0.2f, 1e-5f);
    EXPECT_NEAR(paused, 0.2f, 1e-5f);
    EXPECT_NEAR(orphan, 0.2f, 1e-5f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
    EXPECT_TRUE(log.empty());  // a lost target ends its tween silently
    // The paused tween still counts as active next to the unscaled one. The killed tween and the
    // one that lost its target are gone.
    EXPECT_EQ(TweenManager::Main().activeCount(), 2u);
}

}  // namespace
