// The runner's presentation: which virtual cameras the camera controller enables per camera
// type (unknown and duplicate types included), the camera moment on the heroine's new face after
// a mirror, Ken's reactions by level type, and the animator parameters EntityAnimator and
// KenAnimator set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventBus.h"
#include "core/fx/FXService.h"
#include "core/services/AllServices.h"
#include "platform/anim/Animator.h"
#include "platform/assets/Resources.h"
#include "platform/object/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"
#include "runner/CameraController.h"
#include "runner/EntityAnimator.h"
#include "runner/Ken.h"
#include "runner/MakeupFaceView.h"
#include "support/FakeEffects.h"

namespace game {
namespace {

using engine::Animator;
using engine::GameObject;
using engine::Vector3;
using engine::VirtualCamera;

// Runs the runner's cameras, Ken and the animator wrappers in a small world with stepped time and
// a fake effects service. Subclasses build their objects after the base SetUp(), once the clock,
// tweens, asset root and service container are in a known state. Tests then call the component or
// raise an EventBus event, use Run() where time has to pass, and read the result from camera
// state, animator parameters or recorded spawns. The clock, tweens, services and asset root are
// global, so TearDown() resets them too.
class PresentationTest : public ::testing::Test {
protected:
    // A power of two, so adding frames is exact in floating point and 0.375 s is exactly 12
    // frames.
    static constexpr float kFrame = 1.f / 32.f;

    void SetUp() override {
        engine::Time::Reset();
        engine::TweenManager::Main().Reset();
        engine::Resources::SetRoot(STYLESPRINT_ASSETS);
        AllServices::Container().Clear();
        effects = std::make_shared<fakes::FakeEffects>();
        // The container and the fixture share the fake, so tests can read its recorded spawns
        // directly.
        AllServices::Container().RegisterSingle<IFXService>(effects);
    }
    void TearDown() override {
        engine::TweenManager::Main().Reset();
        AllServices::Container().Clear();
        engine::Resources::SetRoot("");
        engine::Time::Reset();
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so a duration just under a frame boundary
        // does not lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            // The clock moves first so that updates see the new time; starts run before updates so
            // that new components are initialised, and destroyed objects are flushed once updates
            // and tweens are done.
            engine::Time::AdvanceFrame(kFrame);
            world.RunStarts();
            world.RunUpdate();
            engine::TweenManager::Main().Update(kFrame, kFrame);
            world.FlushDestroyed();
        }
    }
    Animator* MakeAnimator(const char* controller) {
        GameObject* go = world.CreateGameObject("Figure");
        auto* a = go->AddComponent<Animator>();
        // Only the path is set here, and a parameter can be set or read before the controller has
        // been evaluated.
        a->controller.path = controller;
        return a;
    }

    engine::World world;
    std::shared_ptr<fakes::FakeEffects> effects;
};

// ---- CameraController ----

class CameraTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        controller = world.CreateGameObject("Cameras")->AddComponent<CameraController>();
        // Two Winner states: both belong to the type, the later one is current.
        for (CameraType type : {CameraType::Follow, CameraType::Final, CameraType::Winner, CameraType::Winner}) {
            auto* cam = world.CreateGameObject("Cam", &controller->transform())->AddComponent<VirtualCamera>();
            cams.push_back(cam);
            // The cameras are registered in the same order as `cams`, so index 0 is Follow, 1 is
            // Final, and 2 and 3 are the two Winner cameras.
            controller->cameras.push_back({type, cam});
        }
        player = world.CreateGameObject("Player");
    }
    // One flag per camera in `cams` order; a camera that a test adds only to the controller is not
    // covered.
    std::vector<bool> Enabled() const {
        std::vector<bool> out;
        for (VirtualCamera* c : cams) out.push_back(c->enabled());
        return out;
    }

    CameraController* controller = nullptr;
    std::vector<VirtualCamera*> cams;
    GameObject* player = nullptr;
};

struct SwitchCase {
    const char* name;
    CameraType type;
    std::vector<bool> enabled;
    int current;  // index into the cameras; -1: the camera before the switch stays current
    bool warns;
};

class CameraSwitch : public CameraTest, public ::testing::WithParamInterface<SwitchCase> {};

// Each case starts from Final, so a type without a camera can be told apart: all cameras go off,
// yet CurrentCamera() still returns the Final one.
TEST_P(CameraSwitch, EnablesExactlyTheCamerasOfTheType) {
    const SwitchCase& c = GetParam();
    controller->ChangeCameraTo(CameraType::Final);
    ASSERT_EQ(controller->CurrentCamera(), cams[1]);
    // Capture starts after the switch to Final, so only log lines from the switch under test count
    // as warnings.
    engine::LogCapture log;
    controller->ChangeCameraTo(c.type);
    EXPECT_EQ(Enabled(), c.enabled);
    EXPECT_EQ(controller->CurrentCamera(), c.current < 0 ? cams[1] : cams[c.current]);
    bool warned = false;
    for (const auto& line : log.Lines()) warned |= line.level >= spdlog::level::warn;
    EXPECT_EQ(warned, c.warns);
}

// Makeup counts as unknown here because the fixture registers no camera of that type.
INSTANTIATE_TEST_SUITE_P(
    Types, CameraSwitch,
    ::testing::Values(SwitchCase{"Follow", CameraType::Follow, {true, false, false, false}, 0, false},
                      SwitchCase{"DuplicateLaterIsCurrent", CameraType::Winner, {false, false, true, true}, 3, false},
                      SwitchCase{"UnknownDisablesAll", CameraType::Makeup, {false, false, false, false}, -1, true},
                      SwitchCase{"NoneDisablesAll", CameraType::None, {false, false, false, false}, -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, InitializeFollowsThePlayerAndKeepsTheFinalLookAt) {
    GameObject* finish = world.CreateGameObject("Finish");
    // Set before Initialize() to show that the Final camera gets the player as its follow target
    // without losing the look-at it already had.
    cams[1]->lookAt = &finish->transform();
    controller->Initialize(&player->transform());
    EXPECT_EQ(cams[0]->follow.Get(), &player->transform());
    EXPECT_EQ(cams[0]->lookAt.Get(), &player->transform());
    EXPECT_EQ(cams[1]->follow.Get(), &player->transform());
    EXPECT_EQ(cams[1]->lookAt.Get(), &finish->transform());
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, false, false}));
}

// With two Winner cameras both are enabled, but only the first, index 2, receives the target; the
// second keeps no follow target.
TEST_F(CameraTest, AttachTargetGoesToTheFirstCameraOfTheType) {
    GameObject* item = world.CreateGameObject("Item");
    controller->ChangeCameraTo(CameraType::Winner, &item->transform());
    EXPECT_EQ(cams[2]->follow.Get(), &item->transform());
    EXPECT_EQ(cams[2]->lookAt.Get(), &item->transform());
    EXPECT_EQ(cams[3]->follow.Get(), nullptr);
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, true, true}));
}

TEST_F(CameraTest, ResetShowsTheFocusAfterTheLeadInThenReturnsToFollow) {
    GameObject* item = world.CreateGameObject("Item");
    controller->Initialize(&player->transform());
    // The request returns before the focus is shown. The checks at 0.375 s and 0.625 s bracket the
    // lead-in, and those at 1.375 s and 1.625 s bracket the return, which fits half a second of
    // lead-in plus the requested second.
    controller->ChangeCameraToWithReset(CameraType::Final, &item->transform(), 1.f);
    Run(0.375f);
    EXPECT_EQ(controller->CurrentCamera(), cams[0]);
    Run(0.25f);
    EXPECT_EQ(controller->CurrentCamera(), cams[1]);
    EXPECT_EQ(cams[1]->follow.Get(), &item->transform());
    Run(0.75f);
    EXPECT_EQ(controller->CurrentCamera(), cams[1]);
    Run(0.25f);
    EXPECT_EQ(controller->CurrentCamera(), cams[0]);
}

// The makeup camera keeps the offsets that frame the mirror; placed by the face view, it stands
// in front of her head (whichever way she faces) aiming through it, rigid while she sets off,
// and a moment after she runs on the follow camera takes over with the makeup camera's damping
// given back. Without a head to look at it follows her at once.
TEST_F(CameraTest, AfterTheMakeupTheCameraShowsHerFaceAndThenFollowsHerAgain) {
    auto* makeup = world.CreateGameObject("Makeup", &controller->transform())->AddComponent<VirtualCamera>();
    makeup->followOffset = {0.f, -0.2f, 2.5f};
    makeup->lookAtOffset = {0.f, -0.5f, 0.f};
    makeup->positionDamping = {0.4f, 0.4f, 0.4f};
    controller->cameras.push_back({CameraType::Makeup, makeup});
    GameObject* body = world.CreateGameObject("Body");
    body->transform().SetPosition({3.f, 0.f, 10.f});
    // Turned a quarter so that her forward runs along x; a view placed along a fixed world z axis
    // would fail the checks below.
    body->transform().SetEulerAngles({0.f, 90.f, 0.f});
    GameObject* model = world.CreateGameObject("Model", &body->transform());
    GameObject* hips = world.CreateGameObject("Hips", &model->transform());
    // The head sits two levels below the model, so it has to be searched for beyond the direct
    // children.
    GameObject* head = world.CreateGameObject("Head", &hips->transform());
    head->transform().SetLocalPosition({0.f, 1.6f, 0.f});

    MakeupFaceView view;
    view.Attach(&body->transform(), &model->transform());
    view.Show();
    ASSERT_NE(view.viewPoint(), nullptr);
    EXPECT_EQ(controller->CurrentCamera(), makeup);
    EXPECT_EQ(makeup->follow.Get(), view.viewPoint());
    EXPECT_EQ(makeup->lookAt.Get(), view.viewPoint());
    const engine::Quaternion turn = view.viewPoint()->rotation();
    // Rebuilds the camera's eye and aim points from the view point and the makeup camera's own
    // offsets, which the view must leave unchanged for this to hold.
    const Vector3 eye = view.viewPoint()->position() + turn * makeup->followOffset;
    const Vector3 aim = view.viewPoint()->position() + turn * makeup->lookAtOffset;
    const Vector3 face = head->transform().position();
    const Vector3 forward = body->transform().forward();
    // The dot product measures the distance along her forward direction only, so a height
    // difference between eye and head does not matter.
    EXPECT_NEAR(glm::dot(eye - face, forward), MakeupFaceView::FaceDistance, 1e-4f) << "in front of her";
    const Vector3 line = glm::normalize(aim - eye);
    // With a unit direction, the length of the cross product is the distance of her head from the
    // line of sight, so zero means the line passes through it.
    EXPECT_NEAR(glm::length(glm::cross(face - eye, line)), 0.f, 1e-4f) << "aiming through her head";
    EXPECT_EQ(makeup->positionDamping, Vector3(0.f));

    view.RunOn();
    // The two runs end 0.2 s before and 0.1 s after RunOnSeconds, which brackets the moment of the
    // hand-over.
    Run(MakeupFaceView::RunOnSeconds - 0.2f);
    EXPECT_EQ(controller->CurrentCamera(), makeup) << "she is still shown as she sets off";
    Run(0.3f);
    EXPECT_EQ(controller->CurrentCamera(), cams[0]);
    EXPECT_EQ(makeup->positionDamping, Vector3(0.4f, 0.4f, 0.4f));

    MakeupFaceView headless;
    GameObject* bare = world.CreateGameObject("Bare", &body->transform());
    world.CreateGameObject("Hips", &bare->transform());
    headless.Attach(&body->transform(), &bare->transform());  // a model without a head
    // Back to the makeup camera first, so that ending on the follow camera must come from Show().
    controller->ChangeCameraTo(CameraType::Makeup);
    headless.Show();
    EXPECT_EQ(controller->CurrentCamera(), cams[0]);
}

// ---- Ken ----

class KenTest : public PresentationTest {
protected:
    // Animator, KenAnimator and Ken share one object, so the tests can read triggers straight from
    // the Animator that Ken drives through KenAnimator.
    void SetUp() override {
        PresentationTest::SetUp();
        animator = MakeAnimator("Animators/Partner");
        kenAnimator = animator->gameObject().AddComponent<KenAnimator>();
        ken = animator->gameObject().AddComponent<Ken>();
        ken->animator = kenAnimator;
        animator->transform().SetPosition({1.f, 0.f, 4.f});
    }
    void Start(LevelType type) {
        LevelMetaData meta;
        meta.levelType = type;
        ken->Initialize(meta);
        // One frame lets the components start before a test raises events.
        Run(kFrame);
    }

    Animator* animator = nullptr;
    KenAnimator* kenAnimator = nullptr;
    Ken* ken = nullptr;
};

struct ReachCase {
    const char* name;
    LevelType type;
    bool hugs;
};

class KenReaches : public KenTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(KenReaches, HugsOnlyOnRegularLevelsAndAlwaysSmiles) {
    Start(GetParam().type);
    EventBus::OnWinPlace.Raise();
    // No frame runs between the event and this check, so the trigger is read before any evaluation
    // could use it up.
    EXPECT_EQ(animator->GetTrigger("Hug"), GetParam().hugs);
    // Fatal, because the checks below index the first spawn.
    ASSERT_EQ(effects->spawns.size(), 1u);
    EXPECT_EQ(effects->spawns[0].fx, FxEnum::SmileEmoji);
    // Ken stands at (1, 0, 4), so the smile appears 3 units above his origin.
    EXPECT_EQ(effects->spawns[0].position, Vector3(1.f, 3.f, 4.f));
    EXPECT_FLOAT_EQ(effects->spawns[0].time, 1.f);
}

INSTANTIATE_TEST_SUITE_P(Levels, KenReaches,
                         ::testing::Values(ReachCase{"Regular", LevelType::Regular, true},
                                           ReachCase{"PetGrow", LevelType::PetGrow, false},
                                           ReachCase{"PetCustomize", LevelType::PetCustomize, false},
                                           ReachCase{"HomeBuild", LevelType::HomeBuild, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Any index from 0 to 2 passes, since the test does not fix which variant is picked.
TEST_F(KenTest, WinDancesOneOfTheThreeVariants) {
    Start(LevelType::Regular);
    EventBus::OnWin.Raise();
    EXPECT_TRUE(animator->GetTrigger("Win"));
    EXPECT_GE(animator->GetInteger("WinIndex"), 0);
    EXPECT_LT(animator->GetInteger("WinIndex"), 3);
}

TEST_F(KenTest, DialogTurnsHisBackOnTheDialogPointAndIdles) {
    GameObject* point = world.CreateGameObject("DialogPoint");
    point->transform().SetPosition({1.f, 0.f, 6.f});  // straight ahead of him
    ken->dialogPoint = &point->transform();
    Start(LevelType::PetGrow);
    EventBus::OnFinishDialog.Raise();
    EXPECT_TRUE(animator->GetTrigger("Idle"));
    // Sixteen frames give the turn time to finish. The point lies 2 units along +z from him, so a
    // forward of -z puts his back to it.
    Run(0.5f);
    const Vector3 forward = ken->transform().forward();
    EXPECT_NEAR(forward.z, -1.f, 1e-3f);
    EXPECT_NEAR(forward.x, 0.f, 1e-3f);
}

TEST_F(KenTest, StopsReactingOnceDestroyed) {
    Start(LevelType::Regular);
    world.Destroy(&ken->gameObject());
    // The events are raised only after the flush, when he is really gone; the bus outlives him, so
    // a handler left on it would still be called.
    world.FlushDestroyed();
    EventBus::OnWinPlace.Raise();
    EventBus::OnWin.Raise();
    EXPECT_TRUE(effects->spawns.empty());
}

// ---- EntityAnimator ----

struct ParamCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*play)(EntityAnimator&);
    const char* trigger;
    const char* integer;  // nullptr: no integer expected
    int value;
};

// The triggers checked for being unset; one missing from this list could fire without failing the
// test.
const char* const kTriggers[] = {"Idle",       "Parkour", "Jump", "Slide",    "Finish",
                                 "FinishJump", "WinJump", "Win",  "RaiseEgg", "Lose"};

class EntityAnimatorParams : public PresentationTest, public ::testing::WithParamInterface<ParamCase> {};

TEST_P(EntityAnimatorParams, SetsItsParameterAndNoOtherTrigger) {
    const ParamCase& c = GetParam();
    Animator* a = MakeAnimator("Animators/Runner");
    auto* entity = a->gameObject().AddComponent<EntityAnimator>();
    // Stored before the operation runs, because PlayWinDance() takes no index; its row expects
    // this 2 in WinDanceIndex.
    entity->SetWinDanceIndex(2);
    c.play(*entity);
    // Wrapped in std::string so that the text is compared and not the two pointers.
    for (const char* t : kTriggers) EXPECT_EQ(a->GetTrigger(t), std::string(t) == c.trigger) << t;
    if (c.integer) {
        EXPECT_EQ(a->GetInteger(c.integer), c.value);
    }
}

// Rows with an integer name also check its value: PlayJump(1) must raise Jump and leave JumpIndex
// at 1.
INSTANTIATE_TEST_SUITE_P(
    Operations, EntityAnimatorParams,
    ::testing::Values(ParamCase{"Idle", [](EntityAnimator& e) { e.PlayIdle(); }, "Idle", nullptr, 0},
                      ParamCase{"Parkour", [](EntityAnimator& e) { e.PlayParkour(); }, "Parkour", nullptr, 0},
                      ParamCase{"JumpIndexed", [](EntityAnimator& e) { e.PlayJump(1); }, "Jump", "JumpIndex", 1},
                      ParamCase{"Slide", [](EntityAnimator& e) { e.PlaySlide(); }, "Slide", nullptr, 0},
                      ParamCase{"Finish", [](EntityAnimator& e) { e.PlayFinish(); }, "Finish", nullptr, 0},
                      ParamCase{"FinishJump", [](EntityAnimator& e) { e.PlayFinishJump(); }, "FinishJump", nullptr, 0},
                      ParamCase{"WinJump", [](EntityAnimator& e) { e.PlayWinJump(); }, "WinJump", nullptr, 0},
                      ParamCase{"WinDance", [](EntityAnimator& e) { e.PlayWinDance(); }, "Win", "WinDanceIndex", 2},
                      ParamCase{"RaiseEgg", [](EntityAnimator& e) { e.PlayWinEggRaise(); }, "RaiseEgg", nullptr, 0},
                      ParamCase{"Lose", [](EntityAnimator& e) { e.PlayLose(); }, "Lose", nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A lost rating: she stands in her finish pose while the criteria play, then loses, and stays in
// the slumped lose pose for as long as the lose screen shows (never dropping to the bind pose).
TEST_F(PresentationTest, ALossAfterTheFinishEndsInTheLosePoseAndStaysThere) {
    Animator* a = MakeAnimator("Animators/Runner");
    auto* entity = a->gameObject().AddComponent<EntityAnimator>();
    auto play = [&](float seconds) {
        // Evaluates the animator directly instead of through Run(), so the world and the global
        // clock stand still.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) a->Evaluate(kFrame);
    };
    play(kFrame);  // the controller loads on the first evaluation
    entity->PlayFinishJump();
    play(0.5f);
    entity->PlayFinish();
    play(9.f);
    entity->PlayLose();
    // Checked after every second and not only at the end, so a pose that drops out and comes back
    // is caught as well.
    for (int second = 0; second < 10; ++second) {
        play(1.f);
        ASSERT_EQ(a->currentStateName(), "Lose") << second + 1 << " s after the loss";
    }
}

TEST_F(PresentationTest, MoveAndMoveIndexAreSetOnlyWhenTheyChange) {
    Animator* a = MakeAnimator("Animators/Runner");
    auto* entity = a->gameObject().AddComponent<EntityAnimator>();
    entity->PlayMove(true);
    EXPECT_TRUE(a->GetBool("Move"));
    // Changed behind the wrapper's back: if PlayMove(true) wrote again, the value would go back to
    // true.
    a->SetBool("Move", false);  // a repeat must not write the value again
    entity->PlayMove(true);
    EXPECT_FALSE(a->GetBool("Move"));
    // Going through false makes the next true a real change, so it must be written.
    entity->PlayMove(false);
    entity->PlayMove(true);
    EXPECT_TRUE(a->GetBool("Move"));

    entity->ChangeToSwimMove();
    EXPECT_EQ(a->GetInteger("MoveIndex"), 5);
    // The same trick for the index: the swim move left 5 as the last value, so asking for 5 again
    // writes nothing and the 0 stays, while 2 is a change and goes through.
    a->SetInteger("MoveIndex", 0);
    entity->ChangeMoveIndex(5);
    EXPECT_EQ(a->GetInteger("MoveIndex"), 0);
    entity->ChangeMoveIndex(2);
    EXPECT_EQ(a->GetInteger("MoveIndex"), 2);
}

TEST_F(PresentationTest, RandomJumpUsesOneOfTwoVariantsAndFootStepsAreWalkSteps) {
    Animator* a = MakeAnimator("Animators/Runner");
    auto* entity = a->gameObject().AddComponent<EntityAnimator>();
    entity->PlayJump();
    EXPECT_TRUE(a->GetTrigger("Jump"));
    // Without an index the variant is not fixed, so both 0 and 1 are accepted.
    EXPECT_TRUE(a->GetInteger("JumpIndex") == 0 || a->GetInteger("JumpIndex") == 1);
    int steps = 0;
    // The returned subscription is kept in a local so that it lives until the events have been
    // sent.
    auto sub = entity->OnWalkStep.Subscribe([&] { ++steps; });
    entity->OnAnimationEvent("FootStep");
    // Another event name must not count as a step, so the total stays at 1.
    entity->OnAnimationEvent("Other");
    EXPECT_EQ(steps, 1);
}

}  // namespace
}  // namespace game
