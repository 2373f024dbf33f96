// Tween update costs: one frame of 10,000 running float tweens and of 1,000 running sequences
// (4 steps each) in our manager, and the same 10,000 float tweens in tweeny (libtweeny-dev,
// header-only) as a peer. Every tween writes its value into an array on every frame.
#include <benchmark/benchmark.h>

#include <tweeny/tweeny.h>

#include <vector>

#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

using namespace engine;

namespace {

constexpr int kFloatTweens = 10'000;
constexpr int kSequences = 1'000;
constexpr float kFrame = 1.f / 60.f;

void BM_FloatTweens(benchmark::State& state) {
    TweenManager manager;
    std::vector<float> values(kFloatTweens, 0.f);
    for (int i = 0; i < kFloatTweens; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        // Endless back-and-forth, 1 s legs, the default ease (OutQuad): always running.
        manager.To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 1.f).SetLoops(-1, LoopType::Yoyo);
    }
    manager.Update(kFrame, kFrame);
    for (auto _ : state) {
        manager.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kFloatTweens);
    state.counters["tween_objects"] = static_cast<double>(manager.allocatedCount());
}
BENCHMARK(BM_FloatTweens)->Unit(benchmark::kMicrosecond);

// The same tweens on plain float fields: written in place, no setter call.
void BM_FloatTweensOnFields(benchmark::State& state) {
    TweenManager manager;
    std::vector<float> values(kFloatTweens, 0.f);
    for (int i = 0; i < kFloatTweens; ++i) {
        manager.To<float>(&values[static_cast<size_t>(i)], 1.f, 1.f).SetLoops(-1, LoopType::Yoyo);
    }
    manager.Update(kFrame, kFrame);
    for (auto _ : state) {
        manager.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kFloatTweens);
}
BENCHMARK(BM_FloatTweensOnFields)->Unit(benchmark::kMicrosecond);

void BM_Sequences(benchmark::State& state) {
    TweenManager manager;
    std::vector<float> values(static_cast<size_t>(kSequences) * 3, 0.f);
    int callbacks = 0;
    for (int i = 0; i < kSequences; ++i) {
        float* v = &values[static_cast<size_t>(i) * 3];
        auto tween = [&manager](float* p, float end, float duration) {
            return manager.To<float>([p] { return *p; }, [p](float x) { *p = x; }, end, duration);
        };
        manager.CreateSequence()
            .Append(tween(v, 1.f, 0.3f))
            .Join(tween(v + 1, 2.f, 0.5f))
            .Append(tween(v + 2, 3.f, 0.4f))
            .AppendCallback([&callbacks] { ++callbacks; })
            .SetLoops(-1, LoopType::Restart);
    }
    manager.Update(kFrame, kFrame);
    for (auto _ : state) {
        manager.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSequences);
    benchmark::DoNotOptimize(callbacks);
}
BENCHMARK(BM_Sequences)->Unit(benchmark::kMicrosecond);

// tweeny: the same 10,000 tweens (0 -> 1 over 1000 ms, quadratic out), stepped 16 ms a frame;
// each plays back and forth like ours.
void BM_TweenyFloatTweens(benchmark::State& state) {
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(kFloatTweens);
    for (int i = 0; i < kFloatTweens; ++i) {
        tweens.push_back(tweeny::from(0.f).to(1.f).during(1000).via(tweeny::easing::quadraticOut));
    }
    std::vector<float> values(kFloatTweens, 0.f);
    for (auto _ : state) {
        for (size_t i = 0; i < tweens.size(); ++i) {
            tweeny::tween<float>& t = tweens[i];
            values[i] = t.step(16);
            if (t.progress() >= 1.f)
                t.backward();
            else if (t.progress() <= 0.f)
                t.forward();
        }
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kFloatTweens);
}
BENCHMARK(BM_TweenyFloatTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
