// The runner's moves off the path: the four tricks, the bonus road ride and the finish jumps,
// stepped on a manual clock; the trick zone and bonus road components; and the road templates
// that place them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RunnerFixture.h"
#include "core/data/GameEnums.h"
#include "core/fx/FXService.h"
#include "flow/GameModule.h"
#include "platform/EngineModule.h"
#include "platform/assets/Resources.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "runner/EntityMovement.h"
#include "runner/tricks/BonusRoad.h"
#include "runner/tricks/MoveHelper.h"
#include "runner/tricks/TrickZone.h"
#include "runner/tricks/TricksModule.h"
#include "support/FakeEffects.h"

using namespace engine;

namespace game::testing {
namespace {

constexpr float kEps = 1e-3f;
// One frame at 60 a second covers 10 / 60, about 0.17 units, which sets how far a runner can
// overshoot a z that is checked once per frame.
constexpr float kRunSpeed = 10.f;

// Adding 0.5 rounds to the nearest whole frame, so a quotient that comes out as 74.9999 for 1.25 s
// still gives 75 rather than 74. Meant for times of zero or more.
int FramesFor(double seconds) { return static_cast<int>(seconds / kFrame + 0.5); }

// A runner that runs whenever her movement is on, at a constant speed (no ramp).
class SteadyMovement final : public EntityMovement {
public:
    // Stands in for a held pointer: the tests on this fixture never press, so StartMove alone has
    // to set her running.
    bool CanMoveForward() const override { return true; }
};

// Builds a runner on a straight 300 unit road with a MoveHelper attached, and records what the
// helper and the movement report. Movement and tweens advance on the same loop, so a test starts a
// move, steps a counted number of frames and then compares the recorded events with the positions.
class MoveHelperTest : public RunnerTest {
protected:
    MoveHelperTest() {
        // The tween manager is shared by the whole process, so it is emptied here and again in the
        // destructor. Tweens left over from one test would otherwise run on in the next, against
        // objects that are gone.
        TweenManager::Main().Reset();
        // Puts the tweens on the loop that Frames steps; without it the jumps and slides would
        // never advance.
        loop.AddSystem(&tweens);
        fx = std::make_shared<fakes::FakeEffects>();
        AllServices::Container().RegisterSingle<IFXService>(fx);

        road = Road("Road", 300.f);
        movement = Runner<SteadyMovement>("Heroine");
        // Without the ramp she runs at forwardSpeed from the first frame, which keeps distances
        // and times in the tests easy to work out.
        movement->inertiaOn = false;
        movement->forwardSpeed = kRunSpeed;
        box = movement->gameObject().AddComponent<BoxCollider>();
        // The slide test measures its shift from this height: 1 goes down to 0.5 and must return
        // to 1.
        box->center = Vector3(0.f, 1.f, 0.f);
        helper = movement->gameObject().AddComponent<MoveHelper>();
        helper->model = &body->transform();
        helper->collider = box;
        movement->Initialize(road);
        helper->Initialize(movement, nullptr);
        subs += helper->OnJump.Subscribe([this] { ++jumps; });
        subs += helper->OnLand.Subscribe([this] { ++lands; });
        subs += helper->OnToggleSwim.Subscribe([this](bool on) {
            // Both vectors grow together, so swimZ[i] is where she stood when swims[i] was
            // reported.
            swims.push_back(on);
            swimZ.push_back(root().position().z);
        });
        // Where the runner stands each time she is put back on her path.
        subs += movement->OnStateChange.Subscribe([this](bool on) {
            if (on) backOnPath.push_back(root().position());
        });
    }
    ~MoveHelperTest() override { TweenManager::Main().Reset(); }

    // Runs until the runner has passed `z` (at most 20 s).
    void RunTo(float z) {
        movement->StartMove();
        // The loop stops on the first frame at or past z, so she may stand up to about 0.17 beyond
        // it. Tests therefore read her real position afterwards instead of assuming z. The frame
        // cap keeps a runner who never moves from hanging the test.
        for (int i = 0; i < 1200 && root().position().z < z; ++i) Frames(1);
        // StartMove itself reports a change to on, which would otherwise count as a return to the
        // path.
        backOnPath.clear();
    }

    // A zone from `startZ` of `distance`, its ends as children, with a trigger and a hint.
    TrickZone* Zone(TrickType type, float startZ, float distance, const Vector3& offset) {
        GameObject* go = world.CreateGameObject("Zone");
        go->transform().SetPosition(Vector3(0.f, 0.f, startZ));
        auto* zone = go->AddComponent<TrickZone>();
        zone->type = type;
        zone->offset = offset;
        zone->startPoint = &world.CreateGameObject("StartPoint", &go->transform())->transform();
        GameObject* end = world.CreateGameObject("EndPoint", &go->transform());
        // Local to the zone, so the end's world z is startZ + distance: a zone at 40 with distance
        // 9 ends at 49.
        end->transform().SetLocalPosition(Vector3(0.f, 0.f, distance));
        zone->endPoint = &end->transform();
        zone->collider = go->AddComponent<BoxCollider>();
        zone->hint = world.CreateGameObject("Hint", &go->transform());
        return zone;
    }

    // Travel along the road and through the air is read here, while the figure's own sideways and
    // height offsets are read from the body's local position.
    Transform& root() const { return movement->transform(); }

    TweenSystem tweens;
    std::shared_ptr<fakes::FakeEffects> fx;
    Spline* road = nullptr;
    SteadyMovement* movement = nullptr;
    BoxCollider* box = nullptr;
    MoveHelper* helper = nullptr;
    int jumps = 0;
    int lands = 0;
    std::vector<bool> swims;
    std::vector<float> swimZ;
    std::vector<Vector3> backOnPath;
    // Declared last and so destroyed first, ahead of the counters and vectors that its handlers
    // write to.
    Subscriptions subs;
};

// --- tricks ---

TEST_F(MoveHelperTest, ParkourOverTwelveMovesTwelveForwardInOnePointFiveSecondsAndLandsAtOnePointTwoFive) {
    RunTo(10.f);
    // The zone starts exactly where she stands, so its end and the expected landing are both z0 +
    // 12.
    TrickZone* zone = Zone(TrickType::Parkour, root().position().z, 12.f, Vector3(0.f, 1.5f, 0.f));
    const float z0 = root().position().z;
    const float y0 = body->transform().localPosition().y;
    helper->DoTrick(*zone);
    EXPECT_EQ(jumps, 1);
    // Checked before any frame runs: the path has to let go of her within the DoTrick call itself.
    EXPECT_FALSE(movement->follower()->follow());

    Frames(FramesFor(0.5));
    EXPECT_NEAR(body->transform().localPosition().y, y0 + 1.5f, kEps);  // over the wall
    // 75 - 30 - 1 = 44 frames bring the total to 74, one short of the landing at 1.25 s. The next
    // two step to 76, one past it, so the landing is pinned to a two frame window.
    Frames(FramesFor(1.25) - FramesFor(0.5) - 1);
    EXPECT_EQ(lands, 0);
    Frames(2);
    EXPECT_EQ(lands, 1);
    // The landing comes a quarter of a second before the move ends, so she must not be on her path
    // yet.
    EXPECT_TRUE(backOnPath.empty());

    // 15 more frames make 91, one past the 90 that the whole 1.5 s move takes.
    Frames(FramesFor(0.25));
    ASSERT_EQ(backOnPath.size(), 1u);
    EXPECT_NEAR(backOnPath[0].z, z0 + 12.f, kEps);
    EXPECT_NEAR(body->transform().localPosition().y, y0, kEps);
    EXPECT_TRUE(movement->follower()->follow());
    EXPECT_EQ(lands, 1);
}

TEST_F(MoveHelperTest, JumpTrickLandsTheZoneDistanceAheadAfterOneSecond) {
    RunTo(10.f);
    const float z0 = root().position().z;
    TrickZone* zone = Zone(TrickType::Jump, z0, 10.f, Vector3(0.f, 3.f, 0.f));
    body->transform().SetLocalPosition(Vector3(2.f, 0.f, 0.f));  // steered to the side
    helper->DoTrick(*zone);

    Frames(FramesFor(0.5));
    EXPECT_GT(root().position().y, 1.f);  // in the air
    EXPECT_EQ(lands, 0);
    // The extra frame absorbs rounding in the summed frame times, so the one second jump has
    // surely ended.
    Frames(FramesFor(0.5) + 1);
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(lands, 1);
    ASSERT_EQ(backOnPath.size(), 1u);
    EXPECT_NEAR(backOnPath[0].z, z0 + 10.f, kEps);
    EXPECT_NEAR(backOnPath[0].y, 0.f, kEps);
    EXPECT_NEAR(body->transform().localPosition().x, 0.f, kEps);  // lined up with the zone's end
}

TEST_F(MoveHelperTest, SlideShiftsTheColliderWhileSlidingAndPutsItBack) {
    const Vector3 before = box->center;
    RunTo(10.f);
    const float z0 = root().position().z;
    TrickZone* zone = Zone(TrickType::Slide, z0, 10.f, Vector3(0.f, -0.5f, 0.f));
    helper->DoTrick(*zone);

    // 45 frames are half of the 1.5 s slide, when the collider must be fully shifted. The 46 that
    // follow end one frame past the slide.
    Frames(FramesFor(0.75));
    EXPECT_NEAR(box->center.y, before.y - 0.5f, kEps);
    Frames(FramesFor(0.75) + 1);
    EXPECT_NEAR(box->center.y, before.y, kEps);
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(lands, 0);  // a slide raises no landing
    ASSERT_EQ(backOnPath.size(), 1u);
    EXPECT_NEAR(backOnPath[0].z, z0 + 10.f, kEps);
}

TEST_F(MoveHelperTest, SlideCutShortByLeavingTheLevelStillPutsTheColliderBack) {
    const Vector3 before = box->center;
    RunTo(10.f);
    helper->DoTrick(*Zone(TrickType::Slide, root().position().z, 10.f, Vector3(0.f, -0.5f, 0.f)));
    // Ten frames are about 0.17 s of a 1.5 s slide, so the kill comes long before its end. Putting
    // the collider back must not depend on the slide running its full length.
    Frames(10);
    Tweens::KillAll();
    EXPECT_NEAR(box->center.y, before.y, kEps);
}

TEST_F(MoveHelperTest, SwimEndsOnlyWhenThePoolsEndIsReachedThenJumpsFiveBeyondAtRoadHeight) {
    // She starts about 5 short of the pool, which spans z 20 to 30, so the first jump has to carry
    // her to the pool's start and not by the pool's own length.
    RunTo(15.f);
    TrickZone* pool = Zone(TrickType::SwimmingPool, 20.f, 10.f, Vector3(0.f, 2.f, 0.f));
    helper->DoTrick(*pool);
    EXPECT_EQ(jumps, 1);

    Frames(FramesFor(1.0) + 1);  // into the water at the pool's start
    ASSERT_EQ(swims, (std::vector<bool>{true}));
    EXPECT_NEAR(swimZ[0], 20.f, kEps);
    EXPECT_TRUE(helper->swimming());
    ASSERT_EQ(fx->spawns.size(), 2u);
    EXPECT_EQ(fx->spawns[0].fx, FxEnum::PoolStart);
    EXPECT_NEAR(fx->spawns[0].position.z, 20.f, kEps);
    EXPECT_EQ(fx->spawns[1].fx, FxEnum::Swim);
    ASSERT_TRUE(fx->lastKept);
    // Hanging from the body makes the effect travel with her while she swims.
    EXPECT_EQ(fx->lastKept->transform().parent(), &body->transform());

    // With the frame already spent after the entry this is 25 frames, about 0.42 s; the next 12
    // make 37, about 0.62 s. The two checks bracket the half second.
    Frames(FramesFor(0.4));
    EXPECT_TRUE(backOnPath.empty());  // treading water for half a second first
    Frames(FramesFor(0.2));
    EXPECT_EQ(backOnPath.size(), 1u);  // swimming along the path

    for (int i = 0; i < 300 && swims.size() < 2; ++i) Frames(1);
    ASSERT_EQ(swims, (std::vector<bool>{true, false}));
    EXPECT_GE(swimZ[1], 30.f);
    // At speed 10 a check every 0.2 s can be up to 2 units late, and the last 0.2 leaves room for
    // one frame's step, giving a bound of 32.2.
    EXPECT_LT(swimZ[1], 30.f + kRunSpeed * 0.2f + 0.2f);  // seen within one check of reaching it
    EXPECT_FALSE(helper->swimming());
    Frames(1);
    EXPECT_FALSE(fx->lastKeptObject);  // the swim effect is gone, object and all

    // Drops the entry from the start of the swim, so what follows comes from the jump out.
    backOnPath.clear();
    Frames(FramesFor(1.0) + 1);
    EXPECT_EQ(jumps, 2);  // into the pool and out of it
    EXPECT_EQ(lands, 1);
    ASSERT_FALSE(backOnPath.empty());
    // 35 is the pool's end at 30 plus 5. It is not counted from swimZ[1], so noticing the end late
    // does not shift the landing.
    EXPECT_NEAR(backOnPath.back().z, 35.f, kEps);
    EXPECT_NEAR(backOnPath.back().y, 0.f, kEps);
    EXPECT_TRUE(movement->follower()->follow());
}

// --- bonus road ---

class BonusRoadRideTest : public MoveHelperTest {
protected:
    // A road whose entrance stands at z 10 and that flies from (0, 6, 16) to (0, 6, 56).
    BonusRoad* MakeBonusRoad() {
        GameObject* go = world.CreateGameObject("BonusRoad");
        go->transform().SetPosition(Vector3(0.f, 0.f, 10.f));
        auto* bonus = go->AddComponent<BonusRoad>();
        auto* spline = world.CreateGameObject("FlyingRoad", &go->transform())->AddComponent<Spline>();
        spline->SetType(SplineType::Linear);
        spline->SetPoints({SplinePoint({0, 6, 16}), SplinePoint({0, 12, 36}), SplinePoint({0, 6, 56})});
        bonus->spline = spline;
        GameObject* start = world.CreateGameObject("StartPoint", &go->transform());
        start->transform().SetPosition(Vector3(0.f, 6.f, 16.f));
        GameObject* end = world.CreateGameObject("EndPoint", &go->transform());
        // One unit short of the spline's last point at z 56, so she passes the end while still on
        // the spline. SetPosition takes world coordinates, so the parent's z of 10 is not added.
        end->transform().SetPosition(Vector3(0.f, 6.f, 55.f));
        bonus->startPoint = &start->transform();
        bonus->endPoint = &end->transform();
        return bonus;
    }
};

TEST_F(BonusRoadRideTest, AfterTheRideTheRunnerIsBackOnTheLevelRoadAtStartSpeedWithNoOffset) {
    BonusRoad* bonus = MakeBonusRoad();
    RunTo(8.f);
    movement->SetOffset(Vector3(1.5f, 0.f, 0.f));  // steered off the middle
    int onRoad = 0;
    int completed = 0;
    float completedZ = 0.f;
    helper->ShiftToBonusRoad(
        *bonus, [&] { ++onRoad; },
        [&] {
            ++completed;
            completedZ = root().position().z;
        });
    EXPECT_EQ(jumps, 1);
    EXPECT_FALSE(movement->follower()->follow());

    Frames(FramesFor(1.0) + 1);
    EXPECT_EQ(onRoad, 1);
    EXPECT_EQ(movement->follower()->spline(), bonus->Spline());
    EXPECT_NEAR(movement->follower()->followSpeed, helper->flySpeed, kEps);
    // The tolerance is loose because the road climbs from 6 to 12 over z 16 to 36, and she may
    // already have flown a little way up it.
    EXPECT_NEAR(root().position().y, 6.f, 0.2f);

    for (int i = 0; i < 1200 && completed == 0; ++i) Frames(1);
    ASSERT_EQ(completed, 1);
    EXPECT_GE(completedZ, 55.f);
    // The level spline must be back by the time completion is reported, a full second before she
    // lands on it.
    EXPECT_EQ(movement->follower()->spline(), road);  // jumping down onto the level road

    backOnPath.clear();
    Frames(FramesFor(1.0) + 1);
    ASSERT_EQ(backOnPath.size(), 1u);
    EXPECT_NEAR(backOnPath[0].y, 0.f, kEps);
    // Unlike the jump out of the pool, this one is measured from where she was when the ride
    // completed, not from the end point.
    EXPECT_NEAR(backOnPath[0].z, completedZ + 5.f, kEps);
    EXPECT_EQ(movement->follower()->spline(), road);
    EXPECT_NEAR(movement->follower()->followSpeed, kRunSpeed, kEps);
    EXPECT_NEAR(movement->follower()->motionOffset.x, 0.f, kEps);
    EXPECT_NEAR(movement->follower()->motionOffset.y, 0.f, kEps);
    EXPECT_TRUE(movement->follower()->follow());
    // Landing on the level road must not fire the first callback a second time.
    EXPECT_EQ(onRoad, 1);
}

TEST_F(BonusRoadRideTest, ShiftDistanceIsTheRoadsLengthAlongZPlusTwenty) {
    BonusRoad* bonus = MakeBonusRoad();
    bonus->endPoint->SetPosition(Vector3(0.f, 6.f, 46.f));  // 30 beyond the start
    // 46 - 16 = 30 along z, plus 20, gives 50.
    EXPECT_FLOAT_EQ(bonus->ShiftDistance(), 50.f);
}

TEST_F(BonusRoadRideTest, ShiftStayKeepsTheRoadInPlaceWhenItsParentMoves) {
    BonusRoad* bonus = MakeBonusRoad();
    GameObject* level = world.CreateGameObject("Level");
    // The true keeps the road's world position while it is attached, so its start is still at z 16
    // before the level moves.
    bonus->transform().SetParent(&level->transform(), true);
    bonus->ShiftStay();
    level->transform().SetPosition(Vector3(0.f, 0.f, 50.f));
    // Had the road stayed a child, moving the level by 50 would have carried the start to 66.
    EXPECT_NEAR(bonus->StartPoint().z, 16.f, kEps);
    EXPECT_EQ(bonus->transform().parent(), nullptr);
}

// --- finish ---

TEST_F(MoveHelperTest, JumpToFinishWithoutAnimationStillReportsTheJumpAndTheLanding) {
    GameObject* point = world.CreateGameObject("PlayerPoint");
    point->transform().SetPosition(Vector3(1.f, 0.5f, 12.f));
    int completed = 0;
    helper->JumpToFinish(
        &point->transform(), [&] { ++completed; }, false);
    EXPECT_EQ(jumps, 1);

    Frames(FramesFor(1.0) - 1);
    EXPECT_EQ(lands, 0);
    Frames(2);
    EXPECT_EQ(lands, 1);
    EXPECT_NEAR(root().position().z, 12.f, kEps);
    EXPECT_NEAR(root().position().x, 1.f, kEps);
    // The landing does not complete this move: she still turns round, and the callback waits for
    // that.
    EXPECT_EQ(completed, 0);

    Frames(FramesFor(1.0));
    EXPECT_EQ(completed, 1);
    // Facing back along the road.
    EXPECT_NEAR(body->transform().forward().z, -1.f, kEps);
    EXPECT_TRUE(backOnPath.empty());  // the finish does not return her to the path
}

TEST_F(MoveHelperTest, JumpToWinPlatformWaitsItsDelayAndCompletesBeforeTheLanding) {
    GameObject* point = world.CreateGameObject("WinnerPoint");
    point->transform().SetPosition(Vector3(0.f, 1.f, 5.f));
    std::vector<std::string> order;
    // A second landing handler writes to the same list as the completion callback, so the list
    // shows which of the two came first.
    subs += helper->OnLand.Subscribe([&] { order.push_back("land"); });
    helper->JumpToWinPlatform(&point->transform(), 0.5f, [&] { order.push_back("complete"); });

    Frames(FramesFor(0.5) - 1);
    EXPECT_EQ(jumps, 0);
    Frames(2);
    EXPECT_EQ(jumps, 1);
    // 66 frames on top of the 31 before make 97, about 1.6 s, which covers the 0.5 s delay and the
    // one second jump.
    Frames(FramesFor(1.1));
    EXPECT_EQ(order, (std::vector<std::string>{"complete", "land"}));
    EXPECT_NEAR(root().position().y, 1.f, kEps);
    EXPECT_NEAR(root().position().z, 5.f, kEps);
}

TEST_F(MoveHelperTest, MovesWithoutATargetPointLogAndStillComplete) {
    int completed = 0;
    helper->JumpToFinish(
        nullptr, [&] { ++completed; }, true);
    helper->JumpToWinPlatform(nullptr, 0.f, [&] { ++completed; });
    helper->FinishLookAt(nullptr);
    // No frame has run, so both callbacks must fire inside the calls. A caller waiting on one
    // would otherwise be stuck when a point is not set.
    EXPECT_EQ(completed, 2);
}

TEST_F(MoveHelperTest, AHelperRemovedMidJumpLeavesTheRestOfTheJumpSilent) {
    RunTo(10.f);
    helper->DoTrick(*Zone(TrickType::Jump, root().position().z, 10.f, Vector3(0.f, 3.f, 0.f)));
    Frames(10);
    Destroy(helper);  // the jump tween on the root lives on; its landing must not reach the helper
    // Two seconds is twice the length of the jump, so a landing that still got through would have
    // shown up by now.
    Frames(FramesFor(2.0));
    EXPECT_EQ(lands, 0);
    EXPECT_TRUE(backOnPath.empty());
}

// --- components ---

TEST_F(MoveHelperTest, TrickZoneDistanceRunsBetweenItsEndsAndActivationWorksOnce) {
    TrickZone* zone = Zone(TrickType::Jump, 40.f, 9.f, Vector3(0.f));
    EXPECT_FLOAT_EQ(zone->Distance(), 9.f);
    EXPECT_NEAR(zone->StartPoint().z, 40.f, kEps);
    EXPECT_NEAR(zone->EndPoint().z, 49.f, kEps);
    zone->Activate();
    // With its collider off, the zone cannot be triggered again by the same runner.
    EXPECT_FALSE(zone->collider->enabled());
    EXPECT_FALSE(zone->hint->activeSelf());
}

// --- content ---

class TrickTemplatesTest : public ::testing::Test {
protected:
    // The component types are registered before a test loads anything, because the templates name
    // components that must be known when they are instantiated.
    TrickTemplatesTest() {
        Resources::SetRoot(STYLESPRINT_ASSETS);
        RegisterEngineModule();
        RegisterGameModule();
        RegisterTrickComponents();
    }
    ~TrickTemplatesTest() override { Resources::SetRoot(""); }

    GameObject* Make(const std::string& path) {
        const ObjectTemplate* tmpl = Resources::Load<ObjectTemplate>(path);
        // A template that fails to load yields null, which the tests assert on before touching the
        // object.
        return tmpl ? Instantiate(*tmpl) : nullptr;
    }

    World world;
};

struct ZoneTemplate {
    const char* path;
    TrickType type;
};

TEST_F(TrickTemplatesTest, EachTrickZoneTemplateHasItsTypeATaggedTriggerAHintAndAUsableDistance) {
    const ZoneTemplate zones[] = {
        {"Templates/Road/TrickZoneWall", TrickType::Parkour},
        {"Templates/Road/TrickZoneJump", TrickType::Jump},
        {"Templates/Road/TrickZoneSlide", TrickType::Slide},
        {"Templates/Road/TrickZoneSwimmingPool", TrickType::SwimmingPool},
    };
    for (const ZoneTemplate& z : zones) {
        // Names the template in each failure message. The ASSERT checks below leave the whole
        // test, so templates later in the list are not examined after one fails.
        SCOPED_TRACE(z.path);
        GameObject* go = Make(z.path);
        ASSERT_NE(go, nullptr);
        auto* zone = go->GetComponent<TrickZone>();
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->type, z.type);
        EXPECT_EQ(go->tag(), TagsAndLayers::TrickZoneTag);
        ASSERT_TRUE(zone->collider);
        EXPECT_TRUE(zone->collider->isTrigger);
        EXPECT_TRUE(zone->hint);
        // The bounds take in the distances of 10 and 12 that the trick tests above play through.
        EXPECT_GE(zone->Distance(), 8.f);
        EXPECT_LE(zone->Distance(), 12.f);
    }
}

TEST_F(TrickTemplatesTest, TheBonusRoadFliesFortyToSixtyAheadAndMakesItsPetOnce) {
    GameObject* go = Make("Templates/Road/BonusRoad");
    ASSERT_NE(go, nullptr);
    auto* bonus = go->GetComponent<BonusRoad>();
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(go->tag(), TagsAndLayers::BonusRoadTag);
    ASSERT_NE(bonus->Spline(), nullptr);
    // The same span that ShiftDistance adds 20 to, so this road's shift comes to between 60 and
    // 80.
    const float length = bonus->EndPoint().z - bonus->StartPoint().z;
    EXPECT_GE(length, 40.f);
    EXPECT_LE(length, 60.f);
    // The end is reached on the road, before its spline runs out.
    EXPECT_LE(bonus->EndPoint().z, bonus->Spline()->EvaluatePosition(1.0).z);
    EXPECT_GT(bonus->StartPoint().y, 2.f);

    EXPECT_EQ(bonus->Pegas(), nullptr);
    bonus->Activate();
    ASSERT_NE(bonus->Pegas(), nullptr);
    EXPECT_EQ(bonus->Pegas()->transform().parent(), &go->transform());
    EXPECT_FALSE(bonus->collider->enabled());
    GameObject* pegas = bonus->Pegas();
    bonus->Activate();
    // The same pointer shows that the second Activate kept the first object instead of making
    // another.
    EXPECT_EQ(bonus->Pegas(), pegas);
}

}  // namespace
}  // namespace game::testing
