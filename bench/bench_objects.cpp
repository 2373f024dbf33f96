// Object model costs: building and freeing objects from a template, and one frame of a world
// with 1,000 updating components.
#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>

#include "platform/object/ComponentRegistry.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/World.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Time.h"

using namespace engine;

namespace {

// Times the object model from two sides, with one component type serving both. Mover gives an
// updating object a small piece of real work, a step along z, and has a number and a reference for
// a template to fill in. One benchmark loads the JSON tree once, then copies, destroys and flushes
// it on each pass; the other fills a world with bare Movers and times whole frames. Loading the
// template and filling the world stay outside the timed loops.
struct Mover : Component {
    float speed = 1.f;
    Ref<Transform> target;
    void Update() override {
        Vector3 p = transform().localPosition();
        p.z += speed * Time::deltaTime();
        transform().SetLocalPosition(p);
    }
    void Fields(FieldVisitor& v) override {
        v.Field("speed", speed);
        v.Field("target", target);
    }
};

// A small character-like tree: 8 objects, 4 components, one in-tree reference.
const char* kTemplate = R"({
  "name": "Runner", "tag": "Player",
  "components": [{"type": "Mover", "speed": 2, "target": "Body/Head"}],
  "children": [
    {"name": "Body", "position": [0, 1, 0], "children": [
      {"name": "Head", "position": [0, 0.6, 0], "components": [{"type": "Mover"}]},
      {"name": "ArmL", "children": [{"name": "HandL"}]},
      {"name": "ArmR", "children": [{"name": "HandR"}]}
    ]},
    {"name": "Shadow", "components": [{"type": "Mover", "speed": 0}, {"type": "Mover", "speed": 0}]}
  ]
})";

std::unique_ptr<ObjectTemplate> MakeTemplate() {
    // The JSON names this type, so it has to be registered before the template is loaded.
    ComponentRegistry::Register<Mover>("Mover");
    std::vector<std::string> errors;
    auto tmpl = ResourceLoader<ObjectTemplate>::Load(nlohmann::json::parse(kTemplate), "bench.json", errors);
    if (!errors.empty()) spdlog::error("bench template: {}", errors.front());
    return tmpl;
}

void BM_InstantiateAndDestroyTemplate(benchmark::State& state) {
    World world;
    auto tmpl = MakeTemplate();
    for (auto _ : state) {
        GameObject* go = Instantiate(*tmpl, Vector3(0, 0, 1), QuatIdentity);
        benchmark::DoNotOptimize(go);
        Destroy(go);
        // Flushing inside the loop counts the freeing in each pass and keeps destroyed copies from
        // piling up in the world.
        world.FlushDestroyed();
    }
    state.SetItemsProcessed(state.iterations());
    // Counted by hand from kTemplate: Runner, Body, Head, ArmL, HandL, ArmR, HandR and Shadow. It
    // has to change with the tree.
    state.counters["objects_per_copy"] = 8;
}
BENCHMARK(BM_InstantiateAndDestroyTemplate);

void BM_FrameOf1000UpdatingComponents(benchmark::State& state) {
    Time::Reset();
    World world;
    for (int i = 0; i < 1000; ++i) {
        GameObject* go = world.CreateGameObject("Mover");
        go->AddComponent<Mover>();
    }
    FrameLoop loop(world);
    loop.RunFrame(1.0 / 60.0);  // starts everything
    for (auto _ : state) loop.RunFrame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameOf1000UpdatingComponents);

}  // namespace

BENCHMARK_MAIN();
