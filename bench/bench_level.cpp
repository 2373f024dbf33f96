// Level costs on the real content: building the largest level of the list (road, heroine, rival,
// finish), and one frame of that level while both runners run (movement, contacts, tweens,
// animation and cameras; drawing excluded).
#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>

#include <memory>
#include <string>

#include "flow/GameModule.h"
#include "core/assets/IAssets.h"
#include "core/events/EventBus.h"
#include "runner/level/GameSceneControl.h"
#include "flow/data/StaticDataService.h"
#include "flow/factory/GameFactory.h"
#include "core/input/InputService.h"
#include "flow/states/LoadLevelState.h"
#include "platform/EngineModule.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/assets/Resources.h"
#include "platform/camera/CameraSystem.h"
#include "platform/input/Input.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSystem.h"

using namespace engine;

namespace {

class NoRating final : public game::IRatingSystem {
public:
    void Initialize(const game::RatedRunners&, const game::LevelMetaData&) override {}
    void ClearUp() override {}
    void Rate() override {}
    bool PassWinCondition() override { return false; }
    const std::vector<std::string>& Criterias() const override { return _none; }
    const game::EntityRating& PlayerRating() const override { return _rating; }
    const game::EntityRating& OpponentRating() const override { return _rating; }

private:
    std::vector<std::string> _none;
    game::EntityRating _rating;
};

// The index of the level with the most authored objects, preferring two-road levels.
int LargestLevel(const game::StaticDataService& data) {
    int best = 0;
    size_t bestSize = 0;
    const game::LevelsStorage* storage = data.ForLevelsStorage();
    for (int i = 0; storage && i < static_cast<int>(storage->levels.size()); ++i) {
        const game::LevelBuilder* level = data.ForLevel(i);
        if (!level) continue;
        const size_t size = level->objects.size() * (level->metaData.IsOpponentLevel() ? 2 : 1);
        if (size > bestSize) {
            bestSize = size;
            best = i;
        }
    }
    return best;
}

struct LevelScene {
    LevelScene() {
        spdlog::set_level(spdlog::level::warn);
        Resources::SetRoot(STYLESPRINT_ASSETS);
        RegisterEngineModule();
        game::RegisterGameModule();
        Physics::LoadSettings();
        Time::Reset();
        staticData.Load();
        progress.SetProgress(std::make_unique<game::PlayerProgress>());
        progress.Progress()->levelData.levelDataIndex = LargestLevel(staticData);
        handler = world.CreateGameObject("InputHandler")->AddComponent<game::InputHandler>();
        game::AllServices::Container().RegisterSingle<game::IInputService>(std::make_shared<game::InputService>(handler));
    }
    ~LevelScene() {
        TweenManager::Main().KillAll();
        game::AllServices::Container().Clear();
    }

    // The scene objects the build uses, then the build itself.
    void Build() {
        world.ResetActiveScene("Runner");
        auto* control = world.CreateGameObject("GameSceneControl")->AddComponent<game::GameSceneControl>();
        if (GameObject* rig = Instantiate(std::string("Templates/Runner/CameraRig"))) {
            control->cameraController = rig->GetComponent<game::CameraController>();
        }
        if (GameObject* finish = Instantiate(std::string("Templates/Runner/Finish"))) {
            control->finish = finish->GetComponent<game::Finish>();
        }
        state.BuildWorld();
    }

    World world;
    game::StaticDataService staticData;
    game::PersistentProgressService progress;
    game::AssetProvider assets;
    game::GameFactory factory{&assets, nullptr};
    NoRating rating;
    game::LoadLevelState state{nullptr, nullptr, &factory, &progress, &staticData, nullptr, &rating};
    game::InputHandler* handler = nullptr;
};

void BM_BuildLargestLevel(benchmark::State& st) {
    LevelScene scene;
    for (auto _ : st) {
        scene.Build();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BuildLargestLevel)->Unit(benchmark::kMillisecond);

void BM_FrameWhileBothRun(benchmark::State& st) {
    LevelScene scene;
    scene.Build();
    FrameLoop loop(scene.world);
    PhysicsSystem physics;
    TweenSystem tweens;
    CameraSystem cameras;
    loop.AddSystem(&physics);
    loop.AddSystem(&tweens);
    loop.AddSystem(&AnimatorSystem::Instance());
    loop.AddSystem(&cameras);
    Input::BeginFrame();
    Input::FeedPointerDown(270.f, 400.f);
    loop.RunFrame(1.0 / 60.0);
    game::EventBus::OnGameStart.Raise();
    // A second in, so both runners are up to speed on the road.
    for (int i = 0; i < 60; ++i) {
        Input::BeginFrame();
        loop.RunFrame(1.0 / 60.0);
    }
    int frames = 0;
    for (auto _ : st) {
        Input::BeginFrame();
        // Steer gently from side to side, as a player would.
        ++frames;
        const float sway = ((frames / 30) % 2 ? 2.f : -2.f) * static_cast<float>(frames % 30);
        Input::FeedPointerMove(270.f + sway, 400.f);
        loop.RunFrame(1.0 / 60.0);
        // Start over before the end of the road, so every measured frame is one of running.
        if (frames % 1800 == 0) {
            st.PauseTiming();
            scene.Build();
            Input::BeginFrame();
            Input::FeedPointerDown(270.f, 400.f);
            loop.RunFrame(1.0 / 60.0);
            game::EventBus::OnGameStart.Raise();
            st.ResumeTiming();
        }
    }
    // Proof that the frames measured were frames of running: how far along the road both got.
    game::GameSceneControl* control = game::GameSceneControl::Instance();
    if (control && control->Player()) st.counters["heroine_z"] = control->Player()->transform().position().z;
    if (control && control->Opponent()) st.counters["rival_z"] = control->Opponent()->transform().position().z;
    Input::ResetForTests();
}
BENCHMARK(BM_FrameWhileBothRun)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
