// Physics fixed-step cost on a runner level: 300 static colliders (gate triggers, obstacles,
// pickups) along a 300-unit road plus the road itself, and two kinematic runners moving at
// 15 units/s. Reports the time of one PhysicsSystem::FixedStep with the runners' move.
#include <benchmark/benchmark.h>

#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Time.h"

using namespace engine;

namespace {

// Tallies callbacks for the contacts/step figure. Enter and stay both add one, so an overlap
// lasting several steps is counted again for each stay callback; exits are not counted.
class CountingRunner : public Component {
public:
    int64_t contacts = 0;
    void OnTriggerEnter(Collider&) override { ++contacts; }
    void OnTriggerStay(Collider&) override { ++contacts; }
    void OnCollisionEnter(const Collision&) override { ++contacts; }
};

// Adds no Rigidbody, so the box is a static collider; only the runners get a body.
BoxCollider* AddBox(World& world, const char* name, Vector3 position, Vector3 size, bool trigger) {
    GameObject* go = world.CreateGameObject(name);
    go->transform().SetPosition(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
}

// The world is built before the timed loop, on every call, so contact tallies start from zero even
// when the library reruns the function to settle its iteration count.
void BM_FixedStepRunnerRoad(benchmark::State& state) {
    Time::Reset();
    Physics::SetSettings(PhysicsSettings{});
    World world;
    PhysicsSystem physics;
    const float roadLength = 300.f;
    // Centred at y -0.5 with height 1, the road's top lies at y 0; along z it spans 0 to 300.
    AddBox(world, "Road", {0, -0.5f, roadLength * 0.5f}, {6, 1, roadLength}, false);
    for (int i = 0; i < 300; ++i) {
        const float z = static_cast<float>(i) + 0.5f;
        // Lanes cycle through x -1.5, 0 and 1.5 while kinds cycle by four, so each kind reaches
        // every lane. For i = 5: z 5.5, lane 1.5, an obstacle.
        const float lane = static_cast<float>(i % 3 - 1) * 1.5f;
        switch (i % 4) {
            case 0: AddBox(world, "Gate", {lane, 1, z}, {1.4f, 2, 0.1f}, true); break;
            case 1: AddBox(world, "Obstacle", {lane, 0.5f, z}, {1, 1, 0.5f}, false); break;
            case 2: AddBox(world, "Money", {lane, 0.5f, z}, {0.5f, 0.5f, 0.5f}, true); break;
            default: {
                BoxCollider* zone = AddBox(world, "TrickZone", {lane, 0.5f, z}, {1.2f, 1, 2}, true);
                // The 15 degree yaw makes this a box not aligned with the axes, unlike the other
                // kinds.
                zone->transform().SetEulerAngles({0, 15, 0});
                break;
            }
        }
    }
    Transform* runners[2];
    CountingRunner* counters[2];
    for (int r = 0; r < 2; ++r) {
        GameObject* go = world.CreateGameObject(r == 0 ? "Player" : "Opponent");
        go->AddComponent<Rigidbody>();
        auto* box = go->AddComponent<BoxCollider>();
        // Half the 1.8 height, which puts the box's bottom at the object's origin, level with the
        // road's top.
        box->center = {0, 0.9f, 0};
        box->size = {0.6f, 1.8f, 0.5f};
        box->isTrigger = true;
        counters[r] = go->AddComponent<CountingRunner>();
        runners[r] = &go->transform();
    }
    const float stepLength = 15.f * Time::fixedDeltaTime();
    float z = 0.f;
    for (auto _ : state) {
        z += stepLength;
        if (z > roadLength) z = 0.f;  // a jump back to the start, not swept
        runners[0]->SetPosition({-1.5f, 0, z});
        // At x 1.2 the box covers 0.9 to 1.5, so it meets the right lane's boxes and misses the
        // middle lane's.
        runners[1]->SetPosition({1.2f, 0, z});
        physics.FixedStep();
    }
    // Taken from the last step only, whereas contacts are averaged over all iterations and summed
    // for both runners.
    state.counters["colliders"] = static_cast<double>(physics.lastStepStats().colliders);
    state.counters["contacts/step"] =
        static_cast<double>(counters[0]->contacts + counters[1]->contacts) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FixedStepRunnerRoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
