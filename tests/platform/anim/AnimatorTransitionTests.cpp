// Animator state machine: parameter conditions, triggers, Any-state transitions, exit times.
#include <functional>

#include "AnimTestSupport.h"

namespace animtest {
namespace {

// Drives small controllers through the animator's state machine and checks which state is current
// after a known number of frames. The helpers build a controller as json; a test writes it out,
// attaches it to a figure and sets parameters between frames, because transitions are decided when
// a frame evaluates the animator. The default step of 0.125 s is exact in binary, so times and
// frame counts can be compared without drift. Conditions pushes into an explicit array because
// braces around a single json value can be taken as a copy of that value instead of a one-element
// list.
json Conditions(std::initializer_list<json> list) {
    json array = json::array();
    for (const json& c : list) array.push_back(c);
    return array;
}
json Cond(const std::string& parameter, const std::string& mode = "If", double threshold = 0) {
    return {{"parameter", parameter}, {"mode", mode}, {"threshold", threshold}};
}

// For the values in the table at most one transition out of Idle matches. Count 3 also satisfies
// NotEqual 0, for example, but Other needs Alt as well and so stays out. A new case should keep to
// one match, or more than one transition could be taken.
json ConditionController() {
    return {
        {"parameters",
         {{{"name", "Move"}, {"type", "Bool"}},
          {{"name", "Alt"}, {"type", "Bool"}},
          {{"name", "Count"}, {"type", "Int"}},
          {{"name", "Blend"}, {"type", "Float"}}}},
        {"states",
         {State("Idle", "Idle", 2), State("Run", "Run", 1), State("Three", "", 1), State("Big", "", 1),
          State("Negative", "", 1), State("High", "", 1), State("Other", "", 1)}},
        {"transitions",
         {{{"from", "Idle"}, {"to", "Run"}, {"conditions", Conditions({Cond("Move")})}, {"duration", 0}},
          {{"from", "Idle"}, {"to", "Three"}, {"conditions", Conditions({Cond("Count", "Equals", 3)})}},
          {{"from", "Idle"}, {"to", "Big"}, {"conditions", Conditions({Cond("Count", "Greater", 5)})}},
          {{"from", "Idle"}, {"to", "Negative"}, {"conditions", Conditions({Cond("Count", "Less", 0)})}},
          {{"from", "Idle"}, {"to", "High"}, {"conditions", Conditions({Cond("Blend", "Greater", 0.5)})}},
          {{"from", "Idle"},
           {"to", "Other"},
           {"conditions", Conditions({Cond("Alt"), Cond("Count", "NotEqual", 0)})}}}},
    };
}

struct ConditionCase {
    const char* label;
    // Runs between the first and second frame, so it changes the parameters of an animator already
    // in Idle.
    std::function<void(Animator&)> set;
    const char* expected;
};
void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.label; }

class ConditionTest : public AnimTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionTest, ParametersPickTheTransition) {
    Animator* a = MakeFigure(WriteController("Conditions", ConditionController()));
    Frames(1);
    ASSERT_EQ(a->currentStateName(), "Idle");
    GetParam().set(*a);
    Frames(1);
    EXPECT_EQ(a->currentStateName(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConditionTest,
    ::testing::Values(ConditionCase{"Nothing", [](Animator&) {}, "Idle"},
                      ConditionCase{"BoolTrue", [](Animator& a) { a.SetBool("Move", true); }, "Run"},
                      ConditionCase{"IntEquals", [](Animator& a) { a.SetInteger("Count", 3); }, "Three"},
                      ConditionCase{"IntGreater", [](Animator& a) { a.SetInteger("Count", 6); }, "Big"},
                      ConditionCase{"IntNotGreater", [](Animator& a) { a.SetInteger("Count", 5); }, "Idle"},
                      ConditionCase{"IntLess", [](Animator& a) { a.SetInteger("Count", -1); }, "Negative"},
                      ConditionCase{"FloatGreater", [](Animator& a) { a.SetFloat("Blend", 0.75f); }, "High"},
                      ConditionCase{"FloatNotGreater", [](Animator& a) { a.SetFloat("Blend", 0.5f); }, "Idle"},
                      ConditionCase{"AllMustHold",
                                    [](Animator& a) {
                                        // Count 0 fails NotEqual 0 and meets none of the other
                                        // Count conditions, so Alt alone must not lead to Other.
                                        a.SetBool("Alt", true);
                                        a.SetInteger("Count", 0);
                                    },
                                    "Idle"},
                      ConditionCase{"IntNotEqual",
                                    [](Animator& a) {
                                        a.SetBool("Alt", true);
                                        a.SetInteger("Count", 1);
                                    },
                                    "Other"}),
    [](const auto& info) { return std::string(info.param.label); });

// Jump is listed first while defaultState names Idle, so the tests that start in Idle also show
// that the named default wins over list order. The argument decides whether the Any transition may
// restart Lose while Lose is current.
json TriggerController(bool anyToSelf) {
    return {
        {"parameters",
         {{{"name", "Jump"}, {"type", "Trigger"}},
          {{"name", "Lose"}, {"type", "Trigger"}},
          {{"name", "Move"}, {"type", "Bool"}}}},
        {"defaultState", "Idle"},
        {"states",
         {State("Jump", "Jump", 0.5, false), State("Idle", "Idle", 2), State("Run", "Run", 1),
          State("Lose", "Lose", 1, false)}},
        {"transitions",
         {{{"from", "Any"},
           {"to", "Lose"},
           {"conditions", Conditions({Cond("Lose")})},
           {"canTransitionToSelf", anyToSelf}},
          {{"from", "Idle"}, {"to", "Run"}, {"conditions", Conditions({Cond("Move")})}},
          {{"from", "Idle"}, {"to", "Jump"}, {"conditions", Conditions({Cond("Jump")})}},
          {{"from", "Jump"}, {"to", "Idle"}, {"hasExitTime", true}, {"exitTime", 1}, {"duration", 0}}}},
    };
}

TEST_F(AnimTest, TriggerIsUsedUpByTheTransitionThatReadIt) {
    Animator* a = MakeFigure(WriteController("Trigger", TriggerController(false)));
    Frames(1);
    ASSERT_EQ(a->currentStateName(), "Idle");
    a->SetTrigger("Jump");
    EXPECT_TRUE(a->GetTrigger("Jump"));
    Frames(1);
    EXPECT_EQ(a->currentStateName(), "Jump");
    EXPECT_FALSE(a->GetTrigger("Jump"));
    // The frame that takes a transition leaves the new state at 0, so Jump reads 0.25, 0.5, 0.75
    // and 1 over these four frames, and the exit at 1 is taken on the last of them.
    Frames(4);  // 0.5 s: the jump plays through and returns
    EXPECT_EQ(a->currentStateName(), "Idle");
    Frames(8);
    EXPECT_EQ(a->currentStateName(), "Idle") << "a used trigger must not jump again";
}

TEST_F(AnimTest, ResetTriggerCancelsIt) {
    Animator* a = MakeFigure(WriteController("Reset", TriggerController(false)));
    Frames(1);
    a->SetTrigger("Jump");
    a->ResetTrigger("Jump");
    Frames(1);
    EXPECT_EQ(a->currentStateName(), "Idle");
}

struct AnyCase {
    bool canTransitionToSelf;
    // Entries into Lose over two triggers. A restart keeps the state name, so the name alone could
    // not show it.
    int expectedEnters;
};
void PrintTo(const AnyCase& c, std::ostream* os) { *os << (c.canTransitionToSelf ? "toSelf" : "notToSelf"); }

class AnyStateTest : public AnimTest, public ::testing::WithParamInterface<AnyCase> {};

TEST_P(AnyStateTest, AnyStateTransitionLeavesEveryStateAndRestartsItselfOnlyWhenAllowed) {
    Animator* a = MakeFigure(WriteController("Any", TriggerController(GetParam().canTransitionToSelf)));
    int loseEnters = 0;
    Subscription sub = a->onStateEnter.Subscribe([&](const std::string& s) { loseEnters += s == "Lose"; });
    a->SetBool("Move", true);
    Frames(2);
    ASSERT_EQ(a->currentStateName(), "Run");
    a->SetTrigger("Lose");
    Frames(1);
    EXPECT_EQ(a->currentStateName(), "Lose");
    Frames(2);
    a->SetTrigger("Lose");
    Frames(1);
    EXPECT_EQ(loseEnters, GetParam().expectedEnters);
    if (GetParam().canTransitionToSelf) {
        // A restart goes back to 0, and the frame that takes the transition adds no time.
        EXPECT_FLOAT_EQ(a->normalizedTime(), 0.f);
        EXPECT_FALSE(a->GetTrigger("Lose"));
    } else {
        // Lose was entered at 0 and has since run three frames of 0.125 without a restart.
        EXPECT_FLOAT_EQ(a->normalizedTime(), 0.375f);
        EXPECT_TRUE(a->GetTrigger("Lose")) << "a trigger no transition used stays set";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AnyStateTest, ::testing::Values(AnyCase{false, 1}, AnyCase{true, 2}));

struct ExitCase {
    const char* label;
    bool loop;
    double exitTime;
    int setBoolBeforeFrame;  // 0: the transition needs no bool
    int expectedFrame;       // first frame that ends in "B"
};
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.label; }

class ExitTimeTest : public AnimTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitTimeTest, ExitTimeTransitionFiresOnTheFrameTheTimeIsReached) {
    const ExitCase& c = GetParam();
    json transition = {{"from", "A"}, {"to", "B"}, {"hasExitTime", true}, {"exitTime", c.exitTime}};
    // Frames are numbered from 1 below, so a value of 0 never sets Go; without conditions the exit
    // time alone decides.
    if (c.setBoolBeforeFrame > 0) transition["conditions"] = Conditions({Cond("Go")});
    Animator* a = MakeFigure(WriteController(std::string("Exit") + c.label,
                                             {{"parameters", {{{"name", "Go"}, {"type", "Bool"}}}},
                                              {"states", {State("A", "Idle", 1, c.loop), State("B", "Run", 1)}},
                                              {"transitions", {transition}}}));
    int frame = 0;
    // The cap ends a run that never reaches B. It then stops at 40, which no case expects, so the
    // test fails instead of hanging.
    while (frame < 40 && a->currentStateName() != "B") {
        ++frame;
        if (frame == c.setBoolBeforeFrame) a->SetBool("Go", true);
        Frames(1);  // 0.125 of the one-second state per frame
    }
    EXPECT_EQ(frame, c.expectedFrame);
}

// The time after frame n is n times 0.125, so 0.75 falls on frame 6 and 1.5 on frame 12. A
// one-shot past its exit time can still leave, so the bool set before frame 9 takes effect on that
// frame. In the last case 0.5 is reached on frame 4, Go arrives for frame 5 at 0.625, and the next
// chance is 1.5 on frame 12.
INSTANTIATE_TEST_SUITE_P(Table, ExitTimeTest,
                         ::testing::Values(ExitCase{"OneShot", false, 0.75, 0, 6},
                                           ExitCase{"OneShotLateBool", false, 0.75, 9, 9},
                                           ExitCase{"LoopPastOne", true, 1.5, 0, 12},
                                           // A loop offers an exit below 1 once per loop.
                                           ExitCase{"LoopWaitsForNextLoop", true, 0.5, 5, 12}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(AnimTest, PlayJumpsToAStateAtTheNextEvaluation) {
    Animator* a = MakeFigure(WriteController("Play", TriggerController(false)));
    Frames(1);
    a->Play("Lose", 0.5f);
    // Play only leaves a request; the current state changes when the next frame evaluates the
    // animator.
    EXPECT_EQ(a->currentStateName(), "Idle");
    Frames(1);
    EXPECT_EQ(a->currentStateName(), "Lose");
    // The offset 0.5 plus one frame of 0.125: unlike a state entered by a transition, one entered
    // through Play already advances in its first frame.
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.625f);
}

}  // namespace
}  // namespace animtest
