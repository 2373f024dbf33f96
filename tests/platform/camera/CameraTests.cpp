// Virtual cameras and the camera brain, driven frame by frame through a FrameLoop with a manual
// clock: choice by priority, blends (ease, interruption, moving cameras), follow offsets per
// binding mode, frame-rate independent damping, snapping, extensions and template fields.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraComponents.h"
#include "platform/camera/CameraSystem.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/World.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Time.h"

using namespace engine;

namespace {

constexpr float kEps = 1e-4f;

// The expected ease curve, worked out apart from the code under test. It does not clamp, so t must
// lie in 0 to 1. For t = 0.25 it gives 0.0625 * 2.5 = 0.15625.
float Smoothstep(float t) { return t * t * (3.f - 2.f * t); }

// Yaw of a rotation's forward axis in degrees, 0 along +z, 90 along +x.
float Yaw(const Quaternion& q) {
    // x goes first and z second, the reverse of the usual y, x reading, so that +z gives 0 and +x
    // gives 90 degrees.
    const Vector3 f = q * Vec3::Forward;
    return glm::degrees(std::atan2(f.x, f.z));
}

// Moves its object along +x at `speed` for `duration` seconds from `startTime`.
class Mover : public Component {
public:
    float speed = 0.f;
    double startTime = 0.0;
    double duration = 0.0;
    void Update() override {
        // The position is worked out from the clock and not added up per frame, so it is the same
        // at every frame rate. The clamp holds the object at the origin before startTime and at
        // speed * duration afterwards. A negative duration would break the clamp's precondition.
        const double t = std::clamp(Time::time() - startTime, 0.0, duration);
        transform().SetPosition(Vector3(static_cast<float>(speed * t), 0.f, 0.f));
    }
};

// Keeps a camera on the line x = 0 after its body stage.
class LockX : public VirtualCameraExtension {
public:
    void PostPipelineStage(VirtualCamera&, CameraStage stage, CameraState& state, float) override {
        // Other stages pass through unchanged, so an aim computed after the body stage starts from
        // the corrected position.
        if (stage == CameraStage::Body) state.position.x = 0.f;
    }
};

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is global, so each test starts and ends with a reset.
        Time::Reset();
        loop.AddSystem(&system);
        brain = world.CreateGameObject("Main Camera")->AddComponent<CameraBrain>();
        // Cuts by default, so a test that does not ask for a blend sees the new camera's pose in
        // the frame of the switch.
        brain->defaultBlend = {CameraBlendStyle::Cut, 0.f};
        // Records each switch as incoming, then outgoing. The outgoing pointer is null for the
        // first camera shown.
        sub = brain->onCameraActivated.Subscribe([this](VirtualCamera* in, VirtualCamera* out) {
            activations.push_back({in, out});
        });
    }
    void TearDown() override { Time::Reset(); }

    // A camera without targets: its own transform is the pose to be shown. Priority and field of
    // view are set after the component is added, so they count from the next frame that is run.
    VirtualCamera* Still(const char* name, Vector3 position, int priority, float fov = 60.f,
                         Quaternion rotation = QuatIdentity) {
        GameObject* go = world.CreateGameObject(name);
        go->transform().SetPositionAndRotation(position, rotation);
        auto* cam = go->AddComponent<VirtualCamera>();
        cam->priority = priority;
        cam->fieldOfView = fov;
        return cam;
    }
    Transform* Target(Vector3 position) {
        Transform* t = &world.CreateGameObject("Target")->transform();
        t->SetPosition(position);
        return t;
    }
    // Time moves by exactly dt seconds per frame, independent of the real clock, which lets tests
    // state blend progress as a number of frames.
    void Run(int frames, double dt = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) loop.RunFrame(dt);
    }
    const Transform& out() const { return brain->transform(); }

    // Order matters here: loop is built from world, so world must come first. Members are
    // destroyed in reverse, so the subscription ends before the world goes.
    World world;
    FrameLoop loop{world};
    CameraSystem system;
    CameraBrain* brain = nullptr;
    Subscription sub;
    std::vector<std::pair<VirtualCamera*, VirtualCamera*>> activations;
};

TEST_F(CameraTest, HighestPriorityLiveCameraIsShownAndDisablingItFallsBackToTheNext) {
    VirtualCamera* low = Still("Low", {1, 0, 0}, 10);
    VirtualCamera* high = Still("High", {2, 0, 0}, 30);
    VirtualCamera* mid = Still("Mid", {3, 0, 0}, 20);
    Run(1);
    EXPECT_EQ(brain->activeCamera(), high);
    EXPECT_NEAR(out().position().x, 2.f, kEps);

    high->SetEnabled(false);
    Run(1);
    EXPECT_EQ(brain->activeCamera(), mid);
    EXPECT_NEAR(out().position().x, 3.f, kEps);

    // The camera above was switched off through its component, this one through its object. Both
    // must take a camera out of the choice.
    mid->gameObject().SetActive(false);
    Run(1);
    EXPECT_EQ(brain->activeCamera(), low);
    EXPECT_NEAR(out().position().x, 1.f, kEps);

    using Pair = std::pair<VirtualCamera*, VirtualCamera*>;
    EXPECT_EQ(activations, (std::vector<Pair>{{high, nullptr}, {mid, high}, {low, mid}}));
}

TEST_F(CameraTest, EqualPrioritiesGoToTheMostRecentlyActivated) {
    VirtualCamera* a = Still("A", {1, 0, 0}, 10);
    VirtualCamera* b = Still("B", {2, 0, 0}, 10);
    Run(1);
    EXPECT_EQ(brain->activeCamera(), b);
    // Off and on again between two frames: the brain does not run in between, yet this must count
    // as a new activation and win the tie.
    a->SetEnabled(false);
    a->SetEnabled(true);
    Run(1);
    EXPECT_EQ(brain->activeCamera(), a);
    // Wins the tie without a change to the priority number.
    b->Prioritize();
    Run(1);
    EXPECT_EQ(brain->activeCamera(), b);
}

TEST_F(CameraTest, BlendEasesPositionRotationAndFieldOfViewAndEndsOnTime) {
    brain->defaultBlend = {CameraBlendStyle::EaseInOut, 1.f};
    float reportedFov = 0.f;
    Subscription fovSub = brain->onFieldOfViewChanged.Subscribe([&](float fov) { reportedFov = fov; });
    Still("A", {0, 0, 0}, 10, 40.f);
    Run(1);
    VirtualCamera* b = Still("B", {10, 0, 0}, 20, 60.f, EulerToQuat({0, 90, 0}));
    // The switch frame shows weight 0 however long it is. Blend time starts to count with the
    // frame after it, so this 0.25 s is not part of the elapsed times below.
    Run(1, 0.25);
    EXPECT_EQ(brain->activeCamera(), b);
    EXPECT_NEAR(out().position().x, 0.f, kEps) << "the blend starts where the view was";

    struct Row {
        float elapsed;
        bool blending;
    };
    // At 0.25 s the weight is 0.15625, which gives x = 1.5625, a yaw of 14.06 degrees and a field
    // of view of 43.125. At 1 s the blend must already report that it is over, not one frame
    // later.
    for (Row row : {Row{0.25f, true}, Row{0.5f, true}, Row{0.75f, true}, Row{1.f, false}}) {
        Run(1, 0.25);
        const float w = Smoothstep(row.elapsed);
        EXPECT_NEAR(out().position().x, 10.f * w, kEps) << row.elapsed;
        EXPECT_NEAR(Yaw(out().rotation()), 90.f * w, 1e-2f) << row.elapsed;
        EXPECT_NEAR(brain->outputState().fieldOfView, 40.f + 20.f * w, kEps) << row.elapsed;
        EXPECT_NEAR(reportedFov, 40.f + 20.f * w, kEps) << row.elapsed;
        EXPECT_EQ(brain->isBlending(), row.blending) << row.elapsed;
    }
    EXPECT_NEAR(out().position().x, 10.f, kEps);
}

TEST_F(CameraTest, InterruptedBlendStartsFromTheBlendedPose) {
    brain->defaultBlend = {CameraBlendStyle::EaseInOut, 1.f};
    Still("A", {0, 0, 0}, 10);
    Run(1);
    Still("B", {10, 0, 0}, 20);
    Run(6, 0.1);  // the switch frame, then 0.5 s of blend
    EXPECT_NEAR(out().position().x, 10.f * Smoothstep(0.5f), kEps);

    VirtualCamera* c = Still("C", {-20, 0, 0}, 30);
    Run(1, 0.1);
    // The old blend advances once more in the switch frame, to 0.6 s. Its weight is 0.36 * 1.8 =
    // 0.648, so the new blend starts from x = 6.48.
    const float heldX = 10.f * Smoothstep(0.6f);  // the old blend's pose at this frame
    EXPECT_EQ(brain->activeCamera(), c);
    EXPECT_NEAR(out().position().x, heldX, kEps) << "no pop to either end of the old blend";
    Run(5, 0.1);
    // The start pose stays fixed at 6.48. Halfway to -20 that gives 6.48 - 26.48 * 0.5 = -6.76.
    EXPECT_NEAR(out().position().x, heldX + (-20.f - heldX) * Smoothstep(0.5f), kEps);
    // Six more frames bring the blend to 1.1 s. The spare frame keeps rounding in the summed time
    // from leaving it just short of its end.
    Run(6, 0.1);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_NEAR(out().position().x, -20.f, kEps);
}

TEST_F(CameraTest, OutgoingCameraThatWasDisabledKeepsFollowingDuringTheBlend) {
    brain->defaultBlend = {CameraBlendStyle::Linear, 1.f};
    Transform* target = Target({0, 0, 0});
    auto* mover = target->gameObject().AddComponent<Mover>();
    mover->speed = 2.f;
    mover->duration = 100.0;
    VirtualCamera* follow = Still("Follow", {0, 0, 0}, 10);
    follow->follow = target;
    follow->bindingMode = CameraBindingMode::World;
    follow->followOffset = {0, 0, -5};
    follow->positionDamping = Vec3::Zero;
    Run(1, 0.1);

    follow->SetEnabled(false);  // the usual switch: one camera off, the next one on
    Still("Final", {0, 0, 0}, 10);
    Run(6, 0.1);  // 0.5 s into the blend
    const float targetX = target->position().x;
    // The disabled camera must still be updated while it is being blended out. Otherwise its
    // position would stay where it was when it was switched off.
    EXPECT_NEAR(follow->State().position.x, targetX, kEps);
    // The final camera stands at x = 0, so at half weight the view is half of the outgoing
    // camera's x.
    EXPECT_NEAR(out().position().x, 0.5f * targetX, kEps);
}

TEST_F(CameraTest, FollowOffsetIsTakenInTheBindingFrameOfATurningTarget) {
    const Vector3 targetPos{3, 0, 4};
    const Vector3 offset{0, 2, -6};
    const Quaternion turned = EulerToQuat({30, 90, 0});
    struct Row {
        CameraBindingMode mode;
        Vector3 expected;
    };
    // The target is both pitched and turned, so the modes give different results. With just the
    // yaw of 90 degrees the offset (0, 2, -6) becomes (-6, 2, 0) and the camera stands at (-3, 2,
    // 4). World mode gives (3, 2, -2), and TargetLocal tilts the offset with the pitch as well.
    const Row rows[] = {
        {CameraBindingMode::World, targetPos + offset},
        {CameraBindingMode::TargetLocal, targetPos + turned * offset},
        {CameraBindingMode::LockToTargetWithWorldUp, targetPos + EulerToQuat({0, 90, 0}) * offset},
    };
    for (const Row& row : rows) {
        Transform* target = Target(targetPos);
        VirtualCamera* cam = Still("Follow", {0, 0, 0}, 10);
        cam->follow = target;
        cam->lookAt = target;
        cam->followOffset = offset;
        cam->bindingMode = row.mode;
        cam->positionDamping = Vec3::Zero;
        cam->rotationDamping = 0.f;
        Run(1);
        // Turned after a first frame, so the result shows the offset following a live turn and not
        // just the pose at the start. Damping is 0, so one frame is enough.
        target->SetRotation(turned);
        Run(1);
        const Vector3 p = out().position();
        EXPECT_NEAR(glm::distance(p, row.expected), 0.f, kEps) << static_cast<int>(row.mode);
        const Vector3 toTarget = glm::normalize(targetPos - p);
        EXPECT_NEAR(glm::dot(out().forward(), toTarget), 1.f, kEps) << "looks at the target";
        // Takes this row's camera out of the choice before the next one is made with the same
        // priority.
        cam->gameObject().SetActive(false);
    }
}

// Camera x lags (desired minus actual) at 1 s of steady motion, 0.5 s after the target stopped,
// and 5 s after it stopped.
std::vector<float> DampedLags(int fps) {
    // Builds its own world for each call so that runs at different frame rates share nothing. The
    // clock is global and has to be reset before and after.
    Time::Reset();
    World world;
    FrameLoop loop(world);
    CameraSystem system;
    loop.AddSystem(&system);
    world.CreateGameObject("Main Camera")->AddComponent<CameraBrain>();
    GameObject* target = world.CreateGameObject("Target");
    auto* cam = world.CreateGameObject("Follow")->AddComponent<VirtualCamera>();
    cam->follow = &target->transform();
    cam->bindingMode = CameraBindingMode::World;
    cam->followOffset = {0, 0, -5};
    cam->positionDamping = {0.5f, 0.5f, 0.5f};
    const double dt = 1.0 / fps;
    // This frame has to come before the mover is added. The snap brings the lag to 0, the starting
    // point the formula in the test assumes, and startTime is read after it.
    loop.RunFrame(dt);  // the camera snaps onto the still target
    auto* mover = target->AddComponent<Mover>();
    mover->speed = 4.f;
    mover->startTime = Time::time();
    mover->duration = 1.0;
    std::vector<float> lags;
    // Marks are in seconds since startTime. Stopping half a frame early makes the loop end on the
    // nearest frame: without it, a sum such as 0.9999999 would run one frame too many.
    for (double until : {1.0, 1.5, 6.0}) {
        while (Time::time() - mover->startTime < until - dt / 2) loop.RunFrame(dt);
        // The follow offset has no x part, so the target's x is also where the camera wants to be.
        lags.push_back(target->transform().position().x - cam->State().position.x);
    }
    Time::Reset();
    return lags;
}

TEST(CameraDamping, ConvergesAndIsFrameRateIndependent) {
    // Lag behind a target at speed v with time constant tau: v * tau * (1 - exp(-t / tau)).
    const float moving = 4.f * 0.5f * (1.f - std::exp(-2.f));
    // With v = 4 and tau = 0.5 the lag after 1 s is 2 * (1 - exp(-2)), about 1.73. Once the target
    // stops it decays by exp(-t / 0.5): 0.5 s later about 0.64 is left, and after 5 s almost
    // nothing.
    const float expected[] = {moving, moving * std::exp(-1.f), moving * std::exp(-10.f)};
    // Both rates are held to the same values. Damping that closed a fixed share of the gap in each
    // frame would pass at one rate at most.
    for (int fps : {30, 120}) {
        const std::vector<float> lags = DampedLags(fps);
        ASSERT_EQ(lags.size(), 3u);
        for (size_t i = 0; i < lags.size(); ++i) EXPECT_NEAR(lags[i], expected[i], 2e-3f) << fps << " fps, " << i;
    }
}

TEST_F(CameraTest, CameraSnapsOnItsFirstLiveFrameAndAfterBeingOff) {
    Transform* target = Target({50, 0, 0});
    VirtualCamera* cam = Still("Follow", {0, 0, 0}, 10);
    cam->follow = target;
    cam->bindingMode = CameraBindingMode::World;
    cam->followOffset = {0, 0, -5};
    // A long damping time makes a snap easy to tell from damping, which covers very little in one
    // frame.
    cam->positionDamping = {5, 5, 5};
    Run(1);
    EXPECT_NEAR(glm::distance(cam->State().position, Vector3(50, 0, -5)), 0.f, kEps);

    target->SetPosition({60, 0, 0});
    Run(1);
    // One frame of 1/60 s closes 1 - exp(-1/300) of the 10 units, about 0.03, while a snap would
    // land on 60.
    EXPECT_LT(cam->State().position.x, 51.f) << "while live the camera damps";

    cam->SetEnabled(false);
    target->SetPosition({100, 0, 0});
    Run(3);
    cam->SetEnabled(true);
    Run(1);
    EXPECT_NEAR(glm::distance(cam->State().position, Vector3(100, 0, -5)), 0.f, kEps);

    // A warped target takes the camera along, lag and all.
    target->SetPosition({110, 0, 0});
    Run(1);
    const float lag = 110.f - cam->State().position.x;
    target->SetPosition({1110, 0, 0});
    // Called after the target has moved, with the same distance, so the camera is shifted by that
    // much and the lag carries over.
    cam->OnTargetObjectWarped(target, {1000, 0, 0});
    // A step of 0 s leaves damping no time to close the gap, so any change in the lag would come
    // from the warp itself.
    Run(1, 0.0);
    // Near 1110 neighbouring floats lie about 0.00012 apart, more than kEps, hence the wider
    // tolerance.
    EXPECT_NEAR(1110.f - cam->State().position.x, lag, 1e-2f);

    // A forced pose is where damping carries on from, not a snap.
    cam->ForceCameraPosition({0, 0, -5}, QuatIdentity);
    Run(1);
    // From x = 0 towards 1110, one damped frame covers about 3.7. A snap would give 1110 and no
    // movement would give 0, so both bounds are needed.
    const float x = cam->State().position.x;
    EXPECT_GT(x, 0.f);
    EXPECT_LT(x, 100.f);
}

TEST_F(CameraTest, ExtensionChangesTheBodyBeforeTheAim) {
    Transform* target = Target({5, 0, 0});
    VirtualCamera* cam = Still("Follow", {0, 0, 0}, 10);
    cam->gameObject().AddComponent<LockX>();
    cam->follow = target;
    cam->lookAt = target;
    cam->bindingMode = CameraBindingMode::World;
    cam->followOffset = {0, 0, -5};
    // On its first live frame the camera snaps, so without the extension it would stand at x = 5,
    // straight behind the target.
    Run(1);
    EXPECT_NEAR(out().position().x, 0.f, kEps);
    EXPECT_NEAR(glm::dot(out().forward(), glm::normalize(Vector3(5, 0, 5))), 1.f, kEps)
        << "aims from the locked position";
}

TEST_F(CameraTest, BlendsFollowScaledTimeUnlessTimeScaleIsIgnored) {
    for (bool ignore : {false, true}) {
        // The previous round left the scale at 0, and the cameras of this round should come up
        // under normal time.
        Time::SetTimeScale(1.f);
        brain->ignoreTimeScale = ignore;
        brain->defaultBlend = {CameraBlendStyle::Linear, 1.f};
        VirtualCamera* a = Still("A", {0, 0, 0}, 10);
        Run(1);
        VirtualCamera* b = Still("B", {10, 0, 0}, 20);
        Run(1);
        Time::SetTimeScale(0.f);
        Run(5, 0.1);
        // Five frames of 0.1 s are half of the 1 s linear blend when real frame time counts. At
        // time scale 0 the scaled time stands still and so does the weight.
        EXPECT_NEAR(brain->blendWeight(), ignore ? 0.5f : 0.f, kEps) << ignore;
        a->gameObject().SetActive(false);
        b->gameObject().SetActive(false);
    }
    Time::SetTimeScale(1.f);
}

TEST(CameraBlendLookup, ExactPairThenAnyFromThenAnyToThenDefault) {
    // Each entry has its own time, so the time alone tells which entry was picked. The most
    // general entry comes first and the exact pair last, so taking the first match in the list
    // would fail: "Follow" to "Final" fits all four and must give 2.
    const std::vector<CustomCameraBlend> custom = {
        {"*", "*", {CameraBlendStyle::Linear, 5.f}},
        {"Follow", "*", {CameraBlendStyle::Linear, 4.f}},
        {"*", "Final", {CameraBlendStyle::Linear, 3.f}},
        {"Follow", "Final", {CameraBlendStyle::Linear, 2.f}},
    };
    const CameraBlendDefinition fallback{CameraBlendStyle::EaseInOut, 1.f};
    struct Row {
        const char* from;
        const char* to;
        float time;
    };
    for (Row row : {Row{"Follow", "Final", 2.f}, Row{"Makeup", "Final", 3.f}, Row{"Follow", "Makeup", 4.f},
                    Row{"Makeup", "Winner", 5.f}}) {
        EXPECT_EQ(FindCameraBlend(custom, row.from, row.to, fallback).time, row.time) << row.from << "->" << row.to;
    }
    EXPECT_EQ(FindCameraBlend({}, "A", "B", fallback).time, 1.f);
}

TEST_F(CameraTest, TemplatesCreateCamerasWithInTreeReferences) {
    // The template names its components by type, so these have to be registered before it is
    // loaded.
    RegisterCameraComponents();
    const auto json = nlohmann::json::parse(R"({
        "name": "Rig",
        "children": [
            { "name": "Player", "position": [0, 0, 10], "children": [ { "name": "Body", "position": [0, 1, 0] } ] },
            { "name": "View", "components": [ { "type": "CameraBrain", "output": "View",
                "defaultBlend": { "style": "Linear", "time": 0.5 },
                "customBlends": [ { "from": "*", "to": "Cam", "blend": { "style": "Cut", "time": 0 } } ] } ] },
            { "name": "Cam", "components": [ { "type": "VirtualCamera", "priority": 50,
                "follow": "Player/Body", "lookAt": "Player/Body", "bindingMode": "TargetLocal",
                "followOffset": [0, 3, -8], "positionDamping": [0, 0, 0], "fieldOfView": 45 } ] }
        ]
    })");
    std::vector<std::string> errors;
    auto tmpl = ResourceLoader<ObjectTemplate>::Load(json, "Rig.json", errors);
    ASSERT_TRUE(tmpl) << (errors.empty() ? "" : errors[0]);
    // errors[0] is read just when the check fails, because gtest evaluates the streamed message
    // only then. An empty list is therefore no problem here.
    EXPECT_TRUE(errors.empty()) << errors[0];
    GameObject* rig = Instantiate(*tmpl);
    ASSERT_NE(rig, nullptr);
    Transform* body = rig->transform().Find("Player/Body");
    auto* cam = rig->transform().Find("Cam")->gameObject().GetComponent<VirtualCamera>();
    auto* rigBrain = rig->transform().Find("View")->gameObject().GetComponent<CameraBrain>();
    ASSERT_NE(cam, nullptr);
    ASSERT_NE(rigBrain, nullptr);
    // The template gives its targets as paths from the rig's root, and after instantiation they
    // must point at this rig's own objects.
    EXPECT_EQ(cam->follow.Get(), body);
    EXPECT_EQ(cam->lookAt.Get(), body);
    EXPECT_EQ(cam->bindingMode, CameraBindingMode::TargetLocal);
    EXPECT_EQ(rigBrain->defaultBlend.style, CameraBlendStyle::Linear);
    EXPECT_FLOAT_EQ(rigBrain->defaultBlend.time, 0.5f);
    ASSERT_EQ(rigBrain->customBlends.size(), 1u);
    EXPECT_EQ(rigBrain->customBlends[0].blend.style, CameraBlendStyle::Cut);

    Run(1);
    EXPECT_EQ(rigBrain->activeCamera(), cam);
    // Body stands at (0, 0, 10) + (0, 1, 0) = (0, 1, 10). Nothing is rotated, so adding the offset
    // (0, 3, -8) gives (0, 4, 2), reached in one frame because damping is 0.
    EXPECT_NEAR(glm::distance(rigBrain->transform().position(), Vector3(0, 4, 2)), 0.f, kEps);
    EXPECT_FLOAT_EQ(rigBrain->outputState().fieldOfView, 45.f);
}

}  // namespace
