// Animator controller assets: the shipped controllers load clean and drive a figure as the game
// expects; faulty data is reported as `file: field: what was expected`.
#include "AnimTestSupport.h"
#include "platform/anim/AnimModule.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/object/ComponentRegistry.h"

namespace animtest {
namespace {

// Loads the shipped controllers by path, plays one of them through its parameters, and compiles
// small faulty documents to check the wording of the reports. A faulty document starts from
// Base(), and WithTransition or WithState appends one entry to it, so a row carries a single
// problem and a single error is expected. The rows reach one parameterised test as BadCase values.
// The shipped assets are looked up below the root given to Resources::SetRoot, so that call comes
// before a path is used.
TEST_F(AnimTest, ShippedControllersLoadCleanAndAreRegistered) {
    RegisterAnimComponents();
    RegisterAnimAssetKinds();
    EXPECT_TRUE(ComponentRegistry::Has("Animator"));
    Resources::SetRoot(STYLESPRINT_ASSETS);
    for (const char* path : {"Animators/Runner", "Animators/Partner", "Animators/Screen"}) {
        EXPECT_EQ(AssetCatalog::KindOf(path), AnimatorController::kAssetKind);
        // Comparing with an empty list, instead of checking the size, makes a failure print the
        // messages themselves.
        EXPECT_EQ(Resources::Validate<AnimatorController>(path), std::vector<std::string>{}) << path;
    }
}

TEST_F(AnimTest, RunnerControllerFollowsTheGamesParameters) {
    Resources::SetRoot(STYLESPRINT_ASSETS);
    Animator* a = MakeFigure("Animators/Runner");
    Frames(1);
    EXPECT_EQ(a->currentStateName(), "Idle");
    // Parameters are set between frames and the state is read only after a frame has run, since
    // the transition is taken while the animator advances.
    a->SetBool("Move", true);
    Frames(1);
    EXPECT_EQ(a->currentStateName(), "Run");
    // Move is still true here, so the index alone has to lead from Run to Swim.
    a->SetInteger("MoveIndex", 5);
    Frames(1);
    EXPECT_EQ(a->currentStateName(), "Swim");
    a->SetInteger("MoveIndex", 0);
    // The index is set before the frame that handles the trigger. It counts from zero while the
    // state names count from one, so 2 gives WinDance3.
    a->SetInteger("WinDanceIndex", 2);
    a->SetTrigger("Win");
    Frames(1);
    EXPECT_EQ(a->currentStateName(), "WinDance3");
}

struct BadCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* label;
    json data;
    // Looked for as a substring, so it leaves out the file prefix, which is checked separately.
    const char* expected;
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.label; }

class BadControllerTest : public ::testing::TestWithParam<BadCase> {};

// Has two states and no transitions, which fixes the indices in the expected texts: an added state
// is states[2], an added transition is transitions[0].
json Base() {
    return {{"parameters", {{{"name", "Go"}, {"type", "Trigger"}}}},
            {"states", {State("A", "Idle", 1), State("B", "Run", 1)}},
            {"transitions", json::array()}};
}
json WithTransition(json t) {
    json d = Base();
    d["transitions"].push_back(std::move(t));
    return d;
}
json WithState(json s) {
    json d = Base();
    d["states"].push_back(std::move(s));
    return d;
}

TEST_P(BadControllerTest, ProblemNamesFileFieldAndExpectation) {
    std::vector<std::string> errors;
    auto c = AnimatorController::Compile(GetParam().data, "Animators/Bad.json", errors);
    // Faulty data must still give a controller; the problems are told only through the list.
    ASSERT_TRUE(c);
    // Stops the test here on a wrong count, because errors[0] below would be out of bounds on an
    // empty list.
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find(GetParam().expected), std::string::npos) << errors[0];
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check.
    EXPECT_EQ(errors[0].rfind("Animators/Bad.json: ", 0), 0u) << errors[0];
}

// UnknownType brings its own document, because its fault lies in the parameter that Base() already
// declares.
INSTANTIATE_TEST_SUITE_P(
    Table, BadControllerTest,
    ::testing::Values(
        BadCase{"UnknownTarget",
                WithTransition({{"from", "A"}, {"to", "Nowhere"}, {"conditions", {{{"parameter", "Go"}}}}}),
                "transitions[0].to: no state \"Nowhere\""},
        BadCase{"UnknownParameter",
                WithTransition({{"from", "A"}, {"to", "B"}, {"conditions", {{{"parameter", "Run"}}}}}),
                "transitions[0].conditions[0].parameter: no parameter \"Run\""},
        BadCase{"ModeDoesNotFit",
                WithTransition(
                    {{"from", "Any"}, {"to", "B"}, {"conditions", {{{"parameter", "Go"}, {"mode", "Greater"}}}}}),
                "transitions[0].conditions[0].mode: does not fit parameter \"Go\": a Trigger takes only If"},
        BadCase{"NeverWaits", WithTransition({{"from", "A"}, {"to", "B"}}), "transitions[0]: expected conditions"},
        BadCase{"UnknownMotion", WithState(State("C", "Moonwalk", 1)), "states[2].motion: unknown motion \"Moonwalk\""},
        BadCase{"MissingClipFile", WithState(State("C", "Models/Nowhere.glb#Run", 1)),
                "states[2].motion: no such model \"Models/Nowhere.glb\""},
        BadCase{"ZeroLength", WithState(State("C", "Run", 0)), "states[2].length: expected a length in seconds"},
        BadCase{"ReservedName", WithState(State("Any", "Run", 1)), "states[2].name: expected a state name"},
        BadCase{"EventOutOfRange", WithState({{"name", "C"}, {"events", {{{"time", 1.5}, {"function", "FootStep"}}}}}),
                "states[2].events[0].time: expected a normalized time from 0 to 1"},
        BadCase{"UnknownType",
                {{"parameters", {{{"name", "Go"}, {"type", "Vector"}}}}, {"states", {State("A", "Idle", 1)}}},
                "parameters[0].type: unknown value \"Vector\""}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace animtest
