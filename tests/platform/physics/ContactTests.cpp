// Trigger and collision hooks across fixed steps: order, fast movers, disabling, delivery to
// both sides, pair rules and layer filtering, and changes made from inside the hooks.
#include "PhysicsTestKit.h"

#include "platform/runtime/FrameLoop.h"

using namespace physics_test;

namespace {

// The braces choose vector's iterator-range constructor, since a pointer to const char* does not
// convert to std::string. The literals become strings, so the result compares by value with
// HookLog's lines.
std::vector<std::string> Lines(std::initializer_list<const char*> lines) { return {lines.begin(), lines.end()}; }

// "prefix" followed by a number, optionally zero-padded to three digits, then "suffix".
std::string Numbered(const char* prefix, int n, const char* suffix = "", bool pad = false) {
    char text[96];
    // With pad, step 44 and " R stay zone" give "044 R stay zone", the same "%03d " stamp
    // HookLog::Add writes. snprintf cuts the text at 95 characters to fit the buffer.
    std::snprintf(text, sizeof text, pad ? "%s%03d%s" : "%s%d%s", prefix, n, suffix);
    return text;
}

TEST_F(PhysicsTest, BoxWalkingThroughTriggerGetsEnterThenStaysThenOneExit) {
    GameObject* zone = Box("zone", {0, 0, 5}, Vec3::One, true, false);          // z 4.5 .. 5.5
    GameObject* runner = Box("runner", {0, 0, 0}, Vector3(0.5f), false, true);  // half 0.25
    Record(zone, "Z");
    Record(runner, "R");
    // 0.1 per step (5 units/s): touches from z = 4.3 (step 43) to z = 5.7 (step 57).
    for (int k = 1; k <= 60; ++k) {
        // The position is computed from k rather than added up, so float error does not build up
        // over the 60 steps.
        runner->transform().SetPosition({0, 0, 0.1f * static_cast<float>(k)});
        Step();
    }
    std::vector<std::string> expected = {"043 R enter zone", "043 Z enter runner"};
    for (int k = 44; k <= 57; ++k) {
        // R goes before Z within a step because the comparison below uses sorted lines; the real
        // order of the two sides depends on object ids.
        expected.push_back(Numbered("", k, " R stay zone", true));
        expected.push_back(Numbered("", k, " Z stay runner", true));
    }
    expected.push_back("058 R exit zone");
    expected.push_back("058 Z exit runner");
    EXPECT_EQ(log.Sorted(), expected);
    EXPECT_EQ(physics.contactCount(), 0u);
}

// One gate crossing. The direction need not have unit length, as the test normalizes it, and
// solidGate decides whether collision or trigger hooks are counted.
struct FastCase {
    const char* name;
    float speed;       // units per second
    float runnerSize;  // cube edge
    float gateThickness;
    bool solidGate;
    Vector3 direction;
};
void PrintTo(const FastCase& c, std::ostream* os) { *os << c.name; }

// PhysicsTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class FastMoverTest : public PhysicsTest, public ::testing::WithParamInterface<FastCase> {};

TEST_P(FastMoverTest, DoesNotTunnelThroughThinGate) {
    const FastCase& c = GetParam();
    Box("gate", {0, 0, 5}, {3.f, 2.f, c.gateThickness}, !c.solidGate, false);
    GameObject* runner = Box("runner", {0, 0, 0}, Vector3(c.runnerSize), false, true);
    Record(runner, "R");
    // Distance covered in one fixed step: 20 units/s over 0.02 s is 0.4 units, and 60 units/s is
    // 1.2 units.
    const Vector3 step = glm::normalize(c.direction) * c.speed * Time::fixedDeltaTime();
    for (int k = 1; k <= 100; ++k) {
        runner->transform().SetPosition(step * static_cast<float>(k));
        Step();
    }
    // Makes sure the runner really got past the gate at z = 5; otherwise the counts below would
    // say nothing about tunnelling.
    ASSERT_GT(runner->transform().position().z, 6.f);
    int enters = 0, exits = 0, collides = 0;
    for (const std::string& line : log.lines) {
        // The comparison adds 0 or 1. The spaces around the word keep it from matching part of an
        // object name or label.
        enters += line.find(" enter ") != std::string::npos;
        exits += line.find(" exit ") != std::string::npos;
        collides += line.find(" collide ") != std::string::npos;
    }
    // Recorder overrides OnCollisionEnter but no collision exit hook, so a solid gate can be
    // checked only by its single "collide" line.
    if (c.solidGate) {
        EXPECT_EQ(collides, 1) << ::testing::PrintToString(log.lines);
    } else {
        EXPECT_EQ(enters, 1) << ::testing::PrintToString(log.lines);
        EXPECT_EQ(exits, 1) << ::testing::PrintToString(log.lines);
    }
}

// SmallRunner20 stands at z 4.8 after step 12 and 5.2 after step 13. With half size 0.025 it
// overlaps the gate (4.95 .. 5.05) at neither, so only a sweep between the two poses finds it.
// Runner60 likewise jumps from 4.8 to 6.0. Runner20 is large enough to overlap at step 12 (4.55 ..
// 5.05) and checks that an ordinary hit is still reported once.
INSTANTIATE_TEST_SUITE_P(Gates, FastMoverTest,
                         ::testing::Values(FastCase{"Runner20", 20.f, 0.5f, 0.1f, false, {0, 0, 1}},
                                           FastCase{"SmallRunner20", 20.f, 0.05f, 0.1f, false, {0, 0, 1}},
                                           FastCase{"Diagonal20", 20.f, 0.1f, 0.1f, false, {0.15f, 0, 1}},
                                           FastCase{"Runner60", 60.f, 0.2f, 0.02f, false, {0, 0, 1}},
                                           FastCase{"SolidGate20", 20.f, 0.05f, 0.1f, true, {0, 0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Counterpart of the fast movers: a move of 1.2 units in one step must be swept, while one of 10
// units counts as a teleport and must not touch what lies between. Both end poses are clear of the
// gate, so any line in the log would come from a sweep.
TEST_F(PhysicsTest, JumpLongerThanSweepLimitIsNotSwept) {
    Box("gate", {0, 0, 5}, {3.f, 2.f, 0.1f}, true, false);
    GameObject* runner = Box("runner", {0, 0, 0}, Vector3(0.5f), false, true);
    Record(runner, "R");
    Step();
    runner->transform().SetPosition({0, 0, 10});  // respawn-like move of 10 units
    Step();
    // A further step without movement shows that no hook arrives late.
    Step();
    EXPECT_TRUE(log.lines.empty()) << ::testing::PrintToString(log.lines);
}

// Two ways to take a touching collider out of play. They differ in who hears the exit, so the
// expected log is part of the case; it is compared with sorted lines.
struct AwayCase {
    const char* name;
    bool deactivateObject;  // else disable the collider component
    std::vector<std::string> expected;
};
void PrintTo(const AwayCase& c, std::ostream* os) { *os << c.name; }

class GoingAwayTest : public PhysicsTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(GoingAwayTest, ColliderTurnedOffInsideRaisesExitOnce) {
    GameObject* zone = Box("zone", {0, 0, 0}, Vec3::One, true, false);
    GameObject* runner = Box("runner", {0, 0, 0}, Vector3(0.5f), false, true);
    Record(zone, "Z");
    Record(runner, "R");
    // Establishes the contact at step 1; without it there would be nothing to exit from.
    Step();
    if (GetParam().deactivateObject) {
        zone->SetActive(false);
    } else {
        zone->GetComponent<BoxCollider>()->SetEnabled(false);
    }
    Step();
    // If the exit were raised again, a line stamped 003 would show up here.
    Step();
    EXPECT_EQ(log.Sorted(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Off, GoingAwayTest,
    ::testing::Values(
        // The zone's object stays active, so its recorder hears the exit too.
        AwayCase{"DisabledCollider", false,
                 Lines({"001 R enter zone", "001 Z enter runner", "002 R exit zone", "002 Z exit runner"})},
        // An inactive object's components hear nothing.
        AwayCase{"DeactivatedObject", true, Lines({"001 R enter zone", "001 Z enter runner", "002 R exit zone"})}),
    [](const auto& info) { return std::string(info.param.name); });

// Disabling must make the system forget the contact, so that the return counts as a new enter and
// not as a stay. Only the zone has a recorder, which gives one line per step and makes sorting
// unnecessary.
TEST_F(PhysicsTest, ReenabledColliderEntersAgain) {
    GameObject* zone = Box("zone", {0, 0, 0}, Vec3::One, true, false);
    Box("runner", {0, 0, 0}, Vector3(0.5f), false, true);
    Record(zone, "Z");
    auto* collider = zone->GetComponent<BoxCollider>();
    Step();
    collider->SetEnabled(false);
    Step();
    collider->SetEnabled(true);
    Step();
    EXPECT_EQ(log.lines, Lines({"001 Z enter runner", "002 Z exit runner", "003 Z enter runner"}));
}

TEST_F(PhysicsTest, HooksReachEveryEnabledComponentOnBothSidesAndTheBodyObject) {
    // Runner: body on the root, collider on a child; gate: trigger with two recorders.
    GameObject* root = world.CreateGameObject("runnerRoot");
    root->AddComponent<Rigidbody>();
    // The body flag is false here: the collider's object has no Rigidbody of its own and relies on
    // the one on its parent.
    GameObject* body = Box("runnerBody", {0, 0, 0}, Vector3(0.5f), false, false, &root->transform());
    GameObject* gate = Box("gate", {0, 0, 0}, Vec3::One, true, false);
    Record(root, "root");
    Record(body, "body");
    Record(gate, "gate1");
    // Switched off before the first step, so the expected lines hold no "gate2".
    Record(gate, "gate2")->SetEnabled(false);
    Record(gate, "gate3");
    Step();
    // Checked first because the "root" line depends on it: root has no collider and hears the hook
    // only as the object of the attached body. The gate's recorders name "runnerBody", the object
    // that holds the collider, not the root.
    ASSERT_EQ(body->GetComponent<BoxCollider>()->attachedBody(), root->GetComponent<Rigidbody>());
    EXPECT_EQ(log.Sorted(), Lines({"001 body enter gate", "001 gate1 enter runnerBody", "001 gate3 enter runnerBody",
                                   "001 root enter gate"}));
}

// The wall's near face is at z 0.5 and the runner's front is 0.5 ahead of its centre. At -0.1 the
// front is at 0.4, and at 0.1 it is at 0.6.
TEST_F(PhysicsTest, CollisionEnterOnceWithNormalTowardsReceiver) {
    GameObject* wall = Box("wall", {0, 0, 1}, {4, 4, 1}, false, false);
    GameObject* runner = Box("runner", {0, 0, 0}, Vec3::One, false, true);
    Recorder* onWall = Record(wall, "W");
    Recorder* onRunner = Record(runner, "R");
    runner->transform().SetPosition({0, 0, -0.1f});  // 0.1 short of the wall
    Step();
    runner->transform().SetPosition({0, 0, 0.1f});  // overlaps by 0.1
    Step();
    // The boxes still overlap here, yet the log must not gain a second "collide" line.
    Step();
    EXPECT_EQ(log.Sorted(), Lines({"002 R collide wall", "002 W collide runner"}));
    // The runner lies on the -z side of the wall, so the normal it receives points to -z; the wall
    // gets the opposite one.
    EXPECT_NEAR(onRunner->lastCollision.normal.z, -1.f, 1e-5f);
    EXPECT_NEAR(onWall->lastCollision.normal.z, 1.f, 1e-5f);
    // Separation is negative while the boxes overlap, its size being the depth.
    EXPECT_NEAR(onRunner->lastCollision.separation, -0.1f, 1e-5f);
    // The collision describes the other side: the runner is given the wall's object, the wall the
    // runner's body.
    EXPECT_EQ(onRunner->lastCollision.gameObject, wall);
    EXPECT_EQ(onWall->lastCollision.rigidbody, runner->GetComponent<Rigidbody>());
    // Runner moved 0.2 in 0.02 s: 10 units/s relative to the wall.
    EXPECT_NEAR(onRunner->lastCollision.relativeVelocity.z, 10.f, 1e-3f);
    // The sign follows the receiver's own velocity minus the other's: 10 - 0 for the runner, 0 -
    // 10 for the wall.
    EXPECT_NEAR(onWall->lastCollision.relativeVelocity.z, -10.f, 1e-3f);
}

// A pair of overlapping boxes and whether it may form a contact. Both boxes are triggers, so an
// allowed contact shows up as an "enter" line.
struct PairCase {
    const char* name;
    bool bodyA, bodyB;
    bool sameObjectTree;  // B is a child of A
    int layerA, layerB;
    bool ignoreLayers;
    bool expectContact;
};
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class PairRuleTest : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairRuleTest, DecidesWhetherTwoOverlappingCollidersTouch) {
    const PairCase& c = GetParam();
    GameObject* a = Box("a", {0, 0, 0}, Vec3::One, true, c.bodyA);
    GameObject* b = Box("b", {0.2f, 0, 0}, Vec3::One, true, c.bodyB, c.sameObjectTree ? &a->transform() : nullptr);
    a->SetLayer(c.layerA);
    b->SetLayer(c.layerB);
    // The layer rules are reached through static calls and outlive the fixture's members, which is
    // why SetUp installs fresh settings before each test.
    if (c.ignoreLayers) Physics::IgnoreLayerCollision(c.layerA, c.layerB);
    Record(a, "A");
    Step();
    EXPECT_EQ(!log.lines.empty(), c.expectContact) << ::testing::PrintToString(log.lines);
    // A contact is counted once per pair, not once per side.
    EXPECT_EQ(physics.contactCount(), c.expectContact ? 1u : 0u);
}

// A pair needs at least one body, and its colliders must not share the same one. In SameBody the
// child has none of its own and belongs to A's, so no contact forms; giving the child its own body
// allows it. The rows with layers 8 and 11 pass the ignored pair in both orders.
INSTANTIATE_TEST_SUITE_P(
    Rules, PairRuleTest,
    ::testing::Values(PairCase{"BodyAndStatic", true, false, false, 0, 0, false, true},
                      PairCase{"TwoBodies", true, true, false, 0, 0, false, true},
                      PairCase{"TwoStatics", false, false, false, 0, 0, false, false},
                      PairCase{"SameBody", true, false, true, 0, 0, false, false},
                      PairCase{"OwnBodyUnderAnotherBody", true, true, true, 0, 0, false, true},
                      PairCase{"OtherLayersCollideByDefault", true, false, false, 8, 11, false, true},
                      PairCase{"IgnoredLayerPair", true, false, false, 8, 11, true, false},
                      PairCase{"IgnoredPairIsSymmetric", true, false, false, 11, 8, true, false},
                      PairCase{"IgnoringOneLayerWithItself", true, false, false, 8, 8, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, LayerPairIgnoredWhileTouchingRaisesExit) {
    GameObject* a = Box("a", {0, 0, 0}, Vec3::One, true, true);
    GameObject* b = Box("b", {0, 0, 0}, Vec3::One, false, false);
    a->SetLayer(8);
    b->SetLayer(10);
    Record(a, "A");
    Step();
    // Nothing moves between the steps, so only the rule change can end the contact. It must apply
    // to existing contacts, not just to new pairs.
    Physics::IgnoreLayerCollision(8, 10);
    Step();
    EXPECT_EQ(log.lines, Lines({"001 A enter b", "002 A exit b"}));
}

// Index of the first line containing `text`, or the line count.
size_t FirstLine(const std::vector<std::string>& lines, const std::string& text) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(text) != std::string::npos) return i;
    }
    // The line count means "not found", which callers detect by comparing with size().
    return lines.size();
}

TEST_F(PhysicsTest, DestroyingOthersFromInsideHooksIsSafeAndSilencesThem) {
    GameObject* runner = Box("runner", {0, 0, 0}, Vec3::One, false, true);
    Recorder* onRunner = Record(runner, "R");
    for (int i = 0; i < 3; ++i) {
        // Centres at x 0, 0.1 and 0.2 with half size 0.15 all lie within the runner's half size of
        // 0.5, so the three contacts begin in the same step and later hooks run after earlier
        // coins were destroyed.
        GameObject* coin = Box(Numbered("coin", i), {0.1f * static_cast<float>(i), 0, 0}, Vector3(0.3f), true, false);
        Record(coin, Numbered("C", i));
    }
    // The runner collects (destroys) each coin it meets.
    onRunner->onEnter = [&](Collider& other) { Destroy(&other.gameObject()); };
    Step();
    for (int i = 0; i < 3; ++i) {
        const std::string coin = Numbered("coin", i);
        const size_t collected = FirstLine(log.lines, Numbered("R enter coin", i));
        ASSERT_LT(collected, log.lines.size()) << coin;
        // A coin may hear its enter before the runner's turn, never after it was destroyed.
        for (size_t k = collected; k < log.lines.size(); ++k) {
            // The spaces around the label match the receiver's field, as in "001 C0 enter runner",
            // and not "coin0", which the runner's own lines contain.
            EXPECT_EQ(log.lines[k].find(Numbered(" C", i, " ")), std::string::npos) << log.lines[k];
        }
    }
    // Frees the destroyed coins before the next steps, which must then raise neither exits nor
    // stays for them on the runner.
    world.FlushDestroyed();
    log.lines.clear();
    Step();
    Step();
    EXPECT_TRUE(log.lines.empty()) << ::testing::PrintToString(log.lines);
    EXPECT_EQ(physics.contactCount(), 0u);
}

TEST_F(PhysicsTest, DestroyingItselfFromInsideHookStopsItsHooks) {
    GameObject* runner = Box("runner", {0, 0, 0}, Vec3::One, false, true);
    Recorder* onRunner = Record(runner, "R");
    // A second recorder on the same object, added after R, so R has already logged the first coin
    // when this one destroys their owner.
    Record(runner, "R2")->onEnter = [&](Collider&) { Destroy(runner); };
    for (int i = 0; i < 3; ++i) {
        Box(Numbered("coin", i), {0.1f * static_cast<float>(i), 0, 0}, Vector3(0.3f), true, false);
    }
    int enters = 0;
    onRunner->onEnter = [&](Collider&) { ++enters; };
    Step();
    // R hears the first coin, R2 too and destroys the runner; nothing after that.
    EXPECT_EQ(enters, 1);
    // One line from R and one from R2, although three coins overlap the runner.
    ASSERT_EQ(log.lines.size(), 2u) << ::testing::PrintToString(log.lines);
    world.FlushDestroyed();
    Step();
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(PhysicsTest, HooksMayDisableAndMoveCollidersSafely) {
    GameObject* runner = Box("runner", {0, 0, 0}, Vec3::One, false, true);
    GameObject* a = Box("a", {0, 0, 0}, Vector3(0.5f), true, false);
    GameObject* b = Box("b", {0.2f, 0, 0}, Vector3(0.5f), true, false);
    Recorder* onRunner = Record(runner, "R");
    // The handler changes colliders while enters are still being delivered. If a is met first, b
    // is disabled before its own enter is raised, yet that enter must still arrive. After both
    // calls the two zones are disabled and moved to x = 50.
    onRunner->onEnter = [&](Collider& other) {
        // Each zone met switches the other one off and is moved far away.
        GameObject* rest = &other.gameObject() == a ? b : a;
        rest->GetComponent<BoxCollider>()->SetEnabled(false);
        other.transform().SetPosition({50, 0, 0});
    };
    Step();
    Step();
    // Both enters were found before any hook ran; each zone leaves at the next step.
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.rfind("001 R enter", 0) == 0; }),
              2);
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.rfind("002 R exit", 0) == 0; }),
              2);
}

// Moves its object forward in FixedUpdate, like the runner's movement.
class ForwardMover : public Component {
public:
    // At 0.4 units per 0.02 s step, the runner's front (half size 0.25) reaches the obstacle's
    // near face at 4.95 on step 12, when its centre is at 4.8.
    float speed = 20.f;
    void FixedUpdate() override { transform().Translate({0, 0, speed * Time::deltaTime()}, true); }
};

TEST_F(PhysicsTest, FrameLoopRunnerKilledByObstacleTriggerIsFreedWithoutExit) {
    FrameLoop loop(world);
    // The loop drives the physics here instead of Step(), so log.step stays 0 and the lines are
    // stamped "000". The checks below therefore search for text and ignore step numbers.
    loop.AddSystem(&physics);
    GameObject* obstacle = Box("obstacle", {0, 0, 5}, {3, 2, 0.1f}, true, false);
    GameObject* runner = Box("runner", {0, 0, 0}, Vector3(0.5f), false, true);
    runner->AddComponent<ForwardMover>();
    Record(runner, "R");
    Record(obstacle, "O")->onEnter = [](Collider& other) { Destroy(&other.gameObject()); };
    // Lets the test see whether the object is gone without using a raw pointer that may dangle.
    const Ref<GameObject> runnerRef = runner;
    // Sixty frames make one second, while the hit comes after about a quarter of it. The remaining
    // frames give the loop time to free the runner and would reveal a late exit or second enter.
    for (int frame = 0; frame < 60; ++frame) loop.RunFrame(1.0 / 60.0);
    // The test does not call FlushDestroyed itself, so this also checks that the loop frees
    // destroyed objects.
    EXPECT_FALSE(runnerRef);
    int enters = 0;
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line.find("exit"), std::string::npos) << line;
        // Counted on the obstacle's side: the runner may be destroyed before its own recorder gets
        // a turn, so its enter line is not certain.
        enters += line.find("O enter runner") != std::string::npos;
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(physics.contactCount(), 0u);
}

}  // namespace
