// Tests for Task, its awaitables and CoroutineScheduler, driven frame by frame by hand:
// Time::AdvanceFrame(1/60 s) then scheduler.Tick(), never the wall clock. Coroutine frames hold
// a copy of a shared_ptr "token", so its use count tells how many frames are still alive.
#include "platform/runtime/Coroutine.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/Time.h"

namespace engine {
namespace {

constexpr double Frame = 1.0 / 60.0;
constexpr int64_t Never = -1;

using Token = std::shared_ptr<int>;
using CoroutineLog = std::vector<std::string>;

long FramesHolding(const Token& token) { return token.use_count() - 1; }

std::string At(const std::string& what) { return what + "@" + std::to_string(Time::frameCount()); }

// Logs "name@frame" when started and after every NextFrame, then calls `onResume`.
Task Actor(std::string name, CoroutineLog* log, std::function<void()> onResume = {}, [[maybe_unused]] Token token = {}) {
    log->push_back(At(name));
    for (;;) {
        co_await NextFrame{};
        log->push_back(At(name));
        if (onResume) onResume();
    }
}

Task Forever([[maybe_unused]] Token token) {
    for (;;) co_await NextFrame{};
}

Task AwaitForever(Token token) { co_await Forever(token); }

Task Immediate([[maybe_unused]] Token token, int* runs) {
    ++*runs;
    co_return;
}

Task RecordFrames(std::vector<int64_t>* frames, int waits) {
    frames->push_back(Time::frameCount());
    for (int i = 0; i < waits; ++i) {
        co_await NextFrame{};
        frames->push_back(Time::frameCount());
    }
}

class CoroutineTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override {
        scheduler.StopAll();
        Time::Reset();
    }

    // One frame of the loop: advance the clock, then the resume phase.
    void RunFrame() {
        Time::AdvanceFrame(Frame);
        scheduler.Tick();
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) RunFrame();
    }

    CoroutineScheduler scheduler;
};

TEST_F(CoroutineTest, StartRunsToTheFirstSuspensionAndNextFrameResumesOncePerFrame) {
    // Started between frames, or during a frame's Update (after AdvanceFrame, before its Tick):
    // either way the first NextFrame resumes in the following frame's Tick.
    for (const bool duringUpdate : {false, true}) {
        SCOPED_TRACE(duringUpdate ? "started during update" : "started between frames");
        Time::Reset();
        RunFrames(4);
        if (duringUpdate) Time::AdvanceFrame(Frame);
        const int64_t start = Time::frameCount();

        std::vector<int64_t> frames;
        const CoroutineHandle handle = scheduler.Start(RecordFrames(&frames, 3));
        EXPECT_EQ(frames, std::vector<int64_t>{start});
        if (duringUpdate) scheduler.Tick();
        EXPECT_EQ(frames, std::vector<int64_t>{start});
        EXPECT_TRUE(scheduler.IsRunning(handle));

        RunFrames(2);
        EXPECT_EQ(frames, (std::vector<int64_t>{start, start + 1, start + 2}));
        EXPECT_TRUE(scheduler.IsRunning(handle));
        RunFrames(3);
        EXPECT_EQ(frames, (std::vector<int64_t>{start, start + 1, start + 2, start + 3}));
        EXPECT_FALSE(scheduler.IsRunning(handle));
        EXPECT_EQ(scheduler.ActiveCount(), 0u);
    }
}

TEST_F(CoroutineTest, ARoutineThatNeverSuspendsIsDoneWhenStartReturns) {
    const Token token = std::make_shared<int>();
    int runs = 0;
    const CoroutineHandle handle = scheduler.Start(Immediate(token, &runs));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(handle.IsValid());
    EXPECT_FALSE(scheduler.IsRunning(handle));
    EXPECT_FALSE(scheduler.Stop(handle));
    EXPECT_EQ(scheduler.ActiveCount(), 0u);
    EXPECT_EQ(FramesHolding(token), 0);
}

enum class Clock { Scaled, Realtime };

Task WaitOnce(Clock clock, double seconds, int64_t* resumedAt) {
    if (clock == Clock::Scaled) {
        co_await WaitForSeconds{seconds};
    } else {
        co_await WaitForSecondsRealtime{seconds};
    }
    *resumedAt = Time::frameCount();
}

TEST_F(CoroutineTest, TimedWaitsResumeInTheFirstFrameTheirDeadlineIsReached) {
    struct Case {
        Clock clock;
        double seconds;
        float timeScale;
        int startFrame;
        int64_t resumeFrame;
    };
    const Case cases[] =
        {
            {Clock::Scaled, 1.0, 1.f, 0, 60},
            {Clock::Scaled, 1.0, 0.5f, 0, 120},
            {Clock::Scaled, 1.0, 2.f, 0, 30},
            {Clock::Scaled, 1.0, 0.f, 0, Never},
            {Clock::Realtime, 1.0, 1.f, 0, 60},
            {Clock::Realtime, 1.0, 0.5f, 0, 60},
            {Clock::Realtime, 1.0, 0.f, 0, 60},
            {Clock::Scaled, 0.0, 1.f, 0, 1},  // a zero wait still yields to the next frame
            {Clock::Realtime, 0.0, 0.f, 0, 1},
            {Clock::Scaled, -1.0, 1.f, 0, 1},
            {Clock::Scaled, 0.01, 1.f, 0, 1},
            {Clock::Scaled, 0.02, 1.f, 0, 2},
            {Clock::Scaled, 0.5, 1.f, 10, 40},  // counted from the co_await, not from the start
            {Clock::Scaled, 0.5, 0.5f, 10, 70},
            {Clock::Realtime, 0.5, 0.f, 10, 40},
        };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.clock == Clock::Scaled ? "scaled " : "realtime ") << c.seconds
                                        << " s at scale " << c.timeScale << " from frame " << c.startFrame);
        Time::Reset();
        Time::SetTimeScale(c.timeScale);
        RunFrames(c.startFrame);
        int64_t resumedAt = Never;
        const CoroutineHandle handle = scheduler.Start(WaitOnce(c.clock, c.seconds, &resumedAt));
        for (int i = 0; i < 300 && resumedAt == Never; ++i) RunFrame();
        EXPECT_EQ(resumedAt, c.resumeFrame);
        EXPECT_EQ(scheduler.IsRunning(handle), c.resumeFrame == Never);
        scheduler.StopAll();
    }
}

TEST_F(CoroutineTest, ScaledWaitResumesOnceTheClockRunsAgain) {
    Time::SetTimeScale(0.f);
    int64_t scaled = Never;
    int64_t realtime = Never;
    scheduler.Start(WaitOnce(Clock::Scaled, 0.5, &scaled));
    scheduler.Start(WaitOnce(Clock::Realtime, 0.5, &realtime));
    RunFrames(100);
    EXPECT_EQ(scaled, Never);
    EXPECT_EQ(realtime, 30);
    Time::SetTimeScale(1.f);
    RunFrames(40);
    EXPECT_EQ(scaled, 130);
}

Task WaitForCondition(bool until, const bool* satisfied, int* calls, int64_t* resumedAt) {
    if (until) {
        co_await WaitUntil{[=] {
            ++*calls;
            return *satisfied;
        }};
    } else {
        co_await WaitWhile{[=] {
            ++*calls;
            return !*satisfied;
        }};
    }
    *resumedAt = Time::frameCount();
}

TEST_F(CoroutineTest, ConditionWaitsAreCheckedOncePerFrameFromTheNextFrame) {
    struct Case {
        bool until;
        int satisfiedFromFrame;  // 0: already satisfied when awaited
        int64_t resumeFrame;
        int calls;
    };
    for (const Case c : {Case{true, 0, 1, 1}, Case{true, 5, 5, 5}, Case{false, 0, 1, 1}, Case{false, 5, 5, 5}}) {
        SCOPED_TRACE(testing::Message() << (c.until ? "WaitUntil" : "WaitWhile") << " satisfied from frame "
                                        << c.satisfiedFromFrame);
        Time::Reset();
        bool satisfied = c.satisfiedFromFrame == 0;
        int calls = 0;
        int64_t resumedAt = Never;
        scheduler.Start(WaitForCondition(c.until, &satisfied, &calls, &resumedAt));
        EXPECT_EQ(calls, 0);
        for (int frame = 1; frame <= 10; ++frame) {
            Time::AdvanceFrame(Frame);
            if (frame == c.satisfiedFromFrame) satisfied = true;
            scheduler.Tick();
        }
        EXPECT_EQ(resumedAt, c.resumeFrame);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(scheduler.ActiveCount(), 0u);
    }
}

Task Child(CoroutineLog* log, int frames) {
    log->push_back(At("child start"));
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    log->push_back(At("child end"));
}

Task Parent(CoroutineLog* log, int childFrames) {
    log->push_back(At("parent start"));
    co_await Child(log, childFrames);
    log->push_back(At("parent after"));
    co_await NextFrame{};
    log->push_back(At("parent end"));
}

Task Grandparent(CoroutineLog* log) {
    Task parent = Parent(log, 1);
    log->push_back(At("created"));  // lazily started: nothing of the parent has run yet
    co_await parent;
    log->push_back(At("grandparent after"));
    Task child = Child(log, 1);
    co_await std::move(child);
    log->push_back(At("grandparent end"));
}

TEST_F(CoroutineTest, AwaitedTaskStartsAtOnceAndItsParentContinuesInTheFrameItFinishes) {
    struct Case {
        const char* name;
        std::function<Task(CoroutineLog*)> routine;
        CoroutineLog expected;
    };
    const std::vector<Case> cases = {
        {"child that never suspends",
         [](CoroutineLog* log) { return Parent(log, 0); },
         {"parent start@0", "child start@0", "child end@0", "parent after@0", "parent end@1"}},
        {"child waiting two frames",
         [](CoroutineLog* log) { return Parent(log, 2); },
         {"parent start@0", "child start@0", "child end@2", "parent after@2", "parent end@3"}},
        {"nested, by lvalue and by move",
         [](CoroutineLog* log) { return Grandparent(log); },
         {"created@0", "parent start@0", "child start@0", "child end@1", "parent after@1", "parent end@2",
          "grandparent after@2", "child start@2", "child end@3", "grandparent end@3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::Reset();
        CoroutineLog log;
        const CoroutineHandle handle = scheduler.Start(c.routine(&log));
        RunFrames(5);
        EXPECT_EQ(log, c.expected);
        EXPECT_FALSE(scheduler.IsRunning(handle));
    }
}

Task OneFrame([[maybe_unused]] Token token) { co_await NextFrame{}; }

Task AwaitOneFrameChild(const Token* token, bool byMove) {
    Task child = OneFrame(*token);
    if (byMove) {
        co_await std::move(child);
    } else {
        co_await child;
    }
    co_await NextFrame{};
    co_await NextFrame{};
}

TEST_F(CoroutineTest, AChildAwaitedByMoveIsFreedAsSoonAsItFinishes) {
    struct Case {
        bool byMove;
        long framesHeldAfterChildEnds;  // the finished child, while the parent still owns it
    };
    for (const Case c : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(c.byMove ? "co_await std::move(task)" : "co_await task");
        Time::Reset();
        const Token token = std::make_shared<int>();
        scheduler.Start(AwaitOneFrameChild(&token, c.byMove));
        EXPECT_EQ(FramesHolding(token), 1);
        RunFrame();  // the child finishes; the parent goes on to its own waits
        EXPECT_EQ(FramesHolding(token), c.framesHeldAfterChildEnds);
        RunFrames(2);
        EXPECT_EQ(scheduler.ActiveCount(), 0u);
        EXPECT_EQ(FramesHolding(token), 0);
    }
}

TEST_F(CoroutineTest, StopFromOutsideDestroysTheRoutineAndItsAwaitedChain) {
    const Token token = std::make_shared<int>();
    const CoroutineHandle chain = scheduler.Start(AwaitForever(token));
    const CoroutineHandle other = scheduler.Start(Forever(token));
    RunFrames(2);
    EXPECT_EQ(FramesHolding(token), 3);
    EXPECT_EQ(scheduler.ActiveCount(), 2u);

    EXPECT_TRUE(scheduler.Stop(chain));
    EXPECT_EQ(FramesHolding(token), 1);
    EXPECT_FALSE(scheduler.IsRunning(chain));
    EXPECT_TRUE(scheduler.IsRunning(other));
    EXPECT_EQ(scheduler.ActiveCount(), 1u);

    EXPECT_FALSE(scheduler.Stop(chain));
    EXPECT_FALSE(scheduler.Stop(CoroutineHandle{}));
    EXPECT_FALSE(scheduler.Stop(CoroutineHandle{9999}));
    RunFrames(2);
    EXPECT_TRUE(scheduler.IsRunning(other));
}

TEST_F(CoroutineTest, ARoutineStoppingItselfRunsOnlyUpToItsNextSuspension) {
    const Token token = std::make_shared<int>();
    CoroutineLog log;
    CoroutineHandle self;
    bool runningBefore = false;
    bool stopped = false;
    bool runningAfter = true;
    self = scheduler.Start(Actor(
        "a", &log,
        [&] {
            runningBefore = scheduler.IsRunning(self);
            stopped = scheduler.Stop(self);
            runningAfter = scheduler.IsRunning(self);
            log.push_back(At("after stop"));
        },
        token));
    RunFrame();
    EXPECT_TRUE(runningBefore);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(runningAfter);
    EXPECT_EQ(FramesHolding(token), 0);  // destroyed once it suspended, within that Tick
    RunFrames(2);
    EXPECT_EQ(log, (CoroutineLog{"a@0", "a@1", "after stop@1"}));
    EXPECT_EQ(scheduler.ActiveCount(), 0u);
}

TEST_F(CoroutineTest, RoutinesStoppingAndStartingOthersFromInside) {
    struct Handles {
        CoroutineHandle a, b, c;
    };
    struct Case {
        const char* name;
        // What `a` does when resumed in frame 1; `b` is started before or after `a`.
        std::function<void(CoroutineScheduler&, Handles&, CoroutineLog&)> actionOfA;
        bool bStartsFirst;
        CoroutineLog expected;
        size_t activeAfter;
    };
    const std::vector<Case> cases = {
        {"a stops b, which comes later in the frame",
         [](CoroutineScheduler& s, Handles& h, CoroutineLog&) { s.Stop(h.b); },
         false,
         {"a@0", "b@0", "a@1", "a@2"},
         1},
        {"a stops b, which already ran this frame",
         [](CoroutineScheduler& s, Handles& h, CoroutineLog&) { s.Stop(h.b); },
         true,
         {"b@0", "a@0", "b@1", "a@1", "a@2"},
         1},
        {"a starts c, which is not resumed again in this frame",
         [](CoroutineScheduler& s, Handles& h, CoroutineLog& log) { h.c = s.Start(Actor("c", &log)); },
         false,
         {"a@0", "b@0", "a@1", "c@1", "b@1", "a@2", "b@2", "c@2"},
         3},
        {"a stops itself and starts c",
         [](CoroutineScheduler& s, Handles& h, CoroutineLog& log) {
             s.Stop(h.a);
             h.c = s.Start(Actor("c", &log));
         },
         false,
         {"a@0", "b@0", "a@1", "c@1", "b@1", "b@2", "c@2"},
         2},
        {"a stops everything",
         [](CoroutineScheduler& s, Handles&, CoroutineLog&) { s.StopAll(); },
         false,
         {"a@0", "b@0", "a@1"},
         0},
        {"a ticks the scheduler re-entrantly, which is ignored",
         [](CoroutineScheduler& s, Handles&, CoroutineLog& log) {
             s.Tick();
             log.push_back("tick returned");
         },
         false,
         {"a@0", "b@0", "a@1", "tick returned", "b@1", "a@2", "b@2"},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::Reset();
        const Token token = std::make_shared<int>();
        CoroutineLog log;
        Handles h;
        auto actionOfA = [&] {
            if (Time::frameCount() == 1) c.actionOfA(scheduler, h, log);
        };
        if (c.bStartsFirst) h.b = scheduler.Start(Actor("b", &log, {}, token));
        h.a = scheduler.Start(Actor("a", &log, actionOfA, token));
        if (!c.bStartsFirst) h.b = scheduler.Start(Actor("b", &log, {}, token));
        RunFrames(2);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(scheduler.ActiveCount(), c.activeAfter);
        scheduler.StopAll();
        EXPECT_EQ(FramesHolding(token), 0);
    }
}

TEST_F(CoroutineTest, StopAllForEndsOnlyThatOwnersRoutines) {
    int x = 0;
    int y = 0;
    const Token xToken = std::make_shared<int>();
    const Token yToken = std::make_shared<int>();
    const Token noOwnerToken = std::make_shared<int>();
    const CoroutineHandle x1 = scheduler.Start(Forever(xToken), &x);
    const CoroutineHandle y1 = scheduler.Start(Forever(yToken), &y);
    const CoroutineHandle x2 = scheduler.Start(AwaitForever(xToken), &x);
    const CoroutineHandle none = scheduler.Start(Forever(noOwnerToken));
    RunFrame();

    scheduler.StopAllFor(&x);
    EXPECT_FALSE(scheduler.IsRunning(x1));
    EXPECT_FALSE(scheduler.IsRunning(x2));
    EXPECT_TRUE(scheduler.IsRunning(y1));
    EXPECT_TRUE(scheduler.IsRunning(none));
    EXPECT_EQ(FramesHolding(xToken), 0);
    EXPECT_EQ(scheduler.ActiveCount(), 2u);

    scheduler.StopAllFor(nullptr);
    EXPECT_TRUE(scheduler.IsRunning(y1));
    EXPECT_FALSE(scheduler.IsRunning(none));
    EXPECT_EQ(FramesHolding(noOwnerToken), 0);
    RunFrame();
    EXPECT_EQ(FramesHolding(yToken), 1);
}

TEST_F(CoroutineTest, AnOwnerStoppingItsRoutinesFromOneOfThem) {
    // A component deactivating itself from its own coroutine.
    int owner = 0;
    int other = 0;
    const Token token = std::make_shared<int>();
    CoroutineLog log;
    scheduler.Start(Actor(
                        "a", &log, [&] { scheduler.StopAllFor(&owner); }, token),
                    &owner);
    scheduler.Start(Actor("b", &log, {}, token), &owner);
    scheduler.Start(Actor("c", &log, {}, token), &other);
    RunFrames(2);
    EXPECT_EQ(log, (CoroutineLog{"a@0", "b@0", "c@0", "a@1", "c@1", "c@2"}));
    EXPECT_EQ(FramesHolding(token), 1);
    EXPECT_EQ(scheduler.ActiveCount(), 1u);
}

Task ThrowsInFrame(int64_t frame, [[maybe_unused]] Token token) {
    while (Time::frameCount() < frame) co_await NextFrame{};
    throw std::runtime_error("routine failed");
}

Task AwaitsThrowingChild(Token token, bool* continued) {
    co_await ThrowsInFrame(2, token);
    *continued = true;
}

Task ThrowingCondition([[maybe_unused]] Token token) {
    co_await WaitUntil{[]() -> bool { throw std::runtime_error("condition failed"); }};
}

Task ConditionStoppingItsRoutine([[maybe_unused]] Token token, CoroutineScheduler* scheduler,
                                 const CoroutineHandle* self) {
    co_await WaitUntil{[=] { return scheduler->Stop(*self); }};
}

TEST_F(CoroutineTest, AFailingRoutineEndsAloneAndFreesItsFrames) {
    struct Case {
        const char* name;
        std::function<Task(Token)> routine;
    };
    bool continued = false;
    CoroutineHandle self;
    const std::vector<Case> cases = {
        {"throws before its first suspension", [](Token t) { return ThrowsInFrame(0, t); }},
        {"throws after two frames", [](Token t) { return ThrowsInFrame(2, t); }},
        {"awaited child throws", [&](Token t) { return AwaitsThrowingChild(t, &continued); }},
        {"wait condition throws", [](Token t) { return ThrowingCondition(t); }},
        {"wait condition stops its own routine",
         [&](Token t) { return ConditionStoppingItsRoutine(t, &scheduler, &self); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::Reset();
        const Token token = std::make_shared<int>();
        CoroutineLog log;
        const CoroutineHandle bystander = scheduler.Start(Actor("b", &log));
        self = scheduler.Start(c.routine(token));
        RunFrames(3);
        EXPECT_FALSE(scheduler.IsRunning(self));
        EXPECT_EQ(FramesHolding(token), 0);
        EXPECT_FALSE(continued);
        EXPECT_EQ(log, (CoroutineLog{"b@0", "b@1", "b@2", "b@3"}));
        EXPECT_TRUE(scheduler.IsRunning(bystander));
        scheduler.StopAll();
    }
}

TEST_F(CoroutineTest, FramesAreFreedByTheirOwners) {
    const Token token = std::make_shared<int>();
    {
        Task unstarted = Forever(token);
        EXPECT_TRUE(unstarted.IsValid());
        EXPECT_FALSE(unstarted.IsDone());
        Task moved = std::move(unstarted);
        EXPECT_FALSE(unstarted.IsValid());
        EXPECT_EQ(FramesHolding(token), 1);
        moved = Forever(token);  // assigning drops the frame it held
        EXPECT_EQ(FramesHolding(token), 1);
    }
    EXPECT_EQ(FramesHolding(token), 0);

    {
        CoroutineScheduler local;
        local.Start(AwaitForever(token));
        local.Start(Forever(token));
        EXPECT_EQ(FramesHolding(token), 3);
    }
    EXPECT_EQ(FramesHolding(token), 0);
}

TEST_F(CoroutineTest, EmptyTasksAreRefusedAndHandlesStaySafeAfterTheRoutineEnds) {
    EXPECT_FALSE(scheduler.Start(Task{}).IsValid());
    EXPECT_EQ(scheduler.ActiveCount(), 0u);

    std::vector<int64_t> frames;
    const CoroutineHandle first = scheduler.Start(RecordFrames(&frames, 1));
    RunFrames(3);  // `first` ended and its entry was reclaimed
    const CoroutineHandle second = scheduler.Start(RecordFrames(&frames, 1));
    EXPECT_NE(first, second);
    EXPECT_FALSE(scheduler.IsRunning(first));
    EXPECT_FALSE(scheduler.Stop(first));
    EXPECT_TRUE(scheduler.IsRunning(second));
}

}  // namespace
}  // namespace engine
