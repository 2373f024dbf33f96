// Animator hooks: animation events at their normalized times, state enter/exit order, and the
// one-time warnings for parameters the controller lacks.
#include <string>
#include <vector>

#include "AnimTestSupport.h"
#include "platform/runtime/Log.h"

namespace animtest {
namespace {

// Checks what the animator reports while a controller plays: named events at set points of a
// state, enter and exit calls around a state change, and warnings for parameters that do not match
// the controller. The two recorder components go on the animator's own game object before the
// first frame, so nothing from the start is lost. Tests then step the loop by a fixed time and
// compare the stored order or frame numbers.
class EventRecorder : public Component, public IAnimationEventReceiver {
public:
    std::vector<std::pair<std::string, int64_t>> received;  // name, frame
    void OnAnimationEvent(const std::string& name) override { received.emplace_back(name, Time::frameCount()); }
    std::vector<int64_t> FramesOf(const std::string& name) const {
        std::vector<int64_t> frames;
        for (const auto& [n, f] : received) {
            if (n == name) frames.push_back(f);
        }
        return frames;
    }
};

class StateRecorder : public Component, public IAnimatorStateListener {
public:
    // Points at a vector owned by the test. The callbacks dereference it unchecked, so it has to
    // be set before a frame runs.
    std::vector<std::string>* log = nullptr;
    void OnStateEnter(const std::string& state) override { log->push_back("enter " + state); }
    void OnStateExit(const std::string& state) override { log->push_back("exit " + state); }
};

struct EventCase {
    const char* label;
    double dt;  // seconds per frame of a 0.5 s looping state
    int frames;
    std::vector<int64_t> stepFrames;   // "Step" sits at 0.5
    std::vector<int64_t> startFrames;  // "Start" sits at 0
};
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.label; }

class EventTest : public AnimTest, public ::testing::WithParamInterface<EventCase> {};

// With a 0.5 s state, 0.1875 s is 0.375 of a loop, so the time runs 0.375, 0.75, 1.125, 1.5,
// 1.875, 2.25, 2.625, 3. Step passes 0.5, 1.5 and 2.5 on frames 2, 4 and 7; Start counts at entry,
// then at 1, 2 and 3 on frames 3, 6 and 8. Both step sizes are exact in binary, so a mark that is
// hit exactly does not slip a frame.
TEST_P(EventTest, EventFiresOncePerLoopAtItsTime) {
    const EventCase& c = GetParam();
    json run = State("Run", "Run", 0.5);
    run["events"] = {{{"time", 0.5}, {"function", "Step"}}, {{"time", 0.0}, {"function", "Start"}}};
    Animator* a = MakeFigure(WriteController(std::string("Events") + c.label, {{"states", {run}}}));
    auto* recorder = a->gameObject().AddComponent<EventRecorder>();
    Frames(c.frames, c.dt);
    EXPECT_EQ(recorder->FramesOf("Step"), c.stepFrames);
    EXPECT_EQ(recorder->FramesOf("Start"), c.startFrames);
}

INSTANTIATE_TEST_SUITE_P(Table, EventTest,
                         ::testing::Values(
                             // 0.25 of the state per frame: every mark is reached exactly on a frame.
                             EventCase{"SmallSteps", 0.125, 12, {2, 6, 10}, {1, 4, 8, 12}},
                             // 0.375 per frame: the marks fall between frames and fire on the frame that passes them.
                             EventCase{"StepsJumpOverTheMark", 0.1875, 8, {2, 4, 7}, {1, 3, 6, 8}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(AnimTest, StateHooksExitTheOldStateThenEnterTheNew) {
    Animator* a = MakeFigure(WriteController(
        "Hooks", {{"parameters", {{{"name", "Go"}, {"type", "Trigger"}}}},
                  {"states", {State("Idle", "Idle", 1), State("Run", "Run", 1)}},
                  {"transitions",
                   {{{"from", "Idle"}, {"to", "Run"}, {"duration", 0.5}, {"conditions", {{{"parameter", "Go"}}}}}}}}));
    std::vector<std::string> log;
    // The component and the two subscriptions share one log, which makes their relative order
    // testable: listener first, then the event.
    a->gameObject().AddComponent<StateRecorder>()->log = &log;
    Subscriptions subs;
    subs += a->onStateEnter.Subscribe([&](const std::string& s) { log.push_back("onStateEnter " + s); });
    subs += a->onStateExit.Subscribe([&](const std::string& s) { log.push_back("onStateExit " + s); });

    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"enter Idle", "onStateEnter Idle"}));
    log.clear();
    a->SetTrigger("Go");
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"exit Idle", "onStateExit Idle", "enter Run", "onStateEnter Run"}));
    log.clear();
    // One second covers the 0.5 s fade and also brings the one-second Run loop round, so a wrap
    // must not count as a new enter.
    Frames(8);  // the cross-fade ends without further hooks
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(a->IsInTransition());
}

TEST_F(AnimTest, UnknownParameterIsLoggedOnceNamingTheController) {
    const std::string path = WriteController(
        "Warnings", {{"parameters", {{{"name", "Move"}, {"type", "Bool"}}}}, {"states", {State("Idle", "Idle", 1)}}});
    Animator* a = MakeFigure(path);
    Animator* b = MakeFigure(path);
    LogCapture capture;
    // The unknown name is used on two animators, by setters and a getter, yet one warning is
    // expected: the once-only rule spans animators that share a controller. No frame has run, so
    // the check must not wait for the first evaluation.
    a->SetBool("Flyy", true);
    a->SetTrigger("Flyy");
    b->SetBool("Flyy", true);
    EXPECT_FALSE(a->GetBool("Flyy"));
    EXPECT_EQ(capture.Count(spdlog::level::warn, "\"Flyy\""), 1u);
    EXPECT_TRUE(capture.Contains(spdlog::level::warn, "Animators/Warnings.json"));

    a->SetInteger("Move", 3);  // right name, wrong type
    a->SetInteger("Move", 4);
    EXPECT_EQ(capture.Count(spdlog::level::warn, "\"Move\""), 1u);
    EXPECT_FALSE(a->GetBool("Move"));
}

}  // namespace
}  // namespace animtest
