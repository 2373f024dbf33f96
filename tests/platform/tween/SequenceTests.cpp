// Sequences on a manual clock: placement by append / join / insert / intervals, callbacks at
// their frames, time carried from one step into the next, loops, nesting and completion.
#include <gtest/gtest.h>

#include "TweenTestSupport.h"

using namespace engine;
using engine::test::TweenTest;

namespace {

// Adds a frame counter to the tween fixture so that callbacks can be logged with the frame they
// ran in, as in "end@10".
class SequenceTest : public TweenTest {
protected:
    int frame = 0;
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) {
            // Counted before the step, so a callback that runs during the first step is stamped
            // with 1, not 0.
            ++frame;
            Step(1, dt);
        }
    }
    auto At(std::string name) {
        // The frame is read when the callback runs, not when it is created. The closure keeps the
        // fixture's pointer and its own copy of the name.
        return [this, name = std::move(name)] { log.push_back(name + "@" + std::to_string(frame)); };
    }
};

// Join starts together with the step appended last, and the next Append waits for the longer of
// the two, so x pauses from 0.25 to 0.5. Insert places its tween at an absolute time inside the
// timeline and does not make it longer.
TEST_F(SequenceTest, TimelineWithAppendJoinInsertIntervalAndCallbacks) {
    float x = 0.f, y = 0.f, z = 0.f;
    Tweens::Sequence()
        .Append(Linear(x, 1.f, 0.25f).OnComplete(At("x1 done")))  // 0    .. 0.25
        .Join(Linear(y, 2.f, 0.5f))                               // 0    .. 0.5
        .Append(Linear(x, 3.f, 0.25f))                            // 0.5  .. 0.75
        .AppendInterval(0.25f)                                    // 0.75 .. 1
        .AppendCallback(At("end"))                                // 1
        .Insert(0.3f, Linear(z, 1.f, 0.2f))                       // 0.3  .. 0.5
        .InsertCallback(0.45f, At("cb"))                          // 0.45
        .OnStart(At("start"))
        .OnComplete(At("done"));
    // One entry per frame of 0.1 s. In frame 6, x is 0.1 s into its second step of 0.25 s, from 1
    // to 3: 1 + 2 * 0.4 = 1.8. In frame 4, z is 0.1 s into its 0.2 s, so 0.5.
    const float xs[] = {0.4f, 0.8f, 1.f, 1.f, 1.f, 1.8f, 2.6f, 3.f, 3.f, 3.f};
    const float ys[] = {0.4f, 0.8f, 1.2f, 1.6f, 2.f, 2.f, 2.f, 2.f, 2.f, 2.f};
    const float zs[] = {0.f, 0.f, 0.f, 0.5f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f};
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        EXPECT_NEAR(x, xs[i], 1e-4f) << "frame " << frame;
        EXPECT_NEAR(y, ys[i], 1e-4f) << "frame " << frame;
        EXPECT_NEAR(z, zs[i], 1e-4f) << "frame " << frame;
    }
    // A callback runs in the first frame that reaches its time: 0.25 s falls in frame 3 and 0.45 s
    // in frame 5. The callback at the very end still comes before OnComplete in the same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "x1 done@3", "cb@5", "end@10", "done@10"}));
    EXPECT_EQ(TweenManager::Main().activeCount(), 0u);
}

// If each step waited for a new frame, the 0.15 s left over in frame 2 would be lost and the
// sequence would end later than its 0.5 s. With the time carried on, it ends in frame 3, at 0.6 s.
TEST_F(SequenceTest, LeftoverTimeOfAFinishedStepIsSpentInTheNextStepTheSameFrame) {
    float a = 0.f, b = 0.f;
    Tweens::Sequence().Append(Linear(a, 1.f, 0.25f)).Append(Linear(b, 1.f, 0.25f)).OnComplete(At("done"));
    Frames(1, 0.2f);
    EXPECT_NEAR(a, 0.8f, 1e-4f);
    Frames(1, 0.2f);  // 0.4 s: a ended at 0.25, b has run 0.15 of its 0.25
    EXPECT_EQ(a, 1.f);
    EXPECT_NEAR(b, 0.6f, 1e-4f);
    Frames(1, 0.2f);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(log, std::vector<std::string>{"done@3"});
}

TEST_F(SequenceTest, OneLongFramePassesWholeStepsInOrder) {
    float x = 0.f, y = 0.f;
    Tweens::Sequence()
        .Append(Linear(x, 1.f, 0.25f).OnComplete(At("first")))
        .Append(Linear(x, 3.f, 0.25f).OnStart(At("second start")).OnComplete(At("second")))
        .Append(Linear(y, 1.f, 0.25f));
    // The frame covers both x steps, 0.5 s together, and leaves 0.1 s of the 0.25 s for y, which
    // gives 0.4.
    Frames(1, 0.6f);
    EXPECT_EQ(x, 3.f);  // the second step read its start (1) after the first had ended
    EXPECT_NEAR(y, 0.4f, 1e-4f);
    EXPECT_EQ(log, (std::vector<std::string>{"first@1", "second start@1", "second@1"}));
}

TEST_F(SequenceTest, RestartLoopsPutNestedTweensBackAndReplayCallbacks) {
    float x = 0.f, y = 0.f;
    int mids = 0, steps = 0;
    Tweens::Sequence()
        .Append(Linear(x, 1.f, 0.5f))
        .AppendCallback([&] { ++mids; })
        .Append(Linear(y, 2.f, 0.5f))
        .SetLoops(2, LoopType::Restart)
        .OnStepComplete([&] { ++steps; });
    // At 1 s the second loop begins: both tweens are back at their start values.
    const float xs[] = {0.5f, 1.f, 1.f, 0.f, 0.5f, 1.f, 1.f, 1.f};
    const float ys[] = {0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 2.f};
    for (int i = 0; i < 8; ++i) {
        Frames(1, 0.25f);
        EXPECT_NEAR(x, xs[i], 1e-4f) << "frame " << frame;
        EXPECT_NEAR(y, ys[i], 1e-4f) << "frame " << frame;
    }
    EXPECT_EQ(mids, 2);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(TweenManager::Main().activeCount(), 0u);
}

// The callback sits at 0.5 s, between the two x steps. The way back passes it again at 1.5 s,
// where x is 1, without running it.
TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    float x = 0.f;
    int mids = 0;
    Tweens::Sequence()
        .Append(Linear(x, 1.f, 0.5f))
        .AppendCallback([&] { ++mids; })
        .Append(Linear(x, 2.f, 0.5f))
        .SetLoops(2, LoopType::Yoyo);
    const float expected[] = {0.5f, 1.f, 1.5f, 2.f, 1.5f, 1.f, 0.5f, 0.f};
    for (float e : expected) {
        Frames(1, 0.25f);
        EXPECT_NEAR(x, e, 1e-4f) << "frame " << frame;
    }
    EXPECT_EQ(mids, 1);  // backward legs set values only
}

// Each loop starts where the one before ended, so x gains 1 per loop. After 1.25 s two loops are
// done and the third is halfway: 2 + 0.5 = 2.5. The sequence ends at 3.
TEST_F(SequenceTest, IncrementalLoopsShiftNestedValueTweens) {
    float x = 0.f;
    Tweens::Sequence().Append(Linear(x, 1.f, 0.5f)).SetLoops(3, LoopType::Incremental);
    Frames(2, 0.25f);
    EXPECT_NEAR(x, 1.f, 1e-4f);
    Frames(3, 0.25f);
    EXPECT_NEAR(x, 2.5f, 1e-4f);
    Frames(1, 0.25f);
    EXPECT_EQ(x, 3.f);
}

// PrependInterval moves a step that is already in place, so a starts at 0.5 s. The ease of the
// second sequence bends its whole timeline: 0.5 of the way becomes 0.25, which the linear tween
// inside passes on unchanged.
TEST_F(SequenceTest, PrependIntervalDelayAndSequenceEase) {
    float a = 0.f, b = 0.f;
    Tweens::Sequence().Append(Linear(a, 1.f, 0.5f)).PrependInterval(0.5f);
    Tweens::Sequence().Append(Linear(b, 1.f, 1.f)).SetDelay(0.2f).SetEase(Ease::InQuad);
    Frames(5);
    EXPECT_NEAR(a, 0.f, 1e-4f);
    Frames(2);  // a: 0.2 into its 0.5; b: 0.5 into its 1 s, eased by the sequence
    EXPECT_NEAR(a, 0.4f, 1e-4f);
    EXPECT_NEAR(b, 0.25f, 1e-4f);
}

// The inner sequence takes up 0.2 s of the outer timeline like a single tween, so y starts after
// it and the inner callback runs in frame 2.
TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
    float x = 0.f, y = 0.f;
    SequenceHandle inner = Tweens::Sequence().Append(Linear(x, 1.f, 0.2f)).AppendCallback(At("inner end"));
    Tweens::Sequence().Append(inner).Append(Linear(y, 1.f, 0.2f)).OnComplete(At("outer end"));
    Frames(2);
    EXPECT_EQ(x, 1.f);
    EXPECT_NEAR(y, 0.f, 1e-4f);
    Frames(2);
    EXPECT_EQ(y, 1.f);
    EXPECT_EQ(log, (std::vector<std::string>{"inner end@2", "outer end@4"}));
}

TEST_F(SequenceTest, CompletingASequenceRunsTheCallbacksNotYetReached) {
    float x = 0.f;
    SequenceHandle s = Tweens::Sequence()
                           .Append(Linear(x, 1.f, 1.f))
                           .AppendCallback(At("cb"))
                           .AppendInterval(5.f)
                           .OnComplete(At("done"))
                           .OnKill(At("kill"));
    Frames(2);
    // Completing jumps over the rest of the tween and the 5 s interval in one call. The callbacks
    // run in timeline order, then OnComplete, then OnKill, all stamped with frame 2 because no
    // frame is stepped.
    EXPECT_TRUE(s.Complete());
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(log, (std::vector<std::string>{"cb@2", "done@2", "kill@2"}));
}

TEST_F(SequenceTest, NestedTweensBelongToTheSequence) {
    float x = 0.f;
    TweenHandle nested = Linear(x, 1.f, 1.f).SetId("nested");
    SequenceHandle s = Tweens::Sequence().AppendInterval(1.f).Append(nested).SetId("outer");
    Frames(5);
    // After 0.5 s the sequence is still in its opening interval. A tween that also ticked on its
    // own would be at 0.5 by now.
    EXPECT_EQ(x, 0.f);  // not ticked on its own
    EXPECT_TRUE(nested.IsActive());
    EXPECT_FALSE(nested.Kill());  // only its sequence can end it
    EXPECT_TRUE(Tweens::IsTweening("nested"));
    // Nested tweens are not counted: the one active entry is the outer sequence, and KillById
    // likewise returns 1 for it although the id belongs to the nested tween.
    EXPECT_EQ(TweenManager::Main().activeCount(), 1u);
    EXPECT_EQ(Tweens::KillById("nested"), 1);  // finds the sequence through it
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(nested.IsActive());
}

// A refused tween keeps whatever life it had, and the sequence keeps its timeline. The values at
// the end depend on this, because a refused tween that was added anyway would move the steps after
// it.
TEST_F(SequenceTest, TweensThatCannotBeAddedAreRefused) {
    float x = 0.f, y = 0.f;
    TweenHandle running = Linear(x, 1.f, 1.f);
    Frames(1);
    SequenceHandle s = Tweens::Sequence().Append(running);  // already ticking on its own
    TweenHandle fresh = Linear(y, 1.f, 0.5f);
    s.Append(fresh);
    Tweens::Sequence().Append(fresh);  // already nested in s
    s.Append(s);                       // itself
    Frames(1);
    float z = 0.f;
    s.Append(Linear(z, 5.f, 0.1f));  // s has started: the tween stays on its own
    Frames(4);
    // x has run alone for all six frames, so 0.6. In the sequence, fresh is the single step and
    // ends after the five frames since it was added. Had the running tween been accepted, fresh
    // would have had to wait for its 1 s and s would still be active.
    EXPECT_NEAR(x, 0.6f, 1e-4f);
    EXPECT_EQ(y, 1.f);
    EXPECT_EQ(z, 5.f);
    EXPECT_FALSE(s.IsActive());
}

}  // namespace
