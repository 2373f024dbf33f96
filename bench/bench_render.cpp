// Renderer frame cost: a level-sized scene (300 objects over 20 materials and 4 meshes, blob
// shadows, 2 particle systems, 20 world texts and sprites, a screen full of UI quads) drawn by
// the null backend (collection, sorting, batching alone) and by OpenGL offscreen (SDL's
// offscreen driver over EGL, Mesa's software renderer here). Counters: draw calls, triangles.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <spdlog/spdlog.h>

#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer3D.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "platform/render/null/NullRenderBackend.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Time.h"
#include "platform/window/SdlWindowBackend.h"

using namespace engine;

namespace {

// Draws one fixed scene through whichever backend it is given, so that the cost of preparing a
// frame can be set against the cost of preparing and rasterizing it. Both benchmarks share
// RunFrames, which builds the world, warms up, and then repeats the same sequence: advance time,
// update the render system, refill the 2D list, draw, and present if there is a window. The OpenGL
// benchmark first has to create a window and its context, and skips itself with an error when it
// cannot. This size is used for both the viewport and the window, so the two have to agree.
constexpr int kWidth = 540, kHeight = 960;

void BuildLevel(World& world) {
    GameObject* cam = world.CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform().SetPosition({0.f, 6.f, -10.f});
    cam->transform().SetEulerAngles({20.f, 0.f, 0.f});
    world.CreateGameObject("Sun")->AddComponent<Light>()->transform().SetEulerAngles({50.f, -30.f, 0.f});

    std::vector<MaterialPtr> materials;
    for (int m = 0; m < 20; ++m) {
        auto mat = std::make_shared<Material>();
        mat->color = Color(0.2f + 0.04f * m, 0.9f - 0.03f * m, 0.5f, 1.f);
        materials.push_back(mat);
    }
    const char* meshes[] = {"Box", "Sphere", "Cylinder", "Capsule"};
    auto* ground = world.CreateGameObject("Road")->AddComponent<MeshRenderer>();
    ground->SetMesh(std::string("Plane"));
    // Shares its material with every twentieth prop, but no prop uses the Plane mesh.
    ground->SetSharedMaterial(0, materials[0]);
    ground->transform().SetLocalScale({1.f, 1.f, 10.f});
    for (int i = 0; i < 300; ++i) {
        GameObject* go = world.CreateGameObject("Prop");
        // Six columns from x = -3.75 to 3.75 and 50 rows from z = 0 to 58.8; i / 6 is a
        // whole-number division that gives the row.
        go->transform().SetPosition({static_cast<float>(i % 6) * 1.5f - 3.75f, 0.5f, static_cast<float>(i / 6) * 1.2f});
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetMesh(std::string(meshes[i % 4]));
        // As 4 divides 20, a material goes with one mesh only: material 5 is always a Sphere. That
        // makes 20 mesh and material pairs of 15 props each, not 80, which matters to any batching
        // by pair.
        r->SetSharedMaterial(0, materials[static_cast<size_t>(i % 20)]);
        // A third of the props, 100 in all, and 5 of each mesh and material pair.
        r->castShadows = i % 3 == 0;
    }
    for (int p = 0; p < 2; ++p) {
        GameObject* go = world.CreateGameObject("FX");
        go->transform().SetPosition({p == 0 ? -2.f : 2.f, 0.f, 6.f});
        auto* ps = go->AddComponent<ParticleSystem>();
        // At 120 a second and 1.5 s of life, a system levels off near 180 live particles unless
        // something else caps it.
        ps->rateOverTime = 120.f;
        ps->startLifetime = 1.5f;
    }
    for (int i = 0; i < 10; ++i) {
        GameObject* t = world.CreateGameObject("Label");
        t->transform().SetPosition({0.f, 2.f, 3.f + i * 4.f});
        t->AddComponent<TextRenderer3D>()->text = "x" + std::to_string(i + 2);
        GameObject* s = world.CreateGameObject("Icon");
        s->transform().SetPosition({1.5f, 2.f, 3.f + i * 4.f});
        auto* sprite = s->AddComponent<SpriteRenderer>();
        sprite->textureName = "Circle";
        sprite->billboard = true;
    }
}

// About what a busy screen of the game shows: 12 panels of 6 layers, 4 textures, 150 glyphs.
void FillScreen() {
    DrawList2D& list = DrawList2D::Main();
    // The list is shared and keeps its content, so without this each frame would add another 72 +
    // 150 = 222 quads to the last.
    list.Clear();
    for (int panel = 0; panel < 12; ++panel) {
        const float y = 40.f + panel * 75.f;
        for (int layer = 0; layer < 6; ++layer) {
            // Each layer is inset 4 units a side, from 20..520 down to 40..500. The texture
            // numbers run 0, 1, 2, 3, 0, 1 in a panel, so no two neighbouring panel quads share a
            // texture and merging neighbours gains nothing here.
            list.AddRect(20.f + layer * 4.f, y, 500.f - layer * 8.f, 60.f, Color(1, 1, 1, 0.8f),
                         static_cast<TextureId>(layer % 4));
        }
    }
    for (int g = 0; g < 150; ++g) {
        // Five rows of 30, all with texture 0, so they form one unbroken run, the opposite case to
        // the panels.
        list.AddRect(30.f + (g % 30) * 16.f, 60.f + (g / 30) * 75.f, 14.f, 20.f, Color(0, 0, 0, 1), 0);
    }
}

void RunFrames(benchmark::State& state, IRenderBackend& backend, SdlWindowBackend* window) {
    World world;
    BuildLevel(world);
    RenderSystem system(backend);
    system.SetViewportSize(kWidth, kHeight);
    Time::Reset();
    // Untimed frames, so that one-time work on first use stays out of the measurement. They follow
    // the same order as the timed ones.
    for (int warm = 0; warm < 3; ++warm) {
        Time::AdvanceFrame(1.0 / 60.0);
        system.AfterUpdate();
        FillScreen();
        system.Draw();
        if (window) window->Present();
    }
    for (auto _ : state) {
        Time::AdvanceFrame(1.0 / 60.0);
        system.AfterUpdate();
        FillScreen();
        system.Draw();
        if (window) window->Present();  // the swap waits for the software renderer to finish
    }
    // Read once after the loop, so these are the backend's latest figures and not averages over
    // the run.
    const RenderStats& stats = backend.stats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["instances"] = stats.instances;
}

void BM_RenderFrameNull(benchmark::State& state) {
    NullRenderBackend backend;
    RunFrames(state, backend, nullptr);
}
BENCHMARK(BM_RenderFrameNull)->Unit(benchmark::kMicrosecond);

void BM_RenderFrameGlOffscreen(benchmark::State& state) {
    // SDL reads these variables when it starts its subsystems, so they have to be set before the
    // window is created. The last argument replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Application::SetTargetFrameRate(0);  // no frame-rate sleep in Present
    WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    std::string error;
    auto window = SdlWindowBackend::Create(settings, error);
    if (!window) {
        // The benchmark is reported as failed and the rest of the program goes on; the function
        // has to return before reaching a timed loop.
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    // Declared after the window, so it is destroyed first, while the context still exists.
    GlRenderBackend backend;
    if (!backend.Init(false, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    RunFrames(state, backend, window.get());
}
BENCHMARK(BM_RenderFrameGlOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Keeps info messages out of the printed results, which is why this program has its own main.
    spdlog::set_level(spdlog::level::warn);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
