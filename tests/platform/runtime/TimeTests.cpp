// Tests for Time (the per-frame game clock) and FixedStepAccumulator. Frames are advanced by hand
// with fixed deltas; nothing here reads the wall clock.
#include "platform/runtime/Time.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Feeds chosen deltas to Time through AdvanceFrame and to FixedStepAccumulator through Advance,
// then compares the clocks and step counts they report. Time is shared static state, so TimeTest
// resets it on both sides of each test; the accumulator tests build local objects and need no
// fixture. Within Time, a frame's delta is scaled, added to the running times and turned into a
// number of fixed steps, and BeginFixedStep and EndFixedStep switch which delta deltaTime reports.
// This frame length is no multiple of the 0.02 s step, so a remainder has to be carried between
// frames.
constexpr double kTimeFrame = 1.0 / 60.0;

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
};

TEST_F(TimeTest, ResetRestoresStartOfRunState) {
    Time::SetTimeScale(3.f);
    Time::SetFixedDeltaTime(0.05);
    Time::AdvanceFrame(0.1);
    // The step is left open, so Reset must clear the in-step flag as well as the clocks and
    // settings.
    Time::BeginFixedStep();
    Time::Reset();

    EXPECT_EQ(Time::deltaTime(), 0.f);
    EXPECT_EQ(Time::unscaledDeltaTime(), 0.f);
    EXPECT_EQ(Time::time(), 0.0);
    EXPECT_EQ(Time::unscaledTime(), 0.0);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(Time::fixedStepsThisFrame(), 0);
    EXPECT_FALSE(Time::inFixedTimeStep());
}

TEST_F(TimeTest, AdvanceFrameScalesDeltaAndAccumulatesTimes) {
    struct Case {
        float scale;
        int frames;
    };
    // At scale 2, 90 frames are 1.5 s unscaled and 3 s scaled. At scale 0 the scaled time stands
    // still while frames and unscaled time go on.
    for (const Case c : {Case{1.f, 60}, Case{0.5f, 60}, Case{0.f, 30}, Case{2.f, 90}}) {
        SCOPED_TRACE(c.scale);
        Time::Reset();
        Time::SetTimeScale(c.scale);
        for (int i = 0; i < c.frames; ++i) Time::AdvanceFrame(kTimeFrame);

        EXPECT_EQ(Time::frameCount(), c.frames);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), static_cast<float>(kTimeFrame));
        EXPECT_FLOAT_EQ(Time::deltaTime(), static_cast<float>(kTimeFrame * c.scale));
        // A tolerance this small holds only if the times are summed in double; adding up floats
        // would drift much further.
        EXPECT_NEAR(Time::unscaledTime(), c.frames * kTimeFrame, 1e-12);
        EXPECT_NEAR(Time::time(), c.frames * kTimeFrame * c.scale, 1e-12);
    }
}

TEST_F(TimeTest, TimeScaleChangeAppliesFromTheNextFrame) {
    Time::AdvanceFrame(0.1);
    Time::SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);  // this frame's delta was fixed at AdvanceFrame
    Time::AdvanceFrame(0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    // 0.1 at scale 1 plus 0.1 at scale 0.5; the change does not reach back into the first frame.
    EXPECT_NEAR(Time::time(), 0.15, 1e-12);
    EXPECT_NEAR(Time::unscaledTime(), 0.2, 1e-12);
}

TEST_F(TimeTest, RejectedValuesAreClampedOrIgnored) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const float bad : {-1.f, -0.001f, nan, inf}) {
        SCOPED_TRACE(bad);
        // Starting from 2 shows that a bad scale is set to 0 and not just ignored; infinity also
        // becomes 0, not some largest scale.
        Time::SetTimeScale(2.f);
        Time::SetTimeScale(bad);
        EXPECT_EQ(Time::timeScale(), 0.f);
    }
    for (const double bad : {0.0, -0.02, double(nan), double(inf)}) {
        SCOPED_TRACE(bad);
        // Unlike a bad scale, a bad fixed delta leaves the previous value in force. Zero counts as
        // bad here, since no finite number of zero-length steps could use up a frame.
        Time::SetFixedDeltaTime(0.01);
        Time::SetFixedDeltaTime(bad);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);
    }

    // The first loop left the scale at 0; without this reset the 0.5 s frame would not move
    // time().
    Time::Reset();
    Time::AdvanceFrame(0.5);
    for (const double bad : {-0.1, double(nan), double(inf)}) {
        SCOPED_TRACE(bad);
        const int64_t frames = Time::frameCount();
        Time::AdvanceFrame(bad);
        EXPECT_EQ(Time::frameCount(), frames + 1);  // still a frame, of zero length
        EXPECT_EQ(Time::deltaTime(), 0.f);
        EXPECT_EQ(Time::unscaledDeltaTime(), 0.f);
        EXPECT_EQ(Time::time(), 0.5);
        EXPECT_EQ(Time::unscaledTime(), 0.5);
    }
}

TEST_F(TimeTest, DeltaTimeIsTheFixedDeltaInsideAFixedStep) {
    Time::SetTimeScale(0.5f);
    Time::AdvanceFrame(0.1);
    Time::BeginFixedStep();
    EXPECT_TRUE(Time::inFixedTimeStep());
    // The fixed delta is not scaled: 0.02 although the scale is 0.5. After EndFixedStep the
    // frame's own 0.1 * 0.5 = 0.05 is back.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    Time::EndFixedStep();
    EXPECT_FALSE(Time::inFixedTimeStep());
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);

    Time::BeginFixedStep();
    Time::AdvanceFrame(0.1);  // a loop that forgot EndFixedStep does not leak it into the frame
    EXPECT_FALSE(Time::inFixedTimeStep());
}

TEST_F(TimeTest, FixedStepsThisFrameFollowScaledTime) {
    struct Case {
        float scale;
        int frames;
        int expectedSteps;
    };
    // 60 frames of 1/60 s is 1 s: 50 steps of 0.02 s at scale 1, half at 0.5, none when paused.
    for (const Case c : {Case{1.f, 60, 50}, Case{0.5f, 60, 25}, Case{0.f, 60, 0}, Case{2.f, 30, 50}}) {
        SCOPED_TRACE(c.scale);
        Time::Reset();
        Time::SetTimeScale(c.scale);
        int total = 0;
        for (int i = 0; i < c.frames; ++i) {
            Time::AdvanceFrame(kTimeFrame);
            // The count covers the latest frame only, so it is summed frame by frame. At scale 2,
            // 30 frames are 0.5 s unscaled but 1 s scaled, hence 50.
            total += Time::fixedStepsThisFrame();
        }
        EXPECT_EQ(total, c.expectedSteps);
    }
}

TEST(FixedStepAccumulatorTest, StepsPerFrameCarryTheRemainder) {
    struct Case {
        const char* name;
        std::vector<double> elapsed;
        std::vector<int> expected;
    };
    // In the 60 Hz case the first 16.7 ms is short of a step, and the second makes 33.3 ms: one
    // step, 13.3 ms carried. By the sixth frame 100 ms have passed, exactly five steps, so
    // rounding must not hold the fifth back; the seventh starts from zero and runs none.
    const std::vector<Case> cases = {
        {"60 Hz frames", {kTimeFrame, kTimeFrame, kTimeFrame, kTimeFrame, kTimeFrame, kTimeFrame, kTimeFrame}, {0, 1, 1, 1, 1, 1, 0}},
        {"exact steps", {0.02, 0.04, 0.06}, {1, 2, 3}},
        {"remainder adds up", {0.015, 0.015, 0.035}, {0, 1, 2}},
        {"nothing elapsed", {0.0, 0.0}, {0, 0}},
        {"invalid elapsed adds nothing", {0.01, -1.0, std::nan(""), 0.01}, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedStepAccumulator accumulator;
        std::vector<int> steps;
        for (const double e : c.elapsed) steps.push_back(accumulator.Advance(e, 0.02));
        EXPECT_EQ(steps, c.expected);
    }
}

TEST(FixedStepAccumulatorTest, ManyFramesLoseNoStepToRounding) {
    FixedStepAccumulator accumulator;
    int total = 0;
    for (int i = 0; i < 60 * 600; ++i) total += accumulator.Advance(kTimeFrame, 0.02);  // 10 minutes
    // 600 s at 50 steps a second. The remainder check below complements this: a step held back by
    // rounding would show as a remainder close to 0.02.
    EXPECT_EQ(total, 50 * 600);
    EXPECT_LT(accumulator.Remainder(), 0.02 * 1e-3);
}

TEST(FixedStepAccumulatorTest, CapDropsTheBacklogButKeepsTheFraction) {
    struct Case {
        int maxSteps;
        double elapsed;
        int expectedSteps;
        double expectedRemainder;
        int stepsAfterNextShortFrame;
    };
    // 0.25 s is 12.5 steps: 8 run, 4 are dropped and half a step (0.01) stays, so the next 0.015
    // makes 0.025 and runs one. 1.0 s is 50 whole steps, which leaves nothing, and 0.015 alone
    // runs none. A cap of 0 acts as 1: of the 2.5 steps in 0.05 s, one runs.
    for (const Case c : {Case{8, 0.25, 8, 0.01, 1}, Case{8, 1.0, 8, 0.0, 0}, Case{8, 0.16, 8, 0.0, 0},
                         Case{3, 0.07, 3, 0.01, 1}, Case{0, 0.05, 1, 0.01, 1}}) {
        SCOPED_TRACE(c.elapsed);
        FixedStepAccumulator accumulator(c.maxSteps);
        EXPECT_EQ(accumulator.Advance(c.elapsed, 0.02), c.expectedSteps);
        EXPECT_NEAR(accumulator.Remainder(), c.expectedRemainder, 1e-9);
        // The next short frame starts from the kept fraction, not from the dropped backlog.
        EXPECT_EQ(accumulator.Advance(0.015, 0.02), c.stepsAfterNextShortFrame);
    }
}

TEST(FixedStepAccumulatorTest, InvalidStepRunsNothingAndKeepsTheRemainder) {
    FixedStepAccumulator accumulator;
    EXPECT_EQ(accumulator.Advance(0.01, 0.02), 0);
    for (const double bad : {0.0, -0.02, std::nan("")}) {
        EXPECT_EQ(accumulator.Advance(1.0, bad), 0);
        // The 0.01 from the valid call is still there, and the 1.0 s passed with a bad step was
        // not added to it.
        EXPECT_NEAR(accumulator.Remainder(), 0.01, 1e-12);
    }
    accumulator.Reset();
    EXPECT_EQ(accumulator.Remainder(), 0.0);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A pause stops the game's clocks, scaled and unscaled, from the next frame; frames still count,
// the real clock runs on, and the part of a fixed step carried over waits for the resume.
TEST_F(TimeTest, APauseHoldsTheGameClocksAndKeepsTheRealOne) {
    Time::SetFixedDeltaTime(0.02);
    Time::AdvanceFrame(0.03);  // one step, 0.01 carried
    ASSERT_EQ(Time::fixedStepsThisFrame(), 1);
    Time::SetPaused(true);
    // 600 frames of 1/60 s are 10 s of real time, the amount expected of realTime and
    // pausedRealTime below.
    for (int i = 0; i < 600; ++i) {
        Time::AdvanceFrame(kTimeFrame);
        ASSERT_EQ(Time::deltaTime(), 0.f);
        ASSERT_EQ(Time::unscaledDeltaTime(), 0.f);
        ASSERT_EQ(Time::fixedStepsThisFrame(), 0);
        ASSERT_FLOAT_EQ(Time::realDeltaTime(), static_cast<float>(kTimeFrame));
    }
    EXPECT_DOUBLE_EQ(Time::time(), 0.03);
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 0.03);
    EXPECT_NEAR(Time::realTime(), 0.03 + 10.0, 1e-9);
    EXPECT_NEAR(Time::pausedRealTime(), 10.0, 1e-9);
    // The frame before the pause plus the 600 paused ones.
    EXPECT_EQ(Time::frameCount(), 601);
    Time::SetPaused(false);
    Time::AdvanceFrame(0.01);  // with the 0.01 carried from before the pause: a whole step
    EXPECT_EQ(Time::fixedStepsThisFrame(), 1);
    // 0.03 before the pause plus 0.01 after it; none of the ten paused seconds enters the game
    // time.
    EXPECT_DOUBLE_EQ(Time::time(), 0.04);
}

}  // namespace
}  // namespace engine
