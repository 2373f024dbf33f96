// Single tweens on a manual clock: timing, eases, loops, delay, zero length, callbacks and kills.
#include <gtest/gtest.h>

#include "TweenTestSupport.h"

using namespace engine;
using engine::test::TweenTest;

namespace {

TEST_F(TweenTest, FloatTweenReachesItsEndOnTheLastFrameAndThenEnds) {
    float x = 2.f;
    // OnKill also runs when a tween ends normally, after OnComplete.
    TweenHandle h = Linear(x, 12.f, 1.f).OnComplete(Logger("complete")).OnKill(Logger("kill"));
    EXPECT_EQ(x, 2.f);  // nothing happens before the first update
    Step(5);
    EXPECT_NEAR(x, 7.f, 1e-4f);
    // Nine of the ten frames have run, so at 0.9 s the tween must still be active and silent.
    Step(4);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(h.IsActive());
    Step(1);
    EXPECT_EQ(x, 12.f);  // exactly, whatever the rounding of the summed frames
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(TweenManager::Main().activeCount(), 0u);
}

TEST_F(TweenTest, SixtyFramesOfASixtiethEndAOneSecondTween) {
    float x = 0.f;
    Linear(x, 1.f, 1.f).OnComplete(Logger("complete"));
    // A float cannot hold 1/60 exactly, so sixty of them need not sum to exactly 1. The tween must
    // still end on frame 60, neither one frame earlier nor one later.
    Step(59, 1.f / 60.f);
    EXPECT_TRUE(log.empty());
    EXPECT_LT(x, 1.f);
    Step(1, 1.f / 60.f);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(x, 1.f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheProjectSettingChangesIt) {
    EXPECT_EQ(TweenSettings::defaultEase, Ease::OutQuad);
    float a = 0.f, c = 0.f, d = 0.f;
    // Built without the Linear helper, because that sets an ease of its own and would hide the
    // default.
    Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.f, 1.f);
    Tweens::To([&] { return c; }, [&](float v) { c = v; }, 1.f, 1.f).SetEase(Ease::InQuad);
    Tweens::To([&] { return d; }, [&](float v) { d = v; }, 1.f, 1.f).SetEase([](float t) { return t * t * t; });
    Step(5);
    // At t = 0.5, OutQuad gives 1 - 0.5 * 0.5 = 0.75, InQuad gives 0.25 and the custom cube gives
    // 0.125.
    EXPECT_NEAR(a, 0.75f, 1e-4f);
    EXPECT_NEAR(c, 0.25f, 1e-4f);
    EXPECT_NEAR(d, 0.125f, 1e-4f);
    TweenSettings::defaultEase = Ease::Linear;  // read whenever a tween without its own ease evaluates
    Step(1);
    // At t = 0.6 the value falls from 0.75 to 0.6, because the running tween now evaluates as
    // linear. The tween with its own InQuad is unaffected: 0.6 * 0.6 = 0.36.
    EXPECT_NEAR(a, 0.6f, 1e-4f);
    EXPECT_NEAR(c, 0.36f, 1e-4f);
}

TEST_F(TweenTest, DelayWaitsThenReadsTheStartValueWhenItStarts) {
    float x = 0.f;
    Linear(x, 10.f, 1.f).SetDelay(0.5f).OnStart(Logger("start"));
    Step(4);
    EXPECT_TRUE(log.empty());
    x = 5.f;  // changed during the delay: the tween starts from here
    // The fifth frame uses up the 0.5 s delay with no time left over. The tween starts, but its
    // value is still the start value.
    Step(1);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_NEAR(x, 5.f, 1e-4f);
    Step(5);
    // Half way from 5 to 10. Had the start been read at creation, this would be 5.
    EXPECT_NEAR(x, 7.5f, 1e-4f);
    Step(5);
    EXPECT_EQ(x, 10.f);
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndOnItsNextTick) {
    float x = 1.f;
    int steps = 0;
    Linear(x, 7.f, 0.f).OnComplete(Logger("complete"));
    float y = 0.f;
    // All three zero-length loops run in a single tick, each adding 3, so y ends on 9 with three
    // step callbacks.
    Linear(y, 3.f, 0.f).SetLoops(3, LoopType::Incremental).OnStepComplete([&] { ++steps; });
    EXPECT_EQ(x, 1.f);
    TweenManager::Main().Update(0.f, 0.f);  // even a zero-length frame is a tick
    EXPECT_EQ(x, 7.f);
    EXPECT_EQ(log, std::vector<std::string>{"complete"});
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(y, 9.f);
    EXPECT_EQ(TweenManager::Main().activeCount(), 0u);
}

struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    std::vector<float> expected;  // value after each 0.25 s frame
};

// Each loop lasts four 0.25 s frames. Restart shows 0 at an inner boundary but 10 at the very end,
// and Yoyo with an odd count ends on 10. Incremental carries on from each end, so its third loop
// finishes on 30.
TEST_F(TweenTest, LoopTypesRestartYoyoAndIncrement) {
    const LoopCase cases[] = {
        // At a Restart boundary the new loop has begun: the value is back at the start.
        {"restart", LoopType::Restart, 2, {2.5f, 5.f, 7.5f, 0.f, 2.5f, 5.f, 7.5f, 10.f}},
        {"yoyo", LoopType::Yoyo, 3, {2.5f, 5.f, 7.5f, 10.f, 7.5f, 5.f, 2.5f, 0.f, 2.5f, 5.f, 7.5f, 10.f}},
        {"incremental",
         LoopType::Incremental,
         3,
         {2.5f, 5.f, 7.5f, 10.f, 12.5f, 15.f, 17.5f, 20.f, 22.5f, 25.f, 27.5f, 30.f}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The setters hold references to locals of one pass, so no tween may survive into the next
        // one, even after a failed case.
        TweenManager::Main().Reset();
        float x = 0.f;
        int steps = 0;
        int completes = 0;
        Linear(x, 10.f, 1.f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completes;
        });
        for (size_t frame = 0; frame < c.expected.size(); ++frame) {
            // A float holds 0.25 exactly, so the loop boundaries fall precisely on every fourth
            // frame.
            Step(1, 0.25f);
            EXPECT_NEAR(x, c.expected[frame], 1e-4f) << "frame " << frame + 1;
            // Integer division gives the loops finished so far: frames 1 to 3 give 0, frame 4
            // gives 1.
            EXPECT_EQ(steps, static_cast<int>((frame + 1) / 4));
        }
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(TweenManager::Main().activeCount(), 0u);
    }
}

TEST_F(TweenTest, EndlessYoyoKeepsGoingAndCompleteFinishesTheCurrentLoop) {
    float x = 0.f;
    TweenHandle h = Linear(x, 1.f, 1.f).SetLoops(-1, LoopType::Yoyo).OnComplete(Logger("complete"));
    Step(105);  // 10.5 s: 10 legs done, the 11th (forward) half way
    EXPECT_EQ(h.CompletedLoops(), 10);
    EXPECT_NEAR(x, 0.5f, 1e-3f);
    // An endless tween has no last loop to jump to, so Complete finishes the leg it is on. That
    // leg runs forward, hence 1 and not 0.
    EXPECT_TRUE(h.Complete());
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(log, std::vector<std::string>{"complete"});
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, RelativeAndFrom) {
    float a = 3.f, b = 3.f;
    // Relative makes the 2 an offset: 3 + 2 = 5, with 4 half way.
    Linear(a, 2.f, 1.f).SetRelative();
    // From turns the direction round: b jumps to 10 and travels back to the 3 it held, with 6.5
    // half way.
    Linear(b, 10.f, 1.f).From();
    EXPECT_EQ(b, 10.f);  // From sets the from value at once
    Step(5);
    EXPECT_NEAR(a, 4.f, 1e-4f);
    EXPECT_NEAR(b, 6.5f, 1e-4f);
    Step(5);
    EXPECT_EQ(a, 5.f);
    EXPECT_EQ(b, 3.f);
}

TEST_F(TweenTest, VectorColorQuaternionAndCounterTweens) {
    Vector2 v2{0.f};
    Vector3 v3{0.f};
    Color c{0.f, 0.f, 0.f, 0.f};
    Quaternion q = QuatIdentity;
    std::vector<int> shown;
    Tweens::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{2.f, 4.f}, 1.f).SetEase(Ease::Linear);
    Tweens::To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{2.f, 4.f, 6.f}, 1.f).SetEase(Ease::Linear);
    Tweens::ColorTo([&] { return c; }, [&](Color v) { c = v; }, Color{1.f, 0.5f, 0.f, 1.f}, 1.f).SetEase(Ease::Linear);
    const Quaternion end = EulerToQuat({0.f, 90.f, 0.f});
    Tweens::To([&] { return q; }, [&](Quaternion v) { q = v; }, end, 1.f).SetEase(Ease::Linear);
    // The counter passes one whole number per frame here. The list starts at 1, so nothing is
    // reported at creation.
    Tweens::Counter(0, 10, 1.f, [&](int v) { shown.push_back(v); }).SetEase(Ease::Linear);
    Step(5);
    EXPECT_NEAR(v2.y, 2.f, 1e-4f);
    EXPECT_NEAR(v3.z, 3.f, 1e-4f);
    EXPECT_NEAR(c.g, 0.25f, 1e-4f);
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);
    const Vector3 f = q * Vec3::Forward;  // half way: 45 degrees of yaw
    // The rotation is judged by where it points: at 45 degrees of yaw, x is sin 45, the square
    // root of one half.
    EXPECT_NEAR(f.x, std::sqrt(0.5f), 1e-4f);
    Step(5);
    EXPECT_EQ(v3, (Vector3{2.f, 4.f, 6.f}));
    EXPECT_EQ(c, (Color{1.f, 0.5f, 0.f, 1.f}));
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(TweenTest, AllValuesAreSetBeforeAnyCallbackWhateverTheCreationOrder) {
    float a = 0.f, b = 0.f;
    std::vector<float> seenByA;
    // The first tween's callback reads the value of the second. If each tween ran its callback
    // straight after its own value, this would see 0 and 1 instead of 1 and 2.
    Linear(a, 1.f, 1.f).OnUpdate([&] { seenByA.push_back(b); });
    Linear(b, 10.f, 1.f);
    Step(2);
    ASSERT_EQ(seenByA.size(), 2u);
    EXPECT_NEAR(seenByA[0], 1.f, 1e-4f);  // b was already at this frame's value
    EXPECT_NEAR(seenByA[1], 2.f, 1e-4f);
}

TEST_F(TweenTest, TweenCreatedDuringAnUpdateStartsOnTheNextOne) {
    float a = 0.f, b = 0.f;
    TweenHandle created;
    // The new tween is made inside the update that ends the first one. It must not get a share of
    // that frame, so b stays 0 until the next step gives it 0.1.
    Linear(a, 1.f, 0.1f).OnComplete([&] { created = Linear(b, 1.f, 1.f).OnStart(Logger("b start")); });
    Step(1);
    EXPECT_TRUE(created.IsActive());
    EXPECT_EQ(b, 0.f);
    EXPECT_TRUE(log.empty());
    Step(1);
    EXPECT_EQ(log, std::vector<std::string>{"b start"});
    EXPECT_NEAR(b, 0.1f, 1e-4f);
}

TEST_F(TweenTest, KillDropsOrCompletesAsAsked) {
    float a = 0.f, b = 0.f;
    TweenHandle dropped = Linear(a, 10.f, 1.f).OnComplete(Logger("a complete")).OnKill(Logger("a kill"));
    TweenHandle completed = Linear(b, 10.f, 1.f).OnComplete(Logger("b complete")).OnKill(Logger("b kill"));
    Step(3);
    // Without an argument, Kill drops the tween where it is: a stays at 3 and only OnKill runs.
    EXPECT_TRUE(dropped.Kill());
    // With true, the value goes to its end first, then OnComplete and OnKill run in that order.
    EXPECT_TRUE(Tweens::Kill(completed, true));
    EXPECT_NEAR(a, 3.f, 1e-4f);
    EXPECT_EQ(b, 10.f);
    EXPECT_EQ(log, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
    // Ended handles are harmless.
    EXPECT_FALSE(dropped.IsActive());
    EXPECT_FALSE(dropped.Kill());
    // Setters on an ended handle do nothing but still return something to chain on, so "never" is
    // not logged in the steps below.
    dropped.SetLoops(3).SetDelay(1.f).OnComplete(Logger("never"));
    Step(20);
    EXPECT_NEAR(a, 3.f, 1e-4f);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TweenTest, AHandleStaysDeadWhenItsSlotIsReused) {
    float a = 0.f, b = 0.f;
    TweenHandle old = Linear(a, 1.f, 0.1f);
    Step(1);
    TweenHandle fresh = Linear(b, 1.f, 1.f);
    // The old handle must not see or kill the new tween, although both use the same pooled object,
    // as the allocated count of 1 shows.
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old.Kill());
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_EQ(TweenManager::Main().allocatedCount(), 1u);  // the pooled tween was reused
}

// A callback of one tween kills another tween before and after it in creation order, and
// itself: every victim's remaining callbacks of the frame are skipped, OnKill runs once.
TEST_F(TweenTest, KillFromInsideACallbackIsSafeInAnyOrder) {
    float before = 0.f, killer = 0.f, after = 0.f;
    TweenHandle hBefore = Linear(before, 1.f, 1.f).OnComplete(Logger("before complete")).OnKill(Logger("before kill"));
    // Declared ahead of its tween because the callback captures it by reference. By the time the
    // callback runs, the assignment below has filled it in.
    TweenHandle hKiller;
    hKiller = Linear(killer, 1.f, 0.5f).OnComplete([&] {
        log.push_back("killer complete");
        hBefore.Kill();
        Tweens::KillById("after");
        hKiller.Kill();  // already ending: nothing more happens
    });
    // This tween would complete on the same fifth frame as the killer. Being later in creation
    // order, it is killed before its turn, so "after complete" is not logged.
    Linear(after, 1.f, 0.5f).SetId("after").OnComplete(Logger("after complete")).OnKill(Logger("after kill"));
    Step(5);
    EXPECT_EQ(log, (std::vector<std::string>{"killer complete", "before kill", "after kill"}));
    EXPECT_NEAR(before, 0.5f, 1e-4f);
    EXPECT_EQ(after, 1.f);  // its values were set before the callbacks ran
    EXPECT_EQ(TweenManager::Main().activeCount(), 0u);
}

TEST_F(TweenTest, KillAllAndResetFromInsideCallbacks) {
    float a = 0.f, b = 0.f;
    // The first tween kills itself and the second in its first callback. The second loses its
    // pending OnUpdate but still gets its OnKill.
    Linear(a, 1.f, 0.2f).OnUpdate([&] { Tweens::KillAll(); });
    Linear(b, 1.f, 1.f).OnUpdate(Logger("b update")).OnKill(Logger("b kill"));
    Step(1);
    EXPECT_EQ(log, std::vector<std::string>{"b kill"});
    EXPECT_EQ(TweenManager::Main().activeCount(), 0u);

    // The same with Reset, called while the manager is in the middle of its callbacks: the second
    // tween's OnUpdate must not run afterwards.
    Linear(a, 2.f, 1.f).OnUpdate([] { TweenManager::Main().Reset(); });
    Linear(b, 2.f, 1.f).OnUpdate(Logger("never"));
    Step(2);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(TweenManager::Main().activeCount(), 0u);
}

TEST_F(TweenTest, IdsIntAndStringAndIsTweening) {
    float a = 0.f, b = 0.f;
    Linear(a, 1.f, 1.f).SetId(7);
    Linear(b, 1.f, 1.f).SetId("blink").SetDelay(2.f).Pause();
    EXPECT_TRUE(Tweens::IsTweening(7));
    // A number and its decimal text are the same id.
    EXPECT_TRUE(Tweens::IsTweening("7"));
    EXPECT_TRUE(Tweens::IsTweening("blink"));  // delayed and paused still count
    EXPECT_FALSE(Tweens::IsTweening("other"));
    EXPECT_EQ(Tweens::KillById("blink"), 1);
    EXPECT_FALSE(Tweens::IsTweening("blink"));
    // Ten frames finish the first tween, and an ended tween is no longer found by its id.
    Step(10);
    EXPECT_FALSE(Tweens::IsTweening(7));
}

TEST_F(TweenTest, PauseHoldsTheTweenAndPlayResumesIt) {
    float x = 0.f;
    TweenHandle h = Linear(x, 1.f, 1.f);
    Step(3);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    // Paused frames do not count: the 3 before and the 7 after make the ten that the tween needs.
    Step(10);
    EXPECT_NEAR(x, 0.3f, 1e-4f);
    h.Play();
    Step(7);
    EXPECT_EQ(x, 1.f);
}

TEST_F(TweenTest, RunningTweensAllocateNothingAfterTheFirstRound) {
    std::vector<float> values(50, 0.f);
    for (int round = 0; round < 3; ++round) {
        for (float& v : values) Linear(v, 1.f, 0.3f);
        // This adds a second tween on the first value. The two overlap, which is harmless here
        // because only the counts are checked.
        Tweens::Sequence().Append(Linear(values[0], 2.f, 0.1f)).AppendCallback([] {});
        Step(4);
        EXPECT_EQ(TweenManager::Main().activeCount(), 0u);
    }
    // Fifty float tweens plus three for the sequence line. The number is the same after three
    // rounds as after one, so later rounds ran on pooled objects alone.
    EXPECT_EQ(TweenManager::Main().allocatedCount(), 53u);
    EXPECT_EQ(TweenManager::Main().pooledCount(), 53u);
}

TEST_F(TweenTest, BadNumbersAreCorrectedNotFatal) {
    float x = 0.f;
    Linear(x, 1.f, -2.f).SetDelay(std::nanf(""));  // both become 0
    // The negative and infinite deltas must not spoil the clock. With length and delay both 0, one
    // tick is enough to reach the end.
    TweenManager::Main().Update(-1.f, std::numeric_limits<float>::infinity());
    EXPECT_EQ(x, 1.f);
}

}  // namespace

namespace engine {
namespace {

// While the game is paused its deltas are 0: the level's tweens and delayed calls wait, and only
// the real-time ones (the pause overlay's) go on.
TEST_F(TweenTest, WhilePausedOnlyRealTimeTweensAdvance) {
    float scaled = 0.f, unscaled = 0.f, real = 0.f;
    Linear(scaled, 1.f, 1.f);
    Linear(unscaled, 1.f, 1.f).SetUpdate(true);
    // Update takes scaled, unscaled and real deltas in that order. SetUpdate(true) selects the
    // second and SetRealTime(true) the third.
    Linear(real, 1.f, 1.f).SetUpdate(true).SetRealTime(true);
    bool called = false;
    Tweens::DelayedCall(
        0.2f, [&called] { called = true; }, /*unscaled=*/true);
    for (int i = 0; i < 5; ++i) TweenManager::Main().Update(0.f, 0.f, 0.1f);
    EXPECT_FLOAT_EQ(scaled, 0.f);
    EXPECT_FLOAT_EQ(unscaled, 0.f);
    // Being unscaled is not enough to run during a pause, because the unscaled delta is 0 as well.
    EXPECT_FALSE(called);
    EXPECT_NEAR(real, 0.5f, 1e-5f);
    // Running again, the waiting ones go on from where they stood.
    TweenManager::Main().Update(0.3f, 0.3f, 0.3f);
    // The waiting tweens get just this frame's 0.3, with no catching up. The real-time one goes
    // from 0.5 to 0.8, and the 0.2 s delayed call is now due.
    EXPECT_NEAR(scaled, 0.3f, 1e-5f);
    EXPECT_NEAR(unscaled, 0.3f, 1e-5f);
    EXPECT_NEAR(real, 0.8f, 1e-5f);
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace engine
