// A steady running frame allocates nothing on the heap: the whole game (headless, autoplayed)
// runs a level, and every frame of running after its first seconds is checked. This binary
// replaces the global operator new to count allocations, so it is kept apart from the others.
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "app/App.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/sdk/SdkBackends.h"
#include "platform/tween/TweenManager.h"
#include "runner/PlayerBase.h"
#include "runner/level/GameSceneControl.h"
#include "toolkit/events/EventsObserver.h"
#include "ui/TapPrompt.h"

namespace {
std::atomic<long long> g_allocations{0};

void* Allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const auto a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

namespace fs = std::filesystem;

// Seconds of running before frames count as steady: the level's start (its screens closing,
// the runners getting up to speed, pools filling) may allocate.
constexpr int kWarmFrames = 180;

// Watches whole frames: after each one it notes how many allocations the frame made and whether
// it was one of steady running: the heroine alive and moving forward, no prompt up, nothing
// happening but the run: no object made, no tween started or ended (a pickup's effect and
// bounce, a gate's new clothes: these make and pool things, and may allocate).
class AllocationWatcher final : public engine::IFrameSystem {
public:
    struct Frame {
        long long index;
        long long allocations;
    };

    // Room for every frame of the run, so noting one does not allocate inside the next.
    AllocationWatcher() { allocating.reserve(100'000); }

    void Draw() override {
        const long long now = g_allocations.load(std::memory_order_relaxed);
        const long long made = now - _last;
        _last = now;
        ++_frame;
        if (!Running()) {
            _runningFor = 0;
            return;
        }
        const bool happened = SomethingHappened();
        if (++_runningFor <= kWarmFrames || happened) return;
        ++steadyFrames;
        if (made > 0 && allocating.size() < allocating.capacity()) allocating.push_back({_frame, made});
    }

    long long steadyFrames = 0;
    std::vector<Frame> allocating;

private:
    bool SomethingHappened() {
        const engine::World* world = engine::World::CurrentOrNull();
        const size_t objects = world ? world->gameObjectCount() : 0;
        const engine::TweenManager& manager = engine::TweenManager::Main();
        const uint64_t tweens = manager.createdCount();
        const size_t live = manager.activeCount();
        // Ads and the toolkit's events come and go on their own time (a load, a closed ad's
        // report): a frame in which they were busy is not a steady one either.
        const uint64_t ads = engine::SdkBackends::Main().ads.ActivityCount();
        const uint64_t toolkitEvents = game::EventsObserver::Instance().RaiseCount();
        const bool happened = objects > _objects || tweens > _tweens || live != _liveTweens || ads != _ads ||
                              toolkitEvents != _toolkitEvents;
        _objects = objects;
        _tweens = tweens;
        _liveTweens = live;
        _ads = ads;
        _toolkitEvents = toolkitEvents;
        return happened;
    }

    bool Running() {
        game::GameSceneControl* scene = game::GameSceneControl::Instance();
        game::PlayerBase* player = scene ? scene->Player() : nullptr;
        const game::TapPrompt* prompt = game::TapPrompt::Instance();
        if (!player || player->Dead() || (prompt && prompt->Showing())) {
            _lastZ = -1e9f;
            return false;
        }
        const float z = player->transform().position().z;
        const bool moving = z > _lastZ + 1e-4f;
        _lastZ = z;
        return moving;
    }

    size_t _objects = 0;
    uint64_t _tweens = 0;
    size_t _liveTweens = 0;
    uint64_t _ads = 0;
    uint64_t _toolkitEvents = 0;
    long long _last = 0;
    long long _frame = 0;
    int _runningFor = 0;
    float _lastZ = -1e9f;
};

TEST(FrameAllocationTest, SteadyRunningFramesAllocateNothing) {
    engine::Application::ResetForTests();
    const fs::path dir = fs::temp_directory_path() / ("stylesprint-frame-alloc-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    AllocationWatcher watcher;
    app::AppOptions options;
    options.headless = true;
    options.dataDir = dir;
    options.assetsDir = STYLESPRINT_ASSETS;
    options.seed = 3;
    options.logLevel = "warn";
    options.autoplay = true;
    options.levels = 2;
    options.frameWatcher = &watcher;
    const app::AppResult result = app::RunApp(options);
    fs::remove_all(dir);
    engine::Application::ResetForTests();

    ASSERT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.levels, 2);
    // Enough steady frames that the check means something: well over a level's worth of seconds.
    EXPECT_GT(watcher.steadyFrames, 600);
    std::string first;
    for (size_t i = 0; i < watcher.allocating.size() && i < 10; ++i) {
        first += " frame " + std::to_string(watcher.allocating[i].index) + ": " +
                 std::to_string(watcher.allocating[i].allocations) + ";";
    }
    EXPECT_TRUE(watcher.allocating.empty())
        << watcher.allocating.size() << " of " << watcher.steadyFrames << " steady frames allocated:" << first;
}

}  // namespace
