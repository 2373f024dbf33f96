// Texture painting on a 512 x 512 face: one brush stamp with its change counter following it,
// one frame of a drag through the face mesh (the ray sweep, the stamps, the counter, the publish),
// and a full recount, which only a new reference or region costs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/paint/ChangeCounter.h"
#include "platform/paint/MeshPainter.h"
#include "platform/paint/PaintSurface.h"
#include "platform/render/Mesh.h"

using namespace engine;

namespace {

constexpr int kSize = 512;

TextureId BenchPaintFace() {
    TextureData data;
    data.name = "bench face";
    data.width = kSize;
    data.height = kSize;
    data.rgba.assign(static_cast<size_t>(kSize) * kSize * 4, 230);
    return Textures::Create(std::move(data));
}

// A stamp of radius 12 texels (a lipstick on a 512 face) walking across the surface, the counter
// recounting the texels it changed; the two colours alternate so every stamp changes pixels.
void BM_PaintStampWithCounter(benchmark::State& state) {
    const TextureId face = BenchPaintFace();
    PaintSurface surface(face);
    ChangeCounter counter(surface);
    counter.SetReference(Color(0.8f, 0.1f, 0.2f));
    Brush brushes[2];
    brushes[0].color = Color(0.8f, 0.1f, 0.2f);
    brushes[1].color = Color(0.2f, 0.3f, 0.9f);
    int i = 0;
    for (auto _ : state) {
        const float x = static_cast<float>(16 + (i * 7) % (kSize - 32));
        const float y = static_cast<float>(16 + (i * 13) % (kSize - 32));
        surface.Stamp({x, y}, brushes[(i / 97) % 2], 12.f);
        ++i;
        benchmark::DoNotOptimize(counter.matching());
    }
    state.SetItemsProcessed(state.iterations());
    Textures::Release(face);
}
BENCHMARK(BM_PaintStampWithCounter)->Unit(benchmark::kMicrosecond);

// One frame of a drag over a sphere of 12 x 16 segments: the pointer moves a tenth of the face per
// frame, the painter sweeps between the samples, the counter follows, the frame publishes.
void BM_PaintDragFrame(benchmark::State& state) {
    const TextureId face = BenchPaintFace();
    PaintSurface surface(face);
    ChangeCounter counter(surface);
    counter.SetReference(Color(0.8f, 0.1f, 0.2f));
    MeshPainter painter(surface, Mesh::Find("Sphere"));
    Brush brush;
    brush.color = Color(0.8f, 0.1f, 0.2f);
    brush.radius = 0.03f;
    int frame = 0;
    for (auto _ : state) {
        const float phase = static_cast<float>(frame++) * 0.1f;
        const Ray ray{{0.35f * std::sin(phase), 0.35f * std::cos(phase * 0.7f), -3.f}, {0.f, 0.f, 1.f}};
        painter.PaintRay(ray, brush);
        surface.Publish();
        benchmark::DoNotOptimize(counter.MatchingShare());
    }
    state.SetItemsProcessed(state.iterations());
    Textures::Release(face);
}
BENCHMARK(BM_PaintDragFrame)->Unit(benchmark::kMicrosecond);

void BM_PaintCounterRecount(benchmark::State& state) {
    const TextureId face = BenchPaintFace();
    PaintSurface surface(face);
    ChangeCounter counter(surface);
    counter.SetReference(Color(0.8f, 0.1f, 0.2f));
    for (auto _ : state) {
        counter.Recount();
        benchmark::DoNotOptimize(counter.matching());
    }
    state.SetItemsProcessed(state.iterations() * kSize * kSize);
    Textures::Release(face);
}
BENCHMARK(BM_PaintCounterRecount)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
