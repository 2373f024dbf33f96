// Routines owned by components: they run in the frame loop's resume phase and stop with their
// owner, whether it is destroyed or its object deactivated.
#include <gtest/gtest.h>

#include "platform/object/World.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Time.h"

using namespace engine;

namespace {

struct Ticker : Component {
    int ticks = 0;
    Task Count() {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    Task AfterOneSecond(bool& flag) {
        co_await WaitForSeconds{1.0};
        flag = true;
    }
};

class CoroutineOwnershipTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame(1.0 / 60.0);
    }
    World world;
    FrameLoop loop{world};
};

TEST_F(CoroutineOwnershipTest, RoutineStopsWhenItsComponentIsDestroyed) {
    auto* ticker = world.CreateGameObject("T")->AddComponent<Ticker>();
    ticker->StartCoroutine(ticker->Count());
    EXPECT_EQ(ticker->ticks, 1) << "runs up to its first wait when started";
    Frames(3);
    EXPECT_EQ(ticker->ticks, 4);
    EXPECT_EQ(world.coroutines().ActiveCount(), 1u);
    Destroy(&ticker->gameObject());
    Frames(1);  // still alive during this frame, freed at its end
    EXPECT_EQ(world.coroutines().ActiveCount(), 0u);
    Frames(2);  // and nothing touches the freed component afterwards (ASan would tell)
}

TEST_F(CoroutineOwnershipTest, DeactivationStopsButDisablingDoesNot) {
    GameObject* go = world.CreateGameObject("T");
    auto* ticker = go->AddComponent<Ticker>();
    ticker->StartCoroutine(ticker->Count());
    ticker->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(ticker->ticks, 3) << "a disabled component's routines keep running";
    go->SetActive(false);
    Frames(2);
    EXPECT_EQ(ticker->ticks, 3);
    EXPECT_FALSE(ticker->StartCoroutine(ticker->Count()).IsValid()) << "inactive objects start no routines";
}

TEST_F(CoroutineOwnershipTest, ScaledWaitFollowsTheTimeScale) {
    auto* ticker = world.CreateGameObject("T")->AddComponent<Ticker>();
    bool done = false;
    ticker->StartCoroutine(ticker->AfterOneSecond(done));
    Time::SetTimeScale(0.5f);
    Frames(60);
    EXPECT_FALSE(done) << "one real second is half a game second";
    Frames(60);
    EXPECT_TRUE(done);
}

}  // namespace
