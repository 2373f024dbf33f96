// The heroine's contacts and finish: what each tagged touch does (and does not do), dying and
// reviving, when the finish is reported by level type, and the tears stopping on a win.
#include <memory>

#include "core/events/EventBus.h"
#include "meta/MoneyService.h"
#include "platform/haptics/Haptics.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSystem.h"
#include "runner/PlayerBase.h"
#include "runner/road/Finish.h"
#include "runner/road/Money.h"
#include "runner/road/Obstacle.h"
#include "RunnerFixture.h"

using namespace engine;

namespace game::testing {
namespace {

class PlayerBaseTest : public RunnerTest {
protected:
    PlayerBaseTest() {
        Haptics::ResetForTests();
        TweenManager::Main().KillAll();
        loop.AddSystem(&tweens);
        AllServices::Container().RegisterSingle<IMoneyService>(std::make_shared<MoneyService>());
        movement = Runner<PlayerMovement>("Player");
        helper = movement->gameObject().AddComponent<MoveHelper>();
        helper->model = &body->transform();
        player = movement->gameObject().AddComponent<PlayerBase>();
        tears = world.CreateGameObject("Tears", &body->transform())->AddComponent<ParticleSystem>();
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

    void Start(LevelType type) {
        LevelMetaData meta;
        meta.levelType = type;
        player->Initialize(nullptr, meta, finish);
        movement->Initialize(road);
        Frame();  // Start: the heroine subscribes
        subscriptions += player->OnFinish.Subscribe([this] { ++finished; });
        subscriptions += player->OnDie.Subscribe([this] {
            ++died;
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
        if constexpr (!std::is_void_v<T>) t = go->AddComponent<T>();
        return {collider, t};
    }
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
    for (const Case& c : {Case{LevelType::Regular, 1, 1}, Case{LevelType::PetCustomize, 1, 1},
                          Case{LevelType::PetGrow, 0, 1}}) {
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

}  // namespace
}  // namespace game::testing
