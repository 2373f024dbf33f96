// Spline query costs on a level-sized road: a 200 m Bezier spline of 20 points, evaluated and
// projected 10,000 times per iteration (spread along the road), plus one full rebake.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/object/World.h"
#include "platform/spline/Spline.h"

using namespace engine;

namespace {

constexpr int kQueries = 10000;

// Points every ~10.5 m along +z, swaying sideways and gently up and down.
void BuildRoad(Spline& spline) {
    std::vector<SplinePoint> points;
    for (int i = 0; i < 20; ++i) {
        const float z = static_cast<float>(i) * 10.5f;
        const Vector3 p(6.f * std::sin(static_cast<float>(i) * 0.7f), 0.5f * std::sin(static_cast<float>(i) * 0.3f), z);
        SplinePoint point(p);
        point.SetMirroredTangents(Vector3(2.f * std::cos(static_cast<float>(i) * 0.7f), 0.f, 3.5f));
        points.push_back(point);
    }
    spline.SetPoints(std::move(points), SplineSpace::Local);
}

struct Road {
    World world;
    GameObject* go = world.CreateGameObject("Road");
    Spline* spline = go->AddComponent<Spline>();
    Road() {
        BuildRoad(*spline);
        spline->Rebuild();
    }
};

void BM_Evaluate10k(benchmark::State& state) {
    Road road;
    SplineSample sample;
    for (auto _ : state) {
        for (int i = 0; i < kQueries; ++i) {
            road.spline->Evaluate(static_cast<double>(i) / kQueries, sample);
            benchmark::DoNotOptimize(sample);
        }
    }
    state.SetItemsProcessed(state.iterations() * kQueries);
    state.counters["length_m"] = road.spline->CalculateLength();
    state.counters["samples"] = static_cast<double>(road.spline->samples().size());
}
BENCHMARK(BM_Evaluate10k)->Unit(benchmark::kMicrosecond);

void BM_Project10k(benchmark::State& state) {
    Road road;
    // Points beside the road: a runner's position with a sideways offset and some height.
    std::vector<Vector3> points;
    for (int i = 0; i < kQueries; ++i) {
        const SplineSample s = road.spline->Evaluate(static_cast<double>(i) / kQueries);
        points.push_back(s.position + s.right * (3.f * std::sin(static_cast<float>(i))) + s.up * 0.8f);
    }
    SplineSample sample;
    for (auto _ : state) {
        for (const Vector3& p : points) {
            road.spline->Project(p, sample);
            benchmark::DoNotOptimize(sample);
        }
    }
    state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(BM_Project10k)->Unit(benchmark::kMicrosecond);

void BM_Rebake(benchmark::State& state) {
    Road road;
    for (auto _ : state) {
        road.spline->Rebuild();
        benchmark::DoNotOptimize(road.spline->samples().data());
    }
}
BENCHMARK(BM_Rebake)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
