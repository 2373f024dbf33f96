// Level costs on the real content: building the largest level of the list (road, heroine, rival,
// finish), and one frame of that level while both runners run (movement, contacts, tweens,
// animation and cameras; drawing excluded). Then level 12 (two roads, both runners): its build,
// its whole headless frame (the game's work, the render collection and the null draw) and the
// render collection alone.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/IAssets.h"
#include "core/events/EventBus.h"
#include "core/input/InputService.h"
#include "flow/GameModule.h"
#include "flow/data/StaticDataService.h"
#include "flow/factory/GameFactory.h"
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
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "platform/render/null/NullRenderBackend.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSystem.h"
#include "platform/window/SdlWindowBackend.h"
#include "runner/level/GameSceneControl.h"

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

// Level 12 in play order: two roads, both runners.
constexpr int kLevel12 = 11;

struct LevelScene {
    explicit LevelScene(int level = -1) {
        spdlog::set_level(spdlog::level::warn);
        Resources::SetRoot(STYLESPRINT_ASSETS);
        RegisterEngineModule();
        game::RegisterGameModule();
        Physics::LoadSettings();
        Time::Reset();
        staticData.Load();
        progress.SetProgress(std::make_unique<game::PlayerProgress>());
        progress.Progress()->levelData.levelDataIndex = level >= 0 ? level : LargestLevel(staticData);
        handler = world.CreateGameObject("InputHandler")->AddComponent<game::InputHandler>();
        game::AllServices::Container().RegisterSingle<game::IInputService>(
            std::make_shared<game::InputService>(handler));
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

void BM_BuildLevel12(benchmark::State& st) {
    LevelScene scene(kLevel12);
    for (auto _ : st) {
        scene.Build();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BuildLevel12)->Unit(benchmark::kMillisecond);

// Level 12 running with every headless system of the game's loop, drawing included (into the
// null backend, or into the one given).
struct RunningLevel12 {
    explicit RunningLevel12(IRenderBackend* drawInto = nullptr) : render(drawInto ? *drawInto : backend) {
        scene.Build();
        loop.AddSystem(&physics);
        loop.AddSystem(&tweens);
        loop.AddSystem(&AnimatorSystem::Instance());
        loop.AddSystem(&cameras);
        loop.AddSystem(&render);
        Start();
    }
    void Start() {
        Input::BeginFrame();
        Input::FeedPointerDown(270.f, 400.f);
        loop.RunFrame(1.0 / 60.0);
        game::EventBus::OnGameStart.Raise();
        for (int i = 0; i < 120; ++i) Frame();  // two seconds in: both up to speed, pools filled
    }
    void Frame() {
        Input::BeginFrame();
        ++frames;
        const float sway = ((frames / 30) % 2 ? 2.f : -2.f) * static_cast<float>(frames % 30);
        Input::FeedPointerMove(270.f + sway, 400.f);
        loop.RunFrame(1.0 / 60.0);
    }
    ~RunningLevel12() { Input::ResetForTests(); }

    LevelScene scene{kLevel12};
    FrameLoop loop{scene.world};
    PhysicsSystem physics;
    TweenSystem tweens;
    CameraSystem cameras;
    NullRenderBackend backend;
    RenderSystem render;
    int frames = 0;
};

void BM_WholeFrameLevel12(benchmark::State& st) {
    RunningLevel12 level;
    for (auto _ : st) {
        level.Frame();
        if (level.frames % 1800 == 0) {
            st.PauseTiming();
            level.scene.Build();
            level.Start();
            st.ResumeTiming();
        }
    }
    st.counters["drawCalls"] = level.backend.stats().drawCalls;
    st.counters["triangles"] = static_cast<double>(level.backend.stats().triangles);
    st.counters["renderers"] = static_cast<double>(LiveList<Renderer>::All().size());
}
BENCHMARK(BM_WholeFrameLevel12)->Unit(benchmark::kMicrosecond);

// The render collection of one frame of level 12 (culling, sorting, batching into the null
// backend), the world standing still.
void BM_RenderCollectionLevel12(benchmark::State& st) {
    RunningLevel12 level;
    for (auto _ : st) {
        Time::AdvanceFrame(1.0 / 60.0);
        level.render.Draw();
    }
    st.counters["drawCalls"] = level.backend.stats().drawCalls;
}
BENCHMARK(BM_RenderCollectionLevel12)->Unit(benchmark::kMicrosecond);

// The process's resident memory now and at its peak, in megabytes.
void ResidentMegabytes(double& now, double& peak) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) now = std::stod(line.substr(6)) / 1024.0;
        if (line.rfind("VmHWM:", 0) == 0) peak = std::stod(line.substr(6)) / 1024.0;
    }
}

// CPU time of the whole process so far, every thread, in milliseconds.
double ProcessCpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The frame BENCH_WINDOW_SHOT keeps: 80 frames past the warm-up, both runners on the road.
constexpr int kWindowShotFrame = 200;

// Level 12 in a 540 x 960 window drawn by OpenGL: every frame is the game's work, the draw and
// the swap, which waits for the driver (Mesa's software one here). Run under a display (Xvfb)
// or with SDL_VIDEODRIVER=offscreen; skipped without either.
void BM_WindowFrameLevel12(benchmark::State& st) {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Application::SetTargetFrameRate(0);  // no frame-rate sleep in Present
    WindowSettings settings;
    std::string error;
    auto window = SdlWindowBackend::Create(settings, error);
    if (!window) {
        st.SkipWithError(("no window: " + error).c_str());
        return;
    }
    GlRenderBackend gl;
    if (!gl.Init(false, error)) {
        st.SkipWithError(error.c_str());
        return;
    }
    RunningLevel12 level(&gl);
    // BENCH_WINDOW_SHOT=file.png keeps one frame, always the same one of the run, as a PNG: what
    // a change to the renderer did to the look, beside its figures.
    const char* shot = std::getenv("BENCH_WINDOW_SHOT");
    const double cpuBefore = ProcessCpuMilliseconds();
    for (auto _ : st) {
        window->PollEvents();  // as the game's loop does: the window's events are read every frame
        level.Frame();
        if (shot && level.frames == kWindowShotFrame) {
            int w = 0, h = 0;
            std::vector<uint8_t> rgb;
            if (gl.ReadPixels(w, h, rgb)) RenderSystem::WritePng(shot, w, h, rgb);
        }
        window->Present();
        if (level.frames % 1800 == 0) {
            st.PauseTiming();
            level.scene.Build();
            level.Start();
            st.ResumeTiming();
        }
    }
    const double cpuPerFrame =
        (ProcessCpuMilliseconds() - cpuBefore) / static_cast<double>(std::max<int64_t>(st.iterations(), 1));
    double rss = 0.0, peak = 0.0;
    ResidentMegabytes(rss, peak);
    // The process's CPU time per frame, every thread (the game's and the driver's rasterizer
    // threads): what the frame costs, less moved by other load on the machine than the rate.
    st.counters["cpu_ms"] = cpuPerFrame;
    st.counters["fps"] = benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
    st.counters["rss_MB"] = rss;
    st.counters["peak_rss_MB"] = peak;
    st.counters["drawCalls"] = gl.stats().drawCalls;
}
BENCHMARK(BM_WindowFrameLevel12)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
