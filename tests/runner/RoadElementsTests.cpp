// The road's passive elements: obstacles and coins that leave the road, a coin flying to a
// runner, the finish standing at the end of the road, the fairy clearing only wrong gates, the
// zombie's chase, the decorative movers, and what the road templates carry for the runner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appearance/ICustomizer.h"
#include "core/components/CollisionNotifier.h"
#include "core/data/GameEnums.h"
#include "core/events/EventBus.h"
#include "core/fx/FXService.h"
#include "core/services/AllServices.h"
#include "flow/GameModule.h"
#include "platform/EngineModule.h"
#include "platform/anim/Animator.h"
#include "platform/assets/Resources.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Time.h"
#include "platform/spline/Spline.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSystem.h"
#include "runner/road/FairyHelper.h"
#include "runner/road/Finish.h"
#include "runner/road/Money.h"
#include "runner/road/Movers.h"
#include "runner/road/Obstacle.h"
#include "runner/road/RoadElementsModule.h"
#include "runner/road/Zombie.h"
#include "support/FakeEffects.h"

namespace game {
namespace {

using namespace engine;

// Each simulated frame advances by this fixed sixtieth of a second, so the tests can turn a
// duration into a whole number of frames and check the state right at its edge.
constexpr double kFrame = 1.0 / 60.0;
constexpr float kEps = 1e-3f;

// Compares axis by axis with non-fatal checks, so one call can report several wrong components,
// each labelled with `what`. The tolerance is absolute, a thousandth of a unit, whatever the size
// of the coordinates.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kEps) << what;
    EXPECT_NEAR(actual.y, expected.y, kEps) << what;
    EXPECT_NEAR(actual.z, expected.z, kEps) << what;
}

// A gate as the fairy sees it: right or wrong for the level, and whether it was removed.
class FakeGate final : public Component, public ICustomizer {
public:
    // A gate starts out wrong for the level; tests that need a right one set the flag themselves.
    bool right = false;
    // A count instead of a flag, so that an item cleared twice shows up as 2.
    int destroyed = 0;
    ActionType Action() const override { return ActionType{}; }
    void SetAction(ActionType) override {}
    bool Right() const override { return right; }
    void SetRight(bool r) override { right = r; }
    bool ImmediatelyCustomize() const override { return false; }
    bool TriggerBlick() const override { return false; }
    FxEnum CollectFX() const override { return FxEnum::None; }
    Vector3 FXPoint() const override { return {}; }
    void Select(Transform*) override {}
    // Records the call and switches the object off without removing it from the world, so a test
    // can still read `destroyed` through its pointer afterwards.
    void Destroy() override {
        ++destroyed;
        gameObject().SetActive(false);
    }
};

// Builds a small world with a frame loop, a tween system and a recording effects service. The
// clock, the main tween manager, the resource root and the service container are reached through
// static calls and outlive a single test, so they are reset on the way in and again on the way
// out.
class RoadElementsTest : public ::testing::Test {
protected:
    RoadElementsTest() {
        Time::Reset();
        TweenManager::Main().Reset();
        Resources::SetRoot(STYLESPRINT_ASSETS);
        // Registration happens before any test body runs, because templates name their components
        // by a type string, such as "Money", which has to be known by the time a template is
        // instantiated.
        RegisterEngineModule();
        RegisterGameModule();
        RegisterRoadElements();
        // The container is emptied before the fake goes in, so a service left by an earlier test
        // cannot answer in its place.
        AllServices::Container().Clear();
        fx = std::make_shared<fakes::FakeEffects>();
        fx->realForeign = false;
        // The container and the fixture share this one object: the road elements spawn effects
        // through the interface, and the tests read the recorded spawns through `fx`.
        AllServices::Container().RegisterSingle<IFXService>(fx);
        // Ties tweens to the loop, so coin flights, movers and rotators advance as Frames() runs.
        loop.AddSystem(&tweens);
    }
    // A destructor's body runs before the members are destroyed, so the tweens are dropped while
    // the world and the objects they move still exist.
    ~RoadElementsTest() override {
        TweenManager::Main().Reset();
        AllServices::Container().Clear();
        Resources::SetRoot("");
        Time::Reset();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame(kFrame);
    }
    // Adds a half before truncating, which rounds to the nearest frame. Without it, a quotient
    // that lands a hair under a whole number, say 29.999 for half a second, would lose a frame and
    // the checks at the end of a leg would come too early. Meant for durations of zero or more.
    static int FramesFor(double seconds) { return static_cast<int>(seconds / kFrame + 0.5); }

    // Declared ahead of the loop, which is constructed with a reference to it; members are built
    // in order of declaration.
    World world;
    FrameLoop loop{world};
    TweenSystem tweens;
    std::shared_ptr<fakes::FakeEffects> fx;
};

// --- obstacles and money ---

TEST_F(RoadElementsTest, KilledObstacleAndCollectedMoneyLeaveTheRoad) {
    auto* obstacle = world.CreateGameObject("Bomb")->AddComponent<Obstacle>();
    auto* money = world.CreateGameObject("Coin")->AddComponent<Money>();
    Frames(1);
    obstacle->OnKill();
    money->Collect();
    // Both elements are switched off, not removed, so their pointers can still be read here.
    EXPECT_FALSE(obstacle->gameObject().activeSelf());
    EXPECT_FALSE(money->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(money->value, 10.f);
}

TEST_F(RoadElementsTest, AttractedMoneyFliesToItsAttractorAndStaysThereDetached) {
    GameObject* runner = world.CreateGameObject("Runner");
    runner->transform().SetPosition({1.f, 0.f, 20.f});
    auto* money = world.CreateGameObject("Coin")->AddComponent<Money>();
    money->transform().SetPosition({-1.f, 0.f, 15.f});
    Frames(1);

    money->AttractTo(&runner->transform());
    // The coin becomes the runner's child at once, yet its world place changes only by the lift.
    // With the runner at (1, 0, 20), a coin at (-1, 1, 15) has the local position (-2, 1, -5), so
    // reparenting has to convert the coordinates.
    EXPECT_EQ(money->transform().parent(), &runner->transform());
    ExpectNear(money->transform().position(), {-1.f, 1.f, 15.f}, "lifted by 1 in place");

    // Stops one frame short of the flight time and then runs the last frame separately, which pins
    // down the moment at which the coin lets go of the runner.
    Frames(FramesFor(Money::AttractTime) - 1);
    EXPECT_EQ(money->transform().parent(), &runner->transform()) << "still flying";
    Frames(1);
    EXPECT_EQ(money->transform().parent(), nullptr);
    ExpectNear(money->transform().position(), {1.f, 2.f, 20.f}, "arrived 2 above the runner");

    // The runner moves on: the coin no longer follows.
    runner->transform().SetPosition({1.f, 0.f, 30.f});
    ExpectNear(money->transform().position(), {1.f, 2.f, 20.f}, "left in the world");
}

// --- finish ---

struct FinishCase {
    // Doubles as the label of a failed check, so the output tells which road shape broke.
    const char* name;
    SplinePoint last;
    Vector3 expectedPosition;
    Vector3 expectedForward;
};

TEST_F(RoadElementsTest, FinishStandsAtTheRoadsEndFacingTheWayItLeaves) {
    // The finish stands 3 beyond the last point, along the direction in which the road leaves it.
    // The handles are absolute positions: in the second case the point (4, 0, 50) has its outgoing
    // handle at (8, 0, 50), so the way out is +x and the finish lands at (7, 0, 50). With no
    // handles on the last point, the direction comes from the road itself, here +z.
    const FinishCase cases[] = {
        {"straight out handle", SplinePoint({0, 0, 50}, {0, 0, 45}, {0, 0, 55}), {0, 0, 53}, {0, 0, 1}},
        {"road turning to +x", SplinePoint({4, 0, 50}, {0, 0, 50}, {8, 0, 50}), {7, 0, 50}, {1, 0, 0}},
        {"no handles: the road's direction", SplinePoint({0, 0, 50}), {0, 0, 53}, {0, 0, 1}},
    };
    for (const FinishCase& c : cases) {
        auto* spline = world.CreateGameObject("Road")->AddComponent<Spline>();
        spline->SetType(SplineType::Bezier);
        spline->SetPoints({SplinePoint({0, 0, 0}, {0, 0, -5}, {0, 0, 5}), c.last});
        auto* finish = world.CreateGameObject("Finish")->AddComponent<Finish>();
        finish->offsetFromRoad = {7.f, 9.f, 3.f};  // only z counts
        finish->Initialize(spline);
        ExpectNear(finish->transform().position(), c.expectedPosition, c.name);
        ExpectNear(finish->transform().forward(), c.expectedForward, c.name);
        ExpectNear(finish->transform().up(), {0, 1, 0}, c.name);

        // The shift runs along the world's z and not along the finish's own forward: the finish
        // that faces +x goes from (7, 0, 50) to (7, 0, 60).
        finish->Shift(10.f);
        ExpectNear(finish->transform().position(), c.expectedPosition + Vector3(0, 0, 10), c.name);
    }
}

TEST_F(RoadElementsTest, WinConfettiIsKeptAboveTheDialogPoint) {
    auto* finish = world.CreateGameObject("Finish")->AddComponent<Finish>();
    GameObject* dialog = world.CreateGameObject("DialogPoint", &finish->transform());
    dialog->transform().SetLocalPosition({0.f, 1.f, 3.f});
    finish->dialogPoint = &dialog->transform();
    // The finish sits at the origin, so the dialog point is at (0, 1, 3) in the world and the
    // confetti is expected 5 above it, at (0, 6, 3).
    finish->PlayWinFX();
    // Fatal on a mismatch, because the next lines index into the list.
    ASSERT_EQ(fx->spawns.size(), 1u);
    EXPECT_EQ(fx->spawns[0].fx, FxEnum::FinishConfetti);
    EXPECT_TRUE(fx->spawns[0].kept);
    ExpectNear(fx->spawns[0].position, {0.f, 6.f, 3.f}, "confetti");
}

// --- fairy ---

class FairyTest : public RoadElementsTest {
protected:
    FairyTest() {
        player = world.CreateGameObject("Player");
        GameObject* go = world.CreateGameObject("Fairy", &player->transform());
        go->transform().SetLocalPosition({1.f, 2.f, 0.f});
        notifier = go->AddComponent<CollisionNotifier>();
        fairy = go->AddComponent<FairyHelper>();
        fairy->notifier = notifier;
        fairy->moneyPrefab.path = "Templates/Road/Money";
        fairy->Initialize(&player->transform());
        Frames(1);
    }
    // A gate at `z` whose trigger is its own (tag Customizer) or a child's (tag Obstacle).
    FakeGate* Gate(float z, bool right, bool colliderOnChild) {
        GameObject* go = world.CreateGameObject(right ? "RightGate" : "WrongGate");
        go->transform().SetPosition({0.f, 0.f, z});
        auto* gate = go->AddComponent<FakeGate>();
        gate->right = right;
        GameObject* holder = go;
        // With the collider on a child, the gate component stays on the parent, so the fairy has
        // to get from the touched collider up to the gate.
        if (colliderOnChild) holder = world.CreateGameObject("Hit", &go->transform());
        holder->SetTag(colliderOnChild ? TagsAndLayers::ObstacleTag : TagsAndLayers::CustomizerTag);
        auto* box = holder->AddComponent<BoxCollider>();
        box->isTrigger = true;
        // Colliders are stored in the order the gates are created, so the first Gate() call is
        // Reach(0), the second Reach(1) and so on.
        colliders.push_back(box);
        return gate;
    }
    // Raises the trigger event directly, without any physics overlap. A gate's z therefore has no
    // say in whether it is reached; it only shows up in where effects appear.
    void Reach(size_t gate) { notifier->OnCustomTriggerEnter.Raise(*colliders[gate]); }

    // Reads the expected worth from the template's own data, so retuning the coin does not break
    // the test. A component that leaves out its value counts as 10, the same default a freshly
    // added Money has.
    float TemplateMoneyValue() {
        nlohmann::json json;
        std::vector<std::string> errors;
        // Non-fatal because gtest's ASSERT macros return without a value and so cannot be used in
        // a function that returns a float.
        EXPECT_TRUE(Resources::ReadJson("Templates/Road/Money", json, errors));
        for (const auto& c : json.value("components", nlohmann::json::array())) {
            if (c.value("type", "") == "Money") return c.value("value", 10.f);
        }
        ADD_FAILURE() << "no Money on the money template's root";
        return 0.f;
    }

    GameObject* player = nullptr;
    CollisionNotifier* notifier = nullptr;
    FairyHelper* fairy = nullptr;
    std::vector<Collider*> colliders;
};

TEST_F(FairyTest, FollowsThePlayerOnlyOnceTheRunStarted) {
    // The player moves 5 along z while the run has not begun, and the fairy must stay put. After
    // the start, the same player position gives (0, 0, 5) plus her offset (1, 2, 0), so (1, 2, 5).
    player->transform().SetLocalPosition({0.f, 0.f, 5.f});
    Frames(1);
    ExpectNear(fairy->transform().localPosition(), {1.f, 2.f, 0.f}, "before the start");
    EventBus::OnGameStart.Raise();
    Frames(1);
    EXPECT_TRUE(fairy->Activated());
    ExpectNear(fairy->transform().localPosition(), {1.f, 2.f, 5.f}, "after the start");
}

TEST_F(FairyTest, ClearsOnlyWrongItemsIntoMoneyWorthTheTemplatesValue) {
    FakeGate* right = Gate(10.f, true, false);
    FakeGate* wrong = Gate(20.f, false, true);
    FakeGate* early = Gate(30.f, false, false);
    Reach(2);  // before the run starts: ignored
    EventBus::OnGameStart.Raise();
    Time::SetTimeScale(0.f);  // the strike runs on real time
    Reach(0);
    Reach(1);
    Reach(1);  // a second collider of the same item pays once

    // Runs one frame past the delay, far enough for the strike to have been spawned but not for
    // the strike time to have passed. The item must still be standing at this point.
    Frames(FramesFor(fairy->destroyDelay) + 1);
    EXPECT_EQ(fx->Count(FxEnum::FairyAttack), 1u);
    EXPECT_EQ(wrong->destroyed, 0) << "the item goes a moment after the strike";
    Frames(FramesFor(FairyHelper::StrikeTime));
    EXPECT_EQ(wrong->destroyed, 1);
    EXPECT_EQ(right->destroyed, 0);
    // The touch from before the start was dropped, not stored: the run has begun since, and this
    // wrong gate is still there.
    EXPECT_EQ(early->destroyed, 0);
    // Exactly one explosion although the wrong item was reached twice. The check is fatal because
    // back() on an empty list would be undefined.
    ASSERT_EQ(fx->Count(FxEnum::GateExplosion), 1u);
    ExpectNear(fx->spawns.back().position, {0.f, 0.f, 20.f}, "explosion at the item");

    std::vector<Money*> coins = world.FindObjectsOfType<Money>();
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_FLOAT_EQ(coins[0]->value, TemplateMoneyValue());
    EXPECT_EQ(coins[0]->transform().parent(), &player->transform()) << "flying to the heroine";

    // Five more seconds leave time for a late second payout or a delayed hit on the right gate to
    // show itself.
    Frames(FramesFor(5.0));
    EXPECT_EQ(right->destroyed, 0) << "a right gate is never destroyed";
    EXPECT_EQ(world.FindObjectsOfType<Money>().size(), 1u);
    Time::SetTimeScale(1.f);
}

// --- zombie ---

TEST_F(RoadElementsTest, ZombieChasesWhileARunnerIsInItsZoneAndRestartsOnReentry) {
    GameObject* go = world.CreateGameObject("Zombie");
    auto* notifier = go->AddComponent<CollisionNotifier>();
    GameObject* model = world.CreateGameObject("Model", &go->transform());
    auto* animator = model->AddComponent<Animator>();
    animator->controller.path = "Animators/Zombie";
    auto* zombie = go->AddComponent<Zombie>();
    zombie->speed = 3.f;
    zombie->model = &model->transform();
    zombie->animator = animator;
    zombie->notifier = notifier;

    GameObject* runner = world.CreateGameObject("Heroine");
    runner->SetTag(TagsAndLayers::PlayerTag);
    runner->transform().SetPosition({0.f, 0.f, 10.f});
    auto* runnerBox = runner->AddComponent<BoxCollider>();
    GameObject* prop = world.CreateGameObject("Prop");
    auto* propBox = prop->AddComponent<BoxCollider>();
    Frames(1);

    // The prop carries no player tag, so its entry must not start a chase.
    notifier->OnCustomTriggerEnter.Raise(*propBox);
    EXPECT_FALSE(zombie->InAgroZone()) << "only runners are chased";

    notifier->OnCustomTriggerEnter.Raise(*runnerBox);
    EXPECT_TRUE(zombie->InAgroZone());
    EXPECT_TRUE(animator->GetTrigger(Zombie::MoveTrigger));
    Frames(60);
    ExpectNear(model->transform().position(), {0.f, 0.f, 3.f}, "a second at speed 3");
    ExpectNear(model->transform().forward(), {0.f, 0.f, 1.f}, "facing the runner");

    notifier->OnCustomTriggerExit.Raise(*runnerBox);
    // Clears the trigger left by the first chase, so the check after re-entry can pass only if a
    // new Move was set.
    animator->ResetTrigger(Zombie::MoveTrigger);
    // Half a second of further chasing would have carried the model another 1.5, to z = 4.5.
    Frames(30);
    ExpectNear(model->transform().position(), {0.f, 0.f, 3.f}, "stopped outside the zone");

    notifier->OnCustomTriggerEnter.Raise(*runnerBox);
    EXPECT_TRUE(animator->GetTrigger(Zombie::MoveTrigger)) << "a new Move on re-entry";
    // The remaining 7 units take about 2.33 seconds at speed 3, or 140 frames. Running 180 would
    // put a model that did not stop at z = 12.
    Frames(180);
    ExpectNear(model->transform().position(), {0.f, 0.f, 10.f}, "stops on the runner, never beyond");
}

// --- movers ---

TEST_F(RoadElementsTest, MoverRaisesLoopCompleteAtEveryLegEnd) {
    auto* mover = world.CreateGameObject("Saw")->AddComponent<Mover>();
    // Starting by hand puts the beginning of the first leg right before the frames that are
    // counted.
    mover->autoStart = false;
    mover->duration = 0.5f;
    mover->direction = {2.f, 0.f, 0.f};
    int legs = 0;
    Subscription s = mover->OnLoopComplete.Subscribe([&legs] { ++legs; });
    Frames(1);
    mover->Move();
    Frames(FramesFor(0.5));
    EXPECT_EQ(legs, 1);
    ExpectNear(mover->transform().localPosition(), {2.f, 0.f, 0.f}, "end of the first leg");
    // Two more legs of half a second: back to 0, then out to 2 again. After an odd number of legs
    // the mover is at the far end, so position and count have to agree.
    Frames(FramesFor(1.0));
    EXPECT_EQ(legs, 3);
    ExpectNear(mover->transform().localPosition(), {2.f, 0.f, 0.f}, "back and forth again");

    // The back and forth has no end of its own, so a count of zero shows that removing the mover
    // is what stopped its tween.
    Destroy(&mover->gameObject());
    Frames(1);
    EXPECT_EQ(TweenManager::Main().activeCount(), 0u) << "tweens end with their mover";
}

TEST_F(RoadElementsTest, RotatorTurnsAddUpBeyondAFullTurn) {
    auto* rotator = world.CreateGameObject("Hammer")->AddComponent<Rotator>();
    rotator->direction = {0.f, 90.f, 0.f};
    rotator->duration = 0.5f;
    rotator->autoStart = false;
    Frames(1);
    rotator->Rotate();
    // The steps add up: each half second turns 90 degrees about y, taking forward from +z through
    // +x, -z and -x back to +z. The last quarter second adds 45 more, 405 in all, which also shows
    // that the turn runs at an even pace and goes on past a full circle.
    const struct {
        double seconds;
        Vector3 forward;
    } steps[] = {
        {0.5, {1, 0, 0}}, {0.5, {0, 0, -1}}, {0.5, {-1, 0, 0}}, {0.5, {0, 0, 1}}, {0.25, {0.7071f, 0, 0.7071f}}};
    for (const auto& step : steps) {
        Frames(FramesFor(step.seconds));
        ExpectNear(rotator->transform().forward(), step.forward, "turning on");
    }
    // Stopping also clears autoStart and then takes StopTime to turn back to the rest pose, here
    // from 45 degrees.
    rotator->Stop();
    EXPECT_FALSE(rotator->autoStart);
    Frames(FramesFor(Rotator::StopTime));
    ExpectNear(rotator->transform().forward(), {0, 0, 1}, "back at rest");
    // A turn still running would cover 180 degrees in this second and leave the rotator facing -z.
    Frames(FramesFor(1.0));
    ExpectNear(rotator->transform().forward(), {0, 0, 1}, "and staying there");
}

TEST_F(RoadElementsTest, MotionerMatchesItsPartsToItsSide) {
    // The parts below are set up for the left side: offset -1.5, mover 3, rotator -180, look-at
    // 90. A dynamic prop on the right gets all four signs flipped, one on the left keeps them. A
    // static prop keeps them even when its side is Right, and has its mover and look-at disabled.
    const struct {
        MotionType type;
        MotionDirection side;
        float offsetX, moverX, rotatorY, lookAtY;
        bool moverEnabled;
    } cases[] = {
        {MotionType::Dynamic, MotionDirection::Right, 1.5f, -3.f, 180.f, -90.f, true},
        {MotionType::Dynamic, MotionDirection::Left, -1.5f, 3.f, -180.f, 90.f, true},
        {MotionType::Static, MotionDirection::Right, -1.5f, 3.f, -180.f, 90.f, false},
    };
    for (const auto& c : cases) {
        GameObject* go = world.CreateGameObject("Saw");
        auto* mover = go->AddComponent<Mover>();
        mover->offset = {-1.5f, 0.f, 0.f};
        mover->direction = {3.f, 0.f, 0.f};
        mover->startWithOffset = true;
        mover->delay = 1.f;  // still at its start when checked
        auto* rotator = go->AddComponent<Rotator>();
        rotator->direction = {0.f, -180.f, 0.f};
        auto* lookAt = go->AddComponent<LookAtMover>();
        lookAt->direction = {0.f, 90.f, 0.f};
        lookAt->mover = mover;
        auto* motioner = go->AddComponent<Motioner>();
        motioner->motionType = c.type;
        motioner->direction = c.side;
        // All fields are set before this single frame, in which the motioner adjusts its
        // neighbours. The mover's delay of one second is far longer than the frame, so its
        // position is still the starting one.
        Frames(1);

        EXPECT_FLOAT_EQ(mover->offset.x, c.offsetX);
        EXPECT_FLOAT_EQ(mover->direction.x, c.moverX);
        EXPECT_FLOAT_EQ(rotator->direction.y, c.rotatorY);
        EXPECT_EQ(mover->enabled(), c.moverEnabled);
        // lookAtY in the table is the value the motioner leaves, and the turn then negates it: on
        // the right, 90 becomes -90 and, once turned, 90 again. The static row expects that first
        // turn too, although its look-at ends up disabled.
        EXPECT_EQ(lookAt->enabled(), c.moverEnabled);
        // The look-at has turned once, so its next turn is the other way.
        EXPECT_FLOAT_EQ(lookAt->direction.y, -c.lookAtY);
        // A moving prop starts from its offset; a static one stays put.
        ExpectNear(go->transform().localPosition(), {c.moverEnabled ? c.offsetX : 0.f, 0.f, 0.f}, "start");
        // Each case removes its prop and lets a frame pass, so the count after the loop shows
        // whether any of the three left a tween behind.
        Destroy(go);
        Frames(1);
    }
    EXPECT_EQ(TweenManager::Main().activeCount(), 0u);
}

// --- templates the runner relies on ---

TEST_F(RoadElementsTest, RoadTemplatesCarryTheirKindAndATaggedTrigger) {
    const struct {
        const char* path;
        ObstacleType type;
        const char* tag;
    } cases[] = {
        {"Templates/Road/ObstacleBomb", ObstacleType::Kill, TagsAndLayers::ObstacleTag},
        {"Templates/Road/ObstacleDirtZombie", ObstacleType::Customizer, TagsAndLayers::ObstacleTag},
        {"Templates/Road/ObstacleHammerHorizontal", ObstacleType::Customizer, TagsAndLayers::ObstacleTag},
        {"Templates/Road/ObstacleHammerVertical", ObstacleType::Customizer, TagsAndLayers::ObstacleTag},
        {"Templates/Road/ObstaclePoop", ObstacleType::Customizer, TagsAndLayers::ObstacleTag},
        {"Templates/Road/ObstacleSawArms", ObstacleType::Customizer, TagsAndLayers::ObstacleTag},
        {"Templates/Road/ObstacleSawLegs", ObstacleType::Customizer, TagsAndLayers::ObstacleTag},
        {"Templates/Road/ObstacleSkunk", ObstacleType::Customizer, TagsAndLayers::ObstacleTag},
        {"Templates/Road/Conveyor", ObstacleType::Unset, TagsAndLayers::ObstacleTag},
        {"Templates/Road/Money", ObstacleType::Unset, TagsAndLayers::MoneyTag},
    };
    for (const auto& c : cases) {
        GameObject* go = Instantiate(c.path);
        ASSERT_NE(go, nullptr) << c.path;
        // Wrapping the tag in a std::string makes this a comparison of text, not of pointers.
        const bool isMoney = std::string(c.tag) == TagsAndLayers::MoneyTag;
        if (isMoney) {
            EXPECT_NE(go->GetComponent<Money>(), nullptr) << c.path;
        } else {
            auto* obstacle = go->GetComponent<Obstacle>();
            ASSERT_NE(obstacle, nullptr) << c.path;
            EXPECT_EQ(obstacle->obstacleType, c.type) << c.path;
        }
        // The runner finds the element from a touched trigger through the trigger's parents.
        bool found = false;
        for (Collider* collider : go->GetComponentsInChildren<Collider>()) {
            // A template may hold other colliders as well; solid ones and those with a different
            // tag are passed over.
            if (!collider->isTrigger || !collider->CompareTag(c.tag)) continue;
            found = isMoney ? collider->GetComponentInParent<Money>() != nullptr
                            : collider->GetComponentInParent<Obstacle>() != nullptr;
            // One fitting trigger is enough, so the search ends at the first whose parents lead to
            // the element.
            if (found) break;
        }
        EXPECT_TRUE(found) << c.path << ": no trigger tagged " << c.tag;
        Destroy(go);
    }
    Frames(1);
}

}  // namespace
}  // namespace game
