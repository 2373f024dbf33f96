// The heroine's contacts and finish: what each tagged touch does (and does not do), dying and
// reviving, when the finish is reported by level type, the tears stopping on a win, and the
// shipped race and winner cameras keeping both runners, then her and Ken, in the picture.
#include <memory>

#include "RunnerFixture.h"
#include "core/events/EventBus.h"
#include "flow/GameModule.h"
#include "meta/MoneyService.h"
#include "platform/EngineModule.h"
#include "platform/assets/Resources.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraSystem.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/haptics/Haptics.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSystem.h"
#include "runner/CameraController.h"
#include "runner/PlayerBase.h"
#include "runner/road/Finish.h"
#include "runner/road/Money.h"
#include "runner/road/Obstacle.h"
#include "support/WinSceneFrame.h"

using namespace engine;

namespace game::testing {
namespace {

// Drives a heroine assembled from PlayerMovement, MoveHelper and PlayerBase through contacts,
// death and finish, and counts what she reports. Each test calls Start first, which initialises
// her for a level type, runs one frame and hooks the counters to her events. A contact is then
// delivered by passing a collider from Thing straight to OnTriggerEnter, with no physics overlap
// needed. Time passes frame by frame, and the tweens live in the shared TweenManager::Main(), so
// it is emptied on both sides of a test.
class PlayerBaseTest : public RunnerTest {
protected:
    PlayerBaseTest() {
        Haptics::ResetForTests();
        TweenManager::Main().KillAll();
        loop.AddSystem(&tweens);
        // The money test expects a balance of exactly 10 after one coin worth 10, so it relies on
        // this service starting at zero.
        AllServices::Container().RegisterSingle<IMoneyService>(std::make_shared<MoneyService>());
        movement = Runner<PlayerMovement>("Player");
        helper = movement->gameObject().AddComponent<MoveHelper>();
        helper->model = &body->transform();
        player = movement->gameObject().AddComponent<PlayerBase>();
        tears = world.CreateGameObject("Tears", &body->transform())->AddComponent<ParticleSystem>();
        // The tears must stay off until the game plays them, otherwise the check that they run
        // after OnLose would prove nothing.
        tears->playOnAwake = false;
        player->cryFX = tears;
        road = Road("Road", 200.f);
        finishObject = world.CreateGameObject("Finish");
        finish = finishObject->AddComponent<Finish>();
        finish->playerPoint = &world.CreateGameObject("PlayerPoint", &finishObject->transform())->transform();
        finish->winnerPoint = &world.CreateGameObject("WinnerPoint", &finishObject->transform())->transform();
        finish->dialogPoint = &world.CreateGameObject("DialogPoint", &finishObject->transform())->transform();
    }
    ~PlayerBaseTest() override { TweenManager::Main().KillAll(); }

    // Can run again on the same heroine, as the finish test does, but subscriptions must be
    // cleared first: handlers left from an earlier call would add to the counters a second time.
    void Start(LevelType type) {
        LevelMetaData meta;
        meta.levelType = type;
        player->Initialize(nullptr, meta, finish);
        movement->Initialize(road);
        Frame();  // Start: the heroine subscribes
        subscriptions += player->OnFinish.Subscribe([this] { ++finished; });
        subscriptions += player->OnDie.Subscribe([this] {
            ++died;
            // Sampled inside the event, because only there can the test tell whether she was
            // halted before or after her death was reported.
            movedWhenDied = movement->isEnabled || movement->follower()->follow();
        });
        subscriptions += player->OnMoneyCollect.Subscribe([this](float v) { collected += v; });
    }

    // A collider tagged `tag` carrying T (or nothing when T is void).
    template <class T>
    std::pair<Collider*, T*> Thing(const char* tag) {
        GameObject* go = world.CreateGameObject(tag);
        go->SetTag(tag);
        auto* collider = go->AddComponent<BoxCollider>();
        collider->isTrigger = true;
        T* t = nullptr;
        // With T void the branch is discarded at compile time, since a component of type void
        // could not be built, and the returned pointer stays null.
        if constexpr (!std::is_void_v<T>) t = go->AddComponent<T>();
        return {collider, t};
    }
    // Rounds to whole frames of a sixtieth: 2.2 s gives 132.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) Frame();
    }

    TweenSystem tweens;
    PlayerMovement* movement = nullptr;
    MoveHelper* helper = nullptr;
    PlayerBase* player = nullptr;
    ParticleSystem* tears = nullptr;
    Spline* road = nullptr;
    GameObject* finishObject = nullptr;
    Finish* finish = nullptr;
    Subscriptions subscriptions;
    int finished = 0;
    int died = 0;
    // Starts true so the test fails if OnDie is not raised.
    bool movedWhenDied = true;
    float collected = 0.f;
};

TEST_F(PlayerBaseTest, ObstaclesThatDoNotKillOnlyShake) {
    Start(LevelType::Regular);
    for (ObstacleType type : {ObstacleType::Unset, ObstacleType::Customizer}) {
        auto [collider, obstacle] = Thing<Obstacle>("Obstacle");
        obstacle->obstacleType = type;
        player->OnTriggerEnter(*collider);
        EXPECT_TRUE(obstacle->gameObject().activeSelf());
    }
    EXPECT_EQ(Haptics::Count(HapticKind::MediumImpact), 2);
    EXPECT_EQ(died, 0);
    EXPECT_TRUE(player->gameObject().activeSelf());
}

TEST_F(PlayerBaseTest, AKillingObstacleStopsHerBeforeSheDiesAndSheComesBackOnRevive) {
    Start(LevelType::Regular);
    EventBus::OnGameStart.Raise();
    Press();
    Frames(10);
    // She has to be running here, or finding her halted at death would say nothing about the
    // order.
    ASSERT_TRUE(movement->isEnabled);
    auto [collider, obstacle] = Thing<Obstacle>("Obstacle");
    obstacle->obstacleType = ObstacleType::Kill;
    player->OnTriggerEnter(*collider);
    EXPECT_EQ(died, 1);
    EXPECT_FALSE(movedWhenDied);
    EXPECT_FALSE(player->gameObject().activeSelf());
    EXPECT_FALSE(obstacle->gameObject().activeSelf());
    player->Revive();
    EXPECT_TRUE(player->gameObject().activeSelf());
    EXPECT_FALSE(player->Dead());
}

TEST_F(PlayerBaseTest, MoneyIsBankedAndReportedAndTaggedThingsWithoutTheirPartAreIgnored) {
    Start(LevelType::Regular);
    auto [coinCollider, coin] = Thing<Money>("Money");
    coin->value = 10.f;
    player->OnTriggerEnter(*coinCollider);
    EXPECT_FLOAT_EQ(AllServices::Container().Single<IMoneyService>()->Money(), 10.f);
    EXPECT_FLOAT_EQ(collected, 10.f);
    EXPECT_FALSE(coin->gameObject().activeSelf());
    // Read after the coin, so a pulse from collecting it is not mistaken for one from the bare
    // colliders.
    const int64_t pulses = Haptics::Count(HapticKind::MediumImpact);
    for (const char* tag : {"Obstacle", "TrickZone", "Money", "BonusRoad"}) {
        auto [bare, none] = Thing<void>(tag);
        (void)none;
        player->OnTriggerEnter(*bare);
    }
    EXPECT_EQ(Haptics::Count(HapticKind::MediumImpact), pulses);
    EXPECT_EQ(died, 0);
}

TEST_F(PlayerBaseTest, TheFinishIsReportedAtTheRoadsEndExceptOnEggLevelsAfterLanding) {
    struct Case {
        LevelType type;
        int atRoadEnd;
        int afterLanding;
    };
    for (const Case& c :
         {Case{LevelType::Regular, 1, 1}, Case{LevelType::PetCustomize, 1, 1}, Case{LevelType::PetGrow, 0, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        finished = 0;
        subscriptions.Clear();
        Start(c.type);
        movement->OnMoveEnd.Raise();
        EXPECT_EQ(finished, c.atRoadEnd);
        Seconds(2.2);  // the jump to the finish point takes 2 s
        EXPECT_EQ(finished, c.afterLanding);
        EXPECT_EQ(player->transform().position(), finish->playerPoint->position());
        TweenManager::Main().KillAll();
    }
}

TEST_F(PlayerBaseTest, AWinAfterALostAndRevivedRunStopsTheTears) {
    Start(LevelType::PetCustomize);
    EventBus::OnLose.Raise();
    EXPECT_TRUE(tears->isPlaying());
    player->Revive();
    int winPlaces = 0;
    auto s = player->OnWinPlace.Subscribe([&] { ++winPlaces; });
    EventBus::OnWin.Raise();
    EXPECT_FALSE(tears->isPlaying());
    EXPECT_EQ(winPlaces, 1);  // a pet dressing level stands on the win place at once
}

// The shipped camera rig and finish, the finish turned as a bending road leaves it.
class ShippedCameraTest : public PlayerBaseTest {
protected:
    ShippedCameraTest() {
        Resources::SetRoot(STYLESPRINT_ASSETS);
        RegisterEngineModule();
        RegisterGameModule();
        Camera::SetScreenSize(540, 960);
        loop.AddSystem(&cameraSystem);
        rig = Make("Templates/Runner/CameraRig");
        shippedFinish = Make("Templates/Runner/Finish");
        if (shippedFinish) {
            shippedFinish->transform().SetPosition({4.f, 0.f, 180.f});
            shippedFinish->transform().SetRotation(glm::angleAxis(glm::radians(35.f), Vector3(0.f, 1.f, 0.f)));
            finish = shippedFinish->GetComponent<Finish>();
        }
    }
    ~ShippedCameraTest() override { Resources::SetRoot(""); }

    GameObject* Make(const char* path) {
        const ObjectTemplate* tmpl = Resources::Load<ObjectTemplate>(path);
        return tmpl ? Instantiate(*tmpl) : nullptr;
    }
    // Where Ken stands on the winner platform.
    Transform* KenPlace() const {
        Transform* place = shippedFinish ? shippedFinish->transform().Find("WinnerPlatform/Ken") : nullptr;
        return place;
    }

    CameraSystem cameraSystem;
    GameObject* rig = nullptr;
    GameObject* shippedFinish = nullptr;
};

TEST_F(ShippedCameraTest, TheWinnerCameraKeepsHerAndKenInTheFrameForTheWholeWinScreen) {
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(finish, nullptr);
    ASSERT_NE(KenPlace(), nullptr);
    Start(LevelType::Regular);
    CameraController* cameras = CameraController::Instance();
    ASSERT_NE(cameras, nullptr);
    cameras->Initialize(&player->transform());
    Seconds(0.5);
    EventBus::OnWin.Raise();
    Seconds(2.8);  // 1.5 s before the jump, 1.1 s of jump
    ASSERT_EQ(player->transform().position(), finish->winnerPoint->position());

    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    auto* brain = camera->gameObject().GetComponent<CameraBrain>();
    ASSERT_NE(brain, nullptr);
    Seconds(brain->defaultBlend.time);  // the view blends from the finish camera
    // Feet and head of both, every frame for as long as a player may look at the win screen:
    // inside the picture, in its upper part, between the win screen's card (the lower part,
    // its badge included) and its top bar with the balance, and big enough to be seen (a figure
    // a tenth of the screen high or more).
    const Vector3 up(0.f, 1.8f, 0.f);
    for (int frame = 0; frame < 12 * 60; ++frame) {
        Frame();
        for (const Transform* figure : {&player->transform(), KenPlace()}) {
            const Vector3 feet = camera->WorldToViewportPoint(figure->position());
            const Vector3 head = camera->WorldToViewportPoint(figure->position() + up);
            for (const Vector3& v : {feet, head}) {
                ASSERT_TRUE(v.z > 0.f && v.x > 0.f && v.x < 1.f && v.y > fakes::kWinCardTop &&
                            v.y < fakes::kWinTopBarBottom)
                    << figure->gameObject().name() << " at frame " << frame << " is at viewport (" << v.x << ", " << v.y
                    << ", " << v.z << ")";
            }
            ASSERT_GT(head.y - feet.y, 0.1f)
                << figure->gameObject().name() << " at frame " << frame << " is too small to see";
        }
    }
}

// Both runners at the outer edges of their roads: the heroine as far right as she can steer on
// hers, the rival as far left on the road beside it.
TEST_F(ShippedCameraTest, TheRaceViewKeepsBothRunnersInTheFrameAtTheEdgesOfTheirRoads) {
    ASSERT_NE(rig, nullptr);
    Start(LevelType::Regular);
    CameraController* cameras = CameraController::Instance();
    ASSERT_NE(cameras, nullptr);
    cameras->Initialize(&player->transform());
    const auto* playerTemplate = Resources::Load<ObjectTemplate>("Templates/Runner/Player");
    ASSERT_NE(playerTemplate, nullptr);
    GameObject* shipped = Instantiate(*playerTemplate);
    ASSERT_NE(shipped, nullptr);
    const auto* shippedMovement = shipped->GetComponent<PlayerMovement>();
    ASSERT_NE(shippedMovement, nullptr);
    const float edge = shippedMovement->horizontalLimits.y;
    shipped->SetActive(false);
    // The rival's road lies this far to the heroine's left on every two-road level.
    constexpr float kRivalRoad = -6.f;
    constexpr float kHalfBody = 0.4f;
    const Vector3 up(0.f, 1.8f, 0.f);
    Seconds(3.0);  // the view settles behind her
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const Vector3 road = player->transform().position();
    for (float x : {edge + kHalfBody, kRivalRoad - edge - kHalfBody}) {
        for (const Vector3& p : {road + Vector3(x, 0.f, 0.f), road + Vector3(x, 0.f, 0.f) + up}) {
            const Vector3 v = camera->WorldToViewportPoint(p);
            EXPECT_TRUE(v.z > 0.f && v.x > 0.f && v.x < 1.f && v.y > 0.f && v.y < 1.f)
                << "a runner's side at x " << x << " is at viewport (" << v.x << ", " << v.y << ")";
        }
    }
}

// The finish view looks from behind her at the finish, low, towards the sky: a location's finish
// arch standing between that camera and the finish would fill the top of the picture with its
// underside, so every piece reaching above the camera stands behind it.
TEST_F(ShippedCameraTest, NoFinishArchHangsBetweenTheFinishCameraAndTheFinish) {
    ASSERT_NE(rig, nullptr);
    Transform* finalCamera = rig->transform().Find("Final Camera");
    ASSERT_NE(finalCamera, nullptr);
    const auto* final = finalCamera->gameObject().GetComponent<VirtualCamera>();
    ASSERT_NE(final, nullptr);
    const Vector3 eye = final->followOffset;  // from her place on the finish, which faces +z
    int pieces = 0;
    for (const char* location : {"LightForest", "WinterForest", "Clouds", "Stones", "Lava", "Underwater"}) {
        SCOPED_TRACE(location);
        GameObject* go = Make((std::string("Templates/Locations/") + location).c_str());
        ASSERT_NE(go, nullptr);
        Transform* part = go->transform().Find("FinishPart");
        ASSERT_NE(part, nullptr);
        for (size_t i = 0; i < part->childCount(); ++i) {
            const Transform& piece = *part->GetChild(i);
            const Vector3 at = piece.localPosition();
            const Vector3 half = piece.localScale() * 0.5f;
            if (at.y + half.y < eye.y - 0.5f) continue;  // below the camera's eye: seen against the ground
            ++pieces;
            EXPECT_LT(at.z + half.z, eye.z) << piece.gameObject().name() << " hangs in front of the finish camera";
        }
        go->SetActive(false);
    }
    EXPECT_GT(pieces, 0) << "the arches were found";
}

}  // namespace
}  // namespace game::testing
